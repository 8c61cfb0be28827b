// The tax-period, tax-office, tax-number and total rules over blocks that pass the real formal
// check, and, where that check withholds the value an edge case needs, over values stored
// straight into the data context.

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "generated/kttanmeldunghh_3/Meta_vopa_kttanmeldunghh_3.h"
#include "generated/kttanmeldunghh_3/R_vopa_kttanmeldunghh_3.h"
#include "kalvorrules/base/DatenImpl.h"
#include "kalvorrules/base/LoggerImpl.h"
#include "kalvorrules/core/RuntimeDataContext.h"
#include "kalvorrules/core/ValidationCommand.h"
#include "tests/generated/kttanmeldunghh_3/support/DatasetTestSupport.h"
#include "tests/kalvorrules/core/ControllerFixture.h"

namespace vopa_kttanmeldunghh_3 {
namespace {

using kalvorrules_54_0::IValidatorIntern;
using kalvorrules_54_0::MainValidatorController;
using kalvorrules_54_0::RtExternalIdentifier;
using kalvorrules_54_0::RtInternalIdentifier;
using kalvorrules_54_0::ValidationParameters;
using kalvorrules_54_0::testing::Filed;
using kalvorrules_54_0::testing::RecordingErgebnis;
using kalvorrules_54_0::testing::RecordingReporter;
using Kontext = std::vector<vopa::Long>;
using Regel = void (R_vopa_kttanmeldunghh_3::*)(MainValidatorController&, const Kontext&) const;

// Ends in a slash, so the field paths appended to it start without one.
const char* const kAnm = "/Anmeldung_der_KTT/";

// The digits in these names match the rule ids that report the texts; k1001 belongs to the rule
// whose id ends in _vopa. The texts are compared verbatim, including punctuation and quotation
// marks.
const char* const k1001 = "Bitte geben Sie das Finanzamt an.";
const char* const k1002 = "Machen Sie bitte Angaben zum Jahr.";
const char* const k1003 =
    "Machen Sie bitte Angaben zum Quartal, für das Sie die Anmeldung einreichen.";
const char* const k1004 =
    "Bitte geben Sie an, ob es sich um eine erstmalige oder berichtigte Anmeldung handelt.";
const char* const k1005 =
    "Bitte machen Sie Angaben zur Gesamtzahl der Übernachtungen, zu den nicht steuerbaren "
    "Übernachtungen und zu den steuerpflichtigen Übernachtungen. Tragen sie gegebenenfalls bitte 0 "
    "ein.";
const char* const k1020 = "Es wurden Einzelsummen angegeben, aber nicht die Gesamtsteuer.";
const char* const k1021 = "Es wurde die Gesamtsteuer angegeben jedoch keine Einzelsummen.";
const char* const k1023 = "Bitte geben Sie eine Steuernummer an.";
const char* const k1024 =
    "Bitte geben Sie eine korrekte Steuernummer an. Erlaubt sind nur Steuernummern des Finanzamts "
    "\"Hamburg für Verkehrsteuern und Grundbesitz\".";
const char* const k1025 =
    "Bitte fügen Sie für die Übernachtungen, die nach der Ersatzbemessungsgrundlage des § 2 Abs. 3 "
    "HmbKTTG berechnet wurden bzw. für die Übernachtungen mit einem Nettoentgelt pro Person von "
    "mehr als 400 Euro eine zugehörige Anlage bei.";
const char* const k1046 =
    "Die Anzahl der erklärten steuerpflichtigen Übernachtungen stimmt nicht mit der Summe der "
    "steuerpflichtigen Übernachtungen überein. Bitte prüfen Sie Ihre Eingaben.";
const char* const k1047 =
    "Das angegebene Kalenderjahr liegt in der Zukunft. Bitte überprüfen Sie ihre Eingabe.";
const char* const k1048 =
    "Für das angegebene Kalenderjahr ist eine Eingabe im Bereich \"Steuerpflichtige "
    "Übernachtungen für verbindliche Buchungen ab 01.01.2025\" nicht möglich. Bitte überprüfen Sie "
    "ihre Eingabe.";
const char* const k1049 =
    "Sie haben Angaben zu einer natürlichen und nicht natürlichen Person gemacht. Bitte überprüfen "
    "Sie Ihre Angaben.";
const char* const k1050 =
    "Es wurden weder Angaben zu einer natürlichen noch zu einer nicht natürlichen Person gemacht. "
    "Bitte überprüfen Sie Ihre Angaben.";
const char* const k1301 =
    "Die Summe der nicht steuerbaren und der steuerpflichtigen Übernachtungen stimmt nicht mit der "
    "Angabe zur Gesamtzahl der Übernachtungen überein. Bitte prüfen Sie Ihre Angaben.";
const char* const k1311 = "Die Steuer gesamt stimmt nicht mit den Einzelangaben überein.";
const char* const k1312 =
    "Bitte machen Sie Angaben zum Feld \"Den Hinweis habe ich zur Kenntnis genommen\".";
const char* const k1314 = "Bitte geben Sie das korrekte Finanzamt an.";

// What a rule filed: error or hint, rule id, the reported field's path, the message.
struct Befund {
  // The defaulted comparison covers all four members, so a finding with the right rule but another
  // field or text does not match.
  std::string art;
  std::string regel;
  std::string feld;
  std::string text;
  bool operator==(const Befund&) const = default;
};
// Lets GoogleTest print a finding as readable text when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Befund& b) {
  return out << b.art << " " << b.regel << " @ " << b.feld << ": " << b.text;
}
// Builds an expected finding of the error kind. The prefix is added here, so pass the field path
// below /Anmeldung_der_KTT without a leading slash.
Befund fehler(const char* regel, const std::string& feld, const char* text) {
  return {"Fehler", regel, kAnm + feld, text};
}

// The rules' findings, or with formal set those of the formal check.
std::vector<Befund> befunde(const RecordingErgebnis& ergebnis, bool formal = false) {
  std::vector<Befund> out;
  for (const Filed& f : ergebnis.filed) {
    // Entries filed under "formalePruefung" come from the formal check, the others from rules. The
    // comparison with the flag keeps exactly one of the two groups, in the order filed.
    if ((f.rulePath == "formalePruefung") != formal) continue;
    out.push_back({f.kind, f.ruleKey, f.identifier.getName(), f.text});
  }
  return out;
}

// Runs only the rules of the tax part, in the order and with the context index their lists use,
// so the test does not depend on the other rule families.
class Steuerregeln final : public IValidatorIntern {
 public:
  // Stores only a reference, so the rule object has to outlive this validator; pruefe declares it
  // first for that reason.
  explicit Steuerregeln(const R_vopa_kttanmeldunghh_3& r) : r_(r) {}
  // Nothing is run at this stage; the rules under test are all called from runRegeln.
  void runVkRegeln(MainValidatorController&) const override {}
  void runRegeln(MainValidatorController& c, const ValidationParameters&) const override {
    using R = R_vopa_kttanmeldunghh_3;
    // The first list runs with context index 0. List order shows in the results: when the
    // non-taxable count is absent, 1005 from this list is expected before 1301 from the next one.
    for (Regel regel :
         {&R::rkz_KTTAnmeldHH_1023, &R::rkz_KTTAnmeldHH_1001_vopa, &R::rkz_KTTAnmeldHH_1025,
          &R::rkz_KTTAnmeldHH_1002, &R::rkz_KTTAnmeldHH_1003, &R::rkz_KTTAnmeldHH_1004,
          &R::rkz_KTTAnmeldHH_1050, &R::rkz_KTTAnmeldHH_1005, &R::rkz_KTTAnmeldHH_1312}) {
      (r_.*regel)(c, {0});
    }
    // The second list runs with context index 1. Here 1046 stands before 1301, and the row with a
    // taxable count of 11 expects its two findings in that order.
    for (Regel regel :
         {&R::rkz_KTTAnmeldHH_1314, &R::rkz_KTTAnmeldHH_1024, &R::rkz_KTTAnmeldHH_1047,
          &R::rkz_KTTAnmeldHH_1048, &R::rkz_KTTAnmeldHH_1049, &R::rkz_KTTAnmeldHH_1046,
          &R::rkz_KTTAnmeldHH_1301, &R::rkz_KTTAnmeldHH_1020, &R::rkz_KTTAnmeldHH_1021,
          &R::rkz_KTTAnmeldHH_1311}) {
      (r_.*regel)(c, {1});
    }
  }

