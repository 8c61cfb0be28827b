/*
 * Pins the content of the dataset's static tables: the header, the containers, the fields and the
 * format records they point at. The small helpers bind the shared table lookups to kTabellen, and
 * the tests read the records directly, without building the model. Some tests compare chosen
 * records in full, while others walk the whole table and collect the exceptions, so that an extra
 * entry fails as surely as a missing one. Positions count as well: a record inserted in the middle
 * shifts the numbers the later rows expect.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "comp/vopaixu2/frame/SchemaNamespaces.h"
#include "generated/common/SharedFormats.h"
#include "generated/vgnanmeldunghh_2/MetaTabellen.h"
#include "kalvorrules/formats/FormatDatumDef.h"
#include "kalvorrules/formats/FormatEnumerationDef.h"
#include "kalvorrules/formats/FormatJaDef.h"
#include "kalvorrules/formats/FormatJaNeinDef.h"
#include "kalvorrules/formats/FormatVordefiniertDef.h"
#include "kalvorrules/formats/FormatZahlDef.h"
#include "tests/generated/common/support/MetaTableLookup.h"

namespace vopa_vgnanmeldunghh_2 {
namespace {

using namespace kalvorrules_54_0;
namespace shared = vopa::generated::shared;
using vopa::generated::testing::textsOf;

std::vector<const MetaContainerDef*> containers() {
  return vopa::generated::testing::containersOf(kTabellen);
}
std::vector<const MetaFeldDef*> fields() { return vopa::generated::testing::fieldsOf(kTabellen); }
// Hands on the reference from the lookup, so tests can compare the addresses stored in the record
// itself.
const MetaFeldDef& field(std::string_view uniqueName) {
  return vopa::generated::testing::fieldNamed(kTabellen, uniqueName);
}
// Def and feldtyp have to fit each other. The pairs used below are 7 with FormatEnumerationDef, 4
// with FormatJaDef, 2 with FormatDatumDef and 0 with FormatZahlDef.
template <typename Def>
const Def& format(std::string_view uniqueName, std::int32_t feldtyp) {
  return vopa::generated::testing::formatOf<Def>(kTabellen, uniqueName, feldtyp);
}

TEST(MetaTablesVGNAnmeldungHH, HeaderHoldsTheDatasetsIdentity) {
  const MetaDatenartDef& d = kDatenartDef;
  EXPECT_STREQ(d.runtimeVersion, "54.0.1");
  EXPECT_EQ(d.dezimalTrenner, '.');
  EXPECT_STREQ(d.datenart, "VGNAnmeldungHH");
  // With vz 0 and vzBasiert false, the Meta class answers the VZ property with an empty value, as
  // its own test expects.
  EXPECT_EQ(d.vz, 0);
  EXPECT_EQ(d.bezugsjahr, 2000);
  EXPECT_STREQ(d.appVersion, "2");
  EXPECT_STREQ(d.anwendung, "vopa");
  EXPECT_STREQ(d.version, "2.3");
  EXPECT_STREQ(d.branchUrsprung, "");
  EXPECT_FALSE(d.vzBasiert);
  EXPECT_FALSE(d.qXMLRootGroupLevelAsRoot);
  EXPECT_STREQ(d.qXMLRootElementName, "VGNAnmeldungHH");
  EXPECT_STREQ(d.qXMLSchemaSpecificationVersion, "2.0");
  // Only the end of the namespace is compared; the part before it is left open.
  EXPECT_TRUE(
      std::string_view(d.dvlNamespace).ends_with("/kalvor/kalvoranmeldung/vgnanmeldunghh/v2"));
  EXPECT_STREQ(d.anhaengeVersion, "3");
  EXPECT_EQ(d.anhaengeNamespace, vopa::ixu2::kAnhaengeNamespace);
  EXPECT_TRUE(d.b77DV);
  EXPECT_EQ(d.annotations, nullptr);
}

TEST(MetaTablesVGNAnmeldungHH, TwentyOneContainersOnlyTelAndAnhangRepeat) {
  const auto all = containers();
  // An assertion, because the rows below index up to 20 without a bounds check; a shorter table
  // has to stop the test here.
  ASSERT_EQ(all.size(), 21u);
  const struct {
    std::size_t index;
    const char* path;
  } rows[] = {
      {0, "/VGNAnmeldungHH"},
      {4, "/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers"},
      {10, "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer"},
      {15, "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie5"},
      {16, "/VGNAnmeldungHH/VGNAnmeldungHH_Unterschrift"},
      {17, "/Anhaenge"},
      {20, "/Anhaenge/Anhaenge/Anhang"},
  };
  for (const auto& row : rows) EXPECT_STREQ(all[row.index]->pfad, row.path) << row.index;

  // Collects the containers that may not occur exactly once. Comparing the whole map proves that
  // the two expected ones repeat and that no other does.
  std::map<std::string, std::pair<std::int32_t, std::string>> repeated;
  for (const MetaContainerDef* c : all) {
    EXPECT_EQ(c->maxUSB, -1) << c->pfad;
    EXPECT_STREQ(c->usbIndexFeld, "") << c->pfad;
    EXPECT_EQ(c->annotations, nullptr) << c->pfad;
    // The Anhang record gives {20, "Dateibezeichnung"}: up to 20 attachments, told apart by their
    // name. Tel gives {2, ""}, a repetition without an index field.
    if (c->maxVorkommen != 1) repeated[c->pfad] = {c->maxVorkommen, c->indexFelder};
  }
  const std::map<std::string, std::pair<std::int32_t, std::string>> expected = {
      {"/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Kommunikation/Tel", {2, ""}},
      {"/Anhaenge/Anhaenge/Anhang", {20, "Dateibezeichnung"}},
  };
  EXPECT_EQ(repeated, expected);
}

// A few records in full; the rules address the fields by these names and paths.
TEST(MetaTablesVGNAnmeldungHH, FortyOneFieldsWithTheirNamesPathsAndTypes) {
  const auto all = fields();
  ASSERT_EQ(all.size(), 41u);
  const std::string taxes = "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer";
  // The suffixes of the unique names count from 0 but the categories from 1: AnzSpielgeraete_0
  // lies in Kategorie1, Steuer_1 in Kategorie2 and AnzSpielgeraete_3 in Kategorie4.
  const struct {
    std::int32_t number;
    const char* name;
    std::string path;
    std::int32_t feldtyp;
  } rows[] = {
      {0, "Finanzamt", "/VGNAnmeldungHH/Finanzamt", 7},
      {1, "TestFA", "/VGNAnmeldungHH/TestFA", 7},
      {2, "Steuernummer", "/VGNAnmeldungHH/VGNAnmeldungHH_StNr/Steuernummer", 6},
      {3, "Jahr", "/VGNAnmeldungHH/VGNAnmeldungHH_AnmZeitraum/Jahr", 2},
      {5, "Monat", "/VGNAnmeldungHH/VGNAnmeldungHH_AnmZeitraum/Monat", 7},
      {6, "AnredeId", "/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/AnredeId", 7},
      {15, "Ort", "/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Inlandsadresse/Ort", 1},
      {19, "Adresse",
       "/VGNAnmeldungHH/VGNAnmeldungHH_PersAngaben/NNatPers/Kommunikation/Email/Adresse", 6},
      {21, "Spieleinsatz", taxes + "/Kategorie1/Spieleinsatz", 0},
      {22, "AnzSpielgeraete_0", taxes + "/Kategorie1/AnzSpielgeraete", 0},
      {25, "Steuer_1", taxes + "/Kategorie2/Steuer", 0},
      {28, "AnzSpielgeraete_3", taxes + "/Kategorie4/AnzSpielgeraete", 0},
      {30, "SteuerGesamt", taxes + "/Kategorie5/SteuerGesamt", 0},
      {31, "Erklaerung", "/VGNAnmeldungHH/VGNAnmeldungHH_Unterschrift/Erklaerung", 4},
      {32, "RueckmeldungGewuenscht", "/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", 5},
      {40, "Dateiinhalt", "/Anhaenge/Anhaenge/Anhang/Dateiinhalt", 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The number serves twice, as the position in the table and as the nummer stored in the
    // record, so both have to stay in step when a field is added or moved.
    const MetaFeldDef& f = *all.at(static_cast<std::size_t>(row.number));
    EXPECT_EQ(f.nummer, row.number);
    EXPECT_STREQ(f.uniqueName, row.name);
    EXPECT_EQ(f.pfad, row.path);
    EXPECT_EQ(f.feldtyp, row.feldtyp);
  }
  // These two values hold for the whole table, not just for the rows above.
  for (const MetaFeldDef* f : all) {
    EXPECT_STREQ(f->vordruckZeilennummer, "") << f->uniqueName;
    EXPECT_EQ(f->maxZeile, 1) << f->uniqueName;
  }
}

TEST(MetaTablesVGNAnmeldungHH, ThreeMandatoryFieldsOneIndexOneTransient) {
  // The three lists keep the order of the table, so the comparisons at the end fix the order of
  // the names too.
  std::vector<std::string> mandatory;
  std::vector<std::string> index;
  std::vector<std::string> transient;
  for (const MetaFeldDef* f : fields()) {
    if (f->explicitlyMandatory) mandatory.emplace_back(f->uniqueName);
    if (f->indexField) index.emplace_back(f->uniqueName);
    if (f->transientField) transient.emplace_back(f->uniqueName);
    // The mark "P" and the transient flag go together: Dateigroesse, the one transient field, has
    // it, and the other fields have an empty text.
    EXPECT_STREQ(f->eingefuegtKennzeichen, f->transientField ? "P" : "") << f->uniqueName;
    EXPECT_STREQ(f->customErrorMessageForRequired, "") << f->uniqueName;
  }
  EXPECT_EQ(mandatory,
            (std::vector<std::string>{"RueckmeldungGewuenscht", "Dateibezeichnung", "Dateityp"}));
  EXPECT_EQ(index, std::vector<std::string>{"Dateibezeichnung"});
  EXPECT_EQ(transient, std::vector<std::string>{"Dateigroesse"});
}

// The fourteen person, address, telephone and fax fields carry their B77 value; the e-mail
// address does not.
TEST(MetaTablesVGNAnmeldungHH, PersonAndAddressFieldsCarryTheirB77Value) {
  std::map<std::string, std::string> annotated;
  for (const MetaFeldDef* f : fields()) {
    // A field without annotations is skipped here; if it should have one, its name is missing from
    // the map compared at the end.
    if (f->annotations == nullptr) continue;
    EXPECT_STREQ(f->annotations[0].key, "B77_TDG_TDH") << f->uniqueName;
    // The annotation array ends with an entry whose key is null. Finding that entry in second
    // place shows that the field has exactly one annotation.
    EXPECT_EQ(f->annotations[1].key, nullptr) << f->uniqueName;
    annotated[f->uniqueName] = f->annotations[0].value;
  }
  const std::map<std::string, std::string> expected = {
      {"AnredeId", "SALUTATION"},
      {"Vorname", "FIRSTNAME"},
      {"Name", "LASTNAME"},
      {"Firmenname", "COMPANY_NAME"},
      {"Str", "STREET_DE"},
      {"HausNr", "STREET_NUMBER"},
      {"HausNrZu", "STREET_NUMBER_ADDITION"},
      {"AdressErg", "ADDRESS_ADDITION"},
      {"Plz", "ZIPCODE_DE"},
      {"Ort", "CITY_DE"},
      {"IntVorw", "PHONE_INT"},
      {"NatVorw", "PHONE_AREA"},
      {"RufNr", "PHONE_LOCAL"},
      {"FaxNummer", "PHONE"},
  };
  // The whole maps are compared, so a value added to a further field, such as the e-mail address,
  // fails as well.
  EXPECT_EQ(annotated, expected);
}

// Where the fields share the records of other datasets, they point at the shared ones.
TEST(MetaTablesVGNAnmeldungHH, SharedRecordsServeMostFields) {
  // The rows hold bare addresses, since the shared records are of different types.
  const struct {
    const char* field;
    const void* record;
  } rows[] = {
      {"Finanzamt", &shared::kTaxOfficeHamburg},
      {"TestFA", &shared::kTestTaxOfficeHamburg},
      {"Steuernummer", &shared::kSteuernummer},
      {"Jahr", &shared::kYear},
      {"AnredeId", &shared::kSalutation},
      {"Vorname", &shared::kText72},
      {"Firmenname", &shared::kText120},
      {"HausNr", &shared::kHausNr},
      {"Plz", &shared::kPlzInland},
      {"Ort", &shared::kOrtInland},
      {"RufNr", &shared::kRufNr},
      {"Adresse", &shared::kEMail},
      {"FaxNummer", &shared::kFaxNummer},
      {"Spieleinsatz", &shared::kGeldBetragMitCent},
      {"Steuer_3", &shared::kGeldBetragMitCent},
      {"SteuerGesamt", &shared::kGeldBetragMitCent},
      {"AnzSpielgeraete_0", &shared::kCount},
      {"AnzSpielgeraete_2", &shared::kCount},
      {"RueckmeldungGewuenscht", &shared::kRueckmeldungGewuenscht},
      {"Dateigroesse", &shared::kDateigroesse},
      {"Dateibezeichnung", &shared::kDateibezeichnung},
      {"Dateiinhalt", &shared::kDateiinhalt},
  };
  for (const auto& row : rows) {
    // Compares addresses, not contents: a separate record with the same settings would fail.
    EXPECT_EQ(field(row.field).formatParameter, row.record) << row.field;
  }
}

TEST(MetaTablesVGNAnmeldungHH, EnumerationsDeclarationAndYear) {
  // The tables keep the placeholder $Feld$ as it stands; the field's name is not yet filled in
  // here.
  const std::string invalid = "Das Feld '$Feld$' enthält einen ungültigen Wert.";
  const struct {
    const char* field;
    std::vector<std::string> values;
    std::vector<std::string> display;
  } rows[] = {
      {"Finanzamt", {"2210"}, {"Hamburg"}},
      {"TestFA", {"2293"}, {"Testfinanzamt Hamburg"}},
      {"Art", {"11", "12"}, {"erstmalige Anmeldung", "berichtigte Anmeldung"}},
      {"Monat",
       {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"},
       {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
        "Oktober", "November", "Dezember"}},
      {"AnredeId", {"5", "2", "1", "3"}, {"Firma", "Frau", "Herr", "Keine Anrede"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.field);
    const auto& e = format<FormatEnumerationDef>(row.field, 7);
    EXPECT_EQ(e.errorText, invalid);
    EXPECT_EQ(textsOf(e.values), row.values);
    EXPECT_EQ(textsOf(e.displayValues), row.display);
    EXPECT_EQ(e.categoryNames, nullptr);
    EXPECT_EQ(e.categoryValues, nullptr);
    EXPECT_STREQ(e.sValue, "");
  }
  // The one accepted text is the capital X; the format test expects a small x to fail.
  EXPECT_STREQ(format<FormatJaDef>("Erklaerung", 4).trueValue, "X");
  const auto& year = format<FormatDatumDef>("Jahr", 2);
  EXPECT_STREQ(year.pattern, "yyyy");
  EXPECT_TRUE(year.ZusatzPruefung);
  EXPECT_EQ(year.Teilbekanntheit, 0);
  // These settings stand behind the Spieleinsatz rows of the format test: 0.00 passes because zero
  // is allowed, 1.5 fails for want of a second decimal place, and -1.00 fails because of its sign.
  const auto& amount = format<FormatZahlDef>("Spieleinsatz", 0);
  EXPECT_EQ(amount.numberOfDecimalPlaces, 2);
  EXPECT_TRUE(amount.isMoneyAmount);
  EXPECT_TRUE(amount.zeroAllowed);
  EXPECT_FALSE(amount.negativeSignAllowed);
}

}  // namespace
}  // namespace vopa_vgnanmeldunghh_2
