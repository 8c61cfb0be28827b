/*
 * Checks how a controller builds dates, times of day and date ranges from numbers, texts, fields
 * and parsers. Input that names no real date gives an empty value, absent input a missing one and
 * inapplicable input an invalid one, and the tests keep these three apart. Exceptions are expected
 * only for a number that is not a number, for fields without a date format and for range parsers
 * that cannot read their text.
 */
#include <gtest/gtest.h>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <string>
#include <vector>

#include "kalvorrules/core/RuntimeController.h"
#include "kalvorrules/formats/FormatDefinitionDatum.h"
#include "tests/kalvorrules/core/ControllerFixture.h"

namespace kalvorrules_54_0 {
namespace {

using boost::gregorian::date;
using boost::posix_time::hours;
using boost::posix_time::minutes;
using boost::posix_time::not_a_date_time;
using boost::posix_time::ptime;
using boost::posix_time::seconds;
using testing::ControllerFixture;
using testing::ref;

// The four flags are off, so the number is exact and carries no doubt.
IXURationalNumber n(int value) { return IXURationalNumber(value, false, false, false, false); }
// Holds the usable value 7 but with two doubt flags set, so tests can tell whether a function goes
// by the value or by the flags.
const IXURationalNumber kMissingSeven(7, false, true, true, false);

class DateBuildersTest : public ::testing::Test, protected ControllerFixture {
 protected:
  // The metadata receives pointers to these two members, so they have to live as long as the test
  // object. One pattern names a full day, the other only a month, which a range has to complete to
  // a day.
  FormatDefinitionDatum datum{FormatDatumDef{"dd.MM.yyyy", false, 0}};
  FormatDefinitionDatum monat{FormatDatumDef{"MM.yyyy", false, 0}};

