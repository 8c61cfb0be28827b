#pragma once

#include <cstdint>

#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// Progress phases.
inline constexpr std::int32_t kProgressReading = 10;
inline constexpr std::int32_t kProgressWriting = 20;
inline constexpr std::int32_t kProgressProcessing = 30;

// Where the plug-in reports progress (factory id 4). The caller of the factory owns it.
class VOPA_PLUGIN2_IFACE_API IProgressSink {
 public:
  virtual ~IProgressSink() = default;

  // Block current (from 0) of total in a phase; (phase, total, total) closes the phase.
  virtual void progress(std::int32_t phase, std::int32_t current, std::int32_t total) = 0;
};

}  // namespace vopa::plugin2::iface
