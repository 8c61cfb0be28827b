#pragma once

#include <cstdint>

namespace vopa {

// `long` and `unsigned long` are 32 bits wide on the original platform;
// these keep that width on every platform.
using Long = std::int32_t;
using ULong = std::uint32_t;

}  // namespace vopa
