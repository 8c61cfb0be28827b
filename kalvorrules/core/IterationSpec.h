#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kalvorrules/core/IterationState.h"
#include "kalvorrules/core/LayerSpec.h"
#include "util/platform/Types.h"

namespace kalvorrules_54_0 {

class FilterPredicate;
class IterationStateIterator;
class OccurrenceTable;
class RuntimeDataContext;

// What an IterationSpec and a walk with its bounds on the stack (FlatWalk.h) both work out, over
// n plain bounds per level (root level first).
// The product of the spans upper - lower + 1; 1 without levels.
inline std::int64_t combinationCountOf(const int* lower, const int* upper, std::size_t n) {
  std::int64_t product = 1;
  for (std::size_t i = 0; i < n; ++i) {
    product *= static_cast<std::int64_t>(upper[i]) - lower[i] + 1;
  }
  return product;
}
// The product of the positive spans exceeds 100: large enough for the occurrence table.
inline bool isLargeWalk(const int* lower, const int* upper, std::size_t n) {
  std::int64_t product = 1;
  for (std::size_t i = 0; i < n; ++i) {
    const std::int64_t span = static_cast<std::int64_t>(upper[i]) - lower[i] + 1;
    if (span <= 0) continue;
    product *= span;
    if (product > 100) return true;
  }
  return false;
}
// Lowers upper to max(value, lower) unless the level is fixed or value >= upper; true when so.
inline bool capUpper(int lower, int& upper, int value) {
  if (lower == upper || value >= upper) return false;
  upper = value > lower ? value : lower;
  return true;
}

// Which index tuples an iteration walks: a lower and an upper bound per level (root level first),
// optionally an occurrence table that skips tuples the data lacks, a filter, and a semantic level
// (the first -6 of the lower bounds) that runs over key texts instead of numbers. All pointers are
// borrowed and must outlive the IterationSpec and its iterators.
class IterationSpec {
 public:
  // Bound level -1, no table, filter, parent or fixed key. Throws std::invalid_argument when the
  // two bound vectors differ in length.
  IterationSpec(const std::vector<int>& lower, std::vector<int>&& upper);
  // The same, taking over the lower bounds too.
  IterationSpec(std::vector<int>&& lower, std::vector<int>&& upper);
  // As the generated rules build it: with the data's occurrence table (may be null).
  IterationSpec(const std::vector<int>& lower, std::vector<int>&& upper,
                const OccurrenceTable* occurrenceTable, int boundLevel);
  // The semantic level's candidates are the keys of the containers in the data context.
  IterationSpec(const std::vector<int>& lower, std::vector<int>&& upper,
                std::vector<std::string> keyContainers, const RuntimeDataContext* dataContext,
                const OccurrenceTable* occurrenceTable = nullptr);
  // Derived from a reference under a state: filter and parent may be null.
  IterationSpec(const std::vector<int>& lower, std::vector<int>&& upper, FilterPredicate* filter,
                const IterationState* parentState);
  IterationSpec(const IterationSpec&) = default;
  IterationSpec(IterationSpec&&) noexcept = default;
  IterationSpec& operator=(const IterationSpec&) = default;
  IterationSpec& operator=(IterationSpec&&) noexcept = default;
  virtual ~IterationSpec() = default;

  // Made afresh in place as the constructor with the data's occurrence table makes it, from the
  // n bounds at lower and upper, reusing this IterationSpec's buffers: every other member back to
  // its default.
  void reset(const int* lower, const int* upper, std::size_t n,
             const OccurrenceTable* occurrenceTable, int boundLevel);

  // A new walk over the IterationSpec, positioned on its first tuple; the IterationSpec must
  // outlive it.
  IterationStateIterator iterator() const;

  // Narrows level i + 1 to each non-zero entry i of the rule's context index; false at the first
  // entry outside the level's bounds (bounds narrowed so far stay narrowed).
  bool matchesContextIndex(const std::vector<vopa::Long>& contextIndex);

  // The first state of a walk, or the lower bounds (1 at the semantic level) when it is empty.
  IterationState firstStateOrDefault() const;

  int levelCount() const { return static_cast<int>(upper_.size()); }
  // The product of the spans upper - lower + 1; 1 without levels.
  std::int64_t combinationCount() const;
  // The product of the positive spans exceeds 100.
  bool isLarge() const;
  // Attaches the table only for large specs, so small walks skip the lookups.
  void attachOccurrenceTableIfLarge(const OccurrenceTable* occurrenceTable);
  // Lowers upper to max(value, lower) unless the level is fixed or value >= upper; true when so.
  bool capUpperBound(int level, int value);
  void setLowerBound(int level, int value) { lower_.at(static_cast<std::size_t>(level)) = value; }
  void setUpperBound(int level, int value) { upper_.at(static_cast<std::size_t>(level)) = value; }
  // When not empty, the only candidate of the semantic level.
  void setFixedKey(std::string key) { fixedKey_ = std::move(key); }
  void setOccurrenceTable(const OccurrenceTable* table) { occurrenceTable_ = table; }

  const std::vector<int>& getLower() const { return lower_; }
  const std::vector<int>& getUpper() const { return upper_; }
  int getBoundLevel() const { return boundLevel_; }
  // The position of the first -6 of the lower bounds at construction; -1 when none.
  int getSemanticLevel() const { return semanticLevel_; }
  const std::vector<std::string>& getKeyContainers() const { return keyContainers_; }
  const RuntimeDataContext* getDataContext() const { return dataContext_; }
  const OccurrenceTable* getOccurrenceTable() const { return occurrenceTable_; }
  const std::string& getFixedKey() const { return fixedKey_; }
  FilterPredicate* getFilter() const { return filter_; }
  const IterationState* getParentState() const { return parentState_; }

 private:
  std::vector<int> lower_;
  std::vector<int> upper_;
  int boundLevel_ = -1;
  int semanticLevel_ = -1;
  std::vector<std::string> keyContainers_;
  const RuntimeDataContext* dataContext_ = nullptr;
  const OccurrenceTable* occurrenceTable_ = nullptr;
  std::string fixedKey_;
  FilterPredicate* filter_ = nullptr;
  const IterationState* parentState_ = nullptr;
};

// The iteration that layers (root layer first) describe under a state: each -1 layer takes the
// state's index at its position, the state becomes the parent handed to the filter, and a
// non-empty state's key is the fixed key. The state is borrowed by the result. Throws
// std::invalid_argument when the state lacks an index a -1 layer needs.
std::unique_ptr<IterationSpec> iterationSpecUnderState(std::vector<LayerSpec> layers,
                                                       FilterPredicate* filter,
                                                       const IterationState& state);

}  // namespace kalvorrules_54_0
