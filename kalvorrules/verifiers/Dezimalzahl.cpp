#include "kalvorrules/verifiers/Dezimalzahl.h"

#include <charconv>
#include <system_error>

namespace kalvorrules_54_0 {

std::optional<std::int32_t> parseDezimalzahl(std::string_view text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [next, error] = std::from_chars(text.data(), end, value, 10);
  if (error != std::errc() || next != end) {
    return std::nullopt;
  }
  return value;
}

}  // namespace kalvorrules_54_0
