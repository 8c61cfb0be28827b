#pragma once

#include <cstddef>
#include <memory>

#include "host/iface/IHostContext.h"
#include "host/iface/IProgressSink.h"

namespace vopa::ixu2 {

// A new progress sink of the host (factory id 4) for the context; null when the host offers
// none. The caller owns it for one operation.
std::unique_ptr<plugin2::iface::IProgressSink> createProgressSink(
    plugin2::iface::IHostContext* context);

// Reports (phase, current, total) when there is a sink.
void reportProgress(plugin2::iface::IProgressSink* sink, int phase, std::size_t current,
                    std::size_t total);

}  // namespace vopa::ixu2
