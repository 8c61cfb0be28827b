/*
 * Covers the text format in its forms: free text with pattern and length, closed lists, open lists
 * and lists read from a table. The check tables pair a value with the key and text of the one
 * finding it may cause, which also fixes the order in which the rules are applied. With
 * KonvertiereEnumerationen set, check and convert work on the display texts of a closed list
 * instead of its stored values. The later tests cover ordering, parameters, categories and the
 * refusal of definitions or tables that do not fit together.
 */
#include "kalvorrules/formats/FormatDefinitionString.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/kalvorrules/formats/FormatCheckRun.h"
#include "tests/kalvorrules/meta/CompressedTable.h"

namespace kalvorrules_54_0 {
namespace {

using testing::FormatCheckRun;
using testing::information;
using testing::isTextOf;
using Texte = std::vector<std::string>;

// The null pointer ends the list, as no length is passed along. Five values stand before it but
// only four display texts exist, so '0' has none: it converts to itself and is refused when check
// expects display texts.
const char* const kQuartale[] = {"1", "2", "3", "4", "0", nullptr};
const char* const kQuartalTexte[] = {"1. Quartal", "2. Quartal", "3. Quartal", "4. Quartal",
                                     nullptr};
const FormatStringDef kVorname = {-1, 72, 1, 72, "", "", false, false};
// The pattern has to cover the whole value: '12a' is refused although it begins with digits.
const FormatStringDef kHausNr = {
    -1, 4, 1, 4, "[0-9]+", "Das Feld '$Feld$' darf nur Ziffern enthalten.", false, false};
// The pattern needs at least two digits and allows one hyphen between digits. So '12' passes,
// while '1', '-12', '12-' and '1--2' do not.
const FormatStringDef kRufNr = {
    -1,    13,           2,
    13,    "\\d+-?\\d+", "Bitte geben Sie im Feld '$Feld$' eine maximal 13-stellige Rufnummer ein.",
    false, false};
// The maximum in force is the 4 and not the later 10, as the finding for too long a value names 4.
// CR LF counts as one character: 'ab', CR LF and 'c' are five bytes but length 4 and pass, while
// one more letter makes 5 and fails.
const FormatStringDef kDateiinhalt = {-1, 4, 1, 10, "", "", true, true};
const FormatStringDef kMindestens3 = {3, 10, 3, 10, "", "", false, false};
const FormatEnumerationDef kAnmZR = {"", kQuartale, kQuartalTexte, nullptr, nullptr, ""};
// The open list does not restrict the values, so 'Utopia' passes; the maximum of 50 still applies.
const FormatOffeneEnumerationDef kStaat = {50, kQuartale};

// Takes a string and not a char, so that a letter of two UTF-8 bytes can be repeated whole.
std::string repeat(const std::string& piece, std::size_t n) {
  std::string text;
  for (std::size_t i = 0; i < n; ++i) text += piece;
  return text;
}

// Points to a format owned by the test, which must therefore be declared before the table and
// outlive it.
struct CheckRow {
  const FormatDefinitionString* format;
  bool konvertiere;  // KonvertiereEnumerationen set
  std::string value;
  const char* key;  // "" when valid
  std::int32_t id;  // catalogue text of the finding, 0 for the format's own text
  // Fragment the message must contain. An empty one is found in every string and so demands
  // nothing.
  std::string shown;
};

TEST(FormatDefinitionString, ChecksLineBreaksPatternListAndLength) {
  const FormatDefinitionString vorname(kVorname);
  const FormatDefinitionString hausNr(kHausNr);
  const FormatDefinitionString rufNr(kRufNr);
  const FormatDefinitionString dateiinhalt(kDateiinhalt);
  const FormatDefinitionString mindestens3(kMindestens3);
  const FormatDefinitionString anmZR(kAnmZR);
  const FormatDefinitionString staat(kStaat);
  // Length counts characters and not bytes: 72 times an a umlaut is 144 bytes and passes, 73 times
  // is too long. Where several rules fail, one finding decides: 73 letters with a newline give
  // stringMitNewline and not stringZuLang. With conversion on, '1. Quartal' passes and the stored
  // '1' is refused.
  const CheckRow rows[] = {
      {&vorname, false, "Anna", "", 0, ""},
      {&vorname, false, "a\nb", "stringMitNewline", 48, ""},
      {&vorname, false, "a\rb", "stringMitNewline", 48, ""},
      {&vorname, false, repeat("\xC3\xA4", 72), "", 0, ""},
      {&vorname, false, repeat("\xC3\xA4", 73), "stringZuLang", 47, "72"},
      {&vorname, false, repeat("a", 73) + "\n", "stringMitNewline", 48, ""},
      {&dateiinhalt, false, "ab\r\nc", "", 0, ""},
      {&dateiinhalt, false, "ab\r\ncd", "stringZuLang", 47, "4"},
      {&mindestens3, false, "ab", "stringZuKurz", 46, "3"},
      {&hausNr, false, "12", "", 0, ""},
      {&hausNr, false, "12a", "stringFalschesMuster", 0, "darf nur Ziffern enthalten."},
      {&hausNr, false, "12345", "stringZuLang", 47, "4"},
      {&rufNr, false, "12", "", 0, ""},
      {&rufNr, false, "040-1234567", "", 0, ""},
      {&rufNr, false, "1", "stringFalschesMuster", 0, "13-stellige Rufnummer"},
      {&rufNr, false, "-12", "stringFalschesMuster", 0, "13-stellige Rufnummer"},
      {&rufNr, false, "12-", "stringFalschesMuster", 0, "13-stellige Rufnummer"},
      {&rufNr, false, "1--2", "stringFalschesMuster", 0, "13-stellige Rufnummer"},
      {&rufNr, false, "040-12345678901", "stringZuLang", 47, "13"},
      // The pattern before the length: a long run of digits gets the pattern's finding.
      {&rufNr, false, repeat("1", 99998) + "x", "stringFalschesMuster", 0, "13-stellige Rufnummer"},
      {&rufNr, false, repeat("1", 99999), "stringZuLang", 47, "13"},
      {&anmZR, false, "1", "", 0, ""},
      {&anmZR, false, "0", "", 0, ""},
      {&anmZR, false, "1. Quartal", "stringFalschesMuster", 97, ""},
      {&anmZR, true, "1. Quartal", "", 0, ""},
      {&anmZR, true, "1", "stringFalschesMuster", 97, ""},
      {&anmZR, true, "0", "stringFalschesMuster", 97, ""},
      {&staat, false, "Utopia", "", 0, ""},
      {&staat, false, repeat("x", 50), "", 0, ""},
      {&staat, false, repeat("x", 51), "stringZuLang", 47, "50"},
  };
  for (const CheckRow& row : rows) {
    FormatCheckRun run(row.konvertiere ? information({{"KonvertiereEnumerationen", "j"}})
                                       : DarstellungsInformation());
    const bool valid = row.key[0] == '\0';
    EXPECT_EQ(run.check(*row.format, row.value), valid ? 0 : 1) << row.value;
    if (valid) {
      EXPECT_EQ(run.count(), 0u) << row.value;
      continue;
    }
    // A failed ASSERT leaves the whole test, so later rows do not run. Key and text below can only
    // be judged if there is exactly one finding.
    ASSERT_EQ(run.count(), 1u) << row.value;
    EXPECT_EQ(run.lastKey(), row.key) << row.value;
    // With id 0 the text comes from the format definition, so there is no catalogue entry to
    // compare and the fragment has to suffice.
    if (row.id != 0) {
      EXPECT_TRUE(isTextOf(row.id, run.lastText())) << run.lastText();
    }
    EXPECT_NE(run.lastText().find(row.shown), std::string::npos) << run.lastText();
    // Proves that the field placeholder was replaced by the path of this occurrence, still
    // enclosed in dollar signs.
    EXPECT_NE(run.lastText().find("$" + run.path() + "$"), std::string::npos) << run.lastText();
  }
}

TEST(FormatDefinitionString, ErrorTextsFillValueAndField) {
  // The two placeholders are filled differently: '$Feld.Wert$' gives way to the bare value,
  // dollars included, while '$Feld$' keeps its dollars around the path.
  const FormatEnumerationDef eigenerText = {
      "Der Wert '$Feld.Wert$' passt nicht zu $Feld$.", kQuartale, nullptr, nullptr, nullptr, ""};
  const FormatStringDef ohneText = {-1, 4, 1, 4, "[0-9]+", "", false, false};
  struct Row {
    FormatDefinitionString format;
    const char* value;
    std::string expected;  // with @ for the occurrence's path
  };
  const Row rows[] = {
      {FormatDefinitionString(eigenerText), "9", "Der Wert '9' passt nicht zu $@$."},
      {FormatDefinitionString(kAnmZR), "9",
       "Das Feld '$@$' enth\xC3\xA4lt einen ung\xC3\xBCltigen Wert."},
      {FormatDefinitionString(ohneText), "x", ""},
  };
  for (const Row& row : rows) {
    FormatCheckRun run;
    EXPECT_EQ(run.check(row.format, row.value), 1);
    std::string expected = row.expected;
    // The path comes from the run, so the table holds '@' in its place. Only the first '@' is
    // replaced, so an expected text may contain just one.
    if (const auto at = expected.find('@'); at != std::string::npos) {
      expected.replace(at, 1, run.path());
    }
    EXPECT_EQ(run.lastText(), expected);
    EXPECT_EQ(run.lastKey(), "stringFalschesMuster");
  }
}

TEST(FormatDefinitionString, SuppressedFindingIsOnlyReturned) {
  const FormatDefinitionString format(kVorname);
  FormatCheckRun run;
  // Suppression leaves the return value at 1 and omits the recording. Both calls share the run, so
  // the final count of 0 covers the line break and the length.
  EXPECT_EQ(run.check(format, "a\nb", true), 1);
  EXPECT_EQ(run.check(format, repeat("a", 73), true), 1);
  EXPECT_EQ(run.count(), 0u);
}

TEST(FormatDefinitionString, PatternThatDoesNotCompileFailsTheCheck) {
  const FormatStringDef kaputt = {-1, 4, 1, 4, "[0-9", "", false, false};
  FormatCheckRun run;
  // The bracket is never closed. A broken pattern must surface as an exception and not as a
  // finding against the value; the format is built inside the macro, so the constructor or check
  // may throw it.
  EXPECT_THROW(run.check(FormatDefinitionString(kaputt), "1"), std::runtime_error);
}

TEST(FormatDefinitionString, ConvertsEnumerationValuesOnlyWhenAsked) {
  const FormatDefinitionString anmZR(kAnmZR);
  const DarstellungsInformation info = information({{"KonvertiereEnumerationen", "j"}});
  const DarstellungsOptionen konvertiere('.', &info, 2024);
  // Having no display information at all must act like conversion that was not asked for.
  const DarstellungsOptionen nicht('.', nullptr, 2024);
  // Values without a counterpart pass unchanged: '0' has no display text, and '2' is not a display
  // text that could be read back.
  const testing::ConvertRow rows[] = {
      {&konvertiere, true, "1", "1. Quartal"},
      {&konvertiere, true, "0", "0"},
      {&konvertiere, false, "2. Quartal", "2"},
      {&konvertiere, false, "2", "2"},
      {&nicht, true, "1", "1"},
      {&nicht, false, "1. Quartal", "1. Quartal"},
  };
  for (const testing::ConvertRow& row : rows) {
    EXPECT_EQ(anmZR.convert(row.value, row.options, row.toDisplay, nullptr), row.expected);
  }
  // Free text has no list to look in, so '1' stays as it is even with conversion on.
  EXPECT_EQ(FormatDefinitionString(kVorname).convert("1", &konvertiere, true, nullptr), "1");
}

TEST(FormatDefinitionString, ComparesByListPositionOrIgnoringCase) {
  // The list runs opposite to text order, so ordering by position and ordering by text give
  // different answers for '2' and '1'.
  const char* const werte[] = {"5", "2", "1", nullptr};
  const FormatEnumerationDef liste = {"", werte, nullptr, nullptr, nullptr, ""};
  const FormatOffeneEnumerationDef offen = {10, werte};
  const FormatDefinitionString enumeration(liste);
  const FormatDefinitionString text(kVorname);
  const FormatDefinitionString offeneListe(offen);
  struct Row {
    const FormatDefinitionString* format;
    const char* a;
    const char* b;
    std::int32_t expected;
  };
  // In the closed list '2' at index 1 precedes '1' at index 2; unlisted values follow listed ones
  // and equal each other. The open list compares as text instead, which puts '2' after '1'. In
  // free text the a umlaut sorts before 'A', although its first byte 0xC3 exceeds 0x41 when read
  // as unsigned, so a change to unsigned bytes would reverse that row.
  const Row rows[] = {
      {&enumeration, "2", "1", -1}, {&enumeration, "1", "5", 1}, {&enumeration, "7", "8", 0},
      {&enumeration, "1", "7", -1}, {&text, "abc", "ABC", 0},    {&text, "a", "b", -1},
      {&text, "ab", "a", 1},        {&text, "a_", "A[", 1},      {&text, "\xC3\xA4", "A", -1},
      {&offeneListe, "2", "1", 1},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(row.format->compare(row.a, row.b), row.expected) << row.a << " " << row.b;
  }
}

TEST(FormatDefinitionString, AnswersItsParametersPerForm) {
  const char* const finanzamt[] = {"2210", nullptr};
  const char* const hamburg[] = {"Hamburg", nullptr};
  const FormatEnumerationDef finanzamtDef = {"", finanzamt, hamburg, nullptr, nullptr, "2210"};
  const FormatDefinitionString vorname(kVorname);
  const FormatDefinitionString mindestens3(kMindestens3);
  const FormatDefinitionString fa(finanzamtDef);
  const FormatDefinitionString staat(kStaat);

  // The held type depends on the definition: kVorname, whose first number is -1, answers with
  // std::int64_t, while kMindestens3, whose first number is 3, answers with std::int32_t. A cast
  // to the wrong width throws boost::bad_any_cast.
  EXPECT_EQ(boost::any_cast<std::int64_t>(vorname.getWert("MinLaenge")), 1);
  EXPECT_EQ(boost::any_cast<std::int32_t>(mindestens3.getWert("MinLaenge")), 3);
  EXPECT_EQ(boost::any_cast<std::int32_t>(fa.getWert("MinLaenge")), 1);
  EXPECT_EQ(boost::any_cast<std::int32_t>(vorname.getWert("MaxLaenge")), 72);
  // A closed list answers -1 and not an empty any, so a caller must not use the result as a length
  // without testing it.
  EXPECT_EQ(boost::any_cast<std::int32_t>(fa.getWert("MaxLaenge")), -1);
  EXPECT_EQ(boost::any_cast<std::int32_t>(staat.getWert("MaxLaenge")), 50);
  EXPECT_EQ(vorname.getMinLaenge(), 1);
  EXPECT_EQ(staat.getMaxLaenge(), 50);
  EXPECT_EQ(staat.getMinLaenge(), -1);

  // Free text answers this key with an empty any, while the enumeration below holds a string.
  // Callers need to test empty() before they cast.
  EXPECT_TRUE(vorname.getWert("Fehlertext").empty());
  EXPECT_EQ(boost::any_cast<std::string>(fa.getWert("Fehlertext")), "");
  EXPECT_EQ(boost::any_cast<std::string>(fa.getWert("SValue")), "2210");
  EXPECT_TRUE(FormatDefinitionString(kAnmZR).getWert("SValue").empty());
  EXPECT_EQ(boost::any_cast<Texte>(fa.getWert("EnumerationWerte")), Texte{"2210"});
  EXPECT_EQ(boost::any_cast<Texte>(fa.getWert("EnumerationOberflaechenwerte")), Texte{"Hamburg"});
  // Counts the entries of kQuartale up to, but without, the closing null pointer.
  EXPECT_EQ(boost::any_cast<Texte>(staat.getWert("EnumerationWerte")).size(), 5u);
  EXPECT_TRUE(staat.getWert("EnumerationOberflaechenwerte").empty());
  // Keys are matched by exact case: 'feldtyp' finds nothing, although 'Feldtyp' is a known key.
  for (const char* key : {"Nachkommastellen", "Format", "WertWahr", "feldtyp"}) {
    EXPECT_TRUE(vorname.getWert(key).empty()) << key;
  }
  EXPECT_EQ(vorname.getLeerwert(nullptr, nullptr), "");
  EXPECT_TRUE(FormatDefinitionString(kDateiinhalt).isUngeprueft());
  EXPECT_FALSE(vorname.isUngeprueft());
}

TEST(FormatDefinitionString, EnumerationCategoriesByValue) {
  const char* const werte[] = {"A", "B", nullptr};
  const char* const namen[] = {"k1", "k2", nullptr};
  // A flat grid with one row per value and one column per name. 'B' is value 1 and 'k2' is name 1,
  // so their entry is at 1 * 2 + 1 = 3, which is 'b2'.
  const char* const kategorien[] = {"a1", "a2", "b1", "b2", nullptr};
  const FormatDefinitionString format(
      FormatEnumerationDef{"", werte, nullptr, namen, kategorien, ""});
  EXPECT_EQ(format.getKategorieWert("B", "k2"), "b2");
  EXPECT_EQ(format.getKategorieWert("A", "k1"), "a1");
  // An unknown category or an unknown value gives an empty string and no exception.
  EXPECT_EQ(format.getKategorieWert("A", "k3"), "");
  EXPECT_EQ(format.getKategorieWert("C", "k1"), "");
  using Kategorien = std::map<std::string, std::map<std::string, std::string>>;
  EXPECT_EQ(
      boost::any_cast<Kategorien>(format.getWert("EnumerationCategoryValues")).at("B").at("k1"),
      "b1");

  // Two values with two names need four entries. With three the constructor throws, so no format
  // exists in which 'B' lacks its 'k2'.
  const char* const zuWenige[] = {"a1", "a2", "b1", nullptr};
  EXPECT_THROW(
      FormatDefinitionString(FormatEnumerationDef{"", werte, nullptr, namen, zuWenige, ""}),
      std::out_of_range);
}

// Provides three small tables and a cache from which the formats are built. GoogleTest creates a
// new fixture object for each test, so the cache is not shared between tests. Members are
// initialised in the order of their declaration: the tables must come before defs, which reads
// their def members, and defs before the cache, which is built on it.
class TableBackedEnumeration : public ::testing::Test {
 protected:
  // 'DE' stands in two rows with different display texts, which lets the tests show how a repeated
  // value is treated.
  const testing::CompressedTable laender{
      "Laender",
      "Code;Code_Display;Code.Kontinent;Region\n"
      "DE;Deutschland;Europa;EU\nAT;Oesterreich;Europa;EU\nUS;USA;Amerika;NA\n"
      "DE;Deutschland2;Europa;EU\n"};
  const testing::CompressedTable ohneAnzeige{"Codes", "Code;Code;Region\nA;B;EU\n"};
  // The header names Code twice but Code_Display once, so the row has two values for a single
  // display text.
  const testing::CompressedTable schief{"Schief", "Code;Code_Display;Code\nA;a;B\n"};
  // The end marker has to stay last, and the array size of 4 includes it.
  const TabellenDef defs[4] = {laender.def, ohneAnzeige.def, schief.def, testing::kTabellenEnde};
  const ITableCache cache{defs};
  const char* const region[2] = {"Region", nullptr};
};

TEST_F(TableBackedEnumeration, TakesValuesDisplayTextsAndGroupsFromTheTable) {
  const FormatDefinitionString format(FormatTabellenEnumerationDef{"", "Laender", "Code", region},
                                      cache);
  // The repeated 'DE' is listed once, at the place of its first row and with the display text of
  // that row.
  EXPECT_EQ(boost::any_cast<Texte>(format.getWert("EnumerationWerte")), (Texte{"DE", "AT", "US"}));
  EXPECT_EQ(boost::any_cast<Texte>(format.getWert("EnumerationOberflaechenwerte")),
            (Texte{"Deutschland", "Oesterreich", "USA"}));
  EXPECT_EQ(boost::any_cast<std::string>(format.getWert("Feldtyp")), "Enumeration");
  // The group is matched against the Region column named at construction. 'EU' selects the rows of
  // DE and AT; the set removes the repeated DE and sorts AT first.
  EXPECT_EQ(format.getTableValues({"EU"}), (std::set<std::string>{"AT", "DE"}));
  EXPECT_TRUE(format.getTableValues({"XX"}).empty());
  // The category 'Kontinent' is read from the column 'Code.Kontinent', which is the value column's
  // name, a point and the category.
  EXPECT_EQ(format.getKategorieWert("US", "Kontinent"), "Amerika");
  EXPECT_EQ(format.getKategorieWert("US", "Sprache"), "");
  EXPECT_EQ(format.getKategorieWert("FR", "Kontinent"), "");

  const DarstellungsInformation info = information({{"KonvertiereEnumerationen", "j"}});
  const DarstellungsOptionen konvertiere('.', &info, 2024);
  EXPECT_EQ(format.convert("DE", &konvertiere, true, nullptr), "Deutschland");
  // The second text for 'DE' is missing from the display list above but still converts back, so
  // reading back accepts more texts than the list shows.
  EXPECT_EQ(format.convert("Deutschland2", &konvertiere, false, nullptr), "DE");

  FormatCheckRun plain;
  EXPECT_EQ(plain.check(format, "AT"), 0);
  EXPECT_EQ(plain.check(format, "FR"), 1);
  EXPECT_TRUE(isTextOf(97, plain.lastText()));
  FormatCheckRun converted(info);
  EXPECT_EQ(converted.check(format, "Oesterreich"), 0);
  EXPECT_EQ(converted.check(format, "AT"), 1);
}

TEST_F(TableBackedEnumeration, RefusesTablesThatDoNotFit) {
  struct Row {
    FormatTabellenEnumerationDef def;
    const char* message;
  };
  const char* const fehlt[] = {"Fehlt", nullptr};
  // The wording is compared exactly, so it must not depend on the at() of a standard container,
  // whose message differs between standard libraries.
  const Row outOfRange[] = {
      {{"", "Fehlt", "Code", nullptr}, "invalid map<K, T> key"},
      {{"", "Laender", "Fehlt", nullptr}, "invalid map<K, T> key"},
      {{"", "Laender", "Code", fehlt}, "invalid map<K, T> key"},
  };
  for (const Row& row : outOfRange) {
    // The try block gives access to the message, which EXPECT_THROW does not. ADD_FAILURE reports
    // a table that was accepted by mistake.
    try {
      FormatDefinitionString format(row.def, cache);
      ADD_FAILURE() << row.def.tableName << " " << row.def.columnName;
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), row.message);
    }
  }
  try {
    FormatDefinitionString format(FormatTabellenEnumerationDef{"", "Schief", "Code", nullptr},
                                  cache);
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    // Two Code columns against one Code_Display column cannot be paired, and the message names
    // both so that the table can be found.
    EXPECT_STREQ(e.what(), "Inconsistent table for columns Code and Code_Display");
  }
  // Without a display column the values are their own display.
  const FormatDefinitionString codes(FormatTabellenEnumerationDef{"", "Codes", "Code", nullptr},
                                     cache);
  // A row supplies a value from each column named Code, so the single row 'A;B;EU' yields both A
  // and B.
  EXPECT_EQ(boost::any_cast<Texte>(codes.getWert("EnumerationWerte")), (Texte{"A", "B"}));
  EXPECT_TRUE(codes.getWert("EnumerationOberflaechenwerte").empty());
}

}  // namespace
}  // namespace kalvorrules_54_0
