/*
 * Exact arithmetic, rounding, parsing and printing for fractions that are held either as two
 * 64-bit integers or, when those are too narrow, as a multiprecision Fraction. Operations on two
 * small values compute in 128 bits and hand the raw result to wide, which reduces it and picks the
 * representation. Other operands go through exact and the Fraction constructor, which returns to
 * the small form as soon as the result fits. NaN is a third state that the arithmetic operators
 * test before they look at the representation, and it carries through them. Parsing and rounding
 * follow the same split into a 64/128-bit path and a multiprecision path.
 */
#include "kalvorrules/base/RationalNumber.h"

#include <climits>
#include <cstdio>
#include <numeric>
#include <string_view>

#include "kalvorrules/base/StringHelpers.h"

namespace kalvorrules_54_0 {

using Int128 = __int128;
using Uint128 = unsigned __int128;

// The representation's inner workings, shared by the operations below.
struct RationalNumberAccess {
  static constexpr std::int64_t kSmallMax = INT64_MAX;

  // The range is symmetric and leaves out INT64_MIN. That is why abs and reciprocal may negate a
  // stored numerator without overflow.
  static bool fits(Int128 value) { return value >= -kSmallMax && value <= kSmallMax; }

  // Already in lowest terms, both fitting, denominator positive.
  static RationalNumber small(std::int64_t numerator, std::int64_t denominator) {
    RationalNumber r;
    r.kind_ = RationalNumber::kSmall;
    r.numerator_ = numerator;
    r.denominator_ = denominator;
    return r;
  }

  // Negates in the signed type, so the value must lie above -2^127.
  static Uint128 magnitude(Int128 value) {
    return value < 0 ? static_cast<Uint128>(-value) : static_cast<Uint128>(value);
  }

  // Operands that both fit in 64 bits use std::gcd and avoid 128-bit divisions; wider ones run
  // Euclid's algorithm. If one operand is 0 the result is the other one.
  static Uint128 gcd(Uint128 a, Uint128 b) {
    if ((a >> 64) == 0 && (b >> 64) == 0) {
      return std::gcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
    }
    while (b != 0) {
      const Uint128 rest = a % b;
      a = b;
      b = rest;
    }
    return a;
  }

  // Builds the number from its upper and lower 64 bits: 2^64 + 5 has the halves 1 and 5. The sign
  // is applied last, so shifting and combining work on a nonnegative number.
  static BigInteger toBig(Int128 value) {
    const Uint128 m = magnitude(value);
    BigInteger big = static_cast<std::uint64_t>(m >> 64);
    big <<= 64;
    big |= static_cast<std::uint64_t>(m);
    return value < 0 ? BigInteger(-big) : big;
  }

  // numerator / denominator (denominator positive, |numerator| below 2^127), reduced.
  static RationalNumber wide(Int128 numerator, Int128 denominator) {
    // Zero has the single form 0/1, whatever the denominator was.
    if (numerator == 0) return small(0, 1);
    if (denominator != 1) {
      // 50/100 has the divisor 50 and becomes 1/2. The divisor is at most the denominator, so the
      // casts back to the signed type keep its value.
      const Uint128 g = gcd(magnitude(numerator), static_cast<Uint128>(denominator));
      if (g != 1) {
        numerator /= static_cast<Int128>(g);
        denominator /= static_cast<Int128>(g);
      }
    }
    // Tested after the reduction, because a quotient whose raw parts exceed 64 bits may fit once
    // it is reduced.
    if (fits(numerator) && fits(denominator)) {
      return small(static_cast<std::int64_t>(numerator), static_cast<std::int64_t>(denominator));
    }
    return RationalNumber(Fraction(toBig(numerator), toBig(denominator)));
  }

  // A false answer does not imply a big operand, since a NaN is not small either. The arithmetic
  // operators therefore rule out NaN first.
  static bool bothSmall(const RationalNumber& a, const RationalNumber& b) {
    return a.kind_ == RationalNumber::kSmall && b.kind_ == RationalNumber::kSmall;
  }

