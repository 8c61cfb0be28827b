#include "util/SimpleDate.h"

#include <algorithm>

#include "util/Calendar.h"
#include "util/Conversion.h"
#include "util/DecimalText.h"
#include "util/StringUtil.h"
#include "util/platform/Clock.h"

namespace vopa::util {
namespace {

std::string padded(std::int64_t value, std::size_t width) {
  return zeroPadNumber(toString(value), width);
}

std::int64_t floorModulo(std::int64_t a, std::int64_t b) { return ((a % b) + b) % b; }

}  // namespace

SimpleDate::SimpleDate() : SimpleDate(platform::readClock()) {}

SimpleDate::SimpleDate(const platform::ClockReading& now)
    : year_(now.local.tm_year + 1900), month_(now.local.tm_mon + 1), day_(now.local.tm_mday) {}

SimpleDate::SimpleDate(std::int32_t year, std::int32_t month, std::int32_t day)
    : year_(year), month_(month), day_(day) {}

SimpleDate::~SimpleDate() = default;

std::int64_t SimpleDate::getDayNumber() const { return dayNumber(year_, month_, day_); }

std::int32_t SimpleDate::getDayOfYear() const { return daysBeforeMonth(month_, year_) + day_; }

std::int64_t SimpleDate::getMillis() const { return getDayNumber() * kMillisPerDay; }

void SimpleDate::setMillis(std::int64_t millis) {
  const std::int64_t day = millis / kMillisPerDay;
  // Estimate the year, then step to the last one whose 1 January is not after the day.
  auto year = static_cast<std::int32_t>(day * 400 / 146097);
  while (dayNumber(year, 1, 1) > day) --year;
  while (dayNumber(year + 1, 1, 1) <= day) ++year;
  const auto dayOfYear = static_cast<std::int32_t>(day - dayNumber(year, 1, 1) + 1);
  year_ = year;
  month_ = monthOfDayOfYear(dayOfYear, year);
  day_ = dayOfYear - daysBeforeMonth(month_, year);
}

void SimpleDate::addDays(std::int64_t days) { setMillis(getMillis() + days * kMillisPerDay); }

void SimpleDate::subtractDays(std::int64_t days) { addDays(-days); }

void SimpleDate::addDate(std::int32_t years, std::int32_t months, std::int64_t days) {
  const std::int64_t monthIndex =
      static_cast<std::int64_t>(year_ + years) * 12 + (month_ - 1) + months;
  const auto year = static_cast<std::int32_t>((monthIndex - floorModulo(monthIndex, 12)) / 12);
  const auto month = static_cast<std::int32_t>(floorModulo(monthIndex, 12) + 1);
  const std::int32_t monthLength = daysBeforeMonth(month + 1, year) - daysBeforeMonth(month, year);
  year_ = year;
  month_ = month;
  day_ = std::min(day_, monthLength);
  addDays(days);
}

void SimpleDate::subtractDate(std::int32_t years, std::int32_t months, std::int64_t days) {
  addDate(-years, -months, -days);
}

SimpleDate SimpleDate::plusDays(std::int64_t days) const {
  SimpleDate date(*this);
  date.addDays(days);
  return date;
}

SimpleDate SimpleDate::minusDays(std::int64_t days) const { return plusDays(-days); }

SimpleDate SimpleDate::plusDate(std::int32_t years, std::int32_t months, std::int64_t days) const {
  SimpleDate date(*this);
  date.addDate(years, months, days);
  return date;
}

SimpleDate SimpleDate::minusDate(std::int32_t years, std::int32_t months, std::int64_t days) const {
  return plusDate(-years, -months, -days);
}

std::string SimpleDate::toString() const { return format("%F"); }

std::string SimpleDate::format(const std::string& pattern) const {
  const std::string dd = padded(day_, 2);
  const std::string mm = padded(month_, 2);
  const std::string yy = padded(year_ % 100, 2);
  const std::string yyyy = padded(year_, 4);
  std::string text = pattern;
  text = replaceAll(text, "%C", padded(year_ / 100, 2));
  text = replaceAll(text, "%d", dd);
  text = replaceAll(text, "%D", dd + "." + mm + "." + yy);
  text = replaceAll(text, "%e", util::toString(month_));
  text = replaceAll(text, "%F", dd + "." + mm + "." + yyyy);
  text = replaceAll(text, "%m", mm);
  text = replaceAll(text, "%y", yy);
  text = replaceAll(text, "%Y", yyyy);
  return text;
}

void SimpleDate::parse(const std::string& text) {
  std::string rest = text;
  const std::string day = nextToken(rest, ".");
  const std::string month = nextToken(rest, ".");
  day_ = toInt(day);
  month_ = toInt(month);
  year_ = toInt(rest);
}

bool operator==(const SimpleDate& a, const SimpleDate& b) { return a.getMillis() == b.getMillis(); }

std::strong_ordering operator<=>(const SimpleDate& a, const SimpleDate& b) {
  return a.getMillis() <=> b.getMillis();
}

}  // namespace vopa::util
