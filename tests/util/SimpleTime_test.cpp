#include "util/SimpleTime.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

namespace vopa::util {
namespace {

TEST(SimpleTimeTest, FormatsEveryPlaceholder) {
  const SimpleTime time(14, 30, 5, 7);
  struct Case {
    const char* pattern;
    const char* text;
  };
  const Case cases[] = {{"%H:%M:%S", "14:30:05"}, {"%T", "14:30:05"},    {"%R", "14:30"},
                        {"%I %p", "02 pm"},       {"%r", "02:30:05 pm"}, {"%X", "007"},
                        {"%H%H", "1414"},         {"%d", "%d"},          {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(time.format(c.pattern), c.text) << c.pattern;
  EXPECT_EQ(time.toString(), "14:30:05");
}

TEST(SimpleTimeTest, TwelveHourClock) {
  struct Case {
    std::int32_t hour;
    std::int32_t minute;
    const char* text;
  };
  const Case cases[] = {
      {0, 30, "12 am"}, {11, 59, "11 am"}, {12, 30, "12 pm"}, {13, 5, "01 pm"}, {23, 0, "11 pm"}};
  for (const auto& c : cases) {
    EXPECT_EQ(SimpleTime(c.hour, c.minute, 0, 0).format("%I %p"), c.text) << c.hour;
  }
}

TEST(SimpleTimeTest, MillisOfDayCountOutOfRangePartsAsZero) {
  EXPECT_EQ(SimpleTime(1, 2, 3, 4).getMillisOfDay(), 3723004);
  EXPECT_EQ(SimpleTime(25, 2, 3, 4).getMillisOfDay(), 123004);
  EXPECT_EQ(SimpleTime(1, 60, -1, 4).getMillisOfDay(), 3600004);
  EXPECT_EQ(SimpleTime(0, 0, 0, 5000).getMillisOfDay(), 5000);
  EXPECT_EQ(SimpleTime(1, 2, 3, 4).getSecondsOfDay(), 3723);
  EXPECT_EQ(SimpleTime(25, 0, 0, 0), SimpleTime(0, 0, 0, 0));
  EXPECT_LT(SimpleTime(25, 0, 0, 0), SimpleTime(0, 0, 0, 1));
}

TEST(SimpleTimeTest, SetMillisOfDayAcceptsOnlyOneDay) {
  SimpleTime time(1, 1, 1, 1);
  time.setMillisOfDay(86399999);
  EXPECT_EQ(time.format("%T.%X"), "23:59:59.999");
  time.setMillisOfDay(86400000);
  EXPECT_EQ(time.format("%T.%X"), "00:00:00.000");
  time.setMillisOfDay(-1);
  EXPECT_EQ(time.format("%T.%X"), "00:00:00.000");
  time.setSecondsOfDay(3661);
  EXPECT_EQ(time.format("%T.%X"), "01:01:01.000");
}

TEST(SimpleTimeTest, AddCarriesDays) {
  SimpleTime time(23, 30, 0, 0);
  EXPECT_EQ(time.add(1, 0, 0, 0), 1);
  EXPECT_EQ(time.toString(), "00:30:00");
  EXPECT_EQ(time.add(0, 10, 0, 0), 0);
  EXPECT_EQ(time.toString(), "00:40:00");
  EXPECT_EQ((SimpleTime(10, 0, 0, 0) + SimpleTime(15, 0, 0, 0)).toString(), "01:00:00");
}

TEST(SimpleTimeTest, SubtractBorrowsFromTheDayBefore) {
  SimpleTime time(1, 0, 0, 0);
  EXPECT_EQ(time.subtract(2, 0, 0, 0), -1);
  EXPECT_EQ(time.toString(), "23:00:00");
  EXPECT_EQ(time.subtract(0, 30, 0, 0), 0);
  EXPECT_EQ(time.toString(), "22:30:00");
  EXPECT_EQ(time.subtract(22, 30, 0, 0), 0);
  EXPECT_EQ(time.toString(), "00:00:00");
  EXPECT_EQ((SimpleTime(0, 0, 0, 0) - SimpleTime(0, 0, 0, 1)).format("%T.%X"), "23:59:59.999");
}

TEST(SimpleTimeTest, ParsesTheTimeText) {
  SimpleTime time(9, 9, 9, 9);
  time.parse("14:30:05");
  EXPECT_EQ(time.format("%T.%X"), "14:30:05.000");
  time.parse("at 07:8:9");
  EXPECT_EQ(time.toString(), "07:08:09");
  EXPECT_THROW(time.parse("14:3x:05"), boost::bad_lexical_cast);
  EXPECT_THROW(time.parse("14:30"), boost::bad_lexical_cast);
}

TEST(SimpleTimeTest, DefaultIsAValidTimeOfDay) {
  const SimpleTime now;
  EXPECT_GE(now.getHour(), 0);
  EXPECT_LE(now.getHour(), 23);
  EXPECT_GE(now.getMillisecond(), 0);
  EXPECT_LE(now.getMillisecond(), 999);
}

}  // namespace
}  // namespace vopa::util
