/*
 * Exercises how a field reference is built, from the builder, from its text form or from an
 * identifier, and how it becomes an iteration spec. A reference holds a first layer and further
 * layers, each a range from lower to upper index, where -1 means that the index is taken from the
 * iteration state when the spec is made. The later tests cover the strict order between references
 * and the data that copies and views share.
 */
#include "kalvorrules/core/FieldReference.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>
#include <optional>
#include <stdexcept>

#include "kalvorrules/base/RtInternalIdentifier.h"
#include "kalvorrules/core/FieldReferenceBuilder.h"
#include "kalvorrules/core/FilterPredicate.h"
#include "kalvorrules/core/IterationSpec.h"
#include "kalvorrules/core/SemanticIndexTemplate.h"

namespace kalvorrules_54_0 {
namespace {

// The tests compare just its address, to show that a reference and its spec pass the filter
// pointer on unchanged.
struct PassAll final : FilterPredicate {
  bool evaluate(const IterationState&) override { return true; }
};

// A layer of -1 does not make a reference multi, since it resolves to one index; a true range such
// as 1 to 99 does. Without a semantic index set, the getter still returns a template, of kind
// kNone, rather than null.
TEST(FieldReferenceTest, BuilderAsTheGeneratedRulesUseIt) {
  PassAll filter;
  const FieldReference reference = FieldReferenceBuilder()
                                       .setName("AnredeId_2")
                                       .setKind(1)
                                       .setFirstLayer(-2)
                                       .addLayer(1)
                                       .addLayer(-1)
                                       .addLayer(1)
                                       .addLayer(1)
                                       .setFilter(&filter)
                                       .build();
  EXPECT_EQ(reference.getName(), "AnredeId_2");
  EXPECT_EQ(reference.getKind(), FieldReference::kRelative);
  EXPECT_EQ(reference.getFirstLayer(), (LayerSpec{-2, -2}));
  EXPECT_EQ(reference.getLayers().size(), 4u);
  EXPECT_FALSE(reference.isMulti());
  EXPECT_EQ(reference.getFilter(), &filter);
  ASSERT_NE(reference.getSemanticIndex(), nullptr);
  EXPECT_EQ(reference.getSemanticIndex()->getKind(), SemanticIndexTemplate::kNone);

  const FieldReference ranged = FieldReferenceBuilder()
                                    .setName("/A/Z")
                                    .setKind(0)
                                    .setFirstLayer(-2)
                                    .addLayerRange(1, 99)
                                    .build();
  EXPECT_EQ(ranged.getKind(), FieldReference::kAbsolute);
  EXPECT_TRUE(ranged.isMulti());
}

// A state layer takes the state's index at its own position: with {3, 4, 5} the first layer
// becomes 3 and the next one 4, while the range 1 to 20 is kept and the state's 5 is not used. The
// fixed key comes from the state as well.
TEST(FieldReferenceTest, ResolvesStateLayersIntoASpec) {
  PassAll filter;
  const FieldReference reference = FieldReferenceBuilder()
                                       .setName("F")
                                       .setFirstLayer(-1)
                                       .addLayer(-1)
                                       .addLayerRange(1, 20)
                                       .setFilter(&filter)
                                       .build();
  const IterationState state({3, 4, 5}, "K");
  const std::unique_ptr<IterationSpec> spec = reference.toIterationSpec(state);
  EXPECT_EQ(spec->getLower(), (std::vector<int>{3, 4, 1}));
  EXPECT_EQ(spec->getUpper(), (std::vector<int>{3, 4, 20}));
  EXPECT_EQ(spec->getFixedKey(), "K");
  EXPECT_EQ(spec->getFilter(), &filter);
  // The spec stores the address of the state, so the state must outlive it.
  EXPECT_EQ(spec->getParentState(), &state);
  EXPECT_EQ(spec->getBoundLevel(), -1);

  // An empty state has no index to offer for the two -1 layers, so resolving them throws. FAIL()
  // catches the case that nothing is thrown.
  try {
    reference.toIterationSpec(IterationState());
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(),
                 "given iteration state is insufficient to resolve all iterations in given layer "
                 "spec");
  }
}

// A layer that starts at -1 is replaced as a whole: -1 to 5 becomes 7 to 7, not 7 to 5. Layers
// with fixed numbers are left alone, and the remaining range 2 to 9 keeps the reference multi.
TEST(FieldReferenceTest, BuilderResolvesEveryStateLayerToTheGivenIndex) {
  const FieldReference reference = FieldReferenceBuilder()
                                       .setName("F")
                                       .setFirstLayer(-1)
                                       .addLayer(1)
                                       .addLayer(-1)
                                       .addLayerRange(-1, 5)
                                       .addLayerRange(2, 9)
                                       .resolveStateLayers(7)
                                       .build();
  EXPECT_EQ(reference.getFirstLayer(), (LayerSpec{7, 7}));
  EXPECT_EQ(reference.getLayers(), (std::vector<LayerSpec>{{1, 1}, {7, 7}, {7, 7}, {2, 9}}));
  EXPECT_TRUE(reference.isMulti());
}

// With the flag set, -1 is resolved from the parent, giving 8 where the child itself has 2. The
// state at the end has neither indices nor a parent, yet resolving succeeds because the fixed
// layer 3 needs nothing from it.
TEST(FieldReferenceTest, ParentFlagIsIgnoredForAnEmptyState) {
  const IterationState parent({-2, 8}, "");
  const IterationState child({-2, 2}, "", &parent);
  const FieldReference reference = FieldReferenceBuilder()
                                       .setName("F")
                                       .setFirstLayer(-2)
                                       .addLayer(-1)
                                       .setUseParentState(true)
                                       .build();
  EXPECT_EQ(reference.toIterationSpec(child)->getLower(), (std::vector<int>{-2, 8}));
  const FieldReference fixed = FieldReferenceBuilder()
                                   .setName("F")
                                   .setFirstLayer(-2)
                                   .addLayer(3)
                                   .setUseParentState(true)
                                   .build();
  EXPECT_EQ(fixed.toIterationSpec(IterationState())->getLower(), (std::vector<int>{-2, 3}));
}

// The text is a name, then layers split by @, where e stands for -1 and 1-50 for a range. A
// leading minus is a sign, so -6 is one index. The part after -> is the category, and the part
// after # is a semantic index: a quoted key, or another reference in the same notation.
// Surrounding blanks are dropped, and without any layer the first one is {0, 0}. The kind is
// absolute in all rows, even for names without a slash.
TEST(FieldReferenceTest, TextForm) {
  const struct {
    std::string text, name;
    LayerSpec first;
    std::vector<LayerSpec> layers;
    std::string category;
    int templateKind;
  } cases[] = {
      {"Plz_0@-2@1@1@1@1@1", "Plz_0", {-2, -2}, {{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}, "", 0},
      {" X@e@1-50@3 ", "X", {-1, -1}, {{1, 50}, {3, 3}}, "", 0},
      {"X@-2@-6->Kategorie#\"K 1\"", "X", {-2, -2}, {{-6, -6}}, "Kategorie", 2},
      {"X@-2@-4#Y@-2@e", "X", {-2, -2}, {{-4, -4}}, "", 1},
      {"X@-2@-4#", "X", {-2, -2}, {{-4, -4}}, "", 2},
      {"/A/Z", "/A/Z", {0, 0}, {}, "", 0},
  };
  for (const auto& c : cases) {
    const FieldReference reference = FieldReference::fromText(c.text);
    EXPECT_EQ(reference.getName(), c.name) << c.text;
    EXPECT_EQ(reference.getFirstLayer(), c.first) << c.text;
    EXPECT_EQ(reference.getLayers(), c.layers) << c.text;
    EXPECT_EQ(reference.getText(), c.category) << c.text;
    EXPECT_EQ(reference.getKind(), FieldReference::kAbsolute) << c.text;
    ASSERT_NE(reference.getSemanticIndex(), nullptr);
    EXPECT_EQ(reference.getSemanticIndex()->getKind(), c.templateKind) << c.text;
  }
  const FieldReference quoted = FieldReference::fromText("X@-2@-6#\"K 1\"");
  EXPECT_EQ(quoted.getSemanticIndex()->getSpec().getKeyText(), "K 1");
  // The part after # is parsed as a full reference of its own, so its e becomes a -1 layer as
  // well.
  const FieldReference byField = FieldReference::fromText("X@-2@-4#Y@-2@e");
  EXPECT_EQ(byField.getSemanticIndex()->getReference().getName(), "Y");
  EXPECT_EQ(byField.getSemanticIndex()->getReference().getLayers(),
            (std::vector<LayerSpec>{{-1, -1}}));

  // Layers must be numbers, ranges or e. The text -1 is refused although -2 and -4 are accepted;
  // the state layer has to be written as e.
  EXPECT_THROW(FieldReference::fromText("X@-2@a"), boost::bad_lexical_cast);
  EXPECT_THROW(FieldReference::fromText("X@-1"), boost::bad_lexical_cast);
}

// The root becomes the first layer and each index a layer with equal ends, so {2, 3} under root 1
// gives 1, then 2, then 3. Here the kind follows the name: relative for Betrag_1, absolute for the
// path /A/Z.
TEST(FieldReferenceTest, FromIdentifierAddressesExactlyThatOccurrence) {
  const FieldReference relative = FieldReference::fromIdentifier(
      RtInternalIdentifier("Betrag_1", {2, 3}, 1, "Kat", SemanticIndexSpec()));
  EXPECT_EQ(relative.getKind(), FieldReference::kRelative);
  EXPECT_EQ(relative.getFirstLayer(), (LayerSpec{1, 1}));
  EXPECT_EQ(relative.getLayers(), (std::vector<LayerSpec>{{2, 2}, {3, 3}}));
  EXPECT_EQ(relative.getText(), "Kat");
  EXPECT_EQ(FieldReference::fromIdentifier(RtInternalIdentifier("/A/Z", {2}, 1)).getKind(),
            FieldReference::kAbsolute);
}

TEST(FieldReferenceTest, StrictOrderMemberByMember) {
  const FieldReference noTemplate("F", {-2, -2}, {{1, 1}}, nullptr, "", nullptr, 2, false);
  const FieldReference withTemplate =
      FieldReferenceBuilder().setName("F").setFirstLayer(-2).addLayer(1).build();
  const FieldReference keyed = FieldReferenceBuilder()
                                   .setName("F")
                                   .setFirstLayer(-2)
                                   .addLayer(1)
                                   .setSemanticIndex(std::string("K"))
                                   .build();
  const FieldReference parent = FieldReferenceBuilder()
                                    .setName("F")
                                    .setFirstLayer(-2)
                                    .addLayer(1)
                                    .setUseParentState(true)
                                    .build();
  const FieldReference wider =
      FieldReferenceBuilder().setName("F").setFirstLayer(-2).addLayerRange(1, 2).build();
  const FieldReference relative =
      FieldReferenceBuilder().setName("F").setKind(1).setFirstLayer(-2).addLayer(1).build();
  // Name, first layer and layers are equal in all five, so the remaining members decide. The
  // parent flag sorts after its absence, but the semantic index weighs more: the keyed reference
  // without the flag comes after the unkeyed one that has it. Neighbours are compared in both
  // directions, because a strict order must never hold both ways.
  const FieldReference* ascending[] = {&noTemplate, &relative, &withTemplate, &parent, &keyed};
  for (std::size_t i = 0; i + 1 < std::size(ascending); ++i) {
    EXPECT_TRUE(*ascending[i] < *ascending[i + 1]) << i;
    EXPECT_FALSE(*ascending[i + 1] < *ascending[i]) << i;
  }
  // Both layers start at 1, so the upper end decides, 1 before 2.
  EXPECT_TRUE(withTemplate < wider);
  EXPECT_FALSE(withTemplate < withTemplate);
  // A copy is equivalent to its source, neither being smaller, so the two would count as one key
  // in an ordered container.
  const FieldReference copy = keyed;
  EXPECT_FALSE(copy < keyed);
  EXPECT_FALSE(keyed < copy);
}

// Copies share the immutable data: a counted copy keeps it alive after the original is gone, a
// moved-from reference is the empty one, and a view reads the same data.
TEST(FieldReferenceTest, CopiesAndViewsShareTheData) {
  // Held in an optional so that reset() can destroy the original while the copy is still in use.
  std::optional<FieldReference> original = FieldReferenceBuilder()
                                               .setName("F")
                                               .setFirstLayer(-2)
                                               .addLayerRange(1, 3)
                                               .setSemanticIndex(std::string("K"))
                                               .build();
  // All reads through the view happen before the original is moved from and destroyed; afterwards
  // the test reads the copy alone.
  const FieldReference view = original->view();
  EXPECT_EQ(view.getSemanticIndex(), original->getSemanticIndex());
  EXPECT_FALSE(view < *original);
  EXPECT_FALSE(*original < view);
  const FieldReference copy = *original;
  FieldReference moved = std::move(*original);
  EXPECT_EQ(original->getName(), "");
  EXPECT_TRUE(original->getLayers().empty());
  original.reset();
  // Overwriting the moved-to reference lets go of its share too, which leaves the copy as the
  // counted owner that must keep the data alive for the checks below.
  moved = FieldReference();
  EXPECT_EQ(copy.getName(), "F");
  ASSERT_EQ(copy.getLayers().size(), 1u);
  EXPECT_EQ(copy.getLayers()[0].end, 3);
  EXPECT_TRUE(copy.isMulti());
  ASSERT_NE(copy.getSemanticIndex(), nullptr);
}

}  // namespace
}  // namespace kalvorrules_54_0
