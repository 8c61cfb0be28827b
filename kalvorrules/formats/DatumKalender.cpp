#include "kalvorrules/formats/DatumKalender.h"

#include <atomic>
#include <limits>
#include <stdexcept>

#include "kalvorrules/base/GermanLocalTime.h"

namespace kalvorrules_54_0 {

namespace {

std::atomic<TodaySource> todaySource{nullptr};

}  // namespace

TodaySource setTodaySource(TodaySource source) { return todaySource.exchange(source); }

boost::gregorian::date getToday() {
  const TodaySource source = todaySource.load();
  return source != nullptr ? source() : germanLocalToday();
}

std::int32_t isLeapYear(std::int32_t year) {
  return (year % 400 == 0 || (year % 4 == 0 && year % 100 != 0)) ? 1 : 0;
}

boost::gregorian::date lastDayOfMonth(const boost::gregorian::date& date) {
  return date.end_of_month();
}

std::int32_t getCurrentYear() { return static_cast<std::int32_t>(getToday().year()); }

std::int32_t expandTwoDigitYear(std::int32_t twoDigitYear) {
  const std::int32_t now = getCurrentYear();
  const std::int32_t year = twoDigitYear + (now / 100) * 100;
  return year > now ? year - 100 : year;
}

std::int32_t readNumberAt(const std::string& text, std::size_t position, std::size_t length) {
  if (position == std::string::npos || position + length > text.size()) {
    return -1;
  }
  const std::string digits = text.substr(position, length);
  std::size_t i = 0;
  bool negative = false;
  if (i < digits.size() && (digits[i] == '-' || digits[i] == '+')) {
    negative = digits[i] == '-';
    ++i;
  }
  if (i == digits.size()) {
    throw std::invalid_argument("Keine Zahl: '" + digits + "'");
  }
  std::int64_t value = 0;
  for (; i < digits.size(); ++i) {
    if (digits[i] < '0' || digits[i] > '9') {
      throw std::invalid_argument("Keine Zahl: '" + digits + "'");
    }
    value = value * 10 + (digits[i] - '0');
    if (value > std::numeric_limits<std::int32_t>::max()) {
      throw std::invalid_argument("Zahl zu gross: '" + digits + "'");
    }
  }
  return static_cast<std::int32_t>(negative ? -value : value);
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
  static constexpr std::int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const std::int32_t length = kDays[month - 1] + (month == 2 ? isLeapYear(year) : 0);
  return day > 0 && day <= length;
}

}  // namespace kalvorrules_54_0
