/*
 * Checks how a field reference or an occurrence is turned into an identifier for a given iteration
 * state. layerIndex settles a single level, identifierOfOccurrence starts from a state's own
 * indices, and identifierOfReference works through a reference's layers. The last test compares
 * the shortcuts with these longer ways. Throughout, -1 in a layer takes the state's index, and the
 * first -6 becomes -4 with the key kept beside the indices.
 */
#include "kalvorrules/core/OccurrenceIdentifiers.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "kalvorrules/core/FieldReference.h"
#include "kalvorrules/core/FieldReferenceBuilder.h"
#include "kalvorrules/core/FieldReferenceCursor.h"
#include "kalvorrules/core/FilterPredicate.h"
#include "kalvorrules/core/IterationState.h"
#include "kalvorrules/core/ResolvedFieldReference.h"

namespace kalvorrules_54_0 {
namespace {

// Position -1 is the root, so position p reads the state's index p + 1: in {5, 2, 7}, -1 gives 5,
// 0 gives 2 and 1 gives 7. Layers other than -1 ignore the state: -6 becomes -4, a range gives its
// start, and -2 and -4 stay as they are.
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
  // Position 2 would need a fourth index in the state, which is refused instead of read past the
  // end.
  EXPECT_THROW(layerIndex({-1, -1}, state, 2), std::invalid_argument);
}

// The root index 1 moves out of the list, so {1, 2, -6, -6} leaves {2, -4, -6}: the first -6 is
// replaced and the second stays. With no semantic index given, the state's key fills it.
TEST(OccurrenceIdentifiersTest, OccurrenceReplacesTheFirstEveryKeyLevel) {
  const RtInternalIdentifier keyed =
      identifierOfOccurrence("F", IterationState({1, 2, -6, -6}, "K"), "", SemanticIndexSpec());
  EXPECT_EQ(keyed.getIndices(), (std::vector<int>{2, -4, -6}));
  EXPECT_EQ(keyed.getFirstIndex(), 1);
  EXPECT_TRUE(keyed.getSemanticIndex().isKeyText());
  EXPECT_EQ(keyed.getSemanticIndex().getKeyText(), "K");

  // A semantic index passed by the caller goes before the state's key, so L wins over K.
  const RtInternalIdentifier given = identifierOfOccurrence(
      "F", IterationState({1, -6}, "K"), "Kat", SemanticIndexSpec(std::string("L")));
  EXPECT_EQ(given.getSemanticIndex().getKeyText(), "L");
  EXPECT_EQ(given.getText(), "Kat");

  const RtInternalIdentifier plain = identifierOfOccurrence("F", IterationState({-2, 3}, "K"));
  EXPECT_TRUE(plain.getSemanticIndex().isEmpty()) << "no -6, so the state's key is not used";
  EXPECT_EQ(plain.getIndices(), (std::vector<int>{3}));
  EXPECT_EQ(plain.getFirstIndex(), -2);

  // An empty state has no root index to take.
  EXPECT_THROW(identifierOfOccurrence("F", IterationState()), std::invalid_argument);
}

// The overload with an output argument must replace name, indices, root index, text and key,
// whatever the object held before. The second call matters most: its state has no -6, so the K
// left by the first call has to be cleared.
TEST(OccurrenceIdentifiersTest, ReusedIdentifierTakesOverEveryPart) {
  RtInternalIdentifier out("Alt", {9, 9, 9}, 7, "Kat", SemanticIndexSpec(std::string("X")));
  identifierOfOccurrence("F", IterationState({1, 2, -6}, "K"), "", SemanticIndexSpec(), out);
  EXPECT_EQ(out, RtInternalIdentifier("F", {2, -4}, 1, "", SemanticIndexSpec(std::string("K"))));
  identifierOfOccurrence("G", IterationState({-2, 3}, "K"), "", SemanticIndexSpec(), out);
  EXPECT_EQ(out, RtInternalIdentifier("G", {3}, -2));
  EXPECT_TRUE(out.getSemanticIndex().isEmpty());
  EXPECT_EQ(out.getText(), "");
}

// The reference's -1 layers read the state {1, 3}: root 1 and first index 3, followed by the fixed
// 1.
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

  // A range stands for many occurrences, so there is no single identifier to give; it is refused
  // even though layerIndex alone would return the start.
  const FieldReference range =
      FieldReferenceBuilder().setName("F").setFirstLayer(-2).addLayerRange(1, 50).build();
  // Caught by hand because the wording is checked as well as the type.
  try {
    identifierOfReference(range, IterationState({1, 3}, ""));
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(),
                 "Internal error: the method must not be called for repeatable templates!");
  }
}

// The -6 here comes from the reference. It turns into -4, and the state supplies the key unless
// the reference has its own, as the second half shows with X.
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

// With the flag set, -1 reads the parent's 4 and not the child's 9. A state without a parent
// cannot serve such a reference and causes an exception.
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

class AcceptAll final : public FilterPredicate {
 public:
  // Lets everything pass, so a reference that carries it is declined for having a filter, not for
  // what the filter says.
  bool evaluate(const IterationState&) override { return true; }
};

