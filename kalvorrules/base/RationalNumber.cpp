#include "kalvorrules/base/RationalNumber.h"

#include <climits>
#include <cstdio>
#include <string_view>

#include "kalvorrules/base/StringHelpers.h"

namespace kalvorrules_54_0 {
namespace {

using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

constexpr std::size_t kMaxDecimals = 4294967295u;
constexpr std::size_t kDigitsPerGroup = 9;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSeparator(char c) { return c == '.' || c == ','; }

BigInteger powerOfTen(std::size_t exponent) {
  return boost::multiprecision::pow(TEN, static_cast<unsigned>(exponent));
}

[[noreturn]] void throwUnexpected(std::string_view text, std::size_t position) {
  const char byte = text[position];
  char code[16];
  // The byte as a signed value, so 0xC3 prints as FFFFFFC3.
  std::snprintf(code, sizeof code, "%04X",
                static_cast<unsigned>(static_cast<int>(static_cast<signed char>(byte))));
  throw std::runtime_error("RationalNumber(\"" + escapeControlChars(std::string(text), '"') +
                           "\"): unexpected character '" +
                           escapeControlChars(std::string(1, byte), '\'') + "' (U+" + code +
                           ") at index " + std::to_string(position) + ".");
}

// Appends the decimal digits to value, nine at a time.
void appendDigits(BigInteger& value, std::string_view digits) {
  while (!digits.empty()) {
    const std::size_t length = std::min(digits.size(), kDigitsPerGroup);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < length; ++i) group = group * 10 + (digits[i] - '0');
    value = value * powerOfTen(length) + group;
    digits.remove_prefix(length);
  }
}

RationalNumber makeDecimal(BigInteger digits, std::size_t decimals, bool negative) {
  if (decimals > kMaxDecimals) {
    throw std::runtime_error("RationalNumber: number of decimals too large.");
  }
  if (negative) digits = -digits;
  return RationalNumber::fromFraction(digits, powerOfTen(decimals));
}

std::size_t skipDigits(std::string_view text, std::size_t pos) {
  while (pos < text.size() && isDigit(text[pos])) ++pos;
  return pos;
}

// End of the digits in [begin, end) without their trailing zeros.
std::size_t dropTrailingZeros(std::string_view text, std::size_t begin, std::size_t end) {
  while (end > begin && text[end - 1] == '0') --end;
  return end;
}

RationalNumber parse(std::string_view text) {
  std::size_t pos = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++pos;
  while (pos < text.size() && text[pos] == '0') ++pos;

  if (pos < text.size() && isSeparator(text[pos])) {
    const std::size_t fractionBegin = pos + 1;
    pos = fractionBegin;
    while (pos < text.size() && text[pos] == '0') ++pos;
    if (pos == text.size()) return rationalZero();
    const std::size_t significantBegin = pos;
    pos = skipDigits(text, pos);
    if (pos < text.size()) throwUnexpected(text, pos);
    const std::size_t end = dropTrailingZeros(text, significantBegin, text.size());
    BigInteger digits;
    appendDigits(digits, text.substr(significantBegin, end - significantBegin));
    return makeDecimal(std::move(digits), end - fractionBegin, negative);
  }

  if (pos < text.size() && isDigit(text[pos])) {
    const std::size_t integerBegin = pos;
    pos = skipDigits(text, pos);
    const std::string_view integerPart = text.substr(integerBegin, pos - integerBegin);
    BigInteger digits;
    appendDigits(digits, integerPart);
    if (pos == text.size()) return makeDecimal(std::move(digits), 0, negative);
    if (!isSeparator(text[pos])) throwUnexpected(text, pos);
    const std::size_t fractionBegin = pos + 1;
    pos = skipDigits(text, fractionBegin);
    if (pos < text.size()) throwUnexpected(text, pos);
    const std::size_t end = dropTrailingZeros(text, fractionBegin, text.size());
    appendDigits(digits, text.substr(fractionBegin, end - fractionBegin));
    return makeDecimal(std::move(digits), end - fractionBegin, negative);
  }

  if (pos < text.size()) throwUnexpected(text, pos);
  return rationalZero();
}

void checkMode(RoundingMode mode) {
  if (mode > FLOOR) {
    throw std::runtime_error("Fehlerhafter Aufruf: Ungueltige Angabe fuer rounding.");
  }
}

// The value times 10 to the decimals, rounded to an integer by the mode.
BigInteger scaledAndRounded(const Fraction& value, int decimals, RoundingMode mode) {
  const BigInteger& p = numerator(value);
  const BigInteger& q = denominator(value);
  const BigInteger scaled = p * powerOfTen(static_cast<std::size_t>(decimals));
  const bool negative = p < 0;
  switch (mode) {
    case HALF_UP: {
      BigInteger k = (boost::multiprecision::abs(scaled) + q / 2) / q;
      return negative ? BigInteger(-k) : k;
    }
    case UP: {
      BigInteger k = (boost::multiprecision::abs(scaled) + q - 1) / q;
      return negative ? BigInteger(-k) : k;
    }
    case DOWN:
      return scaled / q;
    case CEILING:
      return negative ? BigInteger(scaled / q) : BigInteger((scaled + q - 1) / q);
    default:  // FLOOR
      return negative ? BigInteger((scaled - q + 1) / q) : BigInteger(scaled / q);
  }
}

}  // namespace

