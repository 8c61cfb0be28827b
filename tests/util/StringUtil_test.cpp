#include "util/StringUtil.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vopa::util {
namespace {

using namespace std::literals;
using Pieces = std::vector<std::string>;

TEST(StringUtilTest, ComparesAndTests) {
  EXPECT_TRUE(startsWith("abc", ""));
  EXPECT_TRUE(startsWith("abc", "ab"));
  EXPECT_FALSE(startsWith("ab", "abc"));
  EXPECT_TRUE(endsWith("abc", "bc"));
  EXPECT_FALSE(endsWith("c", "bc"));
  EXPECT_TRUE(contains("abc", "b"));
  EXPECT_EQ(countChar("/a/b/c", '/'), 3u);
  EXPECT_EQ(digitSum("a1\xC3\xA4"
                     "9x5"),
            15u);
}

TEST(StringUtilTest, EndsWithOccurrenceCountsFromTheLeft) {
  struct Case {
    std::string_view text;
    std::string_view pattern;
    bool expected;
  };
  const Case cases[] = {
      {"abcabc", "abc", true}, {"aaa", "aa", false},   {"aaaa", "aa", true}, {"abc", "abc", false},
      {"xabc", "abc", true},   {"abcx", "abc", false}, {"abc", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(endsWithOccurrence(c.text, c.pattern), c.expected) << c.text << " / " << c.pattern;
  }
}

TEST(StringUtilTest, CompareIgnoreCaseLowersBothSides) {
  struct Case {
    std::string_view a;
    std::string_view b;
    int sign;
  };
  const Case cases[] = {
      {"\xC3\x84"
       "BC",
       "\xC3\xA4"
       "bc",
       0},
      {"abc", "ABD", -1},
      {"ab", "abc", -1},
      {"b", "A", 1},
      {"\xC3\xA4", "z", 1},  // bytes compare unsigned
  };
  for (const Case& c : cases) {
    const int result = compareIgnoreCase(c.a, c.b);
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " / " << c.b;
  }
}

TEST(StringUtilTest, DetectsByteOrderMarks) {
  const std::pair<const char*, bool> cases[] = {
      {"\xEF\xBB\xBF<x/>", true}, {"\xFE\xFF", true}, {"\xFF\xFE", true},
      {"\xF7\x64\x4C", true},     {"+/v8", true},     {"+/v/x", true},
      {"\xDD\x73\x66\x73", true}, {"+/v7", false},    {"<x/>", false},
      {"\xEF\xBB", false},        {nullptr, false},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(hasByteOrderMark(text), expected) << (text ? text : "null");
  }
}

TEST(StringUtilTest, FindsBytesAndCharacters) {
  EXPECT_EQ(findLast("a,b,c", ","), 3u);
  EXPECT_EQ(findLast("abc", ""), 3u);
  EXPECT_EQ(findLast("abc", "x"), kNoPosition);

  struct Case {
    std::string_view text;
    std::string_view part;
    std::size_t count;
    std::size_t expected;
  };
  const Case inLeft[] = {
      {"\xC3\xA4\xC3\xB6x", "x", 3, 4},
      {"\xC3\xA4\xC3\xB6x", "x", 2, kNoPosition},
      {"abc", "", 0, 0},
      {"", "a", 5, kNoPosition},
      {"abc", "a", 0, kNoPosition},
      {"abc", "bc", 2, kNoPosition},
  };
  for (const Case& c : inLeft) {
    EXPECT_EQ(findInLeft(c.text, c.part, c.count), c.expected) << c.text << " / " << c.part;
  }
}

TEST(StringUtilTest, SearchesByCodePoint) {
  enum Op { kAny, kFirstNot, kLastOf, kLastNot };
  struct Case {
    Op op;
    std::string_view text;
    std::string_view set;
    std::size_t start;
    std::size_t expected;
  };
  const Case cases[] = {
      {kAny,
       "ab\xC3\xA4"
       "c",
       "c\xC3\xA4", 0, 2},
      {kAny,
       "ab\xC3\xA4"
       "c",
       "c\xC3\xA4", 3, 4},  // starts inside a character
      {kAny, "abc", "", 0, kNoPosition},
      {kAny, "abc", "\xC3", 0, kNoPosition},            // ill-formed set
      {kAny, "a\xFF", "\xEF\xBF\xBF", 0, kNoPosition},  // bad bytes never match
      {kFirstNot, "  x", " ", 0, 2},
      {kFirstNot, "   ", " ", 0, kNoPosition},
      {kFirstNot, "abc", " ", 3, kNoPosition},
      {kFirstNot, "abc", "", 1, 0},
      {kFirstNot,
       "\xC3\xA4\xC3\xA4"
       "b",
       "\xC3\xA4", 0, 4},
      {kLastOf, "a,b", ",", 0, 1},
      {kLastOf, ",ab", ",", 0, 0},
      {kLastOf, "a,b,", ",", 2, 3},
      {kLastOf, "a,b", ";", 0, kNoPosition},
      {kLastOf, "abc", "", 0, 0},
      {kLastNot, "ab  ", " ", 0, 1},
      {kLastNot, "a\xC3\xA4  ", " ", 0, 1},
      {kLastNot, "   ", " ", 0, kNoPosition},
      {kLastNot, "ab\xFF", " ", 0, kNoPosition},  // a bad byte stops the search
      {kLastNot, "a\xC3\xA4", "", 0, 1},          // empty set: the last character
  };
  for (const Case& c : cases) {
    std::size_t result = 0;
    switch (c.op) {
      case kAny:
        result = findAnyChar(c.text, c.set, c.start);
        break;
      case kFirstNot:
        result = findFirstNotOf(c.text, c.set, c.start);
        break;
      case kLastOf:
        result = findLastOf(c.text, c.set, c.start);
        break;
      case kLastNot:
        result = findLastNotOf(c.text, c.set, c.start);
        break;
    }
    EXPECT_EQ(result, c.expected) << c.op << ": " << c.text << " / " << c.set;
  }
}

TEST(StringUtilTest, TakesCharacters) {
  const std::string_view gruesse =
      "Gr\xC3\xBC\xC3\x9F"
      "e";
  struct Case {
    std::string_view text;
    std::size_t count;
    std::string_view left;
    std::string_view dropLeft;
    std::string_view right;
    std::string_view dropRight;
  };
  const Case cases[] = {
      {gruesse, 3, "Gr\xC3\xBC",
       "\xC3\x9F"
       "e",
       "\xC3\xBC\xC3\x9F"
       "e",
       "Gr"},
      {gruesse, 2, "Gr",
       "\xC3\xBC\xC3\x9F"
       "e",
       "\xC3\x9F"
       "e",
       "Gr\xC3\xBC"},
      {gruesse, 10, gruesse, "", gruesse, ""},
      {"abc", 0, "", "abc", "", "abc"},
      {"a\xFF"
       "b",
       2, "a\xEF\xBF\xBF", "b",
       "\xEF\xBF\xBF"
       "b",
       "a"},                                           // rebuilt
      {"a\xFF", 5, "a\xEF\xBF\xBF", "", "a\xFF", ""},  // rightChars keeps a short text as is
  };
  for (const Case& c : cases) {
    EXPECT_EQ(leftChars(c.text, c.count), c.left) << c.text << " " << c.count;
    EXPECT_EQ(dropLeftChars(c.text, c.count), c.dropLeft) << c.text << " " << c.count;
    EXPECT_EQ(rightChars(c.text, c.count), c.right) << c.text << " " << c.count;
    EXPECT_EQ(dropRightChars(c.text, c.count), c.dropRight) << c.text << " " << c.count;
  }
}

TEST(StringUtilTest, TakesPartsAroundOccurrences) {
  struct Case {
    std::string_view text;
    std::string_view part;
    std::string_view leftOfFirst;
    std::string_view fromFirst;
    std::string_view leftOfLast;
    std::string_view afterLast;
  };
  const Case cases[] = {
      {"a.b.c", ".", "a", ".b.c", "a.b", "c"},
      {"abc", "x", "abc", "abc", "abc", "abc"},
      {"abc", "", "", "abc", "abc", "abc"},
      {"a::b", "::", "a", "::b", "a", "b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(leftOfFirst(c.text, c.part), c.leftOfFirst) << c.text << " / " << c.part;
    EXPECT_EQ(fromFirst(c.text, c.part), c.fromFirst) << c.text << " / " << c.part;
    EXPECT_EQ(leftOfLast(c.text, c.part), c.leftOfLast) << c.text << " / " << c.part;
    EXPECT_EQ(afterLast(c.text, c.part), c.afterLast) << c.text << " / " << c.part;
  }
  std::string left = "old";
  std::string right = "old";
  splitAtFirst("=", "k=v=w", left, right);
  EXPECT_EQ(left, "k");
  EXPECT_EQ(right, "v=w");
  splitAtFirst("=", "kv", left, right);
  EXPECT_EQ(left, "kv");
  EXPECT_EQ(right, "");
}

TEST(StringUtilTest, CutsCharactersOffTheText) {
  struct Case {
    bool fromLeft;
    std::string_view text;
    std::size_t count;
    std::string_view cut;
    std::string_view rest;
  };
  const Case cases[] = {
      {true,
       "Gr\xC3\xBC\xC3\x9F"
       "e",
       3, "Gr\xC3\xBC",
       "\xC3\x9F"
       "e"},
      {true, "ab", 5, "ab", ""},
      {true, "1212", 2, "12", "12"},  // equal halves keep the rest
      {false, "12:30", 2, "30", "12:"},
      {false, "ab", 5, "ab", ""},
      {false, "abab", 2, "ab", "ab"},
  };
  for (const Case& c : cases) {
    std::string text(c.text);
    const std::string cut = c.fromLeft ? cutLeftChars(text, c.count) : cutRightChars(text, c.count);
    EXPECT_EQ(cut, c.cut) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
}

TEST(StringUtilTest, NextTokenConsumesTheTextPieceByPiece) {
  std::string text = "ab,cd";
  EXPECT_EQ(nextToken(text, ","), "ab");
  EXPECT_EQ(text, "cd");
  EXPECT_EQ(nextToken(text, ","), "cd");
  EXPECT_EQ(text, "");
  EXPECT_EQ(nextToken(text, ","), "");
  EXPECT_EQ(text, "");

  text =
      "a\xC3\xA4"
      "b";  // a multi-byte separator is removed whole
  EXPECT_EQ(nextToken(text, "\xC3\xA4"), "a");
  EXPECT_EQ(text, "b");
  text = "a::b";  // only one character after the token goes
  EXPECT_EQ(nextToken(text, "::"), "a");
  EXPECT_EQ(text, ":b");
}

TEST(StringUtilTest, CutAfterLastOfSplitsAtTheLastSetCharacter) {
  struct Case {
    std::string_view text;
    std::string_view set;
    std::string_view result;
    std::string_view rest;
  };
  const Case cases[] = {
      {"12:30:15", ":", "15", "12:30"},
      {":5", ":", "5", ""},
      {"12.30:15", ":.", "15", "12.30"},
      {"1215", ":", "1215", ""},
      {"a\xC3\xA4"
       "b",
       "\xC3\xA4", "b", "a"},
      {"", ":", "", ""},
  };
  for (const Case& c : cases) {
    std::string text(c.text);
    EXPECT_EQ(cutAfterLastOf(text, c.set), c.result) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
}

TEST(StringUtilTest, Trims) {
  const std::string_view blanks = " \t\r\n";
  struct Case {
    std::string_view text;
    std::string_view trimmed;
    std::string_view left;
    std::string_view right;
  };
  const Case cases[] = {
      {"  x y \r\n", "x y", "x y \r\n", "  x y"},
      {"   ", "", "", ""},
      {"", "", "", ""},
      {"\tx\xC3\xA4 ", "x\xC3\xA4", "x\xC3\xA4 ", "\tx\xC3\xA4"},
      {" a\xFF ", "", "a\xFF ", ""},  // trimRight gives up on a bad byte
  };
  for (const Case& c : cases) {
    EXPECT_EQ(trim(c.text, blanks), c.trimmed) << c.text;
    EXPECT_EQ(trimLeft(c.text, blanks), c.left) << c.text;
    EXPECT_EQ(trimRight(c.text, blanks), c.right) << c.text;
  }
  EXPECT_EQ(trimRight("x\xC3\xA4\xC3\xA4", "\xC3\xA4"), "x");
  EXPECT_EQ(trimLeft("\xC3\xA4\xC3\xB6x", "\xC3\xA4"), "\xB6x");  // trimLeft works on bytes
}

TEST(StringUtilTest, ReplacesAndRemoves) {
  struct Case {
    std::string_view text;
    std::string_view from;
    std::string_view to;
    std::string_view replaced;
    std::string_view removed;
  };
  const Case cases[] = {
      {"aaa", "a", "aa", "aaaaaa", ""},
      {"aabb", "ab", "", "ab", ""},  // removal joins a new occurrence
      {"abc", "", "x", "abc", "abc"},
      {"1,5,0", ",", ".", "1.5.0", "150"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(replaceAll(c.text, c.from, c.to), c.replaced) << c.text;
    EXPECT_EQ(removeAll(c.text, c.from), c.removed) << c.text;
  }
  EXPECT_EQ(removeChars("a-b_c\xC3\xA4", "-\xC3\xA4"), "ab_c");
  EXPECT_EQ(removeChars("a-b", ""), "a-b");
  EXPECT_EQ(removeChars("a-b\xFF", "\xC3"), "a-b\xFF");
  EXPECT_EQ(removeCodePoint("\xC2\xA0"
                            "1\xC2\xA0"
                            "2",
                            0x00A0),
            "12");
  EXPECT_EQ(ensurePrefix("/x", "/"), "/x");
  EXPECT_EQ(ensurePrefix("x", "/"), "/x");
  EXPECT_EQ(ensureSuffix("x/", "/"), "x/");
  EXPECT_EQ(ensureSuffix("x", "/"), "x/");
}

TEST(StringUtilTest, KeepsCharacterClasses) {
  const std::string_view text = "A-1 \xC3\xA4\xC3\x9F\xC3\xA9_z9\xC3\x9C";
  EXPECT_EQ(keepAlnum(text), "A1z9");
  EXPECT_EQ(keepAlnumUmlauts(text), "A1\xC3\xA4\xC3\x9Fz9\xC3\x9C");
  EXPECT_EQ(keepDigits(text), "19");
}

TEST(StringUtilTest, PadsToAWidthInCharacters) {
  struct Case {
    std::string_view text;
    std::size_t width;
    CodePoint fill;
    std::string_view left;
    std::string_view right;
  };
  const Case cases[] = {
      {"7", 3, '0', "007", "700"},
      {"\xC3\x84\xC3\x96", 3, '*', "*\xC3\x84\xC3\x96", "\xC3\x84\xC3\x96*"},
      {"1234", 3, '0', "1234", "1234"},
      {"", 2, 0x00B7, "\xC2\xB7\xC2\xB7", "\xC2\xB7\xC2\xB7"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(padLeft(c.text, c.width, c.fill), c.left) << c.text;
    EXPECT_EQ(padRight(c.text, c.width, c.fill), c.right) << c.text;
  }
}

TEST(StringUtilTest, SplitsAtAnySeparator) {
  struct Case {
    std::string_view text;
    std::string_view separators;
    Pieces expected;
  };
  const Case cases[] = {
      {"a;;b;", ";", {"a", "", "b", ""}}, {"", ";", {""}},
      {"a;b,c", ";,", {"a", "b", "c"}},   {"a;b", "", {"a;b"}},
      {"a;b", "\xC3", {"a;b"}},           {"x\xC3\xA4y\xC3\xA4", "\xC3\xA4", {"x", "y", ""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(split(c.text, c.separators), c.expected) << c.text;
  }
}

TEST(StringUtilTest, JoinsAndConcatenates) {
  const std::pair<Pieces, std::string_view> cases[] = {
      {{}, "{ leer! }"},
      {{"x"}, "x"},
      {{"x", "y"}, "x oder y"},
      {{"x", "y", "z"}, "x, y oder z"},
      {{"a", "b", "c", "d"}, "a, b, c oder d"},
  };
  for (const auto& [texts, expected] : cases) {
    EXPECT_EQ(joinAlternatives(texts), expected);
  }
  EXPECT_EQ(concatEach({"b", "a"}, ";"), "a;b;");
  EXPECT_EQ(concatEach({}, ";"), "");
}

TEST(StringUtilTest, UrlEncodesAndDecodes) {
  const std::pair<std::string_view, std::string_view> encoded[] = {
      {"a b&x/\xC3\xA4", "a%20b%26x%2F%C3%A4"},
      {"$&+,/:;=?@ #%", "%24%26%2B%2C%2F%3A%3B%3D%3F%40%20%23%25"},
      {"\x01\x1F\x7F~", "%01%1F\x7F~"},
  };
  for (const auto& [text, expected] : encoded) {
    EXPECT_EQ(urlEncode(text), expected);
  }
  const std::pair<std::string_view, std::string_view> decoded[] = {
      {"a%20b%2fx", "a b/x"}, {"%C3%A4", "\xC3\xA4"}, {"%4", "\x04"},
      {"%4x!", "\x04!"},  // both bytes are skipped even when only one is a digit
      {"% 9", "\x09"},        {"%-1", "\xFF"},
  };
  for (const auto& [text, expected] : decoded) {
    EXPECT_EQ(urlDecode(text), expected) << text;
  }
  for (const std::string_view bad : {"100%", "%zz", "%+"}) {
    try {
      urlDecode(bad);
      ADD_FAILURE() << bad;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "invalid stoi argument");
    }
  }
}

TEST(StringUtilTest, FormatsLikePrintf) {
  EXPECT_EQ(formatString(20, "%s-%03d", "Nr", 7), "Nr-007");
  EXPECT_EQ(formatString(20, nullptr), "");
  EXPECT_EQ(formatString(20, "%s", ""), "");
  EXPECT_EQ(formatString(4, "%d", 123456), "1234");
}

}  // namespace
}  // namespace vopa::util
