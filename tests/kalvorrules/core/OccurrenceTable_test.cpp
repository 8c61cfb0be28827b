#include "kalvorrules/core/OccurrenceTable.h"

#include <gtest/gtest.h>

#include "kalvorrules/base/RtInternalIdentifier.h"

namespace kalvorrules_54_0 {
namespace {

TEST(OccurrenceTableTest, ExactAndWildcardLookups) {
  OccurrenceTable table;
  table.add(RtInternalIdentifier("F", {2, 3}, 1));
  table.add(RtInternalIdentifier("F", {4, 5}, 1));
  const struct {
    std::vector<int> prefix;
    int level;
    bool found;
  } cases[] = {
      {{1}, -1, true},
      {{1, 2}, -1, true},
      {{1, 2, 3}, -1, true},
      {{1, 2, 5}, -1, false},
      {{2}, -1, false},
      {{1, 2, 3, 1}, -1, false},  // longer than anything stored
      {{}, -1, false},
      // Level 0: entry 1 of a prefix longer than 2 matches any index.
      {{1, 9, 3}, 0, true},
      {{1, 9, 5}, 0, true},
      {{1, 9, 7}, 0, false},
      {{1, 9}, 0, false},  // not longer than 2: exact
      {{1, 4}, 0, true},
      {{2, 9, 3}, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(table.contains(c.prefix, c.level), c.found)
        << ::testing::PrintToString(c.prefix) << " level " << c.level;
  }
}

}  // namespace
}  // namespace kalvorrules_54_0