RationalNumber RationalNumber::fromFraction(const BigInteger& numerator,
                                            const BigInteger& denominator) {
  if (denominator == 0) return RationalNumber();
  // Boost 1.74's rational rejects a negative denominator of cpp_int; move the sign first.
  if (denominator < 0)
    return RationalNumber(Fraction(BigInteger(-numerator), BigInteger(-denominator)));
  return RationalNumber(Fraction(numerator, denominator));
}

int RationalNumber::getInt() const {
  if (isNaN()) throw DivisionByZero("RationalNumber::getInt() called on NaN.");
  const BigInteger truncated = numerator(*value_) / denominator(*value_);
  if (truncated > INT_MAX) return INT_MAX;
  if (truncated < INT_MIN) return INT_MIN;
  return truncated.convert_to<int>();
}

RationalNumber RationalNumber::abs() const {
  return isNaN() ? RationalNumber() : RationalNumber(Fraction(boost::multiprecision::abs(*value_)));
}

RationalNumber RationalNumber::reciprocal() const {
  if (isNaN() || *value_ == 0) return RationalNumber();
  return RationalNumber(Fraction(1 / *value_));
}

RationalNumber RationalNumber::pow(int exponent) const {
  if (isNaN()) return RationalNumber();
  const auto e = static_cast<unsigned>(exponent);
  return RationalNumber(Fraction(boost::multiprecision::pow(numerator(*value_), e),
                                 boost::multiprecision::pow(denominator(*value_), e)));
}

RationalNumber RationalNumber::round(int decimals, RoundingMode mode) const {
  checkMode(mode);
  if (isNaN()) return RationalNumber();
  return fromFraction(scaledAndRounded(*value_, decimals, mode),
                      powerOfTen(static_cast<std::size_t>(decimals)));
}

std::string RationalNumber::toString(int decimals, RoundingMode mode, char separator) const {
  checkMode(mode);
  if (isNaN()) return "NaN";
  std::string text = scaledAndRounded(*value_, decimals, mode).str();
  if (decimals == 0) return text;
  const auto n = static_cast<std::size_t>(decimals);
  const std::size_t sign = text[0] == '-' ? 1 : 0;
  if (text.size() > n + sign) {
    text.insert(text.size() - n, 1, separator);
  } else {
    // Pad to "0" + separator + n digits behind the sign.
    text.insert(sign, n - text.size() + sign + 2, '0');
    text[sign + 1] = separator;
  }
  return text;
}

RationalNumber operator+(const RationalNumber& a, const RationalNumber& b) {
  if (a.isNaN() || b.isNaN()) return RationalNumber();
  return RationalNumber(Fraction(*a.value_ + *b.value_));
}

RationalNumber operator-(const RationalNumber& a, const RationalNumber& b) {
  if (a.isNaN() || b.isNaN()) return RationalNumber();
  return RationalNumber(Fraction(*a.value_ - *b.value_));
}

RationalNumber operator*(const RationalNumber& a, const RationalNumber& b) {
  if (a.isNaN() || b.isNaN()) return RationalNumber();
  return RationalNumber(Fraction(*a.value_ * *b.value_));
}

RationalNumber operator/(const RationalNumber& a, const RationalNumber& b) {
  if (a.isNaN() || b.isNaN() || *b.value_ == 0) return RationalNumber();
  return RationalNumber(Fraction(*a.value_ / *b.value_));
}

RationalNumber parseRationalNumber(const std::string& text) { return parse(text); }

RationalNumber parseRationalNumber(const char* text) {
  return text == nullptr ? rationalZero() : parse(text);
}

}  // namespace kalvorrules_54_0