  // Returned as 128-bit values so that callers can multiply without a cast. Two small parts have a
  // product below 2^126, and the sum of two such products stays below 2^127, the limit wide
  // requires.
  static Int128 numerator(const RationalNumber& r) { return r.numerator_; }
  static Int128 denominator(const RationalNumber& r) { return r.denominator_; }
};

namespace {

using Access = RationalNumberAccess;
using boost::multiprecision::denominator;
using boost::multiprecision::numerator;

// The largest exponent that survives the cast to a 32-bit unsigned in powerOfTen.
constexpr std::size_t kMaxDecimals = 4294967295u;
// Nine digits reach at most 999999999, which fits the 32-bit group in appendDigits.
constexpr std::size_t kDigitsPerGroup = 9;
// Digits that always fit in 63 bits, and powers of ten that do.
constexpr std::size_t kSmallDigits = 18;
// The index is the exponent. 10^18 is the last power of ten that fits in a signed 64-bit integer.
constexpr std::int64_t kPowersOfTen[kSmallDigits + 1] = {1,
                                                         10,
                                                         100,
                                                         1000,
                                                         10000,
                                                         100000,
                                                         1000000,
                                                         10000000,
                                                         100000000,
                                                         1000000000,
                                                         10000000000,
                                                         100000000000,
                                                         1000000000000,
                                                         10000000000000,
                                                         100000000000000,
                                                         1000000000000000,
                                                         10000000000000000,
                                                         100000000000000000,
                                                         1000000000000000000};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Either character may separate the decimals, but just once and never as a thousands mark:
// "1.234,5" is rejected at index 5.
bool isSeparator(char c) { return c == '.' || c == ','; }

BigInteger powerOfTen(std::size_t exponent) {
  return boost::multiprecision::pow(TEN, static_cast<unsigned>(exponent));
}

// The position must be inside the text, since the byte there is read for the message.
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
    // Shifts by the length of this group, which may be shorter at the end: "1234567890" adds
    // 123456789 first, then multiplies by 10 and adds 0.
    value = value * powerOfTen(length) + group;
    digits.remove_prefix(length);
  }
}

// The digits of both parts read as one integer, divided by 10 to the decimals.
RationalNumber makeDecimal(std::string_view first, std::string_view second, std::size_t decimals,
                           bool negative) {
  // Both limits are needed: a single significant digit may stand at the 19th decimal, for which
  // the table has no power.
  if (first.size() + second.size() <= kSmallDigits && decimals <= kSmallDigits) {
    std::int64_t digits = 0;
    for (char c : first) digits = digits * 10 + (c - '0');
    for (char c : second) digits = digits * 10 + (c - '0');
    // "12.50" arrives as "12", "5" and one decimal, giving 125/10, which wide reduces to 25/2.
    return Access::wide(negative ? -digits : digits, kPowersOfTen[decimals]);
  }
  // Checked before powerOfTen, whose cast would otherwise cut the exponent off.
  if (decimals > kMaxDecimals) {
    throw std::runtime_error("RationalNumber: number of decimals too large.");
  }
  BigInteger digits;
  appendDigits(digits, first);
  appendDigits(digits, second);
  if (negative) digits = -digits;
  return RationalNumber::fromFraction(digits, powerOfTen(decimals));
}

// A result equal to the text's size means that only digits were left; callers take a smaller one
// as the position of the next character to judge.
std::size_t skipDigits(std::string_view text, std::size_t pos) {
  while (pos < text.size() && isDigit(text[pos])) ++pos;
  return pos;
}

// End of the digits in [begin, end) without their trailing zeros.
std::size_t dropTrailingZeros(std::string_view text, std::size_t begin, std::size_t end) {
  while (end > begin && text[end - 1] == '0') --end;
  return end;
}

// Accepts an optional "-", digits and one separator with optional digits behind it. The empty
// text, "-" and "." give zero, "5." gives 5, while "+" and blanks are rejected. Leading and
// trailing zeros are dropped before the digits are counted, so padding does not push a short
// number onto the multiprecision path.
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
    // The decimals count from the separator, including the skipped zeros. For "-0,050" the digits
    // are "5" and the decimals 2, so the result is -5/100 = -1/20.
    return makeDecimal(text.substr(significantBegin, end - significantBegin), {},
                       end - fractionBegin, negative);
  }

  if (pos < text.size() && isDigit(text[pos])) {
    const std::size_t integerBegin = pos;
    pos = skipDigits(text, pos);
    const std::string_view integerPart = text.substr(integerBegin, pos - integerBegin);
    if (pos == text.size()) return makeDecimal(integerPart, {}, 0, negative);
    if (!isSeparator(text[pos])) throwUnexpected(text, pos);
    const std::size_t fractionBegin = pos + 1;
    pos = skipDigits(text, fractionBegin);
    if (pos < text.size()) throwUnexpected(text, pos);
    // "3.00" loses its whole fraction here and is read with no decimals.
    const std::size_t end = dropTrailingZeros(text, fractionBegin, text.size());
    return makeDecimal(integerPart, text.substr(fractionBegin, end - fractionBegin),
                       end - fractionBegin, negative);
  }

  // Reached after the sign and leading zeros when neither a digit nor a separator follows: "0x1"
  // fails at index 1, "00" runs to the end and is zero.
  if (pos < text.size()) throwUnexpected(text, pos);
  return rationalZero();
}

