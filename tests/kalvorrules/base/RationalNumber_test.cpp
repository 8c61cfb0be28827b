/*
 * Tests exact rational numbers with a NaN value: reading decimal texts, converting to int,
 * comparing, calculating, rounding and formatting. Results are mostly compared through fraction(),
 * which gives the exact value, so no tolerance is needed. The broadest test recalculates the
 * operations with multiprecision fractions and compares both results around the limit of 63 bits.
 * NaN passes through arithmetic and rounding as a value, whereas getInt throws on it.
 */
#include "kalvorrules/base/RationalNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kalvorrules_54_0 {
namespace {

Fraction frac(long long p, long long q = 1) { return Fraction(p, q); }

TEST(RationalNumberTest, ReadsDecimalTexts) {
  // Digits may be absent on either side of the separator, or altogether, and then count as zero;
  // point and comma are equivalent. For example, "-12,34" is -1234/100, reduced to -617/50.
  const struct {
    std::string text;
    Fraction value;
  } cases[] = {
      {"", frac(0)},
      {"-", frac(0)},
      {"0", frac(0)},
      {"-0", frac(0)},
      {"000", frac(0)},
      {".", frac(0)},
      {"-,0", frac(0)},
      {"0.000", frac(0)},
      {"0.50", frac(1, 2)},
      {",5", frac(1, 2)},
      {".05", frac(1, 20)},
      {"-0.05", frac(-1, 20)},
      {"5.", frac(5)},
      {"007", frac(7)},
      {"1.000", frac(1)},
      {"-12,34", frac(-617, 50)},
      {"100", frac(100)},
      {"1234567890.123456789",
       Fraction(BigInteger("1234567890123456789"), BigInteger("1000000000"))},
      {"98765432109876543210", Fraction(BigInteger("98765432109876543210"))},
  };
  for (const auto& c : cases) {
    const RationalNumber n = parseRationalNumber(c.text);
    ASSERT_FALSE(n.isNaN()) << c.text;
    EXPECT_EQ(n.fraction(), c.value) << c.text;
    // The overload for C strings must agree with the one for std::string.
    EXPECT_EQ(parseRationalNumber(c.text.c_str()).fraction(), c.value) << c.text;
  }
  // A null pointer reads as zero, just like an empty text.
  EXPECT_EQ(parseRationalNumber(static_cast<const char*>(nullptr)).fraction(), frac(0));
}

TEST(RationalNumberTest, NamesTheOffendingByteOfAMalformedText) {
  // The index counts from 0 and names the first byte that cannot continue a number: in "1.2.3"
  // that is the second point, at index 3. Inside the quoted text a double quote is escaped and a
  // single quote is not; for the single character named afterwards it is the other way round.
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"12a", R"(RationalNumber("12a"): unexpected character 'a' (U+0061) at index 2.)"},
      {"1x", R"(RationalNumber("1x"): unexpected character 'x' (U+0078) at index 1.)"},
      {"1.2.3", R"(RationalNumber("1.2.3"): unexpected character '.' (U+002E) at index 3.)"},
      {" 5", R"(RationalNumber(" 5"): unexpected character ' ' (U+0020) at index 0.)"},
      {"+5", R"(RationalNumber("+5"): unexpected character '+' (U+002B) at index 0.)"},
      {"5 ", R"(RationalNumber("5 "): unexpected character ' ' (U+0020) at index 1.)"},
      {"--1", R"(RationalNumber("--1"): unexpected character '-' (U+002D) at index 1.)"},
      {"0.0x", R"(RationalNumber("0.0x"): unexpected character 'x' (U+0078) at index 3.)"},
      {"1e5", R"(RationalNumber("1e5"): unexpected character 'e' (U+0065) at index 1.)"},
      {"3\xC3\xA4",
       "RationalNumber(\"3\xC3\xA4\"): unexpected character '\xC3' (U+FFFFFFC3) at index 1."},
      {"\"\t'", R"(RationalNumber("\"\t'"): unexpected character '"' (U+0022) at index 0.)"},
      {"1'", R"(RationalNumber("1'"): unexpected character '\'' (U+0027) at index 1.)"},
      {"1\t", R"(RationalNumber("1\t"): unexpected character '\t' (U+0009) at index 1.)"},
  };
  for (const auto& c : cases) {
    try {
      parseRationalNumber(c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(RationalNumberTest, FromFractionReducesAndZeroDenominatorIsNaN) {
  EXPECT_TRUE(RationalNumber::fromFraction(0, 0).isNaN());
  EXPECT_TRUE(RationalNumber::fromFraction(5, 0).isNaN());
  // 6/-4 is reduced by 2 and the sign moves to the numerator, giving -3/2.
  EXPECT_EQ(RationalNumber::fromFraction(6, -4).fraction(), frac(-3, 2));
  EXPECT_TRUE(RATIONAL_NAN.isNaN());
  // A default-constructed number is NaN, not zero.
  EXPECT_TRUE(RationalNumber().isNaN());
  EXPECT_TRUE(RATIONAL_ZERO == 0);
}

TEST(RationalNumberTest, GetIntTruncatesAndSaturates) {
  // The fraction is cut off towards zero, so -3.5 gives -3, and values beyond the int range stop
  // at its limits. 2147483648.5 is cut to 2147483648, one too many, and becomes 2147483647.
  const struct {
    std::string text;
    int value;
  } cases[] = {
      {"3.5", 3},
      {"-3.5", -3},
      {"-0.9", 0},
      {"10000000000", 2147483647},
      {"-10000000000", -2147483648},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483648},
      {"2147483648.5", 2147483647},
  };
  for (const auto& c : cases) EXPECT_EQ(parseRationalNumber(c.text).getInt(), c.value) << c.text;
  try {
    RATIONAL_NAN.getInt();
    ADD_FAILURE() << "no error for NaN";
  } catch (const DivisionByZero& e) {
    EXPECT_STREQ(e.what(), "RationalNumber::getInt() called on NaN.");
  }
  EXPECT_THROW(NAN_NUMBER.getInt(), std::runtime_error);
}

TEST(RationalNumberTest, ComparesWithIntegersNaNBeingLeast) {
  const RationalNumber half = parseRationalNumber("0.5");
  EXPECT_TRUE(half < 1);
  EXPECT_TRUE(half > 0);
  EXPECT_FALSE(half == 0);
  const RationalNumber zero = parseRationalNumber("-0");
  EXPECT_FALSE(zero < 0);
  EXPECT_FALSE(zero > 0);
  EXPECT_TRUE(zero == 0);
  // Unlike a floating-point NaN, for which each ordering test is false, this NaN sorts below
  // integers, so sorted data keep a defined order.
  EXPECT_TRUE(RATIONAL_NAN < -1000000);
  EXPECT_FALSE(RATIONAL_NAN > -1000000);
  EXPECT_FALSE(RATIONAL_NAN == 0);
}

TEST(RationalNumberTest, ArithmeticIsExactAndNaNAbsorbs) {
  const RationalNumber third = RationalNumber(1) / RationalNumber(3);
  EXPECT_EQ((third + third + third).fraction(), frac(1));
  // In binary floating point 0.1 * 3 - 0.3 leaves a tiny remainder; here it must be exactly zero.
  EXPECT_EQ(
      (parseRationalNumber("0.1") * RationalNumber(3) - parseRationalNumber("0.3")).fraction(),
      frac(0));
  // Division by zero gives NaN instead of throwing, and so does the reciprocal of zero.
  EXPECT_TRUE((RationalNumber(1) / RationalNumber(0)).isNaN());
  EXPECT_TRUE((RATIONAL_NAN + RationalNumber(1)).isNaN());
  EXPECT_TRUE((RationalNumber(1) * RATIONAL_NAN).isNaN());
  EXPECT_TRUE(RATIONAL_ZERO.reciprocal().isNaN());
  EXPECT_EQ(RationalNumber(-4).reciprocal().fraction(), frac(-1, 4));
  EXPECT_EQ(RationalNumber(-4).abs().fraction(), frac(4));
  EXPECT_EQ(parseRationalNumber("-1.5").pow(3).fraction(), frac(-27, 8));
  // Zero to the power 0 is 1, but NaN stays NaN even with exponent 0.
  EXPECT_EQ(RATIONAL_ZERO.pow(0).fraction(), frac(1));
  EXPECT_TRUE(RATIONAL_NAN.pow(0).isNaN());
}

// Machine-integer values and results that leave 63 bits must agree with multiprecision
// fractions in every operation, on both sides of the boundary.
TEST(RationalNumberTest, ValuesAroundThe63BitBoundaryComputeAsExactFractions) {
  // The values sit on both sides of the limits, and some cross them only in a calculation: 2^62 +
  // 2^62 is 2^63 and no longer fits. 92233720368547758.07 has the digits of 2^63 - 1 over a
  // denominator of 100.
  const std::string texts[] = {
      "0",
      "1",
      "-1",
      "0.35",
      "-12345.67",
      "9223372036854775807",  // 2^63 - 1, the largest machine numerator
      "-9223372036854775807",
      "9223372036854775808",  // 2^63, already multiprecision
      "-9223372036854775808",
      "4611686018427387904",    // 2^62
      "0.000000000000000001",   // 18 decimals, the most read as machine integers
      "0.0000000000000000001",  // 19 decimals
      "123456789012345678",     // 18 digits
      "1234567890123456789",    // 19 digits
      "92233720368547758.07",
      "-0.3333333333333333333333",
      "170141183460469231731687303715884105727",  // 2^127 - 1
  };
  // Builds the reference without parseRationalNumber, so a reading error cannot appear on both
  // sides. "0.35" yields the digits 035 and 2 decimals, hence 35/100.
  const auto fractionOf = [](const std::string& text) {
    // The text's value built with multiprecision integers alone.
    std::string digits;
    std::size_t decimals = 0;
    bool seen = false;
    for (char c : text) {
      if (c == '.') {
        seen = true;
      } else if (c != '-') {
        digits += c;
        if (seen) ++decimals;
      }
    }
    // Without leading zeros, which would make the text octal.
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
    BigInteger numerator(digits.substr(first));
    if (text[0] == '-') numerator = -numerator;
    return Fraction(numerator, boost::multiprecision::pow(BigInteger(10), decimals));
  };
  for (const std::string& a : texts) {
    const RationalNumber x = parseRationalNumber(a);
    const Fraction fx = fractionOf(a);
    // The later checks take x and fx to be the same value, so the test ends here if they differ.
    ASSERT_EQ(x.fraction(), fx) << a;
    EXPECT_EQ(x.sign(), fx.sign()) << a;
    EXPECT_EQ(x.abs().fraction(), boost::multiprecision::abs(fx)) << a;
    EXPECT_EQ(RationalNumber(fx).fraction(), fx) << a;
    // Zero is left out because its reciprocal is NaN and 1 / fx would divide by zero.
    if (fx != 0) {
      EXPECT_EQ(x.reciprocal().fraction(), Fraction(1 / fx)) << a;
    }
    for (int decimals : {0, 2, 18, 19}) {
      for (RoundingMode mode : {HALF_UP, UP, DOWN, CEILING, FLOOR}) {
        const BigInteger power = boost::multiprecision::pow(BigInteger(10), decimals);
        // Rounding to n decimals must equal scaling by 10^n, rounding to an integer and scaling
        // back. For 10^-19 and 18 decimals the scaled value is 0.1; UP makes it 1, so the result
        // is 10^-18. This relies on round(0), whose own results RoundsInEveryMode fixes.
        const RationalNumber viaBig = RationalNumber(fx * power).round(0, mode);
        EXPECT_EQ(x.round(decimals, mode).fraction(), Fraction(viaBig.fraction() / power))
            << a << " to " << decimals << " mode " << int(mode);
      }
    }
    // Going through both orders of a pair matters for minus, division and compare; pairing a value
    // with itself covers the equal case.
    for (const std::string& b : texts) {
      const RationalNumber y = parseRationalNumber(b);
      const Fraction fy = fractionOf(b);
      // Boost.Multiprecision operators may return an expression instead of a number, so the
      // reference is turned into a Fraction before comparing.
      EXPECT_EQ((x + y).fraction(), Fraction(fx + fy)) << a << " + " << b;
      EXPECT_EQ((x - y).fraction(), Fraction(fx - fy)) << a << " - " << b;
      EXPECT_EQ((x * y).fraction(), Fraction(fx * fy)) << a << " * " << b;
      if (fy != 0) {
        EXPECT_EQ((x / y).fraction(), Fraction(fx / fy)) << a << " / " << b;
      }
      // compare must return exactly -1, 0 or 1, not just a value with the right sign.
      EXPECT_EQ(compare(x, y), fx < fy ? -1 : (fy < fx ? 1 : 0)) << a << " vs " << b;
    }
  }
}

TEST(RationalNumberTest, RoundsInEveryMode) {
  // HALF_UP takes ties away from zero, so -2.5 becomes -3. UP goes away from zero for any
  // remainder, DOWN towards zero, CEILING towards plus infinity and FLOOR towards minus infinity.
  // -2.3449 gives -2.34 because it is rounded once; going through -2.345 would give -2.35.
  const struct {
    std::string text;
    int decimals;
    RoundingMode mode;
    std::string rounded;
  } cases[] = {
      {"2.345", 2, HALF_UP, "2.35"},
      {"2.345", 2, UP, "2.35"},
      {"2.345", 2, DOWN, "2.34"},
      {"2.345", 2, CEILING, "2.35"},
      {"2.345", 2, FLOOR, "2.34"},
      {"-2.345", 2, HALF_UP, "-2.35"},
      {"-2.345", 2, UP, "-2.35"},
      {"-2.345", 2, DOWN, "-2.34"},
      {"-2.345", 2, CEILING, "-2.34"},
      {"-2.345", 2, FLOOR, "-2.35"},
      {"2.5", 0, HALF_UP, "3"},
      {"-2.5", 0, HALF_UP, "-3"},
      {"2.1", 0, UP, "3"},
      {"-2.1", 0, UP, "-3"},
      {"2.9", 0, DOWN, "2"},
      {"-2.9", 0, DOWN, "-2"},
      {"2.1", 0, CEILING, "3"},
      {"-2.9", 0, CEILING, "-2"},
      {"2.9", 0, FLOOR, "2"},
      {"-2.1", 0, FLOOR, "-3"},
      {"2.344", 2, HALF_UP, "2.34"},
      {"-2.3449", 2, HALF_UP, "-2.34"},
      {"7", 2, UP, "7"},
      {"-7", 0, FLOOR, "-7"},
      {"0.001", 2, CEILING, "0.01"},
      {"-0.001", 2, CEILING, "0"},
      {"-0.001", 2, FLOOR, "-0.01"},
  };
  for (const auto& c : cases) {
    const RationalNumber rounded = parseRationalNumber(c.text).round(c.decimals, c.mode);
    EXPECT_EQ(rounded.fraction(), parseRationalNumber(c.rounded).fraction())
        << c.text << " mode " << int(c.mode);
  }
  EXPECT_TRUE(RATIONAL_NAN.round(2, HALF_UP).isNaN());
}

TEST(RationalNumberTest, RejectsAnUnknownRoundingMode) {
  // The mode is checked even when nothing has to be rounded, as with 1 to 0 decimals.
  for (const RoundingMode mode : {RoundingMode{5}, RoundingMode{255}}) {
    try {
      parseRationalNumber("1").round(0, mode);
      ADD_FAILURE() << "no error for mode " << int(mode);
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Fehlerhafter Aufruf: Ungueltige Angabe fuer rounding.");
    }
  }
  // toString and IXURationalNumber must reject an unknown mode as well.
  EXPECT_THROW(parseRationalNumber("1").toString(2, 7, ','), std::runtime_error);
  EXPECT_THROW(IXURationalNumber("1").round(2, 9), std::runtime_error);
}

TEST(RationalNumberTest, FormatsWithTheGivenSeparator) {
  // The value is rounded first, then padded to the requested decimals; with 0 decimals the
  // separator is dropped. The sign depends on the rounded value: -0.005 gives "-0,01" with
  // HALF_UP, but "0,00" without a minus with DOWN. It must also survive a zero before the
  // separator, as in "-0,05". NaN is written as a word, whatever the decimals.
  const struct {
    RationalNumber value;
    int decimals;
    RoundingMode mode;
    char separator;
    std::string text;
  } cases[] = {
      {RationalNumber::fromFraction(1234, 100), 2, HALF_UP, ',', "12,34"},
      {RationalNumber::fromFraction(5, 1000), 2, HALF_UP, ',', "0,01"},
      {RationalNumber::fromFraction(5, 1000), 2, DOWN, ',', "0,00"},
      {RationalNumber::fromFraction(-5, 100), 2, HALF_UP, ',', "-0,05"},
      {RationalNumber::fromFraction(-5, 1000), 2, HALF_UP, ',', "-0,01"},
      {RationalNumber::fromFraction(-5, 1000), 2, DOWN, ',', "0,00"},
      {RationalNumber::fromFraction(-123, 100), 2, HALF_UP, ',', "-1,23"},
      {RATIONAL_ZERO, 2, HALF_UP, ',', "0,00"},
      {RationalNumber(1000), 3, FLOOR, '.', "1000.000"},
      {RationalNumber::fromFraction(-1, 3), 4, HALF_UP, ',', "-0,3333"},
      {parseRationalNumber("1.000"), 0, HALF_UP, ',', "1"},
      {parseRationalNumber("-2.5"), 0, HALF_UP, ',', "-3"},
      {RATIONAL_NAN, 2, HALF_UP, ',', "NaN"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.toString(c.decimals, c.mode, c.separator), c.text);
  }
}

}  // namespace
}  // namespace kalvorrules_54_0
