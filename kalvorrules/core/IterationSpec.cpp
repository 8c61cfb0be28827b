/*
 * Holds the bounds of an index walk and narrows them before the walk starts. Every constructor
 * ends in the one that takes both vectors by rvalue, which checks their lengths and finds the
 * semantic level; the others then add a table, key containers or a filter. The walk itself is left
 * to IterationStateIterator, which refers back to this object. iterationSpecUnderState builds such
 * bounds from layers and a state, and toIterationSpec uses it for an identifier.
 */
#include "kalvorrules/core/IterationSpec.h"

#include <algorithm>
#include <stdexcept>

#include "kalvorrules/base/RtInternalIdentifier.h"
#include "kalvorrules/core/IterationStateIterator.h"

namespace kalvorrules_54_0 {
namespace {

constexpr int kSemanticLevelCode = -6;

int firstSemanticLevel(const std::vector<int>& lower) {
  auto it = std::find(lower.begin(), lower.end(), kSemanticLevelCode);
  return it == lower.end() ? -1 : static_cast<int>(it - lower.begin());
}

}  // namespace

// The explicit copy is an rvalue and therefore selects the overload below; passing lower directly
// would delegate to this constructor again.
IterationSpec::IterationSpec(const std::vector<int>& lower, std::vector<int>&& upper)
    : IterationSpec(std::vector<int>(lower), std::move(upper)) {}

// The semantic level is searched in the member, as the parameter has been moved from by then. This
// relies on lower_ being declared before semanticLevel_.
IterationSpec::IterationSpec(std::vector<int>&& lower, std::vector<int>&& upper)
    : lower_(std::move(lower)),
      upper_(std::move(upper)),
      semanticLevel_(firstSemanticLevel(lower_)) {
  if (lower_.size() != upper_.size()) {
    throw std::invalid_argument("IterationSpec: " + std::to_string(lower_.size()) + " untere und " +
                                std::to_string(upper_.size()) + " obere Grenzen");
  }
}

IterationSpec::IterationSpec(const std::vector<int>& lower, std::vector<int>&& upper,
                             const OccurrenceTable* occurrenceTable, int boundLevel)
    : IterationSpec(lower, std::move(upper)) {
  occurrenceTable_ = occurrenceTable;
  boundLevel_ = boundLevel;
}

IterationSpec::IterationSpec(const std::vector<int>& lower, std::vector<int>&& upper,
                             std::vector<std::string> keyContainers,
                             const RuntimeDataContext* dataContext,
                             const OccurrenceTable* occurrenceTable)
    : IterationSpec(lower, std::move(upper)) {
  keyContainers_ = std::move(keyContainers);
  dataContext_ = dataContext;
  occurrenceTable_ = occurrenceTable;
}

IterationSpec::IterationSpec(const std::vector<int>& lower, std::vector<int>&& upper,
                             FilterPredicate* filter, const IterationState* parentState)
    : IterationSpec(lower, std::move(upper)) {
  filter_ = filter;
  parentState_ = parentState;
}

// One n covers both arrays, so no length check is needed. Neither pointer may lead into this
// object's own vectors, because assign overwrites them while reading.
void IterationSpec::reset(const int* lower, const int* upper, std::size_t n,
                          const OccurrenceTable* occurrenceTable, int boundLevel) {
  lower_.assign(lower, lower + n);
  upper_.assign(upper, upper + n);
  boundLevel_ = boundLevel;
  semanticLevel_ = firstSemanticLevel(lower_);
  keyContainers_.clear();
  dataContext_ = nullptr;
  occurrenceTable_ = occurrenceTable;
  fixedKey_.clear();
  filter_ = nullptr;
  parentState_ = nullptr;
}

IterationStateIterator IterationSpec::iterator() const { return IterationStateIterator(*this); }

bool IterationSpec::matchesContextIndex(const std::vector<vopa::Long>& contextIndex) {
  for (std::size_t i = 0; i < contextIndex.size(); ++i) {
    const int v = contextIndex[i];
    if (v == 0) continue;
    // Level 0 is the root and has no entry in the context index. With the bounds 1..1, 1..5, 1..9,
    // the context index {0, 3} leaves level 1 open and pins level 2 to 3..3.
    const std::size_t level = i + 1;
    if (level >= upper_.size() || v < lower_[level] || v > upper_[level]) return false;
    lower_[level] = v;
    upper_[level] = v;
  }
  return true;
}

IterationState IterationSpec::firstStateOrDefault() const {
  IterationStateIterator walk(*this);
  if (walk.hasNext()) return walk.next();
  // An empty walk still has to yield usable indices: lower bounds {1, -6, 2} become {1, 1, 2},
  // with an empty key.
  std::vector<int> indices = lower_;
  if (semanticLevel_ >= 0) indices[static_cast<std::size_t>(semanticLevel_)] = 1;
  return IterationState(std::move(indices), std::string());
}

std::int64_t IterationSpec::combinationCount() const {
  return combinationCountOf(lower_.data(), upper_.data(), upper_.size());
}

// Not the same as combinationCount() > 100: spans of 0, 10 and 11 have the product 0, yet count as
// large because the 0 is left out.
bool IterationSpec::isLarge() const {
  return isLargeWalk(lower_.data(), upper_.data(), upper_.size());
}

// A small spec keeps the table it already had; it is not reset to null.
void IterationSpec::attachOccurrenceTableIfLarge(const OccurrenceTable* occurrenceTable) {
  if (isLarge()) occurrenceTable_ = occurrenceTable;
}

bool IterationSpec::capUpperBound(int level, int value) {
  // A negative level turns into a huge position, so at() throws std::out_of_range for it as well.
  // With bounds 2..9 the value 1 gives 2..2, never an upper bound below the lower one.
  const auto i = static_cast<std::size_t>(level);
  return capUpper(lower_.at(i), upper_.at(i), value);
}

std::unique_ptr<IterationSpec> iterationSpecUnderState(std::vector<LayerSpec> layers,
                                                       FilterPredicate* filter,
                                                       const IterationState& state) {
  constexpr int kFromState = -1;
  const std::vector<int>& indices = state.getIndices();
  for (std::size_t position = 0; position < layers.size(); ++position) {
    // Only -1 layers need the state, so it may have fewer indices than there are layers. With the
    // state {1, 7}, a -1 layer at position 1 becomes 7..7.
    if (layers[position].start != kFromState) continue;
    if (position >= indices.size()) {
      throw std::invalid_argument(
          "given iteration state is insufficient to resolve all iterations in given layer spec");
    }
    layers[position] = {indices[position], indices[position]};
  }
  auto [lower, upper] = splitLayerSpecs(layers);
  // The address of the state is stored, so a temporary must not be passed if the result is used
  // after the statement.
  auto spec = std::make_unique<IterationSpec>(lower, std::move(upper), filter, &state);
  if (!state.isEmpty()) spec->setFixedKey(state.getKey());
  return spec;
}

// A member of the identifier, defined here with the iterations it builds: the identifier itself
// belongs to the layer below them.
std::unique_ptr<IterationSpec> RtInternalIdentifier::toIterationSpec(
    const IterationState& state) const {
  // The same vector serves as start and end, so nothing is left to range over, and an index of -1
  // is taken from the state.
  const std::vector<int> all = getAllIndices();
  return iterationSpecUnderState(startEndIndicesToLayerSpecs(all, all), nullptr, state);
}

}  // namespace kalvorrules_54_0
