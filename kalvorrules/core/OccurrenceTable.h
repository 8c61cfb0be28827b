#pragma once

#include <set>
#include <unordered_set>
#include <vector>

#include "kalvorrules/base/IdentifierHash.h"

namespace kalvorrules_54_0 {

class RtInternalIdentifier;

// Every index prefix (root index first) that occurs in the data of one run, one hash set per
// prefix length. Iterations ask it to skip tuples the data does not hold. Wildcard entries (-4 at
// one level) are built lazily on the first lookup that needs them and kept for the run, which is
// why contains is const but not thread-safe: the table belongs to its run's thread.
class OccurrenceTable final {
 public:
  OccurrenceTable() = default;
  OccurrenceTable(const OccurrenceTable&) = delete;
  OccurrenceTable& operator=(const OccurrenceTable&) = delete;

  // Records (first index), (first index, i1), … up to the identifier's full index tuple.
  void add(const RtInternalIdentifier& identifier);

  // lookupLevel < 0: the prefix occurs exactly. Otherwise entry lookupLevel + 1 of a prefix
  // longer than lookupLevel + 2 is a wildcard (-4) that matches any index at that level.
  bool contains(const std::vector<int>& prefix, int lookupLevel) const;

 private:
  using PrefixSet = std::unordered_set<std::vector<int>, IndexVectorHash>;

  // Adds to every set that reaches level a a copy of its tuples with entry a set to -4.
  void collapseLevel(int a) const;
  bool containsExactly(const std::vector<int>& tuple) const;

  mutable std::vector<PrefixSet> prefixes_;
  mutable std::set<int> collapsedLevels_;
  // Lookup copies, reused so that a lookup allocates nothing once warmed up.
  mutable std::vector<int> scratch_;
};

}  // namespace kalvorrules_54_0
