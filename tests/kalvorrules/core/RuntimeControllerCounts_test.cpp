/*
 * Checks how a table controller counts, numbers and orders occurrences, how it logs timings, and
 * how its built-in date functions behave. Tests of counts first store field values through the
 * fixture, then call the controller with references that cover one row or a range of rows. The
 * answers are compared together with their doubt, as a number with flags or as a ConditionResult
 * such as COND_TRUE_INCOMPLETE. Stored data accumulates within a test, so a later expectation
 * depends on the store and exclude calls above it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "kalvorrules/core/RuntimeController.h"
#include "tests/kalvorrules/core/NumberFlags.h"
#include "tests/kalvorrules/core/TableControllerFixture.h"

namespace kalvorrules_54_0 {
namespace {

using test_support::flagsOf;
using testing::ref;
using testing::Refs;
using testing::TableControllerFixture;

class CountTest : public ::testing::Test, protected TableControllerFixture {};

// The count and its flags as "n flags", e.g. "2 L".
std::string shown(const IXURationalNumber& n) {
  // A number without flags gets no trailing blank, so an exact count reads just "3".
  return std::to_string(n.getInt()) + (flagsOf(n).empty() ? "" : " " + flagsOf(n));
}

TEST_F(CountTest, CountsPresentOccurrencesWithTheirDoubts) {
  storeColumn("TabWert_1", {"A", "", "A", "B"});
  storeColumn("TabText_1", {"A", "B", "A"});
  // Row 4 of TabWert_1 holds "B" but is not applicable from here on. Counting over rows 1 to 4
  // therefore expects "0 i" rather than a partial count, while the cases over rows 1 to 3 are
  // untouched.
  data->exclude(RtInternalIdentifier("TabWert_1", {1, 4}, -2));
  // The calls are lambdas that capture by reference, so they run only in the loop below, after the
  // data is complete. Three of the rows 1 to 5 are stored, which gives "3 L"; asking for rows 1 to
  // 3 leaves no room for more and gives a plain "3". A filter adds doubt in both directions, "3
  // LS", even when it lets the three rows through.
  const struct {
    const char* label;
    std::function<IXURationalNumber()> count;
    const char* expected;
  } cases[] = {
      {"present of five",
       [&] { return controller->countPresent(state, {rows("TabText_1", 1, 5)}); }, "3 L"},
      {"present, filtered",
       [&] { return controller->countFilled(state, {rows("TabText_1", 1, 3, &all)}); }, "3 LS"},
      {"present, all possible",
       [&] { return controller->countPresent(state, {rows("TabText_1", 1, 3)}); }, "3"},
      {"present, none", [&] { return controller->countPresent(state, Refs{}); }, "0"},
      {"present, not applicable",
       [&] { return controller->countPresent(state, {rows("TabWert_1", 1, 4)}); }, "0 i"},
      {"equal texts",
       [&] { return controller->countEqualTexts("A", state, {rows("TabText_1", 1, 3)}); }, "2"},
      {"equal texts, absent between",
       [&] { return controller->countEqualTexts("A", state, {rows("TabWert_1", 1, 3)}); }, "2 L"},
      {"equal texts, filtered",
       [&] { return controller->countEqualTexts("A", state, {rows("TabText_1", 1, 3, &all)}); },
       "2 LS"},
      {"highest present",
       [&] { return controller->getHighestPresentIndex(state, {rows("TabText_1", 1, 4)}); }, "3 L"},
      {"highest present, none beyond",
       [&] { return controller->getHighestPresentIndex(state, {rows("TabText_1", 1, 3)}); }, "3"},
  };
  for (const auto& c : cases) EXPECT_EQ(shown(c.count()), c.expected) << c.label;
}

// "1.0" and "1" both equal the number 1 although their texts differ, so two of the three rows
// count.
TEST_F(CountTest, CountsEqualNumbersByValue) {
  storeColumn("TabZahl_1", {"1.0", "2", "1"});
  EXPECT_EQ(shown(controller->countEqualNumbers(IXURationalNumber("1"), state,
                                                {rows("TabZahl_1", 1, 3)})),
            "2");
}

TEST_F(CountTest, CountsTheGroupsInWhichSomeFieldIsPresent) {
  // The stored amounts lie under Z 1 and Z 3, and Z 3 holds two of them. A group counts once
  // however many of its fields are present, so the four groups Z 1 to Z 4 give 2, and the two
  // empty ones leave room for more.
  for (int z : {1, 3}) store("Betrag_1", {1, z, 2}, "5");
  store("Betrag_1", {1, 3, 1}, "5");
  const std::map<FieldReference, Refs> groups{
      {ref("/A/Z", {{1, 1}, {1, 4}}), {ref("Betrag_1", {{1, 1}, {1, 4}, {1, 3}})}}};
  EXPECT_EQ(shown(controller->countPresentGroups(state, groups)), "2 L");
}

TEST_F(CountTest, IndexPositionsOfOccurrences) {
  storeColumn("TabText_1", {"A", "B"});
  // Row 3 was never stored. getFirstIndex answers "0 i" for it, whereas getLastIndex still returns
  // the index that the reference names.
  EXPECT_EQ(shown(controller->getFirstIndex(state, row("TabText_1", 2))), "1");
  EXPECT_EQ(shown(controller->getFirstIndex(state, row("TabText_1", 3))), "0 i");
  EXPECT_EQ(shown(controller->getLastIndex(state, row("TabText_1", 3))), "3");
  EXPECT_EQ(controller->getMaxRow(), 2);
  EXPECT_EQ(controller->getOccurrenceCount(0), 1);
  EXPECT_EQ(shown(controller->countContainerOccurrences("Tab", -2)), "1 L");
}

TEST_F(CountTest, NumberingGapsAndRows) {
  // Occurrence 3 is left out, which makes the numbering 1, 2, 4 and the condition true. Storing it
  // further down closes the gap and turns the same call false. A container name without data
  // counts as having no gap.
  for (int a : {1, 2, 4}) store("Name_1", {a, 1}, "x");
  EXPECT_EQ(controller->occurrenceNumbersNotConsecutive("A", -2), COND_TRUE_INCOMPLETE);
  EXPECT_EQ(controller->occurrenceNumbersNotConsecutive("A", 7), COND_FALSE);
  EXPECT_EQ(controller->occurrenceNumbersNotConsecutive("Nichts", -2), COND_FALSE);
  store("Name_1", {3, 1}, "x");
  EXPECT_EQ(controller->occurrenceNumbersNotConsecutive("A", -2), COND_FALSE);
  EXPECT_EQ(controller->usbNumbersNotConsecutive("Nichts"), COND_FALSE);

  // This condition has the opposite sense to the one above: it holds when the present rows follow
  // each other without a gap. Rows 1 to 3 of the five asked for do so, with doubt because rows 4
  // and 5 are absent; the empty row 2 of TabWert_1 makes it definitely false.
  storeColumn("TabText_1", {"A", "B", "C"});
  EXPECT_EQ(controller->presentRowsConsecutive(state, {rows("TabText_1", 1, 5)}),
            COND_TRUE_INCOMPLETE);
  storeColumn("TabWert_1", {"A", "", "C"});
  EXPECT_EQ(controller->presentRowsConsecutive(state, {rows("TabWert_1", 1, 5)}), COND_FALSE);
}

// The condition looks at the current row and the one before it. Row 3 is filled after the empty
// row 2 and answers true; row 4 is false because row 3 is filled, although a gap exists higher up.
// Row 1 has no predecessor and row 2 is itself empty, so both are false.
TEST_F(CountTest, RowFilledAfterAnEmptyRow) {
  storeColumn("TabText_1", {"A", "", "C", "D"});
  const Refs current{currentRow("TabText_1")};
  EXPECT_EQ(controller->zeilenNichtAufsteigend(onRow(1), current), COND_FALSE);
  EXPECT_EQ(controller->zeilenNichtAufsteigend(onRow(3), current), COND_TRUE_INCOMPLETE);
  EXPECT_EQ(controller->zeilenNichtAufsteigend(onRow(4), current), COND_FALSE);
  EXPECT_EQ(controller->zeilenNichtAufsteigend(onRow(2), current), COND_FALSE);
  EXPECT_EQ(controller->zeilenNichtAufsteigend(IterationState({-2, 1}, ""), current), COND_FALSE);
  EXPECT_THAT(recordingLogger.lines,
              ::testing::Contains(fakes::RecordingLogger::Line{"debug", "zeilenNichtAufsteigend"}));
}

TEST_F(CountTest, UsbConflictsStopTheRule) { EXPECT_TRUE(controller->checkUsbIndexFields()); }

// The count is the highest index among the stored values, not how many there are: values at 3 and
// 2 give 3. Without such a field the answer is 0, and in both situations it may still be larger.
TEST_F(CountTest, UsbCountIsTheHighestRootOfAUsbFieldWithoutUsbIndexFields) {
  storeColumn("TabWert_1", {"A"});
  const IXURationalNumber none = controller->getUsbCount();
  EXPECT_EQ(none.getInt(), 0) << "no field on a USB form";
  EXPECT_TRUE(none.mayBeLarger());
  EXPECT_FALSE(none.mayBeSmaller());
  metadata.addFeld("/Tab/Usb", "TabUsb_1", {1, 9}).maxUsb = 5;
  store("TabUsb_1", {1, 1}, "x", 3);
  store("TabUsb_1", {1, 1}, "y", 2);
  const IXURationalNumber three = controller->getUsbCount();
  EXPECT_EQ(three.getInt(), 3);
  EXPECT_TRUE(three.mayBeLarger());
  EXPECT_FALSE(three.isInvalid());
}

// The rule's index shows only from 2 upwards: index 1 logs "rkz_X: ...", index 2 logs "rkz_X(2):
// ...". The size is asserted first because n - 2 would wrap around on an unsigned size below two.
TEST_F(CountTest, TimingLinesNameTheRuleAndItsIndex) {
  const ValidationLogger::TimePoint mark = controller->startTiming();
  controller->logTiming("rkz_X", 1, mark);
  controller->logTiming("rkz_X", 2, mark);
  ASSERT_GE(recordingLogger.lines.size(), 2u);
  const auto n = recordingLogger.lines.size();
  EXPECT_THAT(recordingLogger.lines[n - 2].text, ::testing::MatchesRegex("rkz_X: [0-9]+ microsec"));
  EXPECT_THAT(recordingLogger.lines[n - 1].text,
              ::testing::MatchesRegex("rkz_X\\(2\\): [0-9]+ microsec"));
}

class DateBuiltinTest : public ::testing::Test, protected TableControllerFixture {};

TEST_F(DateBuiltinTest, TodayIsTheDayOfTheReferenceTime) {
  using boost::posix_time::ptime;
  using boost::posix_time::time_duration;
  // A fixed reference time, 15.03.2025 14:30, makes the results independent of the clock. Today is
  // that day at midnight, now keeps the time, and timeOfDay moves the time to 1.1.1970, the date
  // on which pure times are held.
  parameters.referenzzeit = ptime(boost::gregorian::date(2025, 3, 15), time_duration(14, 30, 0));
  const MainValidatorController context(&ergebnis, data.get(), &logger, &parameters, &metadata,
                                        &reporter);
  EXPECT_EQ(context.getToday(), IXUDate(ptime(boost::gregorian::date(2025, 3, 15)), false, false));
  EXPECT_EQ(context.getNow(), IXUDate(parameters.referenzzeit, false, false));
  EXPECT_EQ(context.truncateToDay(context.getNow()), context.getToday());
  EXPECT_EQ(
      context.timeOfDay(context.getNow()),
      IXUDate(ptime(boost::gregorian::date(1970, 1, 1), time_duration(14, 30, 0)), false, false));
  EXPECT_EQ(context.getYear(context.getToday()).getInt(), 2025);
  EXPECT_EQ(context.getMetadataTime(), IXUDate(metadata.bezugszeitpunkt, false, false));
}

// April 1 and December 31 pin the edges of the second and fourth quarters. An empty date has no
// quarter and gives 0 instead of throwing.
TEST_F(DateBuiltinTest, QuartersOfTheYear) {
  using boost::gregorian::date;
  const struct {
    IXUDate day;
    int quarter;
  } cases[] = {
      {IXUDate(boost::posix_time::ptime(date(2025, 3, 15)), false, false), 1},
      {IXUDate(boost::posix_time::ptime(date(2025, 4, 1)), false, false), 2},
      {IXUDate(boost::posix_time::ptime(date(2025, 12, 31)), false, false), 4},
      {EMPTY_DATE, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(controller->getQuarter(c.day).getInt(), c.quarter);
}

}  // namespace
}  // namespace kalvorrules_54_0
