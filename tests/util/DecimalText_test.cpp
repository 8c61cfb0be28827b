/*
 * Checks number texts that use a comma as decimal separator: cleaning, padding, normalizing,
 * grouping, recognizing, parsing and formatting them. The tests run the functions over tables of
 * inputs with exact expected results and stream the input into the failure message, so a new case
 * is one more row. No state passes between the tests, so their order does not matter.
 */
#include "util/DecimalText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace vopa::util {
namespace {

// Blanks go on both sides of the sign. Missing digits become 0 while a minus stays, so "-" strips
// to nothing but gives "-0" as signed text.
TEST(DecimalTextTest, CleansSignsAndZeros) {
  struct Case {
    std::string_view text;
    std::string_view stripped;
    std::string_view unsignedText;
    std::string_view signedText;
  };
  const Case cases[] = {
      {" - 12 ", "12", "12", "-12"},
      {"+7", "7", "7", "7"},
      {"", "", "0", "0"},
      {"-", "", "0", "-0"},
      {"\t0012,50\r\n", "0012,50", "0012,50", "0012,50"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stripSign(c.text), c.stripped) << c.text;
    EXPECT_EQ(unsignedNumberText(c.text), c.unsignedText) << c.text;
    EXPECT_EQ(signedNumberText(c.text), c.signedText) << c.text;
  }
}

// The width counts digits without the sign: "-5" at width 3 becomes "-005". It is a minimum, so
// "123" at width 2 is not cut.
TEST(DecimalTextTest, ZeroPadsBehindTheSign) {
  struct Case {
    std::string_view text;
    std::size_t width;
    std::string_view number;
    std::string_view unsignedNumber;
  };
  const Case cases[] = {
      {"-5", 3, "-005", "005"}, {" 7 ", 2, "07", "07"}, {"123", 2, "123", "123"},
      {"", 2, "00", "00"},      {"+9", 1, "9", "9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zeroPadNumber(c.text, c.width), c.number) << c.text;
    EXPECT_EQ(zeroPadUnsigned(c.text, c.width), c.unsignedNumber) << c.text;
  }
}

// One digit stays before the comma and zeros after it are kept, so " -0012,50 " gives "-12,50". A
// minus survives on zero, and "abc" passes unchanged.
TEST(DecimalTextTest, NormalizeNumberGivesTheCanonicalForm) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {" -0012,50 ", "-12,50"}, {"+000", "0"},  {",5", "0,5"},
      {"-,5", "-0,5"},          {"", "0"},      {"-", "-0"},
      {"abc", "abc"},           {"0,0", "0,0"}, {"007", "7"},
      {"100", "100"},           {"- 0", "-0"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(normalizeNumber(text), expected) << text;
  }
}

// Blanks alone give an empty text, while a lone sign gets a 0. "abc" becomes "0abc", where
// normalizeNumber leaves it alone.
TEST(DecimalTextTest, PrepareDecimalKeepsLeadingZeros) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {" - 12,5", "-12,5"}, {",25", "0,25"}, {"+", "0"},      {"-", "-0"},
      {"   ", ""},          {"007", "007"},  {"+ ,5", "0,5"}, {"abc", "0abc"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(prepareDecimal(text), expected) << text;
  }
}

TEST(DecimalTextTest, GroupThousandsGroupsTheIntegerPart) {
  // The sign is not counted, so "-123" gets no dot. In "1234,5,6" the part before the last comma
  // has six characters and splits into 123 and 4,5. Three Arabic-Indic digits are six bytes, so
  // counting bytes would put a dot among them. The literals with the four-byte digit are split
  // because a 4 after \x8E would join the hex escape.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"1234567,891", "1.234.567,891"},
      {"-1234", "-1.234"},
      {"123", "123"},
      {"-123", "-123"},
      {"1234,5678", "1.234,5678"},
      {" -1234", "-1.234"},  // what stands before the sign is dropped
      {"+1000000", "+1.000.000"},
      {"1234,5,6", "123.4,5,6"},  // only the last comma splits
      {",5", ",5"},
      {"", ""},
      {"abcd", "a.bcd"},  // every character counts
      // Characters, not bytes: Arabic-Indic and fullwidth digits are grouped whole.
      {"\xD9\xA1\xD9\xA4\xD9\xA4", "\xD9\xA1\xD9\xA4\xD9\xA4"},
      {"\xD9\xA1\xD9\xA4\xD9\xA4\xD9\xA5", "\xD9\xA1.\xD9\xA4\xD9\xA4\xD9\xA5"},
      {"-\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x94,5",
       "-\xEF\xBC\x91.\xEF\xBC\x92\xEF\xBC\x93\xEF\xBC\x94,5"},
      {"12\xF0\x9D\x9F\x8E"
       "4",
       "1.2\xF0\x9D\x9F\x8E"
       "4"},  // a four-byte digit
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(groupThousands(text), expected) << text;
  }
}

