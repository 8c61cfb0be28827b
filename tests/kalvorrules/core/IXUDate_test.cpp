/*
 * Checks calendar arithmetic on dates that carry a missing and an invalid flag next to their time
 * stamp. Most tests run a table of literal inputs through addToDate, dateDifference or datePart
 * and compare value and flags; the others pin the date constants, the choice between two dates and
 * the sort order of dates and ranges. Amounts and results are rational numbers, so a doubt about a
 * date comes back as number flags, which flagsOf turns into letters. The tests share no mutable
 * state and need no order.
 */
#include "kalvorrules/core/IXUDate.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

#include "tests/kalvorrules/core/NumberFlags.h"

namespace kalvorrules_54_0 {
namespace {

using boost::posix_time::ptime;

// Boost throws for a day that does not exist and for a year outside 1400..9999, so a mistyped
// table row raises an exception instead of shifting to another day. Dates beyond that range can
// therefore only be reached here by adding to a valid one.
ptime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return ptime(boost::gregorian::date(year, month, day),
               boost::posix_time::time_duration(hour, minute, second));
}

// The first flag is missing, the second invalid.
IXUDate present(const ptime& t) { return IXUDate(t, false, false); }
IXURationalNumber amount(const std::string& text) { return IXURationalNumber(text); }

using test_support::flagsOf;

// Months keep the day and clamp it only when the target month is shorter: 28 Feb plus 1 month is
// 28 Mar, while 31 Dec 2023 plus 14 months lands in Feb 2025 and becomes the 28th. Years also
// carry a month end to a month end, so 28 Feb 2023 plus 1 year is 29 Feb 2024. Fractions are cut
// toward zero: 1.9 days adds 1 and -1.9 subtracts 1. The codes 3 and 99 act like SECOND.
TEST(IXUDateTest, AddsInTheUnitOfThePartCode) {
  const struct {
    ptime start;
    std::string amount;
    int code;
    ptime expected;
  } cases[] = {
      {at(2023, 1, 31), "1", MONTH, at(2023, 2, 28)},
      {at(2024, 1, 31), "1", MONTH, at(2024, 2, 29)},
      {at(2023, 2, 28), "1", MONTH, at(2023, 3, 28)},
      {at(2023, 4, 30), "1", MONTH, at(2023, 5, 30)},
      {at(2023, 3, 31), "-1", MONTH, at(2023, 2, 28)},
      {at(2023, 12, 31), "14", MONTH, at(2025, 2, 28)},
      {at(2024, 1, 15), "-13", MONTH, at(2022, 12, 15)},
      {at(2024, 2, 29), "1", YEAR, at(2025, 2, 28)},
      {at(2023, 2, 28), "1", YEAR, at(2024, 2, 29)},  // a month end snaps to the month end
      {at(2023, 2, 28), "2", YEAR, at(2025, 2, 28)},
      {at(2024, 2, 29), "-1", YEAR, at(2023, 2, 28)},
      {at(2023, 4, 30), "1", YEAR, at(2024, 4, 30)},
      {at(1400, 1, 1), "8599", YEAR, at(9999, 1, 1)},
      {at(2023, 1, 31, 10, 30), "1", MONTH, at(2023, 2, 28, 10, 30)},
      {at(2023, 1, 31, 10, 30), "1", YEAR, at(2024, 1, 31, 10, 30)},
      {at(2023, 1, 31, 10, 30), "36", HOUR, at(2023, 2, 1, 22, 30)},
      {at(2023, 1, 31), "1.9", DAY, at(2023, 2, 1)},
      {at(2023, 1, 31), "-1.9", DAY, at(2023, 1, 30)},
      {at(2023, 1, 31), "90", MINUTE, at(2023, 1, 31, 1, 30)},
      {at(2023, 1, 31), "61", SECOND, at(2023, 1, 31, 0, 1, 1)},
      {at(2023, 1, 31), "61", 3, at(2023, 1, 31, 0, 1, 1)},
      {at(2023, 1, 31), "-1", 99, at(2023, 1, 30, 23, 59, 59)},
  };
  for (const auto& c : cases) {
    const IXUDate moved = addToDate(present(c.start), amount(c.amount), c.code);
    EXPECT_EQ(moved.getTime(), c.expected) << c.start << " + " << c.amount << " code " << c.code;
    EXPECT_FALSE(moved.isMissing());
    EXPECT_FALSE(moved.isInvalid());
  }
}

// The flags decide the result first. An invalid date or amount gives INVALID_DATE, an empty or
// missing date constant comes back unchanged, and a NaN amount gives EMPTY_DATE. A missing amount
// counts as 0 but marks the result missing, so 1 May stays 1 May with the flag set. A missing date
// that has a value is still moved and keeps its flag.
TEST(IXUDateTest, AdditionDecidesFlagsBeforeComputing) {
  const IXUDate date = present(at(2024, 5, 1));
  EXPECT_EQ(addToDate(INVALID_DATE, amount("1"), DAY), INVALID_DATE);
  EXPECT_EQ(addToDate(date, INVALID_NUMBER, DAY), INVALID_DATE);
  EXPECT_EQ(addToDate(EMPTY_DATE, amount("1"), DAY), EMPTY_DATE);
  EXPECT_EQ(addToDate(MISSING_DATE, amount("1"), DAY), MISSING_DATE);
  EXPECT_EQ(addToDate(date, NAN_NUMBER, YEAR), EMPTY_DATE);
  EXPECT_EQ(addToDate(date, MISSING_NUMBER, DAY), IXUDate(at(2024, 5, 1), true, false));
  const IXUDate moved = addToDate(date.asMissing(), amount("2"), DAY);
  EXPECT_EQ(moved, IXUDate(at(2024, 5, 3), true, false));
}

TEST(IXUDateTest, CalendarStepsOutsideTheYearRangeThrow) {
  const IXUDate last = present(at(9999, 12, 31));
  // Each pair leaves the range from 9999-12-31: one month more is January 10000, and 8600 years
  // less is 1399, one year below the limit. The two int limits show that extreme amounts end in
  // the same exception.
  for (const auto& [text, code] :
       {std::pair{"1", YEAR}, std::pair{"1", MONTH}, std::pair{"-8600", YEAR},
        std::pair{"2147483647", MONTH}, std::pair{"-2147483648", YEAR}}) {
    // A try block is used because the message is compared as well as the type; ADD_FAILURE reports
    // a call that returns normally.
    try {
      addToDate(last, amount(text), code);
      ADD_FAILURE() << text << " code " << code;
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "Year is out of valid range: 1400..9999");
    }
  }
  // Time steps never fail, however far they go.
  EXPECT_EQ(addToDate(last, amount("1"), DAY).getTime(),
            at(9999, 12, 31) + boost::gregorian::days(1));
  // Steps in days or smaller units may leave the year range. Such a date still has a value and can
  // be subtracted from itself, but everything that needs its calendar year or month throws, both
  // reading the year and adding a month.
  const IXUDate first = present(at(1400, 1, 1));
  for (const auto& [start, text, code] :
       {std::tuple{last, "2147483647", DAY}, std::tuple{first, "-2147483648", DAY},
        std::tuple{last, "2147483647", SECOND}, std::tuple{first, "-9000000", HOUR},
        std::tuple{last, "100000", DAY}}) {
    const IXUDate far = addToDate(start, amount(text), code);
    EXPECT_TRUE(far.hasValue());
    EXPECT_THROW(datePart(far, YEAR), std::out_of_range) << text;
    EXPECT_THROW(addToDate(far, amount("1"), MONTH), std::out_of_range) << text;
    EXPECT_EQ(dateDifference(far, far, DAY).getInt(), 0);
  }
}

