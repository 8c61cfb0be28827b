// Transfers built as a hostile sender would, through lindmoor-host and the real plug-in: each
// ends with the exit status and the message of its cause, never with a signal, and nothing a
// document holds can forge a line of the host's output.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/support/HostRun.h"
#include "tests/host/print2/TemplateText.h"
#include "tests/support/CollidingNames.h"
#include "tests/support/TransferGenerator.h"

namespace vopa::e2e {
namespace {

using lm_test::chainedNames;
using lm_test::collidingNames;
using lm_test::plainNames;

constexpr const char* kParseFehler = "readNutzdaten: 610301006 VOPA_IO_PARSE_FEHLER\n";
constexpr const char* kZuGross = "readNutzdaten: 610001026 VOPA_GLOBAL_DATENSATZ_ZU_GROSS\n";
constexpr const char* kZuTief =
    "Die XML-Daten sind tiefer verschachtelt als die erlaubten 256 Ebenen";
constexpr const char* kZuVieleEntitaeten = "more than '100' entity expansions";
constexpr const char* kZuVieleAttribute =
    "Die XML-Daten haben ein Element mit mehr als den erlaubten 256 Attributen";
constexpr const char* kZuVieleNamensraeume =
    "Die XML-Daten haben an einem Element mehr als die erlaubten 256 geltenden "
    "Namensraum-Deklarationen";
constexpr const char* kZuVieleGleicheHashwerte =
    "Die XML-Daten haben mehr als die erlaubten 8 verschiedenen Namen mit demselben Hashwert";
constexpr const char* kZuAehnlicheNamen =
    "Die XML-Daten haben Namen, die einander in den Tabellen des Parsers mehr als das erlaubte "
    "8-fache ihrer Laenge gleichen";
constexpr const char* kZuAehnlicheAttributnamen =
    "Die XML-Daten haben ein Element, dessen Attributnamen einander mehr als das erlaubte 8-fache "
    "seiner Laenge gleichen";
constexpr const char* kZuLangeSuche =
    "Die XML-Daten haben Elemente, fuer deren Namensraeume und Attribute der Parser mehr als das "
    "erlaubte 8-fache ihrer Laenge durchsucht";
constexpr const char* kZuLangePfade =
    "Die XML-Daten haben Werte, deren Pfade zusammen mehr als das erlaubte 20-fache ihrer Laenge "
    "ergeben";
constexpr const char* kZuGrosseExpansion =
    "Die Entitaeten der XML-Daten ergeben mehr als das erlaubte 2-fache ihrer Laenge";
constexpr const char* kAttributliste =
    "Die Dokumenttyp-Deklaration der XML-Daten enthaelt eine Attributlisten-Deklaration; erlaubt "
    "sind nur allgemeine Entitaeten mit einem Literal als Wert";
constexpr const char* kParameterEntitaet =
    "Die Dokumenttyp-Deklaration der XML-Daten enthaelt eine Parameter-Entitaet; erlaubt sind nur "
    "allgemeine Entitaeten mit einem Literal als Wert";
constexpr const char* kZuVieleDeklarationen =
    "Die Dokumenttyp-Deklaration der XML-Daten hat mehr als die erlaubten 2048 Deklarationen";
// The start tags of the header and of the Nutzdaten's root element and its first child.
constexpr const char* kHeader = "<TransferHeader";
constexpr const char* kNutzdatenRoot = "<KTTAnmeldungHH";
constexpr const char* kNutzdatenChild = "<Anmeldung_der_KTT";

std::string valid() { return readFile(examplePath("gueltig.xml")); }

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  return at == std::string::npos ? std::string() : text.replace(at, from.size(), to);
}

// The valid example with `levels` nested elements at the end of its Nutzdaten (level 4), or
// of its TransferHeader (level 2).
std::string nested(int levels, const std::string& before) {
  std::string chain;
  for (int i = 0; i < levels; ++i) chain += "<x>";
  for (int i = 0; i < levels; ++i) chain += "</x>";
  return replaced(valid(), before, chain + before);
}

// The valid example with a DTD of `entities` and the HerstellerID made of `reference`.
std::string withEntities(const std::string& entities, const std::string& reference) {
  std::string document = valid();
  document.insert(document.find("<Kalvor"), "<!DOCTYPE Kalvor [" + entities + "]>\n");
  return replaced(document, "<HerstellerID>10001</HerstellerID>",
                  "<HerstellerID>" + reference + "</HerstellerID>");
}

std::string billionLaughs() {
  std::string entities = "<!ENTITY l0 \"lol\">";
  for (int i = 1; i < 10; ++i) {
    entities += "<!ENTITY l" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) entities += "&l" + std::to_string(i - 1) + ";";
    entities += "\">";
  }
  return withEntities(entities, "&l9;");
}

// 200 references to an entity of three characters: within what the entities may expand to,
// beyond the parser's count of expansions.
std::string manyShortExpansions() {
  std::string references;
  for (int i = 0; i < 200; ++i) references += "&s;";
  return withEntities("<!ENTITY s \"abc\">", references);
}

std::string bigEntity() {
  std::string references;
  for (int i = 0; i < 10000; ++i) references += "&g;";
  return withEntities("<!ENTITY g \"" + std::string(1 << 20, 'A') + "\">", references);
}

std::string utf16(const std::string& text) {
  std::string wide = "\xFF\xFE";
  for (const char c : text) wide += std::string{c, '\0'};
  return wide;
}

std::string latin1(const std::string& encoding) {
  std::string document = replaced(valid(), "Elbchaussee", "Elbchau\337ee");
  return encoding.empty()
             ? document
             : replaced(document, "encoding=\"UTF-8\"", "encoding=\"" + encoding + "\"");
}

// The document with `count` more attributes `<name>0`, `<name>1`, ... on the start tag `tag`:
// plain attributes, or namespace declarations for the name "xmlns:p".
std::string withAttributes(const std::string& document, const std::string& tag,
                           const std::string& name, int count) {
  std::string attributes;
  for (int i = 0; i < count; ++i) attributes += " " + name + std::to_string(i) + "=\"urn:x\"";
  return replaced(document, tag, tag + attributes);
}

// An element of `count` attributes, each of a prefix declared with it, in an entity that the
// HerstellerID refers to ten times.
std::string entityWithAttributes(int count) {
  std::string attributes;
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    attributes += " xmlns:p" + n + "='urn:" + n + "' p" + n + ":a='1'";
  }
  std::string references;
  for (int i = 0; i < 10; ++i) references += "&e;";
  return withEntities("<!ENTITY e \"<x" + attributes + "/>\">", references);
}

// The document declared XML 1.1 with `count` more attributes on the start tag `tag`, each after
// `separator`, a line end that XML 1.1 reads as white space there.
std::string withSeparatedAttributes(const std::string& tag, const std::string& separator,
                                    int count) {
  std::string attributes;
  for (int i = 0; i < count; ++i) attributes += separator + "a" + std::to_string(i) + "=\"1\"";
  return replaced(replaced(valid(), "version=\"1.0\"", "version=\"1.1\""), tag, tag + attributes);
}

// An entity declared in the literal of a parameter entity: an element of `count` attributes,
// prefixed ones each with its declaration where `declared`, that the HerstellerID refers to.
std::string entityInParameterEntity(int count, bool declared) {
  std::string attributes;
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    attributes += declared ? " xmlns:p" + n + "=&#34;u" + n + "&#34; p" + n + ":a=&#34;1&#34;"
                           : " a" + n + "=&#34;1&#34;";
  }
  return withEntities("<!ENTITY % pe \"<!ENTITY e '<x" + attributes + "/>'>\"> %pe;", "&e;");
}

// `entities` entities, each an element declaring `each` namespaces that holds the next one, the
// last `elements` empty elements; the HerstellerID refers to the first.
std::string nestedEntities(int entities, int each, int elements) {
  std::string declarations;
  for (int k = 0; k < entities; ++k) {
    std::string attributes;
    for (int i = 0; i < each; ++i) {
      attributes += " xmlns:q" + std::to_string(k) + "_" + std::to_string(i) + "='u'";
    }
    std::string content = "&e" + std::to_string(k + 1) + ";";
    if (k + 1 == entities) {
      content.clear();
      for (int i = 0; i < elements; ++i) content += "<y/>";
    }
    const std::string name = "x" + std::to_string(k);
    declarations += "<!ENTITY e" + std::to_string(k) + " \"<" + name + attributes + ">" + content +
                    "</" + name + ">\">";
  }
  return withEntities(declarations, "&e0;");
}