TEST(DecimalTextTest, TestsNumberTexts) {
  struct Case {
    std::string_view text;
    bool integer;
    bool decimal;
    bool twoDecimals;
  };
  // "-", "," and "12," pass as decimals though digits are missing, but the empty text does not. A
  // dot is refused, so grouped text such as "1.000" fails.
  const Case cases[] = {
      {" +12 ", true, true, false},   {"-", false, true, false},      {"1,0", false, true, false},
      {"1,23", false, true, true},    {" -0,75 ", false, true, true}, {"1,2", false, true, false},
      {",", false, true, false},      {"12,", false, true, false},    {"+ 3", true, true, false},
      {"1.000", false, false, false}, {"1,2,3", false, false, false}, {"1e5", false, false, false},
      {"", false, false, false},      {"1\xD0", false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isInteger(c.text), c.integer) << c.text;
    EXPECT_EQ(isDecimal(c.text), c.decimal) << c.text;
    EXPECT_EQ(hasTwoDecimals(c.text), c.twoDecimals) << c.text;
  }
}

TEST(DecimalTextTest, ParsesLeniently) {
  struct Case {
    std::string_view text;
    double value;
    std::int64_t int64;
  };
  // The text has to be a number as a whole: "1.5" gives 0, not the 1 it begins with. The integer
  // form cuts toward zero, -3,9 to -3, and stops at the largest int64.
  const Case cases[] = {
      {"1,5", 1.5, 1},
      {" -12,75 ", -12.75, -12},
      {"12,7", 12.7, 12},
      {"-3,9", -3.9, -3},
      {",5", 0.5, 0},
      {"+ 42", 42, 42},
      {"12,", 12, 12},
      {"abc", 0, 0},
      {"1e39", 0, 0},
      {"1.5", 0, 0},
      {"99999999999999999999", 1e20, std::numeric_limits<std::int64_t>::max()},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(parseDecimal(c.text), c.value) << c.text;
    EXPECT_EQ(parseDecimalInt64(c.text), c.int64) << c.text;
  }
  EXPECT_EQ(decimalPointText(), ".");
  EXPECT_FLOAT_EQ(parseDecimalFloat("-2,25"), -2.25f);
  EXPECT_EQ(parseDecimalFloat("1e39"), 0.0f);
  // The zeros are written out because "1e39" reads as 0. The value lies above the largest float,
  // about 3.4e38, hence infinity.
  const std::string huge = "1" + std::string(39, '0');
  EXPECT_EQ(parseDecimalFloat(huge), std::numeric_limits<float>::infinity());
  EXPECT_EQ(parseDecimalFloat("-" + huge), -std::numeric_limits<float>::infinity());
}

TEST(DecimalTextTest, LeadingIntegerReadsLikeAtoi) {
  // "- 1" gives 0 because atoi accepts no blank after the sign. leadingLong is held to the same
  // 32-bit limits.
  const std::pair<std::string_view, std::int32_t> cases[] = {
      {"42abc", 42},
      {"  -7,5", -7},
      {"+3", 3},
      {"abc", 0},
      {"", 0},
      {"- 1", 0},
      {"2147483647", 2147483647},
      {"99999999999", std::numeric_limits<std::int32_t>::max()},
      {"-99999999999", std::numeric_limits<std::int32_t>::min()},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(leadingInt(text), expected) << text;
    EXPECT_EQ(leadingLong(text), expected) << text;
  }
}

TEST(DecimalTextTest, FormatDecimalUsesADecimalComma) {
  struct Case {
    double value;
    int decimals;
    std::string_view expected;
  };
  // -0.125 is an exact tie in binary, while 2.675 is stored slightly below its decimal value and
  // rounds down. A negative count of decimals gives six, as in printf.
  const Case cases[] = {
      {1234.5, 2, "1234,50"}, {3, 0, "3"},   {-0.125, 2, "-0,12"},  // half to even
      {2.675, 2, "2,67"},     {0.5, 0, "0"}, {1.5, -1, "1,500000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatDecimal(c.value, c.decimals), c.expected) << c.value;
  }
  // Uncut, 1e300 with two decimals would need 301 digits, a comma and two more, 304 characters.
  EXPECT_EQ(formatDecimal(1e300, 2).size(), 255u);
  EXPECT_EQ(formatDecimal(1.0, 1000).size(), 255u);
}

}  // namespace
}  // namespace vopa::util
