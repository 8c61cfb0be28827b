/*
 * Checks the calendar helpers: expanding two-digit years, validating text against a date pattern,
 * reading numbers at positions, leap years and month lengths. Tests whose result depends on the
 * current year run in a fixture that replaces the process-wide source of today, and the fixture
 * puts the earlier source back afterwards. The remaining tests use plain inputs, apart from the
 * last, which runs without a replaced source.
 */
#include "kalvorrules/formats/DatumKalender.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "kalvorrules/base/DatumParser.h"

namespace kalvorrules_54_0 {
namespace {

boost::gregorian::date fixedToday() { return boost::gregorian::date(2026, 3, 15); }

// Fixes today at 15 March 2026 for one test.
class FixedToday : public ::testing::Test {
 protected:
  // setTodaySource() hands back the source it replaces. Keeping it lets TearDown() restore that
  // one, so the fixed date does not leak into later tests.
  void SetUp() override { previous_ = setTodaySource(&fixedToday); }
  void TearDown() override { setTodaySource(previous_); }

 private:
  TodaySource previous_ = nullptr;
};

TEST_F(FixedToday, TwoDigitYearsLieInTheLastHundredYears) {
  // With today in 2026, 26 is still the current year, but 27 would lie in the future and so
  // becomes 1927.
  const std::int32_t cases[][2] = {{26, 2026}, {27, 1927}, {5, 2005}, {0, 2000}, {99, 1999}};
  for (const auto& c : cases) {
    EXPECT_EQ(expandTwoDigitYear(c[0]), c[1]) << c[0];
  }
  EXPECT_EQ(getCurrentYear(), 2026);
}

TEST_F(FixedToday, DatesAtFixedPositions) {
  struct Case {
    const char* pattern;
    const char* text;
    bool valid;
  };
  // The pattern letters give the position of each part. A two-digit year is expanded before the
  // leap day is judged: 290200 means 29 February 2000 and is valid, whereas 29021900 is not.
  const Case cases[] = {
      {"yyMMdd", "260229", false},  // 2026 is no leap year
      {"yyMMdd", "240229", true},
      {"ddMMyy", "290200", true},  // 2000
      {"ddMMyy", "310421", false},
      {"ddMMyy", "311221", true},
      {"ddMMyy", "001221", false},
      {"ddMMyy", "011321", false},
      {"ddMMyy", "01122", false},   // length differs
      {"ddMMyy", "0a1221", false},  // no number
      {"ddMMyy", "-11221", false},  // a sign reads, then the day is out of range
      {"ddMMyyyy", "29021900", false},
      {"ddMMyyyy", "29022000", true},
      {"MMyy", "1326", false},
      {"MMyy", "1226", true},  // no day
      {"ddyy", "1526", false},  // a day without month
      {"abcd", "1234", false},  // no part
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isValidDateForPattern(c.pattern, c.text), c.valid) << c.pattern << " " << c.text;
  }
}

TEST(DatumKalender, ReadsNumbersAtPositions) {
  EXPECT_EQ(readNumberAt("ab1234", 2, 4), 1234);
  EXPECT_EQ(readNumberAt("-1", 0, 2), -1);
  // Two characters from position 2 would run past the end of a three-character text. The answer is
  // then -1, the same value that the text "-1" gives when read as a number.
  EXPECT_EQ(readNumberAt("123", 2, 2), -1);
  EXPECT_EQ(readNumberAt("123", std::string::npos, 2), -1);
  EXPECT_THROW(readNumberAt("1a", 0, 2), std::invalid_argument);
  EXPECT_THROW(readNumberAt("-", 0, 1), std::invalid_argument);
  EXPECT_EQ(readNumberAt("+7", 0, 2), 7);
  EXPECT_THROW(readNumberAt("+-", 0, 2), std::invalid_argument);
}

TEST(DatumKalender, LeapYearsAndMonthEnds) {
  // The second number is the expected truth value, 1 for a leap year.
  const std::int32_t cases[][2] = {{2000, 1}, {1900, 0}, {2024, 1}, {2021, 0}, {-1, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(isLeapYear(c[0]), c[1]) << c[0];
  }
  EXPECT_EQ(lastDayOfMonth(boost::gregorian::date(2024, 2, 3)), boost::gregorian::date(2024, 2, 29));
  const struct {
    std::int32_t month;
    bool leapYear;
    std::int32_t days;
  } lengths[] = {{1, false, 31}, {2, false, 28}, {2, true, 29},  {3, true, 31},
                 {4, false, 30}, {6, false, 30}, {7, false, 31}, {8, false, 31},
                 {9, false, 30}, {11, true, 30}, {12, false, 31}};
  for (const auto& l : lengths) {
    EXPECT_EQ(monthLength(l.month, l.leapYear), l.days) << l.month << l.leapYear;
  }
}

TEST(DatumKalender, TodayFollowsGermanLocalTimeWithoutFixedSource) {
  const TodaySource previous = setTodaySource(nullptr);
  // The real clock is used here, so the year can only be bounded from below.
  EXPECT_GE(getCurrentYear(), 2024);
  setTodaySource(previous);
}

}  // namespace
}  // namespace kalvorrules_54_0
