#include "util/platform/XmlLimits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLString.hpp>

#include "tests/support/CollidingNames.h"
#include "util/KeyedHash.h"
#include "util/platform/xmllimits/DocumentType.h"
#include "util/platform/xmllimits/EntityGraph.h"
#include "util/platform/xmllimits/NameWalk.h"
#include "util/platform/xmllimits/ParserTables.h"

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

// ISO-8859-1 as the parser's transcoder decodes it: each byte the character of its value.
Decoding latin1() { return *Decoding::eightBit("ISO-8859-1"); }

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
    EXPECT_EQ(parserHash(row.utf8), xercesc::XMLString::hash(units, ~XMLSize_t{0}));
  }
  // In bytes, as the parser reads an 8-bit encoding: each byte one character.
  for (const std::string bytes : {"Stra\xC3\x9Fx", "\xC2\xB7", "\xC1\xDD", "\xFF\x80x"}) {
    SCOPED_TRACE(bytes);
    std::u16string units;
    for (const char c : bytes) units += static_cast<char16_t>(static_cast<unsigned char>(c));
    EXPECT_EQ(
        parserHash(bytes, latin1()),
        xercesc::XMLString::hash(reinterpret_cast<const XMLCh*>(units.c_str()), ~XMLSize_t{0}));
  }
  const std::vector<std::string> colliding = collidingNames(16, "n");
  for (const std::string& name : colliding) {
    EXPECT_EQ(parserHash(name), parserHash(colliding.front())) << name;
  }
  const std::vector<std::string> chained = chainedNames(40000, 56319, "c");
  ASSERT_EQ(chained.size(), 40000u);
  std::set<std::uint64_t> values;
  for (const std::string& name : chained) {
    values.insert(parserHash(name));
    EXPECT_EQ(parserHash(name) % 56319, parserHash(chained.front()) % 56319) << name;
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
      byHash[parserHash(name)].insert(name);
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
  // Full groups of other values beside the one group beyond: only that one counts.
  std::string groups = "<r>";
  for (int group = 0; group < 62; ++group) {
    groups += join(collidingNames(kMaxNamesPerHash, "g" + std::to_string(group)), "<", "/>");
  }
  EXPECT_EQ(messageOf(groups + "</r>"), "");
  EXPECT_EQ(messageOf(groups + join(collidingNames(kMaxNamesPerHash + 1, "n"), "<", "/>") + "</r>"),
            namesPerHashMessage());
  // Names written again count once, however often.
  std::string repeated = "<r>";
  for (int i = 0; i < 1000; ++i) repeated += join(collidingNames(kMaxNamesPerHash, "n"), "<", "/>");
  EXPECT_EQ(messageOf(repeated + "</r>"), "");
}

// `count` names of one chain of a table of `places` places, of distinct values, `start` and
// four letters, after 400 names that bring a table that starts with 109 or 29 places to that
// size and stand in other chains: the names of one residue.
std::vector<std::string> oneChainAfterOthers(int count, std::uint64_t places,
                                             const std::string& start) {
  std::vector<std::string> names = lm_test::residueNames(count, places, start);
  const std::uint64_t residue = parserHash(names.front()) % places;
  std::vector<std::string> others;
  for (int i = 0; others.size() < 400; ++i) {
    const std::string other = "f" + std::to_string(i);
    if (parserHash(other) % places != residue) others.push_back(other);
  }
  names.insert(names.begin(), others.begin(), others.end());
  return names;
}

// Names of distinct values that the parser's tables chain together by their residue modulo the
// table's size, which follows from the count of names: each walk of a chain stays within its
// bound, at every size a table grows to, however many names of other chains a text holds.
// Names of a long common run cost their length at each comparison; short ones little, up to
// the chain's bound in number.
TEST(XmlLimits, BoundsTheWalksOfOneChain) {
  const std::string run(200, 'k');
  // 400 names and more bring the well-formedness scanner's table to 879 places, the general
  // scanner's table of undeclared elements to 959.
  const auto elements = [](std::uint64_t places, int count, const std::string& start) {
    return "<r>" + join(oneChainAfterOthers(count, places, start), "<", "/>") + "</r>";
  };
  const auto prefixes = [](std::uint64_t places, int count, const std::string& start) {
    return "<r>" + join(oneChainAfterOthers(count, places, start), "<e xmlns:", "='urn:x'/>") +
           "</r>";
  };
  const auto namespaces = [](std::uint64_t places, int count, const std::string& start) {
    return "<r>" + join(oneChainAfterOthers(count, places, start), "<e xmlns='", "'/>") + "</r>";
  };
  const auto entities = [](std::uint64_t places, int count, const std::string& start) {
    return "<!DOCTYPE r [" + join(oneChainAfterOthers(count, places, start), "<!ENTITY ", " 'x'>") +
           "]><r/>";
  };
  const struct {
    const char* name;
    std::string (*text)(std::uint64_t, int, const std::string&);
    std::uint64_t places;
  } routes[] = {
      {"well-formedness scanner's elements", +elements, 879},
      {"general scanner's elements", +elements, 959},
      {"prefixes", +prefixes, 879},
      {"namespaces", +namespaces, 879},
      {"entity names", +entities, 879},
  };
  for (const auto& route : routes) {
    SCOPED_TRACE(route.name);
    // Each comparison of two of these names costs about 204 characters: eleven stay within
    // eight times a name's 204 and a tag's 64, twelve go beyond.
    EXPECT_EQ(messageOf(route.text(route.places, 11, run)), "");
    EXPECT_EQ(messageOf(route.text(route.places, 12, run)), chainedNamesMessage());
    EXPECT_EQ(messageOf(route.text(route.places, 250, run)), chainedNamesMessage());
    // Short names of one chain cost little each, but a walk of the chain all the same.
    EXPECT_EQ(messageOf(route.text(route.places, 32, "s")), "");
    EXPECT_EQ(messageOf(route.text(route.places, 250, "s")), chainedNamesMessage());
  }
  // Names of one residue modulo a size the table reaches only later share a chain from then on:
  // 440 long names of one residue modulo 879, and a tag of the name at the chain's end written
  // 100,000 times, which took the parser twenty times a plain text's time.
  const std::vector<std::string> late = lm_test::residueNames(440, 879, run);
  ASSERT_EQ(late.size(), 440u);
  std::string repeated = "<r>" + join(late, "<", "/>");
  for (int i = 0; i < 100000; ++i) repeated += "<" + late.front() + "/>";
  const auto excess = findAttributeExcess(repeated + "</r>");
  ASSERT_TRUE(excess);
  EXPECT_EQ(excess->message, chainedNamesMessage());
  // The 329th name, the 330th with the root's, grows the table to 879 places.
  EXPECT_EQ(repeated.substr(excess->offset, late[328].size() + 2), "<" + late[328] + "/");
  // Names of distinct chains, however many: no bound on their number.
  for (const std::string& text :
       {"<r>" + join(plainNames(60000, "n"), "<", "/>") + "</r>",
        "<r>" + join(plainNames(20000, "p"), "<e xmlns:", "='urn:x'/>") +
            join(plainNames(20000, "urn:"), "<e xmlns='", "'/>") + "</r>"}) {
    EXPECT_EQ(messageOf(text), "");
  }
}

