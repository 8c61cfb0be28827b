/*
 * Checks the error catalogue as a JSON document and as filled maps: the built document is
 * complete, parsing it gives the same maps as filling them directly, and inconsistent or broken
 * documents are refused. Small helpers assemble JSON by hand, so a test can start from a complete
 * set of runtime entries and add the one entry that matters.
 */
#include "kalvorrules/formats/Fehlerkatalog.h"

#include <gtest/gtest.h>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

namespace kalvorrules_54_0 {
namespace {

// Parse failures are expected to begin with this text, so it is kept in one place.
const std::string kPrefix = "Fehler beim Initialisieren der Fehlertexte: ";

std::string runtimeEntry(int id, const std::string& text = "Text") {
  return "{\"runtimeFormalError\": " + std::to_string(id) +
         ", \"fieldtype\": null, \"errorKey\": \"k\", \"description\": \"d\", \"errorText\": \"" +
         text + "\"}";
}

// The text uses the placeholder FeldSchluessel, which parsing has to convert to fieldName.
std::string vordefiniertEntry(const std::string& key, int id) {
  return "{\"feldTypVordefiniertFehlerId\": " + std::to_string(id) +
         ", \"fieldtype\": \"T\", \"errorKey\": \"" + key +
         "\", \"description\": \"d\", \"errorText\": \"Feld '$<FeldSchluessel>$': x\"}";
}

// A document with runtime entries 1 to count, followed by the given entries.
std::string document(int count, const std::string& extra = "") {
  std::string entries;
  // A comma goes before each entry but the first. The extra entries get one only if something
  // precedes them, so a count of 0 also gives valid JSON.
  for (int id = 1; id <= count; ++id) {
    entries += (id > 1 ? "," : "") + runtimeEntry(id);
  }
  if (!extra.empty()) {
    entries += (entries.empty() ? "" : ",") + extra;
  }
  return "{\"formalErrors\": [" + entries + "], \"parameters\": []}";
}

// Gives the message of the refusal, or a marker if the document was accepted. The parsed texts are
// thrown away.
std::string parseError(const std::string& doc) {
  Fehlertexte texte;
  try {
    parseFehlerkatalog(doc, texte);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "<no exception>";
}

TEST(Fehlerkatalog, BuiltDocumentHoldsEveryEntry) {
  boost::property_tree::ptree tree;
  std::istringstream in(buildFehlerkatalog());
  boost::property_tree::read_json(in, tree);
  // The first two numbers are the entries with a runtime id and those with a predefined-type id.
  // The document holds more entries than the maps, since parsing skips entries without a usable
  // id.
  EXPECT_EQ(tree.get_child("formalErrors").size(), 97u + 35u + 32u);
  EXPECT_EQ(tree.get_child("parameters").size(), 28u);

  Fehlertexte texte;
  parseFehlerkatalog(buildFehlerkatalog(), texte);
  EXPECT_EQ(texte.runtimeFehler.size(), 97u);
  EXPECT_EQ(texte.runtimeFehler.begin()->first, 1);
  EXPECT_EQ(texte.runtimeFehler.rbegin()->first, 97);
  // This counts keys, not entries: ids that share a key sit in one inner map, such as the four of
  // ungueltigeIBAN.
  EXPECT_EQ(texte.vordefinierteFehler.size(), 18u);
  EXPECT_EQ(texte.vordefinierteFehler.at("ungueltigeIBAN").size(), 4u);
}

// The lookup fills its texts from the tables instead of parsing the document written from them.
TEST(Fehlerkatalog, FillFromTablesGivesWhatTheDocumentParses) {
  Fehlertexte geparst;
  parseFehlerkatalog(buildFehlerkatalog(), geparst);
  Fehlertexte gefuellt;
  // Filling must replace old content, so both maps first get an entry that the tables do not
  // contain.
  gefuellt.runtimeFehler.emplace(500, "left over");
  gefuellt.vordefinierteFehler["left over"].emplace(1, "x");
  fillFehlertexte(gefuellt);
  EXPECT_EQ(gefuellt.runtimeFehler, geparst.runtimeFehler);
  EXPECT_EQ(gefuellt.vordefinierteFehler, geparst.vordefinierteFehler);
}

TEST(Fehlerkatalog, ConvertsPlaceholdersAndSkipsEntriesWithoutId) {
  // The first entry has no id property at all, and the second has one that is not a number.
  // Neither is an error; both are passed over.
  const std::string skipped =
      "{\"fieldtype\": \"Zahl\", \"errorKey\": \"zahlMitPlus\", \"description\": \"d\", "
      "\"errorText\": \"t\"},"
      "{\"runtimeFormalError\": \"keine Zahl\", \"fieldtype\": null, \"errorKey\": \"\", "
      "\"description\": \"d\", \"errorText\": \"t\"}";
  Fehlertexte texte;
  parseFehlerkatalog(document(97, vordefiniertEntry("ungueltigeX", -1) + "," + skipped), texte);
  EXPECT_EQ(texte.runtimeFehler.size(), 97u);
  EXPECT_EQ(texte.vordefinierteFehler.at("ungueltigeX").at(-1), "Feld '$<fieldName>$': x");
  EXPECT_EQ(texte.vordefinierteFehler.count("zahlMitPlus"), 0u);
}

TEST(Fehlerkatalog, RefusesInconsistentDocuments) {
  struct Case {
    std::string doc;
    std::string message;
  };
  const std::string allIdsAlone =
      kPrefix +
      "feldTypVordefiniertFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS muß einziger Eintrag in der "
      "FehlerIdZuFehlertextMap sein";
  // An entry for all ids must be alone under its key, whichever of the two comes first. The
  // runtime ids must be exactly 1 to 97: 96 entries are too few and an added 98 is one too many,
  // and both give the same message.
  const Case cases[] = {
      {document(97, vordefiniertEntry("k", -1) + "," + vordefiniertEntry("k", 601)), allIdsAlone},
      {document(97, vordefiniertEntry("k", 601) + "," + vordefiniertEntry("k", -1)), allIdsAlone},
      {document(97, vordefiniertEntry("k", 601) + "," + vordefiniertEntry("k", 601)),
       kPrefix + "Mehrmals verwendete feldTypVordefiniertFehlerId 601"},
      {document(97, runtimeEntry(5)), kPrefix + "Mehrmals verwendeter runtimeFormalError 5"},
      {document(96), kPrefix + "Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden."},
      {document(97, runtimeEntry(98)),
       kPrefix + "Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parseError(c.doc), c.message);
  }
}

TEST(Fehlerkatalog, WrapsPropertyTreeErrors) {
  // In turn these are cut-off JSON, a document without the formalErrors list, and an entry without
  // its errorText.
  const std::string docs[] = {
      "{\"formalErrors\": [",
      "{\"parameters\": []}",
      "{\"formalErrors\": [{\"runtimeFormalError\": 1, \"errorKey\": \"k\"}]}",
  };
  for (const std::string& doc : docs) {
    const std::string message = parseError(doc);
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix. Property tree errors are themselves runtime errors and would be caught unwrapped
    // too; the prefix tells the two apart.
    EXPECT_EQ(message.rfind(kPrefix, 0), 0u) << message;
    // The message must be longer than the prefix, so that some detail of the cause follows it.
    EXPECT_GT(message.size(), kPrefix.size()) << message;
  }
}

// Parsing into maps that are already in use must drop their old entries; otherwise the stray id
// 500 would remain beside the 97 real ones.
TEST(Fehlerkatalog, ParseStartsFromEmptyMaps) {
  Fehlertexte texte;
  texte.runtimeFehler[500] = "alt";
  texte.vordefinierteFehler["alt"][1] = "alt";
  parseFehlerkatalog(buildFehlerkatalog(), texte);
  EXPECT_EQ(texte.runtimeFehler.count(500), 0u);
  EXPECT_EQ(texte.vordefinierteFehler.count("alt"), 0u);
}

}  // namespace
}  // namespace kalvorrules_54_0
