#include "util/SimpleDate.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

#include "util/Calendar.h"

namespace vopa::util {
namespace {

TEST(SimpleDateTest, FormatsEveryPlaceholder) {
  const SimpleDate date(2025, 1, 31);
  struct Case {
    const char* pattern;
    const char* text;
  };
  const Case cases[] = {{"%d.%m.%Y", "31.01.2025"},
                        {"%F", "31.01.2025"},
                        {"%D", "31.01.25"},
                        {"%e", "1"},
                        {"%C", "20"},
                        {"%y", "25"},
                        {"%H", "%H"}};
  for (const auto& c : cases) EXPECT_EQ(date.format(c.pattern), c.text) << c.pattern;
  EXPECT_EQ(date.toString(), "31.01.2025");
  EXPECT_EQ(SimpleDate(5, 3, 4).toString(), "04.03.0005");
}

TEST(SimpleDateTest, MillisGiveEveryDayBack) {
  for (std::int64_t day = dayNumber(1, 1, 1); day < dayNumber(2401, 3, 1); ++day) {
    SimpleDate date(1, 1, 1);
    date.setMillis(day * kMillisPerDay + 12345);
    ASSERT_EQ(date.getDayNumber(), day);
    ASSERT_GE(date.getDay(), 1);
    ASSERT_LE(date.getDay(), 31);
    ASSERT_GE(date.getMonth(), 1);
    ASSERT_LE(date.getMonth(), 12);
  }
}

TEST(SimpleDateTest, MonthEndsSurviveTheRoundTrip) {
  const SimpleDate dates[] = {{2025, 1, 31},  {2025, 2, 28},  {2024, 2, 29}, {2025, 4, 30},
                              {2025, 12, 31}, {2024, 12, 31}, {2000, 2, 29}, {1900, 2, 28},
                              {1, 1, 1},      {1, 12, 31},    {9999, 12, 31}};
  for (const auto& original : dates) {
    SimpleDate date(7, 7, 7);
    date.setMillis(original.getMillis());
    EXPECT_EQ(date.toString(), original.toString());
  }
  EXPECT_EQ(SimpleDate(2024, 12, 31).getDayOfYear(), 366);
}

TEST(SimpleDateTest, AddsAndSubtractsDays) {
  SimpleDate date(2024, 12, 31);
  date.addDays(1);
  EXPECT_EQ(date.toString(), "01.01.2025");
  SimpleDate march(2024, 3, 1);
  march.subtractDays(1);
  EXPECT_EQ(march.toString(), "29.02.2024");
  EXPECT_EQ(SimpleDate(2024, 1, 1).plusDays(366).toString(), "01.01.2025");
  EXPECT_EQ(SimpleDate(2024, 1, 1).minusDays(1).toString(), "31.12.2023");
}

TEST(SimpleDateTest, AddDateMovesYearsMonthsThenDaysOnTheCalendar) {
  struct Case {
    SimpleDate start;
    std::int32_t years, months;
    std::int64_t days;
    const char* added;
    const char* subtracted;
  };
  const Case cases[] = {
      {{2024, 1, 31}, 0, 1, 0, "29.02.2024", "31.12.2023"},
      {{2024, 2, 29}, 1, 0, 0, "28.02.2025", "28.02.2023"},
      {{2024, 1, 15}, 0, 13, 0, "15.02.2025", "15.12.2022"},
      {{2024, 12, 25}, 0, 0, 10, "04.01.2025", "15.12.2024"},
      {{2024, 3, 31}, 1, 1, 1, "01.05.2025", "27.02.2023"},
      {{2024, 6, 15}, 0, 0, 0, "15.06.2024", "15.06.2024"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start.toString());
    EXPECT_EQ(c.start.plusDate(c.years, c.months, c.days).toString(), c.added);
    EXPECT_EQ(c.start.minusDate(c.years, c.months, c.days).toString(), c.subtracted);
  }
}

TEST(SimpleDateTest, ComparesByDay) {
  EXPECT_LT(SimpleDate(2024, 12, 31), SimpleDate(2025, 1, 1));
  EXPECT_EQ(SimpleDate(2024, 1, 32), SimpleDate(2024, 2, 1));
  EXPECT_GE(SimpleDate(2024, 2, 1), SimpleDate(2024, 1, 32));
  EXPECT_NE(SimpleDate(2024, 2, 1), SimpleDate(2024, 2, 2));
}

TEST(SimpleDateTest, ParsesTheDateText) {
  SimpleDate date(1, 1, 1);
  date.parse("31.01.2025");
  EXPECT_EQ(date.getYear(), 2025);
  EXPECT_EQ(date.getMonth(), 1);
  EXPECT_EQ(date.getDay(), 31);
  EXPECT_THROW(date.parse("31.Jan.2025"), boost::bad_lexical_cast);
  EXPECT_THROW(date.parse(""), boost::bad_lexical_cast);
}

}  // namespace
}  // namespace vopa::util