 private:
  // Not owned.
  const R_vopa_kttanmeldunghh_3& r_;
};

// Path below /Anmeldung_der_KTT (or from /Anhaenge on) to value; every level occurrence 1.
using Block = std::map<std::string, std::string>;

// Attachment paths lie outside the return's root and are passed through unchanged; searching
// backwards from position 0 makes rfind a pure prefix test. "UeN/Stpfl" becomes
// "/Anmeldung_der_KTT/UeN/Stpfl".
std::string vollerPfad(const std::string& pfad) {
  return pfad.rfind("/Anhaenge/", 0) == 0 ? pfad : kAnm + pfad;
}

// A return every rule of this part accepts.
Block gueltig() {
  // The numbers depend on each other. Band counts 4 + 6 give the taxable 10, total 12 less
  // non-taxable 2 gives 10 as well, and taxes 4.00 + 6.00 give the total 10.00. Change one and its
  // counterparts have to follow. Two bands have a count without a tax or a tax without a count;
  // the entry rules for that are not among those run here.
  return {
      {"Finanzamt", "2210"},
      {"StNr", "2210052384717"},
      {"AnZr/Jahr", "2025"},
      {"AnZr/AnmZR", "1"},
      {"AnZr/ArtA", "11"},
      {"AnmPfl/AllgemeineAngaben/NNatPers/Firmenname", "Hotel Elbblick GmbH"},
      {"UeN/GesUe", "12"},
      {"UeN/NStb", "2"},
      {"UeN/Stpfl", "10"},
      {"Stpfl_UE/Stpfl_UE_10/AnzUe", "4"},
      {"Stpfl_UE_V3/Stpfl_UE25_25/AnzUe", "6"},
      {"Stpfl_UE/Stpfl_UE_25/SummeUE", "4.00"},
      {"Stpfl_UE_V3/Stpfl_UE25_50/SummeUE25", "6.00"},
      {"StGesamt/SteuerGesamt", "10.00"},
      {"StGesamt/Hinweis/Hinweis", "1"},
  };
}

// Noon of the given day, used as the reference time of a run.
boost::posix_time::ptime tag(int jahr, int monat, int tagImMonat) {
  return boost::posix_time::ptime(boost::gregorian::date(jahr, monat, tagImMonat),
                                  boost::posix_time::hours(12));
}

// The block through the real formal check, then the rules of this part; the formal check must
// pass every value, or the case would not test what it says.
std::vector<Befund> pruefe(const Block& block, boost::posix_time::ptime referenzzeit) {
  // Filed values go through the full validation command, so this covers the formal check and the
  // rules together. Findings of the rules are returned, while those of the formal check fail the
  // test on the spot.
  kalvorrules_54_0::DatenImpl daten;
  for (const auto& [pfad, wert] : block) {
    const std::string voll = vollerPfad(pfad);
    // The identifier needs one occurrence number per path level, and each level starts with a
    // slash. "/Anmeldung_der_KTT/AnZr/Jahr" has three slashes and so gets {1, 1, 1}.
    const auto ebenen = static_cast<std::size_t>(std::count(voll.begin(), voll.end(), '/'));
    daten.addWert(RtExternalIdentifier(voll, std::vector<int>(ebenen, 1), -2), wert);
  }
  const Meta_vopa_kttanmeldunghh_3* meta = Meta_vopa_kttanmeldunghh_3::instance();
  // Must be declared before the validator that refers to it, and both must live until validate has
  // returned.
  const R_vopa_kttanmeldunghh_3 regeln(meta);
  const Steuerregeln steuer(regeln);
  ValidationParameters parameters;
  parameters.regelart = 0;
  // A fixed reference time keeps the rule on future years independent of the day the test runs.
  parameters.referenzzeit = referenzzeit;
  kalvorrules_54_0::LoggerImpl logger;
  kalvorrules_54_0::ValidationCommand command(steuer, parameters, *meta->getMetaDataValidierung(),
                                              &logger);
  RecordingErgebnis ergebnis;
  command.validate(daten, {}, ergebnis);
  // An expectation rather than an assertion, so the run still returns the rule findings and the
  // caller can compare them too.
  EXPECT_EQ(befunde(ergebnis, true), std::vector<Befund>{});
  return befunde(ergebnis);
}

TEST(SteuerRegelnTest, FireOnTheirEntriesThroughTheFormalCheck) {
  // Rows use this empty string as a marker for deletion; an empty value therefore can't be tested
  // through this table.
  const std::string weg;  // removes the value
  // Each row lists only its changes to the valid return. Rows aimed at one rule move the related
  // numbers along: the attachment rows add one stay to a top or substitute band and raise the
  // taxable count to 11 and the total to 13, so the count rules stay silent. With taxable 9 and
  // bands 4 + 5 the band sum matches, but 12 - 2 = 10 does not, which isolates 1301. With taxable
  // 11 both 10s are missed, so 1046 and 1301 report.
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> aenderungen;
    // In the order in which the rules run. A row without a tax number expects 1023 alone: the
    // check of the number's office stays silent, and so does the attachment rule even when a top
    // band has no attachment.
    std::vector<Befund> erwartet;
    // Rows may leave this out. The row that sets 1 January 2026 shows that the year of the
    // reference day itself is accepted, whereas 2026 is rejected under the default.
    boost::posix_time::ptime referenzzeit = tag(2025, 12, 31);
  } cases[] = {
      {"valid return", {}, {}},
      // Tax office.
      {"neither Finanzamt nor TestFA",
       {{"Finanzamt", weg}},
       {fehler("KTTAnmeldHH_1001_vopa", "TestFA", k1001)}},
      {"both Finanzamt and TestFA",
       {{"TestFA", "2293"}},
       {fehler("KTTAnmeldHH_1001_vopa", "TestFA", k1001)}},
      {"only TestFA", {{"Finanzamt", weg}, {"TestFA", "2293"}}, {}},
      // Tax number.
      {"no tax number", {{"StNr", weg}}, {fehler("KTTAnmeldHH_1023", "StNr", k1023)}},
      {"no tax number, top band without attachment",
       {{"StNr", weg},
        {"Stpfl_UE_V3/Stpfl_UE25_400_plus/AnzUe", "1"},
        {"UeN/Stpfl", "11"},
        {"UeN/GesUe", "13"}},
       {fehler("KTTAnmeldHH_1023", "StNr", k1023)}},
      {"tax number of 2211",
       {{"StNr", "2211052384717"}},
       {fehler("KTTAnmeldHH_1024", "StNr", k1024)}},
      {"tax number of 9999",
       {{"StNr", "9999052384717"}},
       {fehler("KTTAnmeldHH_1024", "StNr", k1024)}},
      {"tax number of the test office", {{"StNr", "2293052384717"}}, {}},
      // Attachment for the top and substitute bands.
      {"top band from 2025 without attachment",
       {{"Stpfl_UE_V3/Stpfl_UE25_400_plus/AnzUe", "1"}, {"UeN/Stpfl", "11"}, {"UeN/GesUe", "13"}},
       {fehler("KTTAnmeldHH_1025", "StNr", k1025)}},
      {"substitute band without attachment",
       {{"Stpfl_UE/Stpfl_UE_ErsatzBMG/AnzUe", "1"}, {"UeN/Stpfl", "11"}, {"UeN/GesUe", "13"}},
       {fehler("KTTAnmeldHH_1025", "StNr", k1025)}},
      {"top band with attachment 1",
       {{"Stpfl_UE_V3/Stpfl_UE25_400_plus/AnzUe", "1"},
        {"UeN/Stpfl", "11"},
        {"UeN/GesUe", "13"},
        {"/Anhaenge/Anhaenge/Anhang/Dateibezeichnung", "Anlage.pdf"}},
       {}},
      // Year.
      {"year after the reference day's",
       {{"AnZr/Jahr", "2026"}},
       {fehler("KTTAnmeldHH_1047", "AnZr/Jahr", k1047)}},
      {"year of the reference day", {{"AnZr/Jahr", "2026"}}, {}, tag(2026, 1, 1)},
      {"2024 with bands from 2025",
       {{"AnZr/Jahr", "2024"}},
       {fehler("KTTAnmeldHH_1048", "AnZr/Jahr", k1048)}},
      {"2024 without bands from 2025",
       {{"AnZr/Jahr", "2024"},
        {"Stpfl_UE_V3/Stpfl_UE25_25/AnzUe", weg},
        {"Stpfl_UE_V3/Stpfl_UE25_50/SummeUE25", weg},
        {"Stpfl_UE/Stpfl_UE_10/AnzUe", "10"},
        {"StGesamt/SteuerGesamt", "4.00"}},
       {}},
      // Period and acknowledgement.
      {"no year", {{"AnZr/Jahr", weg}}, {fehler("KTTAnmeldHH_1002", "AnZr/Jahr", k1002)}},
      {"no quarter", {{"AnZr/AnmZR", weg}}, {fehler("KTTAnmeldHH_1003", "AnZr/AnmZR", k1003)}},
      {"no kind of return", {{"AnZr/ArtA", weg}}, {fehler("KTTAnmeldHH_1004", "AnZr/ArtA", k1004)}},
      {"no acknowledgement",
       {{"StGesamt/Hinweis/Hinweis", weg}},
       {fehler("KTTAnmeldHH_1312", "StGesamt/Hinweis/Hinweis", k1312)}},
      // Person type.
      {"natural and non-natural person",
       {{"AnmPfl/AllgemeineAngaben/NatPers/Name", "Lührs"}},
       {fehler("KTTAnmeldHH_1049", "AnmPfl/AllgemeineAngaben/NNatPers/AnredeId", k1049)}},
      {"no person",
       {{"AnmPfl/AllgemeineAngaben/NNatPers/Firmenname", weg}},
       {fehler("KTTAnmeldHH_1050", "AnmPfl/AllgemeineAngaben/NatPers/AnredeId", k1050)}},
      {"natural person only",
       {{"AnmPfl/AllgemeineAngaben/NNatPers/Firmenname", weg},
        {"AnmPfl/AllgemeineAngaben/NatPers/Name", "Lührs"}},
       {}},
      // Counts.
      {"taxable count absent",
       {{"UeN/Stpfl", weg}},
       {fehler("KTTAnmeldHH_1005", "UeN/GesUe", k1005)}},
      {"taxable count above the bands and the difference",
       {{"UeN/Stpfl", "11"}},
       {fehler("KTTAnmeldHH_1046", "UeN/Stpfl", k1046),
        fehler("KTTAnmeldHH_1301", "UeN/Stpfl", k1301)}},
      {"no band counts, taxable 0",
       {{"UeN/Stpfl", "0"},
        {"UeN/GesUe", "2"},
        {"Stpfl_UE/Stpfl_UE_10/AnzUe", weg},
        {"Stpfl_UE_V3/Stpfl_UE25_25/AnzUe", weg}},
       {}},
      {"no band counts, taxable 3",
       {{"UeN/Stpfl", "3"},
        {"UeN/GesUe", "5"},
        {"Stpfl_UE/Stpfl_UE_10/AnzUe", weg},
        {"Stpfl_UE_V3/Stpfl_UE25_25/AnzUe", weg}},
       {fehler("KTTAnmeldHH_1046", "UeN/Stpfl", k1046)}},
      {"taxable not total less non-taxable",
       {{"UeN/Stpfl", "9"}, {"Stpfl_UE_V3/Stpfl_UE25_25/AnzUe", "5"}},
       {fehler("KTTAnmeldHH_1301", "UeN/Stpfl", k1301)}},
      // An absent count reads as 0 that may be larger, so the difference may be smaller and
      // "differs" holds as incomplete: the rule fires beside the one on the absent count.
      {"non-taxable absent, taxable below the total",
       {{"UeN/NStb", weg}},
       {fehler("KTTAnmeldHH_1005", "UeN/GesUe", k1005),
        fehler("KTTAnmeldHH_1301", "UeN/Stpfl", k1301)}},
      {"non-taxable absent, taxable equals the total",
       {{"UeN/NStb", weg}, {"UeN/GesUe", "10"}},
       {fehler("KTTAnmeldHH_1005", "UeN/GesUe", k1005)}},
      // Total tax.
      {"band tax without total",
       {{"StGesamt/SteuerGesamt", weg}, {"Stpfl_UE_V3/Stpfl_UE25_25/SummeUE25", "2.00"}},
       {fehler("KTTAnmeldHH_1020", "StGesamt/SteuerGesamt", k1020)}},
      {"total without band taxes",
       {{"Stpfl_UE/Stpfl_UE_25/SummeUE", weg}, {"Stpfl_UE_V3/Stpfl_UE25_50/SummeUE25", weg}},
       {fehler("KTTAnmeldHH_1021", "StGesamt/SteuerGesamt", k1021)}},
      {"total off by a cent",
       {{"StGesamt/SteuerGesamt", "10.01"}},
       {fehler("KTTAnmeldHH_1311", "StGesamt/SteuerGesamt", k1311)}},
  };
  for (const auto& row : cases) {
    // A fresh valid return per row, so changes do not carry over to the next one.
    Block block = gueltig();
    for (const auto& [pfad, wert] : row.aenderungen) {
      if (wert.empty()) {
        block.erase(pfad);
      } else {
        // Replaces an existing value or adds a new one, as with TestFA, which the valid return
        // does not contain.
        block[pfad] = wert;
      }
    }
    // Compares complete lists, so an unexpected extra finding fails the row as well.
    EXPECT_EQ(pruefe(block, row.referenzzeit), row.erwartet) << row.name;
  }
}