// `count` namespace declarations that an attribute list gives the TransferHeader by default,
// with `children` empty elements in it.
std::string defaultedDeclarations(int count, int children) {
  std::string definitions;
  for (int i = 0; i < count; ++i) definitions += " xmlns:p" + std::to_string(i) + " CDATA \"u\"";
  std::string elements;
  for (int i = 0; i < children; ++i) elements += "<z/>";
  return replaced(withEntities("<!ATTLIST TransferHeader" + definitions + ">", "10001"),
                  "<DatenArt>", elements + "<DatenArt>");
}

// The valid example in UCS-4 (big-endian), after a byte-order mark or without one, declared so,
// with `count` namespace declarations and prefixed attributes on the header.
std::string ucs4(int count, bool byteOrderMark) {
  std::string attributes;
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    attributes += " xmlns:p" + n + "=\"u\" p" + n + ":a=\"1\"";
  }
  const std::string text = replaced(replaced(valid(), "encoding=\"UTF-8\"", "encoding=\"UCS-4\""),
                                    kHeader, kHeader + attributes);
  std::string wide = byteOrderMark ? std::string("\0\0\xFE\xFF", 4) : std::string();
  for (const char c : text) wide += std::string{'\0', '\0', '\0', c};
  return wide;
}

// The text in UTF-16, little- or big-endian, one code unit per byte.
std::string wide(const std::string& text, bool little) {
  std::string bytes;
  for (const char c : text) bytes += little ? std::string{c, '\0'} : std::string{'\0', c};
  return bytes;
}

// The valid example with `count` namespace declarations and `children` empty elements on the
// header, declared by `declaration`: the declaration in the byte order of the byte-order mark
// before it, the rest in the other order, as the parser would read on after naming it.
std::string declaredOtherOrder(const std::string& declaration, bool little, int count,
                               int children) {
  std::string elements;
  for (int i = 0; i < children; ++i) elements += "<z/>";
  const std::string text = replaced(withAttributes(valid(), kHeader, "xmlns:p", count),
                                    "<DatenArt>", elements + "<DatenArt>");
  const std::size_t end = text.find("?>") + 2;
  return (little ? "\xFF\xFE" : "\xFE\xFF") + wide(declaration, little) +
         wide(text.substr(end), !little);
}

struct Row {
  const char* name;
  std::string document;
  std::vector<std::string> options;
  int status;
  std::vector<std::string> expected;  // each somewhere in the output
};

// Runs each row's document through the host and expects its exit status and output.
void expectOutcomes(std::span<const Row> rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_FALSE(row.document.empty());
    const TempFile transfer("hostile.xml", row.document);
    std::vector<std::string> arguments = row.options;
    arguments.insert(arguments.end(), {"--log-level", "4", "process", transfer.path()});
    const HostRun run = runHost(arguments);
    EXPECT_EQ(run.status, row.status) << run.output;
    for (const std::string& expected : row.expected) {
      EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
    }
  }
}

TEST(HostileInput, EndsWithTheCauseAndItsExitStatus) {
  const std::vector<std::string> dataset = {"--dataset", "KTTAnmeldungHH_3"};
  const Row rows[] = {
      // Read in full; the checks then find the elements the dataset does not know.
      {"nesting at the limit",
       nested(252, "</Nutzdaten>"),
       {},
       1,
       {"readNutzdaten: 0 VOPA_OK\n", "process: 610001002 VOPA_GLOBAL_PRUEF_FEHLER\n"}},
      {"nesting beyond the limit", nested(253, "</Nutzdaten>"), {}, 2, {kParseFehler, kZuTief}},
      {"a million levels", nested(1000000, "</Nutzdaten>"), {}, 2, {kParseFehler, kZuTief}},
      {"nesting in the header, host",
       nested(300, "</TransferHeader>"),
       {},
       2,
       {"is not well-formed XML (line 9, column ", kZuTief}},
      {"nesting in the header, plug-in",
       nested(300, "</TransferHeader>"),
       dataset,
       2,
       {kParseFehler, kZuTief}},
      {"byte-order mark", "\xEF\xBB\xBF" + valid(), {}, 0, {"process: 0 VOPA_OK\n"}},
      {"billion laughs, host",
       billionLaughs(),
       {},
       2,
       {"is not well-formed XML (line 8, column ", kZuGrosseExpansion}},
      {"billion laughs, plug-in", billionLaughs(), dataset, 2, {kParseFehler, kZuGrosseExpansion}},
      {"1 MB entity 10,000 times, host",
       bigEntity(),
       {},
       2,
       {"is not well-formed XML (line 8, column ", kZuGrosseExpansion}},
      {"1 MB entity 10,000 times, plug-in",
       bigEntity(),
       dataset,
       2,
       {kParseFehler, kZuGrosseExpansion}},
      {"200 short expansions, host",
       manyShortExpansions(),
       {},
       2,
       {"is not well-formed XML (line 8, column ", kZuVieleEntitaeten}},
      {"200 short expansions, plug-in",
       manyShortExpansions(),
       dataset,
       2,
       {kParseFehler, kZuVieleEntitaeten}},
      // Attributes and namespace declarations up to the limits are read; the dataset knows no
      // such attributes on its elements.
      {"attributes at the limit in the Nutzdaten",
       withAttributes(valid(), kNutzdatenRoot, "a", 254),
       {},
       2,
       {kParseFehler, "Code InvalidAttributesPresent"}},
      {"100,000 attributes in the Nutzdaten",
       withAttributes(valid(), kNutzdatenRoot, "a", 100000),
       {},
       2,
       {kParseFehler, "Fehler beim Einlesen der XML-Daten in Zeile 22 Spalte 9. Nachricht: \"",
        kZuVieleAttribute}},
      // The transfer's root declares one namespace, the Nutzdaten's root another.
      {"namespace declarations at the limit",
       withAttributes(valid(), kNutzdatenRoot, "xmlns:p", 254),
       {},
       0,
       {"process: 0 VOPA_OK\n"}},
      {"50,000 namespace declarations in the Nutzdaten",
       withAttributes(valid(), kNutzdatenRoot, "xmlns:p", 50000),
       {},
       2,
       {kParseFehler, kZuVieleNamensraeume}},
      {"namespace declarations of two nested elements",
       withAttributes(withAttributes(valid(), kNutzdatenRoot, "xmlns:p", 200), kNutzdatenChild,
                      "xmlns:q", 200),
       {},
       2,
       {kParseFehler, "in Zeile 23 Spalte 11", kZuVieleNamensraeume}},
      {"an entity's element of 258 attributes, host",
       entityWithAttributes(129),
       {},
       2,
       {"is not well-formed XML (line 4, column 19: ", kZuVieleAttribute}},
      {"an entity's element of 258 attributes, plug-in",
       entityWithAttributes(129),
       dataset,
       2,
       {kParseFehler, kZuVieleAttribute}},
      {"an entity's element of 10,000 attributes, host",
       entityWithAttributes(10000),
       {},
       2,
       {"is not well-formed XML (line 4, column 1: ", kZuAehnlicheNamen}},
      {"an entity's element of 10,000 attributes, plug-in",
       entityWithAttributes(10000),
       dataset,
       2,
       {kParseFehler, kZuAehnlicheNamen}},
      {"attributes at the limit in the header",
       withAttributes(valid(), kHeader, "a", 255),
       {},
       0,
       {"process: 0 VOPA_OK\n"}},
      {"50,000 attributes in the header, host",
       withAttributes(valid(), kHeader, "a", 50000),
       {},
       2,
       {"is not well-formed XML (line 5, column 3: ", kZuVieleAttribute}},
      {"50,000 attributes in the header, plug-in",
       withAttributes(valid(), kHeader, "a", 50000),
       dataset,
       2,
       {kParseFehler, kZuVieleAttribute}},
      {"UTF-16",
       utf16(replaced(valid(), "encoding=\"UTF-8\"", "encoding=\"UTF-16\"")),
       {},
       2,
       {kParseFehler,
        "Falsches Encoding der XML-Daten: \"UTF-16\". Erwartetes Encoding ist \"UTF-8\""}},
      {"Latin-1",
       latin1("ISO-8859-1"),
       {},
       2,
       {kParseFehler,
        "Falsches Encoding der XML-Daten: \"ISO-8859-1\". Erwartetes Encoding ist \"UTF-8\""}},
      {"Latin-1 said to be UTF-8, host",
       latin1(""),
       {},
       2,
       {"(line 38, column 31: invalid UTF-8 byte sequence at byte 1531)"}},
      {"Latin-1 said to be UTF-8, plug-in",
       latin1(""),
       dataset,
       2,
       {kParseFehler,
        "Fehler beim Einlesen der XML-Daten in Zeile 38 Spalte 31. Nachricht: \"Ungueltige "
        "UTF-8-Bytefolge ab Byte 1531\""}},
  };
  expectOutcomes(rows);
}

