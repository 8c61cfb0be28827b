/*
 * Runs the string helpers through tables of inputs and expected results, with the weight on empty
 * input, range limits and bytes outside ASCII. The helpers work on bytes, so multi-byte UTF-8
 * characters must come through unchanged. Two integer readers are set against each other: a
 * lenient one that always returns a number, and a strict one that returns no value unless the
 * whole text is a number in range.
 */
#include "kalvorrules/base/StringHelpers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kalvorrules_54_0 {
namespace {

using Parts = std::vector<std::string>;

// The number of parts is the number of separators plus one. A lone comma gives two empty parts,
// and an empty text gives one empty part rather than none.
TEST(StringHelpersTest, SplitKeepsEmptyParts) {
  const struct {
    std::string text;
    Parts parts;
  } cases[] = {
      {"a,b", {"a", "b"}}, {"a,,b", {"a", "", "b"}}, {",a", {"", "a"}},
      {"a,", {"a", ""}},   {",", {"", ""}},          {"", {""}},
      {"abc", {"abc"}},
  };
  for (const auto& c : cases) {
    Parts parts;
    split(c.text, ',', parts);
    EXPECT_EQ(parts, c.parts) << c.text;
  }
}

TEST(StringHelpersTest, SplitAppendsWithoutClearing) {
  // The output vector is extended, so a caller that reuses one has to clear it first. The final
  // separator still adds an empty part.
  Parts parts{"x"};
  split("a;b;", ';', parts);
  EXPECT_EQ(parts, (Parts{"x", "a", "b", ""}));
}

TEST(StringHelpersTest, JoinPutsSeparatorBetweenNeighboursOnly) {
  EXPECT_EQ(join({"a", "b", "c"}, ", "), "a, b, c");
  // An empty element keeps its place, so two separators meet; the separator may be a text or a
  // single character.
  EXPECT_EQ(join({"a", "", "c"}, '/'), "a//c");
  EXPECT_EQ(join({"a"}, '/'), "a");
  EXPECT_EQ(join({}, "--"), "");
  EXPECT_EQ(join({}, '/'), "");
}

TEST(StringHelpersTest, TrimsBytesOfTheSet) {
  const struct {
    // The set is a collection of bytes, not a prefix: any mix of plus and minus is removed until
    // another byte is met. A text made up only of such bytes becomes empty.
    std::string text, set, both, left, right;
  } cases[] = {
      {"000", "0", "", "", ""}, {"0120", "0", "12", "120", "012"},  {"xy", "", "xy", "xy", "xy"},
      {"", "0", "", "", ""},    {"-+a+-", "+-", "a", "a+-", "-+a"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(trim(c.text, c.set), c.both) << c.text;
    EXPECT_EQ(trimLeft(c.text, c.set), c.left) << c.text;
    EXPECT_EQ(trimRight(c.text, c.set), c.right) << c.text;
  }
}

TEST(StringHelpersTest, TrimDropsAsciiWhiteSpaceOnly) {
  EXPECT_EQ(trim(" \t\n\v\f\r a b \r\n"), "a b");
  EXPECT_EQ(trim(" \t \t"), "");
  // C2 A0 is the no-break space in UTF-8; it is not ASCII and stays.
  EXPECT_EQ(trim("\xC2\xA0x"), "\xC2\xA0x");
}

TEST(StringHelpersTest, ReplaceAllWorksLeftToRightWithoutRescanning) {
  // The first two letters become "b", and the single "a" left over is too short to match again. In
  // the next case the inserted dots are not searched, otherwise the replacement would never end.
  EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
  EXPECT_EQ(replaceAll("a.b.c", ".", ".."), "a..b..c");
  EXPECT_EQ(replaceAll("$Feld$ und $Feld$", "$Feld$", "x"), "x und x");
  EXPECT_EQ(replaceAll("abc", "z", "y"), "abc");
}

TEST(StringHelpersTest, ReplacesSingleBytes) {
  EXPECT_EQ(replaceChars("a-b_c", {'-', '_'}, "<>"), "a<>b<>c");
  EXPECT_EQ(replaceChars("abc", {}, "x"), "abc");
  EXPECT_EQ(replaceChars("a.b", {'.'}, ""), "ab");
  EXPECT_EQ(replaceChar("1.234.5", '.', ','), "1,234,5");
}

TEST(StringHelpersTest, TestsTheEnds) {
  const struct {
    std::string text, affix;
    bool starts, ends;
  } cases[] = {
      {"index(3)", "index(", true, false},
      {"in", "index(", false, false},
      {"ab", "abc", false, false},
      {"abc", "", true, true},
      {"", "", true, true},
      {"abcab", "ab", true, true},
      {"abc", "bc", false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(startsWith(c.text, c.affix), c.starts) << c.text << " / " << c.affix;
    EXPECT_EQ(endsWith(c.text, c.affix), c.ends) << c.text << " / " << c.affix;
  }
}

TEST(StringHelpersTest, BlankAtTheEndsMeansBlankOrTab) {
  const struct {
    std::string text;
    bool starts, ends;
  } cases[] = {
      {" a", true, false},     {"a\t", false, true}, {"\ta ", true, true},
      {"\na\r", false, false}, {"a", false, false},  {" ", true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(startsWithBlank(c.text), c.starts) << c.text;
    EXPECT_EQ(endsWithBlank(c.text), c.ends) << c.text;
  }
}

TEST(StringHelpersTest, NullOrEmptyAndBlank) {
  EXPECT_TRUE(isNullOrEmpty(""));
  // The literal text "null" counts as missing, in lower case only; a blank does not count as empty
  // here.
  EXPECT_TRUE(isNullOrEmpty("null"));
  EXPECT_FALSE(isNullOrEmpty("NULL"));
  EXPECT_FALSE(isNullOrEmpty(" "));

  // This is no plain white-space test. The order of the characters matters, and a vertical tab,
  // which trim removes, does not count as blank.
  EXPECT_TRUE(isBlank(""));
  EXPECT_TRUE(isBlank("   "));
  EXPECT_TRUE(isBlank(" \t\t\n\r"));
  EXPECT_FALSE(isBlank(" \t\t \n\r"));  // a blank left behind the tabs
  EXPECT_FALSE(isBlank("\t \t"));       // the tabs are trimmed only after the blanks
  EXPECT_FALSE(isBlank("\v"));
  EXPECT_FALSE(isBlank(" x "));
}

TEST(StringHelpersTest, StripFirstAndLast) {
  EXPECT_EQ(stripFirstAndLast("(abc)"), "abc");
  EXPECT_EQ(stripFirstAndLast("ab"), "");
  // With fewer than two characters there is nothing between first and last, so the result is empty
  // and no length may wrap below zero.
  EXPECT_EQ(stripFirstAndLast("a"), "");
  EXPECT_EQ(stripFirstAndLast(""), "");
}

TEST(StringHelpersTest, ToIntReadsLikeStrtolAndSaturates) {
  // Reading skips leading white space, takes an optional sign and stops at the first other
  // character. No digits give 0, so the caller can't tell "abc" from "0"; "- 5" is 0 because the
  // blank follows the sign. Values beyond 32 bits are clamped to the nearest limit.
  const struct {
    std::string text;
    int value;
  } cases[] = {
      {"  42abc", 42},
      {"abc", 0},
      {"", 0},
      {"-17", -17},
      {"+8", 8},
      {"\t\n 7", 7},
      {"- 5", 0},
      {"99999999999", 2147483647},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483648},
      {"-2147483649", -2147483648},
      {"-99999999999999999999999", -2147483648},
      {"0012", 12},
  };
  for (const auto& c : cases) EXPECT_EQ(toInt(c.text), c.value) << c.text;
}

TEST(StringHelpersTest, StrictIntegerReadingAdmitsOnlyTheGivenSigns) {
  const struct {
    std::string text, signs;
    // The optional keeps a failed read apart from the number 0. Unlike toInt, a number out of
    // range gives no value and is not clamped.
    std::optional<std::int32_t> value;
  } cases[] = {
      {"0012", "", 12},
      {"+7", "", std::nullopt},
      {"-7", "", std::nullopt},
      {"-7", "-", -7},
      {"+7", "-", std::nullopt},
      {"+7", "+-", 7},
      {"-2147483648", "+-", INT32_MIN},
      {"2147483648", "+-", std::nullopt},
      {"", "+-", std::nullopt},
      {"-", "+-", std::nullopt},
      {"--1", "+-", std::nullopt},
      {" 1", "", std::nullopt},
      {"1 ", "", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readStrictInteger<std::int32_t>(c.text, c.signs), c.value) << c.text << c.signs;
  }
  // The limits of the 64-bit type must be read exactly, including the negative one, whose
  // magnitude has no positive counterpart.
  EXPECT_EQ(readStrictInteger<std::int64_t>("9223372036854775807", ""), INT64_MAX);
  EXPECT_EQ(readStrictInteger<std::int64_t>("-9223372036854775808", "-"), INT64_MIN);
}

TEST(StringHelpersTest, CaseChangesTouchAsciiLettersOnly) {
  // C3 A4 is one letter in UTF-8, but both bytes lie above ASCII, so it is neither raised nor
  // damaged.
  EXPECT_EQ(toUpper("abz-AZ\xC3\xA4"), "ABZ-AZ\xC3\xA4");
  EXPECT_EQ(capitalize("feld"), "Feld");
  EXPECT_EQ(capitalize("\xC3\xA4rger"), "\xC3\xA4rger");
  EXPECT_EQ(capitalize(""), "");
}

TEST(StringHelpersTest, EscapesControlCharsBackslashAndQuote) {
  const struct {
    std::string text;
    char quote;
    std::string escaped;
  } cases[] = {
      {"A\t\"", '"', R"(A\t\")"},
      {"\a\b\n\v\f\r", '"', R"(\a\b\n\v\f\r)"},
      {std::string("\x01\x1B\x7F", 3), '"', R"(\u0001\u001B\u007F)"},
      {std::string(1, '\0'), '"', R"(\u0000)"},
      {"a\\b", '"', R"(a\\b)"},
      {"it's \"x\"", '\'', R"(it\'s "x")"},
      {"\xC3\x84", '"', "\xC3\x84"},
  };
  for (const auto& c : cases) EXPECT_EQ(escapeControlChars(c.text, c.quote), c.escaped);
}

}  // namespace
}  // namespace kalvorrules_54_0
