#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "util/platform/Types.h"

// Conversions between text and the built-in value types. Text output never depends on the
// process's locale; floating-point text uses a decimal comma. Every throwing text-to-value
// conversion throws boost::bad_lexical_cast (source std::string, the target type); each has an
// overload that returns the given default instead when the conversion fails with a bad cast.
namespace vopa::util {

// --- Value to text

// Decimal digits, a "-" for negative values, no grouping.
std::string toString(short value);
std::string toString(unsigned short value);
std::string toString(int value);
std::string toString(unsigned int value);
std::string toString(long value);
std::string toString(unsigned long value);
std::string toString(long long value);
std::string toString(unsigned long long value);
// General notation with 4 significant digits and a decimal comma ("-0,25").
std::string toString(float value);
// General notation with 13 significant digits and a decimal comma ("2,5").
std::string toString(double value);
// "true" or "false".
std::string toString(bool value);
// The pointer as a standard stream writes it.
std::string toString(const void* value);

// Hexadecimal digits, left-filled with '0' to two digits per byte of the argument type, no
// "0x"; upper-case letters when `upperCase`.
std::string toHexString(unsigned char value, bool upperCase);
std::string toHexString(unsigned short value, bool upperCase);
std::string toHexString(unsigned int value, bool upperCase);
std::string toHexString(unsigned long value, bool upperCase);
std::string toHexString(unsigned long long value, bool upperCase);

// --- Text to value

// True for "true", "yes", "ja", "ok", "1", false for "false", "no", "nein", "0", after toLower;
// nothing is trimmed.
bool toBool(std::string_view text);
bool toBool(std::string_view text, bool fallback);
// True exactly for the words toBool reads as true; never throws.
bool isTrue(std::string_view text);

// A decimal with a comma or a point ("-,5", "+3", "1e3"), after prepareDecimal; blanks around
// the number and its sign are allowed. "nan" and "inf" are refused.
double toDouble(std::string_view text);
double toDouble(std::string_view text, double fallback);
// As toDouble, in the range of float.
float toFloat(std::string_view text);
float toFloat(std::string_view text, float fallback);

// An optional sign and ASCII digits, nothing else, within the type's range.
int toInt(std::string_view text);
int toInt(std::string_view text, int fallback);
Long toLong(std::string_view text);
Long toLong(std::string_view text, Long fallback);
long long toLongLong(std::string_view text);
long long toLongLong(std::string_view text, long long fallback);
// An optional '+' and ASCII digits; a '-' is refused rather than wrapped around.
unsigned int toUInt(std::string_view text);
unsigned int toUInt(std::string_view text, unsigned int fallback);
unsigned long long toULongLong(std::string_view text);
unsigned long long toULongLong(std::string_view text, unsigned long long fallback);

// Strict classic-locale parse (float or double): the text starts with a digit or sign and is read
// to its end; throws bad_lexical_cast otherwise.
template <typename Floating>
Floating parseFloat(std::string_view text);

extern template float parseFloat<float>(std::string_view text);
extern template double parseFloat<double>(std::string_view text);

}  // namespace vopa::util