// Has to run before scaledAndRounded, whose default branch would treat a larger value as FLOOR.
void checkMode(RoundingMode mode) {
  if (mode > FLOOR) {
    throw std::runtime_error("Fehlerhafter Aufruf: Ungueltige Angabe fuer rounding.");
  }
}

// p / q times 10 to the decimals, rounded to an integer by the mode (q positive); the same steps
// for machine and multiprecision integers.
template <typename Integer>
Integer scaledAndRounded(const Integer& p, const Integer& q, const Integer& power,
                         RoundingMode mode) {
  // Integer division truncates towards zero, and each mode adds its own correction before
  // dividing. The explicit Integer conversions give both branches of a conditional the same type,
  // because Boost's operators may return expression templates.
  const Integer scaled = p * power;
  const bool negative = p < 0;
  const Integer magnitude = negative ? Integer(-scaled) : scaled;
  switch (mode) {
    case HALF_UP: {
      // Works on the magnitude, so halves go away from zero: -5/2 without decimals gives (5 + 1) /
      // 2 = 3 and then -3. Truncating q / 2 does no harm, as an exact half needs an even q.
      Integer k = (magnitude + q / 2) / q;
      return negative ? Integer(-k) : k;
    }
    case UP: {
      // Adding q - 1 raises anything but an exact multiple: 7/3 gives 9 / 3 = 3, while 6/3 gives 8
      // / 3 = 2.
      Integer k = (magnitude + q - 1) / q;
      return negative ? Integer(-k) : k;
    }
    case DOWN:
      return scaled / q;
    case CEILING:
      // Truncation already moves a negative value up, -7/3 to -2, so only the others need the
      // addition.
      return negative ? Integer(scaled / q) : Integer((scaled + q - 1) / q);
    default:  // FLOOR
      // The mirror image of CEILING: -7/3 gives (-7 - 3 + 1) / 3 = -3, and -6/3 stays at -2.
      return negative ? Integer((scaled - q + 1) / q) : Integer(scaled / q);
  }
}

BigInteger scaledAndRounded(const Fraction& value, int decimals, RoundingMode mode) {
  return scaledAndRounded<BigInteger>(numerator(value), denominator(value),
                                      powerOfTen(static_cast<std::size_t>(decimals)), mode);
}

// The value's exact fraction, for the multiprecision path.
Fraction exact(const RationalNumber& value) { return value.fraction(); }

}  // namespace

// Keeps one representation per value: the big form is used only when a part does not fit. The
// Fraction is already in lowest terms with a positive denominator, so q needs no lower bound.
RationalNumber::RationalNumber(const Fraction& value) {
  const BigInteger& p = numerator(value);
  const BigInteger& q = denominator(value);
  constexpr std::int64_t kMax = RationalNumberAccess::kSmallMax;
  if (p >= -kMax && p <= kMax && q <= kMax) {
    kind_ = kSmall;
    numerator_ = p.convert_to<std::int64_t>();
    denominator_ = q.convert_to<std::int64_t>();
  } else {
    kind_ = kBig;
    big_ = value;
  }
}

RationalNumber RationalNumber::fromFraction(const BigInteger& numerator,
                                            const BigInteger& denominator) {
  // A zero denominator gives the same default-constructed number that the operators return for NaN
  // operands. It must be caught before a Fraction is built, because Boost throws on a zero
  // denominator.
  if (denominator == 0) return RationalNumber();
  // Boost 1.74's rational rejects a negative denominator of cpp_int; move the sign first.
  if (denominator < 0)
    return RationalNumber(Fraction(BigInteger(-numerator), BigInteger(-denominator)));
  return RationalNumber(Fraction(numerator, denominator));
}

