#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "kalvorrules/base/IXUValue.h"
#include "kalvorrules/base/RationalNumber.h"
#include "kalvorrules/core/IXUDateRange.h"

namespace kalvorrules_54_0 {

// The date rule value: a point in time in microseconds, read as German local time;
// not-a-date-time stands for no value. The three flags are independent.
class IXUDate final : public IXUValue {
 public:
  IXUDate(boost::posix_time::ptime time, bool missing, bool invalid)
      : time_(time), missing_(missing), invalid_(invalid) {}

  bool isInvalid() const override { return invalid_; }
  bool isMissing() const override { return missing_; }
  bool hasValue() const override { return !time_.is_not_a_date_time(); }

  const boost::posix_time::ptime& getTime() const { return time_; }
  // A copy flagged missing; the point and invalid are kept.
  IXUDate asMissing() const { return IXUDate(time_, true, invalid_); }

  // Point and both flags; not-a-date-time equals itself.
  bool operator==(const IXUDate& other) const;
  bool operator!=(const IXUDate& other) const { return !(*this == other); }
  // By point, then missing, then invalid (false first); not-a-date-time after every real point.
  bool operator<(const IXUDate& other) const;

 private:
  boost::posix_time::ptime time_;
  bool missing_;
  bool invalid_;
};

inline const IXUDate INVALID_DATE{boost::posix_time::not_a_date_time, false, true};
inline const IXUDate MISSING_DATE{boost::posix_time::not_a_date_time, true, false};
inline const IXUDate EMPTY_DATE{boost::posix_time::not_a_date_time, false, false};

// Units of date arithmetic and the parts a date gives. Every other code means SECOND.
inline constexpr int YEAR = 1;
inline constexpr int MONTH = 2;
inline constexpr int DAY = 5;
inline constexpr int HOUR = 11;
inline constexpr int MINUTE = 12;
inline constexpr int SECOND = 13;

// An invalid operand gives the invalid constant of the result type; a missing operand makes the
// result missing (a number result then may be larger and smaller). Calendar work on a year
// outside 1400..9999 throws std::out_of_range.

// The later (earlier) of the points that exist; not-a-date-time when neither has one.
IXUDate maxDate(const IXUDate& a, const IXUDate& b);
IXUDate minDate(const IXUDate& a, const IXUDate& b);
// The date moved by the amount's integer value in the unit of partCode; not-a-date-time when
// the date or the amount has no value. Months keep the day of the month, limited to the target
// month; years snap from a month end to the target month's end.
IXUDate addToDate(const IXUDate& date, const IXURationalNumber& amount, int partCode);
// Whole units from a to b, negative when b is before a; 0 when either has no value.
IXURationalNumber dateDifference(const IXUDate& a, const IXUDate& b, int partCode);
// The year, month, day, hour, minute or second; 0 for a date without value.
IXURationalNumber datePart(const IXUDate& date, int partCode);

}  // namespace kalvorrules_54_0
