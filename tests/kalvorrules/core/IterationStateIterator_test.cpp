/*
 * Walks iteration specs and compares the visited index tuples, and where it matters their keys,
 * with written-out lists. The walk helper drives most tests through hasNext and next; the others
 * use the iterator directly to look at its end, its look-ahead or its buffer. What a walk yields
 * depends on the bounds, and further on an occurrence table, a filter or the keys found in the
 * runtime data.
 */
#include "kalvorrules/core/IterationStateIterator.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "kalvorrules/core/FilterPredicate.h"
#include "kalvorrules/core/IterationSpec.h"
#include "kalvorrules/core/OccurrenceTable.h"
#include "tests/kalvorrules/core/RuntimeDataFixture.h"

namespace kalvorrules_54_0 {
namespace {

using Tuples = std::vector<std::vector<int>>;

// Collects the tuples in visiting order; the keys are gathered only if the caller passes a vector
// for them.
Tuples walk(const IterationSpec& spec, std::vector<std::string>* keys = nullptr) {
  Tuples tuples;
  for (IterationStateIterator it = spec.iterator(); it.hasNext();) {
    const IterationState state = it.next();
    // This holds even for a spec built with a parent state: the filter sees the parent, but the
    // state handed out does not carry it.
    EXPECT_EQ(state.getParent(), nullptr);
    tuples.push_back(state.getIndices());
    if (keys) keys->push_back(state.getKey());
  }
  return tuples;
}

// The last level runs fastest. A single empty level, wherever it stands, empties the whole walk,
// while a spec without levels still has one combination.
TEST(IterationStateIteratorTest, WalksTuplesInLexicographicOrder) {
  const struct {
    std::vector<int> lower, upper;
    Tuples tuples;
  } cases[] = {
      {{-2, 1, 1, 1, 1}, {-2, 1, 3, 1, 1}, {{-2, 1, 1, 1, 1}, {-2, 1, 2, 1, 1}, {-2, 1, 3, 1, 1}}},
      {{-2, 1, 1}, {-2, 2, 2}, {{-2, 1, 1}, {-2, 1, 2}, {-2, 2, 1}, {-2, 2, 2}}},
      {{1, 4}, {1, 4}, {{1, 4}}},
      {{-2, 1, 3}, {-2, 2, 2}, {}},  // upper below lower
      {{-2, 3, 1}, {-2, 2, 2}, {}},  // also at a level that is not the last
      {{1, 1, 1}, {2, 1, 2}, {{1, 1, 1}, {1, 1, 2}, {2, 1, 1}, {2, 1, 2}}},
      {{}, {}, {{}}},                // no levels: one empty tuple, not an endless walk
  };
  for (const auto& c : cases) {
    std::vector<int> upper = c.upper;
    EXPECT_EQ(walk(IterationSpec(c.lower, std::move(upper))), c.tuples)
        << ::testing::PrintToString(c.lower) << " " << ::testing::PrintToString(c.upper);
  }
}

TEST(IterationStateIteratorTest, NextPastTheEndThrows) {
  IterationSpec spec({-2, 1}, {-2, 1});
  IterationStateIterator it = spec.iterator();
  // Takes the only tuple; next does not need a hasNext before it.
  it.next();
  EXPECT_FALSE(it.hasNext());
  try {
    it.next();
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "NoSuchElement");
  }
}

// The walk over 1..3 and 1..2 starts at (1,1). Stepping level 2 to (1,2) finds no entry, level 1
// skips 2 because no entry begins with it, and 3 is entered thanks to (3,2).
TEST(IterationStateIteratorTest, OccurrenceTableOnlyTestsIncrementedLevels) {
  OccurrenceTable table;
  table.add(RtInternalIdentifier("F", {1, 1}, -2));
  table.add(RtInternalIdentifier("F", {3, 2}, -2));
  // Fixed bounds are never tested, even when the table lacks the tuple.
  EXPECT_EQ(walk(IterationSpec({-2, 2, 2}, {-2, 2, 2}, &table, -1)), (Tuples{{-2, 2, 2}}));
  // Entering level 1 at 3 starts level 2 at its lower bound unchecked.
  EXPECT_EQ(walk(IterationSpec({-2, 1, 1}, {-2, 3, 2}, &table, -1)),
            (Tuples{{-2, 1, 1}, {-2, 3, 1}, {-2, 3, 2}}));
}

struct RejectAll final : FilterPredicate {
  bool evaluate(const IterationState&) override { return false; }
};

// Keeps the parent of each state it is asked about, so the length of the list is also the number
// of calls.
struct EvenRowsOnly final : FilterPredicate {
  bool evaluate(const IterationState& state) override {
    parents.push_back(state.getParent());
    return state.getLastIndex() % 2 == 0;
  }
  std::vector<const IterationState*> parents;
};

TEST(IterationStateIteratorTest, FilterSeesEveryCompleteTupleWithTheParent) {
  RejectAll none;
  IterationSpec rejecting({-2, 1}, {-2, 5}, &none, nullptr);
  // hasNext has to look ahead to a tuple the filter accepts; with all five refused, it is false
  // from the start.
  EXPECT_FALSE(rejecting.iterator().hasNext());

  const IterationState parent({-2, 7}, "");
  EvenRowsOnly even;
  IterationSpec filtered({-2, 1}, {-2, 5}, &even, &parent);
  EXPECT_EQ(walk(filtered), (Tuples{{-2, 2}, {-2, 4}}));
  // Five candidates, five calls: refused tuples are evaluated too, and none is evaluated twice.
  ASSERT_EQ(even.parents.size(), 5u);
  EXPECT_EQ(even.parents.front(), &parent);
}

// With a fixed key the -6 level is not expanded from data. It stays -6 in the tuple and counts as
// one step, so the two values of level 1 give two states, both with key K. The semantic level is
// the position of the -6, here 2.
TEST(IterationStateIteratorTest, FixedKeyGivesOneStatePerOuterTuple) {
  IterationSpec spec({-2, 1, -6}, {-2, 2, -6});
  spec.setFixedKey("K");
  std::vector<std::string> keys;
  EXPECT_EQ(walk(spec, &keys), (Tuples{{-2, 1, -6}, {-2, 2, -6}}));
  EXPECT_EQ(keys, (std::vector<std::string>{"K", "K"}));
  EXPECT_EQ(spec.getSemanticLevel(), 2);
}

// The -6 level is replaced by the keys stored under the given path. They come in text order, not
// in numeric or stored order: 12 before 3 before 7.
TEST(IterationStateIteratorTest, SemanticLevelRunsOverTheKeysInTheData) {
  testing::RuntimeDataFixture data;
  auto ctx = data.context();
  ctx->storeValue(testing::id("Schl_1", {1, 1, 1}), "7", "7");
  ctx->storeValue(testing::id("Schl_1", {1, 2, 1}), "3", "3");
  ctx->storeValue(testing::id("Schl_1", {1, 3, 1}), "12", "12");
  IterationSpec spec({-2, 1, -6}, {-2, 1, -6}, {"/A/K"}, ctx.get());
  std::vector<std::string> keys;
  EXPECT_EQ(walk(spec, &keys).size(), 3u);
  EXPECT_EQ(keys, (std::vector<std::string>{"12", "3", "7"}));

  // No data is stored for this path, so the walk is empty. The default state still exists and has
  // 1 in place of the -6.
  IterationSpec nothing({-2, 1, -6}, {-2, 1, -6}, {"/A/T"}, ctx.get());
  EXPECT_FALSE(nothing.iterator().hasNext());
  EXPECT_EQ(nothing.firstStateOrDefault().getIndices(), (std::vector<int>{-2, 1, 1}));
}

// next with an argument writes into the caller's state, which spares an allocation per step. A
// caller who keeps such a state must copy it, as the following step overwrites it.
TEST(IterationStateIteratorTest, ReusedStateKeepsItsBuffer) {
  IterationSpec spec({-2, 1, 1}, {-2, 3, 3});
  IterationStateIterator it = spec.iterator();
  IterationState state;
  it.next(state);
  // Read after the first call, since the default-constructed state may have to allocate there.
  const int* buffer = state.getIndices().data();
  // The call above is the first of the 3 * 3 = 9 steps.
  int steps = 1;
  while (it.hasNext()) {
    it.next(state);
    EXPECT_EQ(state.getIndices().data(), buffer);
    ++steps;
  }
  EXPECT_EQ(steps, 9);
  EXPECT_EQ(state.getIndices(), (std::vector<int>{-2, 3, 3}));
}

}  // namespace
}  // namespace kalvorrules_54_0
