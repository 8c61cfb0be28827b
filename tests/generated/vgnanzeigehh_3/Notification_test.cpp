// The rules on the receiving tax office and the signature section through checkAll of the real
// validator, and the tax-office rule on a data context without the formal check for the values
// the value list stops first.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/vgnanzeigehh_3/support/DatasetTestSupport.h"

namespace vopa_vgnanzeigehh_3::testing {
namespace {

// Only findings of these rules are compared. A case may therefore leave out values that other
// rules ask for, as the bare devices from tick() do, without changing its expected list.
const std::set<std::string> kFamily = {
    "VGNAnzeigeHH_1307_vopa", "VGNAnzeigeHH_1308", "VGNAnzeigeHH_1007", "VGNAnzeigeHH_1008",
    "VGNAnzeigeHH_1037",      "VGNAnzeigeHH_1038", "VGNAnzeigeHH_1039", "VGNAnzeigeHH_1041"};

const std::string kTaxOffice = kRoot + "/Finanzamt";
const std::string kTestOffice = kRoot + "/TestFA";
const std::string kAsInstaller = kSignature + "/AlsAufsteller";
const std::string kAsHolder = kSignature + "/AlsInhaber";
const std::string kFirst = kSignature + "/ErsteAufstellung";
const std::string kFinal = kSignature + "/EndgEntfernung";

// Builds the short form in which briefFindings gives a finding, for example "F VGNAnzeigeHH_1308
// /VGNAnzeigeHH/Finanzamt".
std::string f(const std::string& id, const std::string& field) { return "F " + id + " " + field; }

// A device of a section with its tick and day, nothing else.
Values tick(const std::string& section, int e, int d, const char* tickField, const char* day) {
  // The caller has to pass a matching pair: AbfAufstellung with Aufstellungstag, or AbfEntfernung
  // with Entfernungstag.
  return {{device(section, e, d) + "/" + tickField, "X"},
          {device(section, e, d) + "/" + day, "01.03.2025"}};
}

struct Case {
  const char* name;
  Values values;
  std::vector<std::string> expected;
};
// GoogleTest finds this overload through the namespace of Case, so it has to stay beside the type.
// Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

// The plain tests further down use the same suite name without a clash, since the parameterised
// ones run under a prefix, as in TaxOffice/VgnAnzeigeHhNotification.
class VgnAnzeigeHhNotification : public ::testing::TestWithParam<Case> {};

// Compares the full list in order, so a surplus finding of the family fails the case just like a
// missing one.
TEST_P(VgnAnzeigeHhNotification, ReportsExactlyTheFamilysFindings) {
  EXPECT_EQ(briefFindings(Support::check(GetParam().values), kFamily), GetParam().expected);
}

// Exactly one of the two offices has to be given. Rule 1307 reports none and both alike, and each
// time on the field of the test office.
INSTANTIATE_TEST_SUITE_P(TaxOffice, VgnAnzeigeHhNotification,
                         ::testing::Values(Case{"Hamburg", validNotification(), {}},
                                           Case{"test office alone",
                                                with(without(validNotification(), kTaxOffice),
                                                     kTestOffice, "2293"),
                                                {}},
                                           Case{"neither office",
                                                without(validNotification(), kTaxOffice),
                                                {f("VGNAnzeigeHH_1307_vopa", kTestOffice)}},
                                           Case{"both offices",
                                                with(validNotification(), kTestOffice, "2293"),
                                                {f("VGNAnzeigeHH_1307_vopa", kTestOffice)}}));

// The base notification has the installer role, the first set-up and a device set up in section 1,
// which is why ticking the final removal alone already brings 1038. Both roles together are fine,
// but each kind must fit the devices: a first set-up against a removal gives 1037 for section 1
// and 1039 for section 2, and a final removal against a set-up gives 1038 and 1041. One
// contradicting device is enough wherever it stands, and several in a section would still be one
// finding per rule.
INSTANTIATE_TEST_SUITE_P(
    Signature, VgnAnzeigeHhNotification,
    ::testing::Values(
        Case{
            "only as holder", with(without(validNotification(), kAsInstaller), kAsHolder, "X"), {}},
        Case{"neither role",
             without(validNotification(), kAsInstaller),
             {f("VGNAnzeigeHH_1007", kAsInstaller)}},
        Case{
            "neither kind", without(validNotification(), kFirst), {f("VGNAnzeigeHH_1008", kFirst)}},
        Case{"both roles and both kinds",
             with(with(validNotification(), kAsHolder, "X"), kFinal, "X"),
             {f("VGNAnzeigeHH_1038", kFinal)}},
        Case{"first set-up against a removal in entry 5, device 37 of section 1",
             validNotification() + tick(kSection1, 5, 37, "AbfEntfernung", "Entfernungstag") +
                 Values{{entry(kSection1, 5) + "/Aufstellort", "Davidstraße 1"},
                        {entry(kSection1, 5) + "/Inhaber", "Spielhalle GmbH"},
                        {device(kSection1, 5, 37) + "/Bezeichnung", "Merkur"},
                        {device(kSection1, 5, 37) + "/Zulassungsnummer", "1"}},
             {f("VGNAnzeigeHH_1037", kFirst)}},
        Case{"first set-up against removals in both sections",
             validNotification() + tick(kSection1, 1, 3, "AbfEntfernung", "Entfernungstag") +
                 tick(kSection2, 2, 1, "AbfEntfernung", "Entfernungstag"),
             {f("VGNAnzeigeHH_1037", kFirst), f("VGNAnzeigeHH_1039", kFirst)}},
        Case{"final removal against set-ups in both sections",
             with(without(validNotification(), kFirst), kFinal, "X") +
                 tick(kSection2, 1, 1, "AbfAufstellung", "Aufstellungstag"),
             {f("VGNAnzeigeHH_1038", kFinal), f("VGNAnzeigeHH_1041", kFinal)}},
        Case{"both kinds against both ticks in section 2",
             with(validNotification(), kFinal, "X") +
                 tick(kSection2, 1, 1, "AbfAufstellung", "Aufstellungstag") +
                 tick(kSection2, 1, 2, "AbfEntfernung", "Entfernungstag"),
             {f("VGNAnzeigeHH_1038", kFinal), f("VGNAnzeigeHH_1039", kFirst),
              f("VGNAnzeigeHH_1041", kFinal)}}));

TEST(VgnAnzeigeHhNotification, FindingsCarryTheirPathAndText) {
  // The common end of the texts of 1038 and 1039, which differ only in the kind of declaration
  // named before it.
  const std::string contradiction =
      " eines Gerätes erklärt. Diese Angaben widersprechen dem Eintrag für das Gerät unter "
      "\"Angaben zum Spielgerät\".";
  // A finding is given as rule path, rule id, field and text, with a flag last. The path of a
  // signature rule includes its section, while 1307 sits directly under the root.
  const struct {
    Values values;
    Finding expected;
  } rows[] = {
      {without(validNotification(), kTaxOffice),
       {"/VGNAnzeigeHH/VGNAnzeigeHH_1307_vopa", "VGNAnzeigeHH_1307_vopa", kTestOffice,
        "Bitte geben Sie das Finanzamt an.", true}},
      {without(validNotification(), kAsInstaller),
       {"/VGNAnzeigeHH/VGNAnzeigeHH_Unterschrift/VGNAnzeigeHH_1007", "VGNAnzeigeHH_1007",
        kAsInstaller,
        "Bitte geben Sie an, ob Sie diese Anzeige als Aufsteller der Spielgeräte vornehmen und / "
        "oder als Inhaber des für das / die Spielgeräte genutzten Raumes.",
        true}},
      {without(validNotification(), kFirst),
       {"/VGNAnzeigeHH/VGNAnzeigeHH_Unterschrift/VGNAnzeigeHH_1008", "VGNAnzeigeHH_1008", kFirst,
        "Bitte geben Sie an, ob es sich um die erste Aufstellung / Übernahme / Umrüstung oder um "
        "die endgültige Entfernung / Übergabe / Umrüstung der / des aufgeführten Geräte(s) "
        "handelt.",
        true}},
      {validNotification() + tick(kSection2, 1, 1, "AbfEntfernung", "Entfernungstag"),
       {"/VGNAnzeigeHH/VGNAnzeigeHH_Unterschrift/VGNAnzeigeHH_1039", "VGNAnzeigeHH_1039", kFirst,
        "Sie haben in dem Abschnitt \"Unterschrift\" die erste Aufstellung/Übernahme/Umrüstung" +
            contradiction,
        true}},
      {with(validNotification(), kFinal, "X"),
       {"/VGNAnzeigeHH/VGNAnzeigeHH_Unterschrift/VGNAnzeigeHH_1038", "VGNAnzeigeHH_1038", kFinal,
        "Sie haben in dem Abschnitt \"Unterschrift\" die endgültige "
        "Entfernung/Übergabe/Umrüstung" +
            contradiction,
        true}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.expected.ruleId);
    // Narrows the run to one rule and demands exactly one finding, so a rule that reports twice
    // fails here too.
    EXPECT_THAT(findingsOf(Support::check(row.values), row.expected.ruleId),
                ::testing::ElementsAre(row.expected));
  }
}

// "2211" or any office but "2210" never reaches 1308 through a transfer: the value list of the
// field stops it at the formal check, which leaves the occurrence not applicable. Stored straight
// into a data context, 1308 reports it; "2210" and an absent office stay silent.
TEST(VgnAnzeigeHhNotification, AnOfficeOtherThanHamburgIsReportedOnlyWithoutTheFormalCheck) {
  const ValidationRun run = Support::check(with(validNotification(), kTaxOffice, "2211"));
  EXPECT_EQ(briefFindings(run, kFamily), std::vector<std::string>{});
  // The formal refusal is not a rule of the family, so briefFindings leaves it out and it has to
  // be counted from the full list. Matching the field as well keeps formal findings on other
  // fields out of the count.
  std::size_t formal = 0;
  for (const Finding& finding : run.findings) {
    if (finding.rulePath == "formalePruefung" && finding.field == kTaxOffice) ++formal;
  }
  EXPECT_EQ(formal, 1u) << ::testing::PrintToString(run.findings);

  // The number of the test office, "2293", is reported in this field as well; it belongs in
  // TestFA. A null office stores nothing, which stands for the absent field.
  const struct {
    const char* office;
    std::vector<std::string> expected;
  } rows[] = {
      {"2211", {"F VGNAnzeigeHH_1308 /VGNAnzeigeHH/Finanzamt"}},
      {"2293", {"F VGNAnzeigeHH_1308 /VGNAnzeigeHH/Finanzamt"}},
      {"2210", {}},
      {nullptr, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.office == nullptr ? "absent" : row.office);
    // Created anew for each row, so that the absent office does not see the value stored by the
    // row before.
    Unchecked unchecked;
    if (row.office != nullptr) unchecked.store("Finanzamt", row.office);
    // Runs this one rule alone, which is why the result needs no filter by family.
    EXPECT_EQ(unchecked.run(&R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1308), row.expected);
  }
}

}  // namespace
}  // namespace vopa_vgnanzeigehh_3::testing
