/*
 * Checks the variable stores, from the single typed map up to nested format contexts. A table
 * drives the three typed getters over maps filled by small lambdas and watches the out values for
 * unwanted writes. The entry map is checked through the reference counts of the entries put into
 * it. The format state tests open and close contexts and read back through the scopes, where the
 * local scope follows the innermost open context and so answers null until one is opened.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/print2/EntryMap.h"
#include "host/print2/FormatState.h"
#include "host/print2/FormatStateVariables.h"
#include "host/print2/SimplyTypedMap.h"

namespace vopa::print2 {
namespace {

// One read of a typed getter, with sentinels that show whether the out value was touched.
struct Read {
  bool found = false;
  std::string text = "untouched";
  std::int32_t signedValue = -77;
  std::uint32_t unsignedValue = 77;
};

enum class Getter { kString, kInt, kUnsigned };

// Passes just the out field that belongs to the getter, so the other two keep their sentinels in
// any case; the expected row has to repeat those sentinels.
Read readAs(const SimplyTypedMap& map, Getter getter, const std::string& name) {
  Read read;
  switch (getter) {
    case Getter::kString:
      read.found = map.getStringVariable(name, read.text);
      break;
    case Getter::kInt:
      read.found = map.getIntVariable(name, read.signedValue);
      break;
    case Getter::kUnsigned:
      read.found = map.getUnsignedVariable(name, read.unsignedValue);
      break;
  }
  return read;
}

struct TypedCase {
  const char* label;
  std::function<void(SimplyTypedMap&)> fill;
  Getter getter;
  bool found;
  std::string text;
  std::int32_t signedValue;
  std::uint32_t unsignedValue;
};

class TypedGetterTest : public ::testing::TestWithParam<TypedCase> {};

// A getter answers only a variable of its own type; otherwise its out value keeps its sentinel.
TEST_P(TypedGetterTest, AnswersOnlyItsOwnTypeAndLeavesOutValueUntouchedOtherwise) {
  const TypedCase& row = GetParam();
  SimplyTypedMap map;
  row.fill(map);
  const Read read = readAs(map, row.getter, "v");
  EXPECT_EQ(read.found, row.found);
  EXPECT_EQ(read.text, row.text);
  EXPECT_EQ(read.signedValue, row.signedValue);
  EXPECT_EQ(read.unsignedValue, row.unsignedValue);
  // Both existence queries must agree for a present and an absent name alike, whatever type was
  // asked for.
  EXPECT_EQ(map.hasVariable("v"), map.contains("v"));
}

const auto kSetText = [](SimplyTypedMap& m) { m.setStringVariable("v", "12"); };
const auto kSetInt = [](SimplyTypedMap& m) { m.setIntVariable("v", -5); };
// 4000000000 lies above the int32 maximum of 2147483647, so the value also shows that the unsigned
// path does not narrow to signed.
const auto kSetUnsigned = [](SimplyTypedMap& m) { m.setUnsignedVariable("v", 4000000000U); };
const auto kSetNothing = [](SimplyTypedMap& m) { m.setStringVariable("other", "x"); };
// The second set replaces the int under the same name, so the int getter afterwards answers false
// and -77 stays.
const auto kIntThenText = [](SimplyTypedMap& m) {
  m.setIntVariable("v", 3);
  m.setStringVariable("v", "drei");
};

INSTANTIATE_TEST_SUITE_P(
    Rows, TypedGetterTest,
    ::testing::Values(
        TypedCase{"text as text", kSetText, Getter::kString, true, "12", -77, 77},
        TypedCase{"text as int", kSetText, Getter::kInt, false, "untouched", -77, 77},
        TypedCase{"int as int", kSetInt, Getter::kInt, true, "untouched", -5, 77},
        TypedCase{"int as unsigned", kSetInt, Getter::kUnsigned, false, "untouched", -77, 77},
        TypedCase{"int as text", kSetInt, Getter::kString, false, "untouched", -77, 77},
        TypedCase{"unsigned as unsigned", kSetUnsigned, Getter::kUnsigned, true, "untouched", -77,
                  4000000000U},
        TypedCase{"unsigned as int", kSetUnsigned, Getter::kInt, false, "untouched", -77, 77},
        TypedCase{"absent as text", kSetNothing, Getter::kString, false, "untouched", -77, 77},
        TypedCase{"absent as int", kSetNothing, Getter::kInt, false, "untouched", -77, 77},
        TypedCase{"absent as unsigned", kSetNothing, Getter::kUnsigned, false, "untouched", -77,
                  77},
        TypedCase{"retyped by a later set", kIntThenText, Getter::kInt, false, "untouched", -77,
                  77}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names and needs them
      // unique, so blanks become underscores: "text as int" runs as text_as_int.
      std::string name = info.param.label;
      for (char& c : name) {
        if (c == ' ') c = '_';
      }
      return name;
    });

TEST(EntryMapTest, PutReplacesTheEntryOfTheSameNameAndReleasesIt) {
  EntryMap map;
  const EntryPtr first = Entry::makeString("name", "eins");
  const EntryPtr second = Entry::makeInt("name", 2);
  map.put(first);
  // One reference is held by the local pointer and one by the map; replacing the entry drops the
  // map's share, which takes the count from 2 back to 1.
  EXPECT_EQ(first->getReferenceCount(), 2);
  map.put(second.get());  // the raw form: the map takes its own reference
  EXPECT_EQ(first->getReferenceCount(), 1);
  EXPECT_EQ(second->getReferenceCount(), 2);
  ASSERT_EQ(map.size(), 1U);
  EXPECT_EQ(map.get("name"), second.get());
  // Putting a null pointer is allowed and leaves the size at 1.
  map.put(EntryPtr());
  EXPECT_EQ(map.size(), 1U);
}

TEST(FormatStateTest, GlobalAndLocalScopesAreDistinctStores) {
  FormatState state;
  EXPECT_FALSE(state.getVariablesOfScope(kScopeLocal)) << "no context opened yet";
  state.openContext();
  FormatStateVariablesPtr globals = state.getVariablesOfScope(kScopeGlobal);
  FormatStateVariablesPtr locals = state.getVariablesOfScope(kScopeLocal);
  ASSERT_TRUE(globals);
  ASSERT_TRUE(locals);
  EXPECT_NE(globals.get(), locals.get());
  EXPECT_EQ(state.getScopeVariables(kScopeGlobal), globals.get());
  EXPECT_EQ(state.getScopeVariables(kScopeLocal), locals.get());
  EXPECT_FALSE(state.getVariablesOfScope(3));

  globals->setStringVariable("x", "global");
  locals->setStringVariable("y", "local");
  std::string value = "untouched";
  // Neither store looks into the other, and a failed lookup leaves the value alone, which is why
  // one variable serves both reads.
  EXPECT_FALSE(locals->getStringVariable("x", value));
  EXPECT_FALSE(globals->getStringVariable("y", value));
  EXPECT_EQ(value, "untouched");
}

TEST(FormatStateTest, InnerContextReadsEnclosingVariablesAndWritesItsOwn) {
  FormatState state;
  const FormatContextPtr outer = state.openContext();
  outer->setStringVariable("vordrucknr", "1");
  const FormatContextPtr inner = state.openContext();
  EXPECT_NE(inner->getId(), outer->getId());
  EXPECT_EQ(state.getVariablesOfScope(kScopeLocal)->getContextId(), inner->getId());

  std::string value;
  EXPECT_TRUE(inner->getStringVariable("vordrucknr", value));
  EXPECT_EQ(value, "1");
  inner->setStringVariable("vordrucknr", "2");
  EXPECT_TRUE(outer->getStringVariable("vordrucknr", value));
  EXPECT_EQ(value, "1") << "a write goes to the inner context only";

  // Closing makes the enclosing context current again; after the last one the current context is
  // null, and a further close changes nothing.
  state.closeContext();
  EXPECT_EQ(state.getCurrentContext(), outer);
  state.closeContext();
  EXPECT_FALSE(state.getCurrentContext());
  state.closeContext();  // nothing left to close
  EXPECT_FALSE(state.getCurrentContext());
}

TEST(FormatStateTest, StateWithoutGlobalStoreAnswersNull) {
  FormatState state;
  // The global store can be taken away; both lookups, the smart-pointer form and the raw one, must
  // then answer null.
  state.setGlobalVariables(nullptr);
  EXPECT_FALSE(state.getVariablesOfScope(kScopeGlobal));
  EXPECT_EQ(state.getScopeVariables(kScopeGlobal), nullptr);
}

}  // namespace
}  // namespace vopa::print2
