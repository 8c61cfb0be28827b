/*
 * Steps through index tuples one ahead of the caller: hasNext_ tells whether current_ and
 * currentKey_ hold a tuple not yet handed out. A spec without filter, key level or occurrence
 * table takes the plain loop in count. Others go through advance, which recurses from level 0 to a
 * leaf behind the last level, where the filter decides; a rejected leaf makes the nearest level
 * with values left try its next one.
 */
#include "kalvorrules/core/IterationStateIterator.h"

#include <algorithm>
#include <stdexcept>

#include "kalvorrules/core/FilterPredicate.h"
#include "kalvorrules/core/IterationSpec.h"
#include "kalvorrules/core/OccurrenceTable.h"
#include "kalvorrules/core/RuntimeDataContext.h"

namespace kalvorrules_54_0 {
namespace {

// Replaces the key level's index in a lookup prefix, since that level is stepped by key and not by
// number.
constexpr int kKeyed = -4;

}  // namespace

IterationStateIterator::IterationStateIterator(const IterationSpec& spec)
    : spec_(&spec),
      counting_(spec.getFilter() == nullptr && spec.getSemanticLevel() < 0 &&
                spec.getOccurrenceTable() == nullptr),
      current_(spec.getLower()) {
  hasNext_ = counting_ ? count(true) : advance(0, true);
}

void IterationStateIterator::restart(const IterationSpec& spec) {
  spec_ = &spec;
  counting_ = spec.getFilter() == nullptr && spec.getSemanticLevel() < 0 &&
              spec.getOccurrenceTable() == nullptr;
  // Stays false if loading the candidates throws, so next refuses instead of handing out a
  // half-built tuple.
  hasNext_ = false;
  current_.assign(spec.getLower().begin(), spec.getLower().end());
  // count never touches the key, so one left from an earlier spec would otherwise appear in its
  // states.
  currentKey_.clear();
  hasNext_ = counting_ ? count(true) : advance(0, true);
}

IterationState IterationStateIterator::next() {
  IterationState state;
  next(state);
  return state;
}

void IterationStateIterator::next(IterationState& state) {
  if (!hasNext_) throw std::runtime_error("NoSuchElement");
  state.assign(current_, currentKey_);
  hasNext_ = counting_ ? count(false) : advance(0, false);
}

int IterationStateIterator::getBoundLevel() const { return spec_->getBoundLevel(); }

bool IterationStateIterator::advance(int level, bool fresh) {
  const int n = spec_->levelCount();
  if (level < n) {
    // An entered level starts itself; otherwise the deeper levels move first and this one steps
    // once they are exhausted. The last level skips the descent because a non-fresh leaf yields
    // nothing.
    if (fresh || level == n - 1 || !advance(level + 1, false)) {
      return level == spec_->getSemanticLevel() ? stepKeyLevel(level, fresh)
                                                : stepCountingLevel(level, fresh);
    }
    return true;
  }
  // A spec without levels has exactly one (empty) tuple; there is nothing to advance to.
  if (!fresh) return false;
  FilterPredicate* filter = spec_->getFilter();
  if (!filter) return true;
  filterState_.assign(current_, currentKey_, spec_->getParentState());
  return filter->evaluate(filterState_);
}

bool IterationStateIterator::count(bool fresh) {
  const std::vector<int>& lower = spec_->getLower();
  const std::vector<int>& upper = spec_->getUpper();
  const std::size_t n = upper.size();
  if (fresh) {
    // Every level starts at its lower bound; one empty level leaves no tuple at all.
    for (std::size_t i = 0; i < n; ++i) {
      if (lower[i] > upper[i]) return false;
    }
    return true;
  }
  // The last level fastest; a level that steps resets the levels after it.
  for (std::size_t i = n; i-- > 0;) {
    if (current_[i] < upper[i]) {
      ++current_[i];
      // With bounds 1..2 and 1..3, (1,3) has its last level at the top, so the first goes to 2 and
      // the last back to 1: (2,1).
      for (std::size_t j = i + 1; j < n; ++j) current_[j] = lower[j];
      return true;
    }
  }
  return false;
}

bool IterationStateIterator::stepCountingLevel(int level, bool fresh) {
  const auto i = static_cast<std::size_t>(level);
  const int upper = spec_->getUpper()[i];
  for (int v = fresh ? spec_->getLower()[i] : current_[i] + 1; v <= upper; ++v) {
    current_[i] = v;
    if (!fresh && !acceptsPrefix(level)) continue;
    if (advance(level + 1, true)) return true;
  }
  return false;
}

bool IterationStateIterator::acceptsPrefix(int level) {
  const OccurrenceTable* table = spec_->getOccurrenceTable();
  if (!table) return true;
  prefix_.assign(current_.begin(), current_.begin() + level + 1);
  int lookupLevel = spec_->getBoundLevel();
  const int semanticLevel = spec_->getSemanticLevel();
  if (semanticLevel >= 0) {
    lookupLevel = semanticLevel - 1;
    // With semantic level 1 and level 2, indices (3,1,5) become (3,-4,5), looked up with level 0.
    if (semanticLevel <= level) prefix_[static_cast<std::size_t>(semanticLevel)] = kKeyed;
  }
  return table->contains(prefix_, lookupLevel);
}

void IterationStateIterator::loadKeyCandidates() {
  if (!spec_->getFixedKey().empty()) {
    candidates_.assign(1, spec_->getFixedKey());
  } else if (const RuntimeDataContext* context = spec_->getDataContext()) {
    // Depends on the outer indices already written to current_, which is why the list is reloaded
    // on each fresh entry.
    context->keyCandidates(spec_->getKeyContainers(), current_, candidates_);
  } else {
    candidates_.clear();
  }
}

bool IterationStateIterator::stepKeyLevel(int level, bool fresh) {
  if (fresh) {
    loadKeyCandidates();
    currentKey_.clear();
  }
  std::size_t start = 0;
  if (!currentKey_.empty()) {
    // No position is stored; the current key is searched for again and the walk goes on behind it.
    auto it = std::find(candidates_.begin(), candidates_.end(), currentKey_);
    if (it == candidates_.end()) {
      throw std::runtime_error("Current value not in iteration interval?!?");
    }
    start = static_cast<std::size_t>(it - candidates_.begin()) + 1;
  }
  for (std::size_t p = start; p < candidates_.size(); ++p) {
    currentKey_ = candidates_[p];
    if (advance(level + 1, true)) return true;
  }
  return false;
}

}  // namespace kalvorrules_54_0
