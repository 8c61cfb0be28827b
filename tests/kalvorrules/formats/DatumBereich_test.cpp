/*
 * Checks how dates and times are built from numbers, how a date is joined with a time of day, and
 * when two date ranges overlap. Number input that forms no date or time gives not_a_date_time
 * instead of an exception, while a range built from such a value throws. The cases sit in tables
 * whose expected points are written as text and converted by one small helper.
 */
#include "kalvorrules/formats/DatumBereich.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <stdexcept>
#include <vector>

#include "kalvorrules/base/ValidationLogger.h"

namespace kalvorrules_54_0 {
namespace {

using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

ptime at(const char* text) { return time_from_string(text); }

TEST(DatumBereich, DatesFromNumbers) {
  struct Case {
    std::uint16_t day, month, year;
    const char* expected;  // empty: not a date
  };
  // The pairs around 1399/1400 and 9999/10000 pin both ends of the accepted years. 29 February is
  // tried in 2021 and in the leap year 2020.
  const Case cases[] = {
      {29, 2, 2021, ""},         {29, 2, 2020, "2020-02-29 00:00:00"},
      {1, 1, 1399, ""},          {1, 1, 1400, "1400-01-01 00:00:00"},
      {31, 12, 9999, "9999-12-31 00:00:00"}, {1, 1, 10000, ""},
      {0, 5, 2021, ""},          {31, 4, 2021, ""},
      {1, 13, 2021, ""},         {32, 1, 2021, ""},
  };
  for (const Case& c : cases) {
    const ptime date = makeDate(c.day, c.month, c.year);
    // The text is wrapped in a std::string to compare its content; an empty one selects the
    // not-a-date check, since time_from_string could not turn it into a point.
    if (std::string(c.expected).empty()) {
      EXPECT_TRUE(date.is_not_a_date_time()) << c.day << "." << c.month << "." << c.year;
    } else {
      EXPECT_EQ(date, at(c.expected));
    }
  }
}

TEST(DatumBereich, TimesFromNumbers) {
  // A time of day is carried by a full time point, with 1970-01-01 as its date part.
  EXPECT_EQ(makeTime(23, 59, 59), at("1970-01-01 23:59:59"));
  EXPECT_EQ(makeTime(0, 0, 0), at("1970-01-01 00:00:00"));
  EXPECT_TRUE(makeTime(24, 0, 0).is_not_a_date_time());
  EXPECT_TRUE(makeTime(-1, 0, 0).is_not_a_date_time());
  EXPECT_TRUE(makeTime(0, 60, 0).is_not_a_date_time());
  EXPECT_TRUE(makeTime(0, 0, -5).is_not_a_date_time());
}

TEST(DatumBereich, CombinesDateAndTimeOfDay) {
  EXPECT_EQ(combineDateAndTime(at("2021-05-05 00:00:00"), at("1970-01-01 13:30:00")),
            at("2021-05-05 13:30:00"));
  // The clock of the first argument and the date of the second are dropped: 08:00 on 5 May joined
  // with 13:30 on 3 January 1970 gives 5 May at 13:30.
  EXPECT_EQ(combineDateAndTime(at("2021-05-05 08:00:00"), at("1970-01-03 13:30:00")),
            at("2021-05-05 13:30:00"));
  EXPECT_TRUE(combineDateAndTime(ptime(), at("1970-01-01 13:30:00")).is_not_a_date_time());
  EXPECT_TRUE(combineDateAndTime(at("2021-05-05 00:00:00"), ptime()).is_not_a_date_time());
}

TEST(DatumBereich, OverlapOfClosedRanges) {
  ValidationLogger logger(nullptr);
  auto range = [&](const char* from, const char* to) {
    return DatumBereich(at(from), at(to), logger);
  };
  struct Case {
    DatumBereich a, b;
    bool overlaps;
  };
  const Case cases[] = {
      {range("2021-05-01 00:00:00", "2021-05-10 00:00:00"),
       range("2021-05-10 00:00:00", "2021-05-20 00:00:00"), true},  // touching
      {range("2021-05-01 00:00:00", "2021-05-09 00:00:00"),
       range("2021-05-10 00:00:00", "2021-05-20 00:00:00"), false},
      {range("2021-05-01 00:00:00", "2021-05-31 00:00:00"),
       range("2021-05-10 00:00:00", "2021-05-20 00:00:00"), true},  // contained
      {range("2021-05-20 00:00:00", "2021-05-01 00:00:00"),
       range("2021-05-10 00:00:00", "2021-05-12 00:00:00"), false},  // not ordered
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.overlaps(c.b), c.overlaps);
    // Overlap must not depend on which range is asked, so each pair is also tested the other way
    // round.
    EXPECT_EQ(c.b.overlaps(c.a), c.overlaps);
  }
  const DatumBereich mai = range("2021-05-01 00:00:00", "2021-05-31 00:00:00");
  // The first range misses May and the second touches its last point, so the search has to go on
  // past a miss.
  EXPECT_TRUE(mai.overlapsAny({range("2021-01-01 00:00:00", "2021-01-31 00:00:00"),
                               range("2021-05-31 00:00:00", "2021-06-30 00:00:00")}));
  EXPECT_FALSE(mai.overlapsAny({range("2021-01-01 00:00:00", "2021-01-31 00:00:00")}));
  // An empty list contains nothing to overlap with, so the answer is false.
  EXPECT_FALSE(mai.overlapsAny({}));
}

TEST(DatumBereich, RefusesMissingPoints) {
  ValidationLogger logger(nullptr);
  try {
    DatumBereich(ptime(), at("2021-05-01 00:00:00"), logger);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(),
                 "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen "
                 "werden.");
  }
  // The end point is checked as well as the start.
  EXPECT_THROW(DatumBereich(at("2021-05-01 00:00:00"), ptime(), logger), std::runtime_error);
}

}  // namespace
}  // namespace kalvorrules_54_0
