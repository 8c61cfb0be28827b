#include "kalvorrules/base/GermanLocalTime.h"

#include <boost/date_time/local_time/local_time.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/make_shared.hpp>
#include <ctime>
#include <stdexcept>

namespace kalvorrules_54_0 {

boost::posix_time::ptime germanLocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  if (gmtime_r(&now, &utc) == nullptr) {
    throw std::runtime_error("could not convert calendar time to UTC time");
  }
  const boost::posix_time::ptime point(
      boost::gregorian::date(static_cast<unsigned short>(utc.tm_year + 1900),
                             static_cast<unsigned short>(utc.tm_mon + 1),
                             static_cast<unsigned short>(utc.tm_mday)),
      boost::posix_time::time_duration(utc.tm_hour, utc.tm_min, utc.tm_sec));
  return toGermanLocalTime(point);
}

boost::gregorian::date germanLocalToday() { return germanLocalNow().date(); }

boost::posix_time::ptime toGermanLocalTime(const boost::posix_time::ptime& utc) {
  using boost::local_time::posix_time_zone;
  using boost::local_time::time_zone_ptr;
  // Boost reads "+01" as one hour ahead of UTC. Built once; copies keep them alive per call.
  static const time_zone_ptr utcZone = boost::make_shared<posix_time_zone>("UTC");
  static const time_zone_ptr germanZone =
      boost::make_shared<posix_time_zone>("CET+01CEST+01,M3.5.0/02:00,M10.5.0/03:00");
  const time_zone_ptr from = utcZone;
  const time_zone_ptr to = germanZone;
  const boost::local_time::local_date_time inUtc(utc, from);
  return inUtc.local_time_in(to).local_time();
}

boost::gregorian::date germanLocalDate(const boost::posix_time::ptime& utc) {
  return toGermanLocalTime(utc).date();
}

}  // namespace kalvorrules_54_0
