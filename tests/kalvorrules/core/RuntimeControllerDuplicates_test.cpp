/*
 * Checks the conditions that compare values with one another: duplicates in a list of occurrences,
 * repetitions with equal keys, value sets of two lists, and membership in the rows of a lookup
 * table. Columns are stored first and then named by references to single rows, to ranges or to the
 * current row. Absent occurrences never match each other, fields with numbers compare by value,
 * and a match reached through a filter is expected as COND_TRUE_INCOMPLETE. A new fixture is built
 * for a case only where the stored columns differ between cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kalvorrules/base/ITableCache.h"
#include "kalvorrules/core/RepetitionNotUniqueErrorCache.h"
#include "kalvorrules/core/RuntimeController.h"
#include "kalvorrules/formats/FormatDefinitionString.h"
#include "tests/kalvorrules/core/TableControllerFixture.h"
#include "tests/kalvorrules/meta/CompressedTable.h"

namespace kalvorrules_54_0 {
namespace {

using testing::Refs;
using testing::TableControllerFixture;

class DuplicateTest : public ::testing::Test, protected TableControllerFixture {};

// The same pair of texts separates the two comparisons: "1.0" and "1" are duplicates in the number
// field TabZahl_1 but differ in the text field TabText_1. In "found after a filter" the doubt
// stays although the repeated "A" itself comes from an unfiltered reference, because its partner
// was found through the filter.
TEST_F(DuplicateTest, FindsRepeatedValuesAmongPresentOccurrences) {
  storeColumn("TabWert_1", {"A", "B", "A"});
  storeColumn("TabText_1", {"A", "B", "", "1.0", "1"});
  storeColumn("TabZahl_1", {"1.0", "1"});
  const struct {
    const char* label;
    Refs refs;
    ConditionResult expected;
  } cases[] = {
      {"texts A, B, A", {rows("TabWert_1", 1, 3)}, COND_TRUE},
      {"texts A, B and an absent one", {rows("TabText_1", 1, 3)}, COND_FALSE},
      {"numbers 1.0 and 1", {rows("TabZahl_1", 1, 2)}, COND_TRUE},
      {"texts 1.0 and 1", {rows("TabText_1", 4, 5)}, COND_FALSE},
      {"single references",
       {row("TabWert_1", 1), row("TabText_1", 2), row("TabWert_1", 3)},
       COND_TRUE},
      {"found through a filter", {rows("TabWert_1", 1, 3, &all)}, COND_TRUE_INCOMPLETE},
      {"found after a filter",
       {rows("TabText_1", 1, 2, &all), row("TabWert_1", 1)},
       COND_TRUE_INCOMPLETE},
      {"two absent occurrences", {rows("TabText_1", 3, 3), rows("TabZahl_1", 3, 4)}, COND_FALSE},
      {"no references", {}, COND_FALSE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(controller->hasDuplicates(state, c.refs), c.expected) << c.label;
  }
}

TEST_F(DuplicateTest, RepetitionsWithEqualKeysAnswerTrueEachAndTheCacheServesTheGroup) {
  // The expected list has one entry per row and also sets the number of rows. Two rows match when
  // their present keys agree and the same keys are absent in both: X with an absent second key
  // equals another such row, but not X with Z. Rows without a present key are never repetitions of
  // each other.
  const struct {
    const char* label;
    std::vector<std::string> keys;
    std::vector<std::string> second;  // a second key field, when not empty
    std::vector<ConditionResult> expected;
  } cases[] = {
      {"one key X, Y, X", {"X", "Y", "X"}, {}, {COND_TRUE, COND_FALSE, COND_TRUE}},
      {"second key absent in both", {"X", "X"}, {"", ""}, {COND_TRUE, COND_TRUE}},
      {"second key present in one", {"X", "X"}, {"", "Z"}, {COND_FALSE, COND_FALSE}},
      {"all keys absent", {"", ""}, {"", ""}, {COND_FALSE, COND_FALSE}},
      {"numbers by value", {}, {}, {COND_TRUE, COND_TRUE}},
  };
  for (const auto& c : cases) {
    // Each case needs data of its own, because rows stored for one case would still be there in
    // the next. The references in keys only name fields and rows, so they can be built here and
    // used with the controller of f.
    TableControllerFixture f;
    Refs keys;
    if (!c.keys.empty()) {
      f.storeColumn("TabWert_1", c.keys);
      keys.push_back(currentRow("TabWert_1"));
    } else {
      f.storeColumn("TabZahl_1", {"2.50", "2.5"});
      keys.push_back(currentRow("TabZahl_1"));
    }
    if (!c.second.empty()) keys.push_back(currentRow("TabText_1"));
    f.storeColumn("TabText_1", c.second);
    // Rows exist even where every key is absent.
    f.storeColumn("TabZahl_1", std::vector<std::string>(c.expected.size(), "0"));

    // The calls for the rows of one case share this cache, which must be filled by the end. It
    // must not outlive the case, since the next one has other data under the same fields.
    RepetitionNotUniqueErrorCache cache;
    for (std::size_t r = 0; r < c.expected.size(); ++r) {
      EXPECT_EQ(
          f.controller->isRepetitionNotUnique(onRow(static_cast<int>(r) + 1), keys, {2}, cache, -1),
          c.expected[r])
          << c.label << ", row " << r + 1;
    }
    EXPECT_TRUE(cache.isFilled());
  }
}

TEST_F(DuplicateTest, ValueSetsBetweenTwoLists) {
  // TabWert_1 supplies the set {1, 2}. TabText_1 is read in slices, so one column yields {3}, {2,
  // 3}, and {3} with an absent row.
  storeColumn("TabWert_1", {"1", "2"});
  storeColumn("TabText_1", {"3", "2", "3", "", "7"});
  const Refs mine{rows("TabWert_1", 1, 2)};
  const struct {
    const char* label;
    const char* test;
    Refs others;
    ConditionResult expected;
  } cases[] = {
      {"none of {1, 2} in {3}", "isNoValueIn", {row("TabText_1", 1)}, COND_TRUE},
      {"none of {1, 2} in {2, 3}", "isNoValueIn", {rows("TabText_1", 1, 2)}, COND_FALSE},
      {"none of {1, 2} in {3} and an absent one",
       "isNoValueIn",
       {rows("TabText_1", 3, 4)},
       COND_TRUE_INCOMPLETE},
      {"any of {1, 2} in {2, 3}", "isAnyValueIn", {rows("TabText_1", 1, 2)}, COND_TRUE},
      {"any of {1, 2} in {3}", "isAnyValueIn", {row("TabText_1", 3)}, COND_FALSE},
      {"any in an empty list", "isAnyValueIn", {}, COND_FALSE},
      {"any of {1, 2} through a filter",
       "isAnyValueIn",
       {rows("TabText_1", 1, 2, &all)},
       COND_TRUE_INCOMPLETE},
      {"some of {1, 2} not in {2, 3}", "isAnyValueNotIn", {rows("TabText_1", 1, 2)}, COND_TRUE},
      {"some of {1, 2} not in {1, 2}", "isAnyValueNotIn", {rows("TabWert_1", 1, 2)}, COND_FALSE},
  };
  for (const auto& c : cases) {
    // A name other than the first two runs isAnyValueNotIn, so a misspelt name in the table would
    // silently test that function.
    const std::string test = c.test;
    const ConditionResult result =
        test == "isNoValueIn"    ? controller->isNoValueIn(state, mine, c.others)
        : test == "isAnyValueIn" ? controller->isAnyValueIn(state, mine, c.others)
                                 : controller->isAnyValueNotIn(state, mine, c.others);
    EXPECT_EQ(result, c.expected) << c.label;
  }
  // Rows 5 and 6 of TabWert_1 are absent. With no value on the first side there is none that could
  // be outside the other list, so the answer is false.
  EXPECT_EQ(controller->isAnyValueNotIn(state, {rows("TabWert_1", 5, 6)}, {row("TabText_1", 1)}),
            COND_FALSE);
}

// One number field on the first side is enough for comparison by value: "2.0" matches the text "2"
// of a text field and "2.00" from a plain set.
TEST_F(DuplicateTest, ValueSetsOfNumbersCompareByValue) {
  storeColumn("TabZahl_1", {"2.0"});
  storeColumn("TabText_1", {"2"});
  EXPECT_EQ(controller->isAnyValueIn(state, {row("TabZahl_1", 1)}, {row("TabText_1", 1)}),
            COND_TRUE);
  EXPECT_EQ(controller->isNoValueIn(state, {row("TabZahl_1", 1)}, std::set<std::string>{"2.00"}),
            COND_FALSE);
}

// The values 1 and 3 differ, which would make the condition true, but the exclusion of the only
// other occurrence makes it false.
TEST_F(DuplicateTest, ANotApplicableOtherOccurrenceMakesNoValueInFalse) {
  storeColumn("TabWert_1", {"1"});
  storeColumn("TabText_1", {"3"});
  data->exclude(RtInternalIdentifier("TabText_1", {1, 1}, -2));
  EXPECT_EQ(controller->isNoValueIn(state, {row("TabWert_1", 1)}, {row("TabText_1", 1)}),
            COND_FALSE);
}

TEST_F(DuplicateTest, TableValuesAreTheRowsOfTheGivenKeys) {
  const testing::CompressedTable laender{"Laender", "Code;Region\nDE;EU\nAT;EU\nUS;NA\n"};
  // Both arrays are read up to an end mark: the table list ends with kTabellenEnde, the column
  // list with nullptr.
  const TabellenDef defs[2] = {laender.def, testing::kTabellenEnde};
  const ITableCache cache{defs};
  const char* const region[2] = {"Region", nullptr};
  // The format is built on the table cache, so the cache is declared first. The metadata then
  // holds a pointer to this local object, which is good only until the end of the test body.
  const FormatDefinitionString land(FormatTabellenEnumerationDef{"", "Laender", "Code", region},
                                    cache);
  metadata.addFeld("/Tab/Land", "TabLand_1", {1, 9}).format = &land;
  storeColumn("TabLand_1", {"DE", "US", ""});
  storeColumn("TabText_1", {"DE"});
  // The key EU selects the rows DE and AT. DE is therefore among the values and US is not, until
  // the key is changed to NA.
  const IXUString eu("EU", false, false);
  const struct {
    const char* label;
    FieldReference reference;
    std::vector<IXUString> keys;
    ConditionResult expected;
  } cases[] = {
      {"DE among the EU rows", row("TabLand_1", 1), {eu}, COND_TRUE},
      {"US not among them", row("TabLand_1", 2), {eu}, COND_FALSE},
      {"another key's rows", row("TabLand_1", 2), {IXUString("NA", false, false)}, COND_TRUE},
      {"an absent value", row("TabLand_1", 3), {eu}, COND_FALSE},
      {"a missing key", row("TabLand_1", 1), {IXUString("EU", true, false)}, COND_FALSE},
      {"an invalid key", row("TabLand_1", 1), {IXUString("EU", false, true)}, COND_FALSE},
      {"an empty key", row("TabLand_1", 1), {IXUString("", false, false)}, COND_FALSE},
      {"a field without a table", row("TabText_1", 1), {eu}, COND_FALSE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(controller->isInTableValues(state, {c.reference}, c.keys), c.expected) << c.label;
  }
  // An empty list of references is a caller's error and throws, whereas an empty or doubtful key
  // only answers false.
  EXPECT_THROW(controller->isInTableValues(state, {}, {eu}), std::out_of_range);
}

}  // namespace
}  // namespace kalvorrules_54_0
