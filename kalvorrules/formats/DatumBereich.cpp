/*
 * Turns field numbers into Boost time points and tests date ranges for overlap. Unusable numbers
 * yield not-a-date-time, which combineDateAndTime passes on and the DatumBereich constructor
 * refuses with an exception, so each range holds two real points in time.
 */
#include "kalvorrules/formats/DatumBereich.h"

#include <algorithm>
#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <stdexcept>

namespace kalvorrules_54_0 {

boost::posix_time::ptime makeDate(std::uint16_t day, std::uint16_t month, std::uint16_t year) {
  // The month is checked before end_of_month_day is asked for its length. 29 February 2023 fails
  // because that month ends on day 28.
  if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1400 || year > 9999 ||
      day > boost::gregorian::gregorian_calendar::end_of_month_day(year, month)) {
    return boost::posix_time::not_a_date_time;
  }
  try {
    return boost::posix_time::ptime(boost::gregorian::date(year, month, day));
  } catch (const std::exception&) {
    return boost::posix_time::not_a_date_time;
  }
}

boost::posix_time::ptime makeTime(std::int32_t hour, std::int32_t minute, std::int32_t second) {
  // The cast to unsigned turns a negative number into a huge one, so one comparison refuses both
  // -1 and 24.
  if (static_cast<std::uint32_t>(hour) > 23 || static_cast<std::uint32_t>(minute) > 59 ||
      static_cast<std::uint32_t>(second) > 59) {
    return boost::posix_time::not_a_date_time;
  }
  return boost::posix_time::ptime(boost::gregorian::date(1970, 1, 1),
                                  boost::posix_time::time_duration(hour, minute, second));
}

boost::posix_time::ptime combineDateAndTime(const boost::posix_time::ptime& date,
                                            const boost::posix_time::ptime& time) {
  if (date.is_not_a_date_time() || time.is_not_a_date_time()) {
    return boost::posix_time::not_a_date_time;
  }
  // Only the time of day is taken over, so the 1970 date that makeTime fills in disappears here.
  return boost::posix_time::ptime(date.date(), time.time_of_day());
}

DatumBereich::DatumBereich(const boost::posix_time::ptime& start,
                           const boost::posix_time::ptime& end,
                           [[maybe_unused]] const ValidationLogger& logger)
    : start_(start), end_(end) {
  // A start after the end is accepted here; such a range is merely not ordered.
  if (start.is_not_a_date_time() || end.is_not_a_date_time()) {
    throw std::runtime_error(
        "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
  }
}

bool DatumBereich::isOrdered() const { return start_ <= end_; }

bool DatumBereich::overlaps(const DatumBereich& other) const {
  // The ends belong to the range: 1 to 10 January and 10 to 20 January overlap on the 10th. A
  // reversed range overlaps nothing, not even itself.
  return isOrdered() && other.isOrdered() && end_ >= other.start_ && other.end_ >= start_;
}

bool DatumBereich::overlapsAny(const std::vector<DatumBereich>& others) const {
  // Stops at the first hit; an empty list gives false.
  return std::any_of(others.begin(), others.end(),
                     [this](const DatumBereich& other) { return overlaps(other); });
}

}  // namespace kalvorrules_54_0
