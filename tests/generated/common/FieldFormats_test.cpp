// The formats every dataset's tables give its fields, against the values a formal check meets:
// each field's format record on its own, and the formal check of the dataset's complete block
// with one value changed (run mode 0, only the formal check runs).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kalvorrules/meta/FormatDefinitionFactory.h"
#include "tests/generated/common/support/FrameDatasets.h"
#include "tests/generated/common/support/MetaTableLookup.h"
#include "tests/generated/vgnanmeldungbe_2/support/DatasetTestSupport.h"
#include "tests/generated/vgnanmeldunghb_2/support/DatasetTestSupport.h"
#include "tests/generated/vgnanmeldunghh_2/support/DatasetTestSupport.h"
#include "tests/generated/wtbanmeldunghb_2/support/DatasetTestSupport.h"
#include "tests/kalvorrules/formats/DatumCheckRun.h"
#include "tests/kalvorrules/formats/FormatCheckRun.h"

namespace vopa::generated::testing {
namespace {

using ::testing::HasSubstr;

// A value of a field against the field's format record: 0 accepted, -1 refused, a catalogue error
// id refused with that error's text; the refusal's text, where looked at.
struct FormatCase {
  // The unique name in the dataset's tables, number suffix included. Fields that share a base name
  // can have different formats, so the suffix matters: in KTTAnmeldungHH_3, "Hamburg 1" is refused
  // for Ort_2 while "Paris 1" passes for Ort_0, and "1" is refused for AnredeId_0 but passes for
  // AnredeId_2.
  const char* field;
  // A std::string and not a literal pointer, because length limits are tested with built values:
  // std::string(72, 'a') must pass for Vorname_0 in KTTAnmeldungHH_3 and std::string(73, 'a') must
  // fail, which pins the limit from both sides.
  std::string value;
  // One number carries two facts: its being zero or not decides the expected outcome, and a
  // positive value also selects the catalogue text to compare. Anm_Jahr "1899" with 53 must be
  // refused with the text of error 53, while Anm_Jahr "25" with kRefused must be refused with
  // whatever text it gives.
  std::int32_t refusal;
  ::testing::Matcher<const std::string&> text = ::testing::_;
};
constexpr std::int32_t kOk = 0;
// Negative so that it can't collide with a catalogue id; the id comparison in expectCase is
// entered for values above zero only.
constexpr std::int32_t kRefused = -1;

// The complete block with one value changed, through the formal check: refused or not, and where
// keys are given, the formal error keys it files, all of them at the path.
struct BlockCase {
  // Compared character by character with the field a finding reports, so it has to be spelled as
  // the check spells it, from the root name down. A block has more than one root: VGNAnmeldungHB_2
  // uses /VGNAnmeldungHB, /VGNAnmeldungHBA1 and /VGNAnmeldungHBA2. Being a std::string, it can
  // also be put together from the datasets' path constants or come from atSite.
  std::string path;
  // Characters outside ASCII are partly written as UTF-8 bytes, such as \xC3\xBC for ü. A hex
  // escape swallows every hex digit that follows it, which is why "No\xC2\xA0" and "break" are two
  // literals: joined in one, the b would become part of the escape.
  std::string value;
  // False asks for more than a clean field: the whole block must then come back without a finding.
  bool refused;
  // Last and defaulted, so a row can leave it out; an empty list means that the keys aren't
  // compared, not that none may be filed. The rows of KTTAnzeigeHH_3 are the ones that use it.
  std::vector<std::string> keys = {};
};

// All the cases of one dataset. The three lists feed three different test suites, and a dataset
// fills the ones it needs: VGNAnmeldungBE_2 has blocks alone, WTBAnmeldungHB_2 has fields and
// blocks. The rows use designated initializers, which must follow the order of the members here,
// so moving a member means reordering the rows as well.
struct FormatRow {
  // Name and number together, as in "KTTAnmeldungHH_3"; it is the key with which the fixture finds
  // the dataset, and the text gtest prints for the row.
  const char* dataset;
  // Each value is checked alone against one format record, so nothing here depends on the rest of
  // a block or on the dataset's character set. Characters a dataset doesn't allow, such as the
  // currency sign in "Geld \xC2\xA4", are therefore tried under blocks.
  std::vector<FormatCase> fields = {};
  std::vector<FormatCase> dates = {};  // checked with the base year of the metadata facade
  // Goes through the dataset's complete formal check, so it also shows that the tables tie the
  // right format to the right path, which a format record on its own can't show.
  std::vector<BlockCase> blocks = {};
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of FormatRow.
// Without it, gtest would fall back to dumping the bytes of the struct, pointers included, as the
// parameter's value.
void PrintTo(const FormatRow& row, std::ostream* out) { *out << row.dataset; }

// The one table behind all three suites and the completeness test at the end. Most limits are
// given as a pair of neighbours, one on each side: takings of "1.00" pass and "0.99" fails,
// "29.02.2024" passes and "29.02.2025" fails because 2025 has no such day, StaatId passes with 50
// characters and fails with 51. When a format changes, both halves of its pair need a look, as a
// single accepted or refused value doesn't fix where the limit lies.
const std::vector<FormatRow>& formatRows() {
  // Built on the first call and kept until the program ends. Several rows join path constants from
  // the datasets' support headers, so building the table inside the function, not as a global of
  // this file, keeps it from depending on the order in which globals are initialized.
  static const std::vector<FormatRow> rows = {
      {.dataset = "KTTAnmeldungHH_3",
       .fields =
           {
               {"Plz_0", "20095", kOk},
               {"Plz_1", "01067", kOk},
               {"Plz_0", "00123", kRefused},
               {"Plz_0", "2009", kRefused},
               {"HausNr_1", "12", kOk},
               {"HausNr_1", "12a", kRefused},
               {"HausNr_2", "12345", kRefused},
               {"Ort_1", "Hamburg", kOk},
               {"Ort_2", "Hamburg 1", kRefused},
               {"Ort_0", "Paris 1", kOk},
               {"IntVorw_0", "+49", kOk},
               {"IntVorw_1", "0049", kOk},
               {"IntVorw_0", "49", kRefused},
               {"RufNr_0", "123-456", kOk},
               {"RufNr_1", "12--34", kRefused},
               {"Dateibezeichnung", "Beleg März €.pdf", kOk},
               {"Dateibezeichnung", "a\nb", kRefused},
               {"Dateibezeichnung", std::string(51, 'a'), kRefused},
               {"Vorname_0", std::string(72, 'a'), kOk},
               {"Vorname_0", std::string(73, 'a'), kRefused},
               {"Finanzamt", "2210", kOk},
               {"Finanzamt", "2293", kRefused},
               {"TestFA", "2293", kOk},
               {"AnmZR", "0", kOk},
               {"AnmZR", "5", kRefused},
               {"ArtA", "12", kOk},
               {"AnredeId_0", "1", kRefused},
               {"AnredeId_2", "1", kOk},
               {"StaatId", "Atlantis", kOk},
               {"StaatId", std::string(51, 'a'), kRefused},
               {"AnzUe_0", "0", kOk},
               {"AnzUe_23", "17", kOk},
               {"AnzUe_0", "1.5", kRefused},
               {"GesUe", "-3", kRefused},
               {"SummeUE25_3", "120.50", kOk},
               {"SummeUE_10", "0.00", kOk},
               {"SteuerGesamt", "120.505", kRefused},
               {"SummeUE25_0", "1234567890123.00", kRefused},
               {"Dateigroesse", "10", kOk},
               {"Dateigroesse", "0", kRefused},
               {"Hinweis", "1", kOk},
               {"Hinweis", "X", kRefused},
               {"RueckmeldungGewuenscht", "true", kOk},
               {"RueckmeldungGewuenscht", "ja", kRefused},
           },
       .dates =
           {
               {"Jahr", "2024", kOk},
               {"Jahr", "1899", kRefused},
               {"Jahr", "24", kRefused},
               {"GebDat", "01.02.1980", kOk},
               {"GebDat", "1980-02-01", kRefused},
               {"GebDat", "31.12.1899", kRefused},
           },
       .blocks =
           {
               {"/Anmeldung_der_KTT/Finanzamt", "2210", false},
               {"/Anmeldung_der_KTT/Finanzamt", "2211", true},
               {"/Anmeldung_der_KTT/StNr", "2210012345678", false},
               {"/Anmeldung_der_KTT/StNr", "221001234567", true},
               {"/Anmeldung_der_KTT/AnZr/Jahr", "2025", false},
               {"/Anmeldung_der_KTT/AnZr/Jahr", "20x5", true},
               {"/Anmeldung_der_KTT/UeN/GesUe", "120", false},
               {"/Anmeldung_der_KTT/UeN/GesUe", "zwölf", true},
               {"/Anmeldung_der_KTT/StGesamt/SteuerGesamt", "240.00", false},
               {"/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NNatPers/Firmenname", "Hotel \xC2\xA4",
                true},
           }},
      {.dataset = "KTTAnzeigeHH_3",
       .blocks =
           {
               {"/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse/StaatId", "Dänemark", false},
               {"/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse/StaatId", "Atlantis", false},
               {"/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse/StaatId", std::string(50, 'a'),
                false},
               {"/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse/StaatId",
                std::string(51, 'a'),
                true,
                {"stringZuLang"}},
               {"/Anzeige_der_KTT/Betreiber/NNatPers/Firmenname",
                "Hotel \u00a4 GmbH",
                true,
                {"ZeichenNichtImZeichensatz"}},
               {"/Anzeige_der_KTT/Betreiber/NNatPers/Firmenname",
                "Hotel\u00a0GmbH",
                true,
                {"ZeichenNichtImZeichensatz"}},
               {"/Anzeige_der_KTT/Betreiber/NNatPers/Firmenname", "Hotel 5 \u20ac GmbH", false},
               {"/Anzeige_der_KTT/Betreiber/NNatPers/Inlandsadresse/Ort",
                "Hamburg 1",
                true,
                {"stringFalschesMuster"}},
               {"/Anzeige_der_KTT/Betreiber/NNatPers/Auslandsadresse/Ort", "Paris 1", false},
               {"/Anzeige_der_KTT/Betreiber/NNatPers/AnredeId",
                "4",
                true,
                {"stringFalschesMuster"}},
               {"/Anzeige_der_KTT/Betreiber/NNatPers/Kommunikation/Tel/IntVorw",
                "49",
                true,
                {"stringFalschesMuster"}},
               {"/Anzeige_der_KTT/Finanzamt", "2293", true, {"stringFalschesMuster"}},
               {"/Anzeige_der_KTT/TestFA", "2210", true, {"stringFalschesMuster"}},
               {"/Anzeige_der_KTT/StNr", "22100523847", true, {"ungueltigeSteuernummer"}},
               {"/Anzeige_der_KTT/BehBet/Anrede", "4", true, {"stringFalschesMuster"}},
               {"/Anzeige_der_KTT/BehBet/Plz", "2076", true, {"stringFalschesMuster"}},
               {"/Anzeige_der_KTT/BehBet/HNr", "0", false},
               {"/Anzeige_der_KTT/BehBet/HNr", "12a", true, {"zahlHatUngueltigeZeichen"}},
               {"/Anzeige_der_KTT/BehBet/Name", std::string(101, 'x'), true, {"stringZuLang"}},
               {"/Anzeige_der_KTT/GrundAnzeige/Beginn/DatumT",
                "31.02.2025",
                true,
                {"datumFormatFalsch"}},
               {"/Anzeige_der_KTT/GrundAnzeige/Beginn/DatumT", "31.12.1899", true, {"datumFalsch"}},
               {"/Anhaenge/Anhaenge/Anhang/Dateigroesse", "0", true, {"zahlIstNull"}},
           }},
      {.dataset = "UENSTAnmeldungBE_3",
       .fields =
           {
               {"Ueberschreitung_Bettengrenze", "X", kOk},
               {"Ueberschreitung_Bettengrenze", "x", 50},
               {"Unterschreitung_Bettengrenze", "1", 50},
               {"Mitwirkung", "1", kOk},
               {"Mitwirkung", "2", kOk},
               {"Mitwirkung", "3", 49},
               {"Mitwirkung", "true", 49},
               {"Finanzamt", "1133", kOk},
               {"Finanzamt", "1197", kRefused},
               {"TestFA", "1197", kOk},
               {"Anm_vierteljaehrlich", "4", kOk},
               {"Anm_vierteljaehrlich", "0", kRefused},
               {"Anm_Art", "12", kOk},
               {"AnredeId_0", "3", kOk},
               {"AnredeId_1", "4", kRefused},
               {"Summe_BMG_Par4_Abs1", "100.10", kOk},
               {"Summe_BMG_Par4_Abs1", "100.105", kRefused},
               {"Summe_BMG_Par4_Abs1", "1234567890123.00", kRefused},
               {"BMG_Summe_UE_ohne_Aufwand_5", "0.00", kOk},
               {"BMG_Anzahl_UE_mit_Aufwand", "0", kOk},
               {"BMG_Anzahl_UE_mit_Aufwand", "1.5", kRefused},
               {"Stat_Gesamtzahl_UE", "-3", kRefused},
               {"Plz_1", "10115", kOk},
               {"Plz_1", "00115", kRefused},
               {"StaatId_0", "Atlantis", kOk},
               {"Dateigroesse", "0", kRefused},
           },
       // The year of the return refuses a year before 1900; the month has no year to check.
       .dates =
           {
               {"Anm_Jahr", "2025", kOk},
               {"Anm_Jahr", "1899", 53},
               {"Anm_Jahr", "25", kRefused},
               {"Anm_Monat", "01", kOk},
               {"Anm_Monat", "12", kOk},
               {"Anm_Monat", "13", kRefused},
           }},
      {.dataset = "UENSTAnzeigeBE_3",
       .fields =
           {
               {"Plz_1", "10115", kOk},
               {"Plz_1", "00123", kRefused,
                HasSubstr("muss eine gültige fünfstellige deutsche Postleitzahl sein.")},
               {"Plz_1", "1011", kRefused},
               {"HausNr_2", "12", kOk},
               {"HausNr_2", "12a", kRefused, HasSubstr("darf nur Ziffern enthalten.")},
               {"HausNr_2", "12345", kRefused},
               {"RufNr_0", "1234567", kOk},
               {"RufNr_0", "123-4567", kOk},
               {"RufNr_0", "-123", kRefused, HasSubstr("maximal 13-stellige Rufnummer")},
               {"RufNr_0", "12--34", kRefused},
               {"IntVorw_0", "0049", kOk},
               {"IntVorw_0", "+49", kOk},
               {"IntVorw_0", "49", kRefused, HasSubstr("beginnend mit \"00\" oder \"+\"")},
               {"Ort_1", "Berlin 1", kRefused,
                HasSubstr("Der inländische Ortsname darf keine Ziffern enthalten.")},
               {"Ort_0", "Berlin 1", kOk},
               {"Finanzamt", "1133", kOk},
               {"Finanzamt", "1197", kRefused},
               {"TestFA", "1197", kOk},
               {"AnredeId_0", "1", kOk},
               {"AnredeId_0", "2", kOk},
               {"AnredeId_0", "3", kOk},
               {"AnredeId_0", "5", kOk},
               {"AnredeId_0", "4", kRefused},
               {"Beginn_j", "X", kOk},
               {"Beginn_j", "x", kRefused},
               {"Quartal", "1", kRefused},
               {"Beratung_j_n", "1", kOk},
               {"Beratung_j_n", "2", kOk},
               {"Beratung_j_n", "3", kRefused},
               {"RueckmeldungGewuenscht", "true", kOk},
               {"RueckmeldungGewuenscht", "false", kOk},
               {"RueckmeldungGewuenscht", "1", kRefused},
               {"Anzahl_Betten", "0", kOk},
               {"Anzahl_Betten", "12", kOk},
               {"Anzahl_Betten", "-1", kRefused},
               {"Anzahl_Betten", "012", kRefused},
               {"Anzahl_Betten", "1.5", kRefused},
               {"Dateigroesse", "10485760", kOk},
               {"Dateigroesse", "0", kRefused},
               {"StaatId", "Deutschland", kOk},
               {"StaatId", "Atlantis", kOk},
               {"StaatId", std::string(50, 'a'), kOk},
               {"StaatId", std::string(51, 'a'), kRefused},
               {"Dateiinhalt", "JVBE\nRi0=", kOk},
               {"SchluesselRueckmeldung", "a\r\nb", kOk},
               {"Geldinstitut", std::string(101, 'a'), kRefused},
               // The bank details and the tax number by their predefined types.
               {"IBAN", "DE02120300000000202051", kOk},
               {"IBAN", "DE02120300000000202052", kRefused},
               {"BIC", "BYLADEM1001", kOk},
               {"BIC", "BYLADEM", kRefused},
               {"StNr", "1133012345678", kOk},
               {"StNr", "113301234567", kRefused},
           },
       // Day, month and year with dots, from 1900 on.
       .dates =
           {
               {"Beginn_Datum", "01.07.2024", kOk},
               {"Beginn_Datum", "01.07.1899", kRefused},
               {"Ende_Datum", "2024-07-01", kRefused},
               {"Ende_Datum", "07.2024", kRefused},
               {"Ende_Datum", "31.12.2025", kOk},
           },
       .blocks =
           {
               {"/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Name", "Kr\xC3\xBCger", false},
               {"/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Name", "Tab\tulator", true},
               {"/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Name",
                "No\xC2\xA0"
                "break",
                true},
               {"/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Name", "Geld \xC2\xA4", true},
               {"/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Name",
                "Trenn\xC2\xAD"
                "strich",
                true},
               {"/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Name", "\xC5\x92uvre", false},
               {"/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Name", "Euro \xE2\x82\xAC",
                false},
               {"/UENSTAnzeigeBE/Finanzamt", "1197", true},
               {"/UENSTAnzeigeBE/Steuernummer/StNr", "113301234567", true},
               {"/UENSTAnzeigeBE/Anzeige_Betreiber/Besteuerungszeitraum/Anzahl_Betten", "012",
                true},
               {"/UENSTAnzeigeBE/Bankverbindung/Bankverbindung/BIC", "BYLADEM1001", false},
               {"/UENSTAnzeigeBE/Bankverbindung/Bankverbindung/BIC", "BYLA", true},
           }},
      // The allowed characters, the money amounts with exactly two decimals, the yes-only fields
      // and the size that may not be zero.
      {.dataset = "VGNAnmeldungBE_2",
       .blocks =
           {
               {vopa_vgnanmeldungbe_2::testing::kRoot +
                    "/PersAngaben/PersAngabenUeberschrift/NNatPers/Firmenname",
                "Š € GmbH", false},
               {vopa_vgnanmeldungbe_2::testing::kRoot +
                    "/PersAngaben/PersAngabenUeberschrift/NNatPers/Firmenname",
                "© GmbH", true},
               {vopa_vgnanmeldungbe_2::testing::kRoot +
                    "/PersAngaben/PersAngabenUeberschrift/NNatPers/Firmenname",
                "A·B", true},
               {vopa_vgnanmeldungbe_2::testing::kDevicesG + "/Positiver_Saldo_G", "100.00", false},
               {vopa_vgnanmeldungbe_2::testing::kDevicesG + "/Positiver_Saldo_G", "100.0", true},
               {vopa_vgnanmeldungbe_2::testing::kDevicesG + "/Positiver_Saldo_G", "-1.00", true},
               {vopa_vgnanmeldungbe_2::testing::kRoot + "/Anmeldezeitraum/Berichtigt", "X", false},
               {vopa_vgnanmeldungbe_2::testing::kRoot + "/Anmeldezeitraum/Berichtigt", "1", true},
               {vopa_vgnanmeldungbe_2::testing::kDevicesUW + "/Austausch_U", "1", false},
               {vopa_vgnanmeldungbe_2::testing::kDevicesUW + "/Austausch_U", "X", true},
               {vopa_vgnanmeldungbe_2::testing::kRoot + "/Anmeldezeitraum/Jahr", "1899", true},
               {"/Anhaenge/Anhaenge/Anhang/Dateigroesse", "0", true},
           }},
      // The takings from 1.00 on, a device's tax from 0, the set-up place never empty, the offices
      // one code each; set-up and removal dates are whole dates from 1900 on.
      {.dataset = "VGNAnmeldungHB_2",
       .fields =
           {
               {"Einspielergebnis", "1.00", kOk},
               {"Einspielergebnis", "0.99", kRefused},
               {"Einspielergebnis", "0.00", kRefused},
               {"Einspielergebnis", "10.999", kRefused},
               {"Vergnuegungssteuer_Geraet", "0.00", kOk},
               {"Vergnuegungssteuer_Geraet", "-1.00", kRefused},
               {"Vergnuegungssteuer_Summe_A6", "614.00", kOk},
               {"Gesamt", "1234567890123.00", kRefused},
               {"Aufstellort_0", "Am Wall 12", kOk},
               {"Aufstellort_0", std::string(101, 'x'), kRefused},
               {"Zulassungsnummer", std::string(100, 'x'), kOk},
               {"Finanzamt", "2460", kOk},
               {"Finanzamt", "2497", kRefused},
               {"TestFA", "2497", kOk},
               {"TestFA", "2460", kRefused},
               {"Berichtigung", "1", kOk},
               {"Berichtigung", "X", kRefused},
               {"AnredeId", "3", kOk},
               {"AnredeId", "4", kRefused},
               {"Plz", "28195", kOk},
               {"Plz", "2819", kRefused},
           },
       .dates =
           {
               {"Aufstellung_0", "01.01.2025", kOk},
               {"Herausnahme_5", "29.02.2024", kOk},
               {"Aufstellung_3", "31.12.1899", kRefused},
               {"Herausnahme_0", "29.02.2025", kRefused},
               {"Aufstellung_5", "2025-01-01", kRefused},
               {"Herausnahme_2", "01.2025", kRefused},
           },
       .blocks =
           {
               {vopa_vgnanmeldunghb_2::testing::kPerson + "/Firmenname", "Kr\xC3\xBCger Automaten",
                false},
               {vopa_vgnanmeldunghb_2::testing::kPerson + "/Firmenname", "Tab\tulator", true},
               {vopa_vgnanmeldunghb_2::testing::kPerson + "/Firmenname", "Euro \xE2\x82\xAC",
                false},
               {"/VGNAnmeldungHB/Finanzamt", "2497", true},
               {"/VGNAnmeldungHB/Besteuerungszeitraum/Angabe", "13.25", true},
               {"/VGNAnmeldungHB/Besteuerungszeitraum/Steuernummer", "246001234567", true},
               {"/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk/Geraet/Einspielergebnis", "0.50", true},
               {"/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk/Geraet/Vergnuegungssteuer_Geraet", "0.00",
                false},
               {"/VGNAnmeldungHBA2/GSG_ohne_Zaehlwerk/Geraet/Aufstellung", "31.12.1899", true},
           }},
      {.dataset = "VGNAnmeldungHH_2",
       .fields =
           {
               {"Finanzamt", "2210", kOk},
               {"Finanzamt", "2211", kRefused},
               {"Finanzamt", "2293", kRefused},
               {"TestFA", "2293", kOk},
               {"TestFA", "2210", kRefused},
               {"Art", "11", kOk},
               {"Art", "12", kOk},
               {"Art", "13", kRefused},
               {"Monat", "01", kOk},
               {"Monat", "12", kOk},
               {"Monat", "1", kRefused},
               {"Monat", "13", kRefused},
               {"AnredeId", "5", kOk},
               {"AnredeId", "3", kOk},
               {"AnredeId", "4", kRefused},
               {"Plz", "01234", kOk},
               {"Plz", "00123", kRefused},
               {"Plz", "1234", kRefused},
               {"Erklaerung", "X", kOk},
               {"Erklaerung", "x", kRefused},
               {"Spieleinsatz", "1234.56", kOk},
               {"Spieleinsatz", "0.00", kOk},
               {"Spieleinsatz", "-1.00", kRefused},
               {"Spieleinsatz", "1.5", kRefused},
               {"Steuer_0", "61.72", kOk},
               {"SteuerGesamt", "01.00", kRefused},
               {"AnzSpielgeraete_1", "0", kOk},
               {"AnzSpielgeraete_1", "3", kOk},
               {"AnzSpielgeraete_1", "-3", kRefused},
               {"AnzSpielgeraete_1", "1.5", kRefused},
               {"Dateigroesse", "0", kRefused},
               {"Dateigroesse", "6", kOk},
               {"Dateiinhalt", "JVBE\nRi0=", kOk},
               {"SchluesselRueckmeldung", std::string(20000, 'k') + "\r\n", kOk},
               {"Firmenname", std::string(120, 'a'), kOk},
               {"Firmenname", std::string(121, 'a'), kRefused},
               {"Steuernummer", "2210052384717", kOk},
               {"Steuernummer", "221005238471", kRefused},
           },
       // A year alone, from 1900 on.
       .dates =
           {
               {"Jahr", "2025", kOk},
               {"Jahr", "1900", kOk},
               {"Jahr", "1899", kRefused},
               {"Jahr", "25", kRefused},
               {"Jahr", "03.2025", kRefused},
           },
       .blocks =
           {
               {vopa_vgnanmeldunghh_2::testing::kPerson + "/Firmenname", "Kr\xC3\xBCger Automaten",
                false},
               {vopa_vgnanmeldunghh_2::testing::kPerson + "/Firmenname", "Tab\tulator", true},
               {vopa_vgnanmeldunghh_2::testing::kPerson + "/Firmenname", "Geld \xC2\xA4", true},
               {vopa_vgnanmeldunghh_2::testing::kPerson + "/Firmenname", "Euro \xE2\x82\xAC",
                false},
               {"/VGNAnmeldungHH/Finanzamt", "2211", true},
               {"/VGNAnmeldungHH/VGNAnmeldungHH_AnmZeitraum/Monat", "3", true},
               {vopa_vgnanmeldunghh_2::testing::kTaxes + "/Kategorie1/Steuer", "61,72", true},
               {vopa_vgnanmeldunghh_2::testing::kTaxes + "/Kategorie2/AnzSpielgeraete", "03", true},
           }},
      {.dataset = "VGNAnzeigeBE_3",
       .blocks =
           {
               {"/VGNAnzeigeAngBE/AllgAngaben/Firmenname", "Kr\xC3\xBCger", false},
               {"/VGNAnzeigeAngBE/AllgAngaben/Firmenname", "Tab\tulator", true},
               {"/VGNAnzeigeAngBE/AllgAngaben/Firmenname", "Euro \xE2\x82\xAC", false},
               {"/VGNAnzeigeAngBE/Finanzamt", "1197", true},
               {"/VGNAnzeigeAngBE/TestFA", "1123", true},
               {"/VGNAnzeigeAngBE/StNr", "112301234567", true},
               {"/VGNAnzeigeAngBE/AllgAngaben/AnredeId", "3", true},
               {"/VGNAnzeigeAngBE/AllgAngaben/GebDat", "31.12.1899", true},
               {"/VGNAnzeigeAngBE/AllgAngaben/GebDat", "01.01.1900", false},
               {"/VGNAnzeigeAllgBE/Ang_steuerl_Erfassung/Ust_erfasst/Ust_erfasst_ja_nein", "true",
                true},
               {"/VGNAnzeigeAllgBE/Aufstellorte_Hinweise/Angaben_Aufstellorte/Anzahl_Geraete", "0",
                false},
               {"/VGNAnzeigeAllgBE/Aufstellorte_Hinweise/Angaben_Aufstellorte/Anzahl_Geraete", "-1",
                true},
               {"/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte/AngabeAufstellort/GKategorie", "8",
                false},
               {"/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte/AngabeAufstellort/GKategorie", "9",
                true},
               {"/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte/AngabeAufstellort/GKategorie", "0",
                true},
               {"/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte/AngabeAufstellort/"
                "StNr_Uebernehmender",
                "keine Steuernummer", false},
               {"/VGNAnzeigeAllgBE/Bankverbindung/Bankverbindung/BIC", "BYLADEM1001", false},
               {"/VGNAnzeigeAllgBE/Bankverbindung/Bankverbindung/BIC", "BYLA", true},
           }},
      // A refused value names its catalogue error where it gives one.
      {.dataset = "VGNAnzeigeHH_3",
       .fields =
           {
               {"Finanzamt", "2210", kOk},
               {"Finanzamt", "2211", kRefused},
               {"TestFA", "2293", kOk},
               {"TestFA", "2210", kRefused},
               {"AnredeId_0", "5", kOk},
               {"AnredeId_1", "4", kRefused},
               {"Kat", "3", kOk},
               {"Kat", "4", kRefused},
               {"AlsAufsteller", "X", kOk},
               {"AbfEntfernung_1", "x", 50},
               {"RueckmeldungGewuenscht", "false", kOk},
               {"RueckmeldungGewuenscht", "ja", 49},
               {"LfdNr_0", "0", kOk},
               {"GesamtbestandAlt_0", "-1", kRefused},
               {"GesamtbestandNeu_1", "1.5", kRefused},
               {"Zulassungsnummer", "4711", kOk},
               {"Dateigroesse", "0", kRefused},
               {"Dateigroesse", "1", kOk},
               {"Ort_0", "Hamburg", kOk},
               {"Ort_1", "Hamburg 1", kRefused,
                "Der inländische Ortsname darf keine Ziffern enthalten."},
               {"Plz_0", "20359", kOk},
               {"HausNr_1", "12a", kRefused},
               {"Bezeichnung_0", std::string(100, 'x'), kOk},
               {"Bezeichnung_0", std::string(101, 'x'), kRefused},
               {"Aufstellort_1", "Reeperbahn\n36", 48},
           },
       // Every date of the dataset is a full day from 1900 on.
       .dates =
           {
               {"DatumVom_0", "01.02.2025", kOk},
               {"GebDatum_1", "31.12.1899", 53},
               {"Aufstellungstag_1", "1.3.2025", kRefused},
               {"Entfernungstag_0", "30.02.2025", kRefused},
           }},
      {.dataset = "WTBAnmeldungHB_2",
       .fields =
           {
               {"Berichtigung", "1", kOk},
               {"Berichtigung", "X", kRefused},
               {"Finanzamt", "2460", kOk},
               {"Finanzamt", "2497", kRefused},
               {"TestFA", "2497", kOk},
               {"TestFA", "2460", kRefused},
               {"Zeitraum", "05.25", kOk},
               {"Zeitraum", "13.25", kRefused},
               {"Zeitraum", "0525", kRefused},
               {"Anzahl_Bildschirme_0", "0", kOk},
               {"Anzahl_Bildschirme_0", "9999", kOk},
               {"Anzahl_Bildschirme_1", "10000", kRefused},
               {"Anzahl_Bildschirme_1", "2.5", kRefused},
               {"Wettbuerosteuer_0", "99999999", kOk},
               {"Wettbuerosteuer_0", "100000000", kRefused},
               {"Wettbuerosteuer_1", "9999999", kOk},
               {"Wettbuerosteuer_1", "10000000", kRefused},
               {"Wettbuerosteuer_1", "120.50", kRefused},
               {"Wettbuerosteuer_1", "-60", kRefused},
               {"Anschrift", "Am Wall 1, 28195 Bremen", kOk},
               {"Anschrift", "Am Wall 1\n28195 Bremen", kRefused},
               {"AnredeId", "4", kRefused},
               {"HausNr", "12a", kRefused},
               {"Ort", "Bremen 1", kRefused},
               {"Dateigroesse", "0", kRefused},
           },
       .blocks =
           {
               {"/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Firmenname", "Wettbüro Höge",
                false},
               {"/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Firmenname", "Tab\tulator",
                true},
               {"/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Firmenname",
                "Euro \xE2\x82\xAC", false},
               {"/WTBAnmeldungHB/Finanzamt", "2497", true},
               {"/WTBAnmeldungHB/Besteuerungszeitraum/Zeitraum", "5.25", true},
               {"/WTBAnmeldungHB/Besteuerungszeitraum/Steuernummer", "246001234567", true},
               {vopa_wtbanmeldunghb_2::testing::atSite(1, "Wettbuerosteuer"), "180.00", true},
               {vopa_wtbanmeldunghb_2::testing::atSite(2, "Anzahl_Bildschirme"), "04", true},
           }},
  };
  // Handed out by reference to the one shared table; the instantiations and the completeness test
  // all read the same rows.
  return rows;
}

// The parameter is a whole dataset row and not a single case, so one test covers all cases of a
// list and the SCOPED_TRACE lines are what tells them apart in a failure. The leading :: is
// needed: within vopa::generated::testing, a plain testing would name this namespace and not
// gtest's.
class FieldFormatsOf : public ::testing::TestWithParam<FormatRow> {
 protected:
  // Looked up by name from the current parameter, so it works only while a parameterized test is
  // running; GetParam has no value outside one.
  const FrameDataset& dataset() const { return frameDataset(GetParam().dataset); }
  // Builds the format from the dataset's own table entry, never from values written in the test.
  // That is what makes a wrong type or parameter in the tables show up as a failing row. The
  // caller owns the result.
  std::unique_ptr<kalvorrules_54_0::IFormatDefinition> formatOf(const char* uniqueName) const {
    // The record belongs to the dataset's tables and is only read here, through a reference.
    const kalvorrules_54_0::MetaFeldDef& f = fieldNamed(dataset().tables, uniqueName);
    // Type and parameter go in as a pair, because the same type can be narrowed differently from
    // field to field: one dataset's Finanzamt accepts "2210" and refuses "2293", while its TestFA
    // does the reverse.
    return kalvorrules_54_0::createCheckedFormatDefinition(f.feldtyp, f.formatParameter, {});
  }
  // A refusal is 1 and its text, where the row names a catalogue error, that error's.
  template <class Run>
  void expectCase(const FormatCase& row) const {
    // Cut to 40 bytes because some values are huge: the SchluesselRueckmeldung of VGNAnmeldungHH_2
    // has 20000 letters and a line break, 20002 bytes in all. Shorter and empty values are shown
    // whole, as substr from position 0 accepts any length.
    SCOPED_TRACE(std::string(row.field) + " = " + row.value.substr(0, 40));
    // Made anew for each case, so no state can pass from one value to the next, even where
    // consecutive rows name the same field.
    const auto format = formatOf(row.field);
    // Run is the part that differs between the suites: FormatCheckRun for plain values,
    // DatumCheckRun for dates. It needs a default constructor, check, lastKey and lastText. A new
    // one per case means that lastText can't be left over from the row before.
    Run run;
    // Both kinds of refusal are folded into 1 here: kRefused and an id such as 50 each expect 1,
    // and kOk expects 0. The comparison is exact, so any other return value fails as well. An
    // EXPECT and not an ASSERT, so that a wrong result still lets the text checks below add their
    // details.
    EXPECT_EQ(run.check(*format, row.value), row.refusal == kOk ? 0 : 1)
        << run.lastKey() << ": " << run.lastText();
    // Skips accepted rows (0) and rows that only say refused (-1), as neither holds an id that
    // could be looked up. For Mitwirkung "3" with 49, the text left by the run must be that of
    // error 49.
    if (row.refusal > 0) {
      EXPECT_TRUE(kalvorrules_54_0::testing::isTextOf(row.refusal, run.lastText()))
          << run.lastText();
    }
    // Runs for accepted rows too, where it passes because their matcher is the default that takes
    // any text. A row may give HasSubstr for a part of the message or a plain string, which then
    // has to equal the complete text, as for Ort_1 in VGNAnzeigeHH_3.
    EXPECT_THAT(run.lastText(), row.text);
  }
};
// Adds nothing to the fixture. gtest ties an instantiation to the fixture's name, so a class of
// its own is what lets the dates be instantiated with their own selection of rows.
class DateFormatsOf : public FieldFormatsOf {};
// Separate for the same reason as the dates. It inherits the dataset lookup but has no use for
// expectCase, since its cases go through a whole block and not through a single format.
class BlockFormatsOf : public FieldFormatsOf {};

// The expectations differ between datasets even for equal field names, so a row can't be copied
// over unchecked: Finanzamt "2210" is accepted in the Hamburg rows, "1133" in UENSTAnzeigeBE_3 and
// "2460" in the Bremen ones.
TEST_P(FieldFormatsOf, FieldValuesPassOrFailAsTheirRecordsSay) {
  // An empty list would make this loop do nothing and the test pass, which is why the
  // instantiation selects rows by this same member.
  for (const FormatCase& row : GetParam().fields) {
    expectCase<kalvorrules_54_0::testing::FormatCheckRun>(row);
  }
}

// Dates are kept apart from the other fields because their check needs more than the value and the
// format, which DatumCheckRun supplies. The rows cover three kinds of refusal: a wrong layout
// ("1980-02-01"), a day that doesn't exist ("30.02.2025") and a year before 1900 ("31.12.1899").
TEST_P(DateFormatsOf, DatesPassOrFailAsTheirRecordsSay) {
  for (const FormatCase& row : GetParam().dates) {
    // A date put in the fields list by mistake would be run by FormatCheckRun instead, so the list
    // a case stands in decides how it is checked.
    expectCase<kalvorrules_54_0::testing::DatumCheckRun>(row);
  }
}

// Only the formal check runs, against the dataset's own formats and characters: an accepted
// value leaves the block without a finding.
TEST_P(BlockFormatsOf, TheFormalCheckOfTheBlockUsesTheDatasetsFormats) {
  // All expectations inside are EXPECTs, so one wrong case doesn't keep the remaining ones of the
  // dataset from running.
  for (const BlockCase& row : GetParam().blocks) {
    SCOPED_TRACE(row.path + " = " + row.value);
    // Every case starts from validBlock() again, so exactly one value differs and any finding can
    // be put down to it. This relies on the valid block having no formal finding of its own; if it
    // had one, all the accepted rows of the dataset would fail at once. The final 0 is the run
    // mode.
    const ValidationRun run =
        dataset().check(with(dataset().validBlock(), row.path, row.value), 3, false, 0);
    // Becomes true with the first finding at the path and stays true, whatever findings come after
    // it.
    bool atPath = false;
    std::vector<std::string> keys;
    for (const Finding& f : run.findings) {
      // Guards the run mode: if other rules ran as well, their findings would carry another rule
      // path and fail here instead of passing for a formal refusal.
      EXPECT_EQ(f.rulePath, "formalePruefung") << ::testing::PrintToString(f);
      atPath = atPath || f.field == row.path;
      // Collected in the order of the findings and with repeats, since both count in the
      // comparison after the loop.
      keys.push_back(f.ruleId);
      // Only rows that name keys demand that each finding is at the changed path. A row without
      // keys tolerates findings elsewhere as long as one of them is at the path.
      if (!row.keys.empty()) {
        EXPECT_EQ(f.field, row.path);
      }
    }
    if (row.refused) {
      // An existing finding isn't enough: with Monat "3" in VGNAnmeldungHH_2, a finding at another
      // field alone would still fail here. With no findings at all atPath is still false, so a
      // value that slips through is noticed too.
      EXPECT_TRUE(atPath) << ::testing::PrintToString(run.findings);
    } else {
      // Stricter than checking the path, so an accepted value that upsets some other field is
      // caught as well.
      EXPECT_THAT(run.findings, ::testing::IsEmpty());
    }
    if (!row.keys.empty()) {
      // Equality of the whole lists, not a search for the key. For the StaatId of 51 characters in
      // KTTAnzeigeHH_3, the findings must give exactly {"stringZuLang"}; the same key filed twice,
      // or a second one such as stringFalschesMuster beside it, makes the lists differ.
      EXPECT_EQ(keys, row.keys);
    }
  }
}

// TEST_P on its own runs nothing; this supplies the rows. The pointer to member names the list the
// suite loops over and has to match the one read in the test body. The names a generator gives
// gtest must be unique within an instantiation and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Datasets, FieldFormatsOf,
                         ::testing::ValuesIn(rowsWhere(formatRows(), &FormatRow::fields)),
                         DatasetName());
// The prefix Datasets can be used again because gtest joins it with the fixture's name, giving
// Datasets/DateFormatsOf here and Datasets/FieldFormatsOf above.
INSTANTIATE_TEST_SUITE_P(Datasets, DateFormatsOf,
                         ::testing::ValuesIn(rowsWhere(formatRows(), &FormatRow::dates)),
                         DatasetName());
// Datasets whose row has no blocks, such as UENSTAnmeldungBE_3 and VGNAnzeigeHH_3, have nothing to
// run in this suite.
INSTANTIATE_TEST_SUITE_P(Datasets, BlockFormatsOf,
                         ::testing::ValuesIn(rowsWhere(formatRows(), &FormatRow::blocks)),
                         DatasetName());

// The suites above know only the rows that exist, so a dataset left out of the table would simply
// have no tests, and nothing there would fail. This test closes that gap: whoever adds a dataset
// has to add a row to formatRows as well.
TEST(FieldFormatRows, OneFormatRowPerDataset) {
  // The helper returns the mismatches themselves and not a flag, so a failure prints which entries
  // are concerned.
  EXPECT_THAT(rowsNotMatchingDatasets(formatRows()), ::testing::IsEmpty());
}

}  // namespace
}  // namespace vopa::generated::testing
