/*
 * Answers the calendar questions of the date formats: what day it is today, how a two-digit year
 * expands, and whether a text holds a real date at the positions a pattern names. The one piece of
 * shared state is an atomic function pointer that supplies today; the current year, and through it
 * the two-digit years in isValidDateForPattern, depend on it. That check cuts the parts out with
 * readNumberAt and turns its exceptions into false.
 */
#include "kalvorrules/formats/DatumKalender.h"

#include <atomic>
#include <limits>
#include <stdexcept>

#include "kalvorrules/base/DatumParser.h"
#include "kalvorrules/base/GermanLocalTime.h"
#include "kalvorrules/base/StringHelpers.h"

namespace kalvorrules_54_0 {

namespace {

std::atomic<TodaySource> todaySource{nullptr};

}  // namespace

TodaySource setTodaySource(TodaySource source) { return todaySource.exchange(source); }

boost::gregorian::date getToday() {
  // Loaded once into a local, so that a concurrent setTodaySource cannot put null between the test
  // and the call.
  const TodaySource source = todaySource.load();
  return source != nullptr ? source() : germanLocalToday();
}

std::int32_t isLeapYear(std::int32_t year) { return isGregorianLeapYear(year) ? 1 : 0; }

boost::gregorian::date lastDayOfMonth(const boost::gregorian::date& date) {
  return date.end_of_month();
}

std::int32_t getCurrentYear() { return static_cast<std::int32_t>(getToday().year()); }

std::int32_t expandTwoDigitYear(std::int32_t twoDigitYear) {
  const std::int32_t now = getCurrentYear();
  // With 2024 as the current year, 24 gives 2024 and stays, while 25 gives 2025, lies ahead and
  // becomes 1925.
  const std::int32_t year = twoDigitYear + (now / 100) * 100;
  return year > now ? year - 100 : year;
}

std::int32_t readNumberAt(const std::string& text, std::size_t position, std::size_t length) {
  // The npos test comes first because npos + length would wrap round to a small number and pass
  // the size test.
  if (position == std::string::npos || position + length > text.size()) {
    return -1;
  }
  const std::string digits = text.substr(position, length);
  if (const auto value = readStrictInteger<std::int32_t>(digits, "+-")) return *value;
  const bool hasSign = !digits.empty() && (digits[0] == '+' || digits[0] == '-');
  if (digits.size() > 1 && isAsciiDigits(digits.substr(hasSign ? 1 : 0))) {
    throw std::invalid_argument("Zahl zu gross: '" + digits + "'");
  }
  throw std::invalid_argument("Keine Zahl: '" + digits + "'");
}

bool isValidDateForPattern(const std::string& pattern, const std::string& text) {
  if (text.size() != pattern.size()) {
    return false;
  }
  const std::size_t dayPos = pattern.find("dd");
  const std::size_t monthPos = pattern.find("MM");
  const std::size_t yearPos = pattern.find("yyyy");
  const std::size_t shortYearPos = yearPos == std::string::npos ? pattern.find("yy")
                                                                : std::string::npos;
  if (dayPos == std::string::npos && monthPos == std::string::npos &&
      yearPos == std::string::npos && shortYearPos == std::string::npos) {
    return false;
  }
  std::int32_t day = 0;
  std::int32_t month = 0;
  std::int32_t year = 0;
  try {
    day = readNumberAt(text, dayPos, 2);
    month = readNumberAt(text, monthPos, 2);
    if (shortYearPos != std::string::npos) {
      const std::int32_t shortYear = readNumberAt(text, shortYearPos, 2);
      if (shortYear == -1) {
        return false;
      }
      year = expandTwoDigitYear(shortYear);
    } else {
      // A pattern without a year yields -1 here, which is no leap year, so 29 February is then
      // refused.
      year = readNumberAt(text, yearPos, 4);
    }
  } catch (const std::invalid_argument&) {
    return false;
  }
  if (monthPos != std::string::npos && (month < 1 || month > 12)) {
    return false;
  }
  if (dayPos == std::string::npos) {
    return true;
  }
  if (monthPos == std::string::npos) {
    return false;
  }
  // The month is known to be 1 to 12 by now. In a year such as 2023, day 29 of month 2 fails
  // against a length of 28.
  return day > 0 && day <= monthLength(month, isGregorianLeapYear(year));
}

}  // namespace kalvorrules_54_0
