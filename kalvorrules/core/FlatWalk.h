#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kalvorrules/base/RtInternalIdentifier.h"
#include "kalvorrules/base/SemanticIndexSpec.h"
#include "kalvorrules/core/FieldReference.h"
#include "kalvorrules/core/FilterPredicate.h"
#include "kalvorrules/core/IterationSpec.h"
#include "kalvorrules/core/IterationState.h"
#include "kalvorrules/core/ScratchLease.h"

namespace kalvorrules_54_0 {

class IMetaDataValidierung;
class RuntimeDataContext;

// The walk of the built-ins over a repeated reference whose levels all count (no key level, no
// key template, no occurrence table): what a ResolvedFieldReference and its FieldReferenceCursor
// do for it, with the bounds on the stack and the run's reused buffers, so that a walk
// allocates nothing once warmed up. Every other reference takes the general walk.

// The bounds of such a walk: one entry per level, the root first.
struct FlatBounds {
  static constexpr std::size_t kMaxLevels = 16;

  std::size_t levels = 0;
  int lower[kMaxLevels];
  int upper[kMaxLevels];

  // The helpers an IterationSpec uses, over these bounds.
  void cap(std::size_t level, int value) { capUpper(lower[level], upper[level], value); }
  bool isLarge() const { return isLargeWalk(lower, upper, levels); }
  std::int64_t combinationCount() const { return combinationCountOf(lower, upper, levels); }
};

// The state the reference's walk resolves against and hands its filter as parent: the state's
// parent with the parent flag (a state that has one), else the state.
inline const IterationState& flatParent(const IterationState& state,
                                        const FieldReference& reference) {
  return reference.getUseParentState() && !state.isEmpty() ? *state.getParent() : state;
}

// The bounds the reference's IterationSpec would have under the state; false when the walk needs
// more than counting or cannot be resolved (the general walk then gives its errors).
bool resolveFlat(const IterationState& state, const FieldReference& reference,
                 FlatBounds& bounds);
// Caps the bounds as RuntimeController::capToData caps the reference's IterationSpec.
void capFlat(const IMetaDataValidierung& meta, const RuntimeDataContext& context,
             const FieldReference& reference, FlatBounds& bounds);

struct FlatWalkBuffers {
  std::vector<int> tuple;
  IterationState filterState;
  RtInternalIdentifier identifier{std::string(), std::vector<int>(), -2};
};

// Steps the tuple to the next one in lexicographic order (the last level fastest); false past
// the last.
inline bool stepTuple(std::vector<int>& tuple, const FlatBounds& bounds) {
  for (std::size_t i = bounds.levels; i-- > 0;) {
    if (tuple[i] < bounds.upper[i]) {
      ++tuple[i];
      for (std::size_t j = i + 1; j < bounds.levels; ++j) tuple[j] = bounds.lower[j];
      return true;
    }
  }
  return false;
}

// Calls visit(identifier) for each occurrence within the bounds that the reference's filter
// passes, in the cursor's order, until it returns true; true when it stopped early. The filter is
// asked for the next passing tuple before the current one is visited, as the cursor asks it; a
// filter that answers per occurrence is asked through the run's kept answers.
template <typename Visit>
bool walkFlat(ScratchStore& store, FilterAnswers& answers, const FlatBounds& bounds,
              const IterationState& state, const FieldReference& reference, Visit&& visit) {
  static const std::string noKeyText;
  for (std::size_t i = 0; i < bounds.levels; ++i) {
    if (bounds.lower[i] > bounds.upper[i]) return false;
  }
  ScratchLease<FlatWalkBuffers> lease(store);
  FlatWalkBuffers& b = lease.buffers();
  const IterationState& parent = flatParent(state, reference);
  FilterPredicate* filter = reference.getFilter();
  const auto passes = [&]() {
    if (filter == nullptr) return true;
    return answers.answer(*filter, b.tuple.data(), b.tuple.data() + b.tuple.size(), [&] {
      b.filterState.assign(b.tuple, noKeyText, &parent);
      return filter->evaluate(b.filterState);
    });
  };
  // Positions the tuple on the next tuple the filter passes, from the current one on.
  const auto seek = [&]() {
    do {
      if (passes()) return true;
    } while (stepTuple(b.tuple, bounds));
    return false;
  };
  b.tuple.assign(bounds.lower, bounds.lower + bounds.levels);
  bool hasNext = seek();
  while (hasNext) {
    b.identifier.assign(reference.getName(), reference.getNameHash(), b.tuple.data() + 1,
                        b.tuple.data() + b.tuple.size(), b.tuple.front(), reference.getText(),
                        SemanticIndexSpec::none());
    hasNext = stepTuple(b.tuple, bounds) && seek();
    if (visit(static_cast<const RtInternalIdentifier&>(b.identifier))) return true;
  }
  return false;
}

}  // namespace kalvorrules_54_0
