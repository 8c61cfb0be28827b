#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace vopa::util {
namespace platform {
struct ClockReading;
}

// A time of day to the millisecond. Setters store any value; out-of-range parts (an hour
// above 23, a minute or second above 59, or below 0) count as 0 wherever the time is
// measured.
class SimpleTime {
 public:
  // The current local time.
  SimpleTime();
  SimpleTime(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t millisecond);
  SimpleTime(const SimpleTime&) = default;
  SimpleTime& operator=(const SimpleTime&) = default;
  virtual ~SimpleTime();

  std::int32_t getHour() const { return hour_; }
  std::int32_t getMinute() const { return minute_; }
  std::int32_t getSecond() const { return second_; }
  std::int32_t getMillisecond() const { return millisecond_; }
  void setHour(std::int32_t hour) { hour_ = hour; }
  void setMinute(std::int32_t minute) { minute_ = minute; }
  void setSecond(std::int32_t second) { second_ = second; }
  void setMillisecond(std::int32_t millisecond) { millisecond_ = millisecond; }

  // (hour × 3600 + minute × 60 + second) × 1000 + millisecond; the millisecond is not limited.
  std::int64_t getMillisOfDay() const;
  std::int32_t getSecondsOfDay() const;
  // Splits 0 to 86,399,999; any other value sets all four parts to 0.
  void setMillisOfDay(std::int64_t millis);
  void setSecondsOfDay(std::int64_t seconds);

  // Adds the time and wraps around midnight; returns the days carried (0 or more).
  std::int32_t add(std::int32_t hour, std::int32_t minute, std::int32_t second,
                   std::int32_t millisecond);
  // Subtracts the time and wraps around midnight; returns the days carried, negative when
  // the subtraction borrowed from the day before.
  std::int32_t subtract(std::int32_t hour, std::int32_t minute, std::int32_t second,
                        std::int32_t millisecond);
  SimpleTime& operator+=(const SimpleTime& other);
  SimpleTime& operator-=(const SimpleTime& other);

  // "HH:MM:SS".
  std::string toString() const;
  // The pattern with the time placeholders (%H %I %M %p %r %R %S %T %X) replaced.
  std::string format(const std::string& pattern) const;
  // Reads "H:M:S" (the hour being the last two characters before the minutes); millisecond 0.
  // Throws boost::bad_lexical_cast when a part is not a decimal integer.
  void parse(const std::string& text);

 protected:
  // The local time of day of a clock reading.
  explicit SimpleTime(const platform::ClockReading& now);

 private:
  std::int32_t millisecond_;
  std::int32_t second_;
  std::int32_t minute_;
  std::int32_t hour_;
};

SimpleTime operator+(const SimpleTime& a, const SimpleTime& b);
SimpleTime operator-(const SimpleTime& a, const SimpleTime& b);

// By the milliseconds of the day.
bool operator==(const SimpleTime& a, const SimpleTime& b);
std::strong_ordering operator<=>(const SimpleTime& a, const SimpleTime& b);

}  // namespace vopa::util
