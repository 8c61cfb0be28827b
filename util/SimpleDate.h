#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace vopa::util {
namespace platform {
struct ClockReading;
}

// A day of the proleptic Gregorian calendar. Setters store any value; no range is tested.
class SimpleDate {
 public:
  // Today's local date.
  SimpleDate();
  SimpleDate(std::int32_t year, std::int32_t month, std::int32_t day);
  SimpleDate(const SimpleDate&) = default;
  SimpleDate& operator=(const SimpleDate&) = default;
  virtual ~SimpleDate();

  std::int32_t getYear() const { return year_; }
  std::int32_t getMonth() const { return month_; }
  std::int32_t getDay() const { return day_; }
  void setYear(std::int32_t year) { year_ = year; }
  void setMonth(std::int32_t month) { month_ = month; }
  void setDay(std::int32_t day) { day_ = day; }

  // 1 January of year 1 is day 1.
  std::int64_t getDayNumber() const;
  std::int32_t getDayOfYear() const;
  // Day number × 86,400,000.
  std::int64_t getMillis() const;
  // The date of day number millis / 86,400,000 (truncated).
  void setMillis(std::int64_t millis);

  void addDays(std::int64_t days);
  void subtractDays(std::int64_t days);
  // Adds years, then months (a day beyond the new month's end becomes its last day), then
  // days, on the calendar.
  void addDate(std::int32_t years, std::int32_t months, std::int64_t days);
  // Subtracts years, then months (clamped like addDate), then days.
  void subtractDate(std::int32_t years, std::int32_t months, std::int64_t days);
  SimpleDate plusDays(std::int64_t days) const;
  SimpleDate minusDays(std::int64_t days) const;
  SimpleDate plusDate(std::int32_t years, std::int32_t months, std::int64_t days) const;
  SimpleDate minusDate(std::int32_t years, std::int32_t months, std::int64_t days) const;

  // "DD.MM.YYYY".
  std::string toString() const;
  // The pattern with the date placeholders (%C %d %D %e %F %m %y %Y) replaced.
  std::string format(const std::string& pattern) const;
  // Reads "D.M.Y". Throws boost::bad_lexical_cast when a part is not a decimal integer.
  void parse(const std::string& text);

 protected:
  // The local date of a clock reading.
  explicit SimpleDate(const platform::ClockReading& now);

 private:
  std::int32_t year_;
  std::int32_t month_;
  std::int32_t day_;
};

// By the millisecond value.
bool operator==(const SimpleDate& a, const SimpleDate& b);
std::strong_ordering operator<=>(const SimpleDate& a, const SimpleDate& b);

}  // namespace vopa::util
