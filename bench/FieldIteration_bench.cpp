// A rule iterating one field over a block with a few thousand occurrences of its container.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "kalvorrules/core/FieldReference.h"
#include "kalvorrules/core/FieldReferenceBuilder.h"
#include "kalvorrules/core/FieldReferenceCursor.h"
#include "kalvorrules/core/IterationSpec.h"
#include "kalvorrules/core/IterationStateIterator.h"
#include "kalvorrules/core/ResolvedFieldReference.h"
#include "kalvorrules/core/RuntimeDataContext.h"
#include "tests/kalvorrules/core/fakes/FakeMetaDataValidierung.h"

namespace {

using namespace kalvorrules_54_0;

constexpr int kOccurrences = 4000;

// Allocations per visited occurrence of the finished loop.
void report(benchmark::State& state, long before, long steps) {
  state.counters["allocs/step"] = benchmark::Counter(
      static_cast<double>(lm_bench::allocations.load() - before) / static_cast<double>(steps));
  state.SetItemsProcessed(steps);
}

// /A/Z repeats; Betrag_1 is present in the occurrences given by step (1: all, 2: every other).
struct Block {
  fakes::FakeMetaDataValidierung metadata;
  std::unique_ptr<RuntimeDataContext> context;

  explicit Block(int step) {
    metadata.addContainer("/A", {1});
    metadata.addContainer("/A/Z", {1, 9999});
    metadata.addFeld("/A/Z/Betrag", "Betrag_1", {1, 9999, 1});
    context = std::make_unique<RuntimeDataContext>(metadata, nullptr, nullptr);
    for (int z = 1; z <= kOccurrences * step; z += step) {
      context->storeValue(RtInternalIdentifier("Betrag_1", {1, z, 1}, -2), "12,50", "12.50");
    }
  }
};

FieldReference betragReference(int last) {
  return FieldReferenceBuilder()
      .setName("Betrag_1")
      .setKind(1)
      .setFirstLayer(-2)
      .addLayer(1)
      .addLayerRange(1, last)
      .addLayer(1)
      .build();
}

// The rule's own walk: one state per occurrence, the state reused.
void BM_RuleStates(benchmark::State& state) {
  IterationSpec spec({-2, 1, 1}, {-2, 1, kOccurrences});
  IterationState current;
  long steps = 0;
  const long before = lm_bench::allocations.load();
  for (auto _ : state) {
    for (IterationStateIterator it(spec); it.hasNext(); ++steps) {
      it.next(current);
      benchmark::DoNotOptimize(current.getIndices().data());
    }
  }
  report(state, before, steps);
}
BENCHMARK(BM_RuleStates);

// A built-in walking a range reference and asking the data for each occurrence.
void BM_ReferenceWalk(benchmark::State& state) {
  const Block block(1);
  const FieldReference reference = betragReference(kOccurrences);
  const IterationState ruleState({-2, 1}, "");
  long steps = 0;
  const long before = lm_bench::allocations.load();
  for (auto _ : state) {
    const ResolvedFieldReference resolved(reference, ruleState);
    int present = 0;
    RtInternalIdentifier occurrence("", {}, 0);
    for (FieldReferenceCursor cursor(resolved); cursor.hasNext(); ++steps) {
      cursor.nextIdentifier(occurrence);
      present += block.context->hasValue(occurrence);
    }
    benchmark::DoNotOptimize(present);
  }
  report(state, before, steps);
}
BENCHMARK(BM_ReferenceWalk);

// Sparse data over twice the range: the occurrence table skips the missing occurrences.
void BM_ReferenceWalkSparseWithTable(benchmark::State& state) {
  const Block block(2);
  const FieldReference reference = betragReference(2 * kOccurrences);
  const IterationState ruleState({-2, 1}, "");
  long steps = 0;
  const long before = lm_bench::allocations.load();
  for (auto _ : state) {
    ResolvedFieldReference resolved(reference, ruleState);
    resolved.capLevelsToData(*block.context, 0);
    resolved.attachOccurrenceTable(*block.context);
    for (FieldReferenceCursor cursor(resolved); cursor.hasNext(); ++steps) {
      benchmark::DoNotOptimize(cursor.nextState().getIndices().data());
    }
  }
  report(state, before, steps);
}
BENCHMARK(BM_ReferenceWalkSparseWithTable);

}  // namespace

BENCHMARK_MAIN();
