#include "util/VopaDate.h"

#include <boost/numeric/conversion/cast.hpp>
#include <cstdio>

#include "util/Calendar.h"
#include "util/StringUtil.h"
#include "util/platform/Clock.h"

namespace vopa::util {
VopaDate::VopaDate() : VopaDate(platform::readClock()) {}

VopaDate::VopaDate(const platform::ClockReading& now) : SimpleDate(now), SimpleTime(now) {}

VopaDate::VopaDate(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                   std::int32_t minute, std::int32_t second, std::int32_t millisecond)
    : SimpleDate(year, month, day), SimpleTime(hour, minute, second, millisecond) {}

VopaDate::VopaDate(const std::string& text) : SimpleDate(1, 1, 1), SimpleTime(0, 0, 0, 0) {
  std::string date;
  std::string time;
  splitAtFirst(" ", text, date, time);
  SimpleDate::parse(date);
  SimpleTime::parse(time.empty() ? "00:00:00" : time);
}

VopaDate::~VopaDate() = default;

std::int64_t VopaDate::toMilliseconds() const { return getMillis() + getMillisOfDay(); }

DateDifference VopaDate::difference(const VopaDate& other) const {
  const std::int64_t a = toMilliseconds();
  const std::int64_t b = other.toMilliseconds();
  const std::int64_t distance = a >= b ? a - b : b - a;
  const std::int64_t ofDay = distance % kMillisPerDay;
  DateDifference result{};
  result.positive = a >= b ? 1 : 0;
  result.days = boost::numeric_cast<std::int32_t>(distance / kMillisPerDay);
  result.hours = static_cast<std::int32_t>(ofDay / 3600000);
  result.minutes = static_cast<std::int32_t>(ofDay / 60000 % 60);
  result.seconds = static_cast<std::int32_t>(ofDay / 1000 % 60);
  result.milliseconds = static_cast<std::int32_t>(ofDay % 1000);
  return result;
}

VopaDate& VopaDate::operator+=(std::int64_t days) {
  addDays(days);
  return *this;
}

VopaDate& VopaDate::operator-=(std::int64_t days) {
  subtractDays(days);
  return *this;
}

void VopaDate::add(std::int32_t years, std::int32_t months, std::int32_t days, std::int32_t hours,
                   std::int32_t minutes, std::int32_t seconds, std::int32_t milliseconds) {
  const std::int32_t carried = SimpleTime::add(hours, minutes, seconds, milliseconds);
  addDate(years, months, static_cast<std::int64_t>(days) + carried);
}

void VopaDate::subtract(std::int32_t years, std::int32_t months, std::int32_t days,
                        std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                        std::int32_t milliseconds) {
  const std::int32_t carried = SimpleTime::subtract(hours, minutes, seconds, milliseconds);
  subtractDate(years, months, static_cast<std::int64_t>(days) - carried);
}

std::string VopaDate::toString() const {
  return SimpleTime::toString() + " " + SimpleDate::toString();
}

std::string VopaDate::format(const std::string& pattern) const {
  return SimpleDate::format(SimpleTime::format(replaceAll(pattern, "%c", toString())));
}

VopaDate operator+(const VopaDate& date, std::int64_t days) { return VopaDate(date) += days; }
VopaDate operator-(const VopaDate& date, std::int64_t days) { return VopaDate(date) -= days; }

bool operator==(const VopaDate& a, const VopaDate& b) {
  return a.toMilliseconds() == b.toMilliseconds();
}

std::strong_ordering operator<=>(const VopaDate& a, const VopaDate& b) {
  return a.toMilliseconds() <=> b.toMilliseconds();
}

bool parseDateTime(const std::string& text, VopaDate& date) {
  int fields[6] = {0, 0, 0, 0, 0, 0};
  // The scan reads digits only, which no locale changes.
  const int read = std::sscanf(text.c_str(), "%4d%2d%2d%2d%2d%2d", &fields[0], &fields[1],
                               &fields[2], &fields[3], &fields[4], &fields[5]);
  // A text that does not begin with a number would otherwise become 00.00.0000 00:00:00.
  if (read < 1) return false;
  date = VopaDate(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], 0);
  return true;
}

}  // namespace vopa::util
