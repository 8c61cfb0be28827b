/*
 * Checks the helpers that derive, complete and compare identifiers, which consist of a name, one
 * index per level and a separate first index for the root. Index 0 stands for an open position:
 * completing fills it from another identifier and pattern matching lets it fit any occurrence.
 * Where repetition limits or unique names matter, each test fills its own fake metadata first. The
 * last test covers the pairing of start and end indices into layers.
 */
#include "kalvorrules/core/IdentifierOperations.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "kalvorrules/core/LayerSpec.h"
#include "tests/kalvorrules/core/fakes/FakeMetaDataValidierung.h"

namespace kalvorrules_54_0 {
namespace {

using Int = RtInternalIdentifier;
using Ext = RtExternalIdentifier;
using Indices = std::vector<int>;

// The parent loses the last path segment and the last index, but a single index is kept: "/P/Q"
// with {4} leads to "/P" with {4}. The root index 7 passes through unchanged.
TEST(IdentifierOperationsTest, ParentIsTheEnclosingContainerOccurrence) {
  const struct {
    std::string pfad;
    Indices indices;
    std::optional<std::string> parentName;
    Indices parentIndices;
  } cases[] = {
      {"/P/Q/R", {1, 2, 3}, "/P/Q", {1, 2}},
      {"/P/Q", {4}, "/P", {4}},  // a single index stays
      {"/P", {1}, std::nullopt, {}},
      {"P", {1}, std::nullopt, {}},  // no "/": the walk ends
  };
  for (const auto& c : cases) {
    std::optional<Int> parent = parentIdentifier(Int("Name", c.indices, 7), c.pfad);
    ASSERT_EQ(parent.has_value(), c.parentName.has_value()) << c.pfad;
    // Rows without a parent stop here, because the optional must not be dereferenced when empty.
    if (!parent) continue;
    EXPECT_EQ(parent->getName(), *c.parentName);
    EXPECT_EQ(parent->getIndices(), c.parentIndices);
    EXPECT_EQ(parent->getFirstIndex(), 7);
  }
}

// The lists must have equal length, and a start at or past their end counts as unequal, so even
// two empty lists do not match.
TEST(IdentifierOperationsTest, IndicesEqualFromStart) {
  const struct {
    Indices a, b;
    std::size_t start;
    bool equal;
  } cases[] = {
      {{1, 2, 3}, {9, 2, 3}, 1, true}, {{1, 2, 3}, {9, 2, 3}, 0, false},
      {{1, 2, 3}, {9, 2, 3}, 3, false}, {{1, 2}, {1, 2, 3}, 0, false},
      {{}, {}, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(indicesEqualFrom(c.a, c.b, c.start), c.equal) << c.start;
  }
}

// The name and the number of levels come from the first identifier, and its zeros are filled from
// the second: {0, 2} with {5, 2, 9} becomes {5, 2}, and root 0 becomes 3. Surplus levels of the
// second are ignored, and a zero there conflicts with nothing.
TEST(IdentifierOperationsTest, CompleteFillsZerosFromTheSecond) {
  const struct {
    Int a, b;
    std::optional<Int> result;
  } cases[] = {
      {Int("/A", {0, 2}, 0), Int("/B", {5, 2, 9}, 3), Int("/A", {5, 2}, 3)},
      {Int("/A", {1, 2}, 1), Int("/B", {1, 0}, 0), Int("/A", {1, 2}, 1)},
      {Int("/A", {1, 2}, 1), Int("/B", {1, 3}, 1), std::nullopt},  // conflicting index
      {Int("/A", {1}, 1), Int("/B", {1}, 2), std::nullopt},        // conflicting roots
      {Int("/A", {1, 2}, 1), Int("/B", {1}, 1), std::nullopt},     // b too short
  };
  for (const auto& c : cases) {
    EXPECT_EQ(completeIdentifier(c.a, c.b), c.result);
  }
}

// Only zeros in the pattern are wildcards, not those in the identifier. The variant with maxima
// also skips levels whose maximum is 1, so {1, 3} fits {0, 3} there. Name and number of levels
// must agree in both variants.
TEST(IdentifierOperationsTest, PatternZerosMatchAnyOccurrence) {
  fakes::FakeMetaDataValidierung md;
  md.addFeld("/A/B", "B", {1, 5});
  const struct {
    Ext pattern;
    Int id;
    bool matches, withMaxima;
  } cases[] = {
      {Ext("B", {0, 3}, 0), Int("B", {2, 3}, 4), true, true},
      {Ext("B", {0, 3}, 1), Int("B", {2, 3}, 4), false, false},
      {Ext("B", {1, 3}, 0), Int("B", {0, 3}, 1), false, true},   // level 0 does not repeat
      {Ext("B", {0, 1}, 0), Int("B", {1, 0}, 1), false, false},  // level 1 repeats
      {Ext("B", {0}, 0), Int("B", {0, 0}, 1), false, false},
      {Ext("C", {0, 0}, 0), Int("B", {1, 1}, 1), false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(matchesPattern(c.pattern, c.id), c.matches) << c.pattern.getIndizes()[0];
    EXPECT_EQ(matchesPatternWithMaxima(c.pattern, c.id, md), c.withMaxima)
        << c.pattern.getIndizes()[0];
  }
}

// The path is replaced by the unique name, while a container keeps its path as the name. An
// unknown path throws.
TEST(IdentifierOperationsTest, InternalFromExternalUsesTheUniqueName) {
  fakes::FakeMetaDataValidierung md;
  md.addFeld("/Anmeldung/Jahr", "Jahr", {1});
  md.addContainer("/Anmeldung", {1});

  Int field = internalFromExternal(Ext("/Anmeldung/Jahr", {1, 2}, 3), md);
  EXPECT_EQ(field, Int("Jahr", {1, 2}, 3));
  EXPECT_TRUE(field.getSemanticIndex().isEmpty());
  EXPECT_EQ(internalFromExternal(Ext("/Anmeldung", {1}, 1), md).getName(), "/Anmeldung");
  EXPECT_THROW(internalFromExternal(Ext("/Fremd", {1}, 1), md), std::invalid_argument);
}

// Levels count from 0, so level 1 is the last one of {1, 20}.
TEST(IdentifierOperationsTest, MaxIndexAtReadsOneLevel) {
  fakes::FakeMetaDataValidierung md;
  md.addFeld("/A/B", "B", {1, 20});
  EXPECT_EQ(maxIndexAt(md, "B", 1), 20);
  EXPECT_THROW(maxIndexAt(md, "B", 2), std::out_of_range);
  EXPECT_THROW(maxIndexAt(md, "B", -1), std::out_of_range);
}

TEST(IdentifierOperationsTest, CommaListToIndices) {
  // The parentheses keep the preprocessor from splitting the braced list at its commas.
  EXPECT_EQ(commaListToIndices("1,20,3"), (Indices{1, 20, 3}));
  EXPECT_EQ(commaListToIndices("7"), (Indices{7}));
  EXPECT_THROW(commaListToIndices("1,,2"), boost::bad_lexical_cast);
  EXPECT_THROW(commaListToIndices("1,x"), boost::bad_lexical_cast);
}

// Layers sort by start and then by end, so {1, 9} comes before {2, 0}. Lists of unequal length
// cannot be paired and throw.
TEST(LayerSpecTest, PairsStartsWithEndsAndBack) {
  std::vector<LayerSpec> layers = startEndIndicesToLayerSpecs({1, 2}, {5, 6});
  EXPECT_EQ(layers, (std::vector<LayerSpec>{{1, 5}, {2, 6}}));
  auto [starts, ends] = splitLayerSpecs(layers);
  EXPECT_EQ(starts, (Indices{1, 2}));
  EXPECT_EQ(ends, (Indices{5, 6}));
  EXPECT_THROW(startEndIndicesToLayerSpecs({1}, {5, 6}), std::invalid_argument);
  EXPECT_TRUE((LayerSpec{1, 9} < LayerSpec{2, 0}));
  EXPECT_TRUE((LayerSpec{1, 2} < LayerSpec{1, 3}));
}

}  // namespace
}  // namespace kalvorrules_54_0
