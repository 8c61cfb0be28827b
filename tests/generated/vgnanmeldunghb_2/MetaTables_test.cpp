/*
 * Pins the generated tables of this dataset: its header, containers, fields, format records and
 * allowed characters. The tests read the tables directly and run neither a format check nor a
 * rule. Containers and fields are walked up to an entry with a null path, while single fields and
 * their format records are found by unique name. Most expectations cover whole lists or counts, so
 * an entry that is added, dropped or moved fails here even if nothing else uses it.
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
#include "generated/vgnanmeldunghb_2/MetaTabellen.h"
#include "kalvorrules/formats/FormatDatumDef.h"
#include "kalvorrules/formats/FormatEnumerationDef.h"
#include "kalvorrules/formats/FormatJaDef.h"
#include "kalvorrules/formats/FormatStringDef.h"
#include "kalvorrules/formats/FormatVordefiniertDef.h"
#include "kalvorrules/formats/FormatZahlDef.h"
#include "tests/generated/common/support/MetaTableLookup.h"

namespace vopa_vgnanmeldunghb_2 {
namespace {

using namespace kalvorrules_54_0;

// The pointers lead into the table itself and keep its order, which the tests on numbering and
// flags rely on. The closing entry with the null path is left out.
std::vector<const MetaFeldDef*> fields() {
  std::vector<const MetaFeldDef*> result;
  for (const MetaFeldDef* f = kFeldTabelle; f->pfad != nullptr; ++f) result.push_back(f);
  return result;
}

const MetaFeldDef& field(std::string_view uniqueName) {
  return vopa::generated::testing::fieldNamed(kTabellen, uniqueName);
}

// The caller names the record type and the type code together, and the two must fit: in the calls
// below 0 goes with numbers, 1 with strings, 2 with dates, 4 with FormatJaDef, 6 with predefined
// formats and 7 with enumerations.
template <typename Def>
const Def& format(std::string_view uniqueName, std::int32_t feldtyp) {
  return vopa::generated::testing::formatOf<Def>(kTabellen, uniqueName, feldtyp);
}

using vopa::generated::testing::textsOf;

TEST(VgnHbMetaTables, HeaderHoldsTheDatasetsIdentity) {
  const MetaDatenartDef& d = kDatenartDef;
  EXPECT_STREQ(d.runtimeVersion, "54.0.1");
  EXPECT_EQ(d.dezimalTrenner, '.');
  EXPECT_STREQ(d.datenart, "VGNAnmeldungHB");
  EXPECT_EQ(d.vz, 0);
  EXPECT_EQ(d.bezugsjahr, 2000);
  EXPECT_STREQ(d.appVersion, "2");
  EXPECT_STREQ(d.anwendung, "vopa");
  EXPECT_STREQ(d.version, "5.0");
  EXPECT_STREQ(d.branchUrsprung, "");
  EXPECT_FALSE(d.vzBasiert);
  EXPECT_FALSE(d.qXMLRootGroupLevelAsRoot);
  EXPECT_STREQ(d.qXMLRootElementName, "VGNAnmeldungHB");
  EXPECT_STREQ(d.qXMLSchemaSpecificationVersion, "2.0");
  // Only the end of the namespace is compared, the part that names the dataset and its version.
  EXPECT_TRUE(
      std::string_view(d.dvlNamespace).ends_with("/kalvor/kalvoranmeldung/vgnanmeldunghb/v2"));
  EXPECT_STREQ(d.anhaengeVersion, "3");
  EXPECT_EQ(d.anhaengeNamespace, vopa::ixu2::kAnhaengeNamespace);
  EXPECT_TRUE(d.b77DV);
  EXPECT_EQ(d.annotations, nullptr);
}

// The return, seven schedule roots of four containers each, the attachments.
TEST(VgnHbMetaTables, FortyThreeContainersWithPlacesDevicesAndAttachmentsRepeated) {
  std::vector<std::string_view> paths;
  std::map<std::string, std::pair<std::int32_t, std::string>> repeated;
  for (const MetaContainerDef* c = kContainerTabelle; c->pfad != nullptr; ++c) {
    paths.emplace_back(c->pfad);
    // Collects just the containers that may occur more than once, or whose limit is anything but
    // 1. As the whole map is compared at the end, a container that becomes repeatable by mistake
    // fails as much as one that stops being so.
    if (c->maxVorkommen != 1) repeated[c->pfad] = {c->maxVorkommen, c->indexFelder};
    EXPECT_EQ(c->maxUSB, -1);
    EXPECT_EQ(c->annotations, nullptr);
  }
  // 11 containers of the return, 7 x 4 of the schedules and 4 of the attachments make 43. Must be
  // an assertion, because the fixed positions below would otherwise read past the end.
  ASSERT_EQ(paths.size(), 43u);
  EXPECT_EQ(paths.front(), "/VGNAnmeldungHB");
  // The schedules start at 11 and take four entries each: root, place, device, total. Hence the
  // device of A1 is at 13, the total of A7 at 11 + 7 * 4 - 1 = 38, and the attachments begin at
  // 39.
  EXPECT_EQ(paths[11], "/VGNAnmeldungHBA1");
  EXPECT_EQ(paths[13], "/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk/Geraet");
  EXPECT_EQ(paths[38], "/VGNAnmeldungHBA7/Gesamtsumme");
  EXPECT_EQ(paths[39], "/Anhaenge");
  EXPECT_EQ(paths.back(), "/Anhaenge/Anhaenge/Anhang");
  std::map<std::string, std::pair<std::int32_t, std::string>> expected = {
      {"/VGNAnmeldungHB/Persoenliche_Angaben/NichtNurNatuerlichePerson/Kommunikation/Tel", {2, ""}},
      {"/Anhaenge/Anhaenge/Anhang", {20, "Dateibezeichnung"}},
  };
  // Every schedule allows 50 places with 100 devices each, and neither level has an index field;
  // only the attachments are told apart by one, their name.
  for (const char* place :
       {"/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk", "/VGNAnmeldungHBA2/GSG_ohne_Zaehlwerk",
        "/VGNAnmeldungHBA3/GSG_ohne_Zaehlwerk_sonstig", "/VGNAnmeldungHBA4/GSG_ohne_Gewinn",
        "/VGNAnmeldungHBA5/GSG_ohne_Gewinn_sonstig",
        "/VGNAnmeldungHBA6/Gewaltverherrlichende_Geraete", "/VGNAnmeldungHBA7/Musikautomaten"}) {
    expected[place] = {50, ""};
    expected[std::string(place) + "/Geraet"] = {100, ""};
  }
  EXPECT_EQ(repeated, expected);
}

TEST(VgnHbMetaTables, SixtySevenFieldsWithTheirPathsAndLineNumbers) {
  const auto all = fields();
  // The closing entry is not among the 67, because fields() stops before it.
  ASSERT_EQ(all.size(), 67u);
  // The list of tables holds just this one table and ends with a null pointer.
  EXPECT_EQ(kFeldTabellen[0], kFeldTabelle);
  EXPECT_EQ(kFeldTabellen[1], nullptr);
  EXPECT_EQ(kFeldTabelle[kFeldAnzahl].feldtyp, 10);
  const struct {
    const char* name;
    const char* path;
    const char* line;
  } rows[] = {
      {"Finanzamt", "/VGNAnmeldungHB/Finanzamt", ""},
      {"Steuernummer", "/VGNAnmeldungHB/Besteuerungszeitraum/Steuernummer", "1"},
      {"Berichtigung", "/VGNAnmeldungHB/Besteuerungszeitraum/Berichtigung", "2"},
      {"FaxNummer",
       "/VGNAnmeldungHB/Persoenliche_Angaben/NichtNurNatuerlichePerson/Kommunikation/Fax/"
       "FaxNummer",
       "17"},
      {"Gesamt", "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/Gesamt", "25"},
      {"Aufstellort_0", "/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk/Aufstellort", "1"},
      {"Vergnuegungssteuer_Geraet",
       "/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk/Geraet/Vergnuegungssteuer_Geraet", "5"},
      {"Aufstellung_0", "/VGNAnmeldungHBA2/GSG_ohne_Zaehlwerk/Geraet/Aufstellung", "2"},
      {"Herausnahme_0", "/VGNAnmeldungHBA2/GSG_ohne_Zaehlwerk/Geraet/Herausnahme", "2"},
      {"Herausnahme_2", "/VGNAnmeldungHBA4/GSG_ohne_Gewinn/Geraet/Herausnahme", "3"},
      {"Aufstellort_6", "/VGNAnmeldungHBA7/Musikautomaten/Aufstellort", "1"},
      {"Vergnuegungssteuer_Summe_A7", "/VGNAnmeldungHBA7/Gesamtsumme/Vergnuegungssteuer_Summe_A7",
       "4"},
      {"Dateiinhalt", "/Anhaenge/Anhaenge/Anhang/Dateiinhalt", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_STREQ(field(row.name).pfad, row.path);
    EXPECT_STREQ(field(row.name).vordruckZeilennummer, row.line);
  }
  // Each field carries its own position in the table, counted from 0 to 66. Inserting a field in
  // the middle therefore means renumbering all that follow.
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i]->nummer, static_cast<std::int32_t>(i));
  }
}

TEST(VgnHbMetaTables, ThirtyFormatRecordsSharedByTheirFields) {
  std::map<std::int32_t, std::set<const void*>> records;
  // Groups by address, not by content: two fields count once only if they point to the same
  // record, so a second record with equal content would raise the count.
  for (const MetaFeldDef* f : fields()) records[f->feldtyp].insert(f->formatParameter);
  // 4 + 17 + 1 + 1 + 1 + 3 + 3 = 30 records for 67 fields. A type code that is not listed must not
  // occur at all.
  const std::map<std::int32_t, std::size_t> expected = {{0, 4}, {1, 17}, {2, 1}, {4, 1},
                                                        {5, 1}, {6, 3},  {7, 3}};
  std::map<std::int32_t, std::size_t> counts;
  for (const auto& [code, set] : records) counts[code] = set.size();
  EXPECT_EQ(counts, expected);
  // Fields of different schedules, and even of different meaning, share one record, so changing
  // the record of Geraetenummer changes the address of a place as well.
  EXPECT_EQ(field("Aufstellort_3").formatParameter, field("Geraetenummer").formatParameter);
  EXPECT_EQ(field("Gesamt").formatParameter, field("Vergnuegungssteuer_Summe_A4").formatParameter);
  EXPECT_EQ(field("Herausnahme_5").formatParameter, field("Aufstellung_0").formatParameter);
}

TEST(VgnHbMetaTables, FlagsAndAnnotationsSitWhereTheTableSays) {
  std::vector<std::string> mandatory;
  std::vector<std::string> index;
  std::vector<std::string> transient;
  std::vector<std::string> annotated;
  for (const MetaFeldDef* f : fields()) {
    if (f->explicitlyMandatory) mandatory.emplace_back(f->uniqueName);
    if (f->indexField) index.emplace_back(f->uniqueName);
    if (f->transientField) transient.emplace_back(f->uniqueName);
    // The transient flag and the mark "P" go together: a field has both or neither.
    EXPECT_STREQ(f->eingefuegtKennzeichen, f->transientField ? "P" : "") << f->uniqueName;
    if (f->annotations != nullptr) {
      annotated.push_back(std::string(f->uniqueName) + "=" + f->annotations[0].value);
      EXPECT_STREQ(f->annotations[0].key, "B77_TDG_TDH");
      // Exactly one annotation per annotated field: the entry after the first must be the end mark
      // with a null key.
      EXPECT_EQ(f->annotations[1].key, nullptr);
    }
  }
  EXPECT_EQ(mandatory,
            (std::vector<std::string>{"RueckmeldungGewuenscht", "Dateibezeichnung", "Dateityp"}));
  // The same field that the attachment container names as its index field; the two entries have to
  // change together.
  EXPECT_EQ(index, std::vector<std::string>{"Dateibezeichnung"});
  EXPECT_EQ(transient, std::vector<std::string>{"Dateigroesse"});
  EXPECT_EQ(annotated,
            (std::vector<std::string>{
                "Str=STREET_DE", "HausNr=STREET_NUMBER", "HausNrZu=STREET_NUMBER_ADDITION",
                "AdressErg=ADDRESS_ADDITION", "Plz=ZIPCODE_DE", "Ort=CITY_DE", "IntVorw=PHONE_INT",
                "NatVorw=PHONE_AREA", "RufNr=PHONE_LOCAL", "FaxNummer=PHONE"}));
}

TEST(VgnHbMetaTables, SixteenRangesOfAllowedCharacters) {
  // Guards the access to element 2 and to both ends. The bounds of a range belong to it, so the
  // last range, with equal bounds, allows a single character.
  ASSERT_EQ(kZeichenBereiche.size(), 16u);
  EXPECT_EQ(kZeichenBereiche.front().first, 0x0A);
  EXPECT_EQ(kZeichenBereiche[2].first, 0x20);
  EXPECT_EQ(kZeichenBereiche[2].last, 0x7E);
  EXPECT_EQ(kZeichenBereiche.back().first, 0x20AC);
  EXPECT_EQ(kZeichenBereiche.back().last, 0x20AC);
}

TEST(VgnHbMetaTables, OwnRecordsByteExact) {
  // Compares addresses: A3 must use the shared record itself, not a copy with the same content.
  EXPECT_EQ(&format<FormatZahlDef>("A3", 0), &vopa::generated::shared::kGeldBetragMitCent);
  const auto& takings = format<FormatZahlDef>("Einspielergebnis", 0);
  // Takings and device tax are both amounts with different lower limits: takings need at least
  // 1.00 and refuse zero, while the tax accepts zero and states no minimum. A device may therefore
  // owe 0.00 but cannot report takings of 0.00.
  EXPECT_FALSE(takings.zeroAllowed);
  EXPECT_EQ(takings.minLength, 1);
  EXPECT_EQ(takings.minLaenge, 1);
  EXPECT_STREQ(takings.minValue, "1.00");
  EXPECT_TRUE(takings.isMoneyAmount);
  const auto& deviceTax = format<FormatZahlDef>("Vergnuegungssteuer_Geraet", 0);
  EXPECT_TRUE(deviceTax.zeroAllowed);
  EXPECT_EQ(deviceTax.minLength, 1);
  EXPECT_STREQ(deviceTax.minValue, "");

  const auto& place = format<FormatStringDef>("Aufstellort_5", 1);
  EXPECT_EQ(place.minLength, 1);
  EXPECT_EQ(place.maxLength, 100);
  EXPECT_STREQ(format<FormatDatumDef>("Aufstellung_3", 2).pattern, "dd.MM.yyyy");
  EXPECT_TRUE(format<FormatDatumDef>("Aufstellung_3", 2).ZusatzPruefung);
  EXPECT_STREQ(format<FormatJaDef>("Berichtigung", 4).trueValue, "1");
  const auto& period = format<FormatVordefiniertDef>("Angabe", 6);
  EXPECT_STREQ(period.typeName, "DATUM_MMJJ");
  EXPECT_EQ(period.minLength, 5);
  EXPECT_EQ(period.maxLength, 5);

  const std::string invalidValue = "Das Feld '$Feld$' enthält einen ungültigen Wert.";
  // The two lists are matched by position, so they can only be reordered together. The forms of
  // address are sorted by their display text, not by code, which puts "5" for "Firma" first and
  // "3" for "Keine Anrede" last.
  const struct {
    const char* field;
    std::vector<std::string> values;
    std::vector<std::string> displayValues;
  } rows[] = {
      {"Finanzamt", {"2460"}, {"Bremen"}},
      {"TestFA", {"2497"}, {"Bremen - Schulungssystem"}},
      {"AnredeId", {"5", "2", "1", "3"}, {"Firma", "Frau", "Herr", "Keine Anrede"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.field);
    const auto& e = format<FormatEnumerationDef>(row.field, 7);
    // The message in the record still has its placeholder for the field name; nothing is filled in
    // at this level.
    EXPECT_EQ(e.errorText, invalidValue);
    EXPECT_EQ(textsOf(e.values), row.values);
    EXPECT_EQ(textsOf(e.displayValues), row.displayValues);
  }
}

}  // namespace
}  // namespace vopa_vgnanmeldunghb_2