// Differences run from the first date to the second and are cut toward zero, so 23 hours are 0
// days and swapping the dates only flips the sign. Years and months follow the rules of addition:
// from 28 Feb 2023 a full year ends on 29 Feb 2024, hence 0 years on the 28th although 12 months
// have passed. From 31 Jan 2020 to 30 Mar 2024 one day is lacking for the 50th month, which leaves
// 49.
TEST(IXUDateTest, DifferencesCountWholeUnits) {
  const struct {
    ptime a, b;
    int code;
    int expected;
  } cases[] = {
      {at(2023, 2, 28), at(2024, 2, 28), YEAR, 0},
      {at(2023, 2, 28), at(2024, 2, 29), YEAR, 1},
      {at(2023, 2, 28), at(2024, 2, 28), MONTH, 12},
      {at(2000, 6, 15), at(2024, 6, 14), YEAR, 23},
      {at(2000, 6, 15), at(2024, 6, 15), YEAR, 24},
      {at(2024, 6, 15), at(2000, 6, 15), YEAR, -24},
      {at(2023, 1, 31), at(2023, 2, 28), MONTH, 1},
      {at(2023, 1, 31), at(2023, 2, 27), MONTH, 0},
      {at(2023, 2, 28), at(2023, 1, 31), MONTH, -1},
      {at(2020, 1, 31), at(2024, 3, 30), MONTH, 49},
      {at(2024, 1, 1), at(2024, 1, 2, 23, 59), DAY, 1},
      {at(2024, 1, 2, 23, 59), at(2024, 1, 1), DAY, -1},
      {at(2024, 1, 1, 12), at(2024, 1, 2, 11), DAY, 0},
      {at(2024, 1, 1), at(2024, 1, 2, 23, 59), HOUR, 47},
      {at(2024, 1, 1), at(2024, 1, 1, 0, 59, 59), MINUTE, 59},
      {at(2024, 1, 1, 0, 0, 30), at(2024, 1, 1), SECOND, -30},
      {at(2024, 1, 1, 0, 0, 30), at(2024, 1, 1), 7, -30},
  };
  for (const auto& c : cases) {
    const IXURationalNumber d = dateDifference(present(c.a), present(c.b), c.code);
    EXPECT_EQ(d.getInt(), c.expected) << c.a << " to " << c.b << " code " << c.code;
    EXPECT_EQ(flagsOf(d), "");
  }
}

