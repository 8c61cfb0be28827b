#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "kalvorrules/base/IXUString.h"
#include "kalvorrules/base/IXUValue.h"

namespace kalvorrules_54_0 {

class IFormatDefinition;

using BigInteger = boost::multiprecision::cpp_int;
using Fraction = boost::multiprecision::cpp_rational;

// Rounding to n decimals; codes other than these five are rejected with a runtime_error.
using RoundingMode = std::uint8_t;
inline constexpr RoundingMode HALF_UP = 0;  // nearest; an exact half away from zero
inline constexpr RoundingMode UP = 1;       // away from zero
inline constexpr RoundingMode DOWN = 2;     // toward zero
inline constexpr RoundingMode CEILING = 3;  // toward plus infinity
inline constexpr RoundingMode FLOOR = 4;    // toward minus infinity

// Thrown by getInt on NaN.
class DivisionByZero final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An exact fraction of arbitrary-precision integers, or NaN (no value). A value whose numerator
// and denominator fit in 63 bits is held as two machine integers and computed with 128-bit
// intermediates; only a value beyond that range holds a multiprecision fraction, and a result
// that fits again goes back to machine integers. No operation changes its operands.
class RationalNumber final {
 public:
  // NaN.
  constexpr RationalNumber() = default;
  explicit RationalNumber(int value) : kind_(kSmall), numerator_(value) {}
  explicit RationalNumber(const Fraction& value);

  // NaN when the denominator is 0; otherwise the fraction in lowest terms.
  static RationalNumber fromFraction(const BigInteger& numerator, const BigInteger& denominator);

  bool isNaN() const { return kind_ == kNaN; }
  // The fraction itself; must not be called on NaN.
  Fraction fraction() const;
  // -1, 0 or 1; must not be called on NaN.
  int sign() const;
  // The denominator is 1; must not be called on NaN.
  bool isInteger() const;

  // Truncated toward zero and saturated to the int range; throws DivisionByZero on NaN.
  int getInt() const;

  RationalNumber abs() const;
  // NaN for NaN and for 0.
  RationalNumber reciprocal() const;
  // Numerator and denominator each raised to exponent (0 or more); x to the 0 is 1.
  RationalNumber pow(int exponent) const;
  // Rounded to decimals (0 or more) places; throws runtime_error for an unknown mode.
  RationalNumber round(int decimals, RoundingMode mode) const;
  // The value rounded to decimals places with separator before the decimals; "NaN" for NaN.
  // Throws runtime_error for an unknown mode.
  std::string toString(int decimals, RoundingMode mode, char separator) const;

  // NaN counts as less than every number and is neither greater than nor equal to one.
  bool operator<(int n) const { return isNaN() || compareWith(n) < 0; }
  bool operator>(int n) const { return !isNaN() && compareWith(n) > 0; }
  bool operator==(int n) const { return !isNaN() && compareWith(n) == 0; }

  // -1, 0 or 1 as a is less than, equal to or greater than b; neither may be NaN.
  friend int compare(const RationalNumber& a, const RationalNumber& b);

  // NaN when either side is NaN, or for division by 0.
  friend RationalNumber operator+(const RationalNumber& a, const RationalNumber& b);
  friend RationalNumber operator-(const RationalNumber& a, const RationalNumber& b);
  friend RationalNumber operator*(const RationalNumber& a, const RationalNumber& b);
  friend RationalNumber operator/(const RationalNumber& a, const RationalNumber& b);

 private:
  friend struct RationalNumberAccess;
  enum Kind : std::uint8_t { kNaN, kSmall, kBig };

  int compareWith(int n) const;