// The same rules as the host runs them: checkAll of the validator, all rules of the error kind;
// only the findings of this part are compared.
TEST(SteuerRegelnTest, ReportThroughCheckAll) {
  namespace support = vopa_kttanmeldunghh_3::testing;
  using support::Values;
  // Has no trailing slash, unlike kAnm; the paths appended in this test therefore begin with one.
  const std::string a = "/Anmeldung_der_KTT";
  // The same 19 rules that Steuerregeln calls. A rule added there needs its id here too, or its
  // findings are dropped before the comparison.
  const std::set<std::string> steuerIds = {
      "KTTAnmeldHH_1001_vopa", "KTTAnmeldHH_1002", "KTTAnmeldHH_1003", "KTTAnmeldHH_1004",
      "KTTAnmeldHH_1005",      "KTTAnmeldHH_1020", "KTTAnmeldHH_1021", "KTTAnmeldHH_1023",
      "KTTAnmeldHH_1024",      "KTTAnmeldHH_1025", "KTTAnmeldHH_1046", "KTTAnmeldHH_1047",
      "KTTAnmeldHH_1048",      "KTTAnmeldHH_1049", "KTTAnmeldHH_1050", "KTTAnmeldHH_1301",
      "KTTAnmeldHH_1311",      "KTTAnmeldHH_1312", "KTTAnmeldHH_1314"};
  // No reference time is passed to this run, so a year in the future is derived from the current
  // German date instead of being written down.
  const std::string naechstesJahr =
      std::to_string(kalvorrules_54_0::germanLocalNow().date().year() + 1);
  // A finding here has two paths: where the rule sits, ending in its id, and which field it
  // reports. They can lie apart, as for 1050, which sits at AllgemeineAngaben and reports AnredeId
  // below NatPers.
  auto befund = [&](const char* pfad, const char* id, const std::string& feld, const char* text) {
    return support::Finding{a + pfad, id, a + feld, text, true};
  };
  // Rows are derived from this constant base, which keeps them independent of each other.
  const support::Values basis = support::gueltigeAnmeldung();
  // A smaller selection than the table above, since the point is that the rules are reached
  // through the validator's own lists. The "no person" row removes two fields, because the base
  // return gives both a form of address and a company name for the non-natural person.
  const struct {
    const char* name;
    support::Values werte;
    std::vector<support::Finding> erwartet;
  } cases[] = {
      {"valid return", basis, {}},
      {"neither Finanzamt nor TestFA",
       support::without(basis, a + "/Finanzamt"),
       {befund("/KTTAnmeldHH_1001_vopa", "KTTAnmeldHH_1001_vopa", "/TestFA", k1001)}},
      {"tax number of 2211",
       support::with(basis, a + "/StNr", "2211012345678"),
       {befund("/KTTAnmeldHH_1024", "KTTAnmeldHH_1024", "/StNr", k1024)}},
      // The formal check withholds a tax office outside the value list, so no rule sees it.
      {"test office number as Finanzamt", support::with(basis, a + "/Finanzamt", "2293"), {}},
      {"year after this one",
       support::with(basis, a + "/AnZr/Jahr", naechstesJahr),
       {befund("/AnZr/KTTAnmeldHH_1047", "KTTAnmeldHH_1047", "/AnZr/Jahr", k1047)}},
      {"2024 with bands from 2025",
       support::with(basis, a + "/AnZr/Jahr", "2024"),
       {befund("/AnZr/KTTAnmeldHH_1048", "KTTAnmeldHH_1048", "/AnZr/Jahr", k1048)}},
      {"no person",
       support::without(support::without(basis, a + "/AnmPfl/AllgemeineAngaben/NNatPers/AnredeId"),
                        a + "/AnmPfl/AllgemeineAngaben/NNatPers/Firmenname"),
       {befund("/AnmPfl/AllgemeineAngaben/KTTAnmeldHH_1050", "KTTAnmeldHH_1050",
               "/AnmPfl/AllgemeineAngaben/NatPers/AnredeId", k1050)}},
      {"taxable count absent",
       support::without(basis, a + "/UeN/Stpfl"),
       {befund("/UeN/KTTAnmeldHH_1005", "KTTAnmeldHH_1005", "/UeN/GesUe", k1005)}},
      {"total off by a cent",
       support::with(basis, a + "/StGesamt/SteuerGesamt", "240.01"),
       {befund("/StGesamt/KTTAnmeldHH_1311", "KTTAnmeldHH_1311", "/StGesamt/SteuerGesamt", k1311)}},
      {"no acknowledgement",
       support::without(basis, a + "/StGesamt/Hinweis/Hinweis"),
       {befund("/StGesamt/Hinweis/KTTAnmeldHH_1312", "KTTAnmeldHH_1312",
               "/StGesamt/Hinweis/Hinweis", k1312)}},
  };
  for (const auto& row : cases) {
    // A new result object per row, so that only this row's findings are in it.
    support::ValidationRun lauf;
    support::Support::checkInto(lauf, row.werte, 0);
    std::vector<support::Finding> steuer;
    for (const support::Finding& b : lauf.findings) {
      // Other rule families run as well and may react to the same change. Their findings are
      // skipped, and the order of those kept is unchanged.
      if (steuerIds.count(b.ruleId) != 0) steuer.push_back(b);
    }
    EXPECT_EQ(steuer, row.erwartet) << row.name;
  }
}

