/*
 * Parses a signed integer from the front of a text in one pass and clamps on overflow; digitValue
 * decides which bytes count as digits of the base.
 */
#include "util/LeadingInteger.h"

#include <limits>

namespace vopa::util {
namespace {

int digitValue(char c, int base) {
  int value = 99;
  if (c >= '0' && c <= '9') {
    value = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    value = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    value = c - 'A' + 10;
  }
  return value < base ? value : -1;
}

}  // namespace

std::optional<std::int64_t> readLeadingInteger(std::string_view text, int base) {
  std::size_t i = 0;
  while (i < text.size() &&
         std::string_view(" \t\n\v\f\r").find(text[i]) != std::string_view::npos) {
    ++i;
  }
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i >= text.size() || digitValue(text[i], base) < 0) {
    return std::nullopt;
  }
  // Accumulate towards the negative side, which holds the larger magnitude.
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  std::int64_t value = 0;
  bool saturated = false;
  for (; i < text.size() && digitValue(text[i], base) >= 0; ++i) {
    const int digit = digitValue(text[i], base);
    // Tested before the multiplication, so that the step below cannot overflow. The division
    // rounds towards zero: in base 10, with value at -922337203685477580, a digit 8 still fits and
    // gives exactly kMin, while a 9 saturates.
    if (saturated || value < (kMin + digit) / base) {
      saturated = true;
      continue;
    }
    value = value * base - digit;
  }
  if (saturated) {
    return negative ? kMin : std::numeric_limits<std::int64_t>::max();
  }
  // kMin has no positive counterpart, so "9223372036854775808" gives the maximum instead of being
  // negated.
  if (!negative) {
    return value == kMin ? std::numeric_limits<std::int64_t>::max() : -value;
  }
  return value;
}

}  // namespace vopa::util
