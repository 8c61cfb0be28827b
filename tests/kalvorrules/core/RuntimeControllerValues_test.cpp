/*
 * Checks how a controller reads stored fields as texts, numbers, substrings, dates and date
 * ranges, and how it rounds numbers and compares ranges. The tests keep returning to the same
 * states of an occurrence: delivered, absent, excluded, and delivered but unreadable. Absent
 * values come back as missing or in doubt and excluded ones as invalid, while unreadable text
 * gives an empty value or an exception, depending on the function. DateValuesTest extends the text
 * fixture with fields for single dates and for ranges.
 */
#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <stdexcept>
#include <string>

#include "kalvorrules/core/RuntimeController.h"
#include "kalvorrules/formats/FormatDefinitionDatum.h"
#include "kalvorrules/formats/FormatDefinitionDatumBereich.h"
#include "tests/kalvorrules/core/ControllerFixture.h"

namespace kalvorrules_54_0 {
namespace {

using boost::gregorian::date;
using boost::posix_time::ptime;
using testing::ControllerFixture;
using testing::ref;

// Rounds to two decimals, so 7 reads "7.00" and differences beyond the second decimal do not show
// in the comparisons.
std::string text(const IXURationalNumber& n) {
  return n.getRationalNumber().toString(2, HALF_UP, '.');
}

struct Flags {
  bool invalid, larger, smaller;
};

Flags flagsOf(const IXURationalNumber& n) {
  // The values are assigned by position and must follow the order of the members in Flags.
  return {n.isInvalid(), n.mayBeLarger(), n.mayBeSmaller()};
}

class ValuesTest : public ::testing::Test, protected ControllerFixture {
 protected:
  // Name_1 at /A[1] row k, a text field.
  static RtInternalIdentifier name(int row) { return RtInternalIdentifier("Name_1", {1, row}, -2); }
};

// Row 2 is never stored and comes back missing. Row 3 holds "7" but is excluded, so its text is
// hidden and it comes back invalid; the two states never show together.
TEST_F(ValuesTest, StringValueTellsAbsentFromInapplicable) {
  store("Name_1", {1, 1}, "Meier");
  store("Name_1", {1, 3}, "7");
  data->exclude(name(3));
  const struct {
    int row;
    std::string text;
    bool missing, invalid;
  } cases[] = {
      {1, "Meier", false, false},
      {2, "", true, false},
      {3, "", false, true},
  };
  for (const auto& c : cases) {
    const IXUString value = controller->getStringValue(name(c.row));
    EXPECT_EQ(value.getText(), c.text) << c.row;
    EXPECT_EQ(value.isMissing(), c.missing) << c.row;
    EXPECT_EQ(value.isInvalid(), c.invalid) << c.row;
  }
  EXPECT_EQ(controller->getValueText(name(3)), "");
  const IXURationalNumber stored = controller->getStoredNumberValue(name(3));
  EXPECT_EQ(text(stored), "7.00") << "the stored value is read without the applicability test";
  EXPECT_FALSE(stored.isInvalid());
  // The same row through the ordinary accessor is invalid, which shows that only the stored
  // variant passes over the exclusion.
  EXPECT_TRUE(controller->getNumberValue(name(3)).isInvalid());
}

// An absent number reads as 0 that may be larger or smaller, an excluded one as 0 that is invalid
// without such doubt. Callers have to look at the flags, since the value 0 alone does not tell the
// two apart.
TEST_F(ValuesTest, NumberValueTellsDeliveredFromAbsentAndInapplicable) {
  store("Name_1", {1, 1}, "12.5");
  store("Name_1", {1, 3}, "7");
  store("Name_1", {1, 4}, "-3");
  store("Name_1", {1, 5}, "zwölf");
  data->exclude(name(3));
  const struct {
    int row;
    std::string number;
    bool invalid, missing, larger, smaller;
  } cases[] = {
      {1, "12.50", false, false, false, false}, {2, "0.00", false, true, true, true},
      {3, "0.00", true, false, false, false},   {4, "-3.00", false, false, false, false},
  };
  for (const auto& c : cases) {
    const IXURationalNumber value = controller->getNumberValue(name(c.row));
    EXPECT_EQ(text(value), c.number) << c.row;
    EXPECT_EQ(value.isInvalid(), c.invalid) << c.row;
    EXPECT_EQ(value.isMissing(), c.missing) << c.row;
    EXPECT_EQ(value.mayBeLarger(), c.larger) << c.row;
    EXPECT_EQ(value.mayBeSmaller(), c.smaller) << c.row;
  }
  // Text that is not a number throws; it is not treated as absent.
  EXPECT_THROW(controller->getNumberValue(name(5)), std::runtime_error);
}

// A plain reference is read without building its identifier: the same texts, numbers and flags.
TEST_F(ValuesTest, ValuesByReferenceAreThoseOfItsIdentifier) {
  // The rows cover four states: 1 has a value, 2 is never stored, 3 is excluded and 4 is stored
  // with an empty text.
  store("Name_1", {1, 1}, "12.5");
  store("Name_1", {1, 3}, "7");
  store("Name_1", {1, 4}, "");
  data->exclude(name(3));
  for (const int row : {1, 2, 3, 4}) {
    const FieldReference reference = ref("Name_1", {{1, 1}, {row, row}});
    const RtInternalIdentifier identifier =
        controller->resolveIdentifier(IterationState(), reference);
    const IXUString byReference = controller->getStringValue(IterationState(), reference);
    const IXUString byIdentifier = controller->getStringValue(identifier);
    EXPECT_EQ(byReference.getText(), byIdentifier.getText()) << row;
    EXPECT_EQ(byReference.isMissing(), byIdentifier.isMissing()) << row;
    EXPECT_EQ(byReference.isInvalid(), byIdentifier.isInvalid()) << row;
    // The overload with its arguments in the other order has to give the same text.
    EXPECT_EQ(controller->getStringValue(reference, IterationState()).getText(),
              byIdentifier.getText())
        << row;
    const IXURationalNumber number = controller->getNumberValue(IterationState(), reference);
    const IXURationalNumber expected = controller->getNumberValue(identifier);
    EXPECT_EQ(text(number), text(expected)) << row;
    EXPECT_EQ(number.isInvalid(), expected.isInvalid()) << row;
    EXPECT_EQ(number.isMissing(), expected.isMissing()) << row;
    EXPECT_EQ(number.mayBeLarger(), expected.mayBeLarger()) << row;
    EXPECT_EQ(number.mayBeSmaller(), expected.mayBeSmaller()) << row;
  }
  // The loop only compares two ways of reading with each other, and both could be wrong in the
  // same way. This line ties the result to the stored text.
  const FieldReference first = ref("Name_1", {{1, 1}, {1, 1}});
  EXPECT_EQ(controller->getStringValue(IterationState(), first).getText(), "12.5");
}

// The whole text has to match, including case: "G" does not hold for "GX", nor "g" for "G". An
// empty text does not hold for a filled row, and the excluded row 3 does not hold although it
// stores the very text asked for.
TEST_F(ValuesTest, TextTestHoldsOnlyForAnApplicableOccurrenceWithThatText) {
  store("Name_1", {1, 1}, "G");
  store("Name_1", {1, 3}, "G");
  store("Name_1", {1, 4}, "GX");
  data->exclude(name(3));
  const struct {
    int row;
    std::string text;
    bool holds;
  } cases[] = {
      {1, "G", true},  {1, "", false},  {1, "g", false}, {2, "G", false},
      {3, "G", false}, {4, "G", false}, {4, "GX", true},
  };
  for (const auto& c : cases) {
    const FieldReference reference = ref("Name_1", {{1, 1}, {c.row, c.row}});
    EXPECT_EQ(controller->hasText(IterationState(), reference, c.text), c.holds)
        << c.row << " " << c.text;
  }
}

// The start counts from 0 and the end is exclusive, so 0 to 3 of "Hamburg" is "Ham". An end past
// the last character gives an empty text instead of being cut back: 0 to 7 returns the word, 0 to
// 8 nothing. A negative start or an end before the start is empty too. "Ärger" has five characters
// although Ä takes two bytes in UTF-8, so counting bytes would split it.
TEST_F(ValuesTest, SubstringsCountCharactersNotBytes) {
  store("Name_1", {1, 1}, "Hamburg");
  store("Name_1", {1, 2}, "Ärger");
  store("Name_1", {1, 4}, "12a4");
  const struct {
    int row, from, to;
    std::string substring;
    std::string number;
  } cases[] = {
      {1, 0, 3, "Ham", "0.00"}, {1, 0, 8, "", "0.00"},     {1, 0, 7, "Hamburg", "0.00"},
      {2, 0, 2, "Är", "0.00"},  {2, 1, 5, "rger", "0.00"}, {4, 0, 2, "12", "12.00"},
      {4, 0, 3, "12a", "0.00"}, {4, 3, 4, "4", "4.00"},    {1, -1, 2, "", "0.00"},
      {1, 3, 2, "", "0.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(controller->getSubstring(name(c.row), c.from, c.to).getText(), c.substring)
        << c.row << " " << c.from << "-" << c.to;
    EXPECT_EQ(text(controller->getSubstringNumber(name(c.row), c.from, c.to)), c.number)
        << c.row << " " << c.from << "-" << c.to;
  }
  EXPECT_EQ(text(controller->getLength(name(2))), "5.00");
}

// Unlike getNumberValue, which doubts an absent number in both directions, these two read a piece
// or a length of a text. The substring's number can only grow from 0, so it may be larger but not
// smaller, and it still counts as having a value.
TEST_F(ValuesTest, AbsentTextsGiveZeroThatMayBeLarger) {
  const IXURationalNumber number = controller->getSubstringNumber(name(5), 0, 2);
  const IXURationalNumber length = controller->getLength(name(5));
  EXPECT_EQ(text(number), "0.00");
  EXPECT_TRUE(number.mayBeLarger());
  EXPECT_FALSE(number.mayBeSmaller());
  EXPECT_TRUE(number.hasValue());
  EXPECT_EQ(text(length), "0.00");
  EXPECT_TRUE(length.mayBeLarger());
  data->exclude(name(6));
  EXPECT_TRUE(controller->getLength(name(6)).isInvalid());
  EXPECT_TRUE(controller->getSubstring(name(6), 0, 1).isInvalid());
}

// Down and up go towards minus and plus infinity, not towards and away from zero: -1.234 becomes
// -1.24 going down and -1.23 going up. Half-way values move away from zero, so 2.5 gives 3 and
// -2.5 gives -3. Results for 0 decimals still read "2.00" because text() prints two.
TEST_F(ValuesTest, RoundingWrappersRoundTheirOwnWay) {
  const struct {
    const char* number;
    int decimals;
    const char* down;
    const char* up;
    const char* halfUp;
  } cases[] = {
      {"-1.234", 2, "-1.24", "-1.23", "-1.23"},
      {"1.231", 2, "1.23", "1.24", "1.23"},
      {"2.5", 0, "2.00", "3.00", "3.00"},
      {"-2.5", 0, "-3.00", "-2.00", "-3.00"},
  };
  for (const auto& c : cases) {
    const IXURationalNumber n(c.number);
    EXPECT_EQ(text(controller->roundDown(n, c.decimals)), c.down) << c.number;
    EXPECT_EQ(text(controller->roundUp(n, c.decimals)), c.up) << c.number;
    EXPECT_EQ(text(controller->round(n, c.decimals)), c.halfUp) << c.number;
  }
  EXPECT_EQ(text(controller->abs(IXURationalNumber("-3.5"))), "3.50");
  store("Name_1", {1, 1}, "7.125");
  // This overload reads the field itself before rounding: 7.125 lies half-way and goes up to 7.13.
  EXPECT_EQ(text(controller->round(name(1), 2)), "7.13");
  // Rounding must keep the doubt of its input, otherwise the 0 of an absent field would look
  // exact.
  const Flags absent = flagsOf(controller->roundDown(name(2), 0));
  EXPECT_TRUE(absent.larger && absent.smaller) << "the number of an absent field";
}

// Adds one field per format to the text fixture. The metadata keeps pointers to the format
// members, so these belong to the test object and not to SetUp.
class DateValuesTest : public ValuesTest {
 protected:
  FormatDefinitionDatum datum{FormatDatumDef{"dd.MM.yyyy", false, 0}};
  FormatDefinitionDatum teilbekannt{FormatDatumDef{"dd.MM.yyyy", false, 3}};
  FormatDefinitionDatumBereich bereich{FormatDatumBereichDef{"dd.MM.yyyy", false, "-", 0}};
  FormatDefinitionDatumBereich tageMonate{FormatDatumBereichDef{"dd.MM", false, "-", 1}};

  // Name_1 gets no date format here, which lets the tests use it as the field whose text looks
  // like a date but is not read as one.
  void SetUp() override {
    metadata.addFeld("/A/Datum", "Datum_1", {1, 9}).format = &datum;
    metadata.addFeld("/A/Teil", "Teil_1", {1, 9}).format = &teilbekannt;
    metadata.addFeld("/A/Zeitraum", "Zeitraum_1", {1, 9}).format = &bereich;
    metadata.addFeld("/A/Saison", "Saison_1", {1, 9}).format = &tageMonate;
  }
  static RtInternalIdentifier at(const std::string& field, int row) {
    return RtInternalIdentifier(field, {1, row}, -2);
  }
};

// 31.04.2024 fits the pattern but names no real day, and gives an empty date without an exception.
// In Teil_1 an unknown day is completed to the first of the month, so 00.05.2021 reads as
// 1.5.2021, while a date with no known part is invalid. Name_1 holds a well-formed date, but
// without a date format the result stays empty.
TEST_F(DateValuesTest, DateValuesByTheFieldsPattern) {
  store("Datum_1", {1, 1}, "15.03.2024");
  store("Datum_1", {1, 2}, "31.04.2024");
  store("Teil_1", {1, 1}, "00.05.2021");
  store("Teil_1", {1, 2}, "00.00.0000");
  store("Name_1", {1, 1}, "15.03.2024");
  const struct {
    RtInternalIdentifier identifier;
    IXUDate expected;
  } cases[] = {
      {at("Datum_1", 1), IXUDate(ptime(date(2024, 3, 15)), false, false)},
      {at("Datum_1", 2), EMPTY_DATE},
      {at("Datum_1", 3), MISSING_DATE},
      {at("Teil_1", 1), IXUDate(ptime(date(2021, 5, 1)), false, false)},
      {at("Teil_1", 2), INVALID_DATE},
      {at("Name_1", 1), EMPTY_DATE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(controller->getDateValue(c.identifier), c.expected)
        << c.identifier.getName() << c.identifier.getLastIndex();
  }
  // Excluding the occurrence afterwards turns the date that was read above into an invalid one.
  data->exclude(at("Datum_1", 1));
  EXPECT_EQ(controller->getDateValue(at("Datum_1", 1)), INVALID_DATE);
}

// The second argument picks the end to which an open day is completed: 1 gives 1.2.2024, 0 gives
// the last day, 29.2.2024 in a leap year. The pattern comes from the call, so Name_1 needs no date
// format.
TEST_F(DateValuesTest, DateWithPatternCompletesOpenPartsToEitherEnd) {
  store("Name_1", {1, 1}, "00.02.2024");
  store("Name_1", {1, 2}, "00.00.0000");
  store("Name_1", {1, 3}, "kein Datum");
  EXPECT_EQ(controller->getDateValueWithPattern(name(1), 1, "dd.MM.yyyy"),
            IXUDate(ptime(date(2024, 2, 1)), false, false));
  EXPECT_EQ(controller->getDateValueWithPattern(name(1), 0, "dd.MM.yyyy"),
            IXUDate(ptime(date(2024, 2, 29)), false, false));
  EXPECT_EQ(controller->getDateValueWithPattern(name(2), 0, "dd.MM.yyyy"), INVALID_DATE);
  EXPECT_EQ(controller->getDateValueWithPattern(name(4), 0, "dd.MM.yyyy"), MISSING_DATE);
  // Unreadable text throws here, whereas dateFromText returns an empty date for the same words.
  EXPECT_THROW(controller->getDateValueWithPattern(name(3), 0, "dd.MM.yyyy"), std::runtime_error);
}

TEST_F(DateValuesTest, DateRangeValuesSplitAtTheFormatsSeparator) {
  store("Zeitraum_1", {1, 1}, "01.01.2024-30.06.2024");
  store("Saison_1", {1, 1}, "01.12-31.01");
  store("Zeitraum_1", {1, 3}, "01.01.2024-kaputt");
  EXPECT_EQ(controller->getDateRangeValue(at("Zeitraum_1", 1)),
            IXUDateRange(ptime(date(2024, 1, 1)), ptime(date(2024, 6, 30)), false, false));
  EXPECT_EQ(controller->getDateRangeValue(at("Saison_1", 1)),
            IXUDateRange(ptime(date(2000, 12, 1)), ptime(date(2001, 1, 31)), false, false))
      << "a day-month range in the base year, its end in the next";
  EXPECT_EQ(controller->getDateRangeValue(at("Zeitraum_1", 2)), MISSING_DATE_RANGE);
  // Nothing is stored in Datum_1 in this test, yet the result is empty and not missing: a field
  // whose format is not a range has no range to miss.
  EXPECT_EQ(controller->getDateRangeValue(at("Datum_1", 1)), EMPTY_DATE_RANGE);
  try {
    controller->getDateRangeValue(at("Zeitraum_1", 3));
    // Reached only when no exception comes. The start of this text is readable, so the message has
    // to name the end.
    FAIL() << "an end that does not read";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "RuntimeController::datesAndFormatsToDateRange(): end");
  }
}

TEST_F(DateValuesTest, DateRangeEndsAndOverlaps) {
  // Rows of a table, so that a range of rows is walked up to the data's last row.
  auto& zeitraum = metadata.addFeld("/A/Zeitraum", "Zeitraum_1", {1, 9});
  zeitraum.format = &bereich;
  zeitraum.metaFeldEindeutig = true;
  // The first two ranges meet without sharing a day, 30 June and 1 July. The third, June to July,
  // overlaps both of them, and row 4 stays absent. The cases below rest on this layout.
  store("Zeitraum_1", {1, 1}, "01.01.2024-30.06.2024");
  store("Zeitraum_1", {1, 2}, "01.07.2024-31.12.2024");
  store("Zeitraum_1", {1, 3}, "01.06.2024-31.07.2024");
  EXPECT_EQ(controller->getDateRangeStart(at("Zeitraum_1", 1)),
            IXUDate(ptime(date(2024, 1, 1)), false, false));
  EXPECT_EQ(controller->getDateRangeEnd(at("Zeitraum_1", 1)),
            IXUDate(ptime(date(2024, 6, 30)), false, false));
  const IXUDate absentStart = controller->getDateRangeStart(at("Zeitraum_1", 4));
  EXPECT_FALSE(absentStart.hasValue());
  EXPECT_TRUE(absentStart.isMissing());
  EXPECT_FALSE(controller->getDateRangeEnd(at("Zeitraum_1", 4)).hasValue());

  const auto row = [](int r, FilterPredicate* filter = nullptr) {
    return testing::ref("Zeitraum_1", {{1, 1}, {r, r}}, filter);
  };
  const auto rows = [](int a, int b) { return testing::ref("Zeitraum_1", {{1, 1}, {a, b}}); };
  // The filter lets rows up to 9 pass, so row 3 is still found. The answer is nevertheless
  // incomplete, because a filter was involved.
  testing::LastIndexAtMost all{9};
  const IterationState state({-2}, "");
  // Each range of the first list is compared with those of the second, and one overlap is enough.
  // An absent range on either side overlaps nothing and leaves the answer plainly false, without
  // doubt.
  const struct {
    const char* label;
    std::vector<FieldReference> first, second;
    ConditionResult expected;
  } pairs[] = {
      {"first half against the second", {row(1)}, {row(2)}, COND_FALSE},
      {"first half against June to July", {row(1)}, {row(2), row(3)}, COND_TRUE},
      {"against a range of rows", {row(1)}, {rows(2, 4)}, COND_TRUE},
      {"through a filter", {row(1)}, {row(3, &all)}, COND_TRUE_INCOMPLETE},
      {"an absent first range", {row(4)}, {row(3)}, COND_FALSE},
      {"against an absent range", {row(1)}, {row(4)}, COND_FALSE},
  };
  for (const auto& p : pairs) {
    EXPECT_EQ(controller->dateRangesOverlap(state, p.first, p.second), p.expected) << p.label;
  }
  // Here the ranges of a single list are compared among themselves, also across separate
  // references. A lone range is not held against itself, so one range or none gives false, and the
  // absent row 4 in "all three" does no harm.
  const struct {
    const char* label;
    std::vector<FieldReference> references;
    ConditionResult expected;
  } sets[] = {
      {"the two halves", {rows(1, 2)}, COND_FALSE},
      {"all three", {rows(1, 4)}, COND_TRUE},
      {"across two references", {row(2), row(3)}, COND_TRUE},
      {"one range alone", {row(1)}, COND_FALSE},
      {"none", {}, COND_FALSE},
  };
  for (const auto& c : sets) {
    EXPECT_EQ(controller->anyDateRangesOverlap(state, c.references), c.expected) << c.label;
  }
}

}  // namespace
}  // namespace kalvorrules_54_0
