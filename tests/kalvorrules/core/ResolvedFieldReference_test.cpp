/*
 * Resolves field references against an iteration state and checks the index lists they walk
 * through. A builder makes the reference, ResolvedFieldReference binds it to the state,
 * capLevelsToData and fixLevel may narrow its bounds, and a cursor then steps through the
 * combinations that remain. MultiFieldIterator sets an outer reference above inner ones, so that
 * the walk goes group by group. Narrowing has to come before the walk, and the bounds are numbered
 * from the first layer, which the index lists leave out.
 */
#include "kalvorrules/core/ResolvedFieldReference.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "kalvorrules/core/FieldReference.h"
#include "kalvorrules/core/FieldReferenceBuilder.h"
#include "kalvorrules/core/FieldReferenceCursor.h"
#include "kalvorrules/core/MultiFieldIterator.h"
#include "tests/kalvorrules/core/RuntimeDataFixture.h"

namespace kalvorrules_54_0 {
namespace {

using testing::id;

class ResolvedFieldReferenceTest : public ::testing::Test, protected testing::RuntimeDataFixture {
 protected:
  std::unique_ptr<RuntimeDataContext> ctx = context();
  // A layer of -1 takes the entry at its own position from this state, so a first layer of -1
  // becomes 1 here, while -2 stays as it is.
  const IterationState state{{1, 1, 2, 1}, ""};

  // Betrag_1 in every /A/Z occurrence from 1 to 100, rows 1 to 5.
  static FieldReference betragRange(int lastZ = 100, int lastRow = 5) {
    // Bounds by level: 0 the first layer, 1 the fixed 1, 2 the /A/Z occurrence, 3 the row.
    return FieldReferenceBuilder()
        .setName("Betrag_1")
        .setKind(1)
        .setFirstLayer(-1)
        .addLayer(1)
        .addLayerRange(1, lastZ)
        .addLayerRange(1, lastRow)
        .build();
  }

