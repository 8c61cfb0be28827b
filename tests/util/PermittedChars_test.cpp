#include "util/PermittedChars.h"

#include <gtest/gtest.h>

#include <string_view>

#include "util/Utf8.h"

namespace vopa::util {
namespace {

using namespace std::literals;

TEST(PermittedCharsTest, FindFirstNonPermittedReportsTheFailingByte) {
  const std::pair<std::string_view, std::size_t> cases[] = {
      {"M\xC3\xBCller", kNoPosition},
      {"", kNoPosition},
      {"a\0b"sv, 1},
      {"ab\0"sv, kNoPosition},  // a terminating zero is ignored
      {"\0"sv, kNoPosition},
      {"\xC3", 1},                      // ends inside a character
      {"\xE2\x82\xAC\xE2\x82\xAD", 5},  // U+20AD fails at its last byte
      {"\xF0\x9F\x98\x80", 0},          // beyond U+FFFF
      {"ab\xC2\xAD"
       "c",
       3},  // soft hyphen fails at its second byte
      {"\x7F", 0},
      {"\xC2\x80", 1},
      {"C\xCC\x80", kNoPosition},  // C + grave is a listed sequence
      {"C\xCC\xA8", 3},            // C + ogonek needs a breve
      {"C\xCC\xA8\xCC\x86"
       "x",
       kNoPosition},
      {"A\xCC\x80", 2},  // A takes only U+030B
      {"x\xCC\x80", 1},  // x takes no mark at all
      {"\xCC\x80", 0},   // marks never stand alone
      {"L\xCC\xA5", kNoPosition},
      {"L\xCC\xA5\xCC\x84", kNoPosition},
      {"K\xCD\x9FH", kNoPosition},
      {"k\xCD\x9FH", 3},
      {"K\xCD\x9F", 3},
      {"\xE1\xB8\xB2\xCC\x84", kNoPosition},  // a three-byte base letter
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       kNoPosition},
      {"\xE2\x89\xA4\xE2\x88\x9E", kNoPosition},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(findFirstNonPermitted(text), expected) << text;
  }
}

TEST(PermittedCharsTest, CheckZulZeichStrictUsesTheCharacterTable) {
  struct Case {
    std::string_view text;
    bool strict;
    bool passes;
    std::size_t position;
  };
  const Case cases[] = {
      {"M\xC3\xBCller & S\xC3\xB6hne", true, true, kNoPosition},
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       true, false, 0},
      {"a\xC5\x81", true, false, 1},
      {"a\tb", true, false, 1},
      {"", true, true, kNoPosition},
      {"\xE2\x82\xAC", true, true, kNoPosition},
      {"a\xE2\x84\xA2", true, false, 1},  // U+2122 lies above the euro sign
      {"ab\xFF", true, false, 2},
      {"", false, true, kNoPosition},
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       false, true, kNoPosition},
      {"a\tb", false, true, kNoPosition},
      {"ab\xC2\xAD", false, false, 3},
  };
  for (const Case& c : cases) {
    std::size_t position = 42;
    EXPECT_EQ(checkZulZeich(c.text, c.strict, position), c.passes) << c.text;
    EXPECT_EQ(position, c.position) << c.text;
    EXPECT_EQ(isZulZeich(c.text, c.strict), c.passes) << c.text;
  }
}

TEST(PermittedCharsTest, FindNotZulZeichReturnsThePositionAfterTheCharacter) {
  struct Case {
    std::string_view text;
    bool allowLineControls;
    std::size_t expected;
  };
  const Case cases[] = {
      {"a\tb", true, kNoPosition},
      {"a\tb", false, 2},
      {"a\r\nb", true, kNoPosition},
      {"a\xC5\x81"
       "b",
       true, 3},
      {"", false, kNoPosition},
      {"\xC2\xA0", true, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(findNotZulZeich(c.text, c.allowLineControls), c.expected) << c.text;
  }
}

}  // namespace
}  // namespace vopa::util
