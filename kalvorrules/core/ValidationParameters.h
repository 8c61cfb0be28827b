#pragma once

#include <boost/date_time/posix_time/ptime.hpp>
#include <cstdint>

#include "kalvorrules/base/DarstellungsInformation.h"
#include "kalvorrules/base/GermanLocalTime.h"
#include "kalvorrules/base/IDefdatenSteuernummer.h"

namespace kalvorrules_54_0 {

// What a validation run is given besides the data and the sinks; copied into each command.
struct ValidationParameters {
  // The host's tax-number definitions, borrowed; null when there are none.
  const IDefdatenSteuernummer* defdatenSteuernummer = nullptr;
  // Display settings for converting values.
  DarstellungsInformation darstellungsInformation;
  // 0 formal check only, 1 stop the rules after formal errors, 2 (any other) always run them.
  std::int32_t modus = 2;
  // Rule kinds: 0 error rules, 1 hint rules, 2 none, 3 all.
  std::int32_t regelart = 3;
  // What the rules take as now.
  boost::posix_time::ptime referenzzeit = germanLocalNow();

  std::int32_t getRegelart() const { return regelart; }
};

}  // namespace kalvorrules_54_0
