/*
 * Pins down order, equality, hash and copying of internal identifiers, and how they turn into
 * iteration bounds. Order, equality and hash have to agree on what makes up an identity: name,
 * first index, further indices and semantic index, but not the text. The semantic index is empty,
 * a key text or a key identifier, and the last of these nests one identifier in another, so copies
 * have to be deep. The hash is rebuilt step by step from the byte hash, which fixes its exact
 * values.
 */
#include "kalvorrules/base/RtInternalIdentifier.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "kalvorrules/base/IdentifierHash.h"
#include "kalvorrules/core/IterationSpec.h"
#include "kalvorrules/core/IterationState.h"

namespace kalvorrules_54_0 {
namespace {

using Int = RtInternalIdentifier;

// Shortens the construction of identifiers with a text or a semantic index; without a spec
// argument the semantic index is empty.
Int withText(std::string name, std::vector<int> indices, int first, std::string text,
             const SemanticIndexSpec& spec = SemanticIndexSpec()) {
  return Int(std::move(name), std::move(indices), first, std::move(text), spec);
}

TEST(RtInternalIdentifierTest, OrdersByLengthsBeforeValuesBeforeBytes) {
  // Cheap comparisons come first: name length, number of indices, first index, further indices,
  // then name bytes and last the semantic index. So "/B" with one index 9 precedes "/A" with
  // indices {1, 1}, as one index is fewer than two. Key texts differ from names here: "ab"
  // precedes "b" although it is longer.
  const struct {
    const char* why;
    Int a;
    Int b;
  } cases[] = {
      {"shorter name first", Int("/B", {1}, 1), Int("/AA", {1}, 1)},
      {"fewer indices first", Int("/B", {9}, 9), Int("/A", {1, 1}, 1)},
      {"first index, signed", Int("/B", {1}, -2), Int("/A", {1}, 1)},
      {"indices before bytes", Int("/B", {1}, 1), Int("/A", {2}, 1)},
      {"name bytes, unsigned", Int("/A", {1}, 1), Int("/\xC4", {1}, 1)},
      {"semantic kind 0 before 2", Int("/A", {-4}, 1),
       withText("/A", {-4}, 1, "", SemanticIndexSpec("k"))},
      {"semantic kind 1 before 2", withText("/A", {-4}, 1, "", SemanticIndexSpec(Int("/K", {9}, 9))),
       withText("/A", {-4}, 1, "", SemanticIndexSpec("a"))},
      {"key identifiers ordered", withText("/A", {-4}, 1, "", SemanticIndexSpec(Int("/K", {1}, 1))),
       withText("/A", {-4}, 1, "", SemanticIndexSpec(Int("/K", {2}, 1)))},
      {"key texts as bytes", withText("/A", {-4}, 1, "", SemanticIndexSpec("ab")),
       withText("/A", {-4}, 1, "", SemanticIndexSpec("b"))},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(c.a < c.b) << c.why;
    EXPECT_FALSE(c.b < c.a) << c.why;
    EXPECT_NE(c.a, c.b) << c.why;
  }
}

TEST(RtInternalIdentifierTest, TextTakesNoPartInIdentity) {
  Int a = withText("/A", {1, 2}, 1, "Kategorie");
  Int b = withText("/A", {1, 2}, 1, "");
  EXPECT_EQ(a, b);
  EXPECT_FALSE(a < b);
  EXPECT_FALSE(b < a);
  // Equal identifiers must have equal hashes, otherwise the lookup of b in the set below could
  // miss the stored a.
  EXPECT_EQ(a.hash(), b.hash());
  std::unordered_set<Int> set{a};
  EXPECT_EQ(set.count(b), 1u);
}

TEST(RtInternalIdentifierTest, SemanticIndexIsPartOfIdentityAndHash) {
  Int plain("/A", {-4}, 1);
  Int keyed = withText("/A", {-4}, 1, "", SemanticIndexSpec("k"));
  Int byField = withText("/A", {-4}, 1, "", SemanticIndexSpec(Int("/K", {1}, 1)));
  EXPECT_NE(plain, keyed);
  EXPECT_NE(keyed, byField);
  // Unequal hashes are no general guarantee for unequal identifiers; for these fixed inputs the
  // results are fixed too and are known to differ.
  EXPECT_NE(plain.hash(), keyed.hash());
  EXPECT_NE(keyed.hash(), byField.hash());
}

TEST(RtInternalIdentifierTest, HashFollowsTheByteRecipe) {
  // FNV-1a 64 reference values.
  EXPECT_EQ(hashBytes(""), 0xcbf29ce484222325ULL);
  EXPECT_EQ(hashBytes("a"), 0xaf63dc4c8601ec8cULL);
  EXPECT_EQ(hashInt(0x64636261), hashBytes("abcd"));  // least significant byte first
  EXPECT_EQ(hashUint64(0x6867666564636261ULL), hashBytes("abcdefgh"));

  // The precomputed small values and the computed ones follow the same recipe.
  for (const std::int32_t value : {-2147483647 - 1, -9, -8, -5, -4, -2, -1, 0, 1, 2, 255, 256,
                                   1015, 1016, 65536, 2147483647}) {
    // The unsigned type makes the right shifts fill with zeros, so -2 yields the bytes FE FF FF FF
    // on every platform.
    const auto v = static_cast<std::uint32_t>(value);
    const char bytes[] = {static_cast<char>(v & 0xffU), static_cast<char>((v >> 8) & 0xffU),
                          static_cast<char>((v >> 16) & 0xffU), static_cast<char>(v >> 24)};
    EXPECT_EQ(hashInt(value), hashBytes(std::string_view(bytes, 4))) << value;
  }

  const Int id("/A", {2, 3}, 1);
  // The parts are folded in a fixed order: name, indices, first index, semantic index. The indices
  // are first folded into a hash of their own, starting from 0, and enter as one value; the empty
  // semantic index contributes 0.
  std::uint64_t expected = 0;
  expected = hashCombine(expected, hashBytes("/A"));
  expected = hashCombine(expected, hashCombine(hashCombine(0, hashInt(2)), hashInt(3)));
  expected = hashCombine(expected, hashInt(1));
  expected = hashCombine(expected, hashUint64(0));
  EXPECT_EQ(id.hash(), expected);

  const SemanticIndexSpec text("k");
  // A text key and an identifier key both add the same constant to their byte hash, whereas the
  // empty spec stays at plain 0.
  EXPECT_EQ(text.hash(), hashBytes("k") + 0x9e3779b9ULL);
  const SemanticIndexSpec field(id);
  EXPECT_EQ(field.hash(), hashUint64(id.hash()) + 0x9e3779b9ULL);
  EXPECT_EQ(SemanticIndexSpec().hash(), 0u);
}

TEST(RtInternalIdentifierTest, CopiesOwnTheirKeyIdentifier) {
  auto spec = std::make_unique<SemanticIndexSpec>(Int("/K", {1}, 1));
  Int a = withText("/A", {-4}, 1, "t", *spec);
  spec.reset();  // the identifier holds its own copy
  Int b = a;
  Int c("/X", {1}, 1);
  c = b;
  ASSERT_NE(c.getSemanticIndex().getIdentifier(), nullptr);
  // Different addresses with equal content show that copy construction and assignment both
  // duplicate the key identifier instead of sharing it.
  EXPECT_NE(c.getSemanticIndex().getIdentifier(), a.getSemanticIndex().getIdentifier());
  EXPECT_EQ(*c.getSemanticIndex().getIdentifier(), Int("/K", {1}, 1));
  EXPECT_EQ(c, a);
  EXPECT_EQ(c.getText(), "t");

  SemanticIndexSpec moved;
  moved = SemanticIndexSpec("z");
  EXPECT_TRUE(moved.isKeyText());
  EXPECT_EQ(moved.getKeyText(), "z");
}

TEST(RtInternalIdentifierTest, IterationSpecWalksExactlyThisOccurrence) {
  const RtInternalIdentifier identifier("F", {2, 3}, -2);
  const IterationState state({-2, 7, 8}, "K");
  const std::unique_ptr<IterationSpec> spec = identifier.toIterationSpec(state);
  // The first index goes in front and both bounds are equal, so the walk has exactly one
  // combination. The state's 7 and 8 are not used, because neither index is -1.
  EXPECT_EQ(spec->getLower(), (std::vector<int>{-2, 2, 3}));
  EXPECT_EQ(spec->getUpper(), (std::vector<int>{-2, 2, 3}));
  EXPECT_EQ(spec->getFilter(), nullptr);
  // The spec points at the caller's state and does not copy it, so the state has to outlive the
  // spec.
  EXPECT_EQ(spec->getParentState(), &state);
  EXPECT_EQ(spec->getFixedKey(), "K");
  EXPECT_EQ(spec->getBoundLevel(), -1);
  EXPECT_EQ(spec->combinationCount(), 1);

  // Index -1 is taken from the same position of the state: position 1 of {-2, 7, 8} gives 7.
  const RtInternalIdentifier fromState("F", {-1}, -2);
  EXPECT_EQ(fromState.toIterationSpec(state)->getLower(), (std::vector<int>{-2, 7}));
  EXPECT_EQ(identifier.toIterationSpec(IterationState())->getFixedKey(), "");
  // Here -1 stands at position 2 while the state has only position 0, so there is no value to take
  // and the call throws.
  EXPECT_THROW(RtInternalIdentifier("F", {1, -1}, -2).toIterationSpec(IterationState({-2}, "")),
               std::invalid_argument);
}

TEST(RtInternalIdentifierTest, AllIndicesPutTheFirstIndexInFront) {
  Int id("/A/B", {2, 3}, 5);
  EXPECT_EQ(id.getAllIndices(), (std::vector<int>{5, 2, 3}));
  std::vector<int> out{9};
  appendAllIndices(id, out);
  EXPECT_EQ(out, (std::vector<int>{9, 5, 2, 3}));

  // This constructor splits the vector: its front element 5 becomes the first index and {2, 3}
  // remain. An empty vector has no front element and is therefore rejected below.
  Int fromAll("/A/B", std::vector<int>{5, 2, 3}, "", SemanticIndexSpec());
  EXPECT_EQ(fromAll, id);
  EXPECT_EQ(fromAll.getLastIndex(), 3);
  EXPECT_THROW(Int("/A", std::vector<int>{}, "", SemanticIndexSpec()), std::invalid_argument);
  // The first index does not stand in for a missing last one; an empty index vector throws.
  EXPECT_THROW(Int("/A", {}, 1).getLastIndex(), std::out_of_range);
  EXPECT_TRUE(id.isAbsolute());
  EXPECT_FALSE(Int("Jahr", {1}, 1).isAbsolute());
}

}  // namespace
}  // namespace kalvorrules_54_0
