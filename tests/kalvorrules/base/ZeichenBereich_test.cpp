#include "kalvorrules/base/ZeichenBereich.h"

#include <gtest/gtest.h>

namespace kalvorrules_54_0 {
namespace {

// The legal-character check searches the ranges, so they must stay sorted and disjoint.
TEST(ZeichenBereich, RangesAreAscendingAndDisjoint) {
  for (std::size_t i = 0; i < kErlaubteZeichenbereiche.size(); ++i) {
    EXPECT_LE(kErlaubteZeichenbereiche[i].first, kErlaubteZeichenbereiche[i].last) << i;
    if (i > 0) {
      EXPECT_LT(kErlaubteZeichenbereiche[i - 1].last, kErlaubteZeichenbereiche[i].first) << i;
    }
  }
  EXPECT_EQ(kErlaubteZeichenbereiche.front().first, 0x0A);
  EXPECT_EQ(kErlaubteZeichenbereiche.back().last, 0x20AC);
}

}  // namespace
}  // namespace kalvorrules_54_0
