/*
 * Checks the dataset's constant tables against literal expectations: the header record, the
 * containers, the fields and the format records the fields point to. The container and field
 * tables are plain arrays closed by a row with a null path, so the tests walk them by pointer,
 * while single fields and formats are fetched by unique name through thin wrappers around shared
 * lookup helpers. Many expectations depend on table order, so inserting a row shifts positions as
 * well as counts.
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
#include "generated/uenstanmeldungbe_3/MetaTabellen.h"
#include "kalvorrules/formats/FormatDatumDef.h"
#include "kalvorrules/formats/FormatEnumerationDef.h"
#include "kalvorrules/formats/FormatJaDef.h"
#include "kalvorrules/formats/FormatJaNeinDef.h"
#include "kalvorrules/formats/FormatVordefiniertDef.h"
#include "kalvorrules/formats/FormatZahlDef.h"
#include "tests/generated/common/support/MetaTableLookup.h"

namespace vopa_uenstanmeldungbe_3 {
namespace {

using namespace kalvorrules_54_0;

// Collects pointers into kFeldTabelle, not copies, and leaves out the closing row. The result
// keeps table order, which the numbering and flag tests rely on.
std::vector<const MetaFeldDef*> felder() {
  std::vector<const MetaFeldDef*> result;
  for (const MetaFeldDef* f = kFeldTabelle; f->pfad != nullptr; ++f) result.push_back(f);
  return result;
}

const MetaFeldDef& feld(std::string_view uniqueName) {
  return vopa::generated::testing::fieldNamed(kTabellen, uniqueName);
}

// The caller has to pair Def with the matching field type code. The pairs used below are
// FormatZahlDef with 0, FormatDatumDef with 2, FormatJaDef with 4, FormatJaNeinDef with 5,
// FormatVordefiniertDef with 6 and FormatEnumerationDef with 7.
template <typename Def>
const Def& format(std::string_view uniqueName, std::int32_t feldtyp) {
  return vopa::generated::testing::formatOf<Def>(kTabellen, uniqueName, feldtyp);
}

using vopa::generated::testing::textsOf;

TEST(UenstMetaTables, HeaderHoldsTheDatasetsIdentity) {
  const MetaDatenartDef& d = kDatenartDef;
  EXPECT_STREQ(d.runtimeVersion, "54.0.1");
  EXPECT_EQ(d.dezimalTrenner, '.');
  EXPECT_STREQ(d.datenart, "UENSTAnmeldungBE");
  EXPECT_EQ(d.vz, 0);
  EXPECT_EQ(d.bezugsjahr, 2000);
  EXPECT_STREQ(d.appVersion, "3");
  EXPECT_STREQ(d.anwendung, "vopa");
  EXPECT_STREQ(d.version, "1.3");
  EXPECT_STREQ(d.branchUrsprung, "");
  EXPECT_FALSE(d.vzBasiert);
  EXPECT_FALSE(d.qXMLRootGroupLevelAsRoot);
  EXPECT_STREQ(d.qXMLRootElementName, "UENSTAnmeldungBE");
  EXPECT_STREQ(d.qXMLSchemaSpecificationVersion, "2.0");
  EXPECT_TRUE(
      std::string_view(d.dvlNamespace).ends_with("/kalvor/kalvoranmeldung/uenstanmeldungbe/v3"));
  EXPECT_STREQ(d.anhaengeVersion, "3");
  EXPECT_EQ(d.anhaengeNamespace, vopa::ixu2::kAnhaengeNamespace);
  EXPECT_TRUE(d.b77DV);
  EXPECT_EQ(d.annotations, nullptr);
}

TEST(UenstMetaTables, ThirtyOneContainersOfWhichTelBmgAndAnhangRepeat) {
  std::vector<std::string_view> pfade;
  std::map<std::string, std::pair<std::int32_t, std::string>> wiederholt;
  for (const MetaContainerDef* c = kContainerTabelle; c->pfad != nullptr; ++c) {
    pfade.emplace_back(c->pfad);
    if (c->maxVorkommen != 1) wiederholt[c->pfad] = {c->maxVorkommen, c->indexFelder};
  }
  // Has to be fatal: the next lines index up to position 27, which would read past the end of a
  // shorter vector. With 31 entries, /Anhaenge at 27 leaves positions 27 to 30 for itself and what
  // follows.
  ASSERT_EQ(pfade.size(), 31u);
  EXPECT_EQ(pfade.front(), "/UENSTAnmeldungBE");
  EXPECT_EQ(pfade[11], "/UENSTAnmeldungBE/BMG");
  EXPECT_EQ(pfade[20], "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten");
  EXPECT_EQ(pfade[27], "/Anhaenge");
  EXPECT_EQ(pfade.back(), "/Anhaenge/Anhaenge/Anhang");
  // Each value pairs the maximum with the index field text. Comparing whole maps catches an extra
  // repeating container as well as a missing one. Anhang alone names an index field, the same one
  // that carries the indexField flag.
  const std::map<std::string, std::pair<std::int32_t, std::string>> erwartet = {
      {"/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Kommunikation/Tel",
       {2, ""}},
      {"/UENSTAnmeldungBE/BMG", {50, ""}},
      {"/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Kommunikation/Tel", {2, ""}},
      {"/Anhaenge/Anhaenge/Anhang", {20, "Dateibezeichnung"}},
  };
  EXPECT_EQ(wiederholt, erwartet);
}

TEST(UenstMetaTables, EightyNineFieldsWithTheirPathsAndLineNumbers) {
  const auto all = felder();
  ASSERT_EQ(all.size(), 89u);
  EXPECT_EQ(kFeldTabellen[0], kFeldTabelle);
  EXPECT_EQ(kFeldTabellen[1], nullptr);
  EXPECT_EQ(kFeldTabelle[kFeldAnzahl].feldtyp, 10);
  // The endings _0 and _1 belong to the unique name, not to the path: Plz_0 has a path ending in
  // Plz, and the number tells the business's address from the third person's.
  const std::pair<const char*, const char*> rows[] = {
      {"Finanzamt", "/UENSTAnmeldungBE/Finanzamt"},
      {"Steuernummer", "/UENSTAnmeldungBE/StNr/Steuernummer"},
      {"BehBetrieb_StNr", "/UENSTAnmeldungBE/Beherbergungsbetrieb/BehBetrieb_StNr"},
      {"Plz_0",
       "/UENSTAnmeldungBE/Beherbergungsbetrieb/NichtNurNatuerlichePerson/Inlandsadresse/Plz"},
      {"StaatId_1", "/UENSTAnmeldungBE/SonstigeAngaben/Adressdaten/Auslandsadresse/StaatId"},
      {"BMG_Gesamtzahl_UE", "/UENSTAnmeldungBE/BMG/BMG_Gesamtzahl_UE"},
      {"Summe_BMGxSteuersatz_Par4_Abs2_5",
       "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/ZwSumme_Par4_Abs2/"
       "Summe_BMGxSteuersatz_Par4_Abs2_5"},
      {"Zu_entrichtende_UENST",
       "/UENSTAnmeldungBE/Berechnung_UENST/Summe_UENST/Zu_entrichtende_UENST"},
      {"Mitwirkung", "/UENSTAnmeldungBE/SonstigeAngaben/Mitwirkung"},
      {"Dateiinhalt", "/Anhaenge/Anhaenge/Anhang/Dateiinhalt"},
  };
  for (const auto& [name, pfad] : rows) EXPECT_STREQ(feld(name).pfad, pfad) << name;
  for (std::size_t i = 0; i < all.size(); ++i) {
    // nummer runs without gaps from 0 to 88 in table order, so a row moved without renumbering
    // fails here.
    EXPECT_EQ(all[i]->nummer, static_cast<std::int32_t>(i));
    EXPECT_STREQ(all[i]->vordruckZeilennummer, "") << all[i]->uniqueName;
  }
}

TEST(UenstMetaTables, ThirtyThreeFormatRecordsSharedByTheirFields) {
  std::map<std::int32_t, std::set<const void*>> records;
  // The sets hold addresses, not contents: fields that share a record count once, and two equal
  // records at different addresses count as two.
  for (const MetaFeldDef* f : felder()) records[f->feldtyp].insert(f->formatParameter);
  // The distinct records per type add up to 3 + 17 + 2 + 1 + 2 + 2 + 5 + 1 = 33. A type without an
  // entry, such as 3, must not occur in the table at all.
  const std::map<std::int32_t, std::size_t> erwartet = {{0, 3}, {1, 17}, {2, 2}, {4, 1},
                                                        {5, 2}, {6, 2},  {7, 5}, {8, 1}};
  std::map<std::int32_t, std::size_t> anzahl;
  std::size_t gesamt = 0;
  for (const auto& [code, set] : records) {
    anzahl[code] = set.size();
    gesamt += set.size();
  }
  EXPECT_EQ(anzahl, erwartet);
  EXPECT_EQ(gesamt, 33u);
  EXPECT_EQ(feld("BehBetrieb_StNr").formatParameter, feld("Steuernummer").formatParameter);
  EXPECT_EQ(feld("Ort_0").formatParameter, feld("Str_1").formatParameter);
}

TEST(UenstMetaTables, FlagsSitOnTheYearAndTheAttachmentFields) {
  std::vector<std::string> pflicht;
  std::vector<std::string> index;
  std::vector<std::string> transient;
  std::size_t annotiert = 0;
  for (const MetaFeldDef* f : felder()) {
    if (f->explicitlyMandatory) pflicht.emplace_back(f->uniqueName);
    if (f->indexField) index.emplace_back(f->uniqueName);
    if (f->transientField) transient.emplace_back(f->uniqueName);
    EXPECT_STREQ(f->eingefuegtKennzeichen, f->transientField ? "P" : "") << f->uniqueName;
    if (f->annotations != nullptr) ++annotiert;
  }
  // Comparing vectors makes the order matter: the names appear as the table lists them. Each of
  // these four also has a _req check in the structural rule lists.
  EXPECT_EQ(pflicht, (std::vector<std::string>{"Anm_Jahr", "RueckmeldungGewuenscht",
                                               "Dateibezeichnung", "Dateityp"}));
  EXPECT_EQ(index, std::vector<std::string>{"Dateibezeichnung"});
  EXPECT_EQ(transient, std::vector<std::string>{"Dateigroesse"});
  EXPECT_EQ(annotiert, 34u);
  EXPECT_STREQ(feld("Str_0").annotations[0].value, "STREET_INT");
  EXPECT_STREQ(feld("FaxNummer_1").annotations[0].value, "PHONE");
  EXPECT_EQ(feld("AnredeId_0").annotations, nullptr);
}

TEST(UenstMetaTables, OwnRecordsByteExact) {
  const auto& betrag = format<FormatZahlDef>("Summe_BMG_Par4_Abs1", 0);
  // Compares addresses, so the field must use the shared record itself; an identical copy would
  // fail. For the same reason betrag must stay a reference.
  EXPECT_EQ(&betrag, &vopa::generated::shared::kGeldBetragMitCent);
  EXPECT_EQ(betrag.numberOfDigitsBeforeDecimalPoint, 12);
  EXPECT_EQ(betrag.numberOfDecimalPlaces, 2);
  EXPECT_TRUE(betrag.isMoneyAmount);
  EXPECT_FALSE(format<FormatZahlDef>("BMG_Anzahl_UE_berufl", 0).isMoneyAmount);
  EXPECT_FALSE(format<FormatZahlDef>("Dateigroesse", 0).zeroAllowed);

  EXPECT_STREQ(format<FormatDatumDef>("Anm_Jahr", 2).pattern, "yyyy");
  EXPECT_TRUE(format<FormatDatumDef>("Anm_Jahr", 2).ZusatzPruefung);
  EXPECT_STREQ(format<FormatDatumDef>("Anm_Monat", 2).pattern, "MM");
  EXPECT_FALSE(format<FormatDatumDef>("Anm_Monat", 2).ZusatzPruefung);
  EXPECT_STREQ(format<FormatJaDef>("Unterschreitung_Bettengrenze", 4).trueValue, "X");
  // Two yes/no fields of the same type use different texts, 1 and 2 here but true below, so test
  // values have to follow the format of their own field.
  EXPECT_STREQ(format<FormatJaNeinDef>("Mitwirkung", 5).trueValue, "1");
  EXPECT_STREQ(format<FormatJaNeinDef>("Mitwirkung", 5).falseValue, "2");
  EXPECT_STREQ(format<FormatJaNeinDef>("RueckmeldungGewuenscht", 5).trueValue, "true");
  EXPECT_STREQ(format<FormatVordefiniertDef>("Steuernummer", 6).typeName, "Steuernummer");
  EXPECT_STREQ(format<FormatVordefiniertDef>("EmailRueckmeldung", 6).typeName, "EMail");

  const std::string ungueltig = "Das Feld '$Feld$' enthält einen ungültigen Wert.";
  // Values and display texts belong together by position, so the order of both is compared: for
  // AnredeId_1, 5 is Firma, 2 is Frau, 1 is Herr and 3 is Keine Anrede.
  const struct {
    const char* feld;
    std::string fehlertext;
    std::vector<std::string> werte;
    std::vector<std::string> anzeige;
  } rows[] = {
      {"Finanzamt", ungueltig, {"1133"}, {"Marzahn-Hellersdorf"}},
      {"TestFA", ungueltig, {"1197"}, {"Berlin - Testsystem"}},
      {"Anm_vierteljaehrlich",
       "",
       {"1", "2", "3", "4"},
       {"1. Quartal", "2. Quartal", "3. Quartal", "4. Quartal"}},
      {"Anm_Art", "", {"11", "12"}, {"erstmalige Anmeldung", "berichtigte Anmeldung"}},
      {"AnredeId_1", ungueltig, {"5", "2", "1", "3"}, {"Firma", "Frau", "Herr", "Keine Anrede"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.feld);
    const auto& e = format<FormatEnumerationDef>(row.feld, 7);
    EXPECT_EQ(e.errorText, row.fehlertext);
    EXPECT_EQ(textsOf(e.values), row.werte);
    EXPECT_EQ(textsOf(e.displayValues), row.anzeige);
    EXPECT_STREQ(e.sValue, "");
  }
}

}  // namespace
}  // namespace vopa_uenstanmeldungbe_3
