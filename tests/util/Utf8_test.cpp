#include "util/Utf8.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

namespace vopa::util {
namespace {

using namespace std::literals;

TEST(Utf8Test, NextCodePointDecodesOrSkipsOneByte) {
  struct Case {
    std::string_view text;
    std::size_t start;
    CodePoint expected;
    std::size_t after;
  };
  const Case cases[] = {
      {"\xC3\xA4", 0, 0x00E4, 2},
      {"\xE2\x82\xAC!", 0, 0x20AC, 3},
      {"a\xDF\xBF", 1, 0x07FF, 3},
      {"\xC3", 0, kNoCodePoint, 1},              // continuation missing
      {"\xC3(", 0, kNoCodePoint, 1},             // not a continuation byte
      {"\xE2\x82", 0, kNoCodePoint, 1},          // text ends inside the sequence
      {"\xF0\x9F\x98\x80", 0, kNoCodePoint, 1},  // four-byte sequences never decode
      {"\x80", 0, kNoCodePoint, 1},
      {"", 0, kNoCodePoint, kNoPosition},
      {"a", 1, kNoCodePoint, kNoPosition},
      {"a", 7, kNoCodePoint, kNoPosition},
  };
  for (const Case& c : cases) {
    std::size_t position = c.start;
    EXPECT_EQ(nextCodePoint(position, c.text), c.expected) << c.text;
    EXPECT_EQ(position, c.after) << c.text;
  }
}

TEST(Utf8Test, CharCountFallsBackToByteLength) {
  const std::pair<std::string_view, std::size_t> cases[] = {
      {"", 0},
      {"\xC3\x84"
       "1",
       2},
      {"\xE2\x82\xAC"
       "uro",
       4},
      {"a\xFF"
       "b",
       3},
      {"\xC3\xA4\xFF", 3},  // one bad byte gives the byte length, not two
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(charCount(text), expected) << text;
  }
}

TEST(Utf8Test, StepsBetweenCharacters) {
  struct Case {
    std::string_view text;
    std::size_t position;
    std::size_t next;
    std::size_t previous;
  };
  const Case cases[] = {
      {"a\xC3\xA4", 1, 3, 0},
      {"a\xC3\xA4", kNoPosition, kNoPosition, 1},  // previous of the end
      {"\xE2\x82\xAC"
       "a",
       0, 3, kNoPosition},
      {"\xE2\x82\xAC"
       "a",
       3, 4, 0},
      {"\xE2", 0, 1, kNoPosition},  // a cut sequence ends at the text's end
      {"\x80\x80", 2, kNoPosition, 1},
      {"", 0, kNoPosition, kNoPosition},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nextCharPosition(c.position, c.text), c.next) << c.text << " @" << c.position;
    EXPECT_EQ(previousCharPosition(c.position, c.text), c.previous) << c.text << " @" << c.position;
  }
}

TEST(Utf8Test, IsUtf8AcceptsOnlyOneToThreeByteSequences) {
  const std::pair<std::string_view, bool> cases[] = {
      {"", true},
      {"Gr\xC3\xBC\xC3\x9F"
       "e",
       true},
      {"\xE2\x82\xAC", true},
      {"\xE2\x82", false},
      {"\x80", false},
      {"\xC3\xA4\xA4", false},
      {"\xF0\x9F\x98\x80", false},
      {"\xC3"
       "a",
       false},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(isUtf8(text), expected) << text;
  }
}

TEST(Utf8Test, WritesOneToThreeBytes) {
  const std::pair<CodePoint, std::string_view> cases[] = {
      {0x41, "A"},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0x20AC, "\xE2\x82\xAC"},
      {0xFFFF, "\xEF\xBF\xBF"},
  };
  for (const auto& [codePoint, expected] : cases) {
    std::ostringstream out;
    writeUtf8(out, codePoint);
    EXPECT_EQ(out.str(), expected) << codePoint;
  }
}

