/*
 * Tests the e-mail check together with the list of top-level domains behind it. A value must have
 * the right shape and its last label must be on the list; both failures give the same id, 501. The
 * list is a set of upper-case names built from text, and it is tested as embedded and with small
 * inputs of its own.
 */
#include "kalvorrules/verifiers/EMailVerifier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace kalvorrules_54_0 {
namespace {

struct EMailCase {
  std::string value;
  std::int32_t expected;
};

TEST(EMailVerifierTest, AcceptsShapeAndKnownTopLevelDomainOnly) {
  const std::string label63(63, 'a');
  const std::string label64(64, 'a');
  // The 63 and 64 character labels sit on both sides of the DNS limit. Surrounding spaces are not
  // trimmed, and a domain matches in either letter case although the set holds upper case.
  const EMailCase cases[] = {
      {"max.mustermann@example.de", 0},
      {"Max@Example.DE", 0},
      {"info@de", 0},  // single label that is itself a domain
      {"root@com", 0},
      {"a!#$%&'*+/=?^_`{|}~-b@mail.example.org", 0},
      {"x@beispiel.xn--p1ai", 0},  // internationalised domain on the list
      {"x@beispiel.XN--P1AI", 0},
      {"x@" + label63 + ".de", 0},
      {"x@a-b.de", 0},
      {"x@server.local", 501},  // not on the list
      {"x@local", 501},
      {"x@beispiel.xn--zzzz", 501},
      {"x@" + label64 + ".de", 501},
      {"x@-abc.de", 501},
      {"x@abc-.de", 501},
      {"x@abc..de", 501},
      {"x@abc.de.", 501},
      {"max mustermann@example.de", 501},
      {"a@b@example.de", 501},
      {" x@example.de", 501},
      {"x@example.de ", 501},
      {"x@", 501},
      {"@example.de", 501},
      {"", 501},
      {"m\xC3\xBCller@example.de", 501},
  };
  for (const EMailCase& c : cases) {
    EXPECT_EQ(EMailVerifier::getInstance().verify(c.value, nullptr), c.expected) << c.value;
  }
}

TEST(EMailVerifierTest, EmbeddedListHoldsVersion2021042200) {
  const std::set<std::string>& domains = getTopLevelDomains();
  EXPECT_EQ(domains.size(), 1498u);
  EXPECT_EQ(*domains.begin(), "AAA");
  EXPECT_EQ(*domains.rbegin(), "ZW");
  EXPECT_EQ(std::count_if(domains.begin(), domains.end(),
                          [](const std::string& d) { return d.starts_with("XN--"); }),
            154);
  // Entries are stored in upper case, so a header taken in by mistake would appear in this
  // spelling.
  EXPECT_FALSE(domains.contains("# VERSION 2021042200, LAST UPDATED THU APR 22 07:07:01 2021 UTC"));
}

TEST(EMailVerifierTest, BuildingSkipsTheHeaderAndEmptyLines) {
  // The first line is dropped whatever it holds, here AAA. The rest is upper-cased before it
  // enters the set, so de and DE become one entry.
  EXPECT_EQ(buildTopLevelDomains("AAA\nde\n\nCom\nDE"), (std::set<std::string>{"COM", "DE"}));
  EXPECT_TRUE(buildTopLevelDomains("# header only").empty());
  EXPECT_TRUE(buildTopLevelDomains("").empty());
}

TEST(EMailVerifierTest, DoesNotConvert) {
  const EMailVerifier& v = EMailVerifier::getInstance();
  // The value would fail verify, yet it comes back with its spaces and an empty message:
  // conversion does not validate.
  EXPECT_EQ(v.toIntern(" X@Y ", nullptr), ConversionResult(" X@Y ", ""));
  EXPECT_EQ(v.toDisplay(" X@Y ", nullptr), ConversionResult(" X@Y ", ""));
}

}  // namespace
}  // namespace kalvorrules_54_0
