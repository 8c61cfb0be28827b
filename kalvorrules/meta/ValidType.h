#pragma once

#include <cstdint>

namespace kalvorrules_54_0 {

// The answer of a value validation that could not run: a predefined tax type needs the host's
// tax-number definitions to be tested.
enum class ValidType : std::int32_t {
  kUngeprueft = 0,
};

}  // namespace kalvorrules_54_0
