// The return rules: fields and blocks that must be given, categories filled completely, total and
// category taxes together, and the tax office, through checkAll of the real validator.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/vgnanmeldunghh_2/support/DatasetTestSupport.h"

namespace vopa_vgnanmeldunghh_2::testing {
namespace {

using R = R_vopa_vgnanmeldunghh_2;

// The filter handed to briefFindings, so findings of other rules don't disturb the comparison. A
// case that adds a Kategorie3 tax of 50.00 leaves the total at 301.72, for instance, and what the
// sum rule makes of that is not looked at here. VGNAnmeld_1308 is listed although no case expects
// it: its presence makes the case with office 2211 prove that it stays silent.
const std::set<std::string> kFamily = {
    "VGNAnmeld_1001", "VGNAnmeld_1002", "VGNAnmeld_1003", "VGNAnmeld_1004",      "VGNAnmeld_1005",
    "VGNAnmeld_1006", "VGNAnmeld_1007", "VGNAnmeld_1008", "VGNAnmeld_1009",      "VGNAnmeld_1010",
    "VGNAnmeld_1011", "VGNAnmeld_1012", "VGNAnmeld_1013", "VGNAnmeld_1307_vopa", "VGNAnmeld_1308"};

const std::string kPeriod = kRoot + "/VGNAnmeldungHH_AnmZeitraum";
// The numbers in these names count from 0 while the paths count from 1: kDevices0 and kTax0 belong
// to Kategorie1, kDevices1 and kTax1 to Kategorie2. Kategorie1 alone has a stake as a third field.
const std::string kStake = kTaxes + "/Kategorie1/Spieleinsatz";
const std::string kDevices0 = kTaxes + "/Kategorie1/AnzSpielgeraete";
const std::string kTax0 = kTaxes + "/Kategorie1/Steuer";
const std::string kDevices1 = kTaxes + "/Kategorie2/AnzSpielgeraete";
const std::string kTax1 = kTaxes + "/Kategorie2/Steuer";
const std::string kTotal = kTaxes + "/Kategorie5/SteuerGesamt";

// The set is taken by value and reassigned at each step, so the caller's values stay as they were
// and the result lacks every path named.
Values dropped(Values values, std::initializer_list<std::string> paths) {
  for (const std::string& path : paths) values = without(values, path);
  return values;
}
// Removes the form of address, the company name and the four address fields together.
// VGNAnmeld_1013 is about the block as a whole, and the cases using this expect one finding, filed
// under AnredeId.
Values noPerson() {
  return dropped(validReturn(), {kPerson + "/AnredeId", kPerson + "/Firmenname", kAddress + "/Str",
                                 kAddress + "/HausNr", kAddress + "/Plz", kAddress + "/Ort"});
}

// Empty on purpose: it only gives the suite its name and the Case parameter, which holds the
// values, the kind of rules to run and the expected findings.
class ReturnVGNAnmeldungHH : public ::testing::TestWithParam<Case> {};

// The family's findings in the order the lists file them: the document level first.
TEST_P(ReturnVGNAnmeldungHH, ReportsExactlyTheFamilysFindings) {
  // Whole vectors are compared, so a missing finding, an additional one of the family or a changed
  // order fails the case.
  EXPECT_EQ(briefFindings(Support::check(GetParam().values, GetParam().ruleKind), kFamily),
            GetParam().expected);
}

// Expected findings stand in list order, not in numeric order: with all category fields gone,
// VGNAnmeld_1005 comes from the document level and VGNAnmeld_1010 follows from the return's own
// list. The category rules 1006 to 1009 accept all fields or none, so an empty Kategorie1 is fine
// while Kategorie2 is still filled. Rules 1010 and 1011 are the two halves of one condition: a
// total without taxes, taxes without a total, and silence when both are gone. Rule 1307 wants
// exactly one of Finanzamt and TestFA, hence the same finding for neither and for both.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReturnVGNAnmeldungHH,
    ::testing::Values(
        Case{"the valid return", validReturn(), {}},
        Case{"no tax number",
             without(validReturn(), kRoot + "/VGNAnmeldungHH_StNr/Steuernummer"),
             {"F VGNAnmeld_1001 " + kRoot + "/VGNAnmeldungHH_StNr/Steuernummer"}},
        Case{"no year, kind and month",
             dropped(validReturn(), {kPeriod + "/Jahr", kPeriod + "/Art", kPeriod + "/Monat"}),
             {"F VGNAnmeld_1002 " + kPeriod + "/Jahr", "F VGNAnmeld_1003 " + kPeriod + "/Art",
              "F VGNAnmeld_1004 " + kPeriod + "/Monat"}},
        Case{"no declaration",
             without(validReturn(), kRoot + "/VGNAnmeldungHH_Unterschrift/Erklaerung"),
             {"F VGNAnmeld_1012 " + kRoot + "/VGNAnmeldungHH_Unterschrift/Erklaerung"}},
        Case{"no personal data", noPerson(), {"F VGNAnmeld_1013 " + kPerson + "/AnredeId"}},
        Case{"no category but the total",
             dropped(validReturn(), {kStake, kDevices0, kTax0, kDevices1, kTax1}),
             {"F VGNAnmeld_1005 " + kDevices0, "F VGNAnmeld_1010 " + kTotal}},
        Case{"Kategorie1 with the stake only",
             dropped(validReturn(), {kDevices0, kTax0}),
             {"F VGNAnmeld_1006 " + kStake}},
        Case{"Kategorie1 with none of its fields",
             dropped(validReturn(), {kStake, kDevices0, kTax0}),
             {}},
        Case{"Kategorie2 without its tax",
             without(validReturn(), kTax1),
             {"F VGNAnmeld_1007 " + kDevices1}},
        Case{"Kategorie3 with the tax only",
             validReturn() + Values{{kTaxes + "/Kategorie3/Steuer", "50.00"}},
             {"F VGNAnmeld_1008 " + kTaxes + "/Kategorie3/AnzSpielgeraete"}},
        Case{"Kategorie4 with the devices only",
             validReturn() + Values{{kTaxes + "/Kategorie4/AnzSpielgeraete", "1"}},
             {"F VGNAnmeld_1009 " + kTaxes + "/Kategorie4/AnzSpielgeraete"}},
        Case{"the total without any category tax",
             dropped(validReturn(), {kTax0, kTax1}),
             {"F VGNAnmeld_1006 " + kStake, "F VGNAnmeld_1007 " + kDevices1,
              "F VGNAnmeld_1010 " + kTotal}},
        Case{"category taxes without the total",
             without(validReturn(), kTotal),
             {"F VGNAnmeld_1011 " + kTotal}},
        Case{"neither total nor category taxes",
             dropped(validReturn(), {kTax0, kTax1, kTotal}),
             {"F VGNAnmeld_1006 " + kStake, "F VGNAnmeld_1007 " + kDevices1}},
        Case{"neither tax office",
             without(validReturn(), kRoot + "/Finanzamt"),
             {"F VGNAnmeld_1307_vopa " + kRoot + "/TestFA"}},
        Case{"both tax offices",
             validReturn() + Values{{kRoot + "/TestFA", "2293"}},
             {"F VGNAnmeld_1307_vopa " + kRoot + "/TestFA"}},
        Case{"the test tax office alone",
             with(without(validReturn(), kRoot + "/Finanzamt"), kRoot + "/TestFA", "2293"),
             {}},
        // The formal check refuses the value; the field is then not applicable for the rules.
        Case{"another tax office", with(validReturn(), kRoot + "/Finanzamt", "2211"), {}}));

// Each rule's path and message.
TEST(ReturnVGNAnmeldungHH, PathsAndMessages) {
  // Shared by the rules of Kategorie2 to Kategorie4, which pair devices with tax. Kategorie1 has
  // its own wording because the stake belongs to its group.
  const std::string categories =
      "Die Anzahl der Spielgeräte und die Steuer müssen gemeinsam "
      "angegeben werden.";
  // Each row gives the rule id, data that break the rule, the expected rule path and the text. The
  // path is that of the container plus the rule's own name, not that of the field the finding is
  // filed under: rule 1006 is filed under Kategorie1/Spieleinsatz but has the path
  // Kategorie1/VGNAnmeldHH_1006. The ids begin with VGNAnmeld_, the path endings with
  // VGNAnmeldHH_. The row for 1009 gives the tax without the devices, the reverse of the case
  // above, so both halves of that pair are covered.
  expectMessages(
      Support::validator(),
      {
          {"VGNAnmeld_1001", without(validReturn(), kRoot + "/VGNAnmeldungHH_StNr/Steuernummer"),
           kRoot + "/VGNAnmeldungHH_StNr/VGNAnmeldHH_1001",
           "Bitte tragen Sie die Ihnen vom Finanzamt mitgeteilte Steuernummer ein."},
          {"VGNAnmeld_1002", without(validReturn(), kPeriod + "/Jahr"),
           kPeriod + "/VGNAnmeldHH_1002", "Bitte tragen Sie das Jahr ein."},
          {"VGNAnmeld_1003", without(validReturn(), kPeriod + "/Art"),
           kPeriod + "/VGNAnmeldHH_1003", "Bitte geben Sie die Art der Anmeldung an."},
          {"VGNAnmeld_1004", without(validReturn(), kPeriod + "/Monat"),
           kPeriod + "/VGNAnmeldHH_1004", "Bitte geben Sie den Anmeldungsmonat an."},
          {"VGNAnmeld_1005", dropped(validReturn(), {kStake, kDevices0, kTax0, kDevices1, kTax1}),
           kTaxes + "/VGNAnmeldHH_1005",
           "Sie haben keine Angaben zu einer Spielgeräte-Kategorie gemacht, es muss jedoch "
           "mindestens "
           "eine Kategorie angegeben werden."},
          {"VGNAnmeld_1006", without(validReturn(), kTax0), kTaxes + "/Kategorie1/VGNAnmeldHH_1006",
           "Der Spieleinsatz, die Anzahl der Spielgeräte und die Steuer müssen gemeinsam angegeben "
           "werden."},
          {"VGNAnmeld_1007", without(validReturn(), kTax1), kTaxes + "/Kategorie2/VGNAnmeldHH_1007",
           categories},
          {"VGNAnmeld_1008", validReturn() + Values{{kTaxes + "/Kategorie3/Steuer", "50.00"}},
           kTaxes + "/Kategorie3/VGNAnmeldHH_1008", categories},
          {"VGNAnmeld_1009", validReturn() + Values{{kTaxes + "/Kategorie4/Steuer", "250.00"}},
           kTaxes + "/Kategorie4/VGNAnmeldHH_1009", categories},
          {"VGNAnmeld_1010", dropped(validReturn(), {kTax0, kTax1}),
           kTaxes + "/Kategorie5/VGNAnmeldHH_1010",
           "Es wurde die Summe der abzuführenden Spielvergnügungsteuer angegeben, jedoch keine "
           "Einzelangaben."},
          {"VGNAnmeld_1011", without(validReturn(), kTotal),
           kTaxes + "/Kategorie5/VGNAnmeldHH_1011",
           "Es wurden Einzelangaben angegeben jedoch fehlt die Summe der abzuführenden "
           "Spielvergnügungsteuer."},
          {"VGNAnmeld_1012",
           without(validReturn(), kRoot + "/VGNAnmeldungHH_Unterschrift/Erklaerung"),
           kRoot + "/VGNAnmeldungHH_Unterschrift/VGNAnmeldHH_1012",
           "Bitte bestätigen Sie dieses Feld."},
          {"VGNAnmeld_1013", noPerson(), kRoot + "/VGNAnmeldungHH_PersAngaben/VGNAnmeldHH_1013",
           "Bitte machen Sie Eingaben zu den persönlichen Angaben."},
          {"VGNAnmeld_1307_vopa", without(validReturn(), kRoot + "/Finanzamt"),
           kRoot + "/VGNAnmeldHH_1307_vopa", "Bitte geben Sie das Finanzamt an."},
      });
}

// The formal check refuses any tax office but "2210" (and the plug-in's receiver check refuses
// the block before it), so the admitted-office rule is seen only on data stored without it.
TEST(ReturnVGNAnmeldungHH, TheAdmittedOfficeRuleWithoutTheFormalCheck) {
  // The value 2293 is accepted as TestFA in the cases above but is a violation here, because the
  // rule looks at Finanzamt. The empty value marks the row that has no office at all.
  const struct {
    const char* value;
    std::vector<std::string> expected;
  } rows[] = {
      {"2210", {}},
      {"2211", {"F VGNAnmeld_1308 /VGNAnmeldungHH/Finanzamt"}},
      {"2293", {"F VGNAnmeld_1308 /VGNAnmeldungHH/Finanzamt"}},
      {"", {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    // A new run for each row, so that neither a stored office nor a finding carries over to the
    // next one.
    UncheckedRun<R, Meta_vopa_vgnanmeldunghh_2> run;
    // Nothing is stored for the empty row. The rule then meets an absent field, which it accepts,
    // since a missing office is the business of VGNAnmeld_1307_vopa.
    if (*row.value != '\0') run.store("Finanzamt", row.value);
    // The rule is called directly through its member pointer, so no list, structural check or
    // other rule can add to the result.
    EXPECT_EQ(run.run(&R::rkz_VGNAnmeldHH_1308), row.expected);
  }
  // The loop compares only the brief form of the findings. This further run with a refused office
  // looks at the rule path and the text.
  UncheckedRun<R, Meta_vopa_vgnanmeldunghh_2> run;
  run.store("Finanzamt", "2211");
  run.run(&R::rkz_VGNAnmeldHH_1308);
  // ElementsAre with one matcher also demands that there is exactly one finding.
  EXPECT_THAT(run.pathsAndTexts(), ::testing::ElementsAre(::testing::Pair(
                                       "/VGNAnmeldungHH/VGNAnmeldHH_1308",
                                       "Bitte geben Sie das korrekte Finanzamt an.")));
}

}  // namespace
}  // namespace vopa_vgnanmeldunghh_2::testing
