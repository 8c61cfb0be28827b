#include "util/platform/XmlLimits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <xercesc/util/XMLString.hpp>

#include "tests/support/CollidingNames.h"

namespace vopa::xmllimits {
namespace {

using lm_test::chainedNames;
using lm_test::collidingNames;
using lm_test::plainNames;

std::string join(const std::vector<std::string>& names, const std::string& before,
                 const std::string& after) {
  std::string text;
  for (const std::string& name : names) text += before + name + after;
  return text;
}

std::string messageOf(const std::string& text) {
  const auto excess = findAttributeExcess(text);
  return excess ? excess->message : std::string();
}

TEST(XmlLimits, HashesNamesAsTheParserDoes) {
  const struct {
    std::string utf8;
    std::u16string units;
  } rows[] = {
      {"a", u"a"},
      {"KTTAnmeldungHH", u"KTTAnmeldungHH"},
      {"Anmeldung_der_KTT.x-1:y", u"Anmeldung_der_KTT.x-1:y"},
      {"Stra\xC3\x9F"
       "e",
       u"Stra\u00DFe"},
      {"\xE1\x83\x90\xE1\x83\x91", u"\u10D0\u10D1"},
      {"x\xF0\x9F\x98\x80y", u"x\U0001F600y"},
      // Bytes that begin no UTF-8 sequence: the Latin-1 of an 8-bit transfer.
      {"Stra\xDF"
       "e",
       u"Stra\u00DFe"},
      {std::string(200, 'z'), std::u16string(200, u'z')},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.utf8);
    const auto* units = reinterpret_cast<const XMLCh*>(row.units.c_str());
    EXPECT_EQ(detail::parserHash(row.utf8), xercesc::XMLString::hash(units, ~XMLSize_t{0}));
  }
  const std::vector<std::string> colliding = collidingNames(16, "n");
  for (const std::string& name : colliding) {
    EXPECT_EQ(detail::parserHash(name), detail::parserHash(colliding.front())) << name;
  }
  const std::vector<std::string> chained = chainedNames(40000, 56319, "c");
  ASSERT_EQ(chained.size(), 40000u);
  std::set<std::uint64_t> values;
  for (const std::string& name : chained) {
    values.insert(detail::parserHash(name));
    EXPECT_EQ(detail::parserHash(name) % 56319, detail::parserHash(chained.front()) % 56319)
        << name;
  }
  EXPECT_EQ(values.size(), chained.size());
}

// The bound lies far above what the datasets use: no two names of their schemas share a value.
TEST(XmlLimits, NoSchemaOfTheDatasetsHasTwoNamesOfOneHashValue) {
  std::map<std::uint64_t, std::set<std::string>> byHash;
  std::size_t schemas = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(LM_SOURCE_DIR) + "/resources")) {
    if (entry.path().extension() != ".xsd") continue;
    ++schemas;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string schema = text.str();
    for (std::size_t at = schema.find("name=\""); at != std::string::npos;
         at = schema.find("name=\"", at + 6)) {
      const std::size_t end = schema.find('"', at + 6);
      if (end == std::string::npos) break;
      const std::string name = schema.substr(at + 6, end - at - 6);
      byHash[detail::parserHash(name)].insert(name);
    }
  }
  EXPECT_GT(schemas, 10u);
  EXPECT_GT(byHash.size(), 400u);
  for (const auto& [hash, names] : byHash) EXPECT_EQ(names.size(), 1u) << *names.begin();
}

// Each bound holds at its value and refuses one beyond, wherever the names stand.
TEST(XmlLimits, BoundsTheNamesOfOneHashValue) {
  const auto elements = [](int count) {
    return "<r>" + join(collidingNames(count, "n"), "<", "/>") + "</r>";
  };
  const auto prefixes = [](int count) {
    return "<r>" + join(collidingNames(count, "p"), "<e xmlns:", "='urn:x'/>") + "</r>";
  };
  const auto namespaces = [](int count) {
    return "<r>" + join(collidingNames(count, "u"), "<e xmlns='", "'/>") + "</r>";
  };
  const auto entities = [](int count) {
    return "<!DOCTYPE r [" + join(collidingNames(count, "e"), "<!ENTITY ", " 'x'>") + "]><r/>";
  };
  const auto qualified = [](int count) {
    return "<r xmlns:p='urn:p'>" + join(collidingNames(count, "p:n"), "<", "/>") + "</r>";
  };
  // A character reference makes the namespace of its character: written so, the names
  // collide only once their references are replaced.
  const auto referred = [](int count) {
    std::string text = "<r>";
    for (const std::string& name : collidingNames(count, "u")) {
      text += "<e xmlns='u&#" + std::to_string(static_cast<int>(name[1])) + ";" + name.substr(2) +
              "'/>";
    }
    return text + "</r>";
  };
  const struct {
    const char* name;
    std::string (*text)(int);
  } routes[] = {
      {"element names", +elements}, {"prefixes", +prefixes},   {"namespaces", +namespaces},
      {"entity names", +entities},  {"qualified", +qualified}, {"referred", +referred},
  };
  for (const auto& route : routes) {
    SCOPED_TRACE(route.name);
    EXPECT_EQ(messageOf(route.text(kMaxNamesPerHash)), "");
    EXPECT_EQ(messageOf(route.text(kMaxNamesPerHash + 1)), namesPerHashMessage());
    EXPECT_EQ(messageOf(route.text(65536)), namesPerHashMessage());
  }
  // Names written again count once, however often; names of other values for their own, as
  // many as the bound on distinct names lets stand beside them.
  std::string repeated = "<r>";
  for (int i = 0; i < 1000; ++i) repeated += join(collidingNames(kMaxNamesPerHash, "n"), "<", "/>");
  for (int i = 0; i < kMaxDistinctNames / kMaxNamesPerHash - 2; ++i) {
    repeated += join(collidingNames(kMaxNamesPerHash, "m" + std::to_string(i)), "<", "/>");
  }
  EXPECT_EQ(messageOf(repeated + "</r>"), "");
}

