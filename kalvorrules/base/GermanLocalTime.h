#pragma once

#include <boost/date_time/gregorian/greg_date.hpp>
#include <boost/date_time/posix_time/ptime.hpp>

// German local time (CET/CEST) from a fixed POSIX time-zone rule, whatever the machine's zone.
// Thread-safe; the zones are built once on first use.
namespace kalvorrules_54_0 {

// Now in German local time, in whole seconds. Throws runtime_error when the system clock
// cannot be broken down into UTC.
boost::posix_time::ptime germanLocalNow();
// The calendar day of germanLocalNow.
boost::gregorian::date germanLocalToday();
// A UTC point in German local time: UTC+1, and UTC+2 from the last Sunday of March 01:00 UTC
// to the last Sunday of October 01:00 UTC.
boost::posix_time::ptime toGermanLocalTime(const boost::posix_time::ptime& utc);
// The calendar day of toGermanLocalTime.
boost::gregorian::date germanLocalDate(const boost::posix_time::ptime& utc);

}  // namespace kalvorrules_54_0
