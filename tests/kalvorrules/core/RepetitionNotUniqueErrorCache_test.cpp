/*
 * Feeds a cache pairs of equal occurrences and checks that either member of a pair is then found,
 * while an occurrence in no pair is not.
 */
#include "kalvorrules/core/RepetitionNotUniqueErrorCache.h"

#include <gtest/gtest.h>

namespace kalvorrules_54_0 {
namespace {

TEST(RepetitionNotUniqueErrorCacheTest, EveryMemberOfAnEqualPairIsReported) {
  // Occurrences 1, 3 and 4 of the group carry equal values, 2 does not.
  const std::vector<int> o1{-2, 1, 1}, o2{-2, 1, 2}, o3{-2, 1, 3}, o4{-2, 1, 4};
  RepetitionNotUniqueErrorCache cache;
  EXPECT_FALSE(cache.isFilled());
  cache.addDuplicatePair(o1, o3);
  cache.addDuplicatePair(o1, o4);
  cache.addDuplicatePair(o3, o4);
  cache.setFilled();
  EXPECT_TRUE(cache.contains(o1));
  EXPECT_FALSE(cache.contains(o2));
  EXPECT_TRUE(cache.contains(o3));
  EXPECT_TRUE(cache.contains(o4));
  // Clearing drops the entries and the filled mark together, so both are checked afterwards.
  cache.clear();
  EXPECT_FALSE(cache.isFilled());
  EXPECT_FALSE(cache.contains(o1));
}

}  // namespace
}  // namespace kalvorrules_54_0
