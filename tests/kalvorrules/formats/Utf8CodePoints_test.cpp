/*
 * Tests counting, decoding, cutting and encoding of UTF-8 text by code point, with the emphasis on
 * malformed bytes. Each function treats them in its own way: counting falls back to bytes,
 * decoding reports an invalid result, and cutting puts in a replacement character.
 */
#include "kalvorrules/formats/Utf8CodePoints.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>

namespace kalvorrules_54_0 {
namespace {

// Stands for the position after reading at the end of a text, and for a count without limit.
constexpr auto kMax = std::numeric_limits<std::size_t>::max();

struct CountCase {
  std::string text;
  std::size_t count;
};

TEST(Utf8CodePoints, CountsCodePointsOrBytesWhenMalformed) {
  // Some literals are split because a hex escape takes in every hex digit that follows: written in
  // one piece, the 'e' after \x9F would become part of the escape.
  const CountCase cases[] = {
      {"", 0},
      {"abc", 3},
      {"\xC3\x84", 1},          // Ä
      {"\xE2\x82\xAC", 1},      // €
      {"\xF0\x9F\x98\x80", 1},  // U+1F600
      {"Stra\xC3\x9F"
       "e",
       6},
      {"ab\xC3", 3},         // truncated lead byte at the end
      {"\xED\xA0\x80x", 4},  // encoded surrogate
      {"\xC0\xAF", 2},       // overlong '/'
      {"\xE0\x80\xAF", 3},   // overlong, three bytes
      {"\xC3"
       "A",
       2},                          // lead byte followed by ASCII
      {"\x80", 1},                  // lone continuation byte
      {"\xF4\x90\x80\x80", 4},      // above U+10FFFF
      {"\xF8\x88\x80\x80\x80", 5},  // five-byte form
  };
  for (const CountCase& c : cases) {
    EXPECT_EQ(countUtf8Characters(c.text), c.count) << c.text;
  }
}

TEST(Utf8CodePoints, CountsLongUmlautTextInCodePoints) {
  std::string text;
  for (int i = 0; i < 24; ++i) {
    text +=
        "\xC3\xA4"
        "b\xC3\xBC";  // äbü
  }
  // Each round adds five bytes but three characters: 24 * 5 = 120 and 24 * 3 = 72.
  EXPECT_EQ(text.size(), 120u);
  EXPECT_EQ(countUtf8Characters(text), 72u);
}

// The position tells the failures apart: at a truncated sequence it stays, at the end of the text
// it becomes kMax. A loop must therefore look at valid, since waiting for the position to move
// would never end on the last byte here.
TEST(Utf8CodePoints, DecodesAndAdvances) {
  const std::string text = "a\xE2\x82\xAC\xC3";
  std::size_t position = 0;
  Utf8Codepoint cp = nextUtf8Codepoint(text, position);
  EXPECT_TRUE(cp.valid);
  EXPECT_EQ(cp.codepoint, 'a');
  EXPECT_EQ(position, 1u);
  cp = nextUtf8Codepoint(text, position);
  EXPECT_TRUE(cp.valid);
  EXPECT_EQ(cp.codepoint, 0x20AC);
  EXPECT_EQ(position, 4u);
  cp = nextUtf8Codepoint(text, position);  // truncated: position stays
  EXPECT_FALSE(cp.valid);
  EXPECT_EQ(position, 4u);
  position = 5;
  EXPECT_FALSE(nextUtf8Codepoint(text, position).valid);
  EXPECT_EQ(position, kMax);
}

// Unlike a truncated sequence, a byte that can never start a character is stepped over.
TEST(Utf8CodePoints, InvalidLeadByteAdvancesOneByte) {
  const std::string text =
      "\xFF"
      "a";
  std::size_t position = 0;
  EXPECT_FALSE(nextUtf8Codepoint(text, position).valid);
  EXPECT_EQ(position, 1u);
}

struct SubstringCase {
  std::string text;
  std::size_t start;
  std::size_t count;
  std::string expected;
};

// Start and count are in code points: 4 and 2 on the first text skip "Stra" and take the last two
// characters. Malformed bytes met while skipping or copying end the result with a single
// replacement character, so "abc" after \xFF is lost. If the count is filled before they are
// reached, they have no effect. With kMax as count, start + count would wrap around.
TEST(Utf8CodePoints, SubstringsByCodePoint) {
  const std::string replacement = "\xEF\xBF\xBD";
  const SubstringCase cases[] = {
      {"Stra\xC3\x9F"
       "e",
       4, 2,
       "\xC3\x9F"
       "e"},
      {"Stra\xC3\x9F"
       "e",
       0, 100,
       "Stra\xC3\x9F"
       "e"},
      {"Stra\xC3\x9F"
       "e",
       2, kMax,
       "ra\xC3\x9F"
       "e"},
      {"Stra\xC3\x9F"
       "e",
       6, 1, ""},
      {"", 0, 5, ""},
      {"\xFF"
       "abc",
       1, 2, replacement},
      {"\xFF"
       "abc",
       0, 0, ""},
      {"ab\xC3", 0, 10, "ab" + replacement},
      {"ab\xC3", 0, 2, "ab"},
      {"\xC0\xAF"
       "x",
       5, 1, replacement},
  };
  for (const SubstringCase& c : cases) {
    EXPECT_EQ(utf8Substring(c.text, c.start, c.count), c.expected)
        << c.text << " " << c.start << " " << c.count;
  }
}

TEST(Utf8CodePoints, EncodesEveryLength) {
  std::ostringstream out;
  // The values sit on both sides of the length changes: 0x7FF is the last with two bytes and 0x800
  // the first with three, 0xFFFF the last with three and 0x10000 the first with four.
  for (std::int32_t cp : {0x41, 0xE4, 0x7FF, 0x800, 0x20AC, 0xFFFF, 0x10000, 0x10FFFF}) {
    appendUtf8Codepoint(out, cp);
  }
  EXPECT_EQ(
      out.str(),
      "A\xC3\xA4\xDF\xBF\xE0\xA0\x80\xE2\x82\xAC\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF");
}

}  // namespace
}  // namespace kalvorrules_54_0
