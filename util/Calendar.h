#pragma once

#include <cstdint>
#include <ctime>

// Calendar arithmetic of the proleptic Gregorian calendar and the readings of the system
// clock that the date classes use.
namespace vopa::util {

inline constexpr std::int64_t kMillisPerDay = 86400000;

// Days of the months before `month` in `year` (0 for month 1 and below; months beyond 12
// count as 12).
std::int32_t daysBeforeMonth(std::int32_t month, std::int32_t year);

// The month (1 to 12) holding the 1-based day of the year; 12 beyond the year's end.
std::int32_t monthOfDayOfYear(std::int32_t dayOfYear, std::int32_t year);

// Divisible by 4, and not by 100 unless by 400; years below 1 never are.
bool isLeapYear(std::int32_t year);

// The Rata Die number of a date: 1 January of year 1 is day 1.
std::int64_t dayNumber(std::int32_t year, std::int32_t month, std::int32_t day);

// The millisecond part (0 to 999) of the current time.
std::int32_t millisecondsNow();

// Fills `local` with the current local calendar time; returns the seconds since 1970.
std::int64_t localTimeNow(std::tm& local);

struct TimeValue {
  std::int64_t seconds;       // since 1970-01-01 00:00 UTC
  std::int32_t microseconds;  // 0 to 999999
};

struct TimeZoneValue {
  std::int32_t minutesWest;  // of UTC, standard time
  std::int32_t daylight;     // non-zero when the zone observes daylight saving
};

// The current time and, when asked, the local time zone; either pointer may be null.
// Returns 0.
int gettimeofday(TimeValue* time, TimeZoneValue* zone);

// The time of a system time in 100-nanosecond units since 1601-01-01 UTC. Returns 0; does
// nothing when `time` is null.
int fileTimeToTimeval(TimeValue* time, const std::uint64_t* fileTime);

}  // namespace vopa::util