  static std::vector<std::vector<int>> walk(const ResolvedFieldReference& reference) {
    std::vector<std::vector<int>> identifiers;
    for (FieldReferenceCursor cursor(reference); cursor.hasNext();) {
      identifiers.push_back(cursor.nextIdentifier().getIndices());
    }
    return identifiers;
  }
};

TEST_F(ResolvedFieldReferenceTest, CursorYieldsTheOccurrencesLastLevelFastest) {
  const ResolvedFieldReference reference(betragRange(2, 2), state);
  EXPECT_EQ(walk(reference),
            (std::vector<std::vector<int>>{{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {1, 2, 2}}));
  EXPECT_EQ(reference.combinationCount(), 4);
  EXPECT_TRUE(reference.isRelative());
  EXPECT_TRUE(reference.isRange(2));
  EXPECT_FALSE(reference.isRootRange());
  EXPECT_EQ(reference.firstIdentifier().getFirstIndex(), 1);
  EXPECT_EQ(reference.firstIdentifier().getIndices(), (std::vector<int>{1, 1, 1}));
}

TEST_F(ResolvedFieldReferenceTest, RelativeReferenceCapsItsLastLevelToTheMaximumRow) {
  ctx->storeValue(id("Betrag_1", {1, 3, 2}), "1", "1");
  ctx->storeValue(id("Name_1", {1, 1}), "x", "x");
  ResolvedFieldReference relative(betragRange(), state);
  // The highest stored Betrag_1 is occurrence 3, row 2, so the upper bounds fall from {1, 1, 100,
  // 5} to {1, 1, 3, 2}.
  EXPECT_TRUE(relative.capLevelsToData(*ctx, 1));
  EXPECT_EQ(relative.getSpec().getUpper(), (std::vector<int>{1, 1, 3, 2}));

  const FieldReference absolute = FieldReferenceBuilder()
                                      .setName("/A/Z")
                                      .setFirstLayer(-2)
                                      .addLayer(1)
                                      .addLayerRange(1, 100)
                                      .build();
  ResolvedFieldReference container(absolute, state);
  // No value is stored under /A/Z itself; its bound drops from 100 to 3 because a Betrag_1 lies in
  // occurrence 3. The return value tells whether a bound was lowered, hence false on the repeat.
  EXPECT_TRUE(container.capLevelsToData(*ctx, 0));
  EXPECT_EQ(container.getSpec().getUpper(), (std::vector<int>{-2, 1, 3}));
  EXPECT_FALSE(container.capLevelsToData(*ctx, 0)) << "nothing left to lower";
}

TEST_F(ResolvedFieldReferenceTest, CopiesOwnTheirSpec) {
  ResolvedFieldReference original(betragRange(2, 2), state);
  ResolvedFieldReference copy = original;
  // Level 2 is the /A/Z occurrence, so the copy keeps {1, 2, 1} and {1, 2, 2}. A spec shared
  // between the two would raise the original's lower bound from 1 to 2 as well.
  copy.fixLevel(2, 2);
  EXPECT_EQ(original.getSpec().getLower()[2], 1);
  EXPECT_EQ(walk(copy), (std::vector<std::vector<int>>{{1, 2, 1}, {1, 2, 2}}));
  ResolvedFieldReference moved = std::move(copy);
  EXPECT_EQ(walk(moved).size(), 2u);
}

TEST_F(ResolvedFieldReferenceTest, FirstIdentifierOfAnEmptyWalkThrows) {
  const FieldReference empty = FieldReferenceBuilder()
                                   .setName("Betrag_1")
                                   .setFirstLayer(-2)
                                   .addLayer(1)
                                   .addLayerRange(3, 2)
                                   .build();
  // Lower bound 3 over upper bound 2 gives no combination. Construction accepts that; the error
  // comes when an identifier is asked for.
  const ResolvedFieldReference reference(empty, state);
  try {
    reference.firstIdentifier();
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "NoSuchElement");
  }
}

TEST_F(ResolvedFieldReferenceTest, KeyFieldTemplateUsesTheReferencesOwnState) {
  const FieldReference keyField = FieldReferenceBuilder()
                                      .setName("Name_1")
                                      .setKind(1)
                                      .setFirstLayer(-1)
                                      .addLayer(-1)
                                      .addLayer(1)
                                      .build();
  const FieldReference keyed = FieldReferenceBuilder()
                                   .setName("Wert_1")
                                   .setKind(1)
                                   .setFirstLayer(-1)
                                   .addLayer(1)
                                   .addLayer(-4)
                                   .addLayerRange(1, 2)
                                   .setSemanticIndex(keyField)
                                   .build();
  // Entry 1 is 6 here but 1 in the fixture's state, so the key Name_1 {6, 1} proves which state
  // filled the -1 layer.
  const IterationState own({1, 6}, "");
  const ResolvedFieldReference reference(keyed, own);
  FieldReferenceCursor cursor(reference);
  const RtInternalIdentifier first = cursor.nextIdentifier();
  EXPECT_EQ(first.getIndices(), (std::vector<int>{1, -4, 1}));
  ASSERT_TRUE(first.getSemanticIndex().isIdentifier());
  EXPECT_EQ(*first.getSemanticIndex().getIdentifier(), id("Name_1", {6, 1}));
  EXPECT_EQ(cursor.nextIdentifier().getIndices(), (std::vector<int>{1, -4, 2}));
  EXPECT_FALSE(cursor.hasNext());
}

class MultiFieldIteratorTest : public ResolvedFieldReferenceTest {
 protected:
  // /A/Z occurrences 1 to 100 as groups, Betrag_1 rows 1 to 9 within each.
  MultiFieldIterator groups() {
    const FieldReference outer = FieldReferenceBuilder()
                                     .setName("/A/Z")
                                     .setFirstLayer(-1)
                                     .addLayer(1)
                                     .addLayerRange(1, 100)
                                     .build();
    // Both references range over /A/Z. Within a group the inner one is held to that group's
    // occurrence; otherwise group 1 would also yield {1, 2, 1}.
    return MultiFieldIterator(outer, {betragRange(100, 9)}, state);
  }
};

TEST_F(MultiFieldIteratorTest, RestrictedToDataWalksTheGroupsThatExist) {
  for (int z = 1; z <= 3; ++z) ctx->storeValue(id("Betrag_1", {1, z, 1}), "1", "1");
  ctx->storeValue(id("Betrag_1", {1, 2, 2}), "1", "1");
  MultiFieldIterator multi = groups();
  // Counts groups, not rows: 100 rather than 100 * 9.
  EXPECT_EQ(multi.combinationCount(), 100);
  multi.restrictToData(*ctx);
  EXPECT_EQ(multi.combinationCount(), 3);
  std::vector<std::vector<int>> seen;
  for (RtInternalIdentifier next = multi.nextIdentifier(); !next.getName().empty();
       next = multi.nextIdentifier()) {
    seen.push_back(next.getIndices());
  }
  // The row bound is the highest row in the data, 2, and applies in all three groups, so {1, 1, 2}
  // and {1, 3, 2} appear though nothing is stored there: 3 * 2 = 6.
  EXPECT_EQ(seen, (std::vector<std::vector<int>>{
                      {1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {1, 2, 2}, {1, 3, 1}, {1, 3, 2}}));
}

TEST_F(MultiFieldIteratorTest, NextGroupSkipsTheRestOfAGroup) {
  ctx->storeValue(id("Betrag_1", {1, 2, 1}), "1", "1");
  MultiFieldIterator multi = groups();
  multi.restrictToData(*ctx);
  EXPECT_EQ(multi.nextIdentifier().getIndices(), (std::vector<int>{1, 1, 1}));
  EXPECT_TRUE(multi.nextGroup());
  EXPECT_EQ(multi.nextIdentifier().getIndices(), (std::vector<int>{1, 2, 1}));
  EXPECT_FALSE(multi.nextGroup());
  // The end is told by an empty name, not by an exception, so loops must test the name.
  const RtInternalIdentifier end = multi.nextIdentifier();
  EXPECT_TRUE(end.getName().empty());
  EXPECT_TRUE(end.getIndices().empty());
  EXPECT_EQ(end.getFirstIndex(), -2);
}

TEST_F(MultiFieldIteratorTest, ReferencesWithoutOccurrencesEndAtOnce) {
  const FieldReference outer = FieldReferenceBuilder()
                                   .setName("/A/Z")
                                   .setFirstLayer(-1)
                                   .addLayer(1)
                                   .addLayerRange(1, 4)
                                   .build();
  // Four groups exist but their rows run from 1 to 0: the walk ends quietly. An outer reference
  // without occurrences, 2 to 1 below, makes the constructor throw instead.
  MultiFieldIterator multi(outer, {betragRange(100, 0)}, state);
  EXPECT_TRUE(multi.nextIdentifier().getName().empty());
  const FieldReference none = FieldReferenceBuilder()
                                  .setName("/A/Z")
                                  .setFirstLayer(-1)
                                  .addLayer(1)
                                  .addLayerRange(2, 1)
                                  .build();
  EXPECT_THROW(MultiFieldIterator(none, {betragRange()}, state), std::runtime_error);
}

}  // namespace
}  // namespace kalvorrules_54_0
