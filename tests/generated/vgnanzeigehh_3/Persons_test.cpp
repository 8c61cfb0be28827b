// The rules on the two parties through checkAll of the real validator: the shared person and
// address family once per party, and the party rules of the dataset (1002 to 1006, 1022 to 1025,
// 1029, 1030).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/vgnanzeigehh_3/support/DatasetTestSupport.h"

namespace vopa_vgnanzeigehh_3::testing {
namespace {

// Ids that briefFindings lets through, so a finding of an unrelated rule or of the formal check
// does not disturb an expectation. The filter goes by the reported rule id, not the rule path. An
// id missing here would make its rule invisible to the table tests: an expected finding would go
// missing, and an unexpected one would pass unnoticed.
const std::set<std::string> kFamily = {
    "KT_A_NNNAT_001",    "KT_A_NNNAT_002",    "KT_A_NNNAT_003",    "KT_A_NNNAT_004",
    "KT_A_NNNAT_005",    "StrAdr_1",          "StrAdr_2",          "VGNAnzeigeHH_1002",
    "VGNAnzeigeHH_1003", "VGNAnzeigeHH_1004", "VGNAnzeigeHH_1005", "VGNAnzeigeHH_1006",
    "VGNAnzeigeHH_1022", "VGNAnzeigeHH_1023", "VGNAnzeigeHH_1024", "VGNAnzeigeHH_1025",
    "VGNAnzeigeHH_1029", "VGNAnzeigeHH_1030"};

// Prefix of a party's person group: salutation, names, address and telephone. The running number,
// identification number, birth date and tax office lie one level higher, directly under kNotifying
// or kInstaller, so cases address those through the party path instead.
const std::string kN = kNotifying + "/NNatPers";
const std::string kI = kInstaller + "/NNatPers";

// The notification with a party's person group replaced by the given values.
Values notifyingAs(const Values& person) {
  Values values;
  for (const Value& v : validNotification()) {
    // Only the person group goes; the running number and tax office data of the notifying party
    // stay. That is why an emptied group yields 1024 alone and a replaced firm does not also trip
    // 1002 or 1005. The trailing slash limits the match to fields inside the group.
    if (!v.path.starts_with(kN + "/")) values.push_back(v);
  }
  return values + person;
}
Values installerAs(const Values& person) {
  Values values;
  for (const Value& v : validNotification()) {
    // Unlike notifyingAs, this also drops the installer's tax office. The prefix has no closing
    // slash on purpose of the match: it takes in every field below FinanzamtAufsteller. With an
    // empty person list nothing of these groups is left, which is the state 1025 reacts to, while
    // a firm built this way has no tax office and so meets 1006.
    if (!v.path.starts_with(kI + "/") && !v.path.starts_with(kInstaller + "/Finanzamt")) {
      values.push_back(v);
    }
  }
  return values + person;
}

// A domestic address of the notifying party and of the installer.
Values notifyingAddress() {
  // Street, house number, postcode and town are all filled, so neither StrAdr_1 nor StrAdr_2 has
  // anything to report and a case using this address shows only the rule it is about.
  return {{kN + "/Inlandsadresse/Str", "Reeperbahn"},
          {kN + "/Inlandsadresse/HausNr", "36"},
          {kN + "/Inlandsadresse/Plz", "20359"},
          {kN + "/Inlandsadresse/Ort", "Hamburg"}};
}
Values installerAddress() {
  return {{kI + "/Inlandsadresse/Str", "Billstraße"},
          {kI + "/Inlandsadresse/HausNr", "80"},
          {kI + "/Inlandsadresse/Plz", "20539"},
          {kI + "/Inlandsadresse/Ort", "Hamburg"}};
}

// Builds a line as briefFindings prints it: F for an error, H for a hint, then rule id and field.
// For example, f("StrAdr_1", kN + "/Inlandsadresse/Plz") gives "F StrAdr_1 " followed by that
// path.
std::string f(const std::string& id, const std::string& field) { return "F " + id + " " + field; }
std::string h(const std::string& id, const std::string& field) { return "H " + id + " " + field; }

// One table row: a whole notification and the brief findings it must produce, in the order of the
// run. Stock_test.cpp has a Case of its own; the unnamed namespace keeps the two types apart when
// both files are linked together.
struct Case {
  const char* name;
  Values values;
  std::vector<std::string> expected;
};
// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter.
// Without it a failure would print the raw bytes of the struct instead of the case name.
void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

class VgnAnzeigeHhPersons : public ::testing::TestWithParam<Case> {};

TEST_P(VgnAnzeigeHhPersons, ReportsExactlyTheFamilysFindings) {
  // Vectors are compared whole, so a missing, additional or reordered finding fails the case. A
  // row with an empty list asserts that the entire family stays silent.
  EXPECT_EQ(briefFindings(Support::check(GetParam().values), kFamily), GetParam().expected);
}

// The digits 0 and 1 stand for the notifying party and the installer, as in the _0 and _1 endings
// of the shared rules' keys.
const std::string kSalutation0 = kN + "/AnredeId";
const std::string kSalutation1 = kI + "/AnredeId";

// Salutations 1 and 2 need first name and name (001), and 5 needs the company name (002). Value 3
// passes with first name and name, but is then held to the identification number and birth date
// (1003, 1004); with a name only, nothing, or all three names it yields 005. Any entry in the
// group silences 1024: a telephone number alone moves the complaint to the missing address and
// salutation (003, 004). A house number addition alone already counts as an address, so 003 is
// silent and StrAdr_1 and StrAdr_2 report the gaps.
INSTANTIATE_TEST_SUITE_P(
    NotifyingParty, VgnAnzeigeHhPersons,
    ::testing::Values(
        Case{"complete firm", validNotification(), {}},
        Case{"no running number",
             without(validNotification(), kNotifying + "/LfdNr"),
             {f("VGNAnzeigeHH_1002", kNotifying + "/LfdNr")}},
        Case{"empty person group", notifyingAs({}), {f("VGNAnzeigeHH_1024", kSalutation0)}},
        Case{"only a telephone number",
             notifyingAs({{kN + "/Kommunikation/Tel/RufNr", "3191234"}}),
             {f("KT_A_NNNAT_003", kN + "/Inlandsadresse/Str"), f("KT_A_NNNAT_004", kSalutation0)}},
        Case{"firm without its name",
             notifyingAs(Values{{kSalutation0, "5"}} + notifyingAddress()),
             {f("KT_A_NNNAT_002", kN + "/Firmenname")}},
        Case{"firm with company name and name",
             notifyingAs(Values{{kSalutation0, "5"},
                                {kN + "/Firmenname", "Spielhalle GmbH"},
                                {kN + "/Name", "Petersen"}} +
                         notifyingAddress()),
             {f("KT_A_NNNAT_005", kSalutation0)}},
        Case{"no salutation with a name only",
             notifyingAs(Values{{kSalutation0, "3"}, {kN + "/Name", "Petersen"}} +
                         notifyingAddress()),
             {f("KT_A_NNNAT_005", kSalutation0)}},
        Case{"no salutation with nothing",
             notifyingAs(Values{{kSalutation0, "3"}} + notifyingAddress()),
             {f("KT_A_NNNAT_005", kSalutation0)}},
        Case{"no salutation with first name, name and company name",
             notifyingAs(Values{{kSalutation0, "3"},
                                {kN + "/Vorname", "Hein"},
                                {kN + "/Name", "Petersen"},
                                {kN + "/Firmenname", "Petersen KG"},
                                {kNotifying + "/IdNr", "86095742719"},
                                {kNotifying + "/GebDatum", "12.05.1970"}} +
                         notifyingAddress()),
             {f("KT_A_NNNAT_005", kSalutation0)}},
        Case{"Herr with the company name and a name only",
             notifyingAs(Values{{kSalutation0, "1"},
                                {kN + "/Name", "Petersen"},
                                {kN + "/Firmenname", "Petersen KG"}} +
                         notifyingAddress()),
             {f("KT_A_NNNAT_001", kSalutation0), f("KT_A_NNNAT_005", kSalutation0)}},
        Case{"no salutation with first name and name, nothing else",
             notifyingAs(Values{{kSalutation0, "3"},
                                {kN + "/Vorname", "Hein"},
                                {kN + "/Name", "Petersen"}} +
                         notifyingAddress()),
             {f("VGNAnzeigeHH_1003", kNotifying + "/IdNr"),
              f("VGNAnzeigeHH_1004", kNotifying + "/GebDatum")}},
        Case{"Frau with a name but no first name",
             notifyingAs(Values{{kSalutation0, "2"}, {kN + "/Name", "Petersen"}} +
                         notifyingAddress()),
             {f("KT_A_NNNAT_001", kSalutation0)}},
        Case{"firm without the tax number of its premises",
             without(validNotification(), kNotifying + "/FinanzamtAnzeige/Steuernummer"),
             {f("VGNAnzeigeHH_1005", kNotifying + "/FinanzamtAnzeige/BetriebsFinanzamt")}},
        Case{"firm without office and tax number of its premises",
             without(without(validNotification(), kNotifying + "/FinanzamtAnzeige/Steuernummer"),
                     kNotifying + "/FinanzamtAnzeige/BetriebsFinanzamt"),
             {f("VGNAnzeigeHH_1005", kNotifying + "/FinanzamtAnzeige/BetriebsFinanzamt")}},
        Case{"firm with a birth date",
             validNotification() + Values{{kNotifying + "/GebDatum", "12.05.1970"}},
             {f("VGNAnzeigeHH_1030", kNotifying + "/GebDatum")}},
        Case{
            "address of house number addition only",
            notifyingAs({{kSalutation0, "5"},
                         {kN + "/Firmenname", "Spielhalle GmbH"},
                         {kN + "/Inlandsadresse/HausNrZu", "a"}}),
            {f("StrAdr_1", kN + "/Inlandsadresse/Plz"), h("StrAdr_2", kN + "/Inlandsadresse/Str")}},
        Case{"address without postcode and town",
             without(without(validNotification(), kN + "/Inlandsadresse/Plz"),
                     kN + "/Inlandsadresse/Ort"),
             {f("StrAdr_1", kN + "/Inlandsadresse/Plz")}}));

// A missing installer is only a hint (1025), whereas a missing notifying party is an error (1024).
// Rule 1029 reports at the birth date even when only the identification number was entered, so the
// reported field need not be the one filled in. Likewise StrAdr_2 points at the street when just
// the house number is missing. Cases without a GoogleTest name generator are numbered by position,
// so a row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Installer, VgnAnzeigeHhPersons,
    ::testing::Values(
        Case{"no installer at all", installerAs({}), {h("VGNAnzeigeHH_1025", kSalutation1)}},
        Case{"natural person complete",
             installerAs(Values{{kSalutation1, "1"},
                                {kI + "/Vorname", "Hein"},
                                {kI + "/Name", "Petersen"},
                                {kInstaller + "/IdNr", "86095742719"},
                                {kInstaller + "/GebDatum", "12.05.1970"}} +
                         installerAddress()),
             {}},
        Case{"natural person without identification number and birth date",
             installerAs(Values{{kSalutation1, "2"},
                                {kI + "/Vorname", "Hanna"},
                                {kI + "/Name", "Petersen"}} +
                         installerAddress()),
             {f("VGNAnzeigeHH_1022", kInstaller + "/IdNr"),
              f("VGNAnzeigeHH_1023", kInstaller + "/GebDatum")}},
        Case{"natural person without first name",
             installerAs(Values{{kSalutation1, "1"}, {kI + "/Name", "Petersen"}} +
                         installerAddress()),
             {f("KT_A_NNNAT_001", kSalutation1)}},
        Case{"firm with an identification number only",
             validNotification() + Values{{kInstaller + "/IdNr", "86095742719"}},
             {f("VGNAnzeigeHH_1029", kInstaller + "/GebDatum")}},
        // 1006 has no guard on the section: the salutation alone opens it.
        Case{"firm salutation alone",
             installerAs({{kSalutation1, "5"}}),
             {f("KT_A_NNNAT_002", kI + "/Firmenname"),
              f("KT_A_NNNAT_003", kI + "/Inlandsadresse/Str"),
              f("VGNAnzeigeHH_1006", kInstaller + "/FinanzamtAufsteller/BetriebsFinanzamt")}},
        Case{"address without house number",
             without(validNotification(), kI + "/Inlandsadresse/HausNr"),
             {h("StrAdr_2", kI + "/Inlandsadresse/Str")}},
        // The parties are tested apart: an empty one does not stir the other's rules.
        Case{"notifying party empty, installer complete",
             notifyingAs({}),
             {f("VGNAnzeigeHH_1024", kSalutation0)}}));

// Each rule's finding in full once: path, text and kind.
TEST(VgnAnzeigeHhPersons, FindingsCarryTheirPathAndText) {
  // Rule paths carry no indices, while the field paths quoted inside the StrAdr_1 message have [1]
  // at each level; hence the two separate prefixes.
  const std::string persons = "/VGNAnzeigeHH/VGNAnzeigeHH_PersAngaben/";
  const std::string kAddressData =
      "/Nutzdaten/VGNAnzeigeHH[1]/VGNAnzeigeHH_PersAngaben[1]/Anzeigeverpflichteter[1]/"
      "NNatPers[1]/Inlandsadresse[1]";
  // The inputs need only trigger the wanted rule, because findingsOf picks by rule id. The first
  // row, for example, gives a street without house number, postcode and town; the StrAdr_2 hint
  // this also causes is not looked at. The last member of the expected finding is true for an
  // error and false for a hint. Rule path and id can differ: StrAdr_vollstaendig reports as
  // StrAdr_1.
  const struct {
    Values values;
    Finding expected;
  } rows[] = {
      {notifyingAs(Values{{kSalutation0, "5"}, {kN + "/Firmenname", "S GmbH"}} +
                   Values{{kN + "/Inlandsadresse/Str", "Reeperbahn"}}),
       {persons + "Anzeigeverpflichteter/NNatPers/Inlandsadresse/StrAdr_vollstaendig", "StrAdr_1",
        kN + "/Inlandsadresse/Plz",
        "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
        "mindestens ausgefüllt sein: '$" +
            kAddressData + "/Plz[1]$', '$" + kAddressData + "/Ort[1]$'.",
        true}},
      {installerAs(Values{{kSalutation1, "5"}, {kI + "/Firmenname", "A GmbH"}} +
                   Values{{kI + "/Inlandsadresse/Plz", "20539"}}),
       {persons + "Aufsteller/NNatPers/Inlandsadresse/StrAdr_Hinweis_Str_HausNr", "StrAdr_2",
        kI + "/Inlandsadresse/Str",
        "Es wurden Angaben zu einer Inlandsanschrift gemacht, jedoch fehlen Angaben zur Straße "
        "beziehungsweise Hausnummer.",
        false}},
      {installerAs({}),
       {persons + "Aufsteller/VGNAnzeigeHH_1025", "VGNAnzeigeHH_1025", kSalutation1,
        "Wenn die persönlichen Angaben im Bereich Aufsteller(in) von den Angaben im Bereich "
        "Anzeigeverpflichtete(r) abweichen, so machen Sie bitte Angaben im Bereich "
        "Aufsteller(in).",
        false}},
      {notifyingAs({}),
       {persons + "Anzeigeverpflichteter/VGNAnzeigeHH_1024", "VGNAnzeigeHH_1024", kSalutation0,
        "Bitte machen Sie Eingaben zu den persönlichen Angaben.", true}},
      {without(validNotification(), kInstaller + "/FinanzamtAufsteller/Steuernummer"),
       {persons + "Aufsteller/FinanzamtAufsteller/VGNAnzeigeHH_1006", "VGNAnzeigeHH_1006",
        kInstaller + "/FinanzamtAufsteller/BetriebsFinanzamt",
        "Es handelt sich um eine Firma (Anrede = Wert 5), deshalb sind Angaben zum "
        "Betriebsstättenfinanzamt und zur dortigen Steuernummer zu machen.",
        true}},
      {without(validNotification(), kNotifying + "/LfdNr"),
       {persons + "Anzeigeverpflichteter/VGNAnzeigeHH_1002", "VGNAnzeigeHH_1002",
        kNotifying + "/LfdNr", "Bitte geben Sie die laufende Nummer dieser Anzeige an.", true}},
      {validNotification() + Values{{kInstaller + "/GebDatum", "12.05.1970"}},
       {persons + "Aufsteller/VGNAnzeigeHH_1029", "VGNAnzeigeHH_1029", kInstaller + "/GebDatum",
        "Handelt es sich bei dem Aufsteller / bei der Aufstellerin um eine Firma, so geben Sie "
        "bitte weder das Geburtsdatum noch die Identifikationsnummer an.",
        true}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.expected.ruleId);
    // ElementsAre with one element demands exactly one finding of this id, so the same rule
    // reporting for the other party as well would fail the row.
    EXPECT_THAT(findingsOf(Support::check(row.values), row.expected.ruleId),
                ::testing::ElementsAre(row.expected));
  }
}

// A salutation outside its list fails the formal check, and no rule on the salutation fires.
TEST(VgnAnzeigeHhPersons, ASalutationOutsideTheListSilencesTheSalutationRules) {
  // Company name and address are complete, so the salutation is the only thing left to object to.
  // Were "4" passed on as an ordinary value, rules such as 004 or 005 could react to it.
  const ValidationRun run = Support::check(notifyingAs(
      Values{{kSalutation0, "4"}, {kN + "/Firmenname", "S GmbH"}} + notifyingAddress()));
  EXPECT_EQ(briefFindings(run, kFamily), std::vector<std::string>{});
  // Formal findings share the rule path "formalePruefung", so the field is needed to tell this one
  // from others. Counting guards against both a lost and a doubled report, and a failure prints
  // all findings.
  std::size_t formal = 0;
  for (const Finding& finding : run.findings) {
    if (finding.rulePath == "formalePruefung" && finding.field == kSalutation0) ++formal;
  }
  EXPECT_EQ(formal, 1u) << ::testing::PrintToString(run.findings);
}

}  // namespace
}  // namespace vopa_vgnanzeigehh_3::testing