// Names of distinct values count together, wherever they stand: those of one value modulo the
// parser's table size share its chain as well. Each route writes `fixed` names of its own.
TEST(XmlLimits, BoundsTheDistinctNamesOfAText) {
  const auto elements = [](int count) {
    return "<r>" + join(plainNames(count, "n"), "<", "/>") + "</r>";
  };
  const auto prefixes = [](int count) {
    return "<r>" + join(plainNames(count, "p"), "<e xmlns:", "='urn:x'/>") + "</r>";
  };
  const auto namespaces = [](int count) {
    return "<r>" + join(plainNames(count, "urn:"), "<e xmlns='", "'/>") + "</r>";
  };
  const auto entities = [](int count) {
    return "<!DOCTYPE r [" + join(plainNames(count, "e"), "<!ENTITY ", " 'x'>") + "]><r/>";
  };
  // Names of distinct values that one chain of a table of 56,319 places holds, the size the
  // parser's tables grow to with 40,000 names.
  const auto chained = [](int count) {
    return "<r>" + join(chainedNames(count, 56319, "c"), "<", "/>") + "</r>";
  };
  // Names written again, many times, count once.
  const auto repeated = [](int count) {
    std::string text = "<r>";
    for (int i = 0; i < 10; ++i) text += join(plainNames(count, "n"), "<", "/>");
    return text + "</r>";
  };
  const struct {
    const char* name;
    std::string (*text)(int);
    int fixed;
  } routes[] = {
      {"element names", +elements, 1}, {"prefixes", +prefixes, 3}, {"namespaces", +namespaces, 2},
      {"entity names", +entities, 4},  {"one chain", +chained, 1}, {"written again", +repeated, 1},
  };
  for (const auto& route : routes) {
    SCOPED_TRACE(route.name);
    EXPECT_EQ(messageOf(route.text(kMaxDistinctNames - route.fixed)), "");
    EXPECT_EQ(messageOf(route.text(kMaxDistinctNames - route.fixed + 1)), distinctNamesMessage());
    EXPECT_EQ(messageOf(route.text(65536)), distinctNamesMessage());
  }
}

// The place of the first name beyond the bound is its tag's.
TEST(XmlLimits, PlacesTheExcessAtTheTagOfTheNameBeyond) {
  const std::string text = "<r>\n" + join(collidingNames(kMaxNamesPerHash + 1, "n"), "<", "/>\n");
  const auto excess = findAttributeExcess(text + "</r>");
  ASSERT_TRUE(excess);
  EXPECT_EQ(excess->line, static_cast<std::size_t>(kMaxNamesPerHash) + 2);
  EXPECT_EQ(excess->column, 1u);
  EXPECT_EQ(text.substr(excess->offset, 2), "<n");
}

// A text of `length` bytes whose references expand to `references` times `size` characters.
std::string expanding(std::size_t size, int references, std::size_t length) {
  std::string text = "<!DOCTYPE r [<!ENTITY e \"" + std::string(size, 'x') + "\">]><r>";
  for (int i = 0; i < references; ++i) text += "&e;";
  text += "</r>";
  if (text.size() < length) text.insert(text.size() - 4, length - text.size(), ' ');
  return text;
}

// The characters the entities may expand to of a text of `length` bytes.
std::size_t expansionBound(std::size_t length) {
  return kMaxExpansionFactor * length + kExpansionAllowance;
}

