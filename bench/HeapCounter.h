#pragma once

// Peak live heap of a measured run, counted at malloc itself, so that the loaded plug-in, Xerces
// and zlib are all seen (zlib's deflate state is a malloc of its own). Replaces the allocation
// functions of the C library for the whole process: include it in exactly one file of a
// benchmark executable, never together with AllocationCounter.h. Counting is off until start();
// while it is off an allocation costs one relaxed load more.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);
}

namespace lm_bench {

struct HeapCounts {
  std::atomic<bool> counting{false};
  std::atomic<std::int64_t> live{0};
  std::atomic<std::int64_t> peak{0};
  std::atomic<std::int64_t> allocations{0};
  std::atomic<std::int64_t> allocated{0};
};
inline HeapCounts heapCounts;

inline void countAllocation(void* p) {
  if (p == nullptr || !heapCounts.counting.load(std::memory_order_relaxed)) return;
  const auto size = static_cast<std::int64_t>(malloc_usable_size(p));
  heapCounts.allocations.fetch_add(1, std::memory_order_relaxed);
  heapCounts.allocated.fetch_add(size, std::memory_order_relaxed);
  const std::int64_t now = heapCounts.live.fetch_add(size, std::memory_order_relaxed) + size;
  std::int64_t peak = heapCounts.peak.load(std::memory_order_relaxed);
  while (now > peak && !heapCounts.peak.compare_exchange_weak(peak, now)) {
  }
}

// A block freed while counting that was allocated before start() lowers live below zero; peak
// is measured from zero at start(), so such frees can only make it smaller, never larger.
inline void countRelease(void* p) {
  if (p == nullptr || !heapCounts.counting.load(std::memory_order_relaxed)) return;
  heapCounts.live.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(p)),
                            std::memory_order_relaxed);
}

// Google Benchmark's memory hook: one extra run of each benchmark between Start and Stop.
class HeapMemoryManager final : public benchmark::MemoryManager {
 public:
  void Start() override {
    heapCounts.live = 0;
    heapCounts.peak = 0;
    heapCounts.allocations = 0;
    heapCounts.allocated = 0;
    heapCounts.counting = true;
  }
  void Stop(Result& result) override {
    heapCounts.counting = false;
    result.num_allocs = heapCounts.allocations;
    result.max_bytes_used = heapCounts.peak;
    result.total_allocated_bytes = heapCounts.allocated;
    result.net_heap_growth = heapCounts.live;
  }
  void Stop(Result* result) override { Stop(*result); }
};

}  // namespace lm_bench

#define LM_BENCH_EXPORT extern "C" __attribute__((visibility("default")))

LM_BENCH_EXPORT void* malloc(std::size_t size) noexcept {
  void* p = __libc_malloc(size);
  lm_bench::countAllocation(p);
  return p;
}
LM_BENCH_EXPORT void* calloc(std::size_t count, std::size_t size) noexcept {
  void* p = __libc_calloc(count, size);
  lm_bench::countAllocation(p);
  return p;
}
LM_BENCH_EXPORT void* realloc(void* old, std::size_t size) noexcept {
  lm_bench::countRelease(old);
  void* p = __libc_realloc(old, size);
  // A failed realloc keeps the old block.
  lm_bench::countAllocation(p != nullptr || size == 0 ? p : old);
  return p;
}
LM_BENCH_EXPORT void* memalign(std::size_t alignment, std::size_t size) noexcept {
  void* p = __libc_memalign(alignment, size);
  lm_bench::countAllocation(p);
  return p;
}
LM_BENCH_EXPORT void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  return memalign(alignment, size);
}
LM_BENCH_EXPORT int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
  void* p = memalign(alignment, size);
  if (p == nullptr) return ENOMEM;
  *out = p;
  return 0;
}
LM_BENCH_EXPORT void free(void* p) noexcept {
  lm_bench::countRelease(p);
  __libc_free(p);
}

#undef LM_BENCH_EXPORT