Fraction RationalNumber::fraction() const {
  if (kind_ == kBig) return *big_;
  return Fraction(BigInteger(numerator_), BigInteger(denominator_));
}

int RationalNumber::sign() const {
  if (kind_ == kBig) return big_->sign();
  return numerator_ < 0 ? -1 : (numerator_ > 0 ? 1 : 0);
}

// Relies on the value being in lowest terms: 4/2 is stored as 2/1.
bool RationalNumber::isInteger() const {
  if (kind_ == kBig) return denominator(*big_) == 1;
  return denominator_ == 1;
}

int RationalNumber::compareWith(int n) const {
  if (kind_ == kBig) return *big_ < n ? -1 : (*big_ > n ? 1 : 0);
  // Multiplying by the positive denominator keeps the order and avoids a division; an int times a
  // 64-bit value fits easily in 128 bits.
  const Int128 scaled = static_cast<Int128>(n) * denominator_;
  return numerator_ < scaled ? -1 : (numerator_ > scaled ? 1 : 0);
}

int compare(const RationalNumber& a, const RationalNumber& b) {
  if (Access::bothSmall(a, b)) {
    // Compares by cross products, which is valid because both denominators are positive: 1/2
    // against 2/3 compares 3 with 4.
    const Int128 left = Access::numerator(a) * Access::denominator(b);
    const Int128 right = Access::numerator(b) * Access::denominator(a);
    return left < right ? -1 : (left > right ? 1 : 0);
  }
  const Fraction x = exact(a);
  const Fraction y = exact(b);
  return x < y ? -1 : (y < x ? 1 : 0);
}

// Drops the fraction towards zero and clamps to the int range: -7/2 gives -3, and 3000000000 gives
// INT_MAX. NaN has no int to stand for it and throws.
int RationalNumber::getInt() const {
  if (isNaN()) throw DivisionByZero("RationalNumber::getInt() called on NaN.");
  if (kind_ == kSmall) {
    const std::int64_t truncated = numerator_ / denominator_;
    if (truncated > INT_MAX) return INT_MAX;
    if (truncated < INT_MIN) return INT_MIN;
    return static_cast<int>(truncated);
  }
  const BigInteger truncated = numerator(*big_) / denominator(*big_);
  if (truncated > INT_MAX) return INT_MAX;
  if (truncated < INT_MIN) return INT_MIN;
  return truncated.convert_to<int>();
}

RationalNumber RationalNumber::abs() const {
  if (isNaN()) return RationalNumber();
  if (kind_ == kSmall)
    return Access::small(numerator_ < 0 ? -numerator_ : numerator_, denominator_);
  return RationalNumber(Fraction(boost::multiprecision::abs(*big_)));
}

// Zero has no reciprocal and gives NaN. For a negative value both parts change sign to keep the
// denominator positive: -2/3 becomes -3/2.
RationalNumber RationalNumber::reciprocal() const {
  if (isNaN() || *this == 0) return RationalNumber();
  if (kind_ == kSmall) {
    return numerator_ < 0 ? Access::small(-denominator_, -numerator_)
                          : Access::small(denominator_, numerator_);
  }
  return RationalNumber(Fraction(1 / *big_));
}

// Computes in multiprecision even for small values, since powers soon outgrow 128 bits; the
// constructor brings a fitting result back to the small form.
RationalNumber RationalNumber::pow(int exponent) const {
  if (isNaN()) return RationalNumber();
  const auto e = static_cast<unsigned>(exponent);
  const Fraction value = exact(*this);
  return RationalNumber(Fraction(boost::multiprecision::pow(numerator(value), e),
                                 boost::multiprecision::pow(denominator(value), e)));
}

RationalNumber RationalNumber::round(int decimals, RoundingMode mode) const {
  // The mode is checked before NaN, so a wrong mode throws for NaN as well.
  checkMode(mode);
  if (isNaN()) return RationalNumber();
  if (kind_ == kSmall && static_cast<std::size_t>(decimals) <= kSmallDigits) {
    // |numerator| times 10^18 and the rounding steps stay below 2^127.
    const Int128 power = kPowersOfTen[decimals];
    // 1/3 with two decimals and HALF_UP gives (100 + 1) / 3 = 33, and wide then receives 33/100.
    return Access::wide(scaledAndRounded<Int128>(numerator_, denominator_, power, mode), power);
  }
  return fromFraction(scaledAndRounded(exact(*this), decimals, mode),
                      powerOfTen(static_cast<std::size_t>(decimals)));
}