// Values stored straight into the data context, for what the formal check never lets through.
struct OhneFormalpruefung {
  // Members are initialized in the order they are declared, and later ones use earlier ones: the
  // metadata reference comes from meta, the data context needs that reference, and the controller
  // takes the addresses of several members. Keep that order when adding or moving members.
  const Meta_vopa_kttanmeldunghh_3* meta = Meta_vopa_kttanmeldunghh_3::instance();
  const kalvorrules_54_0::IMetaDataValidierung& validierung = *meta->getMetaDataValidierung();
  kalvorrules_54_0::LoggerImpl nullLogger;
  // Wraps the address of the member above, which therefore has to come first.
  kalvorrules_54_0::ValidationLogger logger{&nullLogger};
  ValidationParameters parameters;
  RecordingErgebnis ergebnis;
  RecordingReporter reporter;
  kalvorrules_54_0::RuntimeDataContext data{validierung, nullptr, nullptr};
  // Holds pointers to members of this very object, so use an instance where it was created; the
  // controller of a copy would still work on the original's members.
  MainValidatorController controller{&ergebnis,   &data,        &logger,
                                     &parameters, &validierung, &reporter};
  const R_vopa_kttanmeldunghh_3 regeln{meta};

  // The field at occurrence 1 of every level of its path.
  void store(const std::string& uniqueName, const std::string& wert) {
    // The path comes from the metadata and serves only to count the levels: a path with three
    // slashes gives the occurrence numbers {1, 1, 1}. Callers pass the field's unique name, such
    // as "AnzUe_0", not its path.
    const std::string& pfad = validierung.getPfadName(uniqueName);
    const auto ebenen = static_cast<std::size_t>(std::count(pfad.begin(), pfad.end(), '/'));
    data.storeValue(RtInternalIdentifier(uniqueName, std::vector<int>(ebenen, 1), -2), wert, wert);
  }
  // Calls one rule directly, without a formal check before it. The result object is not emptied
  // here, so a second call on the same instance would return earlier findings too; the tests
  // create a new instance for each row.
  std::vector<Befund> run(Regel regel, const Kontext& kontext) {
    (regeln.*regel)(controller, kontext);
    return befunde(ergebnis);
  }
};