// Every route by which a transfer brings attributes and namespace declarations to the parser
// counts for the limits, refused in a fraction of a second where the parse would take seconds.
TEST(HostileInput, AttributesCountWhateverRouteTheyTake) {
  const std::vector<std::string> dataset = {"--dataset", "KTTAnmeldungHH_3"};
  const std::string lineSeparator = "\xE2\x80\xA8";
  const std::string nextLine = "\xC2\x85";
  const Row rows[] = {
      // The header's version is its first attribute.
      {"XML 1.1 line ends as separators at the limit",
       withSeparatedAttributes(kHeader, lineSeparator, 255),
       {},
       0,
       {"process: 0 VOPA_OK\n"}},
      {"XML 1.1 line ends as separators beyond the limit",
       withSeparatedAttributes(kHeader, lineSeparator, 256),
       {},
       2,
       {"is not well-formed XML (line 5, column 3: ", kZuVieleAttribute}},
      {"100,000 attributes after line separators, plug-in",
       withSeparatedAttributes(kHeader, lineSeparator, 100000),
       dataset,
       2,
       {kParseFehler, kZuVieleAttribute}},
      {"100,000 attributes after next-line characters on the root, host",
       withSeparatedAttributes("<Kalvor", nextLine, 100000),
       {},
       2,
       {"is not well-formed XML (line 4, column 1: ", kZuVieleAttribute}},
      // The reading takes the text of the HerstellerID, which the element leaves empty.
      {"an entity in a parameter entity at the limit",
       entityInParameterEntity(256, false),
       {},
       2,
       {"is not well-formed XML (line 4, column 19: ", kParameterEntitaet}},
      {"an entity in a parameter entity beyond the limit",
       entityInParameterEntity(257, false),
       {},
       2,
       {"is not well-formed XML (line 4, column 19: ", kParameterEntitaet}},
      {"129 declarations in an entity in a parameter entity, plug-in",
       entityInParameterEntity(129, true),
       dataset,
       2,
       {kParseFehler, kParameterEntitaet}},
      {"100,000 declarations in an entity in a parameter entity, plug-in",
       entityInParameterEntity(100000, true),
       dataset,
       2,
       {kParseFehler, kParameterEntitaet}},
      // Counted as if referred to where most are in force: in the Nutzdaten, whose root declares
      // a namespace besides the transfer's.
      {"nested entities' declarations at the limit",
       nestedEntities(2, 127, 1),
       {},
       0,
       {"process: 0 VOPA_OK\n"}},
      {"nested entities' declarations beyond the limit",
       nestedEntities(2, 128, 1),
       {},
       2,
       {"is not well-formed XML (line 5, column 1: ", kZuVieleNamensraeume}},
      {"99 nested entities of 250 declarations, plug-in",
       nestedEntities(99, 250, 400000),
       dataset,
       2,
       {kParseFehler, kZuVieleNamensraeume}},
      // The transfer's root declares one namespace.
      {"declarations by default at the limit",
       defaultedDeclarations(255, 0),
       {},
       2,
       {"is not well-formed XML (line 4, column 19: ", kAttributliste}},
      {"declarations by default beyond the limit",
       defaultedDeclarations(256, 0),
       {},
       2,
       {"is not well-formed XML (line 4, column 19: ", kAttributliste}},
      {"300 declarations by default over 200,000 elements, plug-in",
       defaultedDeclarations(300, 200000),
       dataset,
       2,
       {kParseFehler, kAttributliste}},
      {"100,000 declarations by default over 200,000 elements, plug-in",
       defaultedDeclarations(100000, 200000),
       dataset,
       2,
       {kParseFehler, kAttributliste}},
      // The host reads no encoding its limits cannot scan; the plug-in expects UTF-8.
      {"UCS-4 after a byte-order mark, host",
       ucs4(50000, true),
       {},
       2,
       {"is not well-formed XML (line 1, column 1: the host reads no transfer in the encoding "
        "'UCS-4'"}},
      {"UCS-4 without a byte-order mark, host",
       ucs4(50000, false),
       {},
       2,
       {"is not well-formed XML (line 1, column 1: the host reads no transfer in the encoding "
        "'UCS-4'"}},
      {"UCS-4, plug-in",
       ucs4(50000, true),
       dataset,
       2,
       {kParseFehler,
        "Falsches Encoding der XML-Daten: \"UCS-4\". Erwartetes Encoding ist \"UTF-8\""}},
  };
  expectOutcomes(rows);
}

// The names, each written between `before` and `after`, `times` times over.
std::string written(const std::vector<std::string>& names, const std::string& before,
                    const std::string& after, int times = 1) {
  std::string text;
  for (int t = 0; t < times; ++t) {
    for (const std::string& name : names) text += before + name + after;
  }
  return text;
}

// The valid example with `elements` inserted before `before`.
std::string inserted(const std::string& elements, const std::string& before) {
  return replaced(valid(), before, elements + before);
}

// Parameter entities each ten times the one before, the last referred to where a declaration
// may stand: 10 to the `levels` declarations.
std::string tenfoldParameterEntities(int levels) {
  std::string entities = "<!ENTITY % p0 \"<!ENTITY z 'z'>\">";
  for (int k = 1; k <= levels; ++k) {
    entities += "<!ENTITY % p" + std::to_string(k) + " \"";
    for (int i = 0; i < 10; ++i) entities += "&#37;p" + std::to_string(k - 1) + ";";
    entities += "\">";
  }
  return withEntities(entities + "%p" + std::to_string(levels) + ";", "10001");
}

// A parameter entity of a comment of 1 MB referred to `references` times.
std::string bigParameterEntity(int references) {
  std::string entities = "<!ENTITY % big \"<!--" + std::string(1 << 20, 'A') + "-->\">";
  for (int i = 0; i < references; ++i) entities += "%big;";
  return withEntities(entities, "10001");
}

// One general entity of 250,000 empty elements, referred to `references` times.
std::string manyElementsEntity(int references) {
  std::string elements;
  for (int i = 0; i < 250000; ++i) elements += "<x/>";
  std::string text;
  for (int i = 0; i < references; ++i) text += "&g;";
  return withEntities("<!ENTITY g \"" + elements + "\">", text);
}

// `count` entity declarations, each of its own name.
std::string entityDeclarations(int count) {
  std::string entities;
  for (int i = 0; i < count; ++i) entities += "<!ENTITY e" + std::to_string(i) + " 'x'>";
  return withEntities(entities, "10001");
}

// `count` attribute-list declarations of the TransferHeader's version.
std::string attributeLists(int count) {
  std::string lists;
  for (int i = 0; i < count; ++i) lists += "<!ATTLIST TransferHeader version CDATA #IMPLIED>";
  return withEntities(lists, "10001");
}

