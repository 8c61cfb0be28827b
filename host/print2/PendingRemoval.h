#pragma once

#include <signal.h>

#include <cstddef>
#include <string>
#include <vector>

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

// A descriptor by which this process holds a folder under a shared lock, for
// removePendingOnSignal: it lets go of every such hold and removes the folders made only when
// the innermost then takes an exclusive lock, that is when no other run holds it.
VOPA_PRINT2_API void holdPendingFolders(int descriptor) noexcept;
VOPA_PRINT2_API void releasePendingFolders(int descriptor) noexcept;

// Removes every registered file, then every registered folder that is empty, the one
// registered last first, the folders only while no other run holds them. Calls only what a
// signal handler may call.
VOPA_PRINT2_API void removePendingOnSignal() noexcept;

// The signals that may be caught and whose default action ends the process.
VOPA_PRINT2_API const std::vector<int>& endingSignals();

// While the object lives, the ending signals wait: a step that must not stop halfway runs whole.
class VOPA_PRINT2_API HeldEndingSignals final {
 public:
  HeldEndingSignals();
  ~HeldEndingSignals();
  HeldEndingSignals(const HeldEndingSignals&) = delete;
  HeldEndingSignals& operator=(const HeldEndingSignals&) = delete;

 private:
  sigset_t before_;
};

}  // namespace vopa::print2