TEST(Utf8Test, AppendsFullCodePointsUpToTheEndOfUnicode) {
  const struct {
    std::uint32_t codePoint;
    std::string_view expected;
    bool written;
  } cases[] = {
      {0x7F, "\x7F", true},
      {0x7FF, "\xDF\xBF", true},
      {0xFFFF, "\xEF\xBF\xBF", true},
      {0x10000, "\xF0\x90\x80\x80", true},
      {0x1F600, "\xF0\x9F\x98\x80", true},
      {0x10FFFF, "\xF4\x8F\xBF\xBF", true},
      {0x110000, "", false},
      {0xFFFFFFFF, "", false},
  };
  for (const auto& c : cases) {
    std::string out = "x";
    EXPECT_EQ(appendFullUtf8(out, c.codePoint), c.written) << c.codePoint;
    EXPECT_EQ(out, "x" + std::string(c.expected)) << c.codePoint;
  }
}

TEST(Utf8Test, ToLowerUsesTheCharacterTable) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"\xC3\x84\xC3\x96\xC3\x9C ABC", "\xC3\xA4\xC3\xB6\xC3\xBC abc"},
      {"\xCE\x91\xCE\x92\xCE\x93", "\xCE\x91\xCE\x92\xCE\x93"},  // Greek keeps its case
      {"J\xCC\x8C", "\xC7\xB0"},                                 // J + caron -> U+01F0
      {"j\xCC\x8C"
       "a",
       "\xC7\xB0"
       "a"},
      {"a\xCC\x8C", "a\xCC\x8C"},
      {"\xE1\xBA\x9E", "\xC3\x9F"},      // capital sharp s
      {"\xC5\xB8", "\xC3\xBF"},          // U+0178 -> U+00FF
      {"\xC6\x8F", "\xC9\x99"},          // U+018F -> U+0259
      {"\xC6\x97", "\xC6\x97"},          // U+0197 has no mapping
      {"\xC4\xB0", "\xC4\xB0"},          // U+0130 has no mapping
      {"\xE1\xBB\xB8", "\xE1\xBB\xB9"},  // U+1EF8 -> U+1EF9
      {"\xFF", "\xEF\xBF\xBF"},          // bad byte b -> 0xFF00 + b
      {"a\uFFFFB", "a\uFFFFb"},          // U+FFFF is a character, not a bad byte
      {"A\x80Z", "a\xEF\xBE\x80z"},
      {"\xE2\x82", "\xEF\xBF\xA2\xEF\xBE\x82"},  // each byte of a cut sequence on its own
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(toLower(text), expected) << text;
  }
}

TEST(Utf8Test, ToUpperUsesTheCharacterTable) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"stra\xC3\x9F"
       "e",
       "STRA\xC3\x9F"
       "E"},
      {"\xC7\xB0", "J\xCC\x8C"},
      {"\xC3\xBF", "\xC5\xB8"},
      {"\xC8\xA7", "\xC8\xA6"},  // U+0227 -> U+0226, outside the table
      {"\xC9\x99\xC9\xA8\xCA\x92", "\xC6\x8F\xC6\x97\xC6\xB7"},
      {"\xC2\xB5", "\xC2\xB5"},                  // micro sign keeps its case
      {"\xCE\xB1\xD0\xB0", "\xCE\xB1\xD0\xB0"},  // Greek and Cyrillic keep their case
      {"\xE1\xB8\x97", "\xE1\xB8\x96"},          // U+1E17 -> U+1E16
      {"\xE1\xBA\xAD", "\xE1\xBA\xAC"},
      {"\xE1\xBA\xAC", "\xE1\xBA\xAC"},  // ...and no way back
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(toUpper(text), expected) << text;
  }
  EXPECT_EQ(toLower("\xE1\xBA\xAC"), "\xE1\xBA\xAC");
}

TEST(Utf8Test, AsciiClasses) {
  EXPECT_TRUE(isAsciiDigit('0') && isAsciiDigit('9'));
  EXPECT_FALSE(isAsciiDigit('a') || isAsciiDigit(0x0660));
  EXPECT_TRUE(isAsciiLetter('Z') && isAsciiLetter('a'));
  EXPECT_FALSE(isAsciiLetter(0x00E4) || isAsciiLetter('@') || isAsciiLetter('['));
  EXPECT_TRUE(isAsciiAlnum('5') && isAsciiAlnum('q'));
  EXPECT_FALSE(isAsciiAlnum('_'));
}

}  // namespace
}  // namespace vopa::util
