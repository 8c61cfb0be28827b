#include "util/Calendar.h"

#include <gtest/gtest.h>

#include <ctime>

namespace vopa::util {
namespace {

TEST(CalendarTest, LeapYears) {
  struct Case {
    std::int32_t year;
    bool leap;
  };
  const Case cases[] = {{2000, true}, {1900, false}, {2024, true}, {2023, false},
                        {4, true},    {1, false},    {0, false},   {-4, false}};
  for (const auto& c : cases) EXPECT_EQ(isLeapYear(c.year), c.leap) << c.year;
}

TEST(CalendarTest, DayNumbersStartAtTheFirstOfJanuaryOfYearOne) {
  EXPECT_EQ(dayNumber(1, 1, 1), 1);
  EXPECT_EQ(dayNumber(1, 12, 31), 365);
  EXPECT_EQ(dayNumber(2, 1, 1), 366);
  EXPECT_EQ(dayNumber(2024, 3, 1) - dayNumber(2024, 2, 28), 2);
  EXPECT_EQ(dayNumber(2001, 1, 1) - dayNumber(2000, 1, 1), 366);
  EXPECT_EQ(dayNumber(2101, 1, 1) - dayNumber(2100, 1, 1), 365);
}

TEST(CalendarTest, MonthsOfTheYear) {
  EXPECT_EQ(daysBeforeMonth(1, 2024), 0);
  EXPECT_EQ(daysBeforeMonth(0, 2024), 0);
  EXPECT_EQ(daysBeforeMonth(3, 2024), 60);
  EXPECT_EQ(daysBeforeMonth(3, 2023), 59);
  EXPECT_EQ(daysBeforeMonth(12, 2023), 334);
  EXPECT_EQ(daysBeforeMonth(99, 2023), 365);
  EXPECT_EQ(monthOfDayOfYear(1, 2023), 1);
  EXPECT_EQ(monthOfDayOfYear(31, 2023), 1);
  EXPECT_EQ(monthOfDayOfYear(32, 2023), 2);
  EXPECT_EQ(monthOfDayOfYear(60, 2023), 3);
  EXPECT_EQ(monthOfDayOfYear(60, 2024), 2);
  EXPECT_EQ(monthOfDayOfYear(365, 2023), 12);
  EXPECT_EQ(monthOfDayOfYear(400, 2023), 12);
}

TEST(CalendarTest, SystemTimeToTimeValue) {
  TimeValue time{-1, -1};
  const std::uint64_t fileTime = 116444736000000000ULL + 15000000ULL + 12340ULL;
  EXPECT_EQ(fileTimeToTimeval(&time, &fileTime), 0);
  EXPECT_EQ(time.seconds, 1);
  EXPECT_EQ(time.microseconds, 501234);
  EXPECT_EQ(fileTimeToTimeval(nullptr, &fileTime), 0);
  EXPECT_EQ(fileTimeToTimeval(&time, nullptr), 0);
  EXPECT_EQ(time.seconds, 1);
}

TEST(CalendarTest, CurrentTime) {
  TimeValue time{};
  TimeZoneValue zone{-1, -1};
  const std::time_t before = std::time(nullptr);
  EXPECT_EQ(gettimeofday(&time, &zone), 0);
  EXPECT_GE(time.seconds, before);
  // time() reads the coarse clock, which may still show the previous second.
  EXPECT_LE(time.seconds, std::time(nullptr) + 1);
  EXPECT_GE(time.microseconds, 0);
  EXPECT_LT(time.microseconds, 1000000);
  EXPECT_EQ(zone.minutesWest, static_cast<std::int32_t>(::timezone / 60));
  EXPECT_EQ(gettimeofday(nullptr, nullptr), 0);

  std::tm local{};
  const std::int64_t seconds = localTimeNow(local);
  EXPECT_GE(seconds, before);
  EXPECT_GE(local.tm_year + 1900, 2024);
  const std::int32_t millis = millisecondsNow();
  EXPECT_GE(millis, 0);
  EXPECT_LT(millis, 1000);
}

}  // namespace
}  // namespace vopa::util