// The shortcuts must give what the walk of the same reference gives (for the aggregates) and what
// identifierOfReference gives (for the single tests and getters), or decline.
TEST(OccurrenceIdentifiersTest, SingleOccurrenceIsTheWalksOnlyOccurrenceOrDeclined) {
  static AcceptAll acceptAll;
  const IterationState parent({-2, 4, 6}, "");
  const IterationState child({-2, 9, 2}, "", &parent);
  // Has -6 as its first index behind the root, so that a plain -1 layer picks up an every-key
  // level that the reference itself does not show.
  const IterationState keyedState({-2, -6, 3}, "K");
  // Usable where no layer needs the state: with the parent flag set but fixed layers, the single
  // occurrence is still found.
  const IterationState empty;
  // Sets the parts all these rows share and leaves the layers open.
  const auto build = [](int first) {
    return FieldReferenceBuilder().setName("F").setFirstLayer(first);
  };
  const struct {
    const char* label;
    FieldReference reference;
    const IterationState* state;
    // Whether identifierOfSingleOccurrence accepts the reference. It declines ranges, filters, key
    // templates, every-key levels and states that are too short.
    bool taken;
    // Whether the plain shortcuts accept it. They take less: a parent flag or a -4 level, which
    // the single occurrence allows, makes them decline. No row is plain without being taken.
    bool plain;
  } cases[] = {
      {"fixed", build(-2).addLayer(1).addLayer(3).build(), &child, true, true},
      {"from the state", build(-1).addLayer(-1).addLayer(1).build(), &child, true, true},
      {"with category", build(-2).addLayer(-1).setText("Kat").build(), &child, true, true},
      {"relative", build(-2).setKind(1).addLayer(2).build(), &child, true, true},
      {"from the parent", build(-2).addLayer(-1).addLayer(-1).setUseParentState(true).build(),
       &child, true, false},
      {"parent flag, empty state", build(-2).addLayer(1).setUseParentState(true).build(), &empty,
       true, false},
      {"keyed level", build(-2).addLayer(-4).build(), &child, true, false},
      {"range", build(-2).addLayerRange(1, 3).build(), &child, false, false},
      {"root range",
       FieldReferenceBuilder().setName("F").setFirstLayerRange(1, 2).addLayer(1).build(), &child,
       false, false},
      {"filter", build(-2).addLayer(1).setFilter(&acceptAll).build(), &child, false, false},
      {"key template", build(-2).addLayer(-4).setSemanticIndex(std::string("X")).build(), &child,
       false, false},
      {"every key", build(-2).addLayer(-6).build(), &keyedState, false, false},
      {"every key from the state", build(-2).addLayer(-1).build(), &keyedState, false, false},
      {"state too short", build(-2).addLayer(-1).addLayer(-1).addLayer(-1).build(), &child, false,
       false},
  };
  for (const auto& c : cases) {
    // Filled with values no case produces. After success none may be left, and after a decline all
    // must still be there, so a caller can go on with the same object.
    RtInternalIdentifier plain("Alt", {9}, 7, "Alt", SemanticIndexSpec(std::string("Alt")));
    // The compared contents make sense only if the answer is as expected, so a mismatch ends the
    // test here.
    ASSERT_EQ(identifierOfPlainReference(c.reference, *c.state, plain), c.plain) << c.label;
    if (c.plain) {
      const RtInternalIdentifier resolved = identifierOfReference(c.reference, *c.state);
      EXPECT_EQ(plain, resolved) << c.label;
      EXPECT_EQ(plain.hash(), resolved.hash()) << c.label << ": the name's hash comes along";
      EXPECT_EQ(plain.getText(), resolved.getText()) << c.label;
    } else {
      EXPECT_EQ(plain,
                RtInternalIdentifier("Alt", {9}, 7, "Alt", SemanticIndexSpec(std::string("Alt"))))
          << c.label;
    }
    // The caller provides the room for the indices, kMaxPlainLevels of them, and the array has to
    // stay alive while the view is read.
    int indices[kMaxPlainLevels];
    OccurrenceView view{};
    ASSERT_EQ(viewOfPlainReference(c.reference, *c.state, indices, view), c.plain) << c.label;
    if (c.plain) {
      const std::vector<int> viewed(view.indices, view.indices + view.indexCount);
      EXPECT_EQ(view.name, plain.getName()) << c.label;
      EXPECT_EQ(viewed, plain.getIndices()) << c.label;
      EXPECT_EQ(view.firstIndex, plain.getFirstIndex()) << c.label;
      // View and identifier must hash alike, or a lookup by one would miss an entry filed under
      // the other.
      EXPECT_EQ(view.hash(), plain.hash()) << c.label;
    }
    RtInternalIdentifier out("Alt", {9}, 7, "Alt", SemanticIndexSpec(std::string("Alt")));
    ASSERT_EQ(identifierOfSingleOccurrence(c.reference, *c.state, out), c.taken) << c.label;
    if (!c.taken) {
      EXPECT_EQ(out,
                RtInternalIdentifier("Alt", {9}, 7, "Alt", SemanticIndexSpec(std::string("Alt"))))
          << c.label;
      // A declined reference has no single occurrence to compare; the range 1..3, for instance,
      // may walk over several.
      continue;
    }
    // The long way: resolve the reference against the state and walk it. It must give exactly one
    // occurrence, or the shortcut would have dropped the others.
    const ResolvedFieldReference resolved(c.reference, *c.state);
    FieldReferenceCursor cursor(resolved);
    ASSERT_TRUE(cursor.hasNext()) << c.label;
    const RtInternalIdentifier walked = cursor.nextIdentifier();
    EXPECT_FALSE(cursor.hasNext()) << c.label;
    EXPECT_EQ(out, walked) << c.label;
    EXPECT_EQ(out.hash(), walked.hash()) << c.label;
    EXPECT_EQ(out.getText(), walked.getText()) << c.label;
    // Holds for the -4 level too: the level stays in the indices, but no key comes with it.
    EXPECT_TRUE(out.getSemanticIndex().isEmpty()) << c.label;
  }
}

}  // namespace
}  // namespace kalvorrules_54_0