  Kind kind_ = kNaN;
  // kSmall: the value in lowest terms, |numerator| and denominator at most INT64_MAX, the
  // denominator positive.
  std::int64_t numerator_ = 0;
  std::int64_t denominator_ = 1;
  // kBig: the value, which does not fit the two integers.
  std::optional<Fraction> big_;
};

int compare(const RationalNumber& a, const RationalNumber& b);

// Reads "-"?, digits, and at most one decimal separator ("." or ",") with more digits; the
// empty text and "-" give 0. Throws runtime_error naming the text, the offending byte and its
// position for anything else. Never gives NaN.
RationalNumber parseRationalNumber(const std::string& text);
// The same for a zero-terminated text; a null pointer gives 0.
RationalNumber parseRationalNumber(const char* text);

inline RationalNumber rationalZero() { return RationalNumber(0); }

// The number rule value: an exact number or NaN with four doubt flags that every operation
// carries into its result by fixed rules. A NaN result of an operation is NAN_NUMBER.
class IXURationalNumber final : public IXUValue {
 public:
  // A literal of a rule such as "0.50"; throws runtime_error for a malformed text.
  explicit IXURationalNumber(const std::string& text);
  // The number of a field value; format may be null. An absent or inapplicable value is 0 that
  // may be larger, and smaller unless the format is a number format without negative values.
  IXURationalNumber(const IXUString& text, const IFormatDefinition* format);
  IXURationalNumber(RationalNumber value, bool invalid, bool mayBeLarger, bool mayBeSmaller,
                    bool missing)
      : value_(std::move(value)),
        invalid_(invalid),
        mayBeLarger_(mayBeLarger),
        mayBeSmaller_(mayBeSmaller),
        missing_(missing) {}
  IXURationalNumber(int value, bool invalid, bool mayBeLarger, bool mayBeSmaller, bool missing)
      : IXURationalNumber(RationalNumber(value), invalid, mayBeLarger, mayBeSmaller, missing) {}

  bool isInvalid() const override { return invalid_; }
  // The true value may differ from the one shown.
  bool isMissing() const override { return mayBeLarger_ || mayBeSmaller_; }
  // False only for the number of an absent field; NaN has a value.
  bool hasValue() const override { return !missing_; }

  const RationalNumber& getRationalNumber() const { return value_; }
  bool isNaN() const { return value_.isNaN(); }
  bool mayBeLarger() const { return mayBeLarger_; }
  bool mayBeSmaller() const { return mayBeSmaller_; }
  // Throws DivisionByZero on NaN.
  int getInt() const { return value_.getInt(); }

  // Exact comparisons of the values; all false when either side is NaN. Flags play no part.
  bool operator==(const IXURationalNumber& other) const;
  bool operator!=(const IXURationalNumber& other) const;
  bool operator<(const IXURationalNumber& other) const;
  bool operator<=(const IXURationalNumber& other) const;
  bool operator>(const IXURationalNumber& other) const;
  bool operator>=(const IXURationalNumber& other) const;

  IXURationalNumber add(const IXURationalNumber& other) const;
  IXURationalNumber subtract(const IXURationalNumber& other) const;
  IXURationalNumber multiply(const IXURationalNumber& other) const;
  // NAN_NUMBER for a divisor of 0.
  IXURationalNumber divide(const IXURationalNumber& other) const;
  // The reciprocal of 0 is NaN but keeps the flags of the operand.
  IXURationalNumber reciprocal() const;
  IXURationalNumber abs() const;
  // The value of this when strictly larger (smaller), else that of other.
  IXURationalNumber max(const IXURationalNumber& other) const;
  IXURationalNumber min(const IXURationalNumber& other) const;
  // NAN_NUMBER for a non-integer exponent, one above 1000, or 0 to a negative exponent.
  IXURationalNumber pow(const IXURationalNumber& exponent) const;

  // Keeps invalid and the two may-be flags, never missing; throws for an unknown mode.
  IXURationalNumber round(int decimals, RoundingMode mode) const;
  IXURationalNumber roundHalfUp(int decimals) const { return round(decimals, HALF_UP); }
  IXURationalNumber roundCeiling(int decimals) const { return round(decimals, CEILING); }
  IXURationalNumber roundFloor(int decimals) const { return round(decimals, FLOOR); }

 private:
  RationalNumber value_;
  bool invalid_;
  bool mayBeLarger_;
  bool mayBeSmaller_;
  bool missing_;
};

inline const RationalNumber RATIONAL_ZERO = rationalZero();
// Empty from the start (constant initialisation), whatever the order of dynamic initialisation.
inline const RationalNumber RATIONAL_NAN;
// The number of an absent field: 0 that may be larger and smaller.
inline const IXURationalNumber MISSING_NUMBER{0, false, true, true, true};
// The result of every number operation that meets a field that does not apply.
inline const IXURationalNumber INVALID_NUMBER{0, true, false, false, false};
inline const IXURationalNumber NAN_NUMBER{RationalNumber(), false, false, false, false};
// Base of the powers of ten of the reader and the formatter.
inline const BigInteger TEN = 10;

}  // namespace kalvorrules_54_0
