/*
 * Runs texts in UTF-8 through the character tester and checks which are legal. A tester combines a
 * list of code point ranges, a tree of allowed sequences and a flag that matters when neither of
 * the two is given. The tests take these in turn: the dataset's ranges, their borders, no
 * repertoire, and sequences with and without ranges.
 */
#include "kalvorrules/core/LegalCharTester.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <utility>

#include "kalvorrules/base/ZeichenBereich.h"
#include "kalvorrules/formats/Utf8CodePoints.h"

namespace kalvorrules_54_0 {
namespace {

// A begin pointer and an end pointer one behind the last range, as with iterators.
const IMetaDataValidierung::ZeichenBereiche kDatasetRanges{
    kErlaubteZeichenbereiche.data(),
    kErlaubteZeichenbereiche.data() + kErlaubteZeichenbereiche.size()};
// Two null pointers stand for having no ranges, which is not the same as ranges that allow
// nothing.
const IMetaDataValidierung::ZeichenBereiche kNoRanges{nullptr, nullptr};

// Allows the sequences "Å" followed by U+0301 and "ab".
ZeichenSequenzBaum sequences() {
  // Each edge is one code point, and sequenzEnde marks where a sequence is complete. The node for
  // 'a' is not marked, so "a" alone is not a sequence.
  ZeichenSequenzBaum root;
  root.kinder[0xC5].kinder[0x301].sequenzEnde = true;
  root.kinder['a'].kinder['b'].sequenzEnde = true;
  return root;
}

TEST(LegalCharTesterTest, AcceptsExactlyTheCharactersOfTheRanges) {
  const ZeichenSequenzBaum none;
  // The flag is true here and in the range test below, yet characters outside the ranges are still
  // refused: it opens nothing as long as ranges are given.
  const LegalCharTester tester(kDatasetRanges, none, true);
  // The empty text is legal as it holds no offending character. Malformed bytes are refused as
  // such, so the overlong "!" fails although "!" itself lies in a range.
  const struct {
    const char* text;
    bool legal;
  } cases[] = {
      {"", true},
      {"Hamburg 2025", true},
      {"~", true},              // last of 0x20..0x7E
      {"\x7F", false},          // just behind it
      {"\xC2\xA1", true},       // U+00A1, first of a range
      {"\xC2\xA4", false},      // U+00A4, between two ranges
      {"\xC3\xBF", true},       // U+00FF
      {"\xE2\x82\xAC", true},   // U+20AC, the last range
      {"\xE2\x82\xAD", false},  // U+20AD
      {"a\r\nb", true},
      {"a\tb", false},
      {"\xC3", false},              // truncated sequence
      {"\xC0\xA1", false},          // overlong form of "!"
      {"\xED\xA0\x80", false},      // surrogate
      {"\xF0\x9F\x98\x80", false},  // beyond the ranges
  };
  for (const auto& c : cases) EXPECT_EQ(tester.isLegal(c.text), c.legal) << c.text;
}

// Encodes one code point, so that range borders can be written as numbers.
std::string utf8(std::int32_t codepoint) {
  std::ostringstream out;
  appendUtf8Codepoint(out, codepoint);
  return out.str();
}

// The neighbour checks work because at least one code point lies between two listed ranges: 0x00A4
// is both the one after 0x00A3 and the one before 0x00A5. Ranges that touch would have to be
// listed as one.
TEST(LegalCharTesterTest, EveryRangeHoldsItsEndsAndNothingBesideThem) {
  const ZeichenSequenzBaum none;
  const LegalCharTester tester(kDatasetRanges, none, true);
  // Written out rather than read from the table, so that a changed table shows.
  const std::pair<std::int32_t, std::int32_t> ranges[] = {
      {0x000A, 0x000A}, {0x000D, 0x000D}, {0x0020, 0x007E}, {0x00A1, 0x00A3},
      {0x00A5, 0x00A5}, {0x00A7, 0x00A7}, {0x00AA, 0x00AC}, {0x00AE, 0x00B3},
      {0x00B5, 0x00B5}, {0x00B9, 0x00BB}, {0x00BF, 0x00FF}, {0x0152, 0x0153},
      {0x0160, 0x0161}, {0x0178, 0x0178}, {0x017D, 0x017E}, {0x20AC, 0x20AC},
  };
  for (const auto& [first, last] : ranges) {
    // Names the range in hex if a check fails, since the checks themselves do not show it.
    SCOPED_TRACE(::testing::Message() << std::hex << first << ".." << last);
    EXPECT_TRUE(tester.isLegal(utf8(first)));
    // The division rounds down, so for 0x0160..0x0161 this is 0x0160 again and stays in the range.
    EXPECT_TRUE(tester.isLegal(utf8((first + last) / 2)));
    EXPECT_TRUE(tester.isLegal(utf8(last)));
    EXPECT_FALSE(tester.isLegal(utf8(first - 1)));
    EXPECT_FALSE(tester.isLegal(utf8(last + 1)));
  }
}

// Without ranges and sequences, false still demands well-formed UTF-8 up to U+FFFF, control
// characters included. True turns the check off altogether, so even a truncated sequence passes.
TEST(LegalCharTesterTest, WithoutRepertoireAllowsTheBasicPlaneUnlessSwitchedOff) {
  const ZeichenSequenzBaum none;
  const LegalCharTester checking(kNoRanges, none, false);
  EXPECT_TRUE(checking.isLegal("\x01 \xEF\xBF\xBF"));
  EXPECT_FALSE(checking.isLegal("\xF0\x9F\x98\x80"));
  EXPECT_FALSE(checking.isLegal("\xC3"));
  const LegalCharTester off(kNoRanges, none, true);
  EXPECT_TRUE(off.isLegal("\xF0\x9F\x98\x80"));
  EXPECT_TRUE(off.isLegal("\xC3"));
}

// A sequence can legalise a character the ranges refuse, but only in its place: U+0301 passes
// behind Å and fails behind x.
TEST(LegalCharTesterTest, AcceptsWholeSequencesBesideTheRanges) {
  const ZeichenSequenzBaum tree = sequences();
  const LegalCharTester tester(kDatasetRanges, tree, false);
  EXPECT_TRUE(tester.isLegal("x\xC3\x85\xCC\x81y"));  // Å + combining acute
  EXPECT_FALSE(tester.isLegal("x\xCC\x81"));          // the accent alone
  EXPECT_TRUE(tester.isLegal("a"));                   // a prefix falls back to the ranges
  EXPECT_TRUE(tester.isLegal("ab"));
  // Sequences count as a repertoire, so the flag does not switch the check off here. "abab" is two
  // whole sequences; in "aba" the last a completes none and there are no ranges to fall back on.
  const LegalCharTester sequencesOnly(kNoRanges, tree, true);
  EXPECT_TRUE(sequencesOnly.isLegal("abab"));
  EXPECT_FALSE(sequencesOnly.isLegal("aba"));
}

}  // namespace
}  // namespace kalvorrules_54_0