// The parser keeps names, prefixes, namespaces and entities in chains by their hash value and
// walks one at every lookup: each route a sender can lengthen one by is bounded, as are what the
// entities expand to and the declarations of a document type.
TEST(HostileInput, NamesEntitiesAndDeclarationsAreBounded) {
  const std::vector<std::string> dataset = {"--dataset", "KTTAnmeldungHH_3"};
  const std::vector<std::string> eight = collidingNames(8, "n");
  const std::vector<std::string> nine = collidingNames(9, "n");
  const auto colliding = [](int count, const std::string& start) {
    return collidingNames(count, start);
  };
  // The valid example in UTF-16 with `count` element names of one hash value in its header,
  // of CJK characters: U+4E00 U+4E80 or U+4E01 U+4E5A.
  const auto wideHeader = [&](int count) {
    const std::string names =
        written(collidingNames(count, "\u4E10", "\u4E00\u4E80", "\u4E01\u4E5A"), "<", "/>");
    return vopa::print2::testing::utf16(replaced(inserted(names, "</TransferHeader>"),
                                                 "encoding=\"UTF-8\"", "encoding=\"UTF-16\""));
  };
  // 440 names of 204 characters of one residue modulo `places`, and the first of them 100,000
  // times more.
  const auto longChain = [](std::uint64_t places) {
    const std::vector<std::string> names =
        lm_test::residueNames(440, places, std::string(200, 'k'));
    return written(names, "<", "/>") + written({names.front()}, "<", "/>", 100000);
  };
  // `count` namespace declarations, each of a prefix and a namespace of its own.
  const auto ownDeclarations = [](int count) {
    std::string declarations;
    for (int i = 0; i < count; ++i) {
      declarations +=
          " xmlns:q" + std::to_string(i) + "=\"urn:lindmoor:" + std::to_string(i) + "\"";
    }
    return declarations;
  };
  // The example declared ISO-8859-1 with `count` element names in its header of one hash value
  // of the parser in bytes, of the blocks C2 B7 or C1 DD.
  const auto eightBitHeader = [](int count) {
    return replaced(inserted(written(collidingNames(count, "n", "\xC2\xB7", "\xC1\xDD"), "<", "/>"),
                             "</TransferHeader>"),
                    "encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"");
  };
  const Row rows[] = {
      // Elements the dataset does not know, after the Nutzdaten's root: read, then found.
      {"colliding element names at the limit",
       inserted(written(eight, "<", "/>"), "</Nutzdaten>"),
       {},
       1,
       {"readNutzdaten: 0 VOPA_OK\n", "process: 610001002 VOPA_GLOBAL_PRUEF_FEHLER\n"}},
      {"colliding element names beyond the limit",
       inserted(written(nine, "<", "/>"), "</Nutzdaten>"),
       {},
       2,
       {kParseFehler, kZuVieleGleicheHashwerte}},
      {"65,536 colliding element names in the Nutzdaten",
       inserted(written(colliding(65536, "n"), "<", "/>"), "</Nutzdaten>"),
       {},
       2,
       {kParseFehler, kZuVieleGleicheHashwerte}},
      {"nine colliding names in a million tags",
       inserted(written(nine, "<", "/>", 111112), "</Nutzdaten>"),
       {},
       2,
       {kParseFehler, kZuVieleGleicheHashwerte}},
      // Names of distinct values, as many as a text holds; those a table of the parser chains
      // by their value modulo its size, once it has grown to that size, make one chain.
      // Read; their values, of fields the dataset does not know, are beyond that bound.
      {"20,000 distinct element names",
       inserted(written(plainNames(20000, "n"), "<", "/>"), "</Nutzdaten>"),
       {},
       2,
       {kZuGross}},
      {"40,000 element names of one chain in the Nutzdaten",
       inserted(written(chainedNames(40000, 56319, "e"), "<", "/>"), "</Nutzdaten>"),
       {},
       2,
       {kParseFehler, kZuAehnlicheNamen}},
      {"40,000 element names of one chain in the header, host",
       inserted(written(chainedNames(40000, 56319, "e"), "<", "/>"), "</TransferHeader>"),
       {},
       2,
       {"is not well-formed XML (line 9, column ", kZuAehnlicheNamen}},
      // Long names of one chain of a table of 879 places (the well-formedness scanner's) or
      // 959 (the general scanner's), then 100,000 tags of the name at the chain's end.
      {"440 long element names of one chain in the Nutzdaten",
       inserted(longChain(879), "</Nutzdaten>"),
       {},
       2,
       {kParseFehler, kZuAehnlicheNamen}},
      {"440 long element names of one chain in the header, host",
       inserted(longChain(959), "</TransferHeader>"),
       {},
       2,
       {"is not well-formed XML (line 9, column ", kZuAehnlicheNamen}},
      // Names of distinct chains, however many: 255 declarations on the header, each of a prefix
      // and a namespace of its own, 256 in force with the transfer's.
      {"256 namespace declarations of their own prefixes and namespaces",
       replaced(valid(), kHeader, kHeader + ownDeclarations(255)),
       {},
       0,
       {"process: 0 VOPA_OK\n"}},
      // Declared 8-bit, each byte is a character of the name to the parser's hash.
      {"8 element names of one hash value in bytes in the header, host",
       eightBitHeader(8),
       {},
       2,
       {"readNutzdaten: 610301006", "Falsches Encoding der XML-Daten: \"ISO-8859-1\""}},
      {"256 of them, host",
       eightBitHeader(256),
       {},
       2,
       {"is not well-formed XML (line 9, column ", kZuVieleGleicheHashwerte}},
      {"32,768 colliding element names in the header, host",
       inserted(written(colliding(32768, "n"), "<", "/>"), "</TransferHeader>"),
       {},
       2,
       {"is not well-formed XML (line 9, column ", kZuVieleGleicheHashwerte}},
      {"32,768 colliding element names in the header, plug-in",
       inserted(written(colliding(32768, "n"), "<", "/>"), "</TransferHeader>"),
       dataset,
       2,
       {kParseFehler, kZuVieleGleicheHashwerte}},
      // In UTF-16 the host scans names beyond ASCII as they are: CJK blocks that collide alike.
      {"8 colliding CJK element names in the header in UTF-16, host",
       wideHeader(8),
       {},
       2,
       {"readNutzdaten: 610301006", "Falsches Encoding der XML-Daten: \"UTF-16\""}},
      {"9 of them, host",
       wideHeader(9),
       {},
       2,
       {"is not well-formed XML (line 9, column ", kZuVieleGleicheHashwerte}},
      {"32,768 of them, host",
       wideHeader(32768),
       {},
       2,
       {"is not well-formed XML (line 9, column ", kZuVieleGleicheHashwerte}},
      {"colliding prefixes at the limit",
       inserted(written(colliding(8, "p"), "<e xmlns:", "='urn:x'/>"), "</Nutzdaten>"),
       {},
       1,
       {"readNutzdaten: 0 VOPA_OK\n"}},
      {"32,768 colliding prefixes",
       inserted(written(colliding(32768, "p"), "<e xmlns:", "='urn:x'/>"), "</Nutzdaten>"),
       {},
       2,
       {kParseFehler, kZuVieleGleicheHashwerte}},
      {"colliding namespaces at the limit",
       inserted(written(colliding(8, "u"), "<e xmlns='", "'/>"), "</Nutzdaten>"),
       {},
       1,
       {"readNutzdaten: 0 VOPA_OK\n"}},
      {"32,768 colliding namespaces",
       inserted(written(colliding(32768, "u"), "<e xmlns='", "'/>"), "</Nutzdaten>"),
       {},
       2,
       {kParseFehler, kZuVieleGleicheHashwerte}},
      {"colliding entity names at the limit",
       withEntities(written(colliding(8, "e"), "<!ENTITY ", " 'x'>"), "10001"),
       {},
       0,
       {"process: 0 VOPA_OK\n"}},
      {"32,768 colliding entity names, host",
       withEntities(written(colliding(32768, "e"), "<!ENTITY ", " 'x'>"), "10001"),
       {},
       2,
       {"is not well-formed XML (line 4, column 1: ", kZuVieleGleicheHashwerte}},
      {"32,768 colliding entity names, plug-in",
       withEntities(written(colliding(32768, "e"), "<!ENTITY ", " 'x'>"), "10001"),
       dataset,
       2,
       {kParseFehler, kZuVieleGleicheHashwerte}},
      // What the entities expand to, all references together.
      {"tenfold parameter entities, two levels",
       tenfoldParameterEntities(2),
       {},
       2,
       {"is not well-formed XML (line 4, column 19: ", kParameterEntitaet}},
      {"tenfold parameter entities, seven levels, host",
       tenfoldParameterEntities(7),
       {},
       2,
       {"is not well-formed XML (line 4, column 19: ", kParameterEntitaet}},
      {"tenfold parameter entities, eight levels, plug-in",
       tenfoldParameterEntities(8),
       dataset,
       2,
       {kParseFehler, kParameterEntitaet}},
      {"1 MB parameter entity once",
       bigParameterEntity(1),
       {},
       2,
       {"is not well-formed XML (line 4, column 19: ", kParameterEntitaet}},
      {"1 MB parameter entity 1,000 times",
       bigParameterEntity(1000),
       dataset,
       2,
       {kParseFehler, kParameterEntitaet}},
      {"250,000 elements of an entity 100 times, host",
       manyElementsEntity(100),
       {},
       2,
       {"is not well-formed XML (line 8, column ", kZuGrosseExpansion}},
      {"250,000 elements of an entity 100 times, plug-in",
       manyElementsEntity(100),
       dataset,
       2,
       {kParseFehler, kZuGrosseExpansion}},
      // The declarations of the internal subset.
      {"attribute-list declarations at the limit",
       attributeLists(2048),
       {},
       2,
       {"is not well-formed XML (line 4, column 19: ", kAttributliste}},
      {"attribute-list declarations beyond the limit, host",
       attributeLists(2049),
       {},
       2,
       {"is not well-formed XML (line 4, column 19: ", kAttributliste}},
      {"1,000,000 attribute-list declarations, plug-in",
       attributeLists(1000000),
       dataset,
       2,
       {kParseFehler, kAttributliste}},
      {"entity declarations at the limit",
       entityDeclarations(2048),
       {},
       0,
       {"process: 0 VOPA_OK\n"}},
      {"entity declarations beyond the limit, host",
       entityDeclarations(2049),
       {},
       2,
       {"is not well-formed XML (line 4, column 1: ", kZuVieleDeklarationen}},
      {"1,000,000 entity declarations, plug-in",
       entityDeclarations(1000000),
       dataset,
       2,
       {kParseFehler, kZuVieleDeklarationen}},
  };
  expectOutcomes(rows);
}

// The valid example with a document type of `declaration` before its root.
std::string withDocumentType(const std::string& declaration) {
  std::string document = valid();
  return document.insert(document.find("<Kalvor"), declaration);
}

// The valid example with `count` ATTLIST declarations brought by one parameter entity.
std::string listsOfAParameterEntity(int count) {
  std::string lists;
  for (int i = 0; i < count; ++i) lists += "<!ATTLIST TransferHeader version CDATA #IMPLIED>";
  return withEntities("<!ENTITY % lists \"" + lists + "\">%lists;", "10001");
}

// `count` attribute-list declarations of the header's namespace by default, of one hash value
// of the parser: "u/" and blocks "az/" or "bT/".
std::string namespaceDefaults(int count) {
  std::string lists;
  for (const std::string& name : collidingNames(count, "u/", "az/", "bT/")) {
    lists += "<!ATTLIST TransferHeader xmlns:u CDATA '" + name + "'>";
  }
  return lists;
}

// Texts on which the scan once never ended or read parts again and again: each ends at once,
// refused where the parser refuses it and read where it reads it.
TEST(HostileInput, TheScanEndsOnEveryDocumentType) {
  const std::vector<std::string> dataset = {"--dataset", "KTTAnmeldungHH_3"};
  const std::string separator = "\xE2\x80\xA8";
  const std::string nextLine = "\xC2\x85";
  std::string tags;
  for (int i = 0; i < 1000000; ++i) tags += "<x/>";
  std::string defaults = "<!ATTLIST e0";
  for (int i = 0; i < 200; ++i) {
    defaults += " xmlns:p" + std::to_string(i) + " CDATA \"urn:p" + std::to_string(i) + "\"";
  }
  defaults += ">";
  std::string defaulted;
  for (int i = 0; i < 400000; ++i) defaulted += "<e0/>";
  const Row rows[] = {
      {"a line separator after the document type's name, host",
       withDocumentType("<!DOCTYPE Kalvor" + separator + ">"),
       {},
       2,
       {"is not well-formed XML (line 4, column 17: "}},
      {"a line separator after the document type's name, plug-in",
       withDocumentType("<!DOCTYPE Kalvor" + separator + ">"),
       dataset,
       2,
       {kParseFehler}},
      {"a next-line character in the subset, host",
       withDocumentType("<!DOCTYPE Kalvor [" + nextLine + "]>"),
       {},
       2,
       {"is not well-formed XML (line 4, column "}},
      {"a next-line character in a transfer declared Latin-1, host",
       replaced(withDocumentType("<!DOCTYPE Kalvor" + nextLine + ">"), "encoding=\"UTF-8\"",
                "encoding=\"ISO-8859-1\""),
       {},
       2,
       {"is not well-formed XML (line 4, column "}},
      // Read whole; their values, of a field the dataset does not know, are beyond its bound.
      {"a declared entity before a million tags",
       withEntities("<!ENTITY e \"x\">", "10001")
           .insert(withEntities("<!ENTITY e \"x\">", "10001").find("</Nutzdaten>"), tags),
       {},
       2,
       {kZuGross}},
      {"200 namespace declarations by default over 400,000 tags",
       withEntities(defaults, "10001")
           .insert(withEntities(defaults, "10001").find("</Nutzdaten>"), defaulted),
       {},
       2,
       {"is not well-formed XML (line 4, column 19: ", kAttributliste}},
      {"namespaces of one hash value by default at the limit",
       withEntities(namespaceDefaults(8), "10001"),
       {},
       2,
       {"is not well-formed XML (line 4, column 19: ", kAttributliste}},
      {"10,000 namespaces of one hash value by default, host",
       withEntities(namespaceDefaults(10000), "10001"),
       {},
       2,
       {"is not well-formed XML (line 4, column 19: ", kAttributliste}},
      {"1,500 declarations of a parameter entity",
       listsOfAParameterEntity(1500),
       {},
       2,
       {"is not well-formed XML (line 4, column 19: ", kParameterEntitaet}},
      {"2,049 declarations of a parameter entity, host",
       listsOfAParameterEntity(2049),
       {},
       2,
       {"is not well-formed XML (line 4, column 19: ", kParameterEntitaet}},
  };
  expectOutcomes(rows);
}

// The transfer with each block's Nutzdaten in a namespace prefix of its own, "ns1", "ns2", ...,
// as namespace-repairing writers number them, instead of the default namespace.
std::string prefixedBlocks(const std::string& transfer) {
  std::string text;
  std::size_t pos = 0;
  int block = 0;
  for (std::size_t at = transfer.find("<Nutzdaten>"); at != std::string::npos;
       at = transfer.find("<Nutzdaten>", pos)) {
    const std::size_t begin = at + 11;
    const std::size_t end = transfer.find("</Nutzdaten>", begin);
    text += transfer.substr(pos, begin - pos);
    const std::string prefix = "ns" + std::to_string(++block);
    std::string body = transfer.substr(begin, end - begin);
    for (std::size_t found = body.find(" xmlns=\""); found != std::string::npos;
         found = body.find(" xmlns=\"", found)) {
      body.replace(found, 6, " xmlns:" + prefix);
    }
    for (std::size_t i = 0; i < body.size(); ++i) {
      text += body[i];
      if (body[i] != '<' || body[i + 1] == '!' || body[i + 1] == '?') continue;
      if (body[i + 1] == '/') text += body[++i];
      text += prefix + ":";
    }
    pos = end;
  }
  return text + transfer.substr(pos);
}

// The transfer of 100 blocks of the folder's example with errors.
std::string hundredBlocks(const char* folder) {
  return lm_test::makeSammelTransfer(readFile(examplePath(folder, "mit-fehlern.xml")), 100, "T");
}

// Processes both through the host: the variant ends as the plain transfer does, with its tickets
// and findings, and these are findings of a read that succeeded.
void expectReadsAs(const std::string& plain, const std::string& variant) {
  const TempFile plainFile("plain.xml", plain);
  const TempFile variantFile("variant.xml", variant);
  const ProcessRun expected = processTransfer(plainFile.path());
  const ProcessRun run = processTransfer(variantFile.path());
  EXPECT_EQ(expected.readCode, "0 VOPA_OK");
  EXPECT_FALSE(expected.findings.empty());
  EXPECT_EQ(run.host.status, expected.host.status) << run.host.output;
  EXPECT_EQ(run.readCode, expected.readCode);
  EXPECT_EQ(run.processCode, expected.processCode);
  EXPECT_EQ(run.tickets, expected.tickets);
  EXPECT_EQ(run.findings, expected.findings);
}

// Blocks that bind their dataset's namespace to a prefix of their own give the findings the
// same blocks give in the default namespace: each prefix, and each qualified name, is one name
// more in the parser's tables, of no chain of its own.
TEST(HostileInput, APrefixPerBlockReadsAsTheDefaultNamespace) {
  for (const char* folder : {"vgnanmeldungbe_2", "kttanmeldunghh_3"}) {
    SCOPED_TRACE(folder);
    const std::string plain = hundredBlocks(folder);
    const std::string prefixed = prefixedBlocks(plain);
    ASSERT_NE(prefixed.find("<ns100:"), std::string::npos);
    ASSERT_NE(prefixed.find("xmlns:ns100=\""), std::string::npos);
    expectReadsAs(plain, prefixed);
  }
}

// A document type of entities only reads as the transfer without it: a block of each dataset
// folder's transfer of 100 blocks gives the same findings.
TEST(HostileInput, ADocumentTypeOfEntitiesReadsAsWithout) {
  for (const char* folder : {"vgnanmeldungbe_2", "kttanmeldunghh_3"}) {
    SCOPED_TRACE(folder);
    const std::string plain = hundredBlocks(folder);
    std::string declared = plain;
    declared.insert(declared.find("<Kalvor"),
                    "<!DOCTYPE Kalvor [<!ENTITY a 'x'> <!-- c --> <!ENTITY b \"<y/>&a;\">]>\n");
    expectReadsAs(plain, declared);
  }
}

// `count` names of one hash value of the parser as `one` and `other` decode, each in a tag of its
// own followed by `after`, in the header of the example declared `declaration`.
std::string decodedHeader(const std::string& declaration, int count, const std::string& one,
                          const std::string& other, const std::string& after) {
  return replaced(
      inserted(written(collidingNames(count, "n", one, other), "<", after), "</TransferHeader>"),
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", declaration);
}

// The routes a document type, an 8-bit encoding or a tag's attribute names opened to the
// parser's work beyond the length of the text: each is refused at once, through the host and
// through the plug-in alike, at a size that takes the parser seconds where it is not.
TEST(HostileInput, RoutesBeyondLinearAreClosed) {
  const std::vector<std::string> dataset = {"--dataset", "KTTAnmeldungHH_3"};
  const auto inHeader = [](const std::string& elements) {
    return inserted(elements, "</TransferHeader>");
  };
  // 10,000 attributes of X without defaults, and 40,000 X in the header.
  std::string definitions;
  for (int i = 0; i < 10000; ++i)
    definitions += " a" + std::to_string(1000000 + i) + " CDATA #IMPLIED";
  const std::string undefaulted =
      replaced(withEntities("<!ATTLIST X" + definitions + ">", "10001"), "</TransferHeader>",
               written({"X"}, "<", "/>", 40000) + "</TransferHeader>");
  // A default of 80,000 characters on each of 20,000 elements an entity brings, twice.
  const std::string landing =
      withEntities("<!ATTLIST e a CDATA '" + std::string(80000, 'v') + "'><!ENTITY x '" +
                       written({"e"}, "<", "/>", 20000) + "'>",
                   "&x;&x;");
  // An empty parameter entity referred to a million times.
  std::string references = "<!ENTITY % e \"\">";
  for (int i = 0; i < 1000000; ++i) references += "%e;";
  const std::string parameterReferences = withEntities(references, "10001");
  // In windows-1252 the bytes 8A and 9A are U+0160 and U+0161, of one hash value with z and T.
  const std::string windows1252 = decodedHeader("<?xml version=\"1.0\" encoding=\"windows-1252\"?>",
                                                1 << 15, "\x8Az", "\x9AT", "/>");
  // In XML 1.1 the byte 85 of ISO-8859-1 is a line end, which ends the name before it.
  const std::string nextLines =
      decodedHeader("<?xml version=\"1.1\" encoding=\"ISO-8859-1\"?>", 1 << 15, "az", "bT",
                    "\x85"
                    "a=\"1\"/>");
  // 228 attributes of one place of the general scanner's registry, of a prefix of 5,000 letters.
  const std::string prefix(5000, 'p');
  std::string registered = "<Registry xmlns:" + prefix + "=\"urn:p\"";
  for (const std::string& name : lm_test::residueNames(228, 57, prefix + ":a")) {
    registered += " " + name + "=\"1\"";
  }
  const std::string registry = inHeader(written({registered}, "", "/>", 4));
  // A tag of 250 attributes, then 40,000 prefixed tags below 248 levels that declare a prefix
  // each: every name's namespace walks them all, and every tag sweeps the grown registry.
  std::string walks = "<Big";
  for (int i = 0; i < 250; ++i) walks += " a" + std::to_string(i) + "=\"1\"";
  walks += "/>";
  for (int i = 0; i < 248; ++i) walks += "<l xmlns:q" + std::to_string(i) + "=\"urn:q\">";
  walks += written({"<b q0:a=\"\"/>"}, "", "", 40000);
  for (int i = 0; i < 248; ++i) walks += "</l>";
  const std::string deepWalks = inHeader(walks);
  // 100,000 values below 245 levels of names of 8 letters in the Nutzdaten: each value would keep
  // the nest's whole path.
  std::string nest;
  for (int i = 0; i < 245; ++i) nest += "<aaaaaaaa>";
  nest += written({"<b/>"}, "", "", 100000);
  for (int i = 0; i < 245; ++i) nest += "</aaaaaaaa>";
  const std::string deepValues = inserted(nest, "</KTTAnmeldungHH>");
  // 200,000 empty elements below two names of 40 letters the dataset does not know: each would
  // keep a path of about 120 characters for 4 of the text, but the reading stops at the bound on
  // values no rule can use long before.
  const std::string outer = "n0" + std::string(38, 'x');
  const std::string inner = "n1" + std::string(38, 'x');
  const std::string emptyBelowLongNames =
      inserted("<" + outer + "><" + inner + ">" + written({"<u/>"}, "", "", 200000) + "</" + inner +
                   "></" + outer + ">",
               "</Anmeldung_der_KTT>");
  const Row rows[] = {
      {"10,000 attributes without defaults over 40,000 tags, host",
       undefaulted,
       {},
       2,
       {"is not well-formed XML (line 4, column 19: ", kAttributliste}},
      {"10,000 attributes without defaults over 40,000 tags, plug-in",
       undefaulted,
       dataset,
       2,
       {kParseFehler, kAttributliste}},
      {"defaults landing on elements an entity brings, host",
       landing,
       {},
       2,
       {"is not well-formed XML (line 4, column 19: ", kAttributliste}},
      {"defaults landing on elements an entity brings, plug-in",
       landing,
       dataset,
       2,
       {kParseFehler, kAttributliste}},
      {"an empty parameter entity referred to a million times, host",
       parameterReferences,
       {},
       2,
       {"is not well-formed XML (line 4, column 19: ", kParameterEntitaet}},
      {"an empty parameter entity referred to a million times, plug-in",
       parameterReferences,
       dataset,
       2,
       {kParseFehler, kParameterEntitaet}},
      {"32,768 names of one decoded hash value in windows-1252, host",
       windows1252,
       {},
       2,
       {"is not well-formed XML (line 9, column ", kZuVieleGleicheHashwerte}},
      {"32,768 names before XML 1.1 line ends in ISO-8859-1, host",
       nextLines,
       {},
       2,
       {"is not well-formed XML (line 17, column 8: ", kZuVieleGleicheHashwerte}},
      {"228 long attribute names of one place of the registry, host",
       registry,
       {},
       2,
       {"is not well-formed XML (line 9, column ", kZuAehnlicheAttributnamen}},
      {"prefixed tags deep below declarations after a grown registry, host",
       deepWalks,
       {},
       2,
       {"is not well-formed XML (line 9, column ", kZuLangeSuche}},
      {"prefixed tags deep below declarations after a grown registry, plug-in",
       deepWalks,
       dataset,
       2,
       {kParseFehler, kZuLangeSuche}},
      {"100,000 values below a deep nest of long names",
       deepValues,
       {},
       2,
       {kParseFehler, kZuLangePfade}},
      {"200,000 empty elements below two long unknown names",
       emptyBelowLongNames,
       {},
       2,
       {kZuGross}},
      {"228 long attribute names of one place of the registry, plug-in",
       registry,
       dataset,
       2,
       {kParseFehler, kZuAehnlicheAttributnamen}},
  };
  expectOutcomes(rows);
}

// UTF-16 declared in the other byte order than its first bytes', and a text in no encoding the
// host can tell, are refused before the host's parse, at once: the parser would have read on in
// another order than the scan of the markup. The plug-in reads UTF-8 only.
TEST(HostileInput, EncodingsTheScanCannotFollowAreRefused) {
  const std::vector<std::string> dataset = {"--dataset", "KTTAnmeldungHH_3"};
  const std::string bigEndian = "<?xml version=\"1.0\" encoding=\"UTF-16BE\"?>";
  const Row rows[] = {
      {"UTF-16BE after a little-endian mark, host",
       declaredOtherOrder(bigEndian, true, 300, 0),
       {},
       2,
       {"is not well-formed XML (line 1, column 1: the host reads no transfer in UTF-16LE that "
        "declares the encoding 'UTF-16BE', only one that declares UTF-16 or UTF-16LE)"}},
      {"UTF-16BE after a little-endian mark, plug-in",
       declaredOtherOrder(bigEndian, true, 300, 0),
       dataset,
       2,
       {kParseFehler,
        "Falsches Encoding der XML-Daten: \"UTF-16BE\". Erwartetes Encoding ist \"UTF-8\""}},
      {"UTF-16LE after a big-endian mark, host",
       declaredOtherOrder("<?xml version=\"1.0\" encoding=\"UTF-16LE\"?>", false, 300, 0),
       {},
       2,
       {"(line 1, column 1: the host reads no transfer in UTF-16BE that declares the encoding "
        "'UTF-16LE'"}},
      {"the other order by another name, 100,000 declarations over 600,000 elements, host",
       declaredOtherOrder("<?xml version=\"1.0\" encoding=\"UTF16_OppositeEndian\"?>", true, 100000,
                          600000),
       {},
       2,
       {"(line 1, column 1: the host reads no transfer in UTF-16LE that declares the encoding "
        "'UTF16_OppositeEndian'"}},
      // The declared order read inside the version's value: the parser stays in the order of
      // the mark, where the header is not XML.
      {"a declaration hiding the order it declares, 100,000 declarations, host",
       declaredOtherOrder("<?xml version=\"1.0encoding='UTF-16'\" encoding=\"UTF-16BE\"?>", true,
                          100000, 600000),
       {},
       2,
       {"is not well-formed XML (line 1, column "}},
      {"a zero byte, host",
       std::string(1, '\0'),
       {},
       2,
       {"is not well-formed XML (line 1, column 1: the transfer is no XML in an encoding the host "
        "can tell: a zero byte stands among its first four bytes)"}},
      {"a zero byte, plug-in", std::string(1, '\0'), dataset, 2, {kParseFehler}},
  };
  expectOutcomes(rows);
}

// A ticket of newlines and tabs stays one field of one line: the findings are the example's
// own, each on a line of its own.
constexpr const char* kZuVieleElementnamen =
    "Die XML-Daten haben mehr als die erlaubten 65536 verschiedenen Elementnamen";
constexpr const char* kZuVieleUnbekannteWerte =
    " hat die Lieferung mehr als die erlaubten 8192 Werte von Feldern, zu denen es keine "
    "Meta-Informationen gibt";

// The refusal of a text of more than 65,536 distinct element names beyond 2 MB, which may have
// one per 32 bytes.
std::string zuVieleElementnamenIn(const std::string& document) {
  return "Die XML-Daten haben mehr als die erlaubten " + std::to_string(document.size() / 32) +
         " verschiedenen Elementnamen";
}

// The refusal of a transfer beyond 4 MB, which may bring one such value per 512 bytes.
std::string zuVieleUnbekannteWerteIn(const std::string& document) {
  return " hat die Lieferung mehr als die erlaubten " + std::to_string(document.size() / 512) +
         " Werte von Feldern, zu denen es keine Meta-Informationen gibt";
}

// `count` elements `<u0>1</u0>`, `<u1>1</u1>`, ...; of one name `<u>1</u>` when `distinct` is
// false.
std::string unknownElements(int count, bool distinct) {
  std::string elements;
  for (int i = 0; i < count; ++i) {
    const std::string name = distinct ? "u" + std::to_string(i) : "u";
    elements += "<" + name + ">1</" + name + ">";
  }
  return elements;
}

// `outer` elements `<aI>` of `inner` leaves `<bJ>1</bJ>` each: outer times inner distinct paths
// of outer and inner element names.
std::string unknownPaths(int outer, int inner) {
  std::string elements;
  for (int i = 0; i < outer; ++i) {
    elements += "<a" + std::to_string(i) + ">";
    for (int j = 0; j < inner; ++j) {
      elements += "<b" + std::to_string(j) + ">1</b" + std::to_string(j) + ">";
    }
    elements += "</a" + std::to_string(i) + ">";
  }
  return elements;
}

// The valid example of two blocks: the first with one field the dataset does not know, the
// second, of its own ticket, the example's block as `make` turns it.
template <class Make>
std::string secondBlockMade(Make make) {
  const std::string document = valid();
  const std::size_t start = document.find("    <Nutzdatenblock>");
  const std::size_t end =
      document.find("</Nutzdatenblock>") + std::string("</Nutzdatenblock>\n").size();
  const std::string block = document.substr(start, end - start);
  const std::string first =
      replaced(block, "</Anmeldung_der_KTT>", "<Fremd>1</Fremd></Anmeldung_der_KTT>");
  const std::string second = make(replaced(block, "KTT-2025-Q1-0001", "KTT-2025-Q1-0002"));
  return document.substr(0, start) + first + second + document.substr(end);
}

// The same with `elements` at the end of the second block's first element.
std::string secondBlockWith(const std::string& elements) {
  return secondBlockMade([&elements](const std::string& block) {
    return replaced(block, "</Anmeldung_der_KTT>", elements + "</Anmeldung_der_KTT>");
  });
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// Fields the dataset does not know, as a sender writes them by the hundred thousand. Distinct
// element names beyond the bound are refused before the parse, which would keep a declaration
// of each; values of unknown fields are counted as they are read, and the reading refuses the
// block that brings the transfer beyond the bound; below the bounds every field gets its
// finding, and a name written again and again one.
TEST(HostileInput, FieldsTheDatasetDoesNotKnowAreBounded) {
  const std::string one700000 = inserted(unknownElements(700000, false), "</Anmeldung_der_KTT>");
  const std::string distinctInBlock =
      inserted(unknownElements(200000, true), "</Anmeldung_der_KTT>");
  const std::string distinctAfterBlock =
      inserted(unknownElements(200000, true), "</Nutzdatenblock>");
  ASSERT_GT(one700000.size(), std::size_t{8192} * 512);
  const Row rows[] = {
      {"200,000 distinct unknown elements",
       distinctInBlock,
       {},
       2,
       {kParseFehler, zuVieleElementnamenIn(distinctInBlock)}},
      {"200,000 distinct names after the Nutzdaten element",
       distinctAfterBlock,
       {},
       2,
       {kParseFehler, zuVieleElementnamenIn(distinctAfterBlock)}},
      {"65,000 distinct names after the Nutzdaten element",
       inserted(unknownElements(65000, true), "</Nutzdatenblock>"),
       {},
       0,
       {"readNutzdaten: 0 VOPA_OK\n", "process: 0 VOPA_OK\n"}},
      {"65,000 distinct unknown elements",
       inserted(unknownElements(65000, true), "</Anmeldung_der_KTT>"),
       {},
       2,
       {kZuGross, std::string("[ERROR] Mit dem Nutzdatenblock \"KTT-2025-Q1-0001\"") +
                      kZuVieleUnbekannteWerte}},
      {"one unknown name 200,000 times",
       inserted(unknownElements(200000, false), "</Anmeldung_der_KTT>"),
       {},
       2,
       {kZuGross, std::string("[ERROR] Mit dem Nutzdatenblock \"KTT-2025-Q1-0001\"") +
                      kZuVieleUnbekannteWerte}},
      {"one unknown name 700,000 times",
       one700000,
       {},
       2,
       {kZuGross, std::string("[ERROR] Mit dem Nutzdatenblock \"KTT-2025-Q1-0001\"") +
                      zuVieleUnbekannteWerteIn(one700000)}},
      {"one unknown name 8,192 times in the second block after one in the first",
       secondBlockWith(unknownElements(8192, false)),
       {},
       2,
       {kZuGross, std::string("[ERROR] Mit dem Nutzdatenblock \"KTT-2025-Q1-0002\"") +
                      kZuVieleUnbekannteWerte}},
  };
  expectOutcomes(rows);

  const struct {
    const char* name;
    std::string elements;
    std::size_t findings;
  } read[] = {
      {"8,192 distinct unknown elements", unknownElements(8192, true), 8192},
      {"64 times 128 unknown paths", unknownPaths(64, 128), 8192},
      {"one unknown name 8,192 times", unknownElements(8192, false), 1},
  };
  for (const auto& row : read) {
    SCOPED_TRACE(row.name);
    const TempFile transfer("unknown.xml", inserted(row.elements, "</Anmeldung_der_KTT>"));
    const ProcessRun run = processTransfer(transfer.path());
    EXPECT_EQ(run.host.status, 1);
    EXPECT_EQ(run.processCode, "610001002 VOPA_GLOBAL_PRUEF_FEHLER");
    ASSERT_EQ(run.findings.size(), row.findings);
    for (const Finding& finding : run.findings) EXPECT_EQ(finding.regelId, "feldUnbekannt");
  }
}

// What a sender writes again and again at one place of the example that no rule can use: a
// known field written again where it may stand once, with or without its value, a group beyond
// its bound, names the dataset does not know, and such a name with an attribute the format
// refuses.
struct Repeated {
  const char* name;
  const char* anchor;
  bool afterAnchor;  // else before it
  const char* payload;
  // The writings of the payload a rule can still use before the first beyond: the second Tel.
  int usable;
  // Below the bound: the rule of every finding and their number.
  const char* regelId;
  std::size_t findings;
};

constexpr Repeated kRepeated[] = {
    {"an empty field written again", "<Ort>Hamburg</Ort>", true, "<Ort/>", 0, "zuGrosseZeile",
     8192},
    {"a field written again with its value", "<Ort>Hamburg</Ort>", true, "<Ort>Hamburg</Ort>", 0,
     "zuGrosseZeile", 8192},
    {"Tel beyond its bound of 2", "</Tel>", true, "<Tel><NatVorw>040</NatVorw></Tel>", 1,
     "zuGrosseKontextnummer", 8192},
    {"an unknown empty element written again", "</Anmeldung_der_KTT>", false, "<u/>", 0,
     "feldUnbekannt", 1},
    {"an unknown element written again", "</Anmeldung_der_KTT>", false, "<u>1</u>", 0,
     "feldUnbekannt", 1},
    {"an unknown element with an attribute written again", "</Anmeldung_der_KTT>", false,
     "<u a=\"1\"/>", 0, "", 0},
};

// The block's text with the payload `count` times at its place.
std::string withRepeated(const std::string& block, const Repeated& shape, int count) {
  std::string payload;
  for (int i = 0; i < count; ++i) payload += shape.payload;
  const std::size_t at = block.find(shape.anchor);
  if (at == std::string::npos) return "";
  std::string text = block;
  return text.insert(at + (shape.afterAnchor ? std::string(shape.anchor).size() : 0), payload);
}

// The valid example with the payload in its block, or, when `second`, in a second block.
std::string transferWith(const Repeated& shape, int count, bool second) {
  if (!second) return withRepeated(valid(), shape, count);
  return secondBlockMade(
      [&](const std::string& block) { return withRepeated(block, shape, count); });
}

// Every command refuses a transfer whose blocks bring more than 8,192 values no rule can use,
// at the value beyond, in the block that brings it (after the one in the block before), and
// keeps nothing of it: the reading counts them and refuses, so that no command holds them or
// makes a finding of each. At the bound the transfer is read, each such value has its finding
// and the print prints it; a reader error in every element is listed for the first hundred and
// counted for the rest.
TEST(HostileInput, ValuesNoRuleCanUseAreBoundedInEveryCommand) {
  constexpr int kBound = 8192;
  for (const Repeated& shape : kRepeated) {
    SCOPED_TRACE(shape.name);
    for (const bool second : {false, true}) {
      SCOPED_TRACE(second ? "after a block" : "in the first block");
      // The block before brings one of them.
      const int count = kBound + shape.usable + (second ? 0 : 1);
      const TempFile transfer("repeated.xml", transferWith(shape, count, second));
      const std::string out =
          (std::filesystem::path(transfer.path()).parent_path() / "repeated-out").string();
      const std::string refusal = std::string("[ERROR] Mit dem Nutzdatenblock \"KTT-2025-Q1-000") +
                                  (second ? "2" : "1") + "\"" + kZuVieleUnbekannteWerte;
      const std::vector<std::vector<std::string>> commands = {
          {"read"}, {"process"}, {"print", "--out", out}, {"transform"}};
      for (std::vector<std::string> arguments : commands) {
        SCOPED_TRACE(arguments.front());
        arguments.insert(arguments.begin(), {"--log-level", "4"});
        arguments.push_back(transfer.path());
        const HostRun run = runHost(arguments);
        EXPECT_EQ(run.status, 2) << run.output;
        EXPECT_NE(run.output.find(kZuGross), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(refusal), std::string::npos) << run.output;
        EXPECT_EQ(occurrences(run.output, "\n"), 4u) << run.output;
      }
      EXPECT_FALSE(std::filesystem::exists(out));
    }
    const TempFile transfer("repeated.xml", transferWith(shape, kBound + shape.usable, false));
    const ProcessRun run = processTransfer(transfer.path(), {"--log-level", "4"});
    if (*shape.regelId == 0) {
      EXPECT_EQ(run.host.status, 2);
      EXPECT_NE(run.host.output.find(kParseFehler), std::string::npos);
      EXPECT_NE(run.host.output.find("Das Einlesen durch den IXU-Reader hat 8192 Fehler geliefert"),
                std::string::npos);
      EXPECT_EQ(occurrences(run.host.output, "Einlesefehler: Code InvalidAttributesPresent"), 100u);
      EXPECT_NE(run.host.output.find("Einlesefehler: 8092 weitere nicht aufgefuehrt"),
                std::string::npos);
      continue;
    }
    EXPECT_EQ(run.host.status, 1) << run.host.output;
    EXPECT_EQ(run.readCode, "0 VOPA_OK");
    EXPECT_EQ(run.processCode, "610001002 VOPA_GLOBAL_PRUEF_FEHLER");
    ASSERT_EQ(run.findings.size(), shape.findings);
    for (const Finding& finding : run.findings) EXPECT_EQ(finding.regelId, shape.regelId);
    // The other commands read it too; the print prints it with its findings.
    const HostRun read = runHost({"read", transfer.path()});
    EXPECT_EQ(read.status, 0) << read.output;
    EXPECT_NE(read.output.find("readNutzdaten: 0 VOPA_OK\n"), std::string::npos);
    const std::string out =
        (std::filesystem::path(transfer.path()).parent_path() / "repeated-out").string();
    const HostRun print = runHost({"print", "--out", out, transfer.path()});
    EXPECT_EQ(print.status, 1) << print.output;
    EXPECT_NE(print.output.find("print: 0 VOPA_OK\n"), std::string::npos) << print.output;
    std::filesystem::remove_all(out);
  }
}

// Each log line goes to standard error in one write, however many the run logs: a line in
// parts costs a system call per part and mixes with what others write there.
TEST(HostileInput, EachLogLineIsOneWrite) {
  if (std::system("command -v strace >/dev/null 2>&1") != 0) GTEST_SKIP() << "no strace";
  const TempFile transfer("repeated.xml",
                          inserted(unknownElements(2000, false), "</Anmeldung_der_KTT>"));
  const TempFile trace("writes.trace", "");
  const HostRun run =
      runHostTracingWrites(trace.path(), {"--log-level", "3", "process", transfer.path()});
  ASSERT_EQ(run.status, 1) << run.output;
  const std::size_t lines = occurrences(run.errors, "\n");
  ASSERT_GE(lines, 2000u);
  EXPECT_EQ(occurrences(run.errors, "[WARN] Unbekanntes Feld \"/Anmeldung_der_KTT/u\""), 2000u);
  const std::string writes = readFile(trace.path());
  EXPECT_EQ(occurrences(writes, "write(2, "), lines);
}

TEST(HostileInput, TicketCannotForgeFindings) {
  const std::string ticket = "KTT\nFehler\tX\t/f\tR1\tgefaelscht\n";
  const std::string document = replaced(readFile(examplePath("mit-fehlern.xml")),
                                        "<NutzdatenTicket>", "<NutzdatenTicket>" + ticket);
  ASSERT_FALSE(document.empty());
  const TempFile transfer("forged.xml", document);
  const ProcessRun run = processTransfer(transfer.path());
  EXPECT_EQ(run.host.status, 1) << run.host.output;
  ASSERT_FALSE(run.findings.empty());
  std::istringstream lines(run.host.output);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_NE(line.rfind("Fehler\tX", 0), 0u) << line;
    if (line.rfind("Fehler\t", 0) == 0 || line.rfind("Hinweis\t", 0) == 0) {
      EXPECT_EQ(line.substr(line.find('\t') + 1, 3), "KTT") << line;
      EXPECT_NE(line.find("KTT\\nFehler\\tX\\t/f\\tR1\\tgefaelscht\\n"), std::string::npos) << line;
    }
  }
}

}  // namespace
}  // namespace vopa::e2e
