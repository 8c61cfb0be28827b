/*
 * Checks the dataset's static tables against expected values written out here, from the header
 * through containers and fields to annotations and format records. The helpers before the tests
 * bind the shared lookups to this dataset's kTabellen, so a test needs just a field's unique name.
 * Some tests sample records in full, while others walk the whole table and compare totals, so a
 * change outside the samples can still show. The tests read constant data and keep no state
 * between them, so their order does not matter.
 */
#include "generated/uenstanzeigebe_3/MetaTabellen.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "comp/vopaixu2/frame/SchemaNamespaces.h"
#include "generated/common/SharedFormats.h"
#include "kalvorrules/formats/FormatDatumDef.h"
#include "kalvorrules/formats/FormatEnumerationDef.h"
#include "kalvorrules/formats/FormatJaDef.h"
#include "kalvorrules/formats/FormatJaNeinDef.h"
#include "kalvorrules/formats/FormatVordefiniertDef.h"
#include "kalvorrules/formats/FormatZahlDef.h"
#include "tests/generated/common/support/MetaTableLookup.h"

namespace vopa_uenstanzeigebe_3 {
namespace {

using namespace kalvorrules_54_0;
namespace shared = vopa::generated::shared;
using vopa::generated::testing::textsOf;

std::vector<const MetaContainerDef*> containers() {
  return vopa::generated::testing::containersOf(kTabellen);
}
// The result is used by position as well as by content: the field test expects the record at index
// n to have nummer n.
std::vector<const MetaFeldDef*> felder() { return vopa::generated::testing::fieldsOf(kTabellen); }
const MetaFeldDef& feld(std::string_view uniqueName) {
  return vopa::generated::testing::fieldNamed(kTabellen, uniqueName);
}
// Def and feldtyp must name the same kind of record, because one member, formatParameter, serves
// every kind. The pairs used below are 0 with FormatZahlDef, 2 with FormatDatumDef, 4 with
// FormatJaDef, 5 with FormatJaNeinDef, 6 with FormatVordefiniertDef and 7 with
// FormatEnumerationDef.
template <typename Def>
const Def& format(std::string_view uniqueName, std::int32_t feldtyp) {
  return vopa::generated::testing::formatOf<Def>(kTabellen, uniqueName, feldtyp);
}

TEST(MetaTabellenUENSTAnzeigeBE, HeaderHoldsTheDatasetsIdentity) {
  const MetaDatenartDef& d = kDatenartDef;
  EXPECT_STREQ(d.runtimeVersion, "54.0.1");
  EXPECT_EQ(d.dezimalTrenner, '.');
  EXPECT_STREQ(d.datenart, "UENSTAnzeigeBE");
  EXPECT_EQ(d.vz, 0);
  EXPECT_EQ(d.bezugsjahr, 2000);
  EXPECT_STREQ(d.appVersion, "3");
  EXPECT_STREQ(d.anwendung, "vopa");
  EXPECT_STREQ(d.version, "1.1");
  // EXPECT_STREQ tells an empty text from a null pointer, so this field has to point at "" and may
  // not be null.
  EXPECT_STREQ(d.branchUrsprung, "");
  EXPECT_FALSE(d.vzBasiert);
  EXPECT_FALSE(d.qXMLRootGroupLevelAsRoot);
  EXPECT_STREQ(d.qXMLRootElementName, "UENSTAnzeigeBE");
  EXPECT_STREQ(d.qXMLSchemaSpecificationVersion, "2.0");
  // The end of the namespace alone is compared; a change in the part before it does not fail here.
  EXPECT_TRUE(
      std::string_view(d.dvlNamespace).ends_with("/kalvor/kalvornachricht/uenstanzeigebe/v3"));
  EXPECT_STREQ(d.anhaengeVersion, "3");
  EXPECT_EQ(d.anhaengeNamespace, vopa::ixu2::kAnhaengeNamespace);
  EXPECT_TRUE(d.b77DV);
  // The absence of annotations is a null pointer, not a list that holds nothing but its end entry.
  EXPECT_EQ(d.annotations, nullptr);
}

TEST(MetaTabellenUENSTAnzeigeBE, ThirtySixContainersOnlyTelAndAnhangRepeat) {
  const auto all = containers();
  // A fatal check, because the fixed positions below would read past the end of a shorter list.
  ASSERT_EQ(all.size(), 36u);
  // Four sampled positions pin the table's order. A container inserted before one of them shifts
  // it, so the failure also hints at where the table changed.
  EXPECT_STREQ(all.front()->pfad, "/UENSTAnzeigeBE");
  EXPECT_STREQ(all[27]->pfad, "/UENSTAnzeigeBE/Bankverbindung/Bankverbindung");
  EXPECT_STREQ(all[32]->pfad, "/Anhaenge");
  EXPECT_STREQ(all.back()->pfad, "/Anhaenge/Anhaenge/Anhang");

  // Collected from the whole table instead of looked up by path, so a container that repeats
  // unexpectedly fails the comparison just as a missing one does. The value pairs the maximum
  // count with the index fields: Tel may occur twice and has no index field, while Anhang may
  // occur 20 times and is indexed by Dateibezeichnung.
  std::map<std::string, std::pair<std::int32_t, std::string>> wiederholt;
  for (const MetaContainerDef* c : all) {
    if (c->maxVorkommen != 1) wiederholt[c->pfad] = {c->maxVorkommen, c->indexFelder};
  }
  const std::map<std::string, std::pair<std::int32_t, std::string>> erwartet = {
      {"/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Kommunikation/Tel", {2, ""}},
      {"/UENSTAnzeigeBE/StlBeratung/Adressdaten/Kommunikation/Tel", {2, ""}},
      {"/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Kommunikation/Tel", {2, ""}},
      {"/Anhaenge/Anhaenge/Anhang", {20, "Dateibezeichnung"}},
  };
  EXPECT_EQ(wiederholt, erwartet);
}

// A few records in full; the rules address the fields by these names and paths.
TEST(MetaTabellenUENSTAnzeigeBE, EightyFiveFieldsWithTheirNamesPathsAndTypes) {
  const auto all = felder();
  ASSERT_EQ(all.size(), 85u);
  // Fields that share the last step of their path are told apart by a numbered unique name, and
  // that number does not follow the table's order: Ort_4 is field 42 under StlBeratung, while
  // Ort_3 is field 57 under Empfangsvollmacht.
  const struct {
    std::int32_t nummer;
    const char* name;
    const char* pfad;
    std::int32_t feldtyp;
  } rows[] = {
      {0, "Finanzamt", "/UENSTAnzeigeBE/Finanzamt", 7},
      {2, "StNr", "/UENSTAnzeigeBE/Steuernummer/StNr", 6},
      {4, "Str_2", "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Str", 1},
      {9, "AnredeId_0", "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/AnredeId", 7},
      {23, "AuslPlz", "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Auslandsadresse/AuslPlz",
       1},
      {25, "StaatId", "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Auslandsadresse/StaatId",
       8},
      {32, "Beratung_j_n", "/UENSTAnzeigeBE/StlBeratung/Beratung_j_n", 5},
      {42, "Ort_4", "/UENSTAnzeigeBE/StlBeratung/Adressdaten/Inlandsadresse/Ort", 1},
      {57, "Ort_3", "/UENSTAnzeigeBE/Empfangsvollmacht/Adressdaten/Inlandsadresse/Ort", 1},
      {66, "IBAN", "/UENSTAnzeigeBE/Bankverbindung/Bankverbindung/IBAN", 6},
      {67, "BIC", "/UENSTAnzeigeBE/Bankverbindung/Bankverbindung/BIC", 6},
      {69, "Beginn_Datum", "/UENSTAnzeigeBE/Anzeige_Betreiber/Beginn/Beginn_Datum", 2},
      {73, "Anzahl_Betten", "/UENSTAnzeigeBE/Anzeige_Betreiber/Besteuerungszeitraum/Anzahl_Betten",
       0},
      {76, "RueckmeldungGewuenscht", "/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", 5},
      {84, "Dateiinhalt", "/Anhaenge/Anhaenge/Anhang/Dateiinhalt", 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The number serves as index and as expected content: the row for AuslPlz reads position 23
    // and expects nummer 23 there. A row number beyond the table makes at() throw instead of
    // reading past the end.
    const MetaFeldDef& f = *all.at(static_cast<std::size_t>(row.nummer));
    EXPECT_EQ(f.nummer, row.nummer);
    EXPECT_STREQ(f.uniqueName, row.name);
    EXPECT_STREQ(f.pfad, row.pfad);
    EXPECT_EQ(f.feldtyp, row.feldtyp);
    EXPECT_STREQ(f.vordruckZeilennummer, "");
  }
}

TEST(MetaTabellenUENSTAnzeigeBE, FourMandatoryFieldsOneIndexOneTransient) {
  std::vector<std::string> pflicht;
  std::vector<std::string> index;
  std::vector<std::string> transient;
  for (const MetaFeldDef* f : felder()) {
    if (f->explicitlyMandatory) pflicht.emplace_back(f->uniqueName);
    if (f->indexField) index.emplace_back(f->uniqueName);
    if (f->transientField) transient.emplace_back(f->uniqueName);
    // The mark and the flag must agree on each field: Dateigroesse carries "P", and the other 84
    // fields carry an empty text, not null.
    EXPECT_STREQ(f->eingefuegtKennzeichen, f->transientField ? "P" : "") << f->uniqueName;
  }
  // The names were gathered in table order, so the comparison pins the order too: Beratung_j_n,
  // field 32, has to come before RueckmeldungGewuenscht, field 76.
  EXPECT_EQ(pflicht, (std::vector<std::string>{"Beratung_j_n", "RueckmeldungGewuenscht",
                                               "Dateibezeichnung", "Dateityp"}));
  EXPECT_EQ(index, std::vector<std::string>{"Dateibezeichnung"});
  EXPECT_EQ(transient, std::vector<std::string>{"Dateigroesse"});
}

// The object's own address and its person fields carry no annotation; every other part of an
// address or name does.
TEST(MetaTabellenUENSTAnzeigeBE, AddressPartsCarryTheirB77Value) {
  std::size_t annotiert = 0;
  for (const MetaFeldDef* f : felder()) {
    // A field without annotations has a null list, which must be skipped before the entries below
    // are read.
    if (f->annotations == nullptr) continue;
    ++annotiert;
    EXPECT_STREQ(f->annotations[0].key, "B77_TDG_TDH") << f->uniqueName;
    // A null key ends the list, so a null key in second place means that the field has exactly one
    // annotation.
    EXPECT_EQ(f->annotations[1].key, nullptr) << f->uniqueName;
  }
  // With 85 fields in the table, 40 have no annotation. The total catches one gained or lost on a
  // field that the rows below do not name.
  EXPECT_EQ(annotiert, 45u);

  const struct {
    const char* feld;
    const char* wert;  // null: no annotation list
  } rows[] = {
      {"Str_1", "STREET_DE"},     {"Str_0", "STREET_INT"},   {"AuslPlz", "ZIPCODE_INT"},
      {"StaatId", "COUNTRY"},     {"FaxNummer_0", "PHONE"},  {"AnredeId_2", "SALUTATION"},
      {"Vorname_1", "FIRSTNAME"}, {"Name_2", "LASTNAME"},    {"Firmenname_1", "COMPANY_NAME"},
      {"Ort_3", "CITY_DE"},       {"Ort_0", "CITY_INT"},     {"Str_2", nullptr},
      {"AnredeId_0", nullptr},    {"Firmenname_0", nullptr}, {"Adresse_2", nullptr},
      {"IBAN", nullptr},
  };
  for (const auto& row : rows) {
    const MetaFeldDef& f = feld(row.feld);
    if (row.wert == nullptr) {
      EXPECT_EQ(f.annotations, nullptr) << row.feld;
    } else {
      // Fatal because the next line reads the first entry. A failure here leaves the test, so the
      // rows after it are not checked.
      ASSERT_NE(f.annotations, nullptr) << row.feld;
      EXPECT_STREQ(f.annotations[0].value, row.wert) << row.feld;
    }
  }
}

TEST(MetaTabellenUENSTAnzeigeBE, ThirtyTwoFormatRecords) {
  // Sets of addresses count a record once, however many fields point at it: the tick fields of
  // type 4 share a single record, so that type counts 1. Two records with equal content at
  // different addresses would count as 2.
  std::map<std::int32_t, std::set<const void*>> records;
  for (const MetaFeldDef* f : felder()) records[f->feldtyp].insert(f->formatParameter);
  // Zahl, String, Datum, Ja, JaNein, Vordefiniert, Enumeration, NichtAbgeschlosseneEnumeration.
  const std::map<std::int32_t, std::size_t> erwartet = {{0, 2}, {1, 17}, {2, 1}, {4, 1},
                                                        {5, 2}, {6, 5},  {7, 3}, {8, 1}};
  // The expected sizes add up to the 32 records: 2 + 17 + 1 + 1 + 2 + 5 + 3 + 1. Whole maps are
  // compared, so a field with a type code not listed, such as 3, fails as well.
  std::map<std::int32_t, std::size_t> anzahl;
  for (const auto& [code, set] : records) anzahl[code] = set.size();
  EXPECT_EQ(anzahl, erwartet);
}

// Where the fields share the records of other datasets, they point at the shared ones.
TEST(MetaTabellenUENSTAnzeigeBE, SharedRecordsServeTheAddressCommunicationAndAttachmentFields) {
  const struct {
    const char* feld;
    const void* record;
  } rows[] = {
      {"Str_2", &shared::kText72},
      {"HausNr_4", &shared::kHausNr},
      {"HnrZ", &shared::kHausNrZu},
      {"Plz_1", &shared::kPlzInland},
      {"Firmenname_2", &shared::kText120},
      {"AdressErg_0", &shared::kAdressErg},
      {"Ort_1", &shared::kOrtInland},
      {"Ort_2", &shared::kText72},
      {"AuslPlz", &shared::kAuslPlz},
      {"IntVorw_1", &shared::kIntVorw},
      {"NatVorw_2", &shared::kNatVorw},
      {"RufNr_0", &shared::kRufNr},
      {"Geldinstitut", &shared::kFaxNummer},
      {"Kto_Inhaber", &shared::kFaxNummer},
      {"StaatId", &shared::kCountry},
      {"AnredeId_1", &shared::kSalutation},
      {"Stnr_BetrFA", &shared::kSteuernummer},
      {"StID", &shared::kIdNr},
      {"EmailRueckmeldung", &shared::kEMail},
      {"Ende_Datum", &shared::kDate},
      {"Anzahl_Betten", &shared::kCount},
      {"Dateigroesse", &shared::kDateigroesse},
      {"RueckmeldungGewuenscht", &shared::kRueckmeldungGewuenscht},
      {"SchluesselRueckmeldung", &shared::kSchluesselRueckmeldung},
      {"OrdnungsbegriffRueckmeldung", &shared::kOrdnungsbegriff},
      {"Dateibezeichnung", &shared::kDateibezeichnung},
      {"Dateityp", &shared::kDateityp},
      {"Dateiinhalt", &shared::kDateiinhalt},
  };
  // Addresses are compared, so a dataset's own copy with the same content would fail. A record's
  // name does not limit the fields that use it: Geldinstitut and Kto_Inhaber point at kFaxNummer,
  // and Ort_2 uses kText72 where Ort_1 uses kOrtInland.
  for (const auto& row : rows) EXPECT_EQ(feld(row.feld).formatParameter, row.record) << row.feld;
}

TEST(MetaTabellenUENSTAnzeigeBE, OwnRecordsOfTaxOfficeBankTicksAndAdvice) {
  const std::string ungueltig = "Das Feld '$Feld$' enthält einen ungültigen Wert.";
  // Values and display texts are matched by position, so both lists must keep the same order: for
  // AnredeId_0 the value 5 is shown as Firma, 2 as Frau, 1 as Herr and 3 as Keine Anrede.
  const struct {
    const char* feld;
    std::vector<std::string> werte;
    std::vector<std::string> anzeige;
  } enumerationen[] = {
      {"Finanzamt", {"1133"}, {"Marzahn-Hellersdorf"}},
      {"TestFA", {"1197"}, {"Berlin - Testsystem"}},
      {"AnredeId_0", {"5", "2", "1", "3"}, {"Firma", "Frau", "Herr", "Keine Anrede"}},
  };
  for (const auto& row : enumerationen) {
    SCOPED_TRACE(row.feld);
    const auto& e = format<FormatEnumerationDef>(row.feld, 7);
    EXPECT_EQ(e.errorText, ungueltig);
    EXPECT_EQ(textsOf(e.values), row.werte);
    EXPECT_EQ(textsOf(e.displayValues), row.anzeige);
    // Missing category lists are null, whereas sValue is an empty text; the two are not
    // interchangeable in these checks.
    EXPECT_EQ(e.categoryNames, nullptr);
    EXPECT_EQ(e.categoryValues, nullptr);
    EXPECT_STREQ(e.sValue, "");
  }

  // Equal bounds leave a single length, 13 for StNr and 11 for StID, while BIC spans 8 to 11.
  const struct {
    const char* feld;
    std::int32_t minLength, maxLength;
    const char* typ;
  } vordefiniert[] = {
      {"StNr", 13, 13, "Steuernummer"}, {"StID", 11, 11, "IDNr"}, {"Adresse_1", -1, 128, "EMail"},
      {"IBAN", 5, 34, "IBAN"},          {"BIC", 8, 11, "BIC"},
  };
  for (const auto& row : vordefiniert) {
    SCOPED_TRACE(row.feld);
    const auto& v = format<FormatVordefiniertDef>(row.feld, 6);
    EXPECT_EQ(v.minLength, row.minLength);
    EXPECT_EQ(v.maxLength, row.maxLength);
    EXPECT_STREQ(v.typeName, row.typ);
  }

  for (const char* name : {"SEPA_j", "Beginn_j", "Quartal", "Monat_Wahl", "Monat", "Ende_j"}) {
    EXPECT_STREQ(format<FormatJaDef>(name, 4).trueValue, "X") << name;
    // Comparing addresses shows that all six names use one record, so a change to it affects each
    // of these fields. The SEPA_j round compares the record with itself.
    EXPECT_EQ(&format<FormatJaDef>(name, 4), &format<FormatJaDef>("SEPA_j", 4)) << name;
  }
  // This record is the dataset's own. RueckmeldungGewuenscht is also of type 5 but points at a
  // shared record, which gives the two records counted for that type above.
  const auto& beratung = format<FormatJaNeinDef>("Beratung_j_n", 5);
  EXPECT_STREQ(beratung.trueValue, "1");
  EXPECT_STREQ(beratung.falseValue, "2");

  const auto& datum = format<FormatDatumDef>("Beginn_Datum", 2);
  EXPECT_STREQ(datum.pattern, "dd.MM.yyyy");
  EXPECT_TRUE(datum.ZusatzPruefung);
  EXPECT_EQ(datum.Teilbekanntheit, 0);

  // The two number records differ in zeroAllowed: 0 is permitted for Anzahl_Betten but not for
  // Dateigroesse. The limits checked in the loop are the same for both.
  const auto& betten = format<FormatZahlDef>("Anzahl_Betten", 0);
  const auto& groesse = format<FormatZahlDef>("Dateigroesse", 0);
  EXPECT_TRUE(betten.zeroAllowed);
  EXPECT_FALSE(groesse.zeroAllowed);
  for (const FormatZahlDef* z : {&betten, &groesse}) {
    EXPECT_FALSE(z->negativeSignAllowed);
    EXPECT_FALSE(z->leadingZerosAllowed);
    EXPECT_EQ(z->numberOfDecimalPlaces, 0);
    EXPECT_EQ(z->maxLaenge, 15);
    EXPECT_FALSE(z->isMoneyAmount);
  }
}

}  // namespace
}  // namespace vopa_uenstanzeigebe_3
