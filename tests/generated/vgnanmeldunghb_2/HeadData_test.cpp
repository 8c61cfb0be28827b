// The head of the return (tax office or training office, tax number, period, at least one
// schedule) through checkAll of the real validator over variations of the valid return.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/common/support/AttachmentValues.h"
#include "tests/generated/vgnanmeldunghb_2/support/DatasetTestSupport.h"

namespace vopa_vgnanmeldunghb_2 {
namespace {

using namespace testing;
using R = R_vopa_vgnanmeldunghb_2;

const std::string kFinanzamt = kReturn + "/Finanzamt";
const std::string kTestFA = kReturn + "/TestFA";
const std::string kStNr = kReturn + "/Besteuerungszeitraum/Steuernummer";
const std::string kAngabe = kReturn + "/Besteuerungszeitraum/Angabe";
// Listed one by one because the numbers are scattered and one id carries a suffix. Rule 1320 is
// expected in no row of the first test, so its appearance there would be a failure.
const std::set<std::string> kHeadIds = {"VGNAnmeld_HB_1001",      "VGNAnmeld_HB_1002",
                                        "VGNAnmeld_HB_1053_vopa", "VGNAnmeld_HB_1054",
                                        "VGNAnmeld_HB_1055",      "VGNAnmeld_HB_1320"};

// The valid return without any schedule.
Values withoutSchedules() {
  Values values;
  for (const Value& v : validReturn()) {
    // The trailing "A" of the prefix is what separates the schedules from the return:
    // "/VGNAnmeldungHB/Finanzamt" has a slash in that position and stays. The sums on the return
    // stay too, although their schedules are gone.
    if (!v.path.starts_with("/VGNAnmeldungHBA")) values.push_back(v);
  }
  return values;
}

// Exactly one of the two offices must be given: none and both lead to the same rule 1053, reported
// on TestFA. The demand for a schedule, rule 1054, applies only when Finanzamt is filled, so the
// training office alone needs none, and with neither office only 1053 is reported.
TEST(VgnHbHeadData, ReportsExactlyTheHeadFindings) {
  const Values valid = validReturn();
  // Rule 1055 looks at the first four digits of the tax number: 2460 and 2497 pass, 2461 does not.
  // For rule 1054 a single value on any schedule is enough, as the address on A7 shows; what else
  // that schedule lacks is outside the ids compared here.
  const struct {
    const char* name;
    Values values;
    std::vector<std::string> expected;
  } rows[] = {
      {"the valid return", valid, {}},
      {"no tax number", without(valid, kStNr), {"F VGNAnmeld_HB_1001 " + kStNr}},
      {"no period", without(valid, kAngabe), {"F VGNAnmeld_HB_1002 " + kAngabe}},
      {"tax number of another office",
       with(valid, kStNr, "2461012345678"),
       {"F VGNAnmeld_HB_1055 " + kStNr}},
      {"tax number of the training office", with(valid, kStNr, "2497012345672"), {}},
      {"neither office", without(valid, kFinanzamt), {"F VGNAnmeld_HB_1053_vopa " + kTestFA}},
      {"both offices", with(valid, kTestFA, "2497"), {"F VGNAnmeld_HB_1053_vopa " + kTestFA}},
      {"the training office alone, no schedule",
       with(without(withoutSchedules(), kFinanzamt), kTestFA, "2497"),
       {}},
      {"the office without any schedule",
       withoutSchedules(),
       {"F VGNAnmeld_HB_1054 " + kFinanzamt}},
      {"neither office nor schedule",
       without(withoutSchedules(), kFinanzamt),
       {"F VGNAnmeld_HB_1053_vopa " + kTestFA}},
      {"schedule A7 alone",
       withoutSchedules() + Values{{"/VGNAnmeldungHBA7/Musikautomaten/Aufstellort", "Hier"}},
       {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(briefFindings(Support::check(row.values), kHeadIds), row.expected);
  }
}

TEST(VgnHbHeadData, TheRulesFileTheirMessagesUnderTheirPaths) {
  // Finanzamt is still set from the valid return, so adding TestFA makes two offices, and the
  // missing schedules count as well. With the tax number removed, rule 1001 reports it and rule
  // 1055 has nothing to judge.
  const ValidationRun run =
      Support::check(with(without(withoutSchedules(), kStNr), kTestFA, "2497"));
  const std::vector<Finding> expected = {
      {"/VGNAnmeldungHB/VGNAnmeld_HB_1054", "VGNAnmeld_HB_1054", kFinanzamt,
       "Bitte füllen Sie mindestens eine Anlage (Angaben zu Geräten) aus.", true},
      {"/VGNAnmeldungHB/VGNAnmeld_HB_1053_vopa", "VGNAnmeld_HB_1053_vopa", kTestFA,
       "Bitte geben Sie das Finanzamt an.", true},
      {"/VGNAnmeldungHB/Besteuerungszeitraum/VGNAnmeld_HB_1001", "VGNAnmeld_HB_1001", kStNr,
       "Bitte tragen Sie die Ihnen vom Finanzamt mitgeteilte Steuernummer ein.", true},
  };
  // The order counts: the two rules on the return itself come before the one on the period's
  // container, and 1054 comes before 1053.
  EXPECT_EQ(findingsOf(run, kHeadIds), expected);

  // Needs a run of its own, since a tax number cannot be both missing and wrong.
  const std::vector<Finding> number =
      findingsOf(Support::check(with(validReturn(), kStNr, "2461012345678")), "VGNAnmeld_HB_1055");
  // Stops the test here if the finding is absent, as the next lines read element 0.
  ASSERT_EQ(number.size(), 1u);
  EXPECT_EQ(number[0].rulePath, "/VGNAnmeldungHB/Besteuerungszeitraum/VGNAnmeld_HB_1055");
  EXPECT_EQ(number[0].text,
            "Es ist nur eine Abgabe mit einer Steuernummer vom Finanzamt Bremen möglich.");
  const std::vector<Finding> period =
      findingsOf(Support::check(without(validReturn(), kAngabe)), "VGNAnmeld_HB_1002");
  ASSERT_EQ(period.size(), 1u);
  EXPECT_EQ(period[0].text, "Bitte tragen Sie den Monat und das Jahr ein.");
}

// "2497" is no value of Finanzamt: the formal check refuses it, so the office rule never sees it
// in a transfer, though the same office passes as the head of a tax number.
TEST(VgnHbHeadData, TheTrainingOfficeIsRefusedAsFinanzamtYetPassesInTheTaxNumber) {
  const ValidationRun run = Support::check(with(validReturn(), kFinanzamt, "2497"));
  // Counts all findings, not just those of the head: the refused office must not also be reported
  // as missing by rule 1053.
  ASSERT_EQ(run.findings.size(), 1u);
  EXPECT_EQ(run.findings[0].rulePath, "formalePruefung");
  EXPECT_EQ(run.findings[0].field, kFinanzamt);
  EXPECT_EQ(briefFindings(Support::check(with(validReturn(), kStNr, "2497012345672")), kHeadIds),
            std::vector<std::string>{});
}

// What the formal check keeps from the rules: an office other than "2460" and a tax number too
// short for its head.
TEST(VgnHbHeadData, OfficeAndTaxNumberRulesOnValuesTheFormalCheckRefuses) {
  // Fields are named here by their unique name, while the findings show the full path. Each row
  // calls one rule directly through its member pointer, past the formal check. "246" has fewer
  // than four digits and gives no finding, whereas "2461" is long enough to be judged. "2497"
  // fails as Finanzamt under 1320 but passes as a tax number under 1055.
  const struct {
    const char* field;
    const char* value;
    Unchecked::Rule rule;
    std::vector<std::string> expected;
  } rows[] = {
      {"Finanzamt", "2460", &R::rkz_VGNAnmeld_HB_1320, {}},
      {"Finanzamt",
       "2497",
       &R::rkz_VGNAnmeld_HB_1320,
       {"F VGNAnmeld_HB_1320 /VGNAnmeldungHB/Finanzamt"}},
      {"Finanzamt",
       "1123",
       &R::rkz_VGNAnmeld_HB_1320,
       {"F VGNAnmeld_HB_1320 /VGNAnmeldungHB/Finanzamt"}},
      {"Steuernummer", "246", &R::rkz_VGNAnmeld_HB_1055, {}},
      {"Steuernummer",
       "2461",
       &R::rkz_VGNAnmeld_HB_1055,
       {"F VGNAnmeld_HB_1055 /VGNAnmeldungHB/Besteuerungszeitraum/Steuernummer"}},
      {"Steuernummer", "2497", &R::rkz_VGNAnmeld_HB_1055, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.field) + "=" + row.value);
    // A new object for each row, so that no value stored by an earlier row can reach the rule.
    Unchecked run;
    run.store(row.field, row.value);
    EXPECT_EQ(run.run(row.rule), row.expected);
  }
}

}  // namespace
}  // namespace vopa_vgnanmeldunghb_2
