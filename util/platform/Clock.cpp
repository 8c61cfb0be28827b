#include "util/platform/Clock.h"

#include <time.h>
#include <unistd.h>

namespace vopa::util::platform {
ClockReading readClock() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  ClockReading reading{};
  const time_t seconds = now.tv_sec;
  ::localtime_r(&seconds, &reading.local);
  reading.seconds = now.tv_sec;
  reading.millisecond = static_cast<std::int32_t>(now.tv_nsec / 1000000);
  reading.fileTime = kFileTimeOf1970 + static_cast<std::uint64_t>(now.tv_sec) * 10000000ULL +
                     static_cast<std::uint64_t>(now.tv_nsec) / 100;
  return reading;
}

TimeZoneSettings timeZoneSettings() {
  // tzset is not thread-safe; a function-local static runs it once.
  static const bool initialised = [] {
    ::tzset();
    return true;
  }();
  (void)initialised;
  return TimeZoneSettings{static_cast<std::int64_t>(::timezone), ::daylight};
}

std::uint32_t processId() { return static_cast<std::uint32_t>(::getpid()); }

std::uint32_t processorClock() { return static_cast<std::uint32_t>(std::clock()); }

}  // namespace vopa::util::platform
