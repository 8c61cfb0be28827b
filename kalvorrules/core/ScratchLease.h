#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

namespace kalvorrules_54_0 {

template <class Buffers>
class ScratchLease;

// The reused buffers of one validation run, per type of buffers, kept by the run's controller so
// that work repeated on every rule run keeps its buffers' capacity from one run to the next
// instead of allocating afresh. Belongs to the run and its thread, as the controller does; it
// holds no thread-local object, so a host that unloads the plug-in finds nothing keeping it.
class ScratchStore {
 public:
  ScratchStore() = default;
  ScratchStore(const ScratchStore&) = delete;
  ScratchStore& operator=(const ScratchStore&) = delete;

 private:
  template <class Buffers>
  friend class ScratchLease;

  struct PoolBase {
    virtual ~PoolBase() = default;
  };
  template <class Buffers>
  struct Pool final : PoolBase {
    // A deque keeps its elements in place as leases nest.
    std::deque<Buffers> buffers;
    std::size_t open = 0;
  };

  template <class Buffers>
  Pool<Buffers>& pool() {
    static const std::size_t index = nextIndex();
    if (pools_.size() <= index) pools_.resize(index + 1);
    std::unique_ptr<PoolBase>& slot = pools_[index];
    if (!slot) slot = std::make_unique<Pool<Buffers>>();
    return static_cast<Pool<Buffers>&>(*slot);
  }
  // One index per type of buffers, handed out on the type's first use in any store.
  static std::size_t nextIndex() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
  }

  std::vector<std::unique_ptr<PoolBase>> pools_;
};

// Lends the store's reused Buffers for as long as the lease lives. A lease taken while another is
// open on the same store (a filter starting a walk inside a walk) gets buffers of its own; leases
// on one store end in the reverse order of their start. The caller overwrites whatever the last
// lease left in them.
template <class Buffers>
class ScratchLease {
 public:
  explicit ScratchLease(ScratchStore& store)
      : pool_(store.pool<Buffers>()), depth_(pool_.open++) {
    if (pool_.buffers.size() <= depth_) pool_.buffers.emplace_back();
  }
  ~ScratchLease() { --pool_.open; }
  ScratchLease(const ScratchLease&) = delete;
  ScratchLease& operator=(const ScratchLease&) = delete;

  // Valid while the lease lives.
  Buffers& buffers() const { return pool_.buffers[depth_]; }

 private:
  ScratchStore::Pool<Buffers>& pool_;
  std::size_t depth_;
};

}  // namespace kalvorrules_54_0
