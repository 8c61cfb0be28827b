#pragma once

#include <boost/date_time/gregorian/greg_date.hpp>
#include <cstdint>
#include <string>

// Calendar helpers of the date formats and of the verifiers that read dates at fixed positions.
namespace kalvorrules_54_0 {

// Where "today" comes from: German local time unless a test has fixed it.
using TodaySource = boost::gregorian::date (*)();
// Installs source (null: German local time again) and returns the one it replaces. Thread-safe.
TodaySource setTodaySource(TodaySource source);
// Today by the installed source.
boost::gregorian::date getToday();

// 1 for a Gregorian leap year, else 0.
std::int32_t isLeapYear(std::int32_t year);
// The same year and month on the month's last day.
boost::gregorian::date lastDayOfMonth(const boost::gregorian::date& date);
// The year of getToday.
std::int32_t getCurrentYear();
// yy in the current century, or the one before when that would lie after the current year.
std::int32_t expandTwoDigitYear(std::int32_t twoDigitYear);

// The number of length characters at position: -1 when position is npos or the text ends
// before position + length. Throws std::invalid_argument when they are no decimal number (an
// optional sign, then digits).
std::int32_t readNumberAt(const std::string& text, std::size_t position, std::size_t length);
// The calendar test of a date at fixed positions ("yyMMdd", "ddMMyy", …): lengths equal, month
// 1..12 when present, a day only together with a month and within the month's length.
bool isValidDateForPattern(const std::string& pattern, const std::string& text);

}  // namespace kalvorrules_54_0
