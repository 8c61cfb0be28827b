/*
 * Tests the conversion from UTC to German local time against fixed values, against the C library's
 * zone data and against the running clock. For the second check, BerlinZone switches the TZ
 * variable of the whole process. Its static localTime therefore yields German time only while an
 * instance is alive.
 */
#include "kalvorrules/base/GermanLocalTime.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace kalvorrules_54_0 {
namespace {

using boost::posix_time::ptime;

ptime at(int year, int month, int day, int hour, int minute, int second) {
  return ptime(boost::gregorian::date(year, month, day),
               boost::posix_time::time_duration(hour, minute, second));
}

// Runs the system's conversion under the Europe/Berlin zone data, restoring TZ afterwards.
class BerlinZone {
 public:
  BerlinZone() {
    // The value is copied into a string first, because the pointer from getenv may no longer be
    // valid once setenv changes the variable.
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
    setenv("TZ", "Europe/Berlin", 1);
    // localtime_r need not reread TZ itself, so tzset must follow each change.
    tzset();
  }
  ~BerlinZone() {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      // An unset TZ differs from an empty one, so the optional remembers which it was.
      unsetenv("TZ");
    }
    tzset();
  }
  // A copy's destructor would restore TZ while the first object still relies on it.
  BerlinZone(const BerlinZone&) = delete;
  BerlinZone& operator=(const BerlinZone&) = delete;

  static ptime localTime(const ptime& utc) {
    const std::time_t seconds = (utc - ptime(boost::gregorian::date(1970, 1, 1))).total_seconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return at(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
              local.tm_sec);
  }

 private:
  std::optional<std::string> saved_;
};

TEST(GermanLocalTimeTest, SwitchesAtOneOClockUtc) {
  // At 01:00:00 UTC on 31 March local time jumps from 01:59:59 to 03:00:00; at 01:00:00 UTC on 27
  // October it falls from 02:59:59 back to 02:00:00.
  const struct {
    ptime utc, local;
  } cases[] = {
      {at(2024, 3, 31, 0, 59, 59), at(2024, 3, 31, 1, 59, 59)},
      {at(2024, 3, 31, 1, 0, 0), at(2024, 3, 31, 3, 0, 0)},
      {at(2024, 10, 27, 0, 59, 59), at(2024, 10, 27, 2, 59, 59)},
      {at(2024, 10, 27, 1, 0, 0), at(2024, 10, 27, 2, 0, 0)},
      {at(2024, 12, 31, 23, 30, 0), at(2025, 1, 1, 0, 30, 0)},
      {at(2024, 7, 1, 22, 0, 0), at(2024, 7, 2, 0, 0, 0)},
  };
  for (const auto& c : cases) EXPECT_EQ(toGermanLocalTime(c.utc), c.local) << c.utc;
  EXPECT_EQ(germanLocalDate(at(2024, 12, 31, 23, 30, 0)), boost::gregorian::date(2025, 1, 1));
}

TEST(GermanLocalTimeTest, AgreesWithTheSystemZoneDataAcross2024) {
  const BerlinZone berlin;
  // Every hour of the year, and each second around the two switches.
  for (ptime utc = at(2024, 1, 1, 0, 0, 0); utc < at(2025, 1, 1, 0, 0, 0);
       utc += boost::posix_time::hours(1)) {
    // Stops at the first mismatch, since a wrong offset could otherwise report thousands of the
    // 8784 hours.
    ASSERT_EQ(toGermanLocalTime(utc), BerlinZone::localTime(utc)) << utc;
  }
  for (const ptime& switchAt : {at(2024, 3, 31, 1, 0, 0), at(2024, 10, 27, 1, 0, 0)}) {
    for (int s = -5; s <= 5; ++s) {
      const ptime utc = switchAt + boost::posix_time::seconds(s);
      EXPECT_EQ(toGermanLocalTime(utc), BerlinZone::localTime(utc)) << utc;
    }
  }
}

TEST(GermanLocalTimeTest, NowIsWholeSecondsOfGermanTime) {
  // The two readings bracket the calls, so a second or midnight passing in between does not fail
  // the test.
  const ptime before = toGermanLocalTime(boost::posix_time::second_clock::universal_time());
  const ptime now = germanLocalNow();
  const boost::gregorian::date today = germanLocalToday();
  const ptime after = toGermanLocalTime(boost::posix_time::second_clock::universal_time());
  EXPECT_EQ(now.time_of_day().fractional_seconds(), 0);
  EXPECT_LE(before, now);
  EXPECT_LE(now, after);
  EXPECT_LE(before.date(), today);
  EXPECT_LE(today, after.date());
}

}  // namespace
}  // namespace kalvorrules_54_0
