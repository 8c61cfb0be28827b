/*
 * Checks the conversion of an address's domain between Unicode and Punycode, label by label, with
 * the text before the last @ left alone. Both converters write to an output argument and return
 * success; on failure decoding gives back the input, while encoding empties the result.
 */
#include "util/EmailDomain.h"

#include <gtest/gtest.h>

#include <string>

namespace vopa::util {
namespace {

// Text without an @ is all domain. Empty labels are mapped too, so "c..d" takes three calls and an
// empty address one.
TEST(MapEmailDomainLabelsTest, MapsEveryLabelAfterTheLastAt) {
  const auto bracket = [](const std::string& label) { return "[" + label + "]"; };
  EXPECT_EQ(mapEmailDomainLabels("a@b@c.d", bracket), "a@b@[c].[d]");
  EXPECT_EQ(mapEmailDomainLabels("c..d", bracket), "[c].[].[d]");
  EXPECT_EQ(mapEmailDomainLabels("x@", bracket), "x@[]");
  EXPECT_EQ(mapEmailDomainLabels("", bracket), "[]");
}

struct DecodeCase {
  const char* address;
  bool decoded;
  const char* result;
};

TEST(DecodeEmailDomainTest, DecodesPunycodeLabels) {
  // An upper-case XN-- is not taken as the prefix and stays as written.
  const DecodeCase cases[] = {
      {"info@xn--bcher-kva.example", true, "info@b\u00FCcher.example"},
      {"xn--bcher-kva.de", true, "b\u00FCcher.de"},
      {"xn--l@xn--bcher-kva.de", true, "xn--l@b\u00FCcher.de"},
      {"Info@XN--bcher-kva.de", true, "Info@XN--bcher-kva.de"},
      {"info@xn--a-!.de", false, "info@xn--a-!.de"},
      // Decodes beyond U+FFFF, which the three-byte UTF-8 test refuses.
      {"info@xn--ls8h.de", false, "info@xn--ls8h.de"},
      {"plain@example.de", true, "plain@example.de"},
      {"x@xn---abc.de", false, "x@xn---abc.de"},
      {"x@xn---.de", false, "x@xn---.de"},
      {"x@xn--ib9b.de", false, "x@xn--ib9b.de"},  // a surrogate is no UTF-8
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    // The old content must be replaced even when decoding fails.
    std::string result = "old";
    EXPECT_EQ(decodeEmailDomain(c.address, result), c.decoded);
    EXPECT_EQ(result, c.result);
  }
}

TEST(EncodeEmailDomainTest, EncodesNonAsciiLabels) {
  std::string result = "old";
  EXPECT_TRUE(encodeEmailDomain("Info@B\u00FCcher.Example", result));
  EXPECT_EQ(result, "Info@xn--bcher-kva.Example");
  EXPECT_TRUE(encodeEmailDomain("b\u00FCcher@b\u00FCcher", result));
  EXPECT_EQ(result, "b\u00FCcher@xn--bcher-kva");
  // A lone 0xFC byte is not UTF-8. The literal is split because the c after it would join the hex
  // escape.
  EXPECT_FALSE(
      encodeEmailDomain("info@b\xfc"
                        "cher.de",
                        result));
  EXPECT_EQ(result, "");
}

TEST(EmailDomainTest, EncodingThenDecodingGivesTheLowerCaseDomain) {
  std::string encoded, decoded;
  ASSERT_TRUE(encodeEmailDomain("a@\u00C4rger.Stra\u00DFe.de", encoded));
  ASSERT_TRUE(decodeEmailDomain(encoded, decoded));
  EXPECT_EQ(decoded, "a@\u00E4rger.stra\u00DFe.de");
  // U+FFFF is the largest code point that takes three bytes in UTF-8, the most that decoding
  // accepts.
  ASSERT_TRUE(encodeEmailDomain("x@a\uFFFFb.de", encoded));
  ASSERT_TRUE(decodeEmailDomain(encoded, decoded));
  EXPECT_EQ(decoded, "x@a\uFFFFb.de");
}

}  // namespace
}  // namespace vopa::util
