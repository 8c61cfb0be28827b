#include "host/print2/PendingRemoval.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstdint>
#include <cstring>

namespace vopa::print2 {
namespace {

// A signal handler may neither allocate nor lock: the paths lie in slots claimed atomically. A
// folder's levels take one slot whatever their number.
constexpr std::size_t kSlots = 64;
constexpr std::size_t kNone = kSlots;

enum State : int { kFree, kFilling, kReady };
enum class Kind { kFile, kLevels };

struct Slot {
  std::atomic<int> state{kFree};
  Kind kind = Kind::kFile;
  int folder = AT_FDCWD;  // what a file's path is relative to
  std::uint64_t order = 0;
  std::size_t length = 0;
  char path[PATH_MAX] = {};
  // Of levels: bit n set when the level named by the path's first n bytes was made.
  std::atomic<std::uint64_t> made[PATH_MAX / 64] = {};

  bool wasMade(std::size_t n) const {
    return (made[n / 64].load(std::memory_order_acquire) >> (n % 64) & 1) != 0;
  }
};

Slot slots[kSlots];
std::atomic<std::uint64_t> registered{0};
// The descriptors by which this process holds folders under a shared lock.
constexpr std::size_t kHolds = 8;
std::atomic<int> holds[kHolds] = {-1, -1, -1, -1, -1, -1, -1, -1};

std::size_t claim(int folder, const std::string& path, Kind kind) {
  if (path.empty() || path.size() >= PATH_MAX) return kNone;
  for (std::size_t i = 0; i < kSlots; ++i) {
    Slot& slot = slots[i];
    int expected = kFree;
    if (!slot.state.compare_exchange_strong(expected, kFilling)) continue;
    std::memcpy(slot.path, path.c_str(), path.size() + 1);
    slot.length = path.size();
    for (std::size_t word = 0; word <= path.size() / 64; ++word) slot.made[word].store(0);
    slot.kind = kind;
    slot.folder = folder;
    slot.order = ++registered;
    slot.state.store(kReady, std::memory_order_release);
    return i;
  }
  return kNone;
}

void release(std::size_t slot) {
  if (slot != kNone) slots[slot].state.store(kFree, std::memory_order_release);
}

// The length of the innermost level made of the slot's folder; 0 when none is.
std::size_t innermostMade(const Slot& levels) {
  for (std::size_t n = levels.length; n > 0; --n) {
    if (levels.wasMade(n)) return n;
  }
  return 0;
}

// Whether no other run holds the innermost level made, as it stands at its path now: this
// process lets go of its own holds, then the level takes an exclusive lock. The lock stays
// until the process ends, so that no run takes the level in between.
bool noOtherRunHolds(const char* innermost) {
  for (std::atomic<int>& hold : holds) {
    const int held = hold.load(std::memory_order_acquire);
    if (held >= 0) ::flock(held, LOCK_UN);
  }
  const int level = ::open(innermost, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (level < 0) return true;  // gone or no folder: rmdir decides
  return ::flock(level, LOCK_EX | LOCK_NB) == 0;
}

}  // namespace

PendingRemoval::PendingRemoval(int folder, const std::string& name)
    : slot_(claim(folder, name, Kind::kFile)) {}

PendingRemoval::~PendingRemoval() { release(slot_); }

PendingLevels::PendingLevels(const std::string& path)
    : slot_(claim(AT_FDCWD, path, Kind::kLevels)) {}

PendingLevels::~PendingLevels() { release(slot_); }

void PendingLevels::made(std::size_t length) noexcept {
  if (slot_ != kNone && length > 0 && length <= slots[slot_].length) {
    slots[slot_].made[length / 64].fetch_or(std::uint64_t{1} << (length % 64),
                                            std::memory_order_acq_rel);
  }
}

void holdPendingFolders(int descriptor) noexcept {
  for (std::atomic<int>& hold : holds) {
    int none = -1;
    if (hold.compare_exchange_strong(none, descriptor, std::memory_order_acq_rel)) return;
  }
}

void releasePendingFolders(int descriptor) noexcept {
  for (std::atomic<int>& hold : holds) {
    int held = descriptor;
    if (hold.compare_exchange_strong(held, -1, std::memory_order_acq_rel)) return;
  }
}

void removePendingOnSignal() noexcept {
  for (Slot& slot : slots) {
    if (slot.state.load(std::memory_order_acquire) == kReady && slot.kind == Kind::kFile) {
      ::unlinkat(slot.folder, slot.path, 0);
    }
  }
  // The folders registered last first: one made again lies in one made before.
  bool checked = false;
  char level[PATH_MAX];
  for (std::uint64_t below = UINT64_MAX;;) {
    Slot* latest = nullptr;
    for (Slot& slot : slots) {
      if (slot.state.load(std::memory_order_acquire) == kReady && slot.kind == Kind::kLevels &&
          slot.order < below && (latest == nullptr || slot.order > latest->order)) {
        latest = &slot;
      }
    }
    if (latest == nullptr) return;
    below = latest->order;
    const std::size_t innermost = innermostMade(*latest);
    if (innermost == 0) continue;
    std::memcpy(level, latest->path, innermost);
    level[innermost] = '\0';
    // A folder another run holds stays, and so does every level around it.
    if (!checked && !noOtherRunHolds(level)) return;
    checked = true;
    for (std::size_t n = innermost; n > 0; --n) {
      if (!latest->wasMade(n)) continue;
      level[n] = '\0';
      ::rmdir(level);  // one that holds anything stays
    }
  }
}

const std::vector<int>& endingSignals() {
  static const std::vector<int> signals = [] {
    std::vector<int> all = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                            SIGFPE,  SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,
                            SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};
#ifdef SIGSTKFLT
    all.push_back(SIGSTKFLT);
#endif
    for (int realTime = SIGRTMIN; realTime <= SIGRTMAX; ++realTime) all.push_back(realTime);
    return all;
  }();
  return signals;
}

HeldEndingSignals::HeldEndingSignals() {
  sigset_t ending;
  sigemptyset(&ending);
  for (const int signal : endingSignals()) sigaddset(&ending, signal);
  ::pthread_sigmask(SIG_BLOCK, &ending, &before_);
}

HeldEndingSignals::~HeldEndingSignals() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

}  // namespace vopa::print2