TEST(IXUDateTest, DifferenceOfCenturiesInSecondsExceedsInt) {
  const IXURationalNumber seconds =
      dateDifference(present(at(1400, 1, 1)), present(at(9999, 12, 31)), SECOND);
  // The span is 3,141,084 days of 86,400 seconds, far above the largest int, so the value is
  // compared as text and not through getInt.
  EXPECT_EQ(seconds.getRationalNumber().toString(0, DOWN, ','), "271389657600");
}

TEST(IXUDateTest, DatePartsOfTheTimeOfDay) {
  // The extra half second must be dropped, not rounded up: SECOND has to answer 7.
  const IXUDate date = present(at(2023, 7, 14, 9, 8, 7) + boost::posix_time::milliseconds(500));
  const struct {
    int code;
    int expected;
  } cases[] = {{YEAR, 2023}, {MONTH, 7},  {DAY, 14}, {HOUR, 9},
               {MINUTE, 8},  {SECOND, 7}, {3, 7},    {99, 7}};
  for (const auto& c : cases) {
    const IXURationalNumber part = datePart(date, c.code);
    EXPECT_EQ(part.getInt(), c.expected) << c.code;
    EXPECT_EQ(flagsOf(part), "");
  }
  EXPECT_EQ(datePart(present(at(2023, 7, 14)), HOUR).getInt(), 0);
}

// A date without a value never turns into NaN; the result is 0 and only the flags tell the cases
// apart. Empty leaves no flag, missing gives L and S but not m, and invalid gives i.
TEST(IXUDateTest, DateConstantsGiveZeroOrTheInvalidNumber) {
  const IXUDate date = present(at(2024, 1, 1));
  const struct {
    IXUDate a;
    std::string flags;
  } cases[] = {{EMPTY_DATE, ""}, {MISSING_DATE, "LS"}, {INVALID_DATE, "i"}};
  for (const auto& c : cases) {
    const IXURationalNumber results[] = {dateDifference(c.a, date, DAY),
                                         dateDifference(date, c.a, YEAR), datePart(c.a, MONTH)};
    for (const IXURationalNumber& r : results) {
      EXPECT_FALSE(r.isNaN());
      EXPECT_TRUE(r == IXURationalNumber("0"));
      EXPECT_EQ(flagsOf(r), c.flags);
    }
  }
  // With a value present the real month is returned, and the missing flag only adds the doubts.
  const IXURationalNumber partOfMissing = datePart(IXUDate(at(2024, 3, 1), true, false), MONTH);
  EXPECT_EQ(partOfMissing.getInt(), 3);
  EXPECT_EQ(flagsOf(partOfMissing), "LS");
}