  void SetUp() override {
    metadata.addFeld("/A/Von", "Von_1", {1, 1}).format = &datum;
    metadata.addFeld("/A/Bis", "Bis_1", {1, 1}).format = &monat;
  }
  IterationState state{{-2}, ""};
  FieldReference von = ref("Von_1", {{1, 1}, {1, 1}});
  FieldReference bis = ref("Bis_1", {{1, 1}, {1, 1}});
  FieldReference name = ref("Name_1", {{1, 1}, {1, 1}});
};

// The numbers are checked before they are narrowed to the date library's small types. Cut to 16
// bits, 67400 would become 1864 and -65535 would become 1, both plausible parts of a date, yet the
// result has to be empty. Year 1399 lies just below 1400, the first year the library supports. A
// day in doubt still yields 7.2.2024, with the doubt passed on to the date.
TEST_F(DateBuildersTest, DatesFromNumbersExistOrHaveNoValue) {
  const struct {
    IXURationalNumber d, m, y;
    IXUDate expected;
  } cases[] = {
      {n(29), n(2), n(2024), IXUDate(ptime(date(2024, 2, 29)), false, false)},
      {n(31), n(2), n(2024), EMPTY_DATE},
      {n(0), n(2), n(2024), EMPTY_DATE},
      {n(1), n(1), n(1399), EMPTY_DATE},
      {n(1), n(1), n(67400), EMPTY_DATE},
      {n(-65535), n(1), n(2024), EMPTY_DATE},
      {kMissingSeven, n(2), n(2024), IXUDate(ptime(date(2024, 2, 7)), true, false)},
      {n(7), INVALID_NUMBER, n(2024), INVALID_DATE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(controller->dateFromDayMonthYear(c.d, c.m, c.y), c.expected)
        << c.d.getInt() << "." << c.m.getInt() << "." << c.y.getInt();
  }
  EXPECT_THROW(controller->dateFromDayMonthYear(NAN_NUMBER, n(1), n(2024)), DivisionByZero);
}

// The year is century * 100 + year, so 19 and 99 make 1999. Century 0 with 24 makes the year 24,
// which is below the supported range and gives an empty date. A year in doubt gives a missing date
// here, unlike a day in doubt in dateFromDayMonthYear.
TEST_F(DateBuildersTest, CenturyAndYearOfTheCenturyMakeTheYear) {
  EXPECT_EQ(controller->dateFromDayMonthCenturyYear(n(1), n(1), n(20), n(0)),
            IXUDate(ptime(date(2000, 1, 1)), false, false));
  EXPECT_EQ(controller->dateFromDayMonthCenturyYear(n(31), n(12), n(19), n(99)),
            IXUDate(ptime(date(1999, 12, 31)), false, false));
  EXPECT_EQ(controller->dateFromDayMonthCenturyYear(n(1), n(1), n(0), n(24)), EMPTY_DATE);
  EXPECT_EQ(controller->dateFromDayMonthCenturyYear(n(1), n(1), n(20), kMissingSeven),
            MISSING_DATE);
}

// A time of day is stored as a moment on 1.1.1970. Hour 24, minute 60 and negative values are
// refused rather than carried over into the next unit. A doubtful hour gives MISSING_DATE even
// though 7 would be a valid hour.
TEST_F(DateBuildersTest, TimesOfDayOnTheFirstOfJanuary1970) {
  const ptime epoch(date(1970, 1, 1));
  const struct {
    int h, m, s;
    ptime expected;
  } cases[] = {
      {23, 59, 59, epoch + hours(23) + minutes(59) + seconds(59)},
      {0, 0, 0, epoch},
      {24, 0, 0, not_a_date_time},
      {-1, 0, 0, not_a_date_time},
      {12, 60, 0, not_a_date_time},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(controller->timeFromHourMinuteSecond(n(c.h), n(c.m), n(c.s)).getTime(), c.expected)
        << c.h << ":" << c.m << ":" << c.s;
  }
  EXPECT_EQ(controller->timeFromHourMinuteSecond(kMissingSeven, n(0), n(0)), MISSING_DATE);
  EXPECT_EQ(controller->timeFromHourMinuteSecond(n(1), INVALID_NUMBER, n(0)), INVALID_DATE);
}

// Text that cannot be read gives an empty date, not an exception. A pattern without a year takes
// it from the metadata, here 2000.
TEST_F(DateBuildersTest, DatesFromTextsAndCombinations) {
  EXPECT_EQ(controller->dateFromText("", "dd.MM.yyyy"), EMPTY_DATE);
  EXPECT_EQ(controller->dateFromText("15.03.2024", "dd.MM.yyyy"),
            IXUDate(ptime(date(2024, 3, 15)), false, false));
  EXPECT_EQ(controller->dateFromText("15.03", "dd.MM"),
            IXUDate(ptime(date(2000, 3, 15)), false, false))
      << "the metadata's base year";
  EXPECT_EQ(controller->dateFromText("kein Datum", "dd.MM.yyyy"), EMPTY_DATE);

  // Each argument carries a part that must be dropped: the day has a time of 5:00, the time has
  // the date 1.1.1970. The result takes 15.3.2024 from the first and 14:30 from the second, and
  // keeps the missing flag of the time.
  const IXUDate day(ptime(date(2024, 3, 15), hours(5)), false, false);
  const IXUDate time(ptime(date(1970, 1, 1), hours(14) + minutes(30)), true, false);
  EXPECT_EQ(controller->combineDateAndTimeValues(day, time),
            IXUDate(ptime(date(2024, 3, 15), hours(14) + minutes(30)), true, false));
  EXPECT_EQ(controller->combineDateAndTimeValues(day, EMPTY_DATE), EMPTY_DATE);
  EXPECT_EQ(controller->combineDateAndTimeValues(INVALID_DATE, time), INVALID_DATE);
}

TEST_F(DateBuildersTest, RangesFromTwoFieldsCompleteTheirEnds) {
  store("Von_1", {1, 1}, "15.03.2024");
  store("Bis_1", {1, 1}, "02.2024");
  store("Name_1", {1, 1}, "x");
  EXPECT_EQ(controller->constructDateRange(state, von, bis),
            IXUDateRange(ptime(date(2024, 3, 15)), ptime(date(2024, 2, 29)), false, false))
      << "a month as the range's end is its last day; the order is kept";
  // At the start of a range the month 02.2024 means its first day, 1 February.
  EXPECT_EQ(controller->constructDateRange(state, bis, von),
            IXUDateRange(ptime(date(2024, 2, 1)), ptime(date(2024, 3, 15)), false, false));
  EXPECT_EQ(controller->constructDateRange(state, von, ref("Bis_1", {{1, 1}, {2, 2}})),
            MISSING_DATE_RANGE);
  // The exclusion comes after the checks that need a readable Bis_1. From here on the stored text
  // no longer counts and the whole range is invalid.
  data->exclude(RtInternalIdentifier("Bis_1", {1, 1}, -2));
  EXPECT_EQ(controller->constructDateRange(state, von, bis), INVALID_DATE_RANGE);

  // Name_1 has a value but no date format. The message tells which end lacked the format, so both
  // positions are tried.
  const struct {
    FieldReference start, end;
    const char* error;
  } failures[] = {
      {name, von, "RuntimeController::constructDateRange(): formatDefStart"},
      {von, name, "RuntimeController::constructDateRange(): formatDefEnd"},
  };
  for (const auto& f : failures) {
    try {
      controller->constructDateRange(state, f.start, f.end);
      // ADD_FAILURE records the failure and lets the loop go on to the next case, where FAIL would
      // leave the test.
      ADD_FAILURE() << f.error;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), f.error);
    }
  }
}

TEST_F(DateBuildersTest, RangeOfTwoParsersNamesTheDateThatDoesNotRead) {
  // Neither text can be read, so the expected message also shows that the start is examined before
  // the end.
  std::vector<DatumParser> both{DatumParser("x", "dd.MM.yyyy"), DatumParser("y", "dd.MM.yyyy")};
  try {
    controller->datesAndFormatsToDateRange(both, 2024);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "RuntimeController::datesAndFormatsToDateRange(): start");
  }
  // Both ends get the given year as it is. The end, 31.1.2024, stays before the start, 1.12.2024,
  // and is not moved into the next year.
  std::vector<DatumParser> dayMonth{DatumParser("01.12", "dd.MM"), DatumParser("31.01", "dd.MM")};
  EXPECT_EQ(controller->datesAndFormatsToDateRange(dayMonth, 2024),
            IXUDateRange(ptime(date(2024, 12, 1)), ptime(date(2024, 1, 31)), false, false));
}

}  // namespace
}  // namespace kalvorrules_54_0
