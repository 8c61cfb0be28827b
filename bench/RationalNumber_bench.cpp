// Money amounts as the rules compute with them: two decimals, a few digits.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "kalvorrules/base/RationalNumber.h"

namespace {

// Reports the allocations per iteration of the finished loop.
void reportAllocations(benchmark::State& state, long before) {
  // The count runs from the caller's reading of before, so that reading must come after the setup
  // and right ahead of the loop; anything allocated in between would be spread over the iterations
  // as well.
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(lm_bench::allocations.load() - before),
                         benchmark::Counter::kAvgIterations);
}

using kalvorrules_54_0::IXURationalNumber;

// The operands are built once at static initialisation, so parsing them costs the arithmetic
// benchmarks neither time nor allocations.
const IXURationalNumber kAmount("12345.67");
const IXURationalNumber kOther("890.12");
const IXURationalNumber kRate("0.19");

void BM_Parse(benchmark::State& state) {
  const long before = lm_bench::allocations.load();
  // The temporary is also destroyed in each iteration, so its release is part of the time.
  for (auto _ : state) benchmark::DoNotOptimize(IXURationalNumber("12345.67"));
  reportAllocations(state, before);
}
BENCHMARK(BM_Parse);

void BM_Copy(benchmark::State& state) {
  const long before = lm_bench::allocations.load();
  for (auto _ : state) {
    IXURationalNumber copy(kAmount);
    benchmark::DoNotOptimize(copy);
  }
  reportAllocations(state, before);
}
BENCHMARK(BM_Copy);

void BM_Add(benchmark::State& state) {
  const long before = lm_bench::allocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(kAmount.add(kOther));
  reportAllocations(state, before);
}
BENCHMARK(BM_Add);

void BM_Multiply(benchmark::State& state) {
  const long before = lm_bench::allocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(kAmount.multiply(kRate));
  reportAllocations(state, before);
}
BENCHMARK(BM_Multiply);

void BM_Compare(benchmark::State& state) {
  const long before = lm_bench::allocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(kAmount < kOther);
  reportAllocations(state, before);
}
BENCHMARK(BM_Compare);

void BM_RoundHalfUp(benchmark::State& state) {
  // 12345.67 times 0.19 is 2345.6773, which gives the rounding to two decimals real work
  // (2345.68). The product is made before the counter is read, so only the rounding is measured.
  const IXURationalNumber tax = kAmount.multiply(kRate);
  const long before = lm_bench::allocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(tax.roundHalfUp(2));
  reportAllocations(state, before);
}
BENCHMARK(BM_RoundHalfUp);

void BM_ToString(benchmark::State& state) {
  const long before = lm_bench::allocations.load();
  for (auto _ : state) {
    // The amount already has two decimals, so HALF_UP has no digit to round away here; the
    // conversion to text dominates.
    benchmark::DoNotOptimize(
        kAmount.getRationalNumber().toString(2, kalvorrules_54_0::HALF_UP, ','));
  }
  reportAllocations(state, before);
}
BENCHMARK(BM_ToString);

}  // namespace

BENCHMARK_MAIN();
