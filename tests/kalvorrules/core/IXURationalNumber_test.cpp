/*
 * Checks the arithmetic of numbers that carry doubts about their own value. num builds an operand
 * from text and flag letters, a table row pairs two operands with the expected value and flags,
 * and expectCases applies one operation to each row. Results are compared as text through valueOf
 * and flagsOf, so expected letters must stand in the order i, L, S, m. The flag rules follow from
 * asking which way the true result could move if an operand were larger or smaller than stated.
 */
#include <gtest/gtest.h>

#include <string>

#include "kalvorrules/base/RationalNumber.h"
#include "kalvorrules/formats/FormatDefinitionJa.h"
#include "kalvorrules/formats/FormatDefinitionZahl.h"
#include "tests/kalvorrules/core/NumberFlags.h"

namespace kalvorrules_54_0 {
namespace {

// A number with flags; the letters say which flags are set: i invalid, L may be larger,
// S may be smaller, m missing.
IXURationalNumber num(const std::string& text, const std::string& flags = "") {
  // The letters may come in any order, and a letter other than these four sets nothing.
  const auto has = [&](char f) { return flags.find(f) != std::string::npos; };
  return IXURationalNumber(parseRationalNumber(text), has('i'), has('L'), has('S'), has('m'));
}

using test_support::flagsOf;

// Digits after the fourth decimal are cut, so differences further down do not show. NaN prints as
// "NaN".
std::string valueOf(const IXURationalNumber& n) {
  return n.getRationalNumber().toString(4, DOWN, '.');
}

struct BinaryCase {
  IXURationalNumber a, b;
  std::string value, flags;
};

// The array size is deduced from the table, so rows can be added freely. EXPECT lets the remaining
// rows run after a mismatch, and the row number in the message counts from 0.
template <std::size_t N, typename Operation>
void expectCases(const BinaryCase (&cases)[N], Operation op) {
  std::size_t row = 0;
  for (const BinaryCase& c : cases) {
    const IXURationalNumber result = op(c.a, c.b);
    EXPECT_EQ(valueOf(result), c.value) << "row " << row;
    EXPECT_EQ(flagsOf(result), c.flags) << "row " << row;
    ++row;
  }
}

// OPERATION(add) calls a.add(b) with the left operand of the row as the receiver, which matters
// for subtract, divide and pow.
#define OPERATION(name) \
  [](const IXURationalNumber& a, const IXURationalNumber& b) { return a.name(b); }

// hasValue only asks about the missing state: invalid and NaN numbers both answer true.
// MISSING_NUMBER computes as 0.
TEST(IXURationalNumberTest, ConstantsAnswerTheValueQuestions) {
  EXPECT_EQ(flagsOf(MISSING_NUMBER), "LSm");
  EXPECT_TRUE(MISSING_NUMBER.isMissing());
  EXPECT_FALSE(MISSING_NUMBER.isInvalid());
  EXPECT_EQ(flagsOf(INVALID_NUMBER), "i");
  EXPECT_FALSE(INVALID_NUMBER.isMissing());
  EXPECT_TRUE(INVALID_NUMBER.hasValue());
  EXPECT_TRUE(NAN_NUMBER.isNaN());
  EXPECT_TRUE(NAN_NUMBER.hasValue());
  EXPECT_EQ(flagsOf(NAN_NUMBER), "");
  EXPECT_EQ(valueOf(MISSING_NUMBER), "0.0000");
}

// Point and comma both serve as the decimal separator, the leading zero is optional and trailing
// zeros do not count. More than one separator throws.
TEST(IXURationalNumberTest, LiteralsOfEqualValueCompareEqual) {
  EXPECT_TRUE(IXURationalNumber("0.50") == IXURationalNumber("0,5"));
  EXPECT_TRUE(IXURationalNumber("0.50") == IXURationalNumber(".5"));
  EXPECT_TRUE(IXURationalNumber("1.000") == IXURationalNumber(1, false, false, false, false));
  EXPECT_EQ(IXURationalNumber("1.000").getRationalNumber().toString(0, HALF_UP, ','), "1");
  EXPECT_EQ(flagsOf(IXURationalNumber("100")), "");
  EXPECT_THROW(IXURationalNumber("1,2,3"), std::runtime_error);
}

// An absent text counts as 0. The text "7" flagged missing is also read as 0, with L and S but
// without m, whereas an empty text without flags gives m alone. Text that is no number throws
// instead of setting the invalid flag.
TEST(IXURationalNumberTest, NumberOfAFieldValue) {
  const struct {
    IXUString text;
    std::string value, flags;
  } cases[] = {
      {MISSING_STRING, "0.0000", "LSm"},
      {INVALID_STRING, "0.0000", "im"},
      {IXUString("", true, true), "0.0000", "iLSm"},
      {IXUString("7", true, false), "0.0000", "LS"},
      {IXUString("12,5", false, false), "12.5000", ""},
      {IXUString("-0.25", false, false), "-0.2500", ""},
      {IXUString("", false, false), "0.0000", "m"},
  };
  for (const auto& c : cases) {
    const IXURationalNumber n(c.text, nullptr);
    EXPECT_EQ(valueOf(n), c.value) << c.text.getText();
    EXPECT_EQ(flagsOf(n), c.flags) << c.text.getText();
  }
  EXPECT_FALSE(IXURationalNumber(MISSING_STRING, nullptr).hasValue());
  EXPECT_THROW(IXURationalNumber(IXUString("12a", false, false), nullptr), std::runtime_error);
}

TEST(IXURationalNumberTest, AbsentNumberOfAFieldWithoutNegativeValuesCannotBeSmaller) {
  const FormatDefinitionZahl ohneMinus(
      FormatZahlDef{false, true, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""});
  const FormatDefinitionZahl mitMinus(
      FormatZahlDef{true, true, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""});
  const FormatDefinitionJa ja(FormatJaDef{"X"});
  EXPECT_EQ(flagsOf(IXURationalNumber(MISSING_STRING, &ohneMinus)), "Lm");
  EXPECT_EQ(flagsOf(IXURationalNumber(MISSING_STRING, &mitMinus)), "LSm");
  EXPECT_EQ(flagsOf(IXURationalNumber(MISSING_STRING, &ja)), "LSm");
}

TEST(IXURationalNumberTest, ComparisonsAreExactAndFalseForNaN) {
  const IXURationalNumber one = num("1");
  const IXURationalNumber two = num("2", "iLSm");  // flags play no part
  EXPECT_TRUE(one < two);
  EXPECT_TRUE(one <= two);
  EXPECT_TRUE(one != two);
  EXPECT_FALSE(one == two);
  EXPECT_FALSE(one > two);
  EXPECT_FALSE(one >= two);
  EXPECT_TRUE(num("2") == two);
  EXPECT_TRUE(num("2") >= two);
  EXPECT_TRUE(num("2") <= two);

  // Every comparison with NaN is false, != included, so !(a == b) must not be used in place of a
  // != b.
  const IXURationalNumber nan = one.divide(num("0"));
  for (const auto& [a, b] : {std::pair{nan, one}, std::pair{one, nan}, std::pair{nan, nan}}) {
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(a <= b);
    EXPECT_FALSE(a > b);
    EXPECT_FALSE(a >= b);
  }
}

// L, S and i are taken from either operand, but m survives only if both have it: a missing number
// plus 5 is 5 with doubts, no longer missing. A NaN result drops all flags.
TEST(IXURationalNumberTest, AddCombinesFlags) {
  const BinaryCase cases[] = {
      {MISSING_NUMBER, num("5"), "5.0000", "LS"},
      {MISSING_NUMBER, MISSING_NUMBER, "0.0000", "LSm"},
      {num("1", "L"), num("2", "S"), "3.0000", "LS"},
      {num("1", "i"), num("2"), "3.0000", "i"},
      {INVALID_NUMBER, NAN_NUMBER, "NaN", ""},
  };
  expectCases(cases, OPERATION(add));
}

// The doubts of the right operand change sides, since 10 minus "0 or more" can only be 10 or less,
// which gives S. Those of the left operand stay as they are.
TEST(IXURationalNumberTest, SubtractTradesTheDoubtsOfTheSubtrahend) {
  const IXURationalNumber absentNonNegative = num("0", "Lm");
  const BinaryCase cases[] = {
      {num("10"), absentNonNegative, "10.0000", "S"},
      {absentNonNegative, num("10"), "-10.0000", "L"},
      {num("10", "S"), num("3", "S"), "7.0000", "LS"},
      {num("10", "L"), num("3", "L"), "7.0000", "LS"},
      {num("1", "m"), num("1", "m"), "0.0000", "m"},
      {num("1", "m"), num("1"), "0.0000", ""},
      {num("1"), num("1", "i"), "0.0000", "i"},
      {num("1", "iLSm"), NAN_NUMBER, "NaN", ""},
  };
  expectCases(cases, OPERATION(subtract));
}

// The sign of the other factor steers a doubt: -3 times "2 or more" is -6 or less, so L becomes S,
// and a certain 0 removes it. If both are 0, the doubt acts as the sign: "0 or less" times "0 or
// less" is 0 or more, hence L.
TEST(IXURationalNumberTest, MultiplyPassesDoubtsBySign) {
  const BinaryCase cases[] = {
      {num("3"), num("2", "L"), "6.0000", "L"},
      {num("-3"), num("2", "L"), "-6.0000", "S"},
      {num("0"), num("2", "L"), "0.0000", ""},
      {num("2", "S"), num("3"), "6.0000", "S"},
      {num("2", "S"), num("-3"), "-6.0000", "L"},
      {num("2", "L"), num("3", "L"), "6.0000", "L"},
      {num("0", "L"), num("0", "S"), "0.0000", "S"},
      {num("0", "S"), num("0", "S"), "0.0000", "L"},
      {num("0", "L"), num("0", "L"), "0.0000", "L"},
      {MISSING_NUMBER, MISSING_NUMBER, "0.0000", "LSm"},
      {num("2", "i"), num("3", "m"), "6.0000", "i"},
  };
  expectCases(cases, OPERATION(multiply));
}

// Dividing by "3 or more" makes 6 / 3 = 2 an upper bound, so L turns into S. A divisor of "-3 or
// more" may cross zero, so the quotient can move both ways. Division by 0 gives NaN without flags.
TEST(IXURationalNumberTest, DivideUsesTheReciprocalsDoubts) {
  const BinaryCase cases[] = {
      {num("6"), num("3"), "2.0000", ""},       {num("6"), num("-4"), "-1.5000", ""},
      {num("6"), num("3", "L"), "2.0000", "S"}, {num("6"), num("-3", "L"), "-2.0000", "LS"},
      {num("6", "L"), num("3"), "2.0000", "L"}, {num("6", "m"), num("3", "m"), "2.0000", "m"},
      {num("6", "i"), num("0"), "NaN", ""},     {num("6"), num("0", "LS"), "NaN", ""},
  };
  expectCases(cases, OPERATION(divide));
}

// A certain operand limits the result: the maximum of "5 or less" and 5 is exactly 5. For "7 or
// less" and "5 or more" the first may fall and the second may rise above 7, so both doubts remain.
// The minimum mirrors this.
TEST(IXURationalNumberTest, MaxAndMinTakeTheDoubtOfTheChosenSide) {
  const BinaryCase maxCases[] = {
      {num("5", "S"), num("5"), "5.0000", ""},        {num("5", "S"), num("5", "S"), "5.0000", "S"},
      {num("7", "S"), num("5", "L"), "7.0000", "LS"}, {num("3", "S"), num("5"), "5.0000", ""},
      {num("3", "m"), num("5", "m"), "5.0000", "m"},
  };
  expectCases(maxCases, OPERATION(max));
  const BinaryCase minCases[] = {
      {num("5", "L"), num("5"), "5.0000", ""},
      {num("5", "L"), num("5", "L"), "5.0000", "L"},
      {num("3", "L"), num("5", "S"), "3.0000", "LS"},
      {num("7", "L"), num("5", "i"), "5.0000", "i"},
  };
  expectCases(minCases, OPERATION(min));
}

// The absolute value of "-4 or more" can be 3 or 10, hence both doubts, while "4 or more" stays L.
// The reciprocal of 0 is NaN but keeps its flags, unlike a division by 0. Rounding keeps i, L and
// S, yet the missing constant loses its m.
TEST(IXURationalNumberTest, UnaryOperationsKeepOrTradeDoubts) {
  const struct {
    IXURationalNumber result;
    std::string value, flags;
  } cases[] = {
      {num("-4", "L").abs(), "4.0000", "LS"},
      {num("4", "S").abs(), "4.0000", "LS"},
      {num("4", "L").abs(), "4.0000", "L"},
      {num("-4", "im").abs(), "4.0000", "im"},
      {num("4", "L").reciprocal(), "0.2500", "S"},
      {num("-4", "L").reciprocal(), "-0.2500", "LS"},
      {num("4", "S").reciprocal(), "0.2500", "LS"},
      {num("0", "Lm").reciprocal(), "NaN", "Sm"},
      {NAN_NUMBER.reciprocal(), "NaN", ""},
      {MISSING_NUMBER.roundFloor(2), "0.0000", "LS"},
      {num("2.345", "iL").roundHalfUp(2), "2.3500", "iL"},
      {num("2.341", "S").roundCeiling(2), "2.3500", "S"},
      {num("-2.341").roundFloor(2), "-2.3500", ""},
      {NAN_NUMBER.round(2, UP), "NaN", ""},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(valueOf(cases[i].result), cases[i].value) << "row " << i;
    EXPECT_EQ(flagsOf(cases[i].result), cases[i].flags) << "row " << i;
  }
}

// NaN results from 0 to a negative power, a fractional exponent and the exponent 1001, while 0 to
// the power 0 is 1. Doubts follow the direction of growth: 0.5 to the power "3 or more" is at most
// 0.125, which gives S. With base 0 and exponent "3 or less" the exponent may reach 0, where the
// power jumps to 1, hence L. A missing base keeps m only in the row where it is 0.
TEST(IXURationalNumberTest, PowerEdgeCases) {
  const BinaryCase cases[] = {
      {num("2"), num("10"), "1024.0000", ""},
      {num("2"), num("-1"), "0.5000", ""},
      {num("-2"), num("-3"), "-0.1250", ""},
      {num("0"), num("0"), "1.0000", ""},
      {num("0"), num("-1"), "NaN", ""},
      {num("2"), num("1.5"), "NaN", ""},
      {num("2"), num("1001"), "NaN", ""},
      {num("1"), num("1000"), "1.0000", ""},
      {num("2"), NAN_NUMBER, "NaN", ""},
      {num("0", "m"), num("2"), "0.0000", "m"},
      {num("3", "m"), num("2"), "9.0000", ""},
      {num("2", "i"), num("2"), "4.0000", "i"},
      {num("2", "L"), num("0"), "1.0000", ""},
      {num("2", "L"), num("3"), "8.0000", "L"},
      {num("2", "S"), num("3"), "8.0000", "S"},
      {num("-2", "S"), num("2"), "4.0000", "L"},
      {num("-2", "L"), num("2"), "4.0000", "LS"},
      {num("2", "L"), num("3", "L"), "8.0000", "L"},
      {num("0.5"), num("3", "L"), "0.1250", "S"},
      {num("1"), num("3", "LS"), "1.0000", ""},
      {num("0"), num("3", "L"), "0.0000", ""},
      {num("0"), num("0", "L"), "1.0000", "S"},
      {num("0"), num("3", "S"), "0.0000", "L"},
      {num("-0.5"), num("2", "L"), "0.2500", "S"},
      {num("-1"), num("3", "L"), "-1.0000", "L"},
      {num("-2"), num("2", "L"), "4.0000", "LS"},
      {num("2", "S"), num("2", "L"), "4.0000", "LS"},
      {num("3", "L"), num("2", "L"), "9.0000", "L"},
      {num("2"), num("-2", "L"), "0.2500", "L"},
      {num("1.5", "L"), num("2", "L"), "2.2500", "L"},
      {num("1", "L"), num("2", "L"), "1.0000", "LS"},
  };
  expectCases(cases, OPERATION(pow));
}

}  // namespace
}  // namespace kalvorrules_54_0
