// The static tables of VGNAnzeigeHH_3 against the counts and rows of the dataset: header, the
// containers with their repeating groups, the fields with their formats, flags and annotations.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comp/vopaixu2/frame/SchemaNamespaces.h"
#include "generated/common/SharedFormats.h"
#include "generated/vgnanzeigehh_3/MetaTabellen.h"
#include "kalvorrules/formats/FormatDatumDef.h"
#include "kalvorrules/formats/FormatEnumerationDef.h"
#include "kalvorrules/formats/FormatJaDef.h"
#include "kalvorrules/formats/FormatJaNeinDef.h"
#include "kalvorrules/formats/FormatStringDef.h"
#include "kalvorrules/formats/FormatVordefiniertDef.h"
#include "kalvorrules/formats/FormatZahlDef.h"
#include "tests/generated/common/support/MetaTableLookup.h"

namespace vopa_vgnanzeigehh_3 {
namespace {

using namespace kalvorrules_54_0;
using vopa::generated::testing::containersOf;
using vopa::generated::testing::fieldsOf;
using vopa::generated::testing::textsOf;

// Binds the shared lookup to this dataset's kTabellen, so the tests below name a field by its
// unique name alone, as in field("Kat").
const MetaFeldDef& field(std::string_view uniqueName) {
  return vopa::generated::testing::fieldNamed(kTabellen, uniqueName);
}

// Def and feldtyp have to be given as a matching pair, because the table row tells the kind of its
// record only by the code. The pairs used below are FormatZahlDef with 0, FormatStringDef with 1,
// FormatDatumDef with 2, FormatJaDef with 4, FormatJaNeinDef with 5, FormatVordefiniertDef with 6
// and FormatEnumerationDef with 7.
template <typename Def>
const Def& format(std::string_view uniqueName, std::int32_t feldtyp) {
  return vopa::generated::testing::formatOf<Def>(kTabellen, uniqueName, feldtyp);
}

TEST(VgnAnzeigeHhMetaTables, HeaderHoldsTheDatasetsIdentity) {
  const MetaDatenartDef& d = kDatenartDef;
  EXPECT_STREQ(d.runtimeVersion, "54.0.1");
  EXPECT_EQ(d.dezimalTrenner, '.');
  EXPECT_STREQ(d.datenart, "VGNAnzeigeHH");
  EXPECT_EQ(d.vz, 0);
  EXPECT_EQ(d.bezugsjahr, 2000);
  EXPECT_STREQ(d.appVersion, "3");
  EXPECT_STREQ(d.anwendung, "vopa");
  EXPECT_STREQ(d.version, "3.3");
  EXPECT_STREQ(d.branchUrsprung, "");
  EXPECT_FALSE(d.vzBasiert);
  EXPECT_FALSE(d.qXMLRootGroupLevelAsRoot);
  EXPECT_STREQ(d.qXMLRootElementName, "VGNAnzeigeHH");
  EXPECT_STREQ(d.qXMLSchemaSpecificationVersion, "2.0");
  // Pins just the tail of the namespace, so the part in front of "/kalvor" can differ without
  // failing this test.
  EXPECT_TRUE(
      std::string_view(d.dvlNamespace).ends_with("/kalvor/kalvornachricht/vgnanzeigehh/v3"));
  EXPECT_STREQ(d.anhaengeVersion, "3");
  // The expected value is the frame's own constant and not a literal, which ties the header to the
  // namespace the frame uses for attachments.
  EXPECT_EQ(d.anhaengeNamespace, vopa::ixu2::kAnhaengeNamespace);
  EXPECT_TRUE(d.b77DV);
  // No annotations means a null pointer here, not a list that holds just an end marker.
  EXPECT_EQ(d.annotations, nullptr);
}

// Walks the containers once, keeping every path in table order but putting only those with a
// maxVorkommen other than 1 into the map. Comparing the whole map at the end therefore fails both
// when a listed group stops repeating and when another container starts to.
TEST(VgnAnzeigeHhMetaTables, ThirtyTwoContainersOfWhichTelDevicesAndAttachmentsRepeat) {
  std::vector<std::string_view> paths;
  std::map<std::string, std::pair<std::int32_t, std::string>> repeating;
  for (const MetaContainerDef* c : containersOf(kTabellen)) {
    paths.emplace_back(c->pfad);
    if (c->maxVorkommen != 1) repeating[c->pfad] = {c->maxVorkommen, c->indexFelder};
    EXPECT_EQ(c->maxUSB, -1);
    EXPECT_EQ(c->annotations, nullptr);
  }
  // Has to be an ASSERT: with fewer rows the fixed indexes below would read past the end of the
  // vector.
  ASSERT_EQ(paths.size(), 32u);
  EXPECT_EQ(paths.front(), "/VGNAnzeigeHH");
  // The sampled positions fix the order of the table. Index 27 is the last row of the
  // notification's own tree, and index 28 opens the second tree, /Anhaenge.
  EXPECT_EQ(paths[10],
            "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/FinanzamtAnzeige");
  EXPECT_EQ(paths[19], "/VGNAnzeigeHH/VGNAnzeigeHH_Unterschrift");
  EXPECT_EQ(paths[27], "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/Neuer_Gesamtbestand");
  EXPECT_EQ(paths[28], "/Anhaenge");
  EXPECT_EQ(paths.back(), "/Anhaenge/Anhaenge/Anhang");
  const std::string persons = "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/";
  // Each value pairs the highest number of occurrences with the index fields, which only the
  // attachments have. Limits of nested groups multiply: 99 entries with 99 devices each allow 9801
  // devices in one section.
  const std::map<std::string, std::pair<std::int32_t, std::string>> expected = {
      {persons + "Anzeigeverpflichteter/NNatPers/Kommunikation/Tel", {2, ""}},
      {persons + "Aufsteller/NNatPers/Kommunikation/Tel", {2, ""}},
      {"/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/AngabenSpielgeraet", {99, ""}},
      {"/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/AngabenSpielgeraet/Geraet", {99, ""}},
      {"/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/AngabenSpielgeraet", {99, ""}},
      {"/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/AngabenSpielgeraet/Geraet", {99, ""}},
      {"/Anhaenge/Anhaenge/Anhang", {20, "Dateibezeichnung"}},
  };
  EXPECT_EQ(repeating, expected);
}

TEST(VgnAnzeigeHhMetaTables, SeventyNineFieldsNumberedInRecordOrder) {
  const auto all = fieldsOf(kTabellen);
  ASSERT_EQ(all.size(), 79u);
  // Two end markers are in play: the list of field tables ends with a null pointer and holds a
  // single table here, while the table itself ends with a row whose pfad is null.
  EXPECT_EQ(kFeldTabellen[0], kFeldTabelle);
  EXPECT_EQ(kFeldTabellen[1], nullptr);
  // kFeldAnzahl counts the real rows, so used as an index it lands on the end row. Loops that run
  // until pfad is null depend on that row to stop.
  EXPECT_EQ(kFeldTabelle[kFeldAnzahl].pfad, nullptr);
  // The number at the end of a unique name tells apart fields that share a name in different
  // containers and is not part of the path: LfdNr_0, LfdNr_1 and LfdNr_2 all end in /LfdNr. A name
  // without such a number, like Kat, stands for itself.
  const std::pair<const char*, const char*> rows[] = {
      {"Finanzamt", "/VGNAnzeigeHH/Finanzamt"},
      {"Steuernummer_2", "/VGNAnzeigeHH/VGNAnzeigeHH_StNr/Steuernummer"},
      {"LfdNr_0", "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Anzeigeverpflichteter/LfdNr"},
      {"Steuernummer_1",
       "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/Aufsteller/FinanzamtAufsteller/Steuernummer"},
      {"EndgEntfernung", "/VGNAnzeigeHH/VGNAnzeigeHH_Unterschrift/EndgEntfernung"},
      {"LfdNr_1", "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/LfdNr"},
      {"Zulassungsnummer",
       "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/AngabenSpielgeraet/Geraet/Zulassungsnummer"},
      {"LfdNr_2", "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/LfdNr"},
      {"Kat", "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/AngabenSpielgeraet/Geraet/Kat"},
      {"GesamtbestandNeu_1",
       "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/Neuer_Gesamtbestand/GesamtbestandNeu"},
      {"Dateiinhalt", "/Anhaenge/Anhaenge/Anhang/Dateiinhalt"},
  };
  for (const auto& [name, path] : rows) EXPECT_STREQ(field(name).pfad, path) << name;
  const std::pair<int, const char*> numbers[] = {{0, "Finanzamt"},
                                                 {3, "LfdNr_0"},
                                                 {23, "GebDatum_1"},
                                                 {42, "AlsAufsteller"},
                                                 {57, "GesamtbestandNeu_0"},
                                                 {65, "Kat"},
                                                 {70, "RueckmeldungGewuenscht"},
                                                 {78, "Dateiinhalt"}};
  for (const auto& [number, name] : numbers) EXPECT_STREQ(all[number]->uniqueName, name);
  // The number of a field is its zero-based position, so 79 fields run from 0 to 78. Inserting a
  // row shifts the number of every field after it, and the samples above have to move along.
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i]->nummer, static_cast<std::int32_t>(i));
    EXPECT_STREQ(all[i]->vordruckZeilennummer, "") << all[i]->uniqueName;
    EXPECT_EQ(all[i]->maxZeile, 1) << all[i]->uniqueName;
  }
}

