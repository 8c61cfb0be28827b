// The notification's own rules, through checkAll of the real validator: tax office and number,
// beginning and end, tax period and beds, the object's address, tax advice.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/generated/uenstanzeigebe_3/support/DatasetTestSupport.h"

namespace vopa_uenstanzeigebe_3::testing {
namespace {

// Runs the validator over variants of one valid notification and compares the findings of 22 rules
// with an expected list. Each case starts from validNotification() and removes, replaces or
// appends pairs of path and value. befund() turns a bare rule number into the full expected
// finding through kRegeln, and familie() names the ids that findingsOf() is asked for. Two further
// tests cover the choice of rule kinds and two rules called directly on stored values. The path
// constants build on one another, so each must stay below the ones it uses.
const std::string kA = "/UENSTAnzeigeBE";
const std::string kObjekt = kA + "/AllgAngaben/Belegenheit";
const std::string kBetreiber = kA + "/Anzeige_Betreiber";
const std::string kZeitraum = kBetreiber + "/Besteuerungszeitraum";
const std::string kBeratung = kA + "/StlBeratung/Beratung_j_n";

// Rule path (below "/UENSTAnzeigeBE"), reported field (the same), message and severity of each
// rule id.
struct Regel {
  // Starts with a slash, because it is appended to kA as it stands. The last segment repeats the
  // rule id; the segments before it give the group the rule belongs to, so 1020_vopa and 1023 sit
  // directly below the root.
  std::string pfad;
  // The one field the finding points at, even when the rule concerns several: 1012, 1030 and 1031
  // all report Quartal, and 1021 reports Plz although its message names Plz and Ort.
  std::string feld;
  // Compared as a whole string, umlauts included. In 1017 and 1021 it holds field placeholders in
  // their filled form, between dollar signs and with every element at occurrence 1.
  std::string meldung;
  // True stands for an error, false for a hint. Entries leave it out unless they are hints, which
  // here are 1022 and 1024.
  bool fehler = true;
};
// The key is the part of the id after "UENSTAnzeige_BE_", which is why the suffix in 1020_vopa
// belongs to it. The sorting of the map has no influence on the expected order of findings; each
// case states that order itself. An entry added here also widens familie(), so the rule is then
// watched in every case, including those that do not expect it.
const std::map<std::string, Regel> kRegeln = {
    {"1020_vopa", {"/UENSTAnzeige_BE_1020_vopa", "/TestFA", "Bitte geben Sie das Finanzamt an."}},
    {"1023", {"/UENSTAnzeige_BE_1023", "/Finanzamt", "Bitte geben Sie das korrekte Finanzamt an."}},
    {"1001",
     {"/Steuernummer/UENSTAnzeige_BE_1001", "/Steuernummer/StNr",
      "Es ist nur eine Abgabe mit einer Steuernummer vom Finanzamt Marzahn-Hellersdorf möglich."}},
    {"1010",
     {"/Anzeige_Betreiber/Beginn/UENSTAnzeige_BE_1010", "/Anzeige_Betreiber/Beginn/Beginn_j",
      "Bitte geben Sie das Datum des Beginns an."}},
    {"1011",
     {"/Anzeige_Betreiber/Beginn/UENSTAnzeige_BE_1011", "/Anzeige_Betreiber/Beginn/Beginn_j",
      "Bitte geben Sie das Datum des Beginns nur an, wenn Sie auch Beginn des Angebots "
      "angekreuzt haben."}},
    {"1014",
     {"/Anzeige_Betreiber/Ende/UENSTAnzeige_BE_1014", "/Anzeige_Betreiber/Ende/Ende_j",
      "Bitte geben Sie das Datum der Beendigung an."}},
    {"1015",
     {"/Anzeige_Betreiber/Ende/UENSTAnzeige_BE_1015", "/Anzeige_Betreiber/Ende/Ende_j",
      "Bitte geben Sie das Datum des Endes nur an, wenn Sie auch Beendigung des Angebots "
      "angekreuzt haben."}},
    {"1019",
     {"/Anzeige_Betreiber/Ende/UENSTAnzeige_BE_1019", "/Anzeige_Betreiber/Ende/Ende_Datum",
      "Das Datum des Endes der Übernachtungsmöglichkeit liegt vor dem Datum des Beginns."}},
    {"1012",
     {"/Anzeige_Betreiber/Besteuerungszeitraum/UENSTAnzeige_BE_1012",
      "/Anzeige_Betreiber/Besteuerungszeitraum/Quartal",
      "Bitte machen Sie Angaben zum Besteuerungszeitraum oder zur Beendigung des Angebots."}},
    {"1013",
     {"/Anzeige_Betreiber/Besteuerungszeitraum/UENSTAnzeige_BE_1013",
      "/Anzeige_Betreiber/Besteuerungszeitraum/Anzahl_Betten",
      "Bitte geben Sie die Anzahl der Betten an."}},
    {"1030",
     {"/Anzeige_Betreiber/Besteuerungszeitraum/UENSTAnzeige_BE_1030",
      "/Anzeige_Betreiber/Besteuerungszeitraum/Quartal",
      "Sie haben die Anzahl der angebotenen Betten angegeben, es fehlen jedoch Angaben zum "
      "Besteuerungszeitraum."}},
    {"1031",
     {"/Anzeige_Betreiber/Besteuerungszeitraum/UENSTAnzeige_BE_1031",
      "/Anzeige_Betreiber/Besteuerungszeitraum/Quartal",
      "Bitte geben Sie nur einen Besteuerungszeitraum an."}},
    {"1016",
     {"/Anzeige_Betreiber/Besteuerungszeitraum/UENSTAnzeige_BE_1016",
      "/Anzeige_Betreiber/Besteuerungszeitraum/Anzahl_Betten",
      "Sie haben als Besteuerungszeitraum das Kalendervierteljahr angegeben, die Anzahl der "
      "Betten beträgt jedoch 10 oder mehr Betten."}},
    {"1017",
     {"/Anzeige_Betreiber/Besteuerungszeitraum/UENSTAnzeige_BE_1017",
      "/Anzeige_Betreiber/Besteuerungszeitraum/Anzahl_Betten",
      "Eine Eintragung im Feld $/Nutzdaten/UENSTAnzeigeBE[1]/Anzeige_Betreiber[1]/"
      "Besteuerungszeitraum[1]/Monat_Wahl[1]$ ist nicht möglich, da die Anzahl der Betten 10 "
      "oder mehr Betten beträgt."}},
    {"1018",
     {"/Anzeige_Betreiber/Besteuerungszeitraum/UENSTAnzeige_BE_1018",
      "/Anzeige_Betreiber/Besteuerungszeitraum/Anzahl_Betten",
      "Sie haben den Kalendermonat als Besteuerungszeitraum gewählt. Die Anzahl der angebotenen "
      "Betten ist jedoch kleiner als 10."}},
    {"1029",
     {"/Anzeige_Betreiber/UENSTAnzeige_BE_1029", "/Anzeige_Betreiber/Beginn/Beginn_j",
      "Bitte machen Sie Angaben im Bereich \"Als Betreiber(in) des Beherbergungsbetriebs zeige "
      "ich hiermit an\"."}},
    {"1021",
     {"/AllgAngaben/Belegenheit/UENSTAnzeige_BE_1021", "/AllgAngaben/Belegenheit/Plz",
      "Es wurden Angaben zu der Anschrift des Objekts gemacht. Folgende Felder müssen hier "
      "mindestens ausgefüllt sein: '$/Nutzdaten/UENSTAnzeigeBE[1]/AllgAngaben[1]/Belegenheit[1]/"
      "Plz[1]$', '$/Nutzdaten/UENSTAnzeigeBE[1]/AllgAngaben[1]/Belegenheit[1]/Ort[1]$'."}},
    {"1022",
     {"/AllgAngaben/Belegenheit/UENSTAnzeige_BE_1022", "/AllgAngaben/Belegenheit/Str",
      "Es wurden Angaben zu der Anschrift des Objekts gemacht, jedoch fehlen Angaben zur Straße "
      "beziehungsweise Hausnummer.",
      false}},
    {"1024",
     {"/AllgAngaben/Belegenheit/UENSTAnzeige_BE_1024", "/AllgAngaben/Belegenheit/Plz",
      "Sie haben möglicherweise bei \"Belegenheit des Objekts\" die Postleitzahl einer Gemeinde "
      "außerhalb Berlins eingegeben. Bitte überprüfen Sie Ihre Angaben.",
      false}},
    {"1026",
     {"/StlBeratung/UENSTAnzeige_BE_1026", "/StlBeratung/Beratung_j_n",
      "Sie haben angegeben, dass Sie steuerlich beraten sind. Es fehlen jedoch weitere Angaben."}},
    {"1027",
     {"/StlBeratung/UENSTAnzeige_BE_1027", "/StlBeratung/Beratung_j_n",
      "Sie haben angegeben, dass Sie nicht steuerlich beraten sind. Sie haben jedoch weitere "
      "Angaben dazu gemacht."}},
    {"1028",
     {"/StlBeratung/UENSTAnzeige_BE_1028", "/StlBeratung/Beratung_j_n",
      "Bitte machen Sie Angaben, ob Sie steuerlich beraten sind."}},
};

// Gives the filter for findingsOf(). It is needed because a case may also break rules tested
// elsewhere: dropping the whole object group removes its address data too, for which
// Persons_test.cpp expects KT_A_NNNAT_004, while the case here lists 1021 alone.
std::set<std::string> familie() {
  std::set<std::string> ids;
  for (const auto& [nummer, regel] : kRegeln) ids.insert("UENSTAnzeige_BE_" + nummer);
  return ids;
}

// The finding of rule UENSTAnzeige_BE_<nummer>.
Finding befund(const std::string& nummer) {
  // A number without an entry makes at() throw std::out_of_range, so a typing error in a case
  // shows up as a failed test instead of an empty expectation.
  const Regel& regel = kRegeln.at(nummer);
  // The order is rule path, rule id, field, message, severity. For "1010" this gives the path
  // /UENSTAnzeigeBE/Anzeige_Betreiber/Beginn/UENSTAnzeige_BE_1010, the id UENSTAnzeige_BE_1010 and
  // the field /UENSTAnzeigeBE/Anzeige_Betreiber/Beginn/Beginn_j.
  return {kA + regel.pfad, "UENSTAnzeige_BE_" + nummer, kA + regel.feld, regel.meldung,
          regel.fehler};
}

// The notification's period and beds replaced.
Values zeitraum(const Values& werte) {
  // Just these two values are taken out of the base; the beginning and everything else stay. With
  // an empty argument the notification therefore has a beginning but neither period nor beds,
  // which is the case that expects 1012.
  Values values =
      without(without(validNotification(), kZeitraum + "/Monat"), kZeitraum + "/Anzahl_Betten");
  // The given paths are relative to the period group and need their leading slash: "/Quartal"
  // becomes /UENSTAnzeigeBE/Anzeige_Betreiber/Besteuerungszeitraum/Quartal.
  for (const Value& v : werte) values.push_back({kZeitraum + v.path, v.value});
  return values;
}

// Drops a whole group from the valid notification, where without() is used in this file for single
// fields.
Values ohne(const std::string& prefix) {
  Values values;
  for (const Value& v : validNotification()) {
    // A plain text comparison that ignores segment borders, so a sibling whose name merely begins
    // with the last segment of the prefix would go as well. An empty prefix matches every path and
    // leaves no values.
    if (!v.path.starts_with(prefix)) values.push_back(v);
  }
  return values;
}

// One row of the table below. The expected numbers are turned into full findings inside the test,
// which keeps the rows short and the messages in one place. Their order counts, because the two
// vectors are compared element by element: {"1018", "1031"} would not match findings filed the
// other way round.
struct Fall {
  const char* name;
  Values werte;
  std::vector<std::string> erwartet;  // rule numbers in the order filed
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Fall. It makes a failing case show its readable name; the generated test names carry an
// index, since the instantiation passes no name generator.
void PrintTo(const Fall& fall, std::ostream* out) { *out << fall.name; }

// Needs no state of its own, as each case builds its values and its run afresh. The leading colons
// matter: inside this namespace a plain testing would mean the project's own namespace of that
// name, not GoogleTest's.
class AnzeigeUENSTAnzeigeBE : public ::testing::TestWithParam<Fall> {};

TEST_P(AnzeigeUENSTAnzeigeBE, ReportsExactlyTheFamilysFindings) {
  // Called without a rule kind, so the default applies. It has to cover errors and hints alike,
  // because the cases expect both, for example 1021 and 1022.
  const ValidationRun lauf = Support::check(GetParam().werte);
  // A value rejected by the formal check would change what the rules get to see, and a case could
  // then match for the wrong reason. Every case must therefore be formally valid. EXPECT is used
  // so that the comparison below still runs and shows its own difference.
  for (const Finding& b : lauf.findings) {
    EXPECT_NE(b.rulePath, "formalePruefung") << ::testing::PrintToString(b);
  }
  std::vector<Finding> erwartet;
  for (const std::string& nummer : GetParam().erwartet) erwartet.push_back(befund(nummer));
  // Compares complete findings, so a wrong path, field, message or severity fails as surely as a
  // missing or additional finding.
  EXPECT_EQ(findingsOf(lauf, familie()), erwartet);
}

// Tick and date of beginning and end are separate fields, and the cases take them apart in both
// directions: a tick without its date gives 1010 or 1014, a date without its tick 1011 or 1015.
const std::string kBeginnJ = kBetreiber + "/Beginn/Beginn_j";
const std::string kBeginnDatum = kBetreiber + "/Beginn/Beginn_Datum";
const std::string kEndeJ = kBetreiber + "/Ende/Ende_j";
const std::string kEndeDatum = kBetreiber + "/Ende/Ende_Datum";
const std::string kPlz = kObjekt + "/Plz";
// Adviser's data to be appended to a notification. The base answers the question on tax advice
// with something other than "1", so appending this alone contradicts the answer and gives 1027;
// with the answer set to "1" it gives no finding of this family.
const Values kBerater = {{kA + "/StlBeratung/Adressdaten/AnredeId", "5"},
                         {kA + "/StlBeratung/Adressdaten/Firmenname", "Steuer KG"},
                         {kA + "/StlBeratung/Adressdaten/Inlandsadresse/Str", "Markt"},
                         {kA + "/StlBeratung/Adressdaten/Inlandsadresse/HausNr", "1"},
                         {kA + "/StlBeratung/Adressdaten/Inlandsadresse/Plz", "10115"},
                         {kA + "/StlBeratung/Adressdaten/Inlandsadresse/Ort", "Berlin"}};

// The cases sit on both sides of each limit. With 9 beds the quarter passes and the month gives
// 1018; with 10 beds the quarter gives 1016, the month by choice 1017, and the month passes.
// Several periods at once add 1031 to whichever of these applies. An end on 02.03.2025 with a
// beginning on the same day passes, and one on 01.03.2025 gives 1019. For the postcode, 14199
// passes while 11011 and 15711 give 1024. An end that is ticked and dated makes up for a missing
// period.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AnzeigeUENSTAnzeigeBE,
    ::testing::Values(
        Fall{"complete notification", validNotification(), {}},
        Fall{"neither tax office", without(validNotification(), kA + "/Finanzamt"), {"1020_vopa"}},
        Fall{"both tax offices", with(validNotification(), kA + "/TestFA", "1197"), {"1020_vopa"}},
        Fall{"the test tax office only",
             with(without(validNotification(), kA + "/Finanzamt"), kA + "/TestFA", "1197"),
             {}},
        Fall{"tax number of the test office",
             with(validNotification(), kA + "/Steuernummer/StNr", "1197012345678"),
             {}},
        Fall{"no tax number", without(validNotification(), kA + "/Steuernummer/StNr"), {}},
        Fall{"postcode 12043", with(validNotification(), kPlz, "12043"), {}},
        Fall{"postcode 13353", with(validNotification(), kPlz, "13353"), {}},
        Fall{"postcode 14199", with(validNotification(), kPlz, "14199"), {}},
        Fall{"postcode 10115", with(validNotification(), kPlz, "10115"), {}},
        Fall{"postcode 11011", with(validNotification(), kPlz, "11011"), {"1024"}},
        Fall{"postcode 15711", with(validNotification(), kPlz, "15711"), {"1024"}},
        Fall{"no postcode", without(validNotification(), kPlz), {"1021"}},
        Fall{"no object group", ohne(kObjekt), {"1021"}},
        Fall{"object without house number",
             without(validNotification(), kObjekt + "/HausNr"),
             {"1022"}},
        Fall{"9 beds by the quarter", zeitraum({{"/Quartal", "X"}, {"/Anzahl_Betten", "9"}}), {}},
        Fall{"9 beds by the month by choice",
             zeitraum({{"/Monat_Wahl", "X"}, {"/Anzahl_Betten", "9"}}),
             {}},
        Fall{"10 beds by the quarter",
             zeitraum({{"/Quartal", "X"}, {"/Anzahl_Betten", "10"}}),
             {"1016"}},
        Fall{"10 beds by the month by choice",
             zeitraum({{"/Monat_Wahl", "X"}, {"/Anzahl_Betten", "10"}}),
             {"1017"}},
        Fall{"9 beds by the month", zeitraum({{"/Monat", "X"}, {"/Anzahl_Betten", "9"}}), {"1018"}},
        Fall{"10 beds by the month", zeitraum({{"/Monat", "X"}, {"/Anzahl_Betten", "10"}}), {}},
        Fall{"two periods for 24 beds",
             zeitraum({{"/Quartal", "X"}, {"/Monat", "X"}, {"/Anzahl_Betten", "24"}}),
             {"1016", "1031"}},
        Fall{"three periods for 5 beds",
             zeitraum({{"/Quartal", "X"},
                       {"/Monat_Wahl", "X"},
                       {"/Monat", "X"},
                       {"/Anzahl_Betten", "5"}}),
             {"1018", "1031"}},
        Fall{"a period without beds", zeitraum({{"/Monat", "X"}}), {"1013"}},
        Fall{"beds without a period", zeitraum({{"/Anzahl_Betten", "24"}}), {"1012", "1030"}},
        Fall{"beginning without period and beds", zeitraum({}), {"1012"}},
        Fall{"beginning and end without period",
             zeitraum({}) + Values{{kEndeJ, "X"}, {kEndeDatum, "31.12.2025"}},
             {}},
        Fall{"tick of the beginning without its date",
             without(validNotification(), kBeginnDatum),
             {"1010"}},
        Fall{"date of the beginning without its tick",
             without(validNotification(), kBeginnJ),
             {"1011"}},
        Fall{"tick of the end without its date",
             validNotification() + Values{{kEndeJ, "X"}},
             {"1014"}},
        Fall{"date of the end without its tick",
             validNotification() + Values{{kEndeDatum, "31.12.2025"}},
             {"1015"}},
        Fall{"end a day before the beginning",
             with(validNotification(), kBeginnDatum, "02.03.2025") +
                 Values{{kEndeJ, "X"}, {kEndeDatum, "01.03.2025"}},
             {"1019"}},
        Fall{"end on the day of the beginning",
             with(validNotification(), kBeginnDatum, "02.03.2025") +
                 Values{{kEndeJ, "X"}, {kEndeDatum, "02.03.2025"}},
             {}},
        Fall{"operator section empty", ohne(kBetreiber), {"1029"}},
        Fall{"advised without the adviser's data",
             with(validNotification(), kBeratung, "1"),
             {"1026"}},
        Fall{"not advised with the adviser's data", validNotification() + kBerater, {"1027"}},
        Fall{"advised with the adviser's data",
             with(validNotification(), kBeratung, "1") + kBerater,
             {}},
        Fall{"no answer on tax advice", without(validNotification(), kBeratung), {"1028"}}));

// The hints run with the hint kinds only; the document-level rules also without the
// notification's root.
TEST(AnzeigeUENSTAnzeigeBE, RuleKindsAndAMissingRootChooseWhatRuns) {
  // One set of data that raises both hints and no error of the family: the missing house number
  // gives 1022, the postcode 15711 gives 1024.
  const Values beide = with(without(validNotification(), kObjekt + "/HausNr"), kPlz, "15711");
  // Reduces a run to the ids of this family in the order filed; paths and messages are already
  // compared by the case table.
  const auto ids = [](const ValidationRun& lauf) {
    std::vector<std::string> result;
    for (const Finding& b : findingsOf(lauf, familie())) result.push_back(b.ruleId);
    return result;
  };
  // Kind 0 runs the error rules alone, so neither hint may appear although the data call for both.
  EXPECT_THAT(ids(Support::check(beide, 0)), ::testing::IsEmpty());
  // Kind 1 runs the hint rules, and 1022 comes before 1024 as in the hint list of
  // RuleLists_test.cpp.
  EXPECT_THAT(ids(Support::check(beide, 1)),
              ::testing::ElementsAre("UENSTAnzeige_BE_1022", "UENSTAnzeige_BE_1024"));
  // An attachment without a notification leaves out the rules that belong to the root, even with
  // kind 3. The four ids left are those of this family in the document-level list, in the same
  // order.
  EXPECT_THAT(ids(Support::check(oneAttachment(), 3)),
              ::testing::ElementsAre("UENSTAnzeige_BE_1020_vopa", "UENSTAnzeige_BE_1021",
                                     "UENSTAnzeige_BE_1028", "UENSTAnzeige_BE_1029"));
}

// The formal check lets only "1133" through as the tax office and only Berlin tax numbers; the
// rules on them are run over values stored without it.
TEST(AnzeigeUENSTAnzeigeBE, TaxOfficeAndNumberTheFormalCheckWithholds) {
  using R = R_vopa_uenstanzeigebe_3;
  // Each row holds a field, the raw value stored in it, the rule as a pointer to member and the
  // findings expected in short form: severity letter, rule id, field. For StNr, 1133 and 1197
  // pass, 2210012345678 is reported, and the three digits 113 give no finding.
  const struct {
    const char* feld;
    const char* wert;
    Support::Rule regel;
    std::vector<std::string> erwartet;
  } rows[] = {
      {"Finanzamt", "1133", &R::rkz_UENSTAnzeige_BE_1023, {}},
      {"Finanzamt",
       "2210",
       &R::rkz_UENSTAnzeige_BE_1023,
       {"F UENSTAnzeige_BE_1023 /UENSTAnzeigeBE/Finanzamt"}},
      {"StNr", "1133", &R::rkz_UENSTAnzeige_BE_1001, {}},
      {"StNr", "1197", &R::rkz_UENSTAnzeige_BE_1001, {}},
      {"StNr",
       "2210012345678",
       &R::rkz_UENSTAnzeige_BE_1001,
       {"F UENSTAnzeige_BE_1001 /UENSTAnzeigeBE/Steuernummer/StNr"}},
      {"StNr", "113", &R::rkz_UENSTAnzeige_BE_1001, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.feld) + "=" + row.wert);
    // A new run for each row, so that a value stored by an earlier row cannot influence the next
    // one.
    UncheckedRun<R, Meta_vopa_uenstanzeigebe_3> lauf;
    lauf.store(row.feld, row.wert);
    // Runs the single rule named in the row, which is why nothing but that rule's own finding is
    // expected, although the stored data are far from a complete notification.
    EXPECT_EQ(lauf.run(row.regel), row.erwartet);
  }
}

}  // namespace
}  // namespace vopa_uenstanzeigebe_3::testing
