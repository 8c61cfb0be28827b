/*
 * Arithmetic and comparison for rule numbers that carry, beside a rational value, an invalid flag,
 * a missing flag and the doubts that the true value may be larger or smaller. The value is
 * computed directly, while doubts that depend on signs go through the Doubt helpers. Two-operand
 * arithmetic returns NAN_NUMBER as soon as one operand is NaN, and otherwise an invalid operand
 * makes the result invalid. Sums, differences, products, quotients, max and min are missing only
 * when both operands are.
 */
#include "kalvorrules/base/RationalNumber.h"

namespace kalvorrules_54_0 {
namespace {

// The directions in which the true value may lie away from the computed one. Both can be set at
// once.
struct Doubt {
  bool larger;
  bool smaller;
};

// Sign of a value that is not NaN.
int signOf(const RationalNumber& value) { return value.sign(); }

// How the doubts of two factors pass into their product; a factor of exactly 0 passes
// neither doubt of the other factor through its sign.
Doubt productDoubt(Doubt a, int aSign, Doubt b, int bSign) {
  // A doubt passes through the sign of the other factor, and a negative factor turns it round: 3
  // that may be larger times a certain -2 gives -6 that may be smaller. The pairs without a sign
  // test cover two doubtful factors, which can move the product even when both are 0.
  return {(a.larger && b.larger) || (a.smaller && b.smaller) || (bSign > 0 && a.larger) ||
              (bSign < 0 && a.smaller) || (aSign > 0 && b.larger) || (aSign < 0 && b.smaller),
          (a.larger && b.smaller) || (a.smaller && b.larger) || (bSign > 0 && a.smaller) ||
              (bSign < 0 && a.larger) || (aSign > 0 && b.smaller) || (aSign < 0 && b.larger)};
}

// A growing number has a shrinking reciprocal, so the doubts swap. The sign terms add the step
// across 0: 2 that may be smaller could be 1 or -1, so 1/2 may be larger or smaller.
Doubt reciprocalDoubt(Doubt b, int bSign) {
  return {b.smaller || (bSign < 0 && b.larger), b.larger || (bSign > 0 && b.smaller)};
}

// Doubts of base to the integer power e (0 to 1000), by the first row that matches.
Doubt powerDoubt(Doubt base, int baseSign, const RationalNumber& baseValue, Doubt exponent, int e) {
  const bool baseDoubt = base.larger || base.smaller;
  const bool exponentDoubt = exponent.larger || exponent.smaller;
  const bool even = e % 2 == 0;
  const bool odd = !even;
  if (!exponentDoubt) {
    if (e == 0 || !baseDoubt) return {false, false};
    bool smaller;
    if (base.smaller && (odd || baseSign > 0)) {
      smaller = true;
    } else if (!base.smaller && odd) {
      smaller = false;
    } else {
      // Only even exponents get here. A negative base that may be larger can move towards 0: -3
      // could be -2, and the square falls from 9 to 4.
      smaller = baseSign < 0 && base.larger;
    }
    // An even power of a doubtful base may be larger in either direction: 3 that may be smaller
    // could be -5, and 9 becomes 25.
    return {base.larger || even, smaller};
  }
  // With both in doubt, a smaller power is ruled out only for a base above 1 when both doubts
  // point upwards alone.
  if (baseDoubt) return {true, !(baseValue > 1) || exponent.smaller || base.smaller};
  if (baseValue > 1) return {exponent.larger, exponent.smaller};
  if (baseValue == 1) return {false, false};
  // Between 0 and 1 the power falls as the exponent grows, 1/2 squared being 1/4 and cubed 1/8, so
  // the exponent's doubts swap.
  if (baseSign > 0) return {exponent.smaller, exponent.larger};
  if (baseSign == 0) {
    // 0 stays 0 for every positive exponent, so an exponent that can only grow from there raises
    // no doubt.
    if (!exponent.smaller && e > 0) return {false, false};
    if (!exponent.smaller && e == 0) return {false, true};
    return {true, false};
  }
  // Powers of a negative base change sign with each step of the exponent, so an odd one may be
  // larger and an even one smaller. Both doubts arise once the magnitude can grow: through a
  // smaller exponent above -1, a larger one below -1.
  if (baseValue > -1) return {exponent.smaller || odd, exponent.smaller || even};
  if (baseValue == -1) return {odd, even};
  return {exponent.larger || odd, exponent.larger || even};
}

// Both values are numbers.
bool comparable(const IXURationalNumber& a, const IXURationalNumber& b) {
  return !a.isNaN() && !b.isNaN();
}

// Both must be numbers.
int order(const IXURationalNumber& a, const IXURationalNumber& b) {
  return compare(a.getRationalNumber(), b.getRationalNumber());
}

}  // namespace

IXURationalNumber::IXURationalNumber(const std::string& text)
    : IXURationalNumber(parseRationalNumber(text), false, false, false, false) {}

bool IXURationalNumber::operator==(const IXURationalNumber& other) const {
  return comparable(*this, other) && order(*this, other) == 0;
}
// Not the negation of ==: with a NaN on either side both are false. The flags play no part in any
// comparison.
bool IXURationalNumber::operator!=(const IXURationalNumber& other) const {
  return comparable(*this, other) && order(*this, other) != 0;
}
bool IXURationalNumber::operator<(const IXURationalNumber& other) const {
  return comparable(*this, other) && order(*this, other) < 0;
}
bool IXURationalNumber::operator<=(const IXURationalNumber& other) const {
  return comparable(*this, other) && order(*this, other) <= 0;
}
bool IXURationalNumber::operator>(const IXURationalNumber& other) const {
  return comparable(*this, other) && order(*this, other) > 0;
}
bool IXURationalNumber::operator>=(const IXURationalNumber& other) const {
  return comparable(*this, other) && order(*this, other) >= 0;
}

IXURationalNumber IXURationalNumber::add(const IXURationalNumber& b) const {
  if (!comparable(*this, b)) return NAN_NUMBER;
  return {value_ + b.value_, invalid_ || b.invalid_, mayBeLarger_ || b.mayBeLarger_,
          mayBeSmaller_ || b.mayBeSmaller_, missing_ && b.missing_};
}

IXURationalNumber IXURationalNumber::subtract(const IXURationalNumber& b) const {
  if (!comparable(*this, b)) return NAN_NUMBER;
  // The subtrahend's doubts swap: 5 minus 2 that may be larger gives 3 that may be smaller.
  return {value_ - b.value_, invalid_ || b.invalid_, mayBeLarger_ || b.mayBeSmaller_,
          mayBeSmaller_ || b.mayBeLarger_, missing_ && b.missing_};
}

IXURationalNumber IXURationalNumber::multiply(const IXURationalNumber& b) const {
  if (!comparable(*this, b)) return NAN_NUMBER;
  const Doubt doubt = productDoubt({mayBeLarger_, mayBeSmaller_}, signOf(value_),
                                   {b.mayBeLarger_, b.mayBeSmaller_}, signOf(b.value_));
  return {value_ * b.value_, invalid_ || b.invalid_, doubt.larger, doubt.smaller,
          missing_ && b.missing_};
}

IXURationalNumber IXURationalNumber::divide(const IXURationalNumber& b) const {
  // A divisor of 0 gives NAN_NUMBER even if it is in doubt. Otherwise its reciprocal has the same
  // sign, so bSign serves both helpers.
  if (!comparable(*this, b) || b.value_ == 0) return NAN_NUMBER;
  const int bSign = signOf(b.value_);
  const Doubt doubt =
      productDoubt({mayBeLarger_, mayBeSmaller_}, signOf(value_),
                   reciprocalDoubt({b.mayBeLarger_, b.mayBeSmaller_}, bSign), bSign);
  return {value_ / b.value_, invalid_ || b.invalid_, doubt.larger, doubt.smaller,
          missing_ && b.missing_};
}

IXURationalNumber IXURationalNumber::reciprocal() const {
  if (isNaN()) return NAN_NUMBER;
  const Doubt doubt = reciprocalDoubt({mayBeLarger_, mayBeSmaller_}, signOf(value_));
  return {value_.reciprocal(), invalid_, doubt.larger, doubt.smaller, missing_};
}

IXURationalNumber IXURationalNumber::abs() const {
  if (isNaN()) return NAN_NUMBER;
  const int sign = signOf(value_);
  // Any doubt can enlarge the magnitude by leading away from 0, if need be across it. Only a doubt
  // towards 0 can reduce it: -3 that may be larger could be -2 or 5.
  return {value_.abs(), invalid_, mayBeLarger_ || mayBeSmaller_,
          (sign > 0 && mayBeSmaller_) || (sign < 0 && mayBeLarger_), missing_};
}

IXURationalNumber IXURationalNumber::max(const IXURationalNumber& b) const {
  if (!comparable(*this, b)) return NAN_NUMBER;
  const bool equal = *this == b;
  const IXURationalNumber& larger = *this > b ? *this : b;
  // The lesser operand may overtake, so its upward doubt counts too: max of 5 and 3 that may be
  // larger is 5 that may be larger. On a tie the result can drop only if both operands can.
  return {larger.value_, invalid_ || b.invalid_, mayBeLarger_ || b.mayBeLarger_,
          equal ? mayBeSmaller_ && b.mayBeSmaller_ : larger.mayBeSmaller_, missing_ && b.missing_};
}

IXURationalNumber IXURationalNumber::min(const IXURationalNumber& b) const {
  if (!comparable(*this, b)) return NAN_NUMBER;
  const bool equal = *this == b;
  const IXURationalNumber& smaller = *this < b ? *this : b;
  // Mirror image of max: either operand can pull the minimum down, but on a tie both must be able
  // to rise.
  return {smaller.value_, invalid_ || b.invalid_,
          equal ? mayBeLarger_ && b.mayBeLarger_ : smaller.mayBeLarger_,
          mayBeSmaller_ || b.mayBeSmaller_, missing_ && b.missing_};
}

IXURationalNumber IXURationalNumber::pow(const IXURationalNumber& exponent) const {
  if (!comparable(*this, exponent)) return NAN_NUMBER;
  // 2 to the power -3 is computed as 1/2 to the power 3. The recursion is one level deep, and the
  // limits below then apply to the negated exponent.
  if (exponent.value_ < 0) {
    if (value_ == 0) return NAN_NUMBER;
    // The negated exponent trades its two doubts and is no longer missing.
    return reciprocal().pow(exponent.multiply(IXURationalNumber(-1, false, false, false, false)));
  }
  // Must precede getInt, so that e is a whole number from 0 to 1000 as powerDoubt expects.
  if (exponent.value_ > 1000 || !exponent.value_.isInteger()) return NAN_NUMBER;
  const int e = exponent.getInt();
  RationalNumber power = value_.pow(e);
  const Doubt doubt = powerDoubt({mayBeLarger_, mayBeSmaller_}, signOf(value_), value_,
                                 {exponent.mayBeLarger_, exponent.mayBeSmaller_}, e);
  // Read before power is moved into the result. A missing base leaves the power missing only when
  // that is 0.
  const bool zero = power == 0;
  return {std::move(power), invalid_ || exponent.invalid_, doubt.larger, doubt.smaller,
          missing_ && zero};
}

IXURationalNumber IXURationalNumber::round(int decimals, RoundingMode mode) const {
  RationalNumber rounded = value_.round(decimals, mode);
  if (rounded.isNaN()) return NAN_NUMBER;
  // Doubts survive rounding unchanged, but the result is no longer missing.
  return {std::move(rounded), invalid_, mayBeLarger_, mayBeSmaller_, false};
}

}  // namespace kalvorrules_54_0
