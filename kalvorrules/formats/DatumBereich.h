#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdint>
#include <vector>

// The calendar work of the rules' date built-ins: dates and times from field numbers, and the
// overlap of the date ranges of repeated fields.
namespace kalvorrules_54_0 {

class ValidationLogger;

// That day at midnight; not-a-date-time unless day, month and year (1400..9999) form a date.
boost::posix_time::ptime makeDate(std::uint16_t day, std::uint16_t month, std::uint16_t year);
// 1 January 1970 at that time of day; not-a-date-time unless 0..23, 0..59, 0..59.
boost::posix_time::ptime makeTime(std::int32_t hour, std::int32_t minute, std::int32_t second);
// The day of date at the time of day of time; not-a-date-time when either is.
boost::posix_time::ptime combineDateAndTime(const boost::posix_time::ptime& date,
                                            const boost::posix_time::ptime& time);

// A closed range of two points in time, copied freely.
class DatumBereich {
 public:
  // Throws std::runtime_error when start or end is not-a-date-time. The logger is not kept.
  DatumBereich(const boost::posix_time::ptime& start, const boost::posix_time::ptime& end,
               const ValidationLogger& logger);

  const boost::posix_time::ptime& getStart() const { return start_; }
  const boost::posix_time::ptime& getEnd() const { return end_; }

  // start <= end.
  bool isOrdered() const;
  // Both ordered and sharing at least one instant.
  bool overlaps(const DatumBereich& other) const;
  // overlaps for some element, tested in order.
  bool overlapsAny(const std::vector<DatumBereich>& others) const;

 private:
  boost::posix_time::ptime start_;
  boost::posix_time::ptime end_;
};

}  // namespace kalvorrules_54_0
