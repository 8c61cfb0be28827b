#include "util/VopaDate.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>
#include <boost/numeric/conversion/converter_policies.hpp>

namespace vopa::util {
namespace {

std::string full(const VopaDate& date) { return date.format("%d.%m.%Y %H:%M:%S.%X"); }

TEST(ParseDateTimeTest, ReadsFixedWidthFields) {
  struct Case {
    const char* text;
    const char* parsed;
  };
  const Case cases[] = {
      {"20250131143005", "31.01.2025 14:30:05.000"},   {"2025", "00.00.2025 00:00:00.000"},
      {"202501", "00.01.2025 00:00:00.000"},           {" 2025 1 31", "31.01.2025 00:00:00.000"},
      {"2025013114300599", "31.01.2025 14:30:05.000"}, {"20250131x", "31.01.2025 00:00:00.000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    VopaDate date(1999, 9, 9, 9, 9, 9, 9);
    EXPECT_TRUE(parseDateTime(c.text, date));
    EXPECT_EQ(full(date), c.parsed);
  }
}

TEST(ParseDateTimeTest, RefusesTextWithoutALeadingNumber) {
  for (const char* text : {"", "   ", "abc", "x2025", "-"}) {
    SCOPED_TRACE(text);
    VopaDate date(1999, 9, 9, 9, 9, 9, 9);
    EXPECT_FALSE(parseDateTime(text, date));
    EXPECT_EQ(full(date), "09.09.1999 09:09:09.009");
  }
}

TEST(VopaDateTest, TextPutsTheTimeFirst) {
  const VopaDate date(2025, 1, 31, 14, 30, 5, 0);
  EXPECT_EQ(date.toString(), "14:30:05 31.01.2025");
  EXPECT_EQ(date.format("%c|%d.%m.%Y|%H:%M:%S"), "14:30:05 31.01.2025|31.01.2025|14:30:05");
}

TEST(VopaDateTest, ReadsDateThenTime) {
  EXPECT_EQ(full(VopaDate(std::string("31.01.2025 14:30:05"))), "31.01.2025 14:30:05.000");
  EXPECT_EQ(full(VopaDate(std::string("31.01.2025"))), "31.01.2025 00:00:00.000");
  EXPECT_THROW(VopaDate(std::string("31.01.2025 14:xx:05")), boost::bad_lexical_cast);
}

TEST(VopaDateTest, MillisecondsAndComparison) {
  const VopaDate a(1, 1, 1, 0, 0, 1, 5);
  EXPECT_EQ(a.toMilliseconds(), 86400000 + 1005);
  EXPECT_LT(VopaDate(2024, 12, 31, 23, 59, 59, 999), VopaDate(2025, 1, 1, 0, 0, 0, 0));
  EXPECT_EQ(VopaDate(2025, 1, 1, 25, 0, 0, 0), VopaDate(2025, 1, 1, 0, 0, 0, 0));
  EXPECT_GT(VopaDate(2025, 1, 2, 0, 0, 0, 0), VopaDate(2025, 1, 1, 23, 0, 0, 0));
}

TEST(VopaDateTest, DifferenceSplitsTheDistance) {
  const VopaDate later(2025, 1, 31, 14, 30, 5, 250);
  const VopaDate earlier(2025, 1, 1, 12, 0, 0, 0);
  const DateDifference forward = later.difference(earlier);
  EXPECT_EQ(forward.positive, 1);
  EXPECT_EQ(forward.days, 30);
  EXPECT_EQ(forward.hours, 2);
  EXPECT_EQ(forward.minutes, 30);
  EXPECT_EQ(forward.seconds, 5);
  EXPECT_EQ(forward.milliseconds, 250);
  const DateDifference backward = earlier.difference(later);
  EXPECT_EQ(backward.positive, 0);
  EXPECT_EQ(backward.days, 30);
  EXPECT_EQ(later.difference(later).positive, 1);
  EXPECT_THROW(VopaDate(10000000, 1, 1, 0, 0, 0, 0).difference(earlier),
               boost::numeric::positive_overflow);
}

TEST(VopaDateTest, DayArithmetic) {
  VopaDate date(2024, 12, 31, 10, 0, 0, 0);
  EXPECT_EQ(full(date + 1), "01.01.2025 10:00:00.000");
  EXPECT_EQ(full(VopaDate(2024, 3, 1, 0, 0, 0, 0) - 1), "29.02.2024 00:00:00.000");
  date -= 366;
  EXPECT_EQ(full(date), "31.12.2023 10:00:00.000");
  date += 1;
  EXPECT_EQ(full(date), "01.01.2024 10:00:00.000");
}

TEST(VopaDateTest, AddCarriesTheTimeIntoTheCalendar) {
  VopaDate date(2024, 12, 31, 23, 30, 0, 0);
  date.add(0, 0, 0, 1, 0, 0, 0);
  EXPECT_EQ(full(date), "01.01.2025 00:30:00.000");
  VopaDate monthEnd(2024, 1, 31, 12, 0, 0, 0);
  monthEnd.add(0, 1, 1, 0, 0, 0, 0);
  EXPECT_EQ(full(monthEnd), "01.03.2024 12:00:00.000");
  VopaDate years(2024, 2, 29, 0, 0, 0, 0);
  years.add(1, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(full(years), "28.02.2025 00:00:00.000");
}

TEST(VopaDateTest, SubtractBorrowsFromTheCalendar) {
  VopaDate date(2024, 3, 1, 1, 0, 0, 0);
  date.subtract(0, 0, 0, 2, 0, 0, 0);
  EXPECT_EQ(full(date), "29.02.2024 23:00:00.000");
  VopaDate months(2024, 3, 31, 8, 0, 0, 0);
  months.subtract(0, 1, 0, 0, 0, 0, 0);
  EXPECT_EQ(full(months), "29.02.2024 08:00:00.000");
  VopaDate all(2025, 1, 1, 0, 0, 0, 0);
  all.subtract(1, 0, 1, 0, 0, 0, 1);
  EXPECT_EQ(full(all), "30.12.2023 23:59:59.999");
}

TEST(VopaDateTest, DefaultIsNow) {
  const VopaDate now;
  const SimpleDate today;
  EXPECT_GE(now.getYear(), 2024);
  EXPECT_LE(std::abs(now.getDayNumber() - today.getDayNumber()), 1);
}

}  // namespace
}  // namespace vopa::util
