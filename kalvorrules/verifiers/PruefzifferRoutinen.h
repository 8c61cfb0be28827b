#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The small arithmetic shared by the check-digit procedures of identification numbers, VAT ids
// and IBANs. Byte-wise: a character is one byte.
namespace kalvorrules_54_0 {

// One value per character, each the value of a decimal digit; empty as soon as one character is
// no digit '0'-'9' (and for the empty text).
std::vector<int> parseDigitVector(std::string_view text);

// The number that the decimal digits spell, modulo modulus (> 0), digit by digit, so any length
// works. Throws std::invalid_argument for a character that is no digit.
int decimalStringModulo(std::string_view digits, int modulus);

// The digit sum of 2 * digit, for a digit 0 to 9.
constexpr int doubledDigitSum(int digit) { return (digit % 5) * 2 + digit / 5; }

// ISO 7064 MOD 11,10 over count digits from the start: the expected check digit, 10 when no
// digit can match.
int iso7064Mod11_10Pruefziffer(const std::vector<int>& digits, std::size_t count);

// Strict readings of a whole text as a decimal number: one leading '+' or '-', then digits only,
// within the type's range. Empty, a lone sign, any other character or an overflow: nullopt.
std::optional<std::int32_t> readInt32(std::string_view text);
std::optional<std::int64_t> readInt64(std::string_view text);

}  // namespace kalvorrules_54_0
