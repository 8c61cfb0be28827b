#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace kalvorrules_54_0 {

// Up to count bytes of text from pos on, both clamped to the text, so that a layout from the
// host whose digit counts do not fit the value cuts short instead of throwing.
std::string textteil(const std::string& text, std::int64_t pos,
                     std::int64_t count = std::numeric_limits<std::int64_t>::max());

}  // namespace kalvorrules_54_0