std::string RationalNumber::toString(int decimals, RoundingMode mode, char separator) const {
  checkMode(mode);
  if (isNaN()) return "NaN";
  // The text is that of the scaled integer: 25/2 with two decimals gives "1250", and the separator
  // goes in before the last two digits. A negative value that rounds to zero prints without a
  // sign, as the multiprecision integer has no negative zero.
  std::string text = scaledAndRounded(exact(*this), decimals, mode).str();
  if (decimals == 0) return text;
  const auto n = static_cast<std::size_t>(decimals);
  const std::size_t sign = text[0] == '-' ? 1 : 0;
  if (text.size() > n + sign) {
    text.insert(text.size() - n, 1, separator);
  } else {
    // Pad to "0" + separator + n digits behind the sign.
    text.insert(sign, n - text.size() + sign + 2, '0');
    // -1/20 with two decimals starts as "-5". Three zeros go in behind the sign, giving "-0005",
    // and the second of them is overwritten: "-0.05".
    text[sign + 1] = separator;
  }
  return text;
}

RationalNumber operator+(const RationalNumber& a, const RationalNumber& b) {
  if (a.isNaN() || b.isNaN()) return RationalNumber();
  if (Access::bothSmall(a, b)) {
    const Int128 p = Access::numerator(a);
    const Int128 q = Access::denominator(a);
    const Int128 r = Access::numerator(b);
    const Int128 s = Access::denominator(b);
    // Equal denominators, such as those of two integers, need no cross products, which keeps the
    // numbers small for the reduction.
    if (q == s) return Access::wide(p + r, q);
    return Access::wide(p * s + r * q, q * s);
  }
  return RationalNumber(Fraction(exact(a) + exact(b)));
}

RationalNumber operator-(const RationalNumber& a, const RationalNumber& b) {
  if (a.isNaN() || b.isNaN()) return RationalNumber();
  if (Access::bothSmall(a, b)) {
    const Int128 p = Access::numerator(a);
    const Int128 q = Access::denominator(a);
    const Int128 r = Access::numerator(b);
    const Int128 s = Access::denominator(b);
    if (q == s) return Access::wide(p - r, q);
    // The difference obeys the same bound as the sum, so it cannot overflow 128 bits.
    return Access::wide(p * s - r * q, q * s);
  }
  return RationalNumber(Fraction(exact(a) - exact(b)));
}

RationalNumber operator*(const RationalNumber& a, const RationalNumber& b) {
  if (a.isNaN() || b.isNaN()) return RationalNumber();
  if (Access::bothSmall(a, b)) {
    // The factors need no reduction beforehand: 2/3 times 3/4 goes in as 6/12 and comes out as
    // 1/2.
    return Access::wide(Access::numerator(a) * Access::numerator(b),
                        Access::denominator(a) * Access::denominator(b));
  }
  return RationalNumber(Fraction(exact(a) * exact(b)));
}

RationalNumber operator/(const RationalNumber& a, const RationalNumber& b) {
  // Division by zero gives NaN instead of throwing, and the test also keeps zero out of the
  // denominator below.
  if (a.isNaN() || b.isNaN() || b == 0) return RationalNumber();
  if (Access::bothSmall(a, b)) {
    Int128 p = Access::numerator(a) * Access::denominator(b);
    Int128 q = Access::denominator(a) * Access::numerator(b);
    // A negative divisor makes q negative, which wide does not accept: 1/2 divided by -3/4 gives
    // 4/-6, turned into -4/6 and reduced to -2/3.
    if (q < 0) {
      p = -p;
      q = -q;
    }
    return Access::wide(p, q);
  }
  return RationalNumber(Fraction(exact(a) / exact(b)));
}

// Reads the string's full length, so an embedded NUL is rejected as an unexpected character.
RationalNumber parseRationalNumber(const std::string& text) { return parse(text); }

RationalNumber parseRationalNumber(const char* text) {
  // A null pointer counts as zero, like the empty text; otherwise the text ends at its first NUL.
  return text == nullptr ? rationalZero() : parse(text);
}

}  // namespace kalvorrules_54_0
