#pragma once

// Counts heap allocations, so that each benchmark shows whether its loop stays off the heap.
// Replaces the global new and delete: include it in exactly one file of a benchmark executable.
#include <atomic>
#include <cstdlib>
#include <new>

// GCC cannot see that the replaced new and delete below pair malloc with free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace lm_bench {
inline std::atomic<long> allocations{0};
}  // namespace lm_bench

void* operator new(std::size_t size) {
  lm_bench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