// Collects the format records by address, so a set's size counts distinct records and not the
// fields that use them: 79 fields get by with 2 + 16 + 1 + 1 + 1 + 3 + 4 = 28. Code 3 is missing
// from the expected map because no field uses it, and the map comparison would fail if one did.
TEST(VgnAnzeigeHhMetaTables, TwentyEightFormatRecordsSharedByTheirFields) {
  std::map<std::int32_t, std::set<const void*>> records;
  for (const MetaFeldDef* f : fieldsOf(kTabellen)) records[f->feldtyp].insert(f->formatParameter);
  std::map<std::int32_t, std::size_t> count;
  std::size_t total = 0;
  for (const auto& [code, set] : records) {
    count[code] = set.size();
    total += set.size();
  }
  const std::map<std::int32_t, std::size_t> expected = {{0, 2}, {1, 16}, {2, 1}, {4, 1},
                                                        {5, 1}, {6, 3},  {7, 4}};
  EXPECT_EQ(count, expected);
  EXPECT_EQ(total, 28u);
  // Compares addresses, so two records with equal content would not pass. Fields of quite
  // different meaning share a record as well, such as a fax number and a designation; changing the
  // record for one of them changes the other too.
  EXPECT_EQ(field("Steuernummer_2").formatParameter, field("Steuernummer_1").formatParameter);
  EXPECT_EQ(field("FaxNummer_0").formatParameter, field("Bezeichnung_1").formatParameter);
  EXPECT_EQ(field("Zulassungsnummer").formatParameter, field("LfdNr_0").formatParameter);
}