TEST(XmlLimits, BoundsWhatTheEntitiesExpandTo) {
  // 40 references of 4000 characters: at the bound in a text of (160,000 - allowance) / 2.
  const std::size_t length = (40 * 4000 - kExpansionAllowance) / 2;
  ASSERT_EQ(expansionBound(length), 40u * 4000u);
  EXPECT_EQ(messageOf(expanding(4000, 40, length)), "");
  EXPECT_EQ(messageOf(expanding(4000, 40, length - 1)), expansionMessage());
  // A parameter entity ten times the one before: the seventh 10^7 declarations.
  const auto tenfold = [](int levels) {
    std::string text = "<!DOCTYPE r [<!ENTITY % p0 \"<!ENTITY z 'z'>\">";
    for (int k = 1; k <= levels; ++k) {
      text += "<!ENTITY % p" + std::to_string(k) + " \"";
      for (int i = 0; i < 10; ++i) text += "&#37;p" + std::to_string(k - 1) + ";";
      text += "\">";
    }
    return text + "%p" + std::to_string(levels) + ";]><r/>";
  };
  EXPECT_EQ(messageOf(tenfold(2)), "");
  EXPECT_EQ(messageOf(tenfold(7)), expansionMessage());
  // Entities that refer to each other cannot be counted: the parser refuses them too.
  EXPECT_EQ(messageOf("<!DOCTYPE r [<!ENTITY a '&b;'><!ENTITY b '&a;'>]><r>&a;</r>"),
            expansionMessage());
  // One long parameter entity and one long general entity, each often.
  std::string big = "<!DOCTYPE r [<!ENTITY % big \"<!--" + std::string(1 << 20, 'A') + "-->\">";
  for (int i = 0; i < 1000; ++i) big += "%big;";
  EXPECT_EQ(messageOf(big + "]><r/>"), expansionMessage());
  std::string elements;
  for (int i = 0; i < 250000; ++i) elements += "<x/>";
  std::string general = "<!DOCTYPE r [<!ENTITY e \"" + elements + "\">]><r>";
  for (int i = 0; i < 100; ++i) general += "&e;";
  EXPECT_EQ(messageOf(general + "</r>"), expansionMessage());
  // The excess stands at the reference that goes beyond.
  const std::string text = expanding(4000, 40, length - 1);
  const auto excess = findAttributeExcess(text);
  ASSERT_TRUE(excess);
  EXPECT_EQ(excess->offset, text.rfind("&e;"));
}

TEST(XmlLimits, BoundsTheDeclarationsOfADocumentType) {
  const auto declarations = [](int count) {
    std::string text = "<!DOCTYPE r [";
    for (int i = 0; i < count; ++i)
      text += "<!ATTLIST r a" + std::to_string(i % 100) + " CDATA #IMPLIED>";
    return text + "]><r/>";
  };
  EXPECT_EQ(messageOf(declarations(kMaxDeclarations - 1)), "");
  EXPECT_EQ(messageOf(declarations(kMaxDeclarations + 1)), declarationsMessage());
  EXPECT_EQ(messageOf(declarations(1000000)), declarationsMessage());
  // Those a parameter entity brings count at each of its references.
  const auto brought = [](int references) {
    std::string text = "<!DOCTYPE r [<!ENTITY % d \"";
    for (int i = 0; i < 100; ++i) text += "<!ATTLIST r a CDATA #IMPLIED>";
    text += "\">";
    for (int i = 0; i < references; ++i) text += "%d;";
    return text + "]><r/>";
  };
  EXPECT_EQ(messageOf(brought(19)), "");
  EXPECT_EQ(messageOf(brought(21)), declarationsMessage());
  // Where a parameter entity is declared, its declarations are text: they count once per
  // reference only, beside the entity's own declaration.
  const auto once = [](int count) {
    std::string text = "<!DOCTYPE r [<!ENTITY % d \"";
    for (int i = 0; i < count; ++i) text += "<!ATTLIST r a CDATA #IMPLIED>";
    return text + "\">%d;]><r/>";
  };
  EXPECT_EQ(messageOf(once(1500)), "");
  EXPECT_EQ(messageOf(once(kMaxDeclarations - 1)), "");
  EXPECT_EQ(messageOf(once(kMaxDeclarations)), declarationsMessage());
}

// Characters no name holds, where a name may start: each walk passes over them, or stops.
TEST(XmlLimits, EndsOnEveryText) {
  for (const std::string separator : {"\xE2\x80\xA8", "\xC2\x85"}) {
    for (const std::string text : {
             "<!DOCTYPE" + separator,
             "<!DOCTYPE r" + separator + "><r/>",
             "<!DOCTYPE " + separator + "r><r/>",
             "<!DOCTYPE r PUBLIC 'p' 's'" + separator + "><r/>",
             "<!DOCTYPE r [" + separator + "]><r/>",
             "<!DOCTYPE r [<!ATTLIST a" + separator + " x CDATA 'y'>]><r/>",
             "<!DOCTYPE r [<!ENTITY % p ''>%p" + separator + ";]><r/>",
         }) {
      SCOPED_TRACE(::testing::PrintToString(text));
      EXPECT_EQ(messageOf(text), "");
    }
  }
}

