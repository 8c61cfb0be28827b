#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vopa::util {

// Reads an integer at the start of `text` the way strtoll does: leading white space, an optional
// sign, then the digits of `base` (10 or 16) up to the first other byte. nullopt when no digit
// follows; values beyond the 64-bit range saturate.
std::optional<std::int64_t> readLeadingInteger(std::string_view text, int base);

}  // namespace vopa::util
