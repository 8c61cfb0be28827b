#pragma once

#include <cstdint>

// The host result codes by name (kVopaOk, kVopaGlobalInternerFehler, ...), from the one table.
namespace vopa::util {

#define LM_RESULT_CODE(number, name, constant, meaning) \
  inline constexpr std::int32_t constant = number;
#include "util/ResultCodes.def"

}  // namespace vopa::util