// Gathers the flagged names in table order and compares whole lists, so an additional flag fails
// just like a missing one. RueckmeldungGewuenscht, number 70, thus comes before the attachment
// fields.
TEST(VgnAnzeigeHhMetaTables, FlagsSitOnTheAttachmentFieldsAndAnnotationsOnThePersons) {
  std::vector<std::string> mandatory;
  std::vector<std::string> index;
  std::vector<std::string> transient;
  std::size_t annotated = 0;
  for (const MetaFeldDef* f : fieldsOf(kTabellen)) {
    if (f->explicitlyMandatory) mandatory.emplace_back(f->uniqueName);
    if (f->indexField) index.emplace_back(f->uniqueName);
    if (f->transientField) transient.emplace_back(f->uniqueName);
    // The marker and the flag have to agree in both directions: "P" on a transient field, an empty
    // text on the others.
    EXPECT_STREQ(f->eingefuegtKennzeichen, f->transientField ? "P" : "") << f->uniqueName;
    EXPECT_STREQ(f->customErrorMessageForRequired, "") << f->uniqueName;
    if (f->annotations != nullptr) {
      ++annotated;
      // An annotated field has exactly one entry, followed by an end entry with a null key.
      EXPECT_STREQ(f->annotations[0].key, "B77_TDG_TDH");
      EXPECT_EQ(f->annotations[1].key, nullptr);
    }
  }
  EXPECT_EQ(mandatory,
            (std::vector<std::string>{"RueckmeldungGewuenscht", "Dateibezeichnung", "Dateityp"}));
  EXPECT_EQ(index, std::vector<std::string>{"Dateibezeichnung"});
  EXPECT_EQ(transient, std::vector<std::string>{"Dateigroesse"});
  EXPECT_EQ(annotated, 28u);
  const std::pair<const char*, const char*> rows[] = {{"AnredeId_0", "SALUTATION"},
                                                      {"Firmenname_1", "COMPANY_NAME"},
                                                      {"HausNrZu_0", "STREET_NUMBER_ADDITION"},
                                                      {"Plz_1", "ZIPCODE_DE"},
                                                      {"FaxNummer_1", "PHONE"},
                                                      {"RufNr_0", "PHONE_LOCAL"}};
  // Reads the first entry directly, so only annotated fields may be listed in the rows.
  for (const auto& [name, value] : rows) EXPECT_STREQ(field(name).annotations[0].value, value);
  EXPECT_EQ(field("Adresse_0").annotations, nullptr);
  EXPECT_EQ(field("BetriebsFinanzamt_1").annotations, nullptr);
}

