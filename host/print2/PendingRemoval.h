#pragma once

#include <signal.h>

#include <cstddef>
#include <string>
#include <vector>

#include "host/print2/Print2Api.h"

namespace vopa::print2 {

// A file a print has made and would remove again if the print failed: while the object lives,
// removePendingOnSignal removes it, so that a print stopped by a signal leaves nothing of its
// own behind. The object itself removes nothing.
class VOPA_PRINT2_API PendingRemoval final {
 public:
  // Registers the file `name` in the folder open as `folder` (AT_FDCWD: `name` is a path), which
  // stays open while the object lives; a name too long for the registry or a registry full is
  // not registered.
  PendingRemoval(int folder, const std::string& name);
  ~PendingRemoval();
  PendingRemoval(const PendingRemoval&) = delete;
  PendingRemoval& operator=(const PendingRemoval&) = delete;

 private:
  std::size_t slot_;
};

// The levels of one folder that a print has made, however many, in one entry of the registry:
// while the object lives, removePendingOnSignal removes those that are empty, innermost first.
class VOPA_PRINT2_API PendingLevels final {
 public:
  // Registers the folder `path`, of which no level is made yet; a path too long for the registry
  // or a registry full is not registered.
  explicit PendingLevels(const std::string& path);
  ~PendingLevels();
  PendingLevels(const PendingLevels&) = delete;
  PendingLevels& operator=(const PendingLevels&) = delete;

  // The level named by the first `length` bytes of the path was made.
  void made(std::size_t length) noexcept;

 private:
  std::size_t slot_;
};

// A descriptor by which this process holds a folder under a shared lock, for
// removePendingOnSignal: it lets go of every such hold and removes the folders made only when
// the innermost then takes an exclusive lock, that is when no other run holds it.
VOPA_PRINT2_API void holdPendingFolders(int descriptor) noexcept;
VOPA_PRINT2_API void releasePendingFolders(int descriptor) noexcept;

// Removes every registered file, then every registered level that is empty, those registered
// last first and of one folder the innermost first, the levels only while no other run holds
// them. Calls only what a signal handler may call.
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
