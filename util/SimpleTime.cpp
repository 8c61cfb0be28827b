#include "util/SimpleTime.h"

#include "util/Calendar.h"
#include "util/Conversion.h"
#include "util/DecimalText.h"
#include "util/StringUtil.h"
#include "util/platform/Clock.h"

namespace vopa::util {
namespace {

std::int32_t inRange(std::int32_t value, std::int32_t max) {
  return value >= 0 && value <= max ? value : 0;
}

std::int64_t millisOfDay(std::int32_t hour, std::int32_t minute, std::int32_t second,
                         std::int32_t millisecond) {
  const std::int64_t seconds = static_cast<std::int64_t>(inRange(hour, 23)) * 3600 +
                               inRange(minute, 59) * 60 + inRange(second, 59);
  return seconds * 1000 + millisecond;
}

std::string twoDigits(std::int64_t value) { return zeroPadNumber(toString(value), 2); }

// Division rounding towards minus infinity, so that a borrow is a whole day.
std::int64_t floorDivide(std::int64_t a, std::int64_t b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

}  // namespace

SimpleTime::SimpleTime() : SimpleTime(platform::readClock()) {}

SimpleTime::SimpleTime(const platform::ClockReading& now)
    : millisecond_(now.millisecond),
      second_(now.local.tm_sec),
      minute_(now.local.tm_min),
      hour_(now.local.tm_hour) {}

SimpleTime::SimpleTime(std::int32_t hour, std::int32_t minute, std::int32_t second,
                       std::int32_t millisecond)
    : millisecond_(millisecond), second_(second), minute_(minute), hour_(hour) {}

SimpleTime::~SimpleTime() = default;

std::int64_t SimpleTime::getMillisOfDay() const {
  return millisOfDay(hour_, minute_, second_, millisecond_);
}

std::int32_t SimpleTime::getSecondsOfDay() const {
  return static_cast<std::int32_t>(millisOfDay(hour_, minute_, second_, 0) / 1000);
}

void SimpleTime::setMillisOfDay(std::int64_t millis) {
  if (millis < 0 || millis >= kMillisPerDay) millis = 0;
  hour_ = static_cast<std::int32_t>(millis / 3600000);
  minute_ = static_cast<std::int32_t>(millis / 60000 % 60);
  second_ = static_cast<std::int32_t>(millis / 1000 % 60);
  millisecond_ = static_cast<std::int32_t>(millis % 1000);
}

void SimpleTime::setSecondsOfDay(std::int64_t seconds) { setMillisOfDay(seconds * 1000); }

std::int32_t SimpleTime::add(std::int32_t hour, std::int32_t minute, std::int32_t second,
                             std::int32_t millisecond) {
  const std::int64_t sum = millisOfDay(hour, minute, second, millisecond) + getMillisOfDay();
  const std::int64_t days = floorDivide(sum, kMillisPerDay);
  setMillisOfDay(sum - days * kMillisPerDay);
  return static_cast<std::int32_t>(days);
}

std::int32_t SimpleTime::subtract(std::int32_t hour, std::int32_t minute, std::int32_t second,
                                  std::int32_t millisecond) {
  const std::int64_t difference = getMillisOfDay() - millisOfDay(hour, minute, second, millisecond);
  const std::int64_t days = floorDivide(difference, kMillisPerDay);
  setMillisOfDay(difference - days * kMillisPerDay);
  return static_cast<std::int32_t>(days);
}

SimpleTime& SimpleTime::operator+=(const SimpleTime& other) {
  add(other.hour_, other.minute_, other.second_, other.millisecond_);
  return *this;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& other) {
  subtract(other.hour_, other.minute_, other.second_, other.millisecond_);
  return *this;
}

std::string SimpleTime::toString() const { return format("%T"); }

std::string SimpleTime::format(const std::string& pattern) const {
  const std::int32_t hour12 = hour_ == 0 ? 12 : (hour_ >= 13 && hour_ <= 23 ? hour_ - 12 : hour_);
  const std::string hh = twoDigits(hour_);
  const std::string ii = twoDigits(hour12);
  const std::string mm = twoDigits(minute_);
  const std::string ss = twoDigits(second_);
  const std::string meridiem = hour_ >= 12 && hour_ <= 23 ? "pm" : "am";
  std::string text = pattern;
  text = replaceAll(text, "%H", hh);
  text = replaceAll(text, "%I", ii);
  text = replaceAll(text, "%M", mm);
  text = replaceAll(text, "%p", meridiem);
  text = replaceAll(text, "%r", ii + ":" + mm + ":" + ss + " " + meridiem);
  text = replaceAll(text, "%R", hh + ":" + mm);
  text = replaceAll(text, "%S", ss);
  text = replaceAll(text, "%T", hh + ":" + mm + ":" + ss);
  text = replaceAll(text, "%X", zeroPadNumber(util::toString(millisecond_), 3));
  return text;
}

void SimpleTime::parse(const std::string& text) {
  std::string rest = text;
  const std::string seconds = cutAfterLastOf(rest, ":");
  const std::string minutes = cutAfterLastOf(rest, ":");
  const std::string hours = cutRightChars(rest, 2);
  second_ = toInt(seconds);
  minute_ = toInt(minutes);
  hour_ = toInt(hours);
  millisecond_ = 0;
}

SimpleTime operator+(const SimpleTime& a, const SimpleTime& b) { return SimpleTime(a) += b; }
SimpleTime operator-(const SimpleTime& a, const SimpleTime& b) { return SimpleTime(a) -= b; }

bool operator==(const SimpleTime& a, const SimpleTime& b) {
  return a.getMillisOfDay() == b.getMillisOfDay();
}

std::strong_ordering operator<=>(const SimpleTime& a, const SimpleTime& b) {
  return a.getMillisOfDay() <=> b.getMillisOfDay();
}

}  // namespace vopa::util
