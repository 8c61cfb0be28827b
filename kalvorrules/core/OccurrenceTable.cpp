#include "kalvorrules/core/OccurrenceTable.h"

#include "kalvorrules/base/RtInternalIdentifier.h"

namespace kalvorrules_54_0 {

void OccurrenceTable::add(const RtInternalIdentifier& identifier) {
  const std::vector<int>& indices = identifier.getIndices();
  if (prefixes_.size() < indices.size() + 1) prefixes_.resize(indices.size() + 1);
  scratch_.clear();
  scratch_.push_back(identifier.getFirstIndex());
  scratch_.insert(scratch_.end(), indices.begin(), indices.end());
  // Longest first: a tuple already present came with all its shorter prefixes, and the fields
  // of one container occurrence share their tuple.
  for (std::size_t length = scratch_.size(); length > 0; --length) {
    PrefixSet& set = prefixes_[length - 1];
    if (!set.insert(scratch_).second) break;
    scratch_.pop_back();
  }
}

bool OccurrenceTable::containsExactly(const std::vector<int>& tuple) const {
  if (tuple.empty() || tuple.size() > prefixes_.size()) return false;
  const PrefixSet& set = prefixes_[tuple.size() - 1];
  return set.find(tuple) != set.end();
}

void OccurrenceTable::collapseLevel(int a) const {
  const auto level = static_cast<std::size_t>(a);
  std::vector<std::vector<int>> copies;
  for (std::size_t d = level; d < prefixes_.size(); ++d) {
    copies.clear();
    copies.reserve(prefixes_[d].size());
    for (const std::vector<int>& tuple : prefixes_[d]) {
      copies.push_back(tuple);
      copies.back()[level] = -4;
    }
    for (std::vector<int>& copy : copies) prefixes_[d].insert(std::move(copy));
  }
  collapsedLevels_.insert(a);
}

bool OccurrenceTable::contains(const std::vector<int>& prefix, int lookupLevel) const {
  if (lookupLevel < 0) return containsExactly(prefix);
  const int a = lookupLevel + 1;
  scratch_.assign(prefix.begin(), prefix.end());
  if (static_cast<int>(prefix.size()) > lookupLevel + 2) scratch_[static_cast<std::size_t>(a)] = -4;
  if (!collapsedLevels_.count(a)) collapseLevel(a);
  return containsExactly(scratch_);
}

}  // namespace kalvorrules_54_0
