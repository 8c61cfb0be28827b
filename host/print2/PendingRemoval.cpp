#include "host/print2/PendingRemoval.h"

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

void removePendingOnSignal() noexcept {
  for (Slot& slot : slots) {
    if (slot.state.load(std::memory_order_acquire) == kReady &&
        slot.kind == PendingRemoval::Kind::kFile) {
      ::unlink(slot.path);
    }
  }
  // Innermost first: a level is registered after the one it lies in.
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
    ::rmdir(latest->path);  // one that holds anything stays
    below = latest->order;
  }
}

}  // namespace vopa::print2
