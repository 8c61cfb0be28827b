#include "comp/vopaixu2/frame/ProgressSink.h"

#include <cstdint>

#include "host/iface/FactoryFunc.h"

namespace vopa::ixu2 {

std::unique_ptr<plugin2::iface::IProgressSink> createProgressSink(
    plugin2::iface::IHostContext* context) {
  const plugin2::iface::ProgressSinkFactory factory = plugin2::iface::getProgressSinkFactory();
  return std::unique_ptr<plugin2::iface::IProgressSink>(factory != nullptr ? factory(context)
                                                                           : nullptr);
}

void reportProgress(plugin2::iface::IProgressSink* sink, int phase, std::size_t current,
                    std::size_t total) {
  if (sink != nullptr) {
    sink->progress(phase, static_cast<std::int32_t>(current), static_cast<std::int32_t>(total));
  }
}

}  // namespace vopa::ixu2
