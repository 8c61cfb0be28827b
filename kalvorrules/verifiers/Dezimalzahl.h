#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kalvorrules_54_0 {

// The value of a text that is one decimal number as a whole: an optional '-' and ASCII digits,
// nothing else, within the int32 range; nullopt otherwise (also for the empty text).
std::optional<std::int32_t> parseDezimalzahl(std::string_view text);

}  // namespace kalvorrules_54_0
