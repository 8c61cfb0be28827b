/*
 * Does the date arithmetic from two month-length tables chosen by the leap-year rule, and takes
 * the current time from the platform clock. The day-of-year and day-number functions share those
 * tables, while gettimeofday passes the clock's file time through fileTimeToTimeval.
 */
#include "util/Calendar.h"

#include <algorithm>

#include "util/platform/Clock.h"

namespace vopa::util {
namespace {

constexpr std::int32_t kCommonYear[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::int32_t kLeapYear[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

const std::int32_t* monthLengths(std::int32_t year) {
  return isLeapYear(year) ? kLeapYear : kCommonYear;
}

}  // namespace

std::int32_t daysBeforeMonth(std::int32_t month, std::int32_t year) {
  const std::int32_t* lengths = monthLengths(year);
  std::int32_t days = 0;
  // The cap at 13 keeps m - 1 inside the 12 entries. March 2024 gives 31 + 29 = 60.
  for (std::int32_t m = 1; m < std::min(month, 13); ++m) days += lengths[m - 1];
  return days;
}

std::int32_t monthOfDayOfYear(std::int32_t dayOfYear, std::int32_t year) {
  // Also catches zero and negative days, which yield month 1.
  if (dayOfYear <= 31) return 1;
  const std::int32_t* lengths = monthLengths(year);
  std::int32_t cumulative = 0;
  for (std::int32_t m = 1; m <= 12; ++m) {
    cumulative += lengths[m - 1];
    // Day 60 is March in a common year (59 < 60 <= 90) but February in a leap year (60 >= 60).
    if (cumulative >= dayOfYear) return m;
  }
  return 12;
}

bool isLeapYear(std::int32_t year) {
  return year >= 1 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::int64_t dayNumber(std::int32_t year, std::int32_t month, std::int32_t day) {
  const std::int64_t before = static_cast<std::int64_t>(year) - 1;
  // Adds one leap day per completed leap year. For 1 March 2000: 729635 + 499 - 19 + 4 + 60 + 1 =
  // 730180.
  return 365 * before + before / 4 - before / 100 + before / 400 + daysBeforeMonth(month, year) +
         day;
}

std::int32_t millisecondsNow() { return platform::readClock().millisecond; }

std::int64_t localTimeNow(std::tm& local) {
  const platform::ClockReading reading = platform::readClock();
  local = reading.local;
  return reading.seconds;
}

int gettimeofday(TimeValue* time, TimeZoneValue* zone) {
  if (time != nullptr) {
    const std::uint64_t fileTime = platform::readClock().fileTime;
    fileTimeToTimeval(time, &fileTime);
  }
  if (zone != nullptr) {
    const platform::TimeZoneSettings settings = platform::timeZoneSettings();
    zone->minutesWest = static_cast<std::int32_t>(settings.secondsWest / 60);
    zone->daylight = settings.daylight;
  }
  return 0;
}

int fileTimeToTimeval(TimeValue* time, const std::uint64_t* fileTime) {
  if (time == nullptr || fileTime == nullptr) return 0;
  const std::int64_t since1970 =
      static_cast<std::int64_t>(*fileTime) - static_cast<std::int64_t>(platform::kFileTimeOf1970);
  time->seconds = since1970 / 10000000;
  // Total microseconds less the whole seconds: 12345678 units give 1 second and 1234567 - 1000000
  // = 234567.
  time->microseconds = static_cast<std::int32_t>(since1970 / 10 - time->seconds * 1000000);
  return 0;
}

}  // namespace vopa::util
