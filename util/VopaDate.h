#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "util/SimpleDate.h"
#include "util/SimpleTime.h"

namespace vopa::util {

// The parts of the distance between two points in time.
struct DateDifference {
  std::int32_t positive;  // 1 when the first point is not before the second, else 0
  std::int32_t days;
  std::int32_t hours;
  std::int32_t seconds;
  std::int32_t minutes;
  std::int32_t milliseconds;
};

// A day and a time of day.
class VopaDate : public SimpleDate, public SimpleTime {
 public:
  // Now, local time, from one reading of the clock.
  VopaDate();
  VopaDate(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
           std::int32_t minute, std::int32_t second, std::int32_t millisecond);
  // Reads "D.M.Y H:M:S"; without a time part the time is 00:00:00. Throws
  // boost::bad_lexical_cast when a part is not a decimal integer.
  explicit VopaDate(const std::string& text);
  VopaDate(const VopaDate&) = default;
  VopaDate& operator=(const VopaDate&) = default;
  ~VopaDate() override;

  // The millisecond value of the date plus the milliseconds of the day.
  std::int64_t toMilliseconds() const;
  // Throws boost::numeric::positive_overflow when the days exceed the 32-bit range.
  DateDifference difference(const VopaDate& other) const;

  VopaDate& operator+=(std::int64_t days);
  VopaDate& operator-=(std::int64_t days);

  // Adds the time (days it carries included), then years, months and days on the calendar.
  void add(std::int32_t years, std::int32_t months, std::int32_t days, std::int32_t hours,
           std::int32_t minutes, std::int32_t seconds, std::int32_t milliseconds);
  // Subtracts the time (borrowing from the day), then years, months and days.
  void subtract(std::int32_t years, std::int32_t months, std::int32_t days, std::int32_t hours,
                std::int32_t minutes, std::int32_t seconds, std::int32_t milliseconds);

  // The time text, a blank, the date text: "HH:MM:SS DD.MM.YYYY".
  std::string toString() const;
  // The pattern with "%c" (toString), the time and then the date placeholders replaced.
  std::string format(const std::string& pattern) const;

 private:
  explicit VopaDate(const platform::ClockReading& now);
};

VopaDate operator+(const VopaDate& date, std::int64_t days);
VopaDate operator-(const VopaDate& date, std::int64_t days);

// By toMilliseconds.
bool operator==(const VopaDate& a, const VopaDate& b);
std::strong_ordering operator<=>(const VopaDate& a, const VopaDate& b);

// Reads year, month, day, hour, minute and second from fields of 4, 2, 2, 2, 2 and 2
// characters at the start of the text (each may skip blanks and carry a sign); fields not
// read become 0, the millisecond 0. False, with `date` unchanged, when not even the year
// can be read.
bool parseDateTime(const std::string& text, VopaDate& date);

}  // namespace vopa::util
