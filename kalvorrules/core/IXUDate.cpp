#include "kalvorrules/core/IXUDate.h"

#include <algorithm>
#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <cstdint>
#include <limits>
#include <tuple>

namespace kalvorrules_54_0 {
namespace {

using boost::gregorian::date;
using boost::posix_time::ptime;

constexpr std::int64_t kMicrosPerSecond = 1000000;
constexpr std::int64_t kMicrosPerMinute = 60 * kMicrosPerSecond;
constexpr std::int64_t kMicrosPerHour = 60 * kMicrosPerMinute;
constexpr std::int64_t kMicrosPerDay = 24 * kMicrosPerHour;
// Time steps saturate at 1 January of year 1 and at about year 18400: outside the calendar's
// years, so calendar work there still throws, yet inside what Boost's 16-bit year conversion
// can tell apart, and far from 64-bit overflow in sums and differences.
constexpr std::int64_t kMinMicros = -719162 * kMicrosPerDay;
constexpr std::int64_t kMaxMicros = 6000000 * kMicrosPerDay;

const ptime kEpoch(date(1970, 1, 1));
const std::int64_t kEpochCount = kEpoch.date().day_number() * kMicrosPerDay;

// Microseconds since 1970 of a real point; no calendar conversion, so it never throws.
std::int64_t sinceEpoch(const ptime& t) { return (t - kEpoch).total_microseconds(); }

// The point's 64-bit count: the Julian day times a day's microseconds plus the time of day;
// not-a-date-time sits just below plus infinity, after every real point.
std::int64_t rawCount(const ptime& t) {
  if (t.is_not_a_date_time()) return std::numeric_limits<std::int64_t>::max() - 1;
  if (t.is_pos_infinity()) return std::numeric_limits<std::int64_t>::max();
  if (t.is_neg_infinity()) return std::numeric_limits<std::int64_t>::min();
  return kEpochCount + sinceEpoch(t);
}

std::int64_t unitMicros(int partCode) {
  switch (partCode) {
    case DAY:
      return kMicrosPerDay;
    case HOUR:
      return kMicrosPerHour;
    case MINUTE:
      return kMicrosPerMinute;
    default:
      return kMicrosPerSecond;
  }
}

// count units later, saturated outside the calendar instead of overflowing.
ptime addUnits(const ptime& t, std::int64_t count, std::int64_t unit) {
  std::int64_t offset;
  std::int64_t target;
  if (__builtin_mul_overflow(count, unit, &offset) ||
      __builtin_add_overflow(sinceEpoch(t), offset, &target)) {
    target = count < 0 ? kMinMicros : kMaxMicros;
  }
  target = std::clamp(target, kMinMicros, kMaxMicros);
  return kEpoch + boost::posix_time::microseconds(target);
}

// The calendar month count later, keeping the time of day and limiting the day to the target
// month. With snapToMonthEnd a month's last day lands on the target month's last day, as
// Boost's months duration does (so 28.02.2023 plus one year is 29.02.2024). Computed here
// rather than with months itself, whose count is a 16-bit value. A target year outside
// 1400..9999 throws the calendar's out_of_range.
ptime addMonths(const ptime& t, std::int64_t count, bool snapToMonthEnd) {
  const date start = t.date();
  const std::int64_t index = std::int64_t{start.year()} * 12 + (start.month() - 1) + count;
  const std::int64_t year = index >= 0 ? index / 12 : -((-index + 11) / 12);
  const auto month = static_cast<unsigned short>(index - year * 12 + 1);
  if (year < 1400 || year > 9999) throw boost::gregorian::bad_year();
  const auto targetYear = static_cast<unsigned short>(year);
  const unsigned short lastDay =
      boost::gregorian::gregorian_calendar::end_of_month_day(targetYear, month);
  unsigned short day = std::min<unsigned short>(start.day(), lastDay);
  if (snapToMonthEnd && start.day() == start.end_of_month().day()) day = lastDay;
  return ptime(date(targetYear, month, day), t.time_of_day());
}

ptime addYears(const ptime& t, std::int64_t years) { return addMonths(t, 12 * years, true); }

// The month step of the rules: the snapping undone, so the day is kept and only limited.
ptime addCalendarMonths(const ptime& t, std::int64_t months) { return addMonths(t, months, false); }

IXURationalNumber wholeNumber(std::int64_t value, bool missing) {
  return IXURationalNumber(RationalNumber(Fraction(value)), false, missing, missing, false);
}

std::int64_t yearDifference(const ptime& a, const ptime& b) {
  if (b < a) return -yearDifference(b, a);
  const std::int64_t years = b.date().year() - a.date().year();
  return b < addYears(a, years) ? years - 1 : years;
}

std::int64_t monthDifference(const ptime& a, const ptime& b) {
  if (b < a) return -monthDifference(b, a);
  std::int64_t months = 12 * yearDifference(a, b);
  while (!(b < addCalendarMonths(a, months))) ++months;
  return months - 1;
}

// The choice between two points, or the one point that exists.
template <typename Choose>
IXUDate chooseDate(const IXUDate& a, const IXUDate& b, Choose choose) {
  if (a.isInvalid() || b.isInvalid()) return INVALID_DATE;
  const bool missing = a.isMissing() || b.isMissing();
  if (!a.hasValue()) return IXUDate(b.getTime(), missing, false);
  if (!b.hasValue()) return IXUDate(a.getTime(), missing, false);
  return IXUDate(choose(a.getTime(), b.getTime()), missing, false);
}

}  // namespace

bool IXUDate::operator==(const IXUDate& other) const {
  return rawCount(time_) == rawCount(other.time_) && missing_ == other.missing_ &&
         invalid_ == other.invalid_;
}

bool IXUDate::operator<(const IXUDate& other) const {
  return std::make_tuple(rawCount(time_), missing_, invalid_) <
         std::make_tuple(rawCount(other.time_), other.missing_, other.invalid_);
}

bool IXUDateRange::operator==(const IXUDateRange& other) const {
  return rawCount(from_) == rawCount(other.from_) && rawCount(to_) == rawCount(other.to_) &&
         missing_ == other.missing_ && invalid_ == other.invalid_;
}

bool IXUDateRange::operator<(const IXUDateRange& other) const {
  return std::make_tuple(rawCount(from_), rawCount(to_), missing_, invalid_) <
         std::make_tuple(rawCount(other.from_), rawCount(other.to_), other.missing_,
                         other.invalid_);
}

IXUDate maxDate(const IXUDate& a, const IXUDate& b) {
  return chooseDate(a, b, [](const ptime& x, const ptime& y) { return std::max(x, y); });
}

IXUDate minDate(const IXUDate& a, const IXUDate& b) {
  return chooseDate(a, b, [](const ptime& x, const ptime& y) { return std::min(x, y); });
}

IXUDate addToDate(const IXUDate& date, const IXURationalNumber& amount, int partCode) {
  if (date.isInvalid() || amount.isInvalid()) return INVALID_DATE;
  const bool missing = date.isMissing() || amount.isMissing();
  if (!date.hasValue() || amount.isNaN()) {
    return IXUDate(boost::posix_time::not_a_date_time, missing, false);
  }
  const std::int64_t n = amount.getInt();
  const ptime& t = date.getTime();
  switch (partCode) {
    case YEAR:
      return IXUDate(addYears(t, n), missing, false);
    case MONTH:
      return IXUDate(addCalendarMonths(t, n), missing, false);
    default:
      return IXUDate(addUnits(t, n, unitMicros(partCode)), missing, false);
  }
}

IXURationalNumber dateDifference(const IXUDate& a, const IXUDate& b, int partCode) {
  if (a.isInvalid() || b.isInvalid()) return INVALID_NUMBER;
  const bool missing = a.isMissing() || b.isMissing();
  if (!a.hasValue() || !b.hasValue()) return wholeNumber(0, missing);
  switch (partCode) {
    case YEAR:
      return wholeNumber(yearDifference(a.getTime(), b.getTime()), missing);
    case MONTH:
      return wholeNumber(monthDifference(a.getTime(), b.getTime()), missing);
    default:
      return wholeNumber((sinceEpoch(b.getTime()) - sinceEpoch(a.getTime())) / unitMicros(partCode),
                         missing);
  }
}

IXURationalNumber datePart(const IXUDate& date, int partCode) {
  if (date.isInvalid()) return INVALID_NUMBER;
  if (!date.hasValue()) return wholeNumber(0, date.isMissing());
  const ptime& t = date.getTime();
  switch (partCode) {
    case YEAR:
      return wholeNumber(t.date().year(), date.isMissing());
    case MONTH:
      return wholeNumber(t.date().month(), date.isMissing());
    case DAY:
      return wholeNumber(t.date().day(), date.isMissing());
    case HOUR:
      return wholeNumber(t.time_of_day().hours(), date.isMissing());
    case MINUTE:
      return wholeNumber(t.time_of_day().minutes(), date.isMissing());
    default:
      return wholeNumber(t.time_of_day().seconds(), date.isMissing());
  }
}

}  // namespace kalvorrules_54_0
