#pragma once

#include <map>
#include <unordered_set>
#include <vector>

#include "kalvorrules/base/IdentifierHash.h"

namespace kalvorrules_54_0 {

// The occurrences of one repeated group found equal to another, filled once per group by a
// uniqueness rule and then asked per occurrence. Lives for one run of one rule.
class RepetitionNotUniqueErrorCache {
 public:
  RepetitionNotUniqueErrorCache() = default;
  virtual ~RepetitionNotUniqueErrorCache() = default;

  // Empties the cache for a new group and marks it not filled.
  void clear();
  // Records a and b as duplicates of each other.
  void addDuplicatePair(const std::vector<int>& a, const std::vector<int>& b);
  // The tuple was recorded as a duplicate.
  bool contains(const std::vector<int>& tuple) const { return duplicates_.count(tuple) != 0; }
  bool isFilled() const { return filled_; }
  void setFilled() { filled_ = true; }

 private:
  std::map<std::vector<int>, std::unordered_set<std::vector<int>, IndexVectorHash>> duplicates_;
  bool filled_ = false;
};

}  // namespace kalvorrules_54_0