// The parser compares each attribute name of a tag with those before it as far as they agree:
// names that begin alike for long cost as many comparisons as characters, up to the square of
// their number.
TEST(XmlLimits, BoundsTheComparisonsOfAttributeNames) {
  // `count` attributes, each `before`, the same run of `common` letters and a number.
  const auto tag = [](int count, int common, const std::string& before, std::size_t value) {
    std::string text = "<r><e";
    for (int i = 0; i < count; ++i) {
      text += " " + before + (before.empty() ? "" : std::to_string(i) + ":") +
              std::string(static_cast<std::size_t>(common), 'a') + "n" + std::to_string(i) + "='" +
              std::string(value, 'v') + "'";
    }
    if (!before.empty()) {
      for (int i = 0; i < count; ++i) text += " xmlns:" + before + std::to_string(i) + "='urn:x'";
    }
    return text + "/></r>";
  };
  // `count` attributes of a common run of 100 whose names share one place of the well-formedness
  // scanner's 109 and of the table of 513 of a tag of 256 attributes.
  const auto ofOnePlace = [](int count) {
    std::string text = "<r><e";
    for (const std::string& name : chainedNames(count, 109 * 513, std::string(100, 'a'))) {
      text += " " + name + "=''";
    }
    return text + "/></r>";
  };
  const struct {
    const char* name;
    std::string text;
    bool refused;
  } rows[] = {
      {"17 attributes of a long common run", tag(17, 1000, "", 0), false},
      {"18 attributes of a long common run", tag(18, 1000, "", 0), true},
      {"256 short names", tag(256, 0, "", 0), false},
      // Of distinct places of the parser's tables, compared with few others each.
      {"256 names of a common run of 100", tag(256, 100, "", 0), false},
      {"256 of one place of both tables", ofOnePlace(256), true},
      {"50 local names of a common run of 100, each of its own prefix", tag(50, 100, "p", 0), true},
      {"100 names of a common run of 100, long values", tag(100, 100, "", 1000), false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(messageOf(row.text), row.refused ? attributeNamesMessage() : "");
  }
  // Written again, the tag counts once more.
  std::string repeated = "<r>";
  for (int i = 0; i < 1000; ++i) repeated += "<e a='1' b='2'/>";
  EXPECT_EQ(messageOf(repeated + "</r>"), "");
}

// In an 8-bit encoding the parser hashes each byte as one character: blocks of two bytes that
// UTF-8 reads as one character or two collide all the same.
TEST(XmlLimits, HashesEachByteOfAnEightBitText) {
  const auto text = [](int count) {
    return "<r>" + join(collidingNames(count, "n", "\xC2\xB7", "\xC1\xDD"), "<", "/>") + "</r>";
  };
  const auto message = [](const std::string& text, const Decoding& decoding) {
    const auto excess = findAttributeExcess(text, decoding);
    return excess ? excess->message : std::string();
  };
  EXPECT_EQ(message(text(kMaxNamesPerHash), latin1()), "");
  EXPECT_EQ(message(text(kMaxNamesPerHash + 1), latin1()), namesPerHashMessage());
  EXPECT_EQ(message(text(256), latin1()), namesPerHashMessage());
  EXPECT_EQ(message(text(256), Decoding::utf8()), "");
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

// A document of the subset whose root holds `part` `times` over, padded with spaces to at least
// `length` bytes.
std::string inRoot(const std::string& subset, const std::string& part, int times,
                   std::size_t length) {
  std::string text = "<!DOCTYPE r [" + subset + "]><r>";
  for (int i = 0; i < times; ++i) text += part;
  text += "</r>";
  if (text.size() < length) text.insert(text.size() - 4, length - text.size(), ' ');
  return text;
}

// A text of `length` bytes whose references expand to `references` times `size` characters.
std::string expanding(std::size_t size, int references, std::size_t length) {
  return inRoot("<!ENTITY e \"" + std::string(size, 'x') + "\">", "&e;", references, length);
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
  EXPECT_EQ(messageOf(tenfold(2)), documentTypeMessage(DocumentTypeContent::kParameterEntity));
  EXPECT_EQ(messageOf(tenfold(7)), documentTypeMessage(DocumentTypeContent::kParameterEntity));
  // Entities that refer to each other cannot be counted: the parser refuses them too.
  EXPECT_EQ(messageOf("<!DOCTYPE r [<!ENTITY a '&b;'><!ENTITY b '&a;'>]><r>&a;</r>"),
            expansionMessage());
  // One long parameter entity and one long general entity, each often.
  std::string big = "<!DOCTYPE r [<!ENTITY % big \"<!--" + std::string(1 << 20, 'A') + "-->\">";
  for (int i = 0; i < 1000; ++i) big += "%big;";
  EXPECT_EQ(messageOf(big + "]><r/>"), documentTypeMessage(DocumentTypeContent::kParameterEntity));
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
  const std::string lists = documentTypeMessage(DocumentTypeContent::kAttributeList);
  EXPECT_EQ(messageOf(declarations(kMaxDeclarations - 1)), lists);
  EXPECT_EQ(messageOf(declarations(kMaxDeclarations + 1)), lists);
  EXPECT_EQ(messageOf(declarations(1000000)), lists);
  const auto entities = [](int count) {
    std::string text = "<!DOCTYPE r [";
    for (int i = 0; i < count; ++i) text += "<!ENTITY e" + std::to_string(i) + " 'x'>";
    return text + "]><r/>";
  };
  EXPECT_EQ(messageOf(entities(kMaxDeclarations)), "");
  EXPECT_EQ(messageOf(entities(kMaxDeclarations + 1)), declarationsMessage());
  EXPECT_EQ(messageOf(entities(1000000)), declarationsMessage());
  // Those a parameter entity brings count at each of its references.
  const auto brought = [](int references) {
    std::string text = "<!DOCTYPE r [<!ENTITY % d \"";
    for (int i = 0; i < 100; ++i) text += "<!ATTLIST r a CDATA #IMPLIED>";
    text += "\">";
    for (int i = 0; i < references; ++i) text += "%d;";
    return text + "]><r/>";
  };
  const std::string parameter = documentTypeMessage(DocumentTypeContent::kParameterEntity);
  EXPECT_EQ(messageOf(brought(19)), parameter);
  EXPECT_EQ(messageOf(brought(21)), parameter);
  // Where a parameter entity is declared, its declarations are text: they count once per
  // reference only, beside the entity's own declaration.
  const auto once = [](int count) {
    std::string text = "<!DOCTYPE r [<!ENTITY % d \"";
    for (int i = 0; i < count; ++i) text += "<!ATTLIST r a CDATA #IMPLIED>";
    return text + "\">%d;]><r/>";
  };
  EXPECT_EQ(messageOf(once(1500)), parameter);
  EXPECT_EQ(messageOf(once(kMaxDeclarations - 1)), parameter);
  EXPECT_EQ(messageOf(once(kMaxDeclarations)), parameter);
}

// Characters no name holds, where a name may start: each walk passes over them, or stops.
TEST(XmlLimits, EndsOnEveryText) {
  for (const std::string separator : {"\xE2\x80\xA8", "\xC2\x85"}) {
    const struct {
      std::string text;
      std::string message;
    } rows[] = {
        {"<!DOCTYPE" + separator, ""},
        {"<!DOCTYPE r" + separator + "><r/>", ""},
        {"<!DOCTYPE " + separator + "r><r/>", ""},
        {"<!DOCTYPE r PUBLIC 'p' 's'" + separator + "><r/>", ""},
        {"<!DOCTYPE r [" + separator + "]><r/>", ""},
        {"<!DOCTYPE r [<!ATTLIST a" + separator + " x CDATA 'y'>]><r/>",
         documentTypeMessage(DocumentTypeContent::kAttributeList)},
        {"<!DOCTYPE r [<!ENTITY % p ''>%p" + separator + ";]><r/>",
         documentTypeMessage(DocumentTypeContent::kParameterEntity)},
        {"<!DOCTYPE r [<!ENTITY" + separator + "e" + separator + "'x'" + separator + ">]><r/>", ""},
    };
    for (const auto& row : rows) {
      SCOPED_TRACE(::testing::PrintToString(row.text));
      EXPECT_EQ(messageOf(row.text), row.message);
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
      // A search for the next reference that ran on past its stretch would read to the end at
      // every tag.
      {"references after many tags",
       "<!DOCTYPE r [<!ENTITY e 'x'>]><r>" + repeated("<x/>", 1 << 19) + repeated("&e;", 8) +
           "</r>",
       ""},
      {"a choice of many names",
       "<!DOCTYPE r [<!ELEMENT r (" + repeated("b|", 1 << 20) + "b)>]><r/>",
       documentTypeMessage(DocumentTypeContent::kElement)},
      {"an entity of a long name and many literals",
       "<!DOCTYPE r [<!ENTITY " + std::string(1 << 20, 'n') + repeated(" 'x'", 1 << 19) + ">]><r/>",
       ""},
      {"a list of a long element name and many defaults",
       "<!DOCTYPE r [<!ATTLIST " + std::string(1 << 20, 'e') + repeated(" a CDATA 'v'", 1 << 17) +
           ">]><r/>",
       documentTypeMessage(DocumentTypeContent::kAttributeList)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(messageOf(row.text), row.message);
  }
}

// What the name walk of a text did, its document type taken over.
struct Walked {
  std::optional<AttributeExcess> excess;
  std::size_t mostAttributes;
  std::uint64_t searched;
};

Walked walked(const std::string& text) {
  std::optional<DocumentType> type;
  if (const std::size_t open = documentTypeAt(text); open != npos) {
    type = readDocumentType(text, open, Decoding::utf8());
  }
  NameWalk walk(text, Decoding::utf8());
  Walked result{walk.run(type ? &*type : nullptr), 0, 0};
  result.mostAttributes = walk.mostAttributes();
  result.searched = walk.bytesSearched();
  return result;
}

// The search for references passes each byte of the text once at most, however many stretches
// between tags it has, where they stand and how many references follow them.
TEST(XmlLimits, SearchesEachStretchForReferencesOnce) {
  const auto repeated = [](const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
  };
  const std::string declared = "<!DOCTYPE r [<!ENTITY e 'x'>]><r>";
  const struct {
    const char* name;
    std::string text;
  } rows[] = {
      {"references after many tags",
       declared + repeated("<x/>", 1 << 12) + repeated("&e;", 8) + "</r>"},
      {"references between many tags", declared + repeated("<x/>&e;", 1 << 12) + "</r>"},
      {"references in values", declared + repeated("<x a='&e;'/>", 1 << 12) + "&e;</r>"},
      {"a declared entity before many tags", declared + repeated("<x/>", 1 << 12) + "</r>"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Walked walk = walked(row.text);
    EXPECT_FALSE(walk.excess);
    EXPECT_LE(walk.searched, row.text.size());
  }
  EXPECT_GT(walked(rows[0].text).searched, 0u);
}

// A tag is refused at its first attribute beyond the bound, and no name after it enters the
// table of the tag's attribute names or any other.
TEST(XmlLimits, NoNameBeyondATagsLastAttributeEntersATable) {
  const auto tag = [](int count, const std::string& name) {
    std::string text = "<r><e";
    for (int i = 0; i < count; ++i) text += " " + name + std::to_string(i) + "=''";
    return text + "/></r>";
  };
  const struct {
    const char* name;
    std::string text;
    std::size_t most;
    std::string message;
  } rows[] = {
      {"256 attributes", tag(256, "a"), 256, ""},
      {"257 attributes", tag(257, "a"), 256, attributesMessage()},
      {"50,000 attributes", tag(50000, "a"), 256, attributesMessage()},
      {"50,000 declarations", tag(50000, "xmlns:p"), 256, attributesMessage()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Walked walk = walked(row.text);
    EXPECT_EQ(walk.excess ? walk.excess->message : "", row.message);
    EXPECT_EQ(walk.mostAttributes, row.most);
  }
}

// A text of at least `length` bytes whose `tags` tags each receive one default of `size`
// characters, which brings a tag its name, the value and four characters more.
std::string defaulted(std::size_t size, int tags, std::size_t length) {
  return inRoot("<!ATTLIST e a CDATA '" + std::string(size, 'v') + "'>", "<e/>", tags, length);
}

// Defaults would arrive at every tag of their element, as many as the lists give: a document
// type with attribute lists is refused, however little they give.
TEST(XmlLimits, CountsDefaultsWhereTheyLand) {
  const std::size_t each = 1000 + 5;
  const std::size_t length = (100000 * each - kExpansionAllowance) / 2;
  ASSERT_EQ(expansionBound(length), 100000 * each);
  const std::string lists = documentTypeMessage(DocumentTypeContent::kAttributeList);
  EXPECT_EQ(messageOf(defaulted(1000, 100000, length)), lists);
  EXPECT_EQ(messageOf(defaulted(1000, 100000, length - 1)), lists);
  // 200 namespace declarations by default for each of 400,000 tags.
  std::string declarations = "<!DOCTYPE r [<!ATTLIST e";
  for (int i = 0; i < 200; ++i) {
    declarations += " xmlns:p" + std::to_string(i) + " CDATA 'urn:p" + std::to_string(i) + "'";
  }
  declarations += ">]><r>";
  for (int i = 0; i < 400000; ++i) declarations += "<e/>";
  EXPECT_EQ(messageOf(declarations + "</r>"), lists);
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
  EXPECT_EQ(messageOf(namespaces(kMaxNamesPerHash)), lists);
  EXPECT_EQ(messageOf(namespaces(kMaxNamesPerHash + 1)), lists);
  EXPECT_EQ(messageOf(namespaces(40000)), lists);
}

// A small document type keeps its reading, and texts without one count only their names.
// The parser keeps a declaration of each distinct element name until the parse ends: up to the
// bound a text is read however often it writes its names, one more is refused at its tag.
TEST(XmlLimits, BoundsTheDistinctElementNames) {
  const auto siblings = [](int distinct, int times) {
    std::string text = "<r>";
    for (int t = 0; t < times; ++t) {
      for (int i = 0; i < distinct; ++i) text += "<n" + std::to_string(i) + "/>";
    }
    return text + "</r>";
  };
  EXPECT_EQ(messageOf(siblings(kMaxElementNames - 1, 1)), "");
  EXPECT_EQ(messageOf(siblings(kMaxElementNames, 1)), elementNamesMessage());
  EXPECT_EQ(messageOf(siblings(kMaxElementNames * 3, 1)), elementNamesMessage());
  EXPECT_EQ(messageOf(siblings(1000, 200)), "");
  const auto excess = findAttributeExcess(siblings(kMaxElementNames, 1));
  ASSERT_TRUE(excess);
  // At the "<" of the first name beyond, where the one text without it has its "</r>".
  EXPECT_EQ(excess->line, 1u);
  EXPECT_EQ(excess->column, siblings(kMaxElementNames - 1, 1).size() - 3);

  // Beyond them a name per kBytesPerElementName of the text, the root's among them.
  const auto padded = [](int distinct, std::size_t length) {
    std::string names;
    for (int i = 0; i < distinct; ++i) names += "<n" + std::to_string(i) + "/>";
    const std::size_t fill = length - names.size() - std::string("<r></r>").size();
    return "<r>" + std::string(fill, 'x') + names + "</r>";
  };
  const struct {
    const char* name;
    std::string text;
    bool refused;
  } rows[] = {
      {"100,000 names in as many times 32 bytes", padded(99999, 100000 * kBytesPerElementName),
       false},
      {"one name more", padded(100000, 100000 * kBytesPerElementName), true},
      {"one byte less", padded(99999, 100000 * kBytesPerElementName - 1), true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(messageOf(row.text), row.refused ? elementNamesMessage(row.text.size()) : "");
  }
  EXPECT_EQ(elementNamesMessage(100000 * 32),
            "Die XML-Daten haben mehr als die erlaubten 100000 verschiedenen Elementnamen");
}

TEST(XmlLimits, LetsOrdinaryTextsPass) {
  const struct {
    std::string text;
    std::string message;
  } rows[] = {
      {"<!DOCTYPE r [<!ENTITY own \"x\">]><r><a>&own;&own;&lt;</a></r>", ""},
      {"<!DOCTYPE r [ <!-- c --> <?p i?>\n<!ENTITY a 'x&#60;y'> <!ENTITY b \"<e>&a;</e>\">\n]>"
       "<r>&b;&a;</r>",
       ""},
      {"<!DOCTYPE r [<!ENTITY % p \"<!ENTITY e 'x'>\">%p;<!ATTLIST a x CDATA 'u'>]><r>&e;</r>",
       documentTypeMessage(DocumentTypeContent::kParameterEntity)},
      {"<?xml version=\"1.0\"?><!--c--><r xmlns='urn:r' xmlns:p='urn:p'><p:a>1</p:a><b/></r>", ""},
  };
  for (const auto& row : rows) EXPECT_EQ(messageOf(row.text), row.message) << row.text;
}

}  // namespace
}  // namespace vopa::xmllimits

namespace vopa::xmllimits {
namespace {

// A sender names the entities: their table hashes under the process's key.
static_assert(std::is_same_v<EntityGraph::Table::hasher, util::KeyedHash>);

// A document type may hold general entities with literal values, comments, processing
// instructions and the identifier of an external subset, which is never loaded; anything else is
// refused where it stands.
TEST(XmlLimits, AdmitsADocumentTypeOfLiteralEntitiesOnly) {
  const struct {
    const char* name;
    std::string subset;
    std::optional<DocumentTypeContent> refused;
    std::string at;  // where the refusal stands
  } rows[] = {
      {"entities, a comment, an instruction", "<!ENTITY a 'x'><!-- <!ATTLIST --><?p <!ELEMENT?>",
       std::nullopt, ""},
      {"an attribute list", "<!ENTITY a 'x'> <!ATTLIST r a CDATA #IMPLIED>",
       DocumentTypeContent::kAttributeList, "<!ATTLIST"},
      {"an element", "<!ELEMENT r ANY>", DocumentTypeContent::kElement, "<!ELEMENT"},
      {"a notation", "<!NOTATION n SYSTEM 'n'>", DocumentTypeContent::kNotation, "<!NOTATION"},
      {"a parameter entity", "<!ENTITY % p ''>", DocumentTypeContent::kParameterEntity,
       "<!ENTITY %"},
      {"a parameter entity referred to", "%p;", DocumentTypeContent::kParameterEntityReference,
       "%p;"},
      {"a parameter entity referred to in a literal", "<!ENTITY a 'x%p;'>",
       DocumentTypeContent::kParameterEntityReference, "%p;'"},
      {"a conditional section", "<![INCLUDE[<!ENTITY a 'x'>]]>",
       DocumentTypeContent::kConditionalSection, "<![INCLUDE"},
      {"an external entity", "<!ENTITY a SYSTEM 'file:///etc/passwd'>",
       DocumentTypeContent::kExternalEntity, "<!ENTITY a SYSTEM"},
      {"an unparsed entity", "<!ENTITY a PUBLIC 'p' 's' NDATA n>",
       DocumentTypeContent::kExternalEntity, "<!ENTITY a PUBLIC"},
  };
  for (const std::string head :
       {"<!DOCTYPE r [", "<!DOCTYPE r SYSTEM 'r.dtd' [", "<!DOCTYPE r PUBLIC 'p' 'r.dtd' ["}) {
    for (const auto& row : rows) {
      SCOPED_TRACE(head + row.name);
      const std::string text = head + row.subset + "]>\n<r>&lt;</r>";
      const auto excess = findAttributeExcess(text);
      if (!row.refused) {
        EXPECT_FALSE(excess) << excess->message;
        continue;
      }
      ASSERT_TRUE(excess);
      EXPECT_EQ(excess->message, documentTypeMessage(*row.refused));
      EXPECT_TRUE(excess->inDocumentType);
      EXPECT_EQ(text.substr(excess->offset, row.at.size()), row.at);
      EXPECT_EQ(excess->column, excess->offset + 1);
    }
  }
}

// `count` names of one hash value as the encoding's transcoder decodes them, each in a tag of
// its own followed by `after`.
std::string decodedCollisions(int count, const std::string& one, const std::string& other,
                              const std::string& after = "/>") {
  return "<r>" + join(collidingNames(count, "n", one, other), "<", after) + "</r>";
}

// Each byte of an 8-bit text is the character the parser's transcoder makes of it: in
// windows-1252 the bytes 8A and 9A are U+0160 and U+0161, which the parser's hash makes one
// value of with "z" and "T", whatever they are as bytes.
TEST(XmlLimits, HashesNamesAsTheTranscoderDecodesThem) {
  const std::optional<Decoding> windows1252 = Decoding::eightBit("windows-1252");
  ASSERT_TRUE(windows1252);
  EXPECT_EQ(windows1252->unitOf(0x8A), u'\u0160');
  EXPECT_EQ(windows1252->unitOf(0x80), u'\u20AC');
  EXPECT_EQ(parserHash("\x8Az", *windows1252), parserHash("\x9AT", *windows1252));
  const auto message = [](const std::string& text, const Decoding& decoding) {
    const auto excess = findAttributeExcess(text, decoding);
    return excess ? excess->message : std::string();
  };
  EXPECT_EQ(message(decodedCollisions(kMaxNamesPerHash, "\x8Az", "\x9AT"), *windows1252), "");
  EXPECT_EQ(message(decodedCollisions(kMaxNamesPerHash + 1, "\x8Az", "\x9AT"), *windows1252),
            namesPerHashMessage());
  EXPECT_EQ(message(decodedCollisions(1 << 15, "\x8Az", "\x9AT"), latin1()), "");
  // In XML 1.1 the parser reads NEL (85 in ISO-8859-1) as white space: the name ends there.
  const std::string nextLines = "<?xml version='1.1' encoding='ISO-8859-1'?>" +
                                decodedCollisions(kMaxNamesPerHash + 1, "az", "bT",
                                                  "\x85"
                                                  "a='1'/>");
  EXPECT_EQ(message(nextLines, latin1()), namesPerHashMessage());
  // Encodings the parser has no transcoder for, or not one byte per character, are none.
  EXPECT_FALSE(Decoding::eightBit("x-unknown-8bit"));
  EXPECT_FALSE(Decoding::eightBit("UTF-16"));
}

// Where the parser stops at a fault of the text, read in `encoding`.
Position parserFaultAt(const std::string& text, const char16_t* encoding) {
  struct Stop : xercesc::DefaultHandler {
    void fatalError(const xercesc::SAXParseException& e) override { throw e; }
  } handler;
  xercesc::SecurityManager securityManager;
  const std::unique_ptr<xercesc::SAX2XMLReader> parser(
      xercesc::XMLReaderFactory::createXMLReader());
  applyPlainReading(*parser, securityManager);
  parser->setContentHandler(&handler);
  parser->setErrorHandler(&handler);
  xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(),
                                    "text");
  source.setEncoding(reinterpret_cast<const XMLCh*>(encoding));
  try {
    parser->parse(source);
  } catch (const xercesc::SAXParseException& e) {
    return Position{static_cast<std::size_t>(e.getLineNumber()),
                    static_cast<std::size_t>(e.getColumnNumber())};
  }
  return Position{0, 0};
}

// A refusal's line and column are the parser's: each UTF-16 unit of a line one column. The
// parser tells where it stopped at a fault put where the refused tag stands; beside characters
// of plain ASCII it stands as far from the scan's place as beside others.
TEST(XmlLimits, CountsLinesAndColumnsAsTheParserDoes) {
  const struct {
    const char* name;
    std::string declaration;
    std::string before;  // characters before the refused tag on its line
    const char16_t* encoding;
    std::optional<Decoding> decoding;
  } rows[] = {
      {"ISO-8859-1", "<?xml version='1.0' encoding='ISO-8859-1'?>\n", "\xB0\xA7\xBD\xAB",
       u"ISO-8859-1", Decoding::eightBit("ISO-8859-1")},
      {"UTF-8 beyond U+FFFF", "<?xml version='1.0' encoding='UTF-8'?>\n",
       "\xF0\x9F\x98\x80\xC3\xA4\xE2\x82\xAC", u"UTF-8", Decoding::utf8()},
      {"XML 1.1 line ends in ISO-8859-1", "<?xml version='1.1' encoding='ISO-8859-1'?>\n",
       "a\x85\x85z\r\x85q", u"ISO-8859-1", Decoding::eightBit("ISO-8859-1")},
      {"XML 1.1 line ends in UTF-8", "<?xml version='1.1' encoding='UTF-8'?>\n",
       "a\xC2\x85z\xE2\x80\xA8q\r\xC2\x85w", u"UTF-8", Decoding::utf8()},
  };
  std::vector<std::string> colliding = collidingNames(kMaxNamesPerHash + 1, "n");
  const std::string refused = "<" + colliding.back() + "/>";
  colliding.pop_back();
  const std::string names = join(colliding, "<", "/>");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(row.decoding);
    const auto distance = [&](const std::string& before) {
      const std::string start = row.declaration + "<r>" + names + "\n" + before;
      const auto excess = findAttributeExcess(start + refused + "</r>", *row.decoding);
      EXPECT_TRUE(excess);
      if (!excess) return std::pair<long, long>{};
      // A name cannot begin with a digit: the parser stops right after the "<".
      const Position fault = parserFaultAt(start + "<1/></r>", row.encoding);
      return std::pair<long, long>{
          static_cast<long>(fault.line) - static_cast<long>(excess->line),
          static_cast<long>(fault.column) - static_cast<long>(excess->column)};
    };
    EXPECT_EQ(distance(row.before), distance(std::string(8, 'x')));
  }
}

// The general scanner registers each attribute of a tag in a table that keeps its size: names
// of one place of it that agree for long cost their length at each comparison.
TEST(XmlLimits, BoundsTheRegistryOfUndeclaredAttributes) {
  const std::string prefix(5000, 'p');
  const auto tag = [&](int count) {
    std::string text = "<r xmlns:" + prefix + "='urn:p'><e";
    for (const std::string& name : lm_test::residueNames(count, 57, prefix + ":a")) {
      text += " " + name + "='1'";
    }
    return text + "/></r>";
  };
  EXPECT_EQ(messageOf(tag(17)), "");
  EXPECT_EQ(messageOf(tag(228)), attributeNamesMessage());
}

// A tag is refused at the attribute beyond the bound: the rest of it is not read into any table.
TEST(XmlLimits, RefusesATagAtTheFirstAttributeBeyond) {
  const auto tag = [](const std::string& name, int count) {
    std::string text = "<r>\n<e";
    for (int i = 0; i < count; ++i)
      text += " " + name + std::to_string(i) + "='urn:" + std::to_string(i) + "'";
    return text + "/></r>";
  };
  for (const auto& [name, message] :
       {std::pair{std::string("a"), attributesMessage()},
        std::pair{std::string("xmlns:p"), namespaceDeclarationsMessage()}}) {
    SCOPED_TRACE(name);
    const auto excess = findAttributeExcess(tag(name, 50000));
    ASSERT_TRUE(excess);
    EXPECT_EQ(excess->message, message);
    EXPECT_EQ(excess->line, 2u);
    EXPECT_EQ(excess->column, 1u);
  }
}

}  // namespace
}  // namespace vopa::xmllimits

namespace vopa::xmllimits {
namespace {

// Resolving a name's namespace walks the open elements and compares the declarations in force,
// and once a tag of 229 attributes grew the registry of undeclared attributes to 457 places,
// every later tag with attributes sweeps it: what these walks cost all tags together is bounded
// by the text's length, where a text's "=" or its document type let the scan count them.
TEST(XmlLimits, BoundsTheParsersWalksAtEachTag) {
  // `leaves` tags `leaf` below `levels` elements declaring a prefix each, after a tag of 250
  // attributes.
  const auto nest = [](int levels, int leaves, const std::string& leaf) {
    std::string text = "<r xmlns:p='urn:p'><big";
    for (int i = 0; i < 250; ++i) text += " a" + std::to_string(i) + "=''";
    text += "/>";
    for (int i = 0; i < levels; ++i) text += "<l xmlns:q" + std::to_string(i) + "='urn:q'>";
    for (int i = 0; i < leaves; ++i) text += leaf;
    for (int i = 0; i < levels; ++i) text += "</l>";
    return text + "</r>";
  };
  const struct {
    const char* name;
    std::string text;
    std::string message;
  } rows[] = {
      {"prefixed leaves deep below declarations", nest(248, 40000, "<b p:a=''/>"), walksMessage()},
      {"leaves with an attribute after the registry grew", nest(2, 40000, "<b a=''/>"),
       walksMessage()},
      {"leaves without attributes", nest(2, 40000, "<b/>"), ""},
      {"few prefixed leaves deep below declarations", nest(248, 100, "<b p:a=''/>"), ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(messageOf(row.text), row.message);
  }
}

// A parser sizes its duplicate check of attributes from the first tag of more than 100 it ever
// reads: a part with such a tag gets a parser of its own, and its names are looked at as that
// parser's table holds them, although the whole text was.
TEST(XmlLimits, GivesATextThatSizesTheDuplicateCheckAParserOfItsOwn) {
  // A tag of `count` attributes whose names share one place of the well-formedness scanner's 109
  // and of the table the tag itself sizes.
  const auto ofOnePlace = [](int count) {
    std::string text = "<r><e";
    for (const std::string& name : chainedNames(
             count, 109 * (2 * static_cast<std::uint64_t>(count) + 1), std::string(100, 'a'))) {
      text += " " + name + "=''";
    }
    return text + "/></r>";
  };
  const auto plain = [](int count) {
    std::string text = "<r><e";
    for (int i = 0; i < count; ++i) text += " a" + std::to_string(i) + "=''";
    return text + "/></r>";
  };
  const struct {
    const char* name;
    std::string text;
    bool ownParser;
    std::string message;
  } rows[] = {
      {"100 attributes", plain(100), false, ""},
      {"101 attributes", plain(101), true, ""},
      {"255 attributes", plain(255), true, ""},
      {"255 attributes of one place", ofOnePlace(255), true, attributeNamesMessage()},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const TextScan part = scanText(row.text, true);
    EXPECT_EQ(part.ownParser, row.ownParser);
    EXPECT_EQ(part.excess ? part.excess->message : "", row.message);
    const TextScan whole = scanText(row.text, false);
    EXPECT_EQ(whole.ownParser, row.ownParser);
    EXPECT_EQ(whole.excess ? whole.excess->message : "", row.message);
  }
}

// The model's tables as a text leaves them, for a parser that then reads its parts: the element
// names its well-formedness table holds, and whether a table of prefixes or namespaces grew.
TEST(XmlLimits, TellsTheTablesATextLeaves) {
  const auto siblings = [](int count, const std::string& tag) {
    std::string text = "<r>";
    for (int i = 0; i < count; ++i) {
      std::string one = tag;
      for (std::size_t at = one.find('#'); at != std::string::npos; at = one.find('#')) {
        one.replace(at, 1, std::to_string(i));
      }
      text += one;
    }
    return text + "</r>";
  };
  const struct {
    const char* name;
    std::string text;
    std::size_t elementNames;
    bool poolsGrew;
  } rows[] = {
      {"one name", siblings(3, "<e/>"), 2, false},
      {"100 names", siblings(100, "<e#/>"), 101, false},
      {"76 prefixes", siblings(76, "<e xmlns:p#='urn:x'/>"), 2, false},
      {"82 prefixes", siblings(82, "<e xmlns:p#='urn:x'/>"), 2, true},
      {"76 namespaces", siblings(76, "<e xmlns='urn:#'/>"), 2, false},
      {"82 namespaces", siblings(82, "<e xmlns='urn:#'/>"), 2, true},
      {"a namespace of a reference", "<!DOCTYPE r [<!ENTITY u 'urn:u'>]><r xmlns='&u;'/>", 3, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    NameTablesAtEnd tables;
    ASSERT_FALSE(findAttributeExcess(row.text, Decoding::utf8(), &tables));
    EXPECT_EQ(tables.elementNames, row.elementNames);
    EXPECT_EQ(tables.poolsGrew, row.poolsGrew);
  }
}

// The parts a parser reads one after the other are looked at with the model of its tables: the
// element names of each part start in emptied tables, the prefixes, namespaces and the table of
// the duplicate check stay from the parts before. Each part alone passes.
TEST(XmlLimits, LooksAtPartsWithTheTablesOfTheirParser) {
  const auto tags = [](const std::vector<std::string>& names, std::size_t from, std::size_t to,
                       const std::string& before, const std::string& after) {
    std::string text = "<r>";
    for (std::size_t i = from; i < to; ++i) text += before + names[i] + after;
    return text + "</r>";
  };
  const std::vector<std::string> colliding = collidingNames(10, "n", "az", "bT");
  const auto elements = [&](std::size_t from, std::size_t to) {
    return tags(colliding, from, to, "<", "/>");
  };
  const auto prefixes = [&](std::size_t from, std::size_t to) {
    return tags(colliding, from, to, "<e xmlns:", "='urn:x'/>");
  };
  const auto namespaces = [&](std::size_t from, std::size_t to) {
    return tags(colliding, from, to, "<e xmlns='", "'/>");
  };
  const auto attributes = [](const std::vector<std::string>& names) {
    std::string text = "<r><e";
    for (const std::string& name : names) text += " " + name + "=''";
    return text + "/></r>";
  };
  // 101 attributes size the duplicate check to 203 places; 255 names of 100 common letters of
  // one place of them, each of its own place of the 511 a tag of 255 sizes.
  const std::string sizing = attributes(plainNames(101, "a"));
  const std::string onePlace = attributes(chainedNames(255, 203, std::string(100, 'a')));
  const struct {
    const char* name;
    std::vector<std::string> parts;
    std::string lastMessage;  // of the last part; every part before passes
  } rows[] = {
      {"element names of one hash value in two parts", {elements(0, 5), elements(5, 10)}, ""},
      {"prefixes of one hash value in two parts",
       {prefixes(0, 5), prefixes(5, 10)},
       namesPerHashMessage()},
      {"namespaces of one hash value in two parts",
       {namespaces(0, 5), namespaces(5, 10)},
       namesPerHashMessage()},
      {"the prefixes again", {prefixes(0, 5), prefixes(0, 5), prefixes(0, 5)}, ""},
      {"attribute names of one place after a tag that sized the table",
       {sizing, onePlace},
       attributeNamesMessage()},
      {"attribute names of one place first", {onePlace, sizing}, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ParserTables tables(Decoding::utf8(), 0);
    for (std::size_t i = 0; i < row.parts.size(); ++i) {
      const std::string& part = row.parts[i];
      EXPECT_FALSE(scanText(part, false).excess);
      tables.startText(part.size());
      const TextScan scan = scanText(part, true, &tables);
      EXPECT_FALSE(scan.ownParser);
      const bool last = i + 1 == row.parts.size();
      EXPECT_EQ(scan.excess ? scan.excess->message : "", last ? row.lastMessage : "");
    }
  }
  // Within one text the element names count together.
  EXPECT_EQ(messageOf(elements(0, 10)), namesPerHashMessage());
}

// The declarations the namespace stack compares are counted in every text, however few it
// declares, and in every stretch of it: a part cut from the text keeps the bound.
TEST(XmlLimits, CountsTheDeclarationWalkOfEveryText) {
  // `leaves` tags `leaf` below `levels` elements declaring a prefix each, after `before`.
  const auto nest = [](const std::string& before, int levels, bool declaring, int leaves,
                       const std::string& leaf) {
    std::string text = "<r xmlns='urn:r'>" + before;
    for (int i = 0; i < levels; ++i) {
      text += declaring ? "<l xmlns:q" + std::to_string(i) + "='urn:q'>" : "<l>";
    }
    for (int i = 0; i < leaves; ++i) text += leaf;
    for (int i = 0; i < levels; ++i) text += "</l>";
    return text + "</r>";
  };
  std::string plain;
  std::string leaves;
  for (int i = 0; i < 100000; ++i) {
    plain += "<v>ein Wert von Text</v>";
    leaves += "<x/>";
  }
  const struct {
    const char* name;
    std::string text;
    std::string message;
  } rows[] = {
      {"leaves below 250 declarations", nest("", 250, true, 100000, "<x/>"), walksMessage()},
      {"leaves below 120 declarations", nest("", 120, true, 100000, "<x/>"), walksMessage()},
      {"the same leaves before the nest", nest(leaves, 250, true, 0, ""), ""},
      {"leaves below 250 levels without declarations", nest("", 250, false, 100000, "<x/>"), ""},
      {"leaves below 250 declarations after plain text", nest(plain, 250, true, 20000, "<x/>"),
       walksMessage()},
      {"few leaves below 250 declarations", nest("", 250, true, 200, "<x/>"), ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(messageOf(row.text), row.message);
  }
}

}  // namespace
}  // namespace vopa::xmllimits
