/*
 * Pins the generated metadata tables of the dataset: header, containers, fields and the format
 * records the fields point to. Small helpers walk the tables up to their end records and cast a
 * field's untyped format pointer to the struct its type code stands for. The tests first check the
 * structure, such as counts, parent order and unique names, and then the contents of the records.
 * Where fields are meant to share a format record, addresses are compared, not contents. A
 * regenerated table that differs in one of these points fails here, and the expected numbers must
 * then be updated along with it.
 */
#include "generated/kttanmeldunghh_3/MetaTabellen.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "comp/vopaixu2/frame/SchemaNamespaces.h"
#include "kalvorrules/formats/FormatDatumDef.h"
#include "kalvorrules/formats/FormatEnumerationDef.h"
#include "kalvorrules/formats/FormatJaDef.h"
#include "kalvorrules/formats/FormatJaNeinDef.h"
#include "kalvorrules/formats/FormatOffeneEnumerationDef.h"
#include "kalvorrules/formats/FormatStringDef.h"
#include "kalvorrules/formats/FormatVordefiniertDef.h"
#include "kalvorrules/formats/FormatZahlDef.h"
#include "util/Utf8.h"

namespace vopa_kttanmeldunghh_3 {
namespace {

using namespace kalvorrules_54_0;

// Collects pointers into the static table, so they stay valid for the whole test run. The end
// record, marked by a null path, is left out.
std::vector<const MetaContainerDef*> containers() {
  std::vector<const MetaContainerDef*> result;
  for (const MetaContainerDef* c = kContainerTabelle; c->pfad != nullptr; ++c) result.push_back(c);
  return result;
}

// Two nested walks: the outer list of tables ends with a null pointer, each table with a record
// whose path is null. The result keeps table order, which the numbering and flag tests rely on.
std::vector<const MetaFeldDef*> felder() {
  std::vector<const MetaFeldDef*> result;
  for (const MetaFeldDef* const* t = kFeldTabellen; *t != nullptr; ++t) {
    for (const MetaFeldDef* f = *t; f->pfad != nullptr; ++f) result.push_back(f);
  }
  return result;
}

// Throws on an unknown name, so a typo in a test row shows up as an exception and not as a
// comparison with some other record.
const MetaFeldDef& feld(std::string_view uniqueName) {
  for (const MetaFeldDef* f : felder()) {
    if (f->uniqueName == uniqueName) return *f;
  }
  throw std::invalid_argument("no field " + std::string(uniqueName));
}

// Def must be the struct that belongs to feldtyp, because the cast itself checks nothing. The
// expectation records a mismatch but does not stop the call. The reference points at the table's
// own record, so two results can be compared by address to see whether fields share it.
template <typename Def>
const Def& format(std::string_view uniqueName, std::int32_t feldtyp) {
  const MetaFeldDef& f = feld(uniqueName);
  EXPECT_EQ(f.feldtyp, feldtyp) << uniqueName;
  return *static_cast<const Def*>(f.formatParameter);
}

// Reads a list of C strings that ends with a null pointer. A null list gives an empty vector, just
// like a list without entries.
std::vector<std::string> liste(const char* const* texte) {
  std::vector<std::string> result;
  for (; texte != nullptr && *texte != nullptr; ++texte) result.emplace_back(*texte);
  return result;
}

// "/Anhaenge/Anhaenge" gives "/Anhaenge", and a root such as "/Anhaenge" gives an empty view,
// which the container test takes as the sign of a root.
std::string_view elternPfad(std::string_view pfad) { return pfad.substr(0, pfad.rfind('/')); }

// Text members are compared with EXPECT_STREQ, by content, since EXPECT_EQ on two C strings would
// compare addresses.
TEST(MetaTabellen, HeaderHoldsTheDatasetsIdentity) {
  const MetaDatenartDef& d = kDatenartDef;
  EXPECT_STREQ(d.runtimeVersion, "54.0.1");
  EXPECT_EQ(d.dezimalTrenner, '.');
  EXPECT_STREQ(d.datenart, "KTTAnmeldungHH");
  EXPECT_EQ(d.vz, 0);
  EXPECT_EQ(d.bezugsjahr, 2000);
  EXPECT_STREQ(d.appVersion, "3");
  EXPECT_STREQ(d.anwendung, "vopa");
  EXPECT_STREQ(d.version, "3.1");
  EXPECT_STREQ(d.branchUrsprung, "");
  EXPECT_FALSE(d.vzBasiert);
  EXPECT_FALSE(d.qXMLRootGroupLevelAsRoot);
  EXPECT_STREQ(d.qXMLRootElementName, "KTTAnmeldungHH");
  EXPECT_STREQ(d.qXMLSchemaSpecificationVersion, "2.0");
  EXPECT_STREQ(d.anhaengeVersion, "3");
  EXPECT_EQ(d.anhaengeNamespace, vopa::ixu2::kAnhaengeNamespace);
  EXPECT_TRUE(d.b77DV);
  EXPECT_EQ(d.annotations, nullptr);
}

TEST(MetaTabellen, DataNamespaceIsTheOneTheNutzdatenSchemaImports) {
  const std::string pfad =
      std::string(LM_SOURCE_DIR) + "/resources/kttanmeldunghh_3/KTTAnmeldungHH-3-Nutzdaten.xsd";
  // A file that cannot be opened leaves the schema text empty, so the search below finds nothing
  // and the test fails instead of passing unnoticed.
  std::ifstream in(pfad);
  const std::string schema{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The import is searched as literal text, so the order of the attributes and the spacing in the
  // schema file matter as well as the namespace.
  EXPECT_NE(schema.find("<xs:import namespace=\"" + std::string(kDatenartDef.dvlNamespace) +
                        "\" schemaLocation=\"vopa://KTTAnmeldungHH-3.xsd\"/>"),
            std::string::npos);
  EXPECT_TRUE(std::string_view(kDatenartDef.dvlNamespace)
                  .ends_with("/kalvor/kalvoranmeldung/kttanmeldunghh/v3"));
}

TEST(MetaTabellen, ContainerTableEndsAfter53RecordsWithParentsFirst) {
  const auto all = containers();
  // The walk stops at the first null path and the constant is stated separately, so this catches
  // an end record in the wrong place. As an ASSERT it also guards the indexed access to the end
  // record below.
  ASSERT_EQ(all.size(), kContainerAnzahl);
  ASSERT_EQ(kContainerAnzahl, 53u);
  // With 53 records at 0 to 52, index 53 is the end record.
  const MetaContainerDef& ende = kContainerTabelle[kContainerAnzahl];
  EXPECT_EQ(ende.maxVorkommen, -1);
  EXPECT_EQ(ende.maxUSB, -1);

  std::set<std::string_view> gesehen;
  std::vector<std::string_view> wurzeln;
  for (const MetaContainerDef* c : all) {
    SCOPED_TRACE(c->pfad);
    const std::string_view pfad = c->pfad;
    ASSERT_TRUE(pfad.starts_with("/"));
    // A parent must already have been seen when its child comes up, so the table can be read in
    // one pass from top to bottom. A container without a parent is collected as a root instead.
    const std::string_view eltern = elternPfad(pfad);
    if (eltern.empty()) {
      wurzeln.push_back(pfad);
    } else {
      EXPECT_TRUE(gesehen.contains(eltern)) << "parent after child";
    }
    // insert reports false for a path that is already in the set, which makes the same set serve
    // both the parent check and the duplicate check.
    EXPECT_TRUE(gesehen.insert(pfad).second) << "path twice";
    EXPECT_EQ(c->maxUSB, -1);
    EXPECT_STREQ(c->usbIndexFeld, "");
    EXPECT_EQ(c->annotations, nullptr);
  }
  EXPECT_EQ(wurzeln, (std::vector<std::string_view>{"/Anmeldung_der_KTT", "/Anhaenge"}));
}

TEST(MetaTabellen, OnlyTelBehBetAndAnhangRepeat) {
  // Collects each container whose maximum is not 1, together with its index field. Comparing whole
  // maps fails both when an expected container is missing and when an additional one repeats.
  // Containers that occur once must not name an index field.
  std::map<std::string, std::pair<std::int32_t, std::string>> wiederholt;
  for (const MetaContainerDef* c : containers()) {
    if (c->maxVorkommen != 1) {
      wiederholt[c->pfad] = {c->maxVorkommen, c->indexFelder};
    } else {
      EXPECT_STREQ(c->indexFelder, "") << c->pfad;
    }
  }
  // Of the four, only the attachments name an index field: up to 20 of them, told apart by
  // Dateibezeichnung.
  const std::map<std::string, std::pair<std::int32_t, std::string>> erwartet = {
      {"/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/Kommunikation/Tel", {2, ""}},
      {"/Anmeldung_der_KTT/BehBet", {100, ""}},
      {"/Anmeldung_der_KTT/BehBet/NichtNurNatuerlichePerson/Kommunikation/Tel", {2, ""}},
      {"/Anhaenge/Anhaenge/Anhang", {20, "Dateibezeichnung"}},
  };
  EXPECT_EQ(wiederholt, erwartet);
}

TEST(MetaTabellen, FieldTableEndsAfter106RecordsNumberedInOrder) {
  const auto all = felder();
  ASSERT_EQ(all.size(), kFeldAnzahl);
  ASSERT_EQ(kFeldAnzahl, 106u);
  // There is a single field table, followed by the null that ends the list, so walking
  // kFeldTabelle directly reaches the same records as felder().
  EXPECT_EQ(kFeldTabellen[0], kFeldTabelle);
  EXPECT_EQ(kFeldTabellen[1], nullptr);
  // The end record has the number 0, as the first field does, so only its null path marks the end.
  const MetaFeldDef& ende = kFeldTabelle[kFeldAnzahl];
  EXPECT_EQ(ende.nummer, 0);
  EXPECT_EQ(ende.feldtyp, 10);
  EXPECT_EQ(ende.hierarchyLevel4UsbMapping, -1);
  EXPECT_STREQ(ende.customErrorMessageForRequired, "");
  EXPECT_EQ(ende.formatParameter, nullptr);

  // Fields refer to their container only through their path, so the container paths are gathered
  // first to check each field against them.
  std::set<std::string_view> containerPfade;
  for (const MetaContainerDef* c : containers()) containerPfade.insert(c->pfad);
  std::set<std::string_view> namen;
  std::set<std::string_view> pfade;
  for (std::size_t i = 0; i < all.size(); ++i) {
    const MetaFeldDef& f = *all[i];
    SCOPED_TRACE(f.pfad);
    // A field's number is its position in the table, counted from 0 to 105. Inserting or moving a
    // field therefore renumbers those behind it.
    EXPECT_EQ(f.nummer, static_cast<std::int32_t>(i));
    EXPECT_TRUE(namen.insert(f.uniqueName).second) << "unique name twice";
    EXPECT_TRUE(pfade.insert(f.pfad).second) << "path twice";
    // The path without its last element must be a container, and the full path must not be one, so
    // no path names both a field and a container.
    EXPECT_TRUE(containerPfade.contains(elternPfad(f.pfad))) << "outside every container";
    EXPECT_FALSE(containerPfade.contains(f.pfad));
    EXPECT_EQ(f.maxZeile, 1);
    EXPECT_STREQ(f.formatKennzeichen, "");
    EXPECT_STREQ(f.sonderdruck, "");
    EXPECT_NE(f.vordruckZeilennummer, nullptr);
    EXPECT_EQ(f.indexFieldRequired4SbKzQuery, nullptr);
    EXPECT_EQ(f.hierarchyLevel4UsbMapping, -1);
    EXPECT_EQ(f.sbKzRepetition1Anzahl, 0u);
    EXPECT_EQ(f.sbKzRepetition1, nullptr);
    EXPECT_EQ(f.sbKzAnzahl, 0u);
    EXPECT_EQ(f.sbKz, nullptr);
    EXPECT_STREQ(f.customErrorMessageForRequired, "");
  }
}

TEST(MetaTabellen, EveryFieldHasAFormatRecordOfItsFeldtyp35InAll) {
  // Groups the format records by type code and keeps their addresses in a set, so a record shared
  // by several fields counts once. The pointers stay untyped because the records have different
  // structs.
  std::map<std::int32_t, std::set<const void*>> records;
  for (const MetaFeldDef* f : felder()) {
    ASSERT_NE(f->formatParameter, nullptr) << f->uniqueName;
    records[f->feldtyp].insert(f->formatParameter);
  }
  // Feldtyp code -> distinct records: Zahl, String, Datum, Ja, JaNein, Vordefiniert,
  // Enumeration, NichtAbgeschlosseneEnumeration.
  const std::map<std::int32_t, std::size_t> erwartet = {{0, 3}, {1, 17}, {2, 2}, {4, 1},
                                                        {5, 1}, {6, 3},  {7, 7}, {8, 1}};
  // The sizes are compared per type code, and their sum is checked too: 3 + 17 + 2 + 1 + 1 + 3 + 7
  // + 1 = 35 records for 106 fields.
  std::map<std::int32_t, std::size_t> anzahl;
  std::size_t gesamt = 0;
  for (const auto& [code, set] : records) {
    anzahl[code] = set.size();
    gesamt += set.size();
  }
  EXPECT_EQ(anzahl, erwartet);
  EXPECT_EQ(gesamt, 35u);
}

TEST(MetaTabellen, FlagsSitOnTheAttachmentFieldsOnly) {
  // The three lists fill up in table order, so the expected names must be given in that order too.
  std::vector<std::string> pflicht;
  std::vector<std::string> index;
  std::vector<std::string> transient;
  for (const MetaFeldDef* f : felder()) {
    if (f->explicitlyMandatory) pflicht.emplace_back(f->uniqueName);
    if (f->indexField) index.emplace_back(f->uniqueName);
    if (f->transientField) transient.emplace_back(f->uniqueName);
    // The mark "P" and the transient flag go together: a field with one but not the other fails
    // here.
    EXPECT_STREQ(f->eingefuegtKennzeichen, f->transientField ? "P" : "") << f->uniqueName;
  }
  EXPECT_EQ(pflicht,
            (std::vector<std::string>{"RueckmeldungGewuenscht", "Dateibezeichnung", "Dateityp"}));
  EXPECT_EQ(index, std::vector<std::string>{"Dateibezeichnung"});
  EXPECT_EQ(transient, std::vector<std::string>{"Dateigroesse"});
}

TEST(MetaTabellen, AnnotatedFieldsCarryOneB77Entry) {
  std::size_t annotiert = 0;
  for (const MetaFeldDef* f : felder()) {
    // A null list means the field has no annotations; such fields are skipped and not counted.
    if (f->annotations == nullptr) continue;
    ++annotiert;
    SCOPED_TRACE(f->uniqueName);
    EXPECT_STREQ(f->annotations[0].key, "B77_TDG_TDH");
    ASSERT_NE(f->annotations[0].value, nullptr);
    // An annotation list ends with an entry whose key is null, so a null key at index 1 shows that
    // there is exactly one entry.
    EXPECT_EQ(f->annotations[1].key, nullptr);
  }
  EXPECT_EQ(annotiert, 31u);

  // Fields with similar names need not agree: AnredeId_2 and Firmenname_1 are annotated, while
  // AnredeId_1 and Firmenname_0 are not.
  const struct {
    const char* feld;
    const char* wert;  // null: no annotation list
  } rows[] = {
      {"Str_1", "STREET_DE"},       {"Str_0", "STREET_INT"},          {"Plz_0", "ZIPCODE_DE"},
      {"AuslPlz", "ZIPCODE_INT"},   {"StaatId", "COUNTRY"},           {"FaxNummer_1", "PHONE"},
      {"AnredeId_2", "SALUTATION"}, {"Firmenname_1", "COMPANY_NAME"}, {"RufNr_0", "PHONE_LOCAL"},
      {"AnredeId_1", nullptr},      {"Firmenname_0", nullptr},        {"Adresse_0", nullptr},
  };
  for (const auto& row : rows) {
    const MetaFeldDef& f = feld(row.feld);
    // The null case needs its own branch, because reading the first entry of a missing list would
    // dereference a null pointer.
    if (row.wert == nullptr) {
      EXPECT_EQ(f.annotations, nullptr) << row.feld;
    } else {
      ASSERT_NE(f.annotations, nullptr) << row.feld;
      EXPECT_STREQ(f.annotations[0].value, row.wert) << row.feld;
    }
  }
}

TEST(MetaTabellen, FormLineNumbers) {
  // Line numbers are texts, since one may carry a letter as in "1a". Fields without a line hold an
  // empty string, not a null pointer.
  const std::pair<const char*, const char*> rows[] = {
      {"TestFA", "1a"},   {"StNr", "1"},          {"Jahr", "2"},   {"Ort_0", "12"},
      {"AnzUe_12", "23"}, {"SteuerGesamt", "47"}, {"Hinweis", ""}, {"Dateiinhalt", ""},
  };
  for (const auto& [name, zeile] : rows)
    EXPECT_STREQ(feld(name).vordruckZeilennummer, zeile) << name;
}

TEST(MetaTabellen, NumberRecordsTellCountsAmountsAndSizes) {
  // Equal addresses show that all these fields share the one record of AnzUe_12, so its properties
  // hold for each of them.
  for (const char* name : {"GesUe", "NStb", "Stpfl", "AnzUe_0", "AnzUe_23"}) {
    const auto& z = format<FormatZahlDef>(name, 0);
    EXPECT_EQ(&z, &format<FormatZahlDef>("AnzUe_12", 0)) << name;
    EXPECT_TRUE(z.zeroAllowed);
    EXPECT_FALSE(z.isMoneyAmount);
    EXPECT_EQ(z.numberOfDecimalPlaces, 0);
  }
  // The same address check for the amounts, which share the record of SummeUE25_3. Its details are
  // checked once below.
  for (const char* name :
       {"SummeUE_0", "SummeUE_10", "SummeUE25_0", "SummeUE25_10", "SteuerGesamt"}) {
    const auto& z = format<FormatZahlDef>(name, 0);
    EXPECT_EQ(&z, &format<FormatZahlDef>("SummeUE25_3", 0)) << name;
  }
  const auto& betrag = format<FormatZahlDef>("SummeUE25_3", 0);
  EXPECT_EQ(betrag.numberOfDigitsBeforeDecimalPoint, 12);
  EXPECT_EQ(betrag.numberOfDecimalPlaces, 2);
  EXPECT_EQ(betrag.maxNumberOfDecimalPlaces, 2);
  // The shortest amount has 4 characters, as in "0.00"; the longest has 15: 12 digits, the point
  // and 2 decimals.
  EXPECT_EQ(betrag.minLaenge, 4);
  EXPECT_EQ(betrag.maxLaenge, 15);
  EXPECT_TRUE(betrag.isMoneyAmount);
  // Unlike counts and amounts, a file size must not be zero.
  const auto& groesse = format<FormatZahlDef>("Dateigroesse", 0);
  EXPECT_FALSE(groesse.zeroAllowed);
  EXPECT_FALSE(groesse.isMoneyAmount);
  // These properties hold for every number field, so the loop goes over the whole table and not
  // over chosen names. Empty strings stand for no minimum or maximum.
  for (const MetaFeldDef* f : felder()) {
    if (f->feldtyp != 0) continue;
    const auto& z = *static_cast<const FormatZahlDef*>(f->formatParameter);
    EXPECT_FALSE(z.negativeSignAllowed) << f->uniqueName;
    EXPECT_FALSE(z.leadingZerosAllowed) << f->uniqueName;
    EXPECT_STREQ(z.minValue, "");
    EXPECT_STREQ(z.maxValue, "");
  }
}

TEST(MetaTabellen, StringRecordsByteExact) {
  // One row per kind of text field. A minLength of -1 goes with a minLaenge of 1 or 2, and 2
  // appears where the pattern cannot match less: "(00|\\+)\\d+" needs at least a plus sign and a
  // digit, "\\d+-?\\d+" at least two digits.
  const struct {
    const char* feld;
    std::int32_t minLength, maxLength, minLaenge, maxLaenge;
    const char* pattern;
    // The placeholder $Feld$ stands unreplaced in the table, so the expected text contains it
    // literally.
    const char* fehlertext;
    // In these rows the two flags go together: both are set for SchluesselRueckmeldung and
    // Dateiinhalt, and neither for the others.
    bool umbrueche, ungeprueft;
  } rows[] = {
      {"Vorname_0", -1, 72, 1, 72, "", "", false, false},
      {"Firmenname_1", -1, 120, 1, 120, "", "", false, false},
      {"HausNr_2", -1, 4, 1, 4, "[0-9]+", "Das Feld '$Feld$' darf nur Ziffern enthalten.", false,
       false},
      {"Plz_1", 5, 5, 5, 5, "([0]{1}[1-9]{1}[0-9]{3})|([1-9]{1}[0-9]{4})",
       "Das Feld '$Feld$' muss eine gültige fünfstellige deutsche Postleitzahl sein. Es sind nur "
       "die Ziffern (0-9) für die einzelnen Stellen der Postleitzahl erlaubt.",
       false, false},
      {"Ort_2", -1, 72, 1, 72, "\\D*", "Der inländische Ortsname darf keine Ziffern enthalten.",
       false, false},
      {"IntVorw_1", -1, 7, 2, 7, "(00|\\+)\\d+",
       "Bitte geben Sie eine gültige internationale Vorwahl beginnend mit \"00\" oder \"+\" im "
       "Feld '$Feld$' ein.",
       false, false},
      {"NatVorw_0", -1, 10, 1, 10, "\\d+",
       "Bitte geben Sie eine gültige nationale Vorwahl im Feld '$Feld$' ein.", false, false},
      {"RufNr_1", -1, 13, 2, 13, "\\d+-?\\d+",
       "Bitte geben Sie im Feld '$Feld$' eine maximal 13-stellige Rufnummer ein.", false, false},
      {"AuslPlz", -1, 12, 1, 12, "", "", false, false},
      {"SchluesselRueckmeldung", -1, 99999, 1, 99999, "", "", true, true},
      {"OrdnungsbegriffDruckRueckmeldung", 1, 200, 1, 200, "", "", false, false},
      {"Dateibezeichnung", 1, 50, 1, 50, "[ -~¡-£¥-¥§-§ª-¬®-³µ-µ¹-»¿-ÿŒ-œŠ-šŸ-ŸŽ-ž€-€]+",
       "Das Feld '$Feld$' enthält einen ungültigen Wert.", false, false},
      {"Dateityp", -1, 99999, 1, 99999, "", "", false, false},
      {"Dateiinhalt", -1, 10, 1, 10, "", "", true, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.feld);
    const auto& s = format<FormatStringDef>(row.feld, 1);
    EXPECT_EQ(s.minLength, row.minLength);
    EXPECT_EQ(s.maxLength, row.maxLength);
    EXPECT_EQ(s.minLaenge, row.minLaenge);
    EXPECT_EQ(s.maxLaenge, row.maxLaenge);
    EXPECT_STREQ(s.pattern, row.pattern);
    EXPECT_STREQ(s.patternErrorText, row.fehlertext);
    EXPECT_EQ(s.lineBreaksAllowed, row.umbrueche);
    EXPECT_EQ(s.ungeprueft, row.ungeprueft);
  }
}

// The attachment name may hold every allowed character but line feed and carriage return.
TEST(MetaTabellen, AttachmentNamePatternIsTheAllowedCharactersWithoutLineBreaks) {
  // Rebuilds the pattern from the table of allowed ranges, so the two cannot drift apart. Each
  // range adds its first character, a hyphen and its last: 0x20 to 0x7E gives " -~". A range of a
  // single character is written the same way, as in "€-€".
  std::string klasse = "[";
  for (const ZeichenBereich& b : kZeichenBereiche) {
    // A range is skipped as a whole when it starts at line feed or carriage return.
    if (b.first == 0x0A || b.first == 0x0D) continue;
    vopa::util::appendUtf8(klasse, static_cast<vopa::util::CodePoint>(b.first));
    klasse += '-';
    vopa::util::appendUtf8(klasse, static_cast<vopa::util::CodePoint>(b.last));
  }
  klasse += "]+";
  // klasse is a std::string, so this compares the text and not addresses. The order of the ranges
  // in the table has to match the order in the pattern.
  EXPECT_EQ(format<FormatStringDef>("Dateibezeichnung", 1).pattern, klasse);
}

TEST(MetaTabellen, DateYesAndPredefinedRecords) {
  const auto& jahr = format<FormatDatumDef>("Jahr", 2);
  const auto& geburt = format<FormatDatumDef>("GebDat", 2);
  EXPECT_STREQ(jahr.pattern, "yyyy");
  EXPECT_STREQ(geburt.pattern, "dd.MM.yyyy");
  // Both date records differ in their pattern only; the additional check is on for each of them.
  for (const FormatDatumDef* d : {&jahr, &geburt}) {
    EXPECT_TRUE(d->ZusatzPruefung);
    EXPECT_EQ(d->Teilbekanntheit, 0);
  }

  // This format knows a single value, "1", and has no counterpart for no, unlike the true and
  // false pair below.
  EXPECT_STREQ(format<FormatJaDef>("Hinweis", 4).trueValue, "1");
  const auto& rueckmeldung = format<FormatJaNeinDef>("RueckmeldungGewuenscht", 5);
  EXPECT_STREQ(rueckmeldung.trueValue, "true");
  EXPECT_STREQ(rueckmeldung.falseValue, "false");

  // Predefined formats are told apart by their type name. StNr and IdNr have a fixed length, with
  // minimum and maximum equal, while the e-mail fields give only an upper limit and -1 as the
  // minimum.
  const struct {
    const char* feld;
    std::int32_t minLength, maxLength;
    const char* typ;
  } rows[] = {
      {"StNr", 13, 13, "Steuernummer"},        {"IdNr", 11, 11, "IDNr"},
      {"Adresse_0", -1, 128, "EMail"},         {"Adresse_1", -1, 128, "EMail"},
      {"EmailRueckmeldung", -1, 128, "EMail"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.feld);
    const auto& v = format<FormatVordefiniertDef>(row.feld, 6);
    EXPECT_EQ(v.minLength, row.minLength);
    EXPECT_EQ(v.maxLength, row.maxLength);
    EXPECT_STREQ(v.typeName, row.typ);
  }
}

TEST(MetaTabellen, EnumerationsPairValuesWithDisplayTexts) {
  const std::string ungueltig = "Das Feld '$Feld$' enthält einen ungültigen Wert.";
  // werte and anzeige belong together by position: for AnmZR the value "0" is the fifth entry and
  // so is its text "Jahresanmeldung". Order counts, so AnredeId_1 lists "2" before "1". Only
  // Finanzamt has an sValue, and it equals its single value.
  const struct {
    const char* feld;
    std::string fehlertext;
    std::vector<std::string> werte;
    std::vector<std::string> anzeige;
    const char* sValue;
  } rows[] = {
      {"TestFA", ungueltig, {"2293"}, {"Testfinanzamt Hamburg"}, ""},
      {"Finanzamt", "", {"2210"}, {"Hamburg"}, "2210"},
      {"AnmZR",
       "",
       {"1", "2", "3", "4", "0"},
       {"1. Quartal", "2. Quartal", "3. Quartal", "4. Quartal", "Jahresanmeldung"},
       ""},
      {"ArtA", "", {"11", "12"}, {"erstmalig", "berichtigt"}, ""},
      {"AnredeId_1", ungueltig, {"2", "1", "3"}, {"Frau", "Herr", "Keine Anrede"}, ""},
      {"AnredeId_0", "", {"5", "3"}, {"Firma", "Keine Anrede"}, ""},
      {"AnredeId_2",
       ungueltig,
       {"5", "2", "1", "3"},
       {"Firma", "Frau", "Herr", "Keine Anrede"},
       ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.feld);
    const auto& e = format<FormatEnumerationDef>(row.feld, 7);
    EXPECT_EQ(e.errorText, row.fehlertext);
    // Turning both null-terminated lists into vectors compares their length as well as their
    // entries.
    EXPECT_EQ(liste(e.values), row.werte);
    EXPECT_EQ(liste(e.displayValues), row.anzeige);
    // None of these enumerations groups its values, so both category lists are null and not merely
    // empty.
    EXPECT_EQ(e.categoryNames, nullptr);
    EXPECT_EQ(e.categoryValues, nullptr);
    EXPECT_STREQ(e.sValue, row.sValue);
  }
}

TEST(MetaTabellen, StaatIdProposes197CountriesAfghanistanToZypern) {
  const auto& o = format<FormatOffeneEnumerationDef>("StaatId", 8);
  EXPECT_EQ(o.maxLength, 50);
  const std::vector<std::string> werte = liste(o.values);
  // Has to be an ASSERT: the fixed positions below, up to 194, would read past the end of a
  // shorter list.
  ASSERT_EQ(werte.size(), 197u);
  EXPECT_EQ(werte.front(), "Afghanistan");
  // The umlaut is sorted like its base letter, so "Ägypten" comes second and not behind the names
  // with Z.
  EXPECT_EQ(werte[1], "Ägypten");
  EXPECT_EQ(werte[35], "Deutschland");
  EXPECT_EQ(werte[186], "USA");
  EXPECT_EQ(werte[192], "Vereinigtes Königreich");
  EXPECT_EQ(werte[194], "Weißrussland");
  EXPECT_EQ(werte.back(), "Zypern");
  // A set drops duplicates, so equal sizes show that no country is listed twice.
  EXPECT_EQ(std::set<std::string>(werte.begin(), werte.end()).size(), werte.size());
  // size() counts bytes, and a UTF-8 umlaut takes two: "Ägypten" has 7 characters but 8 bytes. A
  // name within 50 bytes is therefore also within 50 characters.
  for (const std::string& w : werte) EXPECT_LE(w.size(), 50u) << w;
}

}  // namespace
}  // namespace vopa_kttanmeldunghh_3
