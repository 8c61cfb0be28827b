/*
 * Checks Punycode coding both ways against fixed pairs, then the decoder's exact failure messages,
 * then the label functions that add or strip the xn-- prefix. The labels that must throw carry
 * payloads which the failure table already rejects in their bare form.
 */
#include "util/Punycode.h"

#include <gtest/gtest.h>

#include <string>

namespace vopa::util {
namespace {

using utf8str::PunycodeException;

// Both strings end at their first zero byte, so U+0000 cannot be part of a sample. The Punycode
// side is bare, without xn--.
struct SampleCase {
  const char* unicode;
  const char* punycode;
};

// Samples of RFC 3492, section 7.1 (those within the 16-bit range), with their case kept.
constexpr SampleCase kRfcSamples[] = {
    // (A) Arabic (Egyptian)
    {"\u0644\u064A\u0647\u0645\u0627\u0628\u062A\u0643\u0644\u0645\u0648\u0634\u0639\u0631"
     "\u0628\u064A\u061F",
     "egbpdaj6bu4bxfgehfvwxn"},
    // (B) Chinese (simplified)
    {"\u4ED6\u4EEC\u4E3A\u4EC0\u4E48\u4E0D\u8BF4\u4E2D\u6587", "ihqwcrb4cv8a8dqg056pqjye"},
    // (D) Czech
    {"Pro\u010Dprost\u011Bnemluv\u00ED\u010Desky", "Proprostnemluvesky-uyb24dma41a"},
    // (I) Russian (Cyrillic)
    {"\u043F\u043E\u0447\u0435\u043C\u0443\u0436\u0435\u043E\u043D\u0438\u043D\u0435\u0433"
     "\u043E\u0432\u043E\u0440\u044F\u0442\u043F\u043E\u0440\u0443\u0441\u0441\u043A\u0438",
     "b1abfaaepdrnnbgefbadotcwatmq2g4l"},
    // (L) 3<nen>B<gumi><kinpachi><sensei>
    {"3\u5E74B\u7D44\u91D1\u516B\u5148\u751F", "3B-ww4c5e180e575a65lsy2b"},
    // (M) <amuro><namie>-with-SUPER-MONKEYS
    {"\u5B89\u5BA4\u5948\u7F8E\u6075-with-SUPER-MONKEYS",
     "-with-SUPER-MONKEYS-pc58ag80a8qai00g7n9n"},
    // (P) Maji<de>Koi<suru>5<byou><mae>
    {"Maji\u3067Koi\u3059\u308B5\u79D2\u524D", "MajiKoi5-783gue6qz075azm5e"},
    // (S) -> $1.00 <-
    {"-> $1.00 <-", "-> $1.00 <--"},
    {"b\u00FCcher", "bcher-kva"},
    {"", ""},
};

TEST(PunycodeTest, EncodesAndDecodesTheRfcSamples) {
  for (const auto& c : kRfcSamples) {
    SCOPED_TRACE(c.punycode);
    // In bcher-kva the ASCII letters come first and kva holds the number 745 = (0xFC - 0x80) * 6 +
    // 1: 124 rounds over the six possible places, then place 1, right after the b.
    EXPECT_EQ(punycodeEncode(c.unicode), c.punycode);
    EXPECT_EQ(punycodeDecode(c.punycode), c.unicode);
  }
}

TEST(PunycodeTest, DecodesUpperCaseDigitsAndCodePointsBeyondSixteenBits) {
  // Digits count the same in either case, while copied letters keep theirs. The inserted letter
  // stays lower case because the number alone selects it.
  EXPECT_EQ(punycodeDecode("BCHER-KVA"), "B\u00FCCHER");
  // Without a delimiter all four characters are digits: 11 + 18 * 35 + 34 * 1225 + 7 * 12250 =
  // 128041, and adding 0x80 gives 0x1F4A9.
  EXPECT_EQ(punycodeDecode("ls8h"), "\U0001F4A9");
  EXPECT_EQ(punycodeDecode("a-"), "a");
}

struct FailureCase {
  const char* punycode;
  const char* message;
};

TEST(PunycodeTest, DecodingFailures) {
  const FailureCase cases[] = {
      {"\u00E4-abc", "Punycode decoding: Non-basic code points in source string"},
      {"a-!", "Punycode decoding: Invalid source string"},
      {"zz", "Punycode decoding: Invalid source string"},  // ends inside a number
      {"99999999999", "Punycode decoding: Overflow"},
      {"zzzzzzzzzzzzzzzzzzzz", "Punycode decoding: Invalid source string"},
      // A delimiter with no basic code points before it is no delimiter.
      {"-abc", "Punycode decoding: Invalid source string"},
      {"-", "Punycode decoding: Invalid source string"},
      // U+D800: a surrogate has no well-formed UTF-8 form.
      {"ib9b", "Punycode decoding: Invalid source string"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.punycode);
    try {
      punycodeDecode(c.punycode);
      // ADD_FAILURE does not leave the test as FAIL would, so the remaining cases still run.
      ADD_FAILURE() << "no exception";
    } catch (const PunycodeException& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(PunycodeLabelTest, DecodesOnlyLabelsWithTheLowerCasePrefix) {
  EXPECT_EQ(decodePunycodeLabel("xn--bcher-kva"), "b\u00FCcher");
  // The prefix is compared by case, unlike the digits, so this label comes back unchanged instead
  // of being decoded or refused.
  EXPECT_EQ(decodePunycodeLabel("XN--bcher-kva"), "XN--bcher-kva");
  EXPECT_EQ(decodePunycodeLabel("xn--"), "");
  EXPECT_EQ(decodePunycodeLabel("example"), "example");
  EXPECT_THROW(decodePunycodeLabel("xn--a-!"), PunycodeException);
  EXPECT_THROW(decodePunycodeLabel("xn---abc"), PunycodeException);
  EXPECT_THROW(decodePunycodeLabel("xn---"), PunycodeException);
}

TEST(PunycodeLabelTest, EncodesOnlyLabelsWithNonAsciiCodePoints) {
  // The label form lowers the B, whereas punycodeEncode keeps case; decoding this label therefore
  // yields a small b.
  EXPECT_EQ(encodePunycodeLabel("B\u00FCcher"), "xn--bcher-kva");
  EXPECT_EQ(encodePunycodeLabel("Example"), "Example");
  EXPECT_EQ(encodePunycodeLabel(""), "");
  // A byte that does not decode counts as non-ASCII.
  EXPECT_EQ(encodePunycodeLabel("a\xff").substr(0, 4), "xn--");
}

}  // namespace
}  // namespace vopa::util
