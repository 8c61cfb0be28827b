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

// A signal handler may neither allocate nor lock: the paths lie in slots claimed atomically.
constexpr std::size_t kSlots = 64;
constexpr std::size_t kNone = kSlots;

enum State : int { kFree, kFilling, kReady };

struct Slot {
  std::atomic<int> state{kFree};
  PendingRemoval::Kind kind = PendingRemoval::Kind::kFile;
  std::uint64_t order = 0;
  char path[PATH_MAX] = {};
};

Slot slots[kSlots];
std::atomic<std::uint64_t> registered{0};
// The descriptors by which this process holds folders under a shared lock.
constexpr std::size_t kHolds = 8;
std::atomic<int> holds[kHolds] = {-1, -1, -1, -1, -1, -1, -1, -1};

// Whether no other run holds the innermost level made, as it stands at its path now: this
// process lets go of its own holds, then the level takes an exclusive lock. The lock stays
// until the process ends, so that no run takes the level in between.
bool noOtherRunHolds(const Slot& innermost) {
  for (std::atomic<int>& hold : holds) {
    const int held = hold.load(std::memory_order_acquire);
    if (held >= 0) ::flock(held, LOCK_UN);
  }
  const int level = ::open(innermost.path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (level < 0) return true;  // gone or no folder: rmdir decides
  return ::flock(level, LOCK_EX | LOCK_NB) == 0;
}

}  // namespace

PendingRemoval::PendingRemoval(const std::string& path, Kind kind) : slot_(kNone) {
  if (path.empty() || path.size() >= PATH_MAX) return;
  for (std::size_t i = 0; i < kSlots; ++i) {
    int expected = kFree;
    if (!slots[i].state.compare_exchange_strong(expected, kFilling)) continue;
    std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
    slots[i].kind = kind;
    slots[i].order = ++registered;
    slots[i].state.store(kReady, std::memory_order_release);
    slot_ = i;
    return;
  }
}

PendingRemoval::~PendingRemoval() {
  if (slot_ != kNone) slots[slot_].state.store(kFree, std::memory_order_release);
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
    if (slot.state.load(std::memory_order_acquire) == kReady &&
        slot.kind == PendingRemoval::Kind::kFile) {
      ::unlink(slot.path);
    }
  }
  // Innermost first: a level is registered after the one it lies in.
  bool checked = false;
  for (std::uint64_t below = UINT64_MAX;;) {
    Slot* latest = nullptr;
    for (Slot& slot : slots) {
      if (slot.state.load(std::memory_order_acquire) == kReady &&
          slot.kind == PendingRemoval::Kind::kFolder && slot.order < below &&
          (latest == nullptr || slot.order > latest->order)) {
        latest = &slot;
      }
    }
    if (latest == nullptr) return;
    // A folder another run holds stays, and so does every level around it.
    if (!checked && !noOtherRunHolds(*latest)) return;
    checked = true;
    ::rmdir(latest->path);  // one that holds anything stays
    below = latest->order;
  }
}

const std::vector<int>& endingSignals() {
  static const std::vector<int> signals = [] {
    std::vector<int> all = {SIGHUP,  SIGINT,    SIGQUIT, SIGILL,    SIGTRAP, SIGABRT, SIGBUS,
                            SIGFPE,  SIGUSR1,   SIGSEGV, SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM,
                            SIGXCPU, SIGXFSZ,   SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};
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