// An empty date loses against any other, and an invalid one wins over all. The missing flag of
// either date passes to the result even when the other date is chosen: the minimum is 2020-01-01,
// yet it is marked missing because of the later date.
TEST(IXUDateTest, LaterAndEarlierOfTwoDates) {
  const IXUDate early = present(at(2020, 1, 1));
  const IXUDate late(at(2021, 1, 1), true, false);
  EXPECT_EQ(maxDate(early, late), late);
  EXPECT_EQ(minDate(early, late), IXUDate(at(2020, 1, 1), true, false));
  EXPECT_EQ(maxDate(EMPTY_DATE, late), late);
  EXPECT_EQ(minDate(early, EMPTY_DATE), early);
  EXPECT_EQ(maxDate(EMPTY_DATE, EMPTY_DATE), EMPTY_DATE);
  EXPECT_EQ(maxDate(EMPTY_DATE, MISSING_DATE), MISSING_DATE);
  EXPECT_EQ(maxDate(INVALID_DATE, early), INVALID_DATE);
  EXPECT_EQ(minDate(early, INVALID_DATE), INVALID_DATE);
  EXPECT_EQ(maxDate(early, early), early);
}

// The time is compared before the flags, and a date without a time sorts after every date with
// one. Equality includes the flags, so the same day with and without the missing flag are two
// elements of a set. Five entries therefore shrink to three, with EMPTY_DATE last.
TEST(IXUDateTest, ValueQuestionsAndOrder) {
  EXPECT_FALSE(EMPTY_DATE.hasValue());
  EXPECT_TRUE(MISSING_DATE.isMissing());
  EXPECT_TRUE(INVALID_DATE.isInvalid());
  const IXUDate missingButSet(at(2024, 1, 1), true, false);
  EXPECT_TRUE(missingButSet.hasValue());
  EXPECT_TRUE(missingButSet.isMissing());
  EXPECT_EQ(missingButSet.asMissing(), missingButSet);
  EXPECT_EQ(INVALID_DATE.asMissing(), IXUDate(boost::posix_time::not_a_date_time, true, true));

  const IXUDate plain = present(at(2024, 1, 1));
  EXPECT_NE(plain, missingButSet);
  EXPECT_TRUE(plain < missingButSet);
  EXPECT_TRUE(present(at(9999, 12, 31, 23, 59, 59)) < EMPTY_DATE);
  EXPECT_TRUE(EMPTY_DATE < MISSING_DATE);
  EXPECT_TRUE(EMPTY_DATE < INVALID_DATE);
  EXPECT_TRUE(present(at(1400, 1, 1)) < present(at(1400, 1, 1, 0, 0, 1)));
  const std::set<IXUDate> dates{plain, missingButSet, EMPTY_DATE, EMPTY_DATE,
                                present(at(2024, 1, 1))};
  EXPECT_EQ(dates.size(), 3u);
  EXPECT_EQ(*dates.rbegin(), EMPTY_DATE);
}

// A range has a value as soon as both ends are set, even if the start lies after the end. Ordering
// looks at the start, then the end, then the first flag and at last the second one, and an empty
// range sorts behind a filled one.
TEST(IXUDateRangeTest, ValueQuestionsAndOrder) {
  const ptime a = at(2024, 1, 1);
  const ptime b = at(2024, 12, 31);
  EXPECT_TRUE(IXUDateRange(b, a, false, false).hasValue());
  EXPECT_FALSE(IXUDateRange(a, boost::posix_time::not_a_date_time, false, false).hasValue());
  EXPECT_FALSE(EMPTY_DATE_RANGE.hasValue());
  EXPECT_TRUE(MISSING_DATE_RANGE.isMissing());
  EXPECT_TRUE(INVALID_DATE_RANGE.isInvalid());
  EXPECT_EQ(EMPTY_DATE_RANGE.asMissing(), MISSING_DATE_RANGE);
  EXPECT_EQ(IXUDateRange(a, b, false, false), IXUDateRange(a, b, false, false));
  EXPECT_NE(IXUDateRange(a, b, false, false), IXUDateRange(a, b, false, true));
  EXPECT_TRUE(IXUDateRange(a, b, true, true) < IXUDateRange(b, a, false, false));
  EXPECT_TRUE(IXUDateRange(a, a, true, true) < IXUDateRange(a, b, false, false));
  EXPECT_TRUE(IXUDateRange(a, b, false, true) < IXUDateRange(a, b, true, false));
  EXPECT_TRUE(IXUDateRange(a, b, false, false) < EMPTY_DATE_RANGE);
  EXPECT_FALSE(EMPTY_DATE_RANGE < EMPTY_DATE_RANGE);
}

}  // namespace
}  // namespace kalvorrules_54_0
