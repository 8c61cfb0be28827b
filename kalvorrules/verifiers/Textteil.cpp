/*
 * Cuts a piece out of a text by signed position and length, limiting both to what the text holds.
 */
#include "kalvorrules/verifiers/Textteil.h"

#include <algorithm>

namespace kalvorrules_54_0 {

std::string textteil(const std::string& text, std::int64_t pos, std::int64_t count) {
  const auto size = static_cast<std::int64_t>(text.size());
  const std::int64_t start = std::clamp<std::int64_t>(pos, 0, size);
  // Limited from the clamped start: size 13, pos 12, count 3 gives one byte.
  const std::int64_t length = std::clamp<std::int64_t>(count, 0, size - start);
  return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(length));
}

}  // namespace kalvorrules_54_0
