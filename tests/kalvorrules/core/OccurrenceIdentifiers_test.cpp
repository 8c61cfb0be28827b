#include "kalvorrules/core/OccurrenceIdentifiers.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "kalvorrules/core/FieldReference.h"
#include "kalvorrules/core/FieldReferenceBuilder.h"
#include "kalvorrules/core/IterationState.h"

namespace kalvorrules_54_0 {
namespace {

TEST(OccurrenceIdentifiersTest, LayerIndex) {
  const IterationState state({5, 2, 7}, "");
  const struct {
    LayerSpec layer;
    int position, index;
  } cases[] = {
      {{-1, -1}, 0, 2}, {{-1, -1}, -1, 5},  {{-1, -1}, 1, 7},  {{-6, -6}, 0, -4},
      {{3, 9}, 0, 3},   {{-2, -2}, -1, -2}, {{-4, -4}, 2, -4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(layerIndex(c.layer, state, c.position), c.index)
        << c.layer.start << "," << c.layer.end << " at " << c.position;
  }
  EXPECT_THROW(layerIndex({-1, -1}, state, 2), std::invalid_argument);
}

TEST(OccurrenceIdentifiersTest, OccurrenceReplacesTheFirstEveryKeyLevel) {
  const RtInternalIdentifier keyed =
      identifierOfOccurrence("F", IterationState({1, 2, -6, -6}, "K"), "", SemanticIndexSpec());
  EXPECT_EQ(keyed.getIndices(), (std::vector<int>{2, -4, -6}));
  EXPECT_EQ(keyed.getFirstIndex(), 1);
  EXPECT_TRUE(keyed.getSemanticIndex().isKeyText());
  EXPECT_EQ(keyed.getSemanticIndex().getKeyText(), "K");

  const RtInternalIdentifier given = identifierOfOccurrence(
      "F", IterationState({1, -6}, "K"), "Kat", SemanticIndexSpec(std::string("L")));
  EXPECT_EQ(given.getSemanticIndex().getKeyText(), "L");
  EXPECT_EQ(given.getText(), "Kat");

  const RtInternalIdentifier plain = identifierOfOccurrence("F", IterationState({-2, 3}, "K"));
  EXPECT_TRUE(plain.getSemanticIndex().isEmpty()) << "no -6, so the state's key is not used";
  EXPECT_EQ(plain.getIndices(), (std::vector<int>{3}));
  EXPECT_EQ(plain.getFirstIndex(), -2);

  EXPECT_THROW(identifierOfOccurrence("F", IterationState()), std::invalid_argument);
}

TEST(OccurrenceIdentifiersTest, ReusedIdentifierTakesOverEveryPart) {
  RtInternalIdentifier out("Alt", {9, 9, 9}, 7, "Kat", SemanticIndexSpec(std::string("X")));
  identifierOfOccurrence("F", IterationState({1, 2, -6}, "K"), "", SemanticIndexSpec(), out);
  EXPECT_EQ(out, RtInternalIdentifier("F", {2, -4}, 1, "", SemanticIndexSpec(std::string("K"))));
  identifierOfOccurrence("G", IterationState({-2, 3}, "K"), "", SemanticIndexSpec(), out);
  EXPECT_EQ(out, RtInternalIdentifier("G", {3}, -2));
  EXPECT_TRUE(out.getSemanticIndex().isEmpty());
  EXPECT_EQ(out.getText(), "");
}

TEST(OccurrenceIdentifiersTest, ReferenceTakesStateIndicesAndRefusesRanges) {
  const FieldReference reference = FieldReferenceBuilder()
                                       .setName("F")
                                       .setKind(1)
                                       .setFirstLayer(-1)
                                       .addLayer(-1)
                                       .addLayer(1)
                                       .build();
  const RtInternalIdentifier resolved =
      identifierOfReference(reference, IterationState({1, 3}, ""));
  EXPECT_EQ(resolved.getIndices(), (std::vector<int>{3, 1}));
  EXPECT_EQ(resolved.getFirstIndex(), 1);
  EXPECT_EQ(resolved.getName(), "F");

  const FieldReference range =
      FieldReferenceBuilder().setName("F").setFirstLayer(-2).addLayerRange(1, 50).build();
  try {
    identifierOfReference(range, IterationState({1, 3}, ""));
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(),
                 "Internal error: the method must not be called for repeatable templates!");
  }
}

TEST(OccurrenceIdentifiersTest, ReferenceKeyedByEveryKeyTakesTheStatesKey) {
  const FieldReference keyed =
      FieldReferenceBuilder().setName("F").setFirstLayer(-2).addLayer(1).addLayer(-6).build();
  const RtInternalIdentifier resolved =
      identifierOfReference(keyed, IterationState({-2, 1, -6}, "K"));
  EXPECT_EQ(resolved.getIndices(), (std::vector<int>{1, -4}));
  EXPECT_EQ(resolved.getSemanticIndex().getKeyText(), "K");

  const FieldReference fixed = FieldReferenceBuilder()
                                   .setName("F")
                                   .setFirstLayer(-2)
                                   .addLayer(-6)
                                   .setSemanticIndex(std::string("X"))
                                   .build();
  EXPECT_EQ(
      identifierOfReference(fixed, IterationState({-2, -6}, "K")).getSemanticIndex().getKeyText(),
      "X");
}

TEST(OccurrenceIdentifiersTest, ParentFlagResolvesAgainstTheParentState) {
  const IterationState parent({-2, 4}, "");
  const IterationState child({-2, 9}, "", &parent);
  const FieldReference reference = FieldReferenceBuilder()
                                       .setName("F")
                                       .setFirstLayer(-2)
                                       .addLayer(-1)
                                       .setUseParentState(true)
                                       .build();
  EXPECT_EQ(identifierOfReference(reference, child).getIndices(), (std::vector<int>{4}));
  EXPECT_THROW(identifierOfReference(reference, parent), std::invalid_argument);
}

}  // namespace
}  // namespace kalvorrules_54_0
