#pragma once

#include <cstdint>
#include <ctime>

// The clocks and process facts behind the calendar and the random seed.
namespace vopa::util::platform {

// 100-nanosecond units between 1601-01-01 and 1970-01-01, the epochs of the original
// platform's system time and of POSIX time.
inline constexpr std::uint64_t kFileTimeOf1970 = 116444736000000000ULL;

// One reading of the system clock.
struct ClockReading {
  std::tm local;             // local calendar time
  std::int64_t seconds;      // since 1970-01-01 00:00 UTC
  std::int32_t millisecond;  // 0 to 999
  std::uint64_t fileTime;    // the same instant in 100-nanosecond units since 1601-01-01 UTC
};

ClockReading readClock();

// The run-time's time-zone settings, initialised from the environment on first use.
struct TimeZoneSettings {
  std::int64_t secondsWest;  // offset of standard time, seconds west of UTC
  int daylight;              // non-zero when the zone has daylight-saving rules
};

TimeZoneSettings timeZoneSettings();

std::uint32_t processId();

// The processor time used by the process, in the run-time's clock ticks.
std::uint32_t processorClock();

}  // namespace vopa::util::platform
