/*
 * Compares the metadata tables of the dataset with expected values written out by hand: header,
 * containers, fields, flags and format records. The container and field tables are plain arrays
 * walked up to a row with a null path, and fields are otherwise found by unique name. Some checks
 * compare addresses instead of contents, because several fields may point to one format record.
 * Positions and counts are pinned too, so adding, moving or sharing a row means adjusting the
 * expected numbers here.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comp/vopaixu2/frame/SchemaNamespaces.h"
#include "generated/common/SharedFormats.h"
#include "generated/wtbanmeldunghb_2/MetaTabellen.h"
#include "kalvorrules/formats/FormatEnumerationDef.h"
#include "kalvorrules/formats/FormatJaDef.h"
#include "kalvorrules/formats/FormatJaNeinDef.h"
#include "kalvorrules/formats/FormatStringDef.h"
#include "kalvorrules/formats/FormatVordefiniertDef.h"
#include "kalvorrules/formats/FormatZahlDef.h"
#include "tests/generated/common/support/MetaTableLookup.h"

namespace vopa_wtbanmeldunghb_2 {
namespace {

using namespace kalvorrules_54_0;

// Collects pointers into the table itself, in table order, so that the tests can compare positions
// and record addresses. The row with the null path ends the walk and is not part of the result.
std::vector<const MetaFeldDef*> fields() {
  std::vector<const MetaFeldDef*> result;
  for (const MetaFeldDef* f = kFeldTabelle; f->pfad != nullptr; ++f) result.push_back(f);
  return result;
}

const MetaFeldDef& fieldNamed(std::string_view uniqueName) {
  return vopa::generated::testing::fieldNamed(kTabellen, uniqueName);
}

// Def has to be the record struct that belongs to the type code. The pairs used below are 0 with
// FormatZahlDef, 1 with FormatStringDef, 4 with FormatJaDef, 5 with FormatJaNeinDef, 6 with
// FormatVordefiniertDef and 7 with FormatEnumerationDef.
template <typename Def>
const Def& format(std::string_view uniqueName, std::int32_t feldtyp) {
  return vopa::generated::testing::formatOf<Def>(kTabellen, uniqueName, feldtyp);
}

using vopa::generated::testing::textsOf;

TEST(WtbMetaTables, HeaderHoldsTheDatasetsIdentity) {
  const MetaDatenartDef& d = kDatenartDef;
  EXPECT_STREQ(d.runtimeVersion, "54.0.1");
  EXPECT_EQ(d.dezimalTrenner, '.');
  EXPECT_STREQ(d.datenart, "WTBAnmeldungHB");
  EXPECT_EQ(d.vz, 0);
  EXPECT_EQ(d.bezugsjahr, 2000);
  EXPECT_STREQ(d.appVersion, "2");
  EXPECT_STREQ(d.anwendung, "vopa");
  EXPECT_STREQ(d.version, "3.0");
  // An empty text, not a null pointer: EXPECT_STREQ tells the two apart.
  EXPECT_STREQ(d.branchUrsprung, "");
  EXPECT_FALSE(d.vzBasiert);
  EXPECT_FALSE(d.qXMLRootGroupLevelAsRoot);
  EXPECT_STREQ(d.qXMLRootElementName, "WTBAnmeldungHB");
  EXPECT_STREQ(d.qXMLSchemaSpecificationVersion, "2.0");
  // Only the end of the namespace is compared, so its leading part is not pinned by this test.
  EXPECT_TRUE(
      std::string_view(d.dvlNamespace).ends_with("/kalvor/kalvoranmeldung/wtbanmeldunghb/v2"));
  EXPECT_STREQ(d.anhaengeVersion, "3");
  EXPECT_EQ(d.anhaengeNamespace, vopa::ixu2::kAnhaengeNamespace);
  EXPECT_TRUE(d.b77DV);
  EXPECT_EQ(d.annotations, nullptr);
}

TEST(WtbMetaTables, SixteenContainersOfWhichTelSitesAndAttachmentsRepeat) {
  std::vector<std::string_view> paths;
  std::map<std::string, std::pair<std::int32_t, std::string>> repeated;
  for (const MetaContainerDef* c = kContainerTabelle; c->pfad != nullptr; ++c) {
    paths.emplace_back(c->pfad);
    // A container that may occur once is left out. For the others the limit is kept together with
    // the field whose values must differ between occurrences: attachments may occur 20 times and
    // are indexed by Dateibezeichnung, sites 50 times without an index field.
    if (c->maxVorkommen != 1) repeated[c->pfad] = {c->maxVorkommen, c->indexFelder};
  }
  // Ends the test on a wrong count, because the fixed positions read next could lie outside the
  // vector.
  ASSERT_EQ(paths.size(), 16u);
  EXPECT_EQ(paths.front(), "/WTBAnmeldungHB");
  EXPECT_EQ(paths[9], "/WTBAnmeldungHB/Anmeldung");
  // Annex A1 starts at position 10 and the attachments part at 12, so a container inserted before
  // them shifts these numbers.
  EXPECT_EQ(paths[10], "/WTBAnmeldungHBA1");
  EXPECT_EQ(paths[12], "/Anhaenge");
  EXPECT_EQ(paths.back(), "/Anhaenge/Anhaenge/Anhang");
  const std::map<std::string, std::pair<std::int32_t, std::string>> expected = {
      {"/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Kommunikation/Tel", {2, ""}},
      {"/WTBAnmeldungHBA1/Aufstellorte", {50, ""}},
      {"/Anhaenge/Anhaenge/Anhang", {20, "Dateibezeichnung"}},
  };
  EXPECT_EQ(repeated, expected);
}

TEST(WtbMetaTables, ThirtyFourFieldsWithTheirPathsAndLineNumbers) {
  const auto all = fields();
  ASSERT_EQ(all.size(), 34u);
  EXPECT_EQ(kFeldTabellen[0], kFeldTabelle);
  // The list of field tables ends with a null pointer as well; this dataset has a single table in
  // it.
  EXPECT_EQ(kFeldTabellen[1], nullptr);
  // The row at index kFeldAnzahl carries type code 10, which no field of the dataset uses; the
  // codes in use are 0, 1, 4, 5, 6 and 7.
  EXPECT_EQ(kFeldTabelle[kFeldAnzahl].feldtyp, 10);
  const struct {
    const char* name;
    const char* path;
    const char* line;
  } rows[] = {
      {"Finanzamt", "/WTBAnmeldungHB/Finanzamt", ""},
      {"Steuernummer", "/WTBAnmeldungHB/Besteuerungszeitraum/Steuernummer", "1"},
      {"Berichtigung", "/WTBAnmeldungHB/Besteuerungszeitraum/Berichtigung", "2"},
      {"AdressErg", "/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Inlandsadresse/AdressErg",
       "10"},
      {"FaxNummer",
       "/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Kommunikation/Fax/FaxNummer", "17"},
      {"Anzahl_Bildschirme_0", "/WTBAnmeldungHB/Anmeldung/Anzahl_Bildschirme", "18"},
      {"Wettbuerosteuer_0", "/WTBAnmeldungHB/Anmeldung/Wettbuerosteuer", "19"},
      {"Anschrift", "/WTBAnmeldungHBA1/Aufstellorte/Anschrift", "1"},
      {"Anzahl_Bildschirme_1", "/WTBAnmeldungHBA1/Aufstellorte/Anzahl_Bildschirme", "1"},
      {"Wettbuerosteuer_1", "/WTBAnmeldungHBA1/Aufstellorte/Wettbuerosteuer", "1"},
      {"RueckmeldungGewuenscht", "/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", ""},
      {"Dateiinhalt", "/Anhaenge/Anhaenge/Anhang/Dateiinhalt", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_STREQ(fieldNamed(row.name).pfad, row.path);
    EXPECT_STREQ(fieldNamed(row.name).vordruckZeilennummer, row.line);
  }
  // A field's number is its position in the table, counted from 0, so a row that is inserted or
  // moved requires renumbering the rows after it.
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i]->nummer, static_cast<std::int32_t>(i));
  }
}

TEST(WtbMetaTables, TwentyNineFormatRecordsSharedByTheirFields) {
  // Groups the record addresses by type code. The set drops repeated addresses, so a record shared
  // by two fields counts once, while two records with equal contents count twice.
  std::map<std::int32_t, std::set<const void*>> records;
  for (const MetaFeldDef* f : fields()) records[f->feldtyp].insert(f->formatParameter);
  // Type code to number of distinct records: 4 + 17 + 1 + 1 + 3 + 3 = 29 records for 34 fields.
  const std::map<std::int32_t, std::size_t> expected = {{0, 4}, {1, 17}, {4, 1},
                                                        {5, 1}, {6, 3},  {7, 3}};
  std::map<std::int32_t, std::size_t> count;
  std::size_t total = 0;
  for (const auto& [code, set] : records) {
    count[code] = set.size();
    total += set.size();
  }
  EXPECT_EQ(count, expected);
  EXPECT_EQ(total, 29u);
  EXPECT_EQ(fieldNamed("Anzahl_Bildschirme_0").formatParameter,
            fieldNamed("Anzahl_Bildschirme_1").formatParameter);
  // These two cannot share a record, as the return's tax allows eight digits and the site's only
  // seven.
  EXPECT_NE(fieldNamed("Wettbuerosteuer_0").formatParameter,
            fieldNamed("Wettbuerosteuer_1").formatParameter);
  EXPECT_EQ(fieldNamed("Adresse").formatParameter, fieldNamed("EmailRueckmeldung").formatParameter);
}

TEST(WtbMetaTables, FlagsAndAnnotationsSitOnTheAddressAndTheAttachmentFields) {
  std::vector<std::string> mandatory;
  std::vector<std::string> index;
  std::vector<std::string> transient;
  std::vector<std::string> annotated;
  for (const MetaFeldDef* f : fields()) {
    if (f->explicitlyMandatory) mandatory.emplace_back(f->uniqueName);
    if (f->indexField) index.emplace_back(f->uniqueName);
    if (f->transientField) transient.emplace_back(f->uniqueName);
    // The mark "P" goes with the transient flag in both directions: a transient field must have
    // it, and any other field must have an empty text, not null.
    EXPECT_STREQ(f->eingefuegtKennzeichen, f->transientField ? "P" : "") << f->uniqueName;
    if (f->annotations != nullptr) annotated.emplace_back(f->uniqueName);
  }
  EXPECT_EQ(mandatory,
            (std::vector<std::string>{"RueckmeldungGewuenscht", "Dateibezeichnung", "Dateityp"}));
  EXPECT_EQ(index, std::vector<std::string>{"Dateibezeichnung"});
  EXPECT_EQ(transient, std::vector<std::string>{"Dateigroesse"});
  EXPECT_EQ(annotated,
            (std::vector<std::string>{"Str", "HausNr", "HausNrZu", "AdressErg", "Plz", "Ort",
                                      "IntVorw", "NatVorw", "RufNr", "FaxNummer"}));
  EXPECT_STREQ(fieldNamed("HausNrZu").annotations[0].key, "B77_TDG_TDH");
  EXPECT_STREQ(fieldNamed("HausNrZu").annotations[0].value, "STREET_NUMBER_ADDITION");
  EXPECT_STREQ(fieldNamed("FaxNummer").annotations[0].value, "PHONE");
  // An annotation list ends with a null key, so HausNrZu has exactly one annotation.
  EXPECT_EQ(fieldNamed("HausNrZu").annotations[1].key, nullptr);
}

TEST(WtbMetaTables, OwnRecordsByteExact) {
  const auto& screens = format<FormatZahlDef>("Anzahl_Bildschirme_0", 0);
  EXPECT_TRUE(screens.zeroAllowed);
  // Four digits make 9999 the largest number of screens.
  EXPECT_EQ(screens.maxLength, 4);
  EXPECT_EQ(screens.maxLaenge, 4);
  EXPECT_FALSE(screens.isMoneyAmount);
  const auto& returnTax = format<FormatZahlDef>("Wettbuerosteuer_0", 0);
  EXPECT_EQ(returnTax.numberOfDigitsBeforeDecimalPoint, 8);
  EXPECT_EQ(returnTax.maxLaenge, 8);
  EXPECT_EQ(returnTax.numberOfDecimalPlaces, 0);
  EXPECT_TRUE(returnTax.isMoneyAmount);
  const auto& siteTax = format<FormatZahlDef>("Wettbuerosteuer_1", 0);
  EXPECT_EQ(siteTax.numberOfDigitsBeforeDecimalPoint, 7);
  EXPECT_EQ(siteTax.maxLaenge, 7);
  EXPECT_TRUE(siteTax.isMoneyAmount);
  // Compares addresses: the field must point to the shared record itself, and a copy with the same
  // contents would fail.
  EXPECT_EQ(&format<FormatZahlDef>("Dateigroesse", 0), &vopa::generated::shared::kDateigroesse);

  const auto& site = format<FormatStringDef>("Anschrift", 1);
  EXPECT_EQ(site.minLength, 1);
  EXPECT_EQ(site.maxLength, 99999);
  EXPECT_STREQ(format<FormatJaDef>("Berichtigung", 4).trueValue, "1");
  EXPECT_STREQ(format<FormatJaNeinDef>("RueckmeldungGewuenscht", 5).falseValue, "false");
  EXPECT_STREQ(format<FormatVordefiniertDef>("Zeitraum", 6).typeName, "DATUM_MMJJ");
  EXPECT_EQ(format<FormatVordefiniertDef>("Zeitraum", 6).minLength, 5);
  EXPECT_STREQ(format<FormatVordefiniertDef>("Steuernummer", 6).typeName, "Steuernummer");

  // The record keeps the placeholder $Feld$ unreplaced.
  const std::string invalid = "Das Feld '$Feld$' enthält einen ungültigen Wert.";
  const struct {
    const char* field;
    // Values and display texts are parallel lists matched by position: for AnredeId, "5" belongs
    // to "Firma" and "1" to "Herr". Reordering one list means reordering the other.
    std::vector<std::string> values;
    std::vector<std::string> display;
  } rows[] = {
      {"Finanzamt", {"2460"}, {"Bremen"}},
      {"TestFA", {"2497"}, {"Bremen - Schulungssystem"}},
      {"AnredeId", {"5", "2", "1", "3"}, {"Firma", "Frau", "Herr", "Keine Anrede"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.field);
    const auto& e = format<FormatEnumerationDef>(row.field, 7);
    EXPECT_EQ(e.errorText, invalid);
    EXPECT_EQ(textsOf(e.values), row.values);
    EXPECT_EQ(textsOf(e.displayValues), row.display);
    EXPECT_STREQ(e.sValue, "");
  }
}

}  // namespace
}  // namespace vopa_wtbanmeldunghb_2