TEST(SteuerRegelnTest, EdgeCasesTheFormalCheckWithholds) {
  using R = R_vopa_kttanmeldunghh_3;
  // Covers values that are too short, out of range or not numeric. For the tax number, "221" is
  // too short to be judged and stays silent, while "2211" already has the four characters needed
  // and is rejected. The year "20x5" must trigger neither the rule on future years nor the one on
  // years before 2025.
  const struct {
    const char* name;
    // The unique name of the field for store; the expected findings use the path below the root
    // instead.
    const char* feld;
    const char* wert;
    Regel regel;
    std::vector<Befund> erwartet;
  } cases[] = {
      {"test office number as Finanzamt",
       "Finanzamt",
       "2293",
       &R::rkz_KTTAnmeldHH_1314,
       {fehler("KTTAnmeldHH_1314", "Finanzamt", k1314)}},
      {"Hamburg as Finanzamt", "Finanzamt", "2210", &R::rkz_KTTAnmeldHH_1314, {}},
      {"tax number of three characters", "StNr", "221", &R::rkz_KTTAnmeldHH_1024, {}},
      {"tax number of four other characters",
       "StNr",
       "2211",
       &R::rkz_KTTAnmeldHH_1024,
       {fehler("KTTAnmeldHH_1024", "StNr", k1024)}},
      {"year that does not parse, future", "Jahr", "20x5", &R::rkz_KTTAnmeldHH_1047, {}},
      {"year that does not parse, before 2025", "Jahr", "20x5", &R::rkz_KTTAnmeldHH_1048, {}},
  };
  for (const auto& row : cases) {
    // Values and findings live in this instance, so each row needs its own.
    OhneFormalpruefung f;
    f.store(row.feld, row.wert);
    // Rule 1048 concerns a year combined with stays in the bands from 2025. A band count is stored
    // for it so that silence comes from the unreadable year and not from a missing band.
    if (row.regel == &R::rkz_KTTAnmeldHH_1048) {
      f.store("AnzUe_16", "6");
    }
    // The rules in this table belong to the second list of Steuerregeln, so they get the same
    // context index 1.
    EXPECT_EQ(f.run(row.regel, {1}), row.erwartet) << row.name;
  }
}

