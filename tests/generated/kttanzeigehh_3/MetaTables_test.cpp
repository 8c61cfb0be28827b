/*
 * Checks the dataset's metadata tables by reading their records directly, without running a
 * validator. The field and container tables end at a record whose path is null; fieldRecords walks
 * the field table, fieldRecord picks a record by unique name, and format reaches the typed
 * parameters behind it. Some tests compare addresses instead of contents, because fields share
 * format records. Counts and positions are exact, so a new field, container or state means
 * changing the expectations here too.
 */
#include "generated/kttanzeigehh_3/MetaTabellen.h"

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
#include "kalvorrules/formats/FormatJaNeinDef.h"
#include "kalvorrules/formats/FormatOffeneEnumerationDef.h"
#include "kalvorrules/formats/FormatStringDef.h"
#include "kalvorrules/formats/FormatVordefiniertDef.h"
#include "kalvorrules/formats/FormatZahlDef.h"
#include "tests/generated/common/support/MetaTableLookup.h"

namespace vopa_kttanzeigehh_3 {
namespace {

using namespace kalvorrules_54_0;
using vopa::generated::testing::textsOf;

std::vector<const MetaFeldDef*> fieldRecords() {
  std::vector<const MetaFeldDef*> result;
  // Only the first table is read, and the record with the null path ends it. That the list holds
  // no second table is checked with the field count.
  for (const MetaFeldDef* f = kFeldTabellen[0]; f->pfad != nullptr; ++f) result.push_back(f);
  return result;
}

// The reference points into the static table, so it stays valid after the temporary list is gone.
// An unknown name throws, which fails the test instead of returning a null record.
const MetaFeldDef& fieldRecord(std::string_view uniqueName) {
  for (const MetaFeldDef* f : fieldRecords()) {
    if (f->uniqueName == uniqueName) return *f;
  }
  throw std::invalid_argument("no field " + std::string(uniqueName));
}

// The cast cannot check the type behind the pointer, so Def and feldtyp must be passed as a
// matching pair: 0 FormatZahlDef, 1 FormatStringDef, 2 FormatDatumDef, 5 FormatJaNeinDef, 6
// FormatVordefiniertDef, 7 FormatEnumerationDef, 8 FormatOffeneEnumerationDef.
template <typename Def>
const Def& format(std::string_view uniqueName, std::int32_t feldtyp) {
  const MetaFeldDef& f = fieldRecord(uniqueName);
  EXPECT_EQ(f.feldtyp, feldtyp) << uniqueName;
  return *static_cast<const Def*>(f.formatParameter);
}

TEST(KTTAnzeigeHH3MetaTabellen, HeaderNamesTheNotification) {
  const MetaDatenartDef& d = kDatenartDef;
  EXPECT_STREQ(d.runtimeVersion, "54.0.1");
  EXPECT_EQ(d.dezimalTrenner, '.');
  EXPECT_STREQ(d.datenart, "KTTAnzeigeHH");
  EXPECT_EQ(d.vz, 0);
  EXPECT_EQ(d.bezugsjahr, 2000);
  EXPECT_STREQ(d.appVersion, "3");
  EXPECT_STREQ(d.anwendung, "vopa");
  EXPECT_STREQ(d.version, "1.5");
  EXPECT_STREQ(d.branchUrsprung, "");
  EXPECT_FALSE(d.vzBasiert);
  EXPECT_FALSE(d.qXMLRootGroupLevelAsRoot);
  EXPECT_STREQ(d.qXMLRootElementName, "KTTAnzeigeHH");
  EXPECT_STREQ(d.qXMLSchemaSpecificationVersion, "2.0");
  // Only the end of the namespace is compared, the part that names the dataset and its version.
  EXPECT_TRUE(
      std::string_view(d.dvlNamespace).ends_with("/kalvor/kalvornachricht/kttanzeigehh/v3"));
  EXPECT_STREQ(d.anhaengeVersion, "3");
  // Compared with the shared constant instead of a literal, so the table has to follow when that
  // constant changes.
  EXPECT_EQ(d.anhaengeNamespace, vopa::ixu2::kAnhaengeNamespace);
  EXPECT_TRUE(d.b77DV);
  EXPECT_EQ(d.annotations, nullptr);
}

TEST(KTTAnzeigeHH3MetaTabellen, TwentyNineContainersOfWhichTelBehBetAndAnhangRepeat) {
  std::size_t count = 0;
  std::map<std::string, std::pair<std::int32_t, std::string>> repeated;
  for (const MetaContainerDef* c = kContainerTabelle; c->pfad != nullptr; ++c, ++count) {
    // Collects just the containers whose limit is not 1, with their index fields. Anhang is the
    // only one of them with an index field.
    if (c->maxVorkommen != 1) repeated[c->pfad] = {c->maxVorkommen, c->indexFelder};
  }
  EXPECT_EQ(count, 29u);
  // The constant does not count the closing record, and neither does the loop above.
  EXPECT_EQ(kContainerAnzahl, 29u);
  // The string_view makes this a comparison of text and not of pointers.
  EXPECT_EQ(kContainerTabelle[0].pfad, std::string_view("/Anzeige_der_KTT"));
  EXPECT_EQ(kContainerTabelle[25].pfad, std::string_view("/Anhaenge"));
  const std::map<std::string, std::pair<std::int32_t, std::string>> expected = {
      {"/Anzeige_der_KTT/BehBet", {99, ""}},
      {"/Anzeige_der_KTT/Betreiber/NNatPers/Kommunikation/Tel", {2, ""}},
      {"/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Kommunikation/Tel", {2, ""}},
      {"/Anhaenge/Anhaenge/Anhang", {20, "Dateibezeichnung"}},
  };
  // Comparing the whole map also catches a container that repeats without being listed above.
  EXPECT_EQ(repeated, expected);
}

TEST(KTTAnzeigeHH3MetaTabellen, SeventyThreeFieldsOnTwentyEightFormatRecords) {
  const auto all = fieldRecords();
  // Stops here on a wrong count, before positions and records are compared.
  ASSERT_EQ(all.size(), 73u);
  EXPECT_EQ(kFeldAnzahl, 73u);
  EXPECT_EQ(kFeldTabellen[1], nullptr);
  std::set<const void*> records;
  std::size_t annotated = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    // A field's number equals its position, so inserting a field in the middle renumbers those
    // behind it.
    EXPECT_EQ(all[i]->nummer, static_cast<std::int32_t>(i));
    // The set holds addresses, so a format used by several fields counts once: 73 fields lead to
    // 28 records.
    records.insert(all[i]->formatParameter);
    if (all[i]->annotations != nullptr) ++annotated;
  }
  EXPECT_EQ(records.size(), 28u);
  EXPECT_EQ(annotated, 40u);
}

// A few rows as the table gives them: path, Feldtyp, line number on the form, B77 class.
TEST(KTTAnzeigeHH3MetaTabellen, RowsCarryPathTypeLineAndClass) {
  // The number at the end of a unique name is not part of the path: Str_1 lies at a path ending in
  // "/Str". It tells apart fields whose element name occurs at several places.
  const struct {
    const char* name;
    const char* path;
    std::int32_t feldtyp;
    const char* line;
    const char* b77;  // null: no annotation list
  } rows[] = {
      {"TestFA", "/Anzeige_der_KTT/TestFA", 7, "", nullptr},
      {"StNr", "/Anzeige_der_KTT/StNr", 6, "1", nullptr},
      {"HNr", "/Anzeige_der_KTT/BehBet/HNr", 0, "6", nullptr},
      {"Name_1", "/Anzeige_der_KTT/Betreiber/NNatPers/Name", 1, "10", nullptr},
      {"Str_1", "/Anzeige_der_KTT/Betreiber/NNatPers/Inlandsadresse/Str", 1, "12", "STREET_DE"},
      {"StaatId_0", "/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse/StaatId", 8, "21",
       "COUNTRY"},
      {"FaxNummer_1",
       "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers/Kommunikation/Fax/FaxNummer", 1, "34",
       "PHONE"},
      {"DatumV", "/Anzeige_der_KTT/GrundAnzeige/Verlegung/DatumV", 2, "39", nullptr},
      {"Ort_2", "/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet/InlandAdr/Ort", 1, "42",
       "CITY_DE"},
      {"RueckmeldungGewuenscht", "/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", 5, "",
       nullptr},
      {"Dateiinhalt", "/Anhaenge/Anhaenge/Anhang/Dateiinhalt", 1, "", nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const MetaFeldDef& f = fieldRecord(row.name);
    EXPECT_STREQ(f.pfad, row.path);
    EXPECT_EQ(f.feldtyp, row.feldtyp);
    EXPECT_STREQ(f.vordruckZeilennummer, row.line);
    if (row.b77 == nullptr) {
      EXPECT_EQ(f.annotations, nullptr);
    } else {
      // Stops before the list is indexed, because a field without annotations has a null pointer
      // here.
      ASSERT_NE(f.annotations, nullptr);
      EXPECT_STREQ(f.annotations[0].key, "B77_TDG_TDH");
      EXPECT_STREQ(f.annotations[0].value, row.b77);
      // A null key ends the list, so the field has exactly one annotation.
      EXPECT_EQ(f.annotations[1].key, nullptr);
    }
  }
}

TEST(KTTAnzeigeHH3MetaTabellen, FlagsSitOnTheAttachmentFieldsOnly) {
  // The names are collected in table order, and the expected lists below must keep that order.
  std::vector<std::string> mandatory, index, transient;
  for (const MetaFeldDef* f : fieldRecords()) {
    if (f->explicitlyMandatory) mandatory.emplace_back(f->uniqueName);
    if (f->indexField) index.emplace_back(f->uniqueName);
    if (f->transientField) transient.emplace_back(f->uniqueName);
    // The mark "P" goes with the transient flag: a field with the flag has it, and for the others
    // the text is empty.
    EXPECT_STREQ(f->eingefuegtKennzeichen, f->transientField ? "P" : "") << f->uniqueName;
  }
  EXPECT_EQ(mandatory,
            (std::vector<std::string>{"RueckmeldungGewuenscht", "Dateibezeichnung", "Dateityp"}));
  EXPECT_EQ(index, std::vector<std::string>{"Dateibezeichnung"});
  EXPECT_EQ(transient, std::vector<std::string>{"Dateigroesse"});
}

// The domestic town may hold no digit, the foreign one may.
TEST(KTTAnzeigeHH3MetaTabellen, DomesticAndForeignTownDiffer) {
  const auto& domestic = format<FormatStringDef>("Ort_1", 1);
  const auto& foreign = format<FormatStringDef>("Ort_0", 1);
  // The pattern admits non-digits only, so "Hamburg 1" does not match. The foreign town has an
  // empty pattern and differs in that, not in its length.
  EXPECT_STREQ(domestic.pattern, "\\D*");
  EXPECT_STREQ(domestic.patternErrorText, "Der inländische Ortsname darf keine Ziffern enthalten.");
  EXPECT_EQ(domestic.maxLength, 72);
  EXPECT_STREQ(foreign.pattern, "");
  EXPECT_EQ(foreign.maxLength, 72);
  EXPECT_NE(&domestic, &foreign);
  // Addresses are compared on purpose: Ort_4 uses the record of Ort_1, and Ort_3 that of Ort_0.
  // Editing one record changes the format of each field that points to it.
  EXPECT_EQ(&format<FormatStringDef>("Ort_4", 1), &domestic);
  EXPECT_EQ(&format<FormatStringDef>("Ort_3", 1), &foreign);
}

TEST(KTTAnzeigeHH3MetaTabellen, NumbersDatesAndPredefinedTypes) {
  const auto& houseNumber = format<FormatZahlDef>("HNr", 0);
  EXPECT_TRUE(houseNumber.zeroAllowed);
  const auto& size = format<FormatZahlDef>("Dateigroesse", 0);
  EXPECT_FALSE(size.zeroAllowed);
  // The two number formats differ in whether zero is allowed; the properties checked in this loop
  // are the same for both.
  for (const FormatZahlDef* z : {&houseNumber, &size}) {
    EXPECT_FALSE(z->negativeSignAllowed);
    EXPECT_FALSE(z->leadingZerosAllowed);
    EXPECT_EQ(z->numberOfDecimalPlaces, 0);
    EXPECT_EQ(z->minLaenge, 1);
    EXPECT_EQ(z->maxLaenge, 15);
    EXPECT_FALSE(z->isMoneyAmount);
  }
  for (const char* name : {"DatumT", "DatumE", "DatumW", "DatumV"}) {
    const auto& d = format<FormatDatumDef>(name, 2);
    EXPECT_STREQ(d.pattern, "dd.MM.yyyy");
    EXPECT_TRUE(d.ZusatzPruefung);
    EXPECT_EQ(d.Teilbekanntheit, 0);
  }
  const auto& yesNo = format<FormatJaNeinDef>("RueckmeldungGewuenscht", 5);
  // These are the texts a block has to carry for this field, in lower case.
  EXPECT_STREQ(yesNo.trueValue, "true");
  EXPECT_STREQ(yesNo.falseValue, "false");
  const auto& taxNumber = format<FormatVordefiniertDef>("StNr", 6);
  // Equal minimum and maximum fix the length at 13 characters.
  EXPECT_EQ(taxNumber.minLength, 13);
  EXPECT_EQ(taxNumber.maxLength, 13);
  EXPECT_STREQ(taxNumber.typeName, "Steuernummer");
  for (const char* name : {"Adresse_0", "Adresse_1", "EmailRueckmeldung"}) {
    const auto& mail = format<FormatVordefiniertDef>(name, 6);
    EXPECT_EQ(mail.minLength, -1);
    EXPECT_EQ(mail.maxLength, 128);
    EXPECT_STREQ(mail.typeName, "EMail");
  }
}

TEST(KTTAnzeigeHH3MetaTabellen, EnumerationsPairValuesWithDisplayTexts) {
  const std::string invalid = "Das Feld '$Feld$' enthält einen ungültigen Wert.";
  // Values and display texts are paired by position. The same key means different things in
  // different fields: "1" is "Frau" in Anrede but "Herr" in AnredeId_0 and AnredeId_1, and "2" is
  // the reverse. A key must not be carried over from one field to the other.
  const struct {
    const char* field;
    std::string errorText;
    std::vector<std::string> values;
    std::vector<std::string> display;
  } rows[] = {
      {"TestFA", invalid, {"2293"}, {"Testfinanzamt Hamburg"}},
      {"Finanzamt", invalid, {"2210"}, {"Hamburg"}},
      {"Anrede", "", {"1", "2", "3", "5"}, {"Frau", "Herr", "Keine Anrede", "Firma"}},
      {"AnredeId_0", invalid, {"5", "2", "1", "3"}, {"Firma", "Frau", "Herr", "Keine Anrede"}},
      {"AnredeId_1", invalid, {"5", "2", "1", "3"}, {"Firma", "Frau", "Herr", "Keine Anrede"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.field);
    const auto& e = format<FormatEnumerationDef>(row.field, 7);
    EXPECT_EQ(e.errorText, row.errorText);
    EXPECT_EQ(textsOf(e.values), row.values);
    EXPECT_EQ(textsOf(e.displayValues), row.display);
    EXPECT_EQ(e.categoryNames, nullptr);
    EXPECT_EQ(e.categoryValues, nullptr);
    EXPECT_STREQ(e.sValue, "");
  }
}

TEST(KTTAnzeigeHH3MetaTabellen, BothStaatIdOfferThe197StatesAfghanistanToZypern) {
  const auto& o = format<FormatOffeneEnumerationDef>("StaatId_0", 8);
  // Both fields point to one record, and that record is the shared country format. A change to it
  // reaches both fields and any other user of the shared record.
  EXPECT_EQ(&format<FormatOffeneEnumerationDef>("StaatId_1", 8), &o);
  EXPECT_EQ(&o, &vopa::generated::shared::kCountry);
  EXPECT_EQ(o.maxLength, 50);
  const std::vector<std::string> values = textsOf(o.values);
  // Stops on a wrong count, since the lines below read fixed positions up to 194.
  ASSERT_EQ(values.size(), 197u);
  EXPECT_EQ(values.front(), "Afghanistan");
  // "Ägypten" stands right after "Afghanistan", so the list is not in byte order, which would put
  // the umlaut behind "Zypern". Code that searches the list must not assume byte order.
  EXPECT_EQ(values[1], "Ägypten");
  EXPECT_EQ(values[35], "Deutschland");
  EXPECT_EQ(values[186], "USA");
  EXPECT_EQ(values[194], "Weißrussland");
  EXPECT_EQ(values.back(), "Zypern");
}

}  // namespace
}  // namespace vopa_kttanzeigehh_3