TEST(VgnAnzeigeHhMetaTables, OwnRecordsByteExact) {
  const auto& count = format<FormatZahlDef>("GesamtbestandNeu_0", 0);
  // An address comparison again: the field has to point at the shared record itself, not at a copy
  // with the same values.
  EXPECT_EQ(&count, &vopa::generated::shared::kCount);
  EXPECT_TRUE(count.zeroAllowed);
  EXPECT_FALSE(count.negativeSignAllowed);
  EXPECT_EQ(count.maxLaenge, 15);
  // This is the second of the two number records; it differs from the count above in refusing
  // zero.
  EXPECT_FALSE(format<FormatZahlDef>("Dateigroesse", 0).zeroAllowed);
  EXPECT_STREQ(format<FormatDatumDef>("DatumVom_1", 2).pattern, "dd.MM.yyyy");
  EXPECT_TRUE(format<FormatDatumDef>("GebDatum_0", 2).ZusatzPruefung);
  EXPECT_STREQ(format<FormatJaDef>("AbfEntfernung_1", 4).trueValue, "X");
  EXPECT_STREQ(format<FormatJaNeinDef>("RueckmeldungGewuenscht", 5).falseValue, "false");
  // These three type names cover the three records of code 6.
  EXPECT_STREQ(format<FormatVordefiniertDef>("IdNr_1", 6).typeName, "IDNr");
  EXPECT_STREQ(format<FormatVordefiniertDef>("Steuernummer_0", 6).typeName, "Steuernummer");
  EXPECT_STREQ(format<FormatVordefiniertDef>("Adresse_1", 6).typeName, "EMail");
  const auto& hundred = format<FormatStringDef>("Aufstellort_0", 1);
  EXPECT_EQ(hundred.maxLength, 100);
  EXPECT_FALSE(hundred.lineBreaksAllowed);

  const std::string invalid = "Das Feld '$Feld$' enthält einen ungültigen Wert.";
  // The values and display texts belong together by position, so "5" is shown as "Firma" and "2"
  // as "Frau". Reordering one list alone would relabel the choices. The four rows cover the four
  // records of code 7.
  const struct {
    const char* field;
    std::vector<std::string> values;
    std::vector<std::string> display;
  } rows[] = {
      {"Finanzamt", {"2210"}, {"Hamburg"}},
      {"TestFA", {"2293"}, {"Testfinanzamt Hamburg"}},
      {"AnredeId_1", {"5", "2", "1", "3"}, {"Firma", "Frau", "Herr", "Keine Anrede"}},
      {"Kat", {"1", "2", "3"}, {"1", "2", "3"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.field);
    const auto& e = format<FormatEnumerationDef>(row.field, 7);
    EXPECT_EQ(e.errorText, invalid);
    EXPECT_EQ(textsOf(e.values), row.values);
    EXPECT_EQ(textsOf(e.displayValues), row.display);
    EXPECT_EQ(e.categoryNames, nullptr);
    EXPECT_STREQ(e.sValue, "");
  }
}

}  // namespace
}  // namespace vopa_vgnanzeigehh_3
