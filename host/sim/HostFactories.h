#pragma once

#include <cstdint>

#include "host/sim/HostSimApi.h"

namespace vopa::hostsim {

// Whether getFactoryFuncById hands out the factory of an id at all (default: 1, 3, 4, 6 and 8
// are offered). Process-wide; the plug-in may cache a factory it fetched before.
LINDMOOR_HOSTSIM_API void setFactoryOffered(std::int32_t factoryId, bool offered);

}  // namespace vopa::hostsim
