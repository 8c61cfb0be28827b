/*
 * Compares the dataset's generated metadata tables with expected values written out by hand: the
 * header, the containers, the fields and the format records the fields point to. The container and
 * field tables are walked up to a closing entry whose path is null, while single fields and their
 * formats are looked up by unique name through kTabellen. Several checks compare addresses instead
 * of contents, because fields are meant to share one format record. The tests only read constant
 * tables, so they do not depend on each other's order.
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
#include "generated/vgnanmeldungbe_2/MetaTabellen.h"
#include "kalvorrules/formats/FormatDatumDef.h"
#include "kalvorrules/formats/FormatEnumerationDef.h"
#include "kalvorrules/formats/FormatJaDef.h"
#include "kalvorrules/formats/FormatJaNeinDef.h"
#include "kalvorrules/formats/FormatStringDef.h"
#include "kalvorrules/formats/FormatVordefiniertDef.h"
#include "kalvorrules/formats/FormatZahlDef.h"
#include "tests/generated/common/support/MetaTableLookup.h"

namespace vopa_vgnanmeldungbe_2 {
namespace {

using namespace kalvorrules_54_0;

// Returns pointers into the table, in table order and without the closing entry. The loop has no
// other bound than the null path, so the table must end with such an entry.
std::vector<const MetaFeldDef*> fields() {
  std::vector<const MetaFeldDef*> result;
  for (const MetaFeldDef* f = kFeldTabelle; f->pfad != nullptr; ++f) result.push_back(f);
  return result;
}

const MetaFeldDef& fieldNamed(std::string_view uniqueName) {
  return vopa::generated::testing::fieldNamed(kTabellen, uniqueName);
}

// Def and feldtyp have to belong together, and the caller supplies both. The pairs used below are
// 0 for FormatZahlDef, 1 for FormatStringDef, 2 for FormatDatumDef, 4 for FormatJaDef, 6 for
// FormatVordefiniertDef and 7 for FormatEnumerationDef.
template <typename Def>
const Def& format(std::string_view uniqueName, std::int32_t feldtyp) {
  return vopa::generated::testing::formatOf<Def>(kTabellen, uniqueName, feldtyp);
}

using vopa::generated::testing::textsOf;

TEST(VgnBeMetaTables, HeaderHoldsTheDatasetsIdentity) {
  const MetaDatenartDef& d = kDatenartDef;
  EXPECT_STREQ(d.runtimeVersion, "54.0.1");
  EXPECT_EQ(d.dezimalTrenner, '.');
  EXPECT_STREQ(d.datenart, "VGNAnmeldungBE");
  EXPECT_EQ(d.vz, 0);
  EXPECT_EQ(d.bezugsjahr, 2000);
  EXPECT_STREQ(d.appVersion, "2");
  EXPECT_STREQ(d.anwendung, "vopa");
  EXPECT_STREQ(d.version, "5.2");
  // Expects an empty string, not a null pointer; EXPECT_STREQ treats the two as different.
  EXPECT_STREQ(d.branchUrsprung, "");
  EXPECT_FALSE(d.vzBasiert);
  EXPECT_FALSE(d.qXMLRootGroupLevelAsRoot);
  EXPECT_STREQ(d.qXMLRootElementName, "VGNAnmeldungBE");
  EXPECT_STREQ(d.qXMLSchemaSpecificationVersion, "2.0");
  // Only the end of the namespace is compared, so its beginning is not pinned here.
  EXPECT_TRUE(
      std::string_view(d.dvlNamespace).ends_with("/kalvor/kalvoranmeldung/vgnanmeldungbe/v2"));
  EXPECT_STREQ(d.anhaengeVersion, "3");
  EXPECT_EQ(d.anhaengeNamespace, vopa::ixu2::kAnhaengeNamespace);
  EXPECT_TRUE(d.b77DV);
  EXPECT_EQ(d.annotations, nullptr);
}

TEST(VgnBeMetaTables, ThirtyThreeContainersOfWhichDevicesTelephonesAndAttachmentsRepeat) {
  std::vector<std::string_view> paths;
  std::map<std::string, std::pair<std::int32_t, std::string>> repeated;
  for (const MetaContainerDef* c = kContainerTabelle; c->pfad != nullptr; ++c) {
    paths.emplace_back(c->pfad);
    EXPECT_EQ(c->maxUSB, -1);
    // Only containers whose limit differs from 1 are collected, together with their index fields.
    // The full comparison at the end therefore also fails when a further container starts to
    // repeat.
    if (c->maxVorkommen != 1) repeated[c->pfad] = {c->maxVorkommen, c->indexFelder};
  }
  // Must stop the test on a wrong count, because the fixed positions read below, up to 29, would
  // otherwise lie outside a shorter list.
  ASSERT_EQ(paths.size(), 33u);
  EXPECT_EQ(paths.front(), "/VGNAnmeldungBE");
  EXPECT_EQ(paths[11], "/VGNAnmeldungBE/FeststellungBMG_G/Geraetedaten_G");
  EXPECT_EQ(paths[22], "/VGNAnmeldungBE/Berechnung/Sum");
  EXPECT_EQ(paths[29], "/Anhaenge");
  EXPECT_EQ(paths.back(), "/Anhaenge/Anhaenge/Anhang");
  // The attachment is the one repeating container with an index field; the others expect an empty
  // text there.
  const std::map<std::string, std::pair<std::int32_t, std::string>> expected = {
      {"/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Kontakt/Tel", {2, ""}},
      {"/VGNAnmeldungBE/FeststellungBMG_G/Geraetedaten_G", {100, ""}},
      {"/VGNAnmeldungBE/Feststellung_BMG_U_W/Geraetedaten_U_W", {100, ""}},
      {"/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Kontakt/Tel", {2, ""}},
      {"/Anhaenge/Anhaenge/Anhang", {20, "Dateibezeichnung"}},
  };
  EXPECT_EQ(repeated, expected);
}

TEST(VgnBeMetaTables, OneHundredNineteenFieldsWithTheirPaths) {
  const auto all = fields();
  ASSERT_EQ(all.size(), 119u);
  // The list of field tables is itself closed by a null pointer and holds just this one table.
  EXPECT_EQ(kFeldTabellen[0], kFeldTabelle);
  EXPECT_EQ(kFeldTabellen[1], nullptr);
  // Some fields end in the same path element and are told apart by a suffix in the unique name:
  // AnredeId_1 lies under PersAngaben and AnredeId_0 under Mitwirkung, though both paths end in
  // AnredeId.
  const std::pair<const char*, const char*> rows[] = {
      {"Finanzamt", "/VGNAnmeldungBE/Finanzamt"},
      {"Berichtigt", "/VGNAnmeldungBE/Anmeldezeitraum/Berichtigt"},
      {"AnredeId_1", "/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/AnredeId"},
      {"RufNr_1", "/VGNAnmeldungBE/PersAngaben/PersAngabenUeberschrift/NNatPers/Kontakt/Tel/RufNr"},
      {"Positiver_Saldo_G", "/VGNAnmeldungBE/FeststellungBMG_G/Geraetedaten_G/Positiver_Saldo_G"},
      {"Bestandsentwicklung_G3_EB",
       "/VGNAnmeldungBE/Bestandsentwicklung_G/Bestandsentwicklung_G3_EB"},
      {"Austausch_U", "/VGNAnmeldungBE/Feststellung_BMG_U_W/Geraetedaten_U_W/Austausch_U"},
      {"Bestandsentwicklung_W2_EB",
       "/VGNAnmeldungBE/Bestandsentwicklung_U_W/Bestandsentwicklung_W2_EB"},
      {"Summe_VGN_W", "/VGNAnmeldungBE/Berechnung/GeraetekategorieW/Summe_VGN_W"},
      {"SummeVGN", "/VGNAnmeldungBE/Berechnung/Sum/SummeVGN"},
      {"AnredeId_0", "/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/AnredeId"},
      {"Adresse_0", "/VGNAnmeldungBE/Mitwirkung/Allg_Angaben/Kontakt/Email/Adresse"},
      {"Dateiinhalt", "/Anhaenge/Anhaenge/Anhang/Dateiinhalt"},
  };
  for (const auto& [name, path] : rows) EXPECT_STREQ(fieldNamed(name).pfad, path) << name;
  // As the loop below requires each number to equal the table position, these two lines fix
  // positions: a field inserted further up would shift them.
  EXPECT_EQ(fieldNamed("Summe_VGN_W").nummer, 94);
  EXPECT_EQ(fieldNamed("AnredeId_0").nummer, 96);
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i]->nummer, static_cast<std::int32_t>(i));
    EXPECT_EQ(all[i]->maxZeile, 1);
  }
}

TEST(VgnBeMetaTables, ThirtyTwoFormatRecordsSharedByTheirFields) {
  // Records are told apart by address. A record used by many fields counts once, and two records
  // with equal contents count as two.
  std::map<std::int32_t, std::set<const void*>> records;
  std::map<const void*, std::size_t> users;
  for (const MetaFeldDef* f : fields()) {
    records[f->feldtyp].insert(f->formatParameter);
    ++users[f->formatParameter];
  }
  // Format code to number of distinct records: 3 + 16 + 3 + 2 + 1 + 2 + 5 gives the total of 32
  // checked below.
  const std::map<std::int32_t, std::size_t> expected = {{0, 3}, {1, 16}, {2, 3}, {4, 2},
                                                        {5, 1}, {6, 2},  {7, 5}};
  std::map<std::int32_t, std::size_t> count;
  std::size_t total = 0;
  for (const auto& [code, set] : records) {
    count[code] = set.size();
    total += set.size();
  }
  EXPECT_EQ(count, expected);
  EXPECT_EQ(total, 32u);
  // Here the fields behind a record are counted, the named one included: Positiver_Saldo_G shares
  // its record with 18 others.
  EXPECT_EQ(users[fieldNamed("Positiver_Saldo_G").formatParameter], 19u);
  EXPECT_EQ(users[fieldNamed("Summe_BMG_U1").formatParameter], 42u);
  EXPECT_EQ(users[fieldNamed("Firmenname_0").formatParameter], 10u);
  EXPECT_EQ(users[fieldNamed("Vorname_1").formatParameter], 6u);
  EXPECT_EQ(users[fieldNamed("Tag_Entfernung").formatParameter], 3u);
}

TEST(VgnBeMetaTables, FlagsSitOnTheYearAndTheAttachmentFields) {
  // The names are gathered in table order, so the comparisons below check the order of the flagged
  // fields as well as the set.
  std::vector<std::string> mandatory;
  std::vector<std::string> index;
  std::vector<std::string> transient;
  std::size_t annotated = 0;
  for (const MetaFeldDef* f : fields()) {
    if (f->explicitlyMandatory) mandatory.emplace_back(f->uniqueName);
    if (f->indexField) index.emplace_back(f->uniqueName);
    if (f->transientField) transient.emplace_back(f->uniqueName);
    // The mark and the transient flag must agree in both directions: "P" on a transient field, an
    // empty text on any other.
    EXPECT_STREQ(f->eingefuegtKennzeichen, f->transientField ? "P" : "") << f->uniqueName;
    if (f->annotations != nullptr) ++annotated;
  }
  EXPECT_EQ(mandatory, (std::vector<std::string>{"Jahr", "RueckmeldungGewuenscht",
                                                 "Dateibezeichnung", "Dateityp"}));
  EXPECT_EQ(index, std::vector<std::string>{"Dateibezeichnung"});
  EXPECT_EQ(transient, std::vector<std::string>{"Dateigroesse"});
  EXPECT_EQ(annotated, 18u);
  EXPECT_STREQ(fieldNamed("RufNr_0").annotations[0].value, "PHONE_LOCAL");
  EXPECT_STREQ(fieldNamed("HausNrZu_1").annotations[0].value, "STREET_NUMBER_ADDITION");
  // A field without annotations has a null pointer and not an empty list, so code reading
  // annotations[0] has to test for null first.
  EXPECT_EQ(fieldNamed("AnredeId_0").annotations, nullptr);
}

TEST(VgnBeMetaTables, OwnRecordsByteExact) {
  // Compares addresses: the field must point at the shared record itself, and an equal copy would
  // fail.
  EXPECT_EQ(&format<FormatZahlDef>("ZWSumme_VGN_U1", 0),
            &vopa::generated::shared::kGeldBetragMitCent);
  EXPECT_EQ(&format<FormatZahlDef>("Berechnung_Summe_BMG_W1", 0), &vopa::generated::shared::kCount);
  EXPECT_FALSE(format<FormatZahlDef>("Dateigroesse", 0).zeroAllowed);
  EXPECT_STREQ(format<FormatDatumDef>("Jahr", 2).pattern, "yyyy");
  EXPECT_STREQ(format<FormatDatumDef>("Monat", 2).pattern, "MM");
  EXPECT_FALSE(format<FormatDatumDef>("Monat", 2).ZusatzPruefung);
  EXPECT_STREQ(format<FormatDatumDef>("Datum_ZAusdruck_G", 2).pattern, "dd.MM.yyyy");
  // The two tick fields store different values when set, X for Berichtigt and 1 for Austausch_U,
  // so one value cannot be used for both.
  EXPECT_STREQ(format<FormatJaDef>("Berichtigt", 4).trueValue, "X");
  EXPECT_STREQ(format<FormatJaDef>("Austausch_U", 4).trueValue, "1");
  EXPECT_STREQ(format<FormatVordefiniertDef>("Steuernummer", 6).typeName, "Steuernummer");
  // The pattern sets no upper length; the limit of 100 characters comes from maxLength alone.
  const auto& digits = format<FormatStringDef>("Lfd_Nummer_Ausdruck_G", 1);
  EXPECT_STREQ(digits.pattern, "[0-9]+");
  EXPECT_EQ(digits.maxLength, 100);

  // $Feld$ is a literal part of the stored text and is expected unreplaced in the record.
  const std::string invalid = "Das Feld '$Feld$' enthält einen ungültigen Wert.";
  // Values and display texts belong together by position: in GKategorie_U_W the fourth value "4"
  // is shown as "W 1". The order counts too, as in AnredeId_0, where 5 stands before 2 and 1. The
  // two category fields carry an empty error text.
  const struct {
    const char* field;
    std::string errorText;
    std::vector<std::string> values;
    std::vector<std::string> display;
  } rows[] = {
      {"Finanzamt", invalid, {"1123"}, {"Wedding"}},
      {"TestFA", invalid, {"1197"}, {"Berlin - Testsystem"}},
      {"AnredeId_0", invalid, {"5", "2", "1"}, {"Firma", "Frau", "Herr"}},
      {"GKategorie_G", "", {"1", "2", "3"}, {"G 1", "G 2", "G 3"}},
      {"GKategorie_U_W", "", {"1", "2", "3", "4", "5"}, {"U 1", "U 2", "U 3", "W 1", "W 2"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.field);
    const auto& e = format<FormatEnumerationDef>(row.field, 7);
    EXPECT_EQ(e.errorText, row.errorText);
    EXPECT_EQ(textsOf(e.values), row.values);
    EXPECT_EQ(textsOf(e.displayValues), row.display);
  }
}

}  // namespace
}  // namespace vopa_vgnanmeldungbe_2
