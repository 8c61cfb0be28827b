#include "util/xml/XmlEntities.h"

#include <gtest/gtest.h>

#include "util/xml/XmlResultSet.h"

namespace vopa::util::xml {
namespace {

TEST(XmlEntitiesTest, DecodesReferencesAndUnwrapsCdata) {
  const struct {
    const char* raw;
    const char* expected;
  } cases[] = {
      {"", ""},
      {"plain", "plain"},
      {"a&amp;b", "a&b"},
      {"&lt;&gt;&quot;&apos;", "<>\"'"},
      {"&AMP;&Lt;", "&<"},
      {"&#65;&#x42;", "AB"},
      {"&#xe4;&#xE4;", "\xC3\xA4\xC3\xA4"},
      {"&#x20AC;", "\xE2\x82\xAC"},
      {"&#x1F600;", "\xF0\x9F\x98\x80"},
      {"<![CDATA[a & b < c]]>", "a & b < c"},
      {"x<![CDATA[&amp;]]>&amp;", "x&amp;&"},
      {"<![CDATA[]]>", ""},
      {"a<!-- & -->b", "a<!-- & -->b"},
      {"a<!-- &amp; -->&amp;", "a<!-- &amp; -->&"},
      {"<b x=\"&quot;\">t</b>", "<b x=\"\"\">t</b>"},
  };
  for (const auto& c : cases) EXPECT_EQ(decodeEntities(c.raw), c.expected) << c.raw;
}

TEST(XmlEntitiesTest, ReferenceItCannotDecodeRaisesParseError) {
  const struct {
    const char* raw;
    const char* message;
  } cases[] = {
      {"&#;", "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei "},
      {"a&#x;", "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei "},
      {"&#xD800;", "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #55296 nicht zulaessig bei "},
      {"&#x110000;",
       "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #1114112 nicht zulaessig bei "},
      {"Ticket &own; x",
       "Fehler beim Aufloesen einer XML-Entitaet: Entitaet &own; nicht zulaessig bei "},
      {"A & B", "Fehler beim Aufloesen einer XML-Entitaet: Entitaet & nicht zulaessig bei "},
      {"tail&amp", "Fehler beim Aufloesen einer XML-Entitaet: Entitaet &amp nicht zulaessig bei "},
      {"&#X41;", "Fehler beim Aufloesen einer XML-Entitaet: Entitaet &#X41; nicht zulaessig bei "},
      {"&#12a;", "Fehler beim Aufloesen einer XML-Entitaet: Entitaet &#12a; nicht zulaessig bei "},
      {"&#65", "Fehler beim Aufloesen einer XML-Entitaet: Entitaet &#65 nicht zulaessig bei "},
  };
  for (const auto& c : cases) {
    try {
      decodeEntities(c.raw);
      ADD_FAILURE() << c.raw << ": no exception";
    } catch (const XmlResultSet::ParseException& e) {
      EXPECT_STREQ(e.what(), c.message) << c.raw;
      EXPECT_EQ(e.getPath(), "");
    }
  }
}

TEST(XmlEntitiesTest, StripsComments) {
  const struct {
    std::string text;
    const char* expected;
  } cases[] = {
      {"a<!--x-->b", "ab"},          {"<!--x-->", ""},           {"a<!--x", "a"}, {"a<!-", "a<!-"},
      {"<!---->b<!-- - -->c", "bc"}, {"a<!-- x > y -->b", "ab"}, {"<!-->x", "x"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    stripXmlComments(text);
    EXPECT_EQ(text, c.expected) << c.text;
  }
}

}  // namespace
}  // namespace vopa::util::xml
