#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Number texts in German notation: decimal comma, optional sign, blanks (" \t\r\n") around
// them. Nothing here throws for any text: cleaning passes non-numbers through, tests answer
// false and the lenient conversions answer 0.
namespace vopa::util {

// The trimmed text without a leading '+' or '-', trimmed again.
std::string stripSign(std::string_view text);
// stripSign of the text; "0" when nothing is left.
std::string unsignedNumberText(std::string_view text);
// "-" for a negative text, then unsignedNumberText.
std::string signedNumberText(std::string_view text);
// unsignedNumberText filled with leading '0' to `width` characters.
std::string zeroPadUnsigned(std::string_view text, std::size_t width);
// As zeroPadUnsigned with a "-" kept in front; the width does not count the sign.
std::string zeroPadNumber(std::string_view text, std::size_t width);
// Canonical form: trimmed, "+" dropped, leading zeros removed, a "0" before a bare comma
// (" -0012,50 " gives "-12,50", "" gives "0"); digits after the comma are untouched.
std::string normalizeNumber(std::string_view text);
// Ready for parsing: trimmed, "+" dropped, blanks after the sign removed, a "0" before a number
// that does not start with a digit (",25" gives "0,25", "-" gives "-0"); empty stays empty.
std::string prepareDecimal(std::string_view text);
// The integer part grouped by "." in threes ("-1234567,891" gives "-1.234.567,891"); whatever
// stands before a sign is dropped.
std::string groupThousands(std::string_view text);
// True when the text, sign and blanks aside, is one or more digits.
bool isInteger(std::string_view text);
// True when the text, sign and blanks aside, is digits with at most one ','; a lone sign or ","
// counts as a decimal, the empty text does not.
bool isDecimal(std::string_view text);
// True for a decimal whose trimmed text has a ',' as its third-last character.
bool hasTwoDecimals(std::string_view text);
// The decimal-point character of the process-wide locale.
std::string decimalPointText();
// The value of a decimal or integer text; 0 for any other text.
double parseDecimal(std::string_view text);
// parseDecimal narrowed to float; beyond the float range gives infinity of the value's sign.
float parseDecimalFloat(std::string_view text);
// The integer part of a decimal or integer text (decimals are cut off); 0 for any other text.
// Beyond the 64-bit range the value saturates.
std::int64_t parseDecimalInt64(std::string_view text);
// The leading integer as atoi reads it (blanks, sign, digits); 0 when there is none. Saturates
// at the 32-bit range.
std::int32_t leadingInt(std::string_view text);
// As leadingInt (the original platform's `long` is 32 bits wide).
std::int32_t leadingLong(std::string_view text);
// "%.*f" with a decimal comma ("1234,50"); at most 255 characters, further ones are cut off.
std::string formatDecimal(double value, int decimals);

}  // namespace vopa::util
