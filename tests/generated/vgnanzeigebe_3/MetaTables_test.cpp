/*
 * Checks the dataset's static tables record by record, without running a validator. The small
 * helpers bind the common lookup functions to kTabellen, and the tests go from the header through
 * containers and fields to the formats the fields point to. Counts and positions are fixed
 * numbers, so a container or field added to the tables shifts several expectations at once. Where
 * fields share a format, the tests compare addresses rather than contents. The tests keep no state
 * and can run in any order.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "comp/vopaixu2/frame/SchemaNamespaces.h"
#include "generated/common/SharedFormats.h"
#include "generated/vgnanzeigebe_3/MetaTabellen.h"
#include "kalvorrules/formats/FormatDatumDef.h"
#include "kalvorrules/formats/FormatEnumerationDef.h"
#include "kalvorrules/formats/FormatJaDef.h"
#include "kalvorrules/formats/FormatJaNeinDef.h"
#include "kalvorrules/formats/FormatStringDef.h"
#include "kalvorrules/formats/FormatVordefiniertDef.h"
#include "kalvorrules/formats/FormatZahlDef.h"
#include "tests/generated/common/support/MetaTableLookup.h"

namespace vopa_vgnanzeigebe_3 {
namespace {

using namespace kalvorrules_54_0;
namespace shared = vopa::generated::shared;
using vopa::generated::testing::textsOf;

// The order of the list matters to the callers, which pick containers by position.
std::vector<const MetaContainerDef*> containers() {
  return vopa::generated::testing::containersOf(kTabellen);
}
// Comes in table order; the field test relies on a field's position being equal to its nummer.
std::vector<const MetaFeldDef*> fields() { return vopa::generated::testing::fieldsOf(kTabellen); }
// Looks up by uniqueName, not by the last step of the path: several fields end in Plz, and only
// the suffix in Plz_0, Plz_1 and Plz_2 tells them apart.
const MetaFeldDef& fieldNamed(std::string_view uniqueName) {
  return vopa::generated::testing::fieldNamed(kTabellen, uniqueName);
}
// Def and feldtyp must describe the same kind of format. The calls here pair 1 with
// FormatStringDef, 4 with FormatJaDef, 5 with FormatJaNeinDef, 6 with FormatVordefiniertDef and 7
// with FormatEnumerationDef. The result is a reference, so callers can compare the addresses of
// records.
template <typename Def>
const Def& format(std::string_view uniqueName, std::int32_t feldtyp) {
  return vopa::generated::testing::formatOf<Def>(kTabellen, uniqueName, feldtyp);
}

TEST(MetaTablesVGNAnzeigeBE, HeaderHoldsTheDatasetsIdentity) {
  const MetaDatenartDef& d = kDatenartDef;
  EXPECT_STREQ(d.runtimeVersion, "54.0.1");
  EXPECT_EQ(d.dezimalTrenner, '.');
  EXPECT_STREQ(d.datenart, "VGNAnzeigeBE");
  EXPECT_EQ(d.vz, 0);
  EXPECT_EQ(d.bezugsjahr, 2000);
  EXPECT_STREQ(d.appVersion, "3");
  EXPECT_STREQ(d.anwendung, "vopa");
  EXPECT_STREQ(d.version, "1.1");
  // EXPECT_STREQ tells an empty text from a null pointer, so this field must be present and empty,
  // whereas annotations below must be null.
  EXPECT_STREQ(d.branchUrsprung, "");
  EXPECT_FALSE(d.vzBasiert);
  EXPECT_FALSE(d.qXMLRootGroupLevelAsRoot);
  EXPECT_STREQ(d.qXMLRootElementName, "VGNAnzeigeBE");
  EXPECT_STREQ(d.qXMLSchemaSpecificationVersion, "2.0");
  // Only the end of the namespace is compared; its v3 goes with the appVersion "3" above.
  EXPECT_TRUE(
      std::string_view(d.dvlNamespace).ends_with("/kalvor/kalvornachricht/vgnanzeigebe/v3"));
  EXPECT_STREQ(d.anhaengeVersion, "3");
  EXPECT_EQ(d.anhaengeNamespace, vopa::ixu2::kAnhaengeNamespace);
  EXPECT_TRUE(d.b77DV);
  EXPECT_EQ(d.annotations, nullptr);
}

TEST(MetaTablesVGNAnzeigeBE, ThirtyNineContainersUnderFourRoots) {
  const auto all = containers();
  // Stops the test on a wrong count, because all[7] and all[29] are read without a bounds check
  // further down.
  ASSERT_EQ(all.size(), 39u);
  std::vector<std::string> roots;
  std::map<std::string, std::pair<std::int32_t, std::string>> repeated;
  for (const MetaContainerDef* c : all) {
    // A path is a root when its last slash is also its first character: "/Anhaenge" gives 0,
    // "/Anhaenge/Anhaenge" gives 9.
    if (std::string_view(c->pfad).rfind('/') == 0) roots.emplace_back(c->pfad);
    // Collects every container whose maximum differs from 1, so one that becomes repeatable by
    // mistake shows up as a surplus entry. indexFelder is copied into a std::string and must
    // therefore not be null.
    if (c->maxVorkommen != 1) repeated[c->pfad] = {c->maxVorkommen, c->indexFelder};
    EXPECT_EQ(c->maxUSB, -1);
    ASSERT_NE(c->usbIndexFeld, nullptr);
    EXPECT_STREQ(c->usbIndexFeld, "");
  }
  EXPECT_EQ(roots, (std::vector<std::string>{"/VGNAnzeigeAngBE", "/VGNAnzeigeAllgBE",
                                             "/VGNAnzeigeParag8BE", "/Anhaenge"}));
  // Pairs of maximum count and index fields. Only the attachments name an index field, and it is
  // the one field that the field test below finds marked as indexField.
  const std::map<std::string, std::pair<std::int32_t, std::string>> expected = {
      {"/VGNAnzeigeAngBE/AllgAngaben/Kontakt/Tel", {2, ""}},
      {"/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Kommunikation/Tel", {2, ""}},
      {"/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/Kommunikation/Tel", {2, ""}},
      {"/VGNAnzeigeAllgBE/Aufstellorte_Hinweise/Angaben_Aufstellorte", {50, ""}},
      {"/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte/AngabeAufstellort", {100, ""}},
      {"/VGNAnzeigeParag8BE/Geraetebestandsentwicklung", {8, ""}},
      {"/Anhaenge/Anhaenge/Anhang", {20, "Dateibezeichnung"}},
  };
  EXPECT_EQ(repeated, expected);
  // Two containers end in Grund_der_Anzeige, one under the general part and one under paragraph 8.
  // Fixing both positions makes sure that neither is mistaken for the other.
  EXPECT_STREQ(all[7]->pfad, "/VGNAnzeigeAllgBE/Grund_der_Anzeige");
  EXPECT_STREQ(all[29]->pfad, "/VGNAnzeigeParag8BE/Grund_der_Anzeige");
}

// A few records in full; the rules address the fields by these names and paths, and the person
// blocks' like-named fields by their suffix.
TEST(MetaTablesVGNAnzeigeBE, NinetySixFieldsWithTheirNamesPathsAndTypes) {
  // The suffixes run against the table order: Plz_2 is field 15, Plz_1 is field 41 and Plz_0 is
  // field 55. The paths carry no suffix, so name and path have to be checked together.
  const auto all = fields();
  ASSERT_EQ(all.size(), 96u);
  const struct {
    std::int32_t number;
    const char* name;
    const char* path;
    std::int32_t feldtyp;
  } rows[] = {
      {0, "Finanzamt", "/VGNAnzeigeAngBE/Finanzamt", 7},
      {2, "StNr", "/VGNAnzeigeAngBE/StNr", 6},
      {6, "GebDat", "/VGNAnzeigeAngBE/AllgAngaben/GebDat", 2},
      {15, "Plz_2", "/VGNAnzeigeAngBE/AllgAngaben/Inlandsadresse/Plz", 1},
      {20, "Adresse_2", "/VGNAnzeigeAngBE/AllgAngaben/Kontakt/Email/Adresse", 6},
      {21, "Aufsteller_ja", "/VGNAnzeigeAllgBE/Grund_der_Anzeige/Aufsteller_ja", 4},
      {25, "IBAN", "/VGNAnzeigeAllgBE/Bankverbindung/Bankverbindung/IBAN", 6},
      {27, "Est_Kst_erfasst_ja_nein",
       "/VGNAnzeigeAllgBE/Ang_steuerl_Erfassung/Est_Kst_erfasst/Est_Kst_erfasst_ja_nein", 5},
      {41, "Plz_1", "/VGNAnzeigeAllgBE/Stl_beraten/Angaben_Beratung/Inlandsadresse/Plz", 1},
      {55, "Plz_0", "/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/Inlandsadresse/Plz",
       1},
      {59, "RufNr_0",
       "/VGNAnzeigeAllgBE/Empfangsvollmacht/Angaben_EmpfVollmacht/Kommunikation/Tel/RufNr", 1},
      {63, "Anzahl_Geraete",
       "/VGNAnzeigeAllgBE/Aufstellorte_Hinweise/Angaben_Aufstellorte/Anzahl_Geraete", 0},
      {68, "Inhaber_Entfernung_ja",
       "/VGNAnzeigeParag8BE/Grund_der_Anzeige/Abschnitt_Inhaber/Inhaber_Entfernung_ja", 4},
      {69, "GKategorie",
       "/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte/AngabeAufstellort/GKategorie", 7},
      {80, "StNr_Uebernehmender",
       "/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte/AngabeAufstellort/StNr_Uebernehmender", 1},
      {86, "Gesamtbestand", "/VGNAnzeigeParag8BE/Geraetebestandsentwicklung/Gesamtbestand", 0},
      {87, "RueckmeldungGewuenscht", "/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", 5},
      {95, "Dateiinhalt", "/Anhaenge/Anhaenge/Anhang/Dateiinhalt", 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The number serves as position and as expected nummer, so a row fails if the table is out of
    // step with its own numbering. at() throws on a position beyond the end instead of reading
    // past it.
    const MetaFeldDef& f = *all.at(static_cast<std::size_t>(row.number));
    EXPECT_EQ(f.nummer, row.number);
    EXPECT_STREQ(f.uniqueName, row.name);
    EXPECT_STREQ(f.pfad, row.path);
    EXPECT_EQ(f.feldtyp, row.feldtyp);
  }
}

TEST(MetaTablesVGNAnzeigeBE, ThreeMandatoryFieldsOneIndexOneTransientAndTheAnnotations) {
  // Names are gathered in table order, so the expected lists below must follow the field numbers:
  // RueckmeldungGewuenscht is field 87 and comes before the attachment's fields.
  std::vector<std::string> mandatory, index, transient;
  std::size_t annotated = 0;
  for (const MetaFeldDef* f : fields()) {
    if (f->explicitlyMandatory) mandatory.emplace_back(f->uniqueName);
    if (f->indexField) index.emplace_back(f->uniqueName);
    if (f->transientField) transient.emplace_back(f->uniqueName);
    // Ties two columns together: the mark is "P" for a transient field and empty, not null, for
    // the others.
    EXPECT_STREQ(f->eingefuegtKennzeichen, f->transientField ? "P" : "") << f->uniqueName;
    // Most checks below read annotations[0], so fields without annotations have to leave the loop
    // here.
    if (f->annotations == nullptr) continue;
    ++annotated;
    EXPECT_STREQ(f->annotations[0].key, "B77_TDG_TDH") << f->uniqueName;
    // The list has no length of its own; an entry with a null key ends it. This also proves that
    // each annotated field has exactly one annotation.
    EXPECT_EQ(f->annotations[1].key, nullptr) << f->uniqueName;
  }
  EXPECT_EQ(mandatory,
            (std::vector<std::string>{"RueckmeldungGewuenscht", "Dateibezeichnung", "Dateityp"}));
  EXPECT_EQ(index, std::vector<std::string>{"Dateibezeichnung"});
  EXPECT_EQ(transient, std::vector<std::string>{"Dateigroesse"});
  // Thirteen name, address and telephone fields in each of the three person blocks.
  EXPECT_EQ(annotated, 39u);
  // Counterexamples to the count above: GebDat lies in the same container as annotated fields of
  // the first person block and still has none.
  for (const char* name : {"GebDat", "GeschFuehrer", "Adresse_1", "Institut"}) {
    EXPECT_EQ(fieldNamed(name).annotations, nullptr) << name;
  }
  // The key is the same for every annotated field; the value tells what kind of content the field
  // holds.
  EXPECT_STREQ(fieldNamed("AnredeId_0").annotations[0].value, "SALUTATION");
  EXPECT_STREQ(fieldNamed("RufNr_2").annotations[0].value, "PHONE_LOCAL");
}

TEST(MetaTablesVGNAnzeigeBE, OwnRecordsOfTaxOfficeSalutationCategoriesAndAnswers) {
  const std::string invalid = "Das Feld '$Feld$' enthält einen ungültigen Wert.";
  // Values and display texts belong together by position: "5" is shown as "Firma" and "1" as
  // "Herr". The order is part of the expectation. GKategorie is the one row with an empty error
  // text.
  const struct {
    const char* field;
    std::string errorText;
    std::vector<std::string> values;
    std::vector<std::string> display;
  } enumerations[] = {
      {"Finanzamt", invalid, {"1123"}, {"Wedding"}},
      {"TestFA", invalid, {"1197"}, {"Berlin - Testsystem"}},
      {"AnredeId_1", invalid, {"5", "2", "1"}, {"Firma", "Frau", "Herr"}},
      {"GKategorie",
       "",
       {"1", "2", "3", "4", "5", "6", "7", "8"},
       {"G 1", "G 2", "G 3", "U 1", "U 2", "U 3", "W 1", "W 2"}},
  };
  for (const auto& row : enumerations) {
    SCOPED_TRACE(row.field);
    const auto& e = format<FormatEnumerationDef>(row.field, 7);
    EXPECT_EQ(e.errorText, row.errorText);
    EXPECT_EQ(textsOf(e.values), row.values);
    EXPECT_EQ(textsOf(e.displayValues), row.display);
    EXPECT_EQ(e.categoryNames, nullptr);
    EXPECT_STREQ(e.sValue, "");
  }
  // Compares addresses: both fields must point to one record, not to two equal ones. A change to
  // that record therefore reaches both fields.
  EXPECT_EQ(&format<FormatEnumerationDef>("AnredeId_2", 7),
            &format<FormatEnumerationDef>("AnredeId_0", 7));
  EXPECT_EQ(&format<FormatEnumerationDef>("Geraetekategorie", 7),
            &format<FormatEnumerationDef>("GKategorie", 7));

  // The lengths are those of the stored text: a tax number such as 2210052384717 has exactly 13
  // characters. The mail fields hold -1 as minimum, which is no real length and must not be read
  // as one.
  const struct {
    const char* field;
    std::int32_t minLength, maxLength;
    const char* type;
  } predefined[] = {
      {"StNr", 13, 13, "Steuernummer"},
      {"Ehem_selbstaendig_Aufsteller_StNr", 13, 13, "Steuernummer"},
      {"Adresse_0", -1, 128, "EMail"},
      {"EmailRueckmeldung", -1, 128, "EMail"},
      {"IBAN", 5, 34, "IBAN"},
      {"BIC", 8, 11, "BIC"},
  };
  for (const auto& row : predefined) {
    SCOPED_TRACE(row.field);
    const auto& v = format<FormatVordefiniertDef>(row.field, 6);
    EXPECT_EQ(v.minLength, row.minLength);
    EXPECT_EQ(v.maxLength, row.maxLength);
    EXPECT_STREQ(v.typeName, row.type);
  }

  for (const char* name :
       {"Inhaber_ja", "Aufsteller_Uebernahme_ja", "Uebergabe_ja", "Weitervermietung_ja"}) {
    EXPECT_STREQ(format<FormatJaDef>(name, 4).trueValue, "X") << name;
  }
  // Fields of type 5 do not all share one pair of answers: these store "1" and "2", while
  // RueckmeldungGewuenscht below has "true" as its yes.
  for (const char* name :
       {"Est_Kst_erfasst_ja_nein", "Ust_erfasst_ja_nein", "Ehem_selbstaendig_Aufsteller_ja_nein"}) {
    EXPECT_STREQ(format<FormatJaNeinDef>(name, 5).trueValue, "1") << name;
    EXPECT_STREQ(format<FormatJaNeinDef>(name, 5).falseValue, "2") << name;
  }
  EXPECT_STREQ(format<FormatJaNeinDef>("RueckmeldungGewuenscht", 5).trueValue, "true");

  // The site's taker's tax number is free text, not a predefined tax number.
  const auto& taker = format<FormatStringDef>("StNr_Uebernehmender", 1);
  EXPECT_EQ(taker.maxLength, 100);
  EXPECT_STREQ(taker.pattern, "");
  // Address comparisons again, now with the shared formats: these fields must use the common
  // record itself, so an own record with equal contents would fail.
  for (const char* name : {"Anzahl_Geraete", "Zugaenge", "Abgaenge", "Gesamtbestand"}) {
    EXPECT_EQ(fieldNamed(name).formatParameter, &shared::kCount) << name;
  }
  for (const char* name : {"GebDat", "Datum_Aufstellung", "Tag_Entfernung", "Anzeige_vom"}) {
    EXPECT_EQ(fieldNamed(name).formatParameter, &shared::kDate) << name;
  }
  EXPECT_EQ(fieldNamed("Plz_0").formatParameter, &shared::kPlzInland);
  EXPECT_EQ(fieldNamed("HausNr_1").formatParameter, &shared::kHausNr);
  EXPECT_EQ(fieldNamed("Dateigroesse").formatParameter, &shared::kDateigroesse);
}

}  // namespace
}  // namespace vopa_vgnanzeigebe_3
