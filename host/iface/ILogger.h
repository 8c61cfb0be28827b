#pragma once

#include <string>

#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// Log levels of the host logger.
inline constexpr int kLogTrace = 0;
inline constexpr int kLogProgress = 1;
inline constexpr int kLogInfo = 2;
inline constexpr int kLogWarning = 3;
inline constexpr int kLogError = 4;

// The host logger (factory id 8). Owned by the host; the plug-in fetches it anew for every line
// and never keeps it beyond one operation.
class VOPA_PLUGIN2_IFACE_API ILogger {
 public:
  virtual ~ILogger() = default;

  // Writes one line at a level from 0 (trace) to 4 (error); the host drops what it does not want.
  virtual void write(int level, const std::string& text) = 0;
  // Whether a line of that level would be kept; asked before costly output.
  virtual bool isEnabled(int level) const = 0;
};

}  // namespace vopa::plugin2::iface