TEST(SteuerRegelnTest, UnreadableNumbersBecomeOneEvaluationErrorOfTheRule) {
  using R = R_vopa_kttanmeldunghh_3;
  // Separates the field that can't be read from the field the rule reports on, because the two
  // differ when the bad value is one part of a sum.
  const struct {
    const char* name;
    Regel regel;
    const char* regelId;
    const char* feld;
    const char* unlesbar;
  } cases[] = {
      {"taxable count", &R::rkz_KTTAnmeldHH_1046, "KTTAnmeldHH_1046", "UeN/Stpfl", "Stpfl"},
      {"band count in the sum", &R::rkz_KTTAnmeldHH_1046, "KTTAnmeldHH_1046", "UeN/Stpfl",
       "AnzUe_0"},
      {"non-taxable count", &R::rkz_KTTAnmeldHH_1301, "KTTAnmeldHH_1301", "UeN/Stpfl", "NStb"},
      {"band tax in the sum", &R::rkz_KTTAnmeldHH_1311, "KTTAnmeldHH_1311", "StGesamt/SteuerGesamt",
       "SummeUE_3"},
  };
  for (const auto& row : cases) {
    OhneFormalpruefung f;
    // The first value of an occurrence stays.
    f.store(row.unlesbar, "zehn");
    // Together these values are consistent: 12 - 2 = 10 taxable stays, 10 in the band, and 4.00
    // both as band tax and as total. The only thing left to report is the row's unreadable field.
    // The store call for that same field here has no effect, because "zehn" is already in place;
    // moving the unreadable value below these lines would let the good number win.
    f.store("Stpfl", "10");
    f.store("GesUe", "12");
    f.store("NStb", "2");
    f.store("AnzUe_0", "10");
    f.store("SteuerGesamt", "4.00");
    f.store("SummeUE_3", "4.00");
    const std::vector<Befund> found = f.run(row.regel, {1});
    // Stops the test if the count is wrong, since the lines below read the first element, which an
    // empty list would not have.
    ASSERT_EQ(found.size(), 1u) << row.name;
    EXPECT_EQ(found[0].art, "Fehler");
    EXPECT_EQ(found[0].regel, row.regelId);
    // The error is filed at the rule's own field. With an unreadable "AnzUe_0" the finding still
    // points to UeN/Stpfl, where 1046 also reports a wrong sum.
    EXPECT_EQ(found[0].feld, kAnm + std::string(row.feld));
    // Only the start of the text is fixed here; what follows the colon is left open. The actual
    // text is printed on failure.
    EXPECT_EQ(found[0].text.rfind("Es trat ein Fehler beim Auswerten der Datenprüfung auf: ", 0),
              0u)
        << found[0].text;
  }
}

}  // namespace
}  // namespace vopa_kttanmeldunghh_3
