#pragma once

#include <cstddef>
#include <string>

#include "host/print2/Print2Api.h"

namespace vopa::print2 {

// A file or folder a print has made and would remove again if the print failed: while the
// object lives, removePendingOnSignal removes it, so that a print stopped by a signal leaves
// nothing of its own behind. The object itself removes nothing.
class VOPA_PRINT2_API PendingRemoval final {
 public:
  enum class Kind { kFile, kFolder };

  // Registers the path; a path too long for the registry or a registry full is not registered.
  PendingRemoval(const std::string& path, Kind kind);
  ~PendingRemoval();
  PendingRemoval(const PendingRemoval&) = delete;
  PendingRemoval& operator=(const PendingRemoval&) = delete;

 private:
  std::size_t slot_;
};

// Removes every registered file, then every registered folder that is empty, the one
// registered last first. Calls only what a signal handler may call.
VOPA_PRINT2_API void removePendingOnSignal() noexcept;

}  // namespace vopa::print2
