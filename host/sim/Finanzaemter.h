#pragma once

#include <string_view>

#include "host/sim/HostSimApi.h"

namespace vopa::hostsim {

// The name of a tax office as the host's directory gives it, in two lines.
struct FinanzamtEintrag {
  std::string_view nummer;  // the four-digit Bundesfinanzamtsnummer
  std::string_view name1;
  std::string_view name2;  // "" when the name fits one line
};

// The tax offices the datasets' value lists name (real and test offices); null for any other.
LINDMOOR_HOSTSIM_API const FinanzamtEintrag* findFinanzamt(std::string_view nummer);

}  // namespace vopa::hostsim
