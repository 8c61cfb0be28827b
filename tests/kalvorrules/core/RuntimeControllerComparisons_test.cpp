/*
 * Pins down the controller's comparisons of numbers, dates, date ranges, texts and strings, plus
 * the pattern test and the check of predefined types. An integer code picks the operator, and the
 * outcome is true, false or true but incomplete, the last when a doubt in an operand could still
 * undo a true outcome. With an operator the type knows, operands without a value or marked invalid
 * compare as false, so == and != can both be false. Several tests run tables of cases through the
 * fixture's controller, with small helpers building the flagged numbers and dates.
 */
#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <functional>
#include <string>

#include "kalvorrules/core/ComparisonOperator.h"
#include "kalvorrules/core/RuntimeController.h"
#include "tests/kalvorrules/core/ControllerFixture.h"

namespace kalvorrules_54_0 {
namespace {

using boost::gregorian::date;
using boost::posix_time::not_a_date_time;
using boost::posix_time::ptime;
using testing::ControllerFixture;
using testing::ref;

// A number with its may-be flags ("<" may be smaller, ">" may be larger, "!" invalid).
IXURationalNumber num(const std::string& text, const std::string& flags = "") {
  const auto has = [&](char c) { return flags.find(c) != std::string::npos; };
  // The constructor takes value, invalid, may be larger, may be smaller, missing, so '>' has to be
  // passed before '<'. Characters other than the three are ignored.
  return IXURationalNumber(IXURationalNumber(text).getRationalNumber(), has('!'), has('>'),
                           has('<'), false);
}

IXUDate day(int y, int m, int d, bool missing = false, bool invalid = false) {
  return IXUDate(ptime(date(y, m, d)), missing, invalid);
}

class ComparisonTest : public ::testing::Test, protected ControllerFixture {
 protected:
  // The text of the runtime_error the call throws; "" when it throws none.
  static std::string errorOf(const std::function<void()>& call) {
    // Other exception types pass through and fail the test. A runtime_error with an empty text
    // would look like no error.
    try {
      call();
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(ComparisonTest, NumbersCompareExactlyAndDoubtFlagsThatCouldUndoTheOutcome) {
  const IXURationalNumber missingOnly(RationalNumber(5), false, false, false, true);
  // The rows show the codes: 0 is >, 1 !=, 2 <, 3 ==, 4 >= and 5 <=. Take 5 > 3: if the 5 may be
  // smaller it could sink to 3, so the result is incomplete; if the 3 may be smaller the gap would
  // just widen, so it is plainly true. For 3 != 2 a larger 3 moves away and changes nothing, but a
  // larger 2 could reach 3. A false outcome stays false even where the flags could turn it, as
  // with 5 > 5.
  const struct {
    int code;
    IXURationalNumber a, b;
    ConditionResult expected;
  } cases[] = {
      {0, num("5"), num("3"), COND_TRUE},
      {0, num("5", "<"), num("3"), COND_TRUE_INCOMPLETE},
      {0, num("5"), num("3", ">"), COND_TRUE_INCOMPLETE},
      {0, num("5"), num("3", "<"), COND_TRUE},
      {0, num("5", "><"), num("5"), COND_FALSE},
      {4, num("5"), num("5"), COND_TRUE},
      {4, num("5", "<"), num("5"), COND_TRUE_INCOMPLETE},
      {2, num("1"), num("2"), COND_TRUE},
      {2, num("1", ">"), num("2"), COND_TRUE_INCOMPLETE},
      {2, num("1"), num("2", "<"), COND_TRUE_INCOMPLETE},
      {2, num("1", "<"), num("2", ">"), COND_TRUE},
      {5, num("2"), num("2"), COND_TRUE},
      {5, num("3"), num("2"), COND_FALSE},
      {3, num("2", ">"), num("2"), COND_TRUE_INCOMPLETE},
      {3, num("2"), num("2.00", "<"), COND_TRUE_INCOMPLETE},
      {3, num("12.5"), num("12.50"), COND_TRUE},
      {3, num("2", "><"), num("3"), COND_FALSE},
      {1, num("2"), num("3"), COND_TRUE},
      {1, num("2", ">"), num("3"), COND_TRUE_INCOMPLETE},
      {1, num("3", ">"), num("2"), COND_TRUE},
      {1, num("3"), num("2", ">"), COND_TRUE_INCOMPLETE},
      {1, num("2", "><"), num("2"), COND_FALSE},
      // Tolerances: the difference must exceed 10, 5, 2 or 1.
      {8, num("100"), num("110"), COND_FALSE},
      {8, num("100"), num("110.01"), COND_TRUE},
      {8, num("110.01"), num("100"), COND_TRUE},
      {9, num("10"), num("15"), COND_FALSE},
      {9, num("10"), num("15.5", "<"), COND_TRUE_INCOMPLETE},
      {10, num("1"), num("3.5"), COND_TRUE},
      {11, num("0.50"), num("1.51"), COND_TRUE},
      {11, num("0.50"), num("1.50"), COND_FALSE},
      // The missing flag alone is never consulted.
      {0, missingOnly, num("3"), COND_TRUE},
      // No value or invalid: false before the code is looked at.
      {7, NAN_NUMBER, num("3"), COND_FALSE},
      {0, num("3"), NAN_NUMBER, COND_FALSE},
      {7, num("5", "!"), num("3"), COND_FALSE},
      {0, num("5"), INVALID_NUMBER, COND_FALSE},
  };
  // The tolerance bound itself is not exceeded: with code 8, 100 and 110 differ by just 10 and
  // give false, while 110.01 gives true in either order. With code 9 the difference of 5.5 could
  // shrink if the 15.5 may be smaller, hence incomplete.
  for (const auto& c : cases) {
    EXPECT_EQ(controller->compareNumbers(c.code, c.a, c.b), c.expected)
        << "code " << c.code << ": " << c.a.getRationalNumber().toString(2, HALF_UP, '.') << " vs "
        << c.b.getRationalNumber().toString(2, HALF_UP, '.');
  }
}

TEST_F(ComparisonTest, CodesAnOperandTypeLacksAreGenerationErrors) {
  const IXUDateRange range(ptime(date(2024, 1, 1)), ptime(date(2024, 2, 1)), false, false);
  const std::string unknown = "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <";
  const std::string rangeOps =
      "Fehlerhafte Codeerzeugung: Bei Date-Ranges sind nur die Vergleichsoperatoren '==' und "
      "'!=' erlaubt.";
  const std::string rangeTolerance =
      "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Date-Ranges";
  const std::string textOps =
      "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' "
      "erlaubt.";
  const std::string textTolerance =
      "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern";
  const RuntimeController& c = *controller;
  // The order of checks differs by type. Dates, texts and strings look for a value first, so an
  // empty operand hides a bad code and no error is thrown; ranges judge the code first and throw
  // even for an empty or invalid range. Tolerance codes have their own message for ranges and
  // texts but count as unknown for dates.
  const struct {
    const char* what;
    std::function<void()> call;
    std::string error;
  } cases[] = {
      {"number 7", [&] { c.compareNumbers(7, num("1"), num("2")); }, unknown + "7>"},
      {"number 12", [&] { c.compareNumbers(12, num("1"), num("2")); }, unknown + "12>"},
      {"date 8", [&] { c.compareDates(8, day(2024, 1, 1), day(2024, 1, 2)); }, unknown + "8>\n"},
      {"date without value", [&] { c.compareDates(8, EMPTY_DATE, day(2024, 1, 2)); }, ""},
      {"range 0", [&] { c.compareDateRanges(0, range, range); }, rangeOps},
      {"range 5", [&] { c.compareDateRanges(5, EMPTY_DATE_RANGE, range); }, rangeOps},
      {"range 8", [&] { c.compareDateRanges(8, INVALID_DATE_RANGE, range); }, rangeTolerance},
      {"range 6", [&] { c.compareDateRanges(6, range, range); }, unknown + "6>\n"},
      {"text 0", [&] { c.compareTexts(0, "a", "b"); }, textOps},
      {"text 0 empty", [&] { c.compareTexts(0, "", "b"); }, ""},
      {"text 11", [&] { c.compareTexts(11, "a", "b"); }, textTolerance},
      {"text 12", [&] { c.compareTexts(12, "a", "b"); }, unknown + "12>\n"},
      {"string 2", [&] { c.compareStrings(2, c.toIXUString("a"), "b"); }, textOps},
      {"missing string 2", [&] { c.compareStrings(2, MISSING_STRING, "b"); }, ""},
  };
  for (const auto& row : cases) EXPECT_EQ(errorOf(row.call), row.error) << row.what;
}

TEST_F(ComparisonTest, StringsAndTextsCompareBytesOnlyForEqualityCodes) {
  // Equal text does not help: a missing or invalid string compares as false, and the flag counts
  // before the bytes.
  const IXUString missingX("x", true, false);
  const IXUString invalidX("x", false, true);
  const IXUString x = controller->toIXUString("x");
  EXPECT_EQ(controller->compareTexts(3, "abc", "abc"), COND_TRUE);
  EXPECT_EQ(controller->compareTexts(1, "abc", "abd"), COND_TRUE);
  EXPECT_EQ(controller->compareTexts(1, "abc", "abc"), COND_FALSE);
  EXPECT_EQ(controller->compareTexts(3, "abc", "abcd"), COND_FALSE);
  EXPECT_EQ(controller->compareTexts(3, "", ""), COND_FALSE);
  // An empty text is no value, so != is false here although the two texts differ.
  EXPECT_EQ(controller->compareTexts(1, "a", ""), COND_FALSE);
  EXPECT_EQ(controller->compareStrings(3, missingX, "x"), COND_FALSE);
  EXPECT_EQ(controller->compareStrings(3, "x", invalidX), COND_FALSE);
  EXPECT_EQ(controller->compareStrings(3, x, x), COND_TRUE);
  EXPECT_EQ(controller->compareStrings(1, x, missingX), COND_FALSE);
  EXPECT_EQ(controller->compareStrings(1, "2210", x), COND_TRUE);
}

TEST_F(ComparisonTest, DatesAndRangesHoldIncompletelyOnMissingOperands) {
  const ptime jan1(date(2024, 1, 1));
  const ptime dec31(date(2024, 12, 31));
  EXPECT_EQ(controller->compareDates(2, day(2024, 1, 1), day(2024, 12, 31)), COND_TRUE);
  // The missing flag with a date still present lets the outcome hold incompletely; the invalid
  // flag, or no date at all as in EMPTY_DATE, makes it false.
  EXPECT_EQ(controller->compareDates(2, day(2024, 1, 1, true), day(2024, 12, 31)),
            COND_TRUE_INCOMPLETE);
  EXPECT_EQ(controller->compareDates(2, day(2024, 1, 1, false, true), day(2024, 12, 31)),
            COND_FALSE);
  EXPECT_EQ(controller->compareDates(0, day(2024, 1, 1), day(2024, 12, 31)), COND_FALSE);
  EXPECT_EQ(controller->compareDates(2, EMPTY_DATE, day(2024, 12, 31)), COND_FALSE);
  EXPECT_EQ(controller->compareDates(3, day(2024, 1, 1), day(2024, 1, 1)), COND_TRUE);

  const IXUDateRange year(jan1, dec31, false, false);
  const IXUDateRange openEnd(jan1, not_a_date_time, false, false);
  EXPECT_EQ(controller->compareDateRanges(3, year, year), COND_TRUE);
  EXPECT_EQ(controller->compareDateRanges(1, year, year), COND_FALSE);
  EXPECT_EQ(controller->compareDateRanges(1, year, IXUDateRange(jan1, jan1, false, false)),
            COND_TRUE);
  EXPECT_EQ(controller->compareDateRanges(3, year, year.asMissing()), COND_TRUE_INCOMPLETE);
  EXPECT_EQ(controller->compareDateRanges(3, year, openEnd), COND_FALSE);
  EXPECT_EQ(controller->compareDateRanges(1, year, openEnd), COND_FALSE)
      << "the starts are equal and an end without value compares as false";
  EXPECT_EQ(controller->compareDateRanges(3, year, IXUDateRange(jan1, dec31, false, true)),
            COND_FALSE);
  EXPECT_TRUE(compareDateValues(5, jan1, jan1));
  EXPECT_FALSE(compareDateValues(4, jan1, dec31));
}

TEST_F(ComparisonTest, PatternTestMatchesTheWholeText) {
  const IXUString digits = controller->toIXUString("123");
  const IXUString mixed = controller->toIXUString("12a");
  // Code 12, unknown when numbers or texts are compared, asks here for a mismatch; 0, 3 and 7
  // behave as a match. The pattern must cover the text from end to end: a search would find two
  // digits in 123, so [0-9]{2} giving false rules that out. In UTF-8 the ß is two bytes, yet one
  // dot covers it.
  const struct {
    int code;
    IXUString value;
    const char* pattern;
    ConditionResult expected;
  } cases[] = {
      {3, digits, "[0-9]{3}", COND_TRUE},
      {12, digits, "[0-9]{3}", COND_FALSE},
      {12, mixed, "[0-9]{3}", COND_TRUE},
      {0, mixed, "[0-9]{3}", COND_FALSE},
      {3, digits, "[0-9]{2}", COND_FALSE},
      {12, MISSING_STRING, "[0-9]{3}", COND_FALSE},
      {7, controller->toIXUString("Straße"), "Stra.e", COND_TRUE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(controller->matchesPattern(c.code, c.value, c.pattern), c.expected)
        << c.code << " " << c.value.getText() << " " << c.pattern;
  }
  EXPECT_THROW(controller->matchesPattern(3, digits, "(["), std::runtime_error);
}

TEST_F(ComparisonTest, PredefinedTypesVerifyPresentValues) {
  store("Name_1", {1, 1}, "DEUTDEFF");
  store("Name_1", {1, 2}, "DEUT");
  const IterationState state({-2}, "");
  // Row 1 holds a text of 8 characters, a valid BIC length, row 2 one of 4, row 3 nothing. Without
  // a value both questions are answered false, so one is not the negation of the other.
  const struct {
    int row;
    ConditionResult valid, invalid;
  } cases[] = {
      {1, COND_TRUE, COND_FALSE},
      {2, COND_FALSE, COND_TRUE},
      {3, COND_FALSE, COND_FALSE},
  };
  for (const auto& c : cases) {
    const FieldReference name = ref("Name_1", {{1, 1}, {c.row, c.row}});
    EXPECT_EQ(controller->isValidPredefinedType(state, name, "BIC"), c.valid) << c.row;
    EXPECT_EQ(controller->isInvalidPredefinedType(state, name, "BIC"), c.invalid) << c.row;
  }
  // Row 1 has a value that passes as BIC, so the error comes from the unknown type name.
  EXPECT_THROW(controller->isValidPredefinedType(state, ref("Name_1", {{1, 1}, {1, 1}}), "Nix"),
               std::runtime_error);
}

}  // namespace
}  // namespace kalvorrules_54_0