// Walks that would read a stretch again at each name, literal, default or tag: at these sizes
// each takes minutes when it does.
TEST(XmlLimits, ReadsEachPartOfADocumentTypeOnce) {
  const auto repeated = [](const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
  };
  const struct {
    const char* name;
    std::string text;
    std::string message;
  } rows[] = {
      {"a declared entity before many tags",
       "<!DOCTYPE r [<!ENTITY e 'x'>]><r>" + repeated("<x/>", 1 << 20) + "</r>", ""},
      {"references between many tags",
       "<!DOCTYPE r [<!ENTITY e 'x'>]><r>" + repeated("<x/>&e;", 1 << 19) + "</r>", ""},
      {"a choice of many names",
       "<!DOCTYPE r [<!ELEMENT r (" + repeated("b|", 1 << 20) + "b)>]><r/>", ""},
      {"an entity of a long name and many literals",
       "<!DOCTYPE r [<!ENTITY " + std::string(1 << 20, 'n') + repeated(" 'x'", 1 << 19) + ">]><r/>",
       ""},
      {"a list of a long element name and many defaults",
       "<!DOCTYPE r [<!ATTLIST " + std::string(1 << 20, 'e') + repeated(" a CDATA 'v'", 1 << 17) +
           ">]><r/>",
       ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(messageOf(row.text), row.message);
  }
}

// A text of at least `length` bytes whose `tags` tags each receive one default of `size`
// characters, which brings a tag its name, the value and four characters more.
std::string defaulted(std::size_t size, int tags, std::size_t length) {
  std::string text = "<!DOCTYPE r [<!ATTLIST e a CDATA '" + std::string(size, 'v') + "'>]><r>";
  for (int i = 0; i < tags; ++i) text += "<e/>";
  text += "</r>";
  if (text.size() < length) text.insert(text.size() - 4, length - text.size(), ' ');
  return text;
}

// Defaults arrive at every tag of their element: what they bring counts with what entities
// expand to, and the namespaces they declare count as those of tags do.
TEST(XmlLimits, CountsDefaultsWhereTheyLand) {
  const std::size_t each = 1000 + 5;
  const std::size_t length = (100000 * each - kExpansionAllowance) / 2;
  ASSERT_EQ(expansionBound(length), 100000 * each);
  EXPECT_EQ(messageOf(defaulted(1000, 100000, length)), "");
  EXPECT_EQ(messageOf(defaulted(1000, 100000, length - 1)), expansionMessage());
  // 200 namespace declarations by default for each of 400,000 tags.
  std::string declarations = "<!DOCTYPE r [<!ATTLIST e";
  for (int i = 0; i < 200; ++i) {
    declarations += " xmlns:p" + std::to_string(i) + " CDATA 'urn:p" + std::to_string(i) + "'";
  }
  declarations += ">]><r>";
  for (int i = 0; i < 400000; ++i) declarations += "<e/>";
  EXPECT_EQ(messageOf(declarations + "</r>"), expansionMessage());
  // Namespaces of one hash value given by default only, whose names alone are few: "u", "az"
  // and "bT".
  const auto namespaces = [](int count) {
    std::string text = "<!DOCTYPE r [";
    int element = 0;
    for (const std::string& name : collidingNames(count, "u/", "az/", "bT/")) {
      text += "<!ATTLIST e" + std::to_string(element++) + " xmlns CDATA '" + name + "'>";
    }
    text += "]><r>";
    for (int i = 0; i < element; ++i) text += "<e" + std::to_string(i) + "/>";
    return text + "</r>";
  };
  EXPECT_EQ(messageOf(namespaces(kMaxNamesPerHash)), "");
  EXPECT_EQ(messageOf(namespaces(kMaxNamesPerHash + 1)), namesPerHashMessage());
  EXPECT_EQ(messageOf(namespaces(40000)), namesPerHashMessage());
}

// A small document type keeps its reading, and texts without one count only their names.
TEST(XmlLimits, LetsOrdinaryTextsPass) {
  for (const std::string text : {
           "<!DOCTYPE r [<!ENTITY own \"x\">]><r><a>&own;&own;&lt;</a></r>",
           "<!DOCTYPE r [<!ENTITY % p \"<!ENTITY e 'x'>\">%p;<!ATTLIST a x CDATA 'u'>]><r>&e;</r>",
           "<?xml version=\"1.0\"?><!--c--><r xmlns='urn:r' xmlns:p='urn:p'><p:a>1</p:a><b/></r>",
       }) {
    EXPECT_EQ(messageOf(text), "") << text;
  }
}

}  // namespace
}  // namespace vopa::xmllimits
