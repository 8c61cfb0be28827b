/*
 * Turns decimal digit text into the small integers that check-digit tests compare: digit vectors,
 * remainders, an expected check digit and strict integer readings. The functions share no state,
 * and bad input shows up as an empty vector, an exception or nullopt.
 */
#include "kalvorrules/verifiers/PruefzifferRoutinen.h"

#include <stdexcept>

#include "kalvorrules/base/StringHelpers.h"

namespace kalvorrules_54_0 {

std::vector<int> parseDigitVector(std::string_view text) {
  std::vector<int> digits;
  digits.reserve(text.size());
  for (const char c : text) {
    if (c < '0' || c > '9') {
      return {};
    }
    digits.push_back(c - '0');
  }
  return digits;
}

int decimalStringModulo(std::string_view digits, int modulus) {
  int rest = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') {
      throw std::invalid_argument("Keine Dezimalziffer: " + std::string(1, c));
    }
    // Reducing at each step keeps rest below modulus: "98" modulo 97 goes 9, then 98 % 97 = 1.
    rest = (rest * 10 + (c - '0')) % modulus;
  }
  return rest;
}

int iso7064Mod11_10Pruefziffer(const std::vector<int>& digits, std::size_t count) {
  int produkt = 10;
  for (std::size_t i = 0; i < count && i < digits.size(); ++i) {
    int summe = (digits[i] + produkt) % 10;
    // Without this 0 the product would become 0; with it the product stays in 1 to 10.
    if (summe == 0) {
      summe = 10;
    }
    produkt = (2 * summe) % 11;
  }
  return produkt == 1 ? 0 : 11 - produkt;
}

std::optional<std::int32_t> readInt32(std::string_view text) {
  return readStrictInteger<std::int32_t>(text, "+-");
}

std::optional<std::int64_t> readInt64(std::string_view text) {
  return readStrictInteger<std::int64_t>(text, "+-");
}

}  // namespace kalvorrules_54_0
