#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "kalvorrules/base/IXUValue.h"

namespace kalvorrules_54_0 {

// The date-range rule value: two points in time (not-a-date-time = no value), not necessarily
// ordered, with the missing and invalid flags.
class IXUDateRange final : public IXUValue {
 public:
  IXUDateRange(boost::posix_time::ptime from, boost::posix_time::ptime to, bool missing,
               bool invalid)
      : from_(from), to_(to), missing_(missing), invalid_(invalid) {}

  bool isInvalid() const override { return invalid_; }
  bool isMissing() const override { return missing_; }
  // Both ends are real points.
  bool hasValue() const override {
    return !from_.is_not_a_date_time() && !to_.is_not_a_date_time();
  }

  const boost::posix_time::ptime& getFrom() const { return from_; }
  const boost::posix_time::ptime& getTo() const { return to_; }
  // A copy flagged missing; the points and invalid are kept.
  IXUDateRange asMissing() const { return IXUDateRange(from_, to_, true, invalid_); }

  // All four fields; not-a-date-time equals itself.
  bool operator==(const IXUDateRange& other) const;
  bool operator!=(const IXUDateRange& other) const { return !(*this == other); }
  // By from, to, missing, invalid; not-a-date-time after every real point.
  bool operator<(const IXUDateRange& other) const;

 private:
  boost::posix_time::ptime from_;
  boost::posix_time::ptime to_;
  bool missing_;
  bool invalid_;
};

inline const IXUDateRange INVALID_DATE_RANGE{boost::posix_time::not_a_date_time,
                                             boost::posix_time::not_a_date_time, false, true};
inline const IXUDateRange MISSING_DATE_RANGE{boost::posix_time::not_a_date_time,
                                             boost::posix_time::not_a_date_time, true, false};
inline const IXUDateRange EMPTY_DATE_RANGE{boost::posix_time::not_a_date_time,
                                           boost::posix_time::not_a_date_time, false, false};

}  // namespace kalvorrules_54_0
