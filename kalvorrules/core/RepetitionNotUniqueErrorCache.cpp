#include "kalvorrules/core/RepetitionNotUniqueErrorCache.h"

namespace kalvorrules_54_0 {

void RepetitionNotUniqueErrorCache::clear() {
  duplicates_.clear();
  filled_ = false;
}

void RepetitionNotUniqueErrorCache::addDuplicatePair(const std::vector<int>& a,
                                                     const std::vector<int>& b) {
  for (const std::vector<int>* tuple : {&a, &b}) {
    auto& equal = duplicates_[*tuple];
    equal.insert(a);
    equal.insert(b);
  }
}

}  // namespace kalvorrules_54_0
