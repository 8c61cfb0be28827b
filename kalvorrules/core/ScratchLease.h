#pragma once

#include <cstddef>
#include <deque>

namespace kalvorrules_54_0 {

// Lends the calling thread's reused Buffers for as long as the lease lives, so that work repeated
// on every rule run keeps its buffers' capacity from one run to the next instead of allocating
// afresh. A lease taken while another is open on the thread (a filter starting a walk inside a
// walk) gets buffers of its own. The buffers are never shared between threads; the caller
// overwrites whatever the last lease left in them.
template <class Buffers>
class ScratchLease {
 public:
  ScratchLease() : depth_(depth()++) {
    if (pool().size() <= depth_) pool().emplace_back();
  }
  ~ScratchLease() { --depth(); }
  ScratchLease(const ScratchLease&) = delete;
  ScratchLease& operator=(const ScratchLease&) = delete;

  // Valid while the lease lives: a deque keeps its elements in place as leases nest.
  Buffers& buffers() const { return pool()[depth_]; }

 private:
  static std::deque<Buffers>& pool() {
    thread_local std::deque<Buffers> buffers;
    return buffers;
  }
  static std::size_t& depth() {
    thread_local std::size_t open = 0;
    return open;
  }

  std::size_t depth_;
};

}  // namespace kalvorrules_54_0
