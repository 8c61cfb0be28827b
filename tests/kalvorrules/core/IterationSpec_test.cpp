/*
 * Checks how an iteration's bounds behave: narrowing by a context, counting combinations, capping
 * a level and building a first state. matchesContextIndex and capUpperBound change the spec in
 * place, so the table cases build a fresh spec per row and read the bounds back afterwards. The
 * count of combinations also decides whether a spec is large and so takes an occurrence table.
 */
#include "kalvorrules/core/IterationSpec.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "kalvorrules/core/OccurrenceTable.h"

namespace kalvorrules_54_0 {
namespace {

// Context entry i belongs to level i + 1, as level 0 holds the root index. Entry 2 pins 1..5 to
// 2..2, but fails on 1..1 and leaves it as it was. Entry 0 is not compared as an index: it matches
// a level that starts at 1. An empty context narrows nothing.
TEST(IterationSpecTest, MatchesContextIndexNarrowsTheLevels) {
  const struct {
    std::vector<vopa::Long> context;
    int upper1;
    bool matches;
    int lower1After, upper1After;
  } cases[] = {
      {{0}, 1, true, 1, 1},
      {{2}, 1, false, 1, 1},
      {{2}, 5, true, 2, 2},
      {{}, 5, true, 1, 5},
  };
  for (const auto& c : cases) {
    IterationSpec spec({-2, 1, 1}, {-2, c.upper1, 1});
    EXPECT_EQ(spec.matchesContextIndex(c.context), c.matches)
        << ::testing::PrintToString(c.context) << " upper " << c.upper1;
    EXPECT_EQ(spec.getLower()[1], c.lower1After);
    EXPECT_EQ(spec.getUpper()[1], c.upper1After);
  }
  IterationSpec shortSpec({-2, 1}, {-2, 5});
  EXPECT_FALSE(shortSpec.matchesContextIndex({0, 3})) << "a context index beyond the levels";
}

TEST(IterationSpecTest, SizeAndCombinations) {
  const struct {
    std::vector<int> lower, upper;
    std::int64_t combinations;
    bool large;
  } cases[] = {
      {{-2, 1, 1}, {-2, 10, 10}, 100, false},
      {{-2, 1, 1}, {-2, 10, 11}, 110, true},
      {{-2, 1, 5}, {-2, 200, 1}, -600, true},  // the empty level does not count for the size
      {{}, {}, 1, false},
      {{1}, {101}, 101, true},
  };
  for (const auto& c : cases) {
    // The table is const, so a copy provides the vector to move from.
    std::vector<int> upper = c.upper;
    IterationSpec spec(c.lower, std::move(upper));
    EXPECT_EQ(spec.combinationCount(), c.combinations) << ::testing::PrintToString(c.upper);
    EXPECT_EQ(spec.isLarge(), c.large) << ::testing::PrintToString(c.upper);
  }
}

// The border is the same as for isLarge: 100 combinations leave the pointer null, 101 set it. The
// spec hands back the address it was given, so the table must outlive its use.
TEST(IterationSpecTest, OccurrenceTableIsAttachedOnlyToLargeSpecs) {
  OccurrenceTable table;
  IterationSpec small({-2, 1}, {-2, 100});
  small.attachOccurrenceTableIfLarge(&table);
  EXPECT_EQ(small.getOccurrenceTable(), nullptr);
  IterationSpec large({-2, 1}, {-2, 101});
  large.attachOccurrenceTableIfLarge(&table);
  EXPECT_EQ(large.getOccurrenceTable(), &table);
}

// A cap never goes below the lower bound: 4..50 capped at 2 ends at 4. The return value tells
// whether the bound moved, so 3..3 capped at 1 gives false, as does a cap at or above the present
// upper bound.
TEST(IterationSpecTest, CapUpperBound) {
  const struct {
    int lower, upper, value;
    bool changed;
    int upperAfter;
  } cases[] = {
      {1, 50, 3, true, 3}, {1, 50, 50, false, 50},  {1, 50, 70, false, 50},
      {4, 50, 2, true, 4}, {-2, -2, -5, false, -2}, {3, 3, 1, false, 3},
  };
  for (const auto& c : cases) {
    IterationSpec spec({-2, c.lower}, {-2, c.upper});
    EXPECT_EQ(spec.capUpperBound(1, c.value), c.changed) << c.lower << ".." << c.upper;
    EXPECT_EQ(spec.getUpper()[1], c.upperAfter);
  }
}

// The first state is made of the lower bounds, even where a level such as 5..3 is empty and a walk
// would give nothing. Bounds of different length are refused by the constructor.
TEST(IterationSpecTest, FirstStateOrDefault) {
  EXPECT_EQ(IterationSpec({-2, 2, 1}, {-2, 3, 4}).firstStateOrDefault().getIndices(),
            (std::vector<int>{-2, 2, 1}));
  EXPECT_EQ(IterationSpec({-2, 5, 1}, {-2, 3, 4}).firstStateOrDefault().getIndices(),
            (std::vector<int>{-2, 5, 1}));
  EXPECT_THROW(IterationSpec({-2, 1}, {-2}), std::invalid_argument);
}

}  // namespace
}  // namespace kalvorrules_54_0
