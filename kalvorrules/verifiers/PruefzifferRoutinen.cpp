#include "kalvorrules/verifiers/PruefzifferRoutinen.h"

#include <charconv>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace kalvorrules_54_0 {

namespace {

template <class Int>
std::optional<Int> readStrict(std::string_view text) {
  std::string_view rest = text;
  bool negativ = false;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    negativ = rest.front() == '-';
    rest.remove_prefix(1);
  }
  if (rest.empty()) {
    return std::nullopt;
  }
  // from_chars takes a minus but no plus, so the sign is read here and the digits as unsigned.
  using Unsigned = std::make_unsigned_t<Int>;
  Unsigned betrag = 0;
  const auto [ende, fehler] = std::from_chars(rest.data(), rest.data() + rest.size(), betrag);
  if (fehler != std::errc() || ende != rest.data() + rest.size()) {
    return std::nullopt;
  }
  const Unsigned grenze =
      static_cast<Unsigned>(std::numeric_limits<Int>::max()) + (negativ ? 1 : 0);
  if (betrag > grenze) {
    return std::nullopt;
  }
  // Modular conversion of the negated magnitude gives the exact value, the minimum included.
  return negativ ? static_cast<Int>(Unsigned{0} - betrag) : static_cast<Int>(betrag);
}

}  // namespace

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
    rest = (rest * 10 + (c - '0')) % modulus;
  }
  return rest;
}

int iso7064Mod11_10Pruefziffer(const std::vector<int>& digits, std::size_t count) {
  int produkt = 10;
  for (std::size_t i = 0; i < count && i < digits.size(); ++i) {
    int summe = (digits[i] + produkt) % 10;
    if (summe == 0) {
      summe = 10;
    }
    produkt = (2 * summe) % 11;
  }
  return produkt == 1 ? 0 : 11 - produkt;
}

std::optional<std::int32_t> readInt32(std::string_view text) {
  return readStrict<std::int32_t>(text);
}

std::optional<std::int64_t> readInt64(std::string_view text) {
  return readStrict<std::int64_t>(text);
}

}  // namespace kalvorrules_54_0
