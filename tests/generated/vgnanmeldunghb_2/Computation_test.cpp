// The sums recomputed exactly, through checkAll of the real validator: a schedule's tax on the
// return against its total, the return's total against its single sums, each device's tax on
// schedule A1, A1's total against its devices, and the totals of A2 to A7 by their devices.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/common/support/AttachmentValues.h"
#include "tests/generated/vgnanmeldunghb_2/support/DatasetTestSupport.h"

namespace vopa_vgnanmeldunghb_2 {
namespace {

using namespace testing;

// Added up over the return's single sums: the valid return holds 26.88 for A1 and 800.00 for A2,
// so 826.88 here.
const std::string kGesamt = kSums + "/Gesamt";
// An occurrence without an index is the first one. "[2]" appended here means the second device of
// the first place, while kA6 + "[2]/Geraet" below means the first device of the second place.
const std::string kA1Device = "/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk/Geraet";
const std::string kA2 = "/VGNAnmeldungHBA2/GSG_ohne_Zaehlwerk";
const std::string kA6 = "/VGNAnmeldungHBA6/Gewaltverherrlichende_Geraete";

// Both ends belong to the range. The set takes in the rules of all these sums, so a row also fails
// when a changed amount upsets a sum that the row forgot to adjust.
const std::set<std::string> kComputationIds = ruleIds(1301, 1317);

// The valid return with one A1 device's takings and tax, and the sums that follow from its tax
// (A1's sum, and the return's total with A2's 800.00) so that only rule 1310 can differ.
Values a1Device(const char* takings, const char* tax, const char* sum, const char* gesamt) {
  // The rest of A1 accounts for a tax of 24.69. A tax of 2.19 here gives 24.69 + 2.19 = 26.88 for
  // A1 and 826.88 for the return. The caller works out both sums: a wrong sum would bring in rule
  // 1311, a wrong gesamt rule 1308.
  Values values = validReturn();
  values = with(values, kA1Device + "[2]/Einspielergebnis", takings);
  values = with(values, kA1Device + "[2]/Vergnuegungssteuer_Geraet", tax);
  values = with(values, scheduleTotal(1), sum);
  values = with(values, returnSum(1), sum);
  return with(values, kGesamt, gesamt);
}

TEST(VgnHbComputation, ReportsExactlyTheSumsThatDiffer) {
  const Values valid = validReturn();
  // A comparison needs both sides. A return sum without its schedule total, a schedule total
  // without its return sum and a grand total without any single sum give no finding. With A1, A2
  // and A3 stated, 26.88 + 20.00 + 30.00 = 76.88 stands against 50.00, hence rule 1308.
  const struct {
    const char* name;
    // On A2 to A7 only a device with a set-up date counts. A2 with three dates and a fourth device
    // that has just a removal date needs 3 x 400.00 = 1200.00. Devices are counted across places,
    // so two places of A6 with one device each need 2 x 307.00 = 614.00. Without any date the
    // total is not compared at all.
    Values values;
    std::vector<std::string> expected;
  } rows[] = {
      {"the valid return", valid, {}},
      {"A1 one cent above its schedule's total",
       with(with(valid, returnSum(1), "26.89"), kGesamt, "826.89"),
       {"F VGNAnmeld_HB_1301 " + returnSum(1)}},
      {"A2 without the schedule's total: nothing to compare", without(valid, scheduleTotal(2)), {}},
      {"A2's total without A2: nothing to compare",
       with(without(valid, returnSum(2)), kGesamt, "26.88"),
       {}},
      {"the total against the sums of A1 and A3",
       with(with(with(with(valid, returnSum(3), "30.00"), scheduleTotal(3), "30.00"), returnSum(2),
                 "20.00"),
            kGesamt, "50.00"),
       {"F VGNAnmeld_HB_1302 " + returnSum(2), "F VGNAnmeld_HB_1308 " + kGesamt}},
      {"the total with no single sum: nothing to compare",
       without(without(valid, returnSum(1)), returnSum(2)),
       {}},
      {"takings 10.99 with the tax 2.20",
       a1Device("10.99", "2.20", "26.89", "826.89"),
       {"F VGNAnmeld_HB_1310 " + kA1Device + "[2]/Vergnuegungssteuer_Geraet"}},
      {"takings 10.99 with the tax 2.19", a1Device("10.99", "2.19", "26.88", "826.88"), {}},
      {"takings 123.45 require 24.69", a1Device("123.45", "24.69", "49.38", "849.38"), {}},
      {"a device without its tax",
       without(valid, kA1Device + "[2]/Vergnuegungssteuer_Geraet"),
       {"F VGNAnmeld_HB_1311 " + scheduleTotal(1)}},
      {"A1's total off its devices' taxes",
       with(with(with(valid, scheduleTotal(1), "26.87"), returnSum(1), "26.87"), kGesamt, "826.87"),
       {"F VGNAnmeld_HB_1311 " + scheduleTotal(1)}},
      {"A2: three devices with a set-up date and one without need 1200.00",
       with(with(with(valid + Values{{kA2 + "/Geraet[3]/Aufstellung", "01.03.2025"},
                                     {kA2 + "/Geraet[4]/Herausnahme", "01.03.2025"}},
                      scheduleTotal(2), "1200.00"),
                 returnSum(2), "1200.00"),
            kGesamt, "1226.88"),
       {}},
      {"A2: 800.00 for three devices",
       valid + Values{{kA2 + "/Geraet[3]/Aufstellung", "01.03.2025"}},
       {"F VGNAnmeld_HB_1312 " + scheduleTotal(2)}},
      {"A6: two devices need 614.00",
       valid + Values{{kA6 + "/Aufstellort", "Hier"},
                      {kA6 + "/Geraet/Aufstellung", "01.01.2025"},
                      {kA6 + "[2]/Aufstellort", "Dort"},
                      {kA6 + "[2]/Geraet/Aufstellung", "01.01.2025"},
                      {scheduleTotal(6), "600.00"}},
       {"F VGNAnmeld_HB_1316 " + scheduleTotal(6)}},
      {"A6's total without any set-up date",
       valid + Values{{kA6 + "/Aufstellort", "Hier"}, {scheduleTotal(6), "614.00"}},
       {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(briefFindings(Support::check(row.values), kComputationIds), row.expected);
  }
}

TEST(VgnHbComputation, TheFixedAmountsOfTheSchedules) {
  const char* amounts[] = {"400.00", "100.00", "60.00", "20.00", "307.00", "15.00"};
  const char* places[] = {"/VGNAnmeldungHBA2/GSG_ohne_Zaehlwerk",
                          "/VGNAnmeldungHBA3/GSG_ohne_Zaehlwerk_sonstig",
                          "/VGNAnmeldungHBA4/GSG_ohne_Gewinn",
                          "/VGNAnmeldungHBA5/GSG_ohne_Gewinn_sonstig",
                          "/VGNAnmeldungHBA6/Gewaltverherrlichende_Geraete",
                          "/VGNAnmeldungHBA7/Musikautomaten"};
  // A2 starts at index 0 of both arrays, so n - 2 picks amount and place, and 1310 + n the rule:
  // A2 has 1312, A7 has 1317.
  for (int n = 2; n <= 7; ++n) {
    SCOPED_TRACE(n);
    const Values device = {{std::string(places[n - 2]) + "/Aufstellort", "Hier"},
                           {std::string(places[n - 2]) + "/Geraet/Aufstellung", "01.01.2025"}};
    const std::string rule = "VGNAnmeld_HB_" + std::to_string(1310 + n);
    // The valid return already has two dated devices on A2, so nothing is added there and the
    // right total is 2 x 400.00 = 800.00. The other schedules get one device and need the plain
    // amount.
    const Values values = n == 2 ? Values{} : device;
    // Filtering by the one rule matters: the return's own sum is left as it was, so a changed
    // schedule total can also raise findings of other rules.
    EXPECT_EQ(findingsOf(Support::check(with(validReturn() + values, scheduleTotal(n),
                                             n == 2 ? "800.00" : amounts[n - 2])),
                         rule)
                  .size(),
              0u);
    EXPECT_EQ(
        findingsOf(Support::check(with(validReturn() + values, scheduleTotal(n), "1.00")), rule)
            .size(),
        1u);
  }
}

TEST(VgnHbComputation, TheRulesFileTheirMessagesUnderTheirPaths) {
  // Three faults at once: the tax 2.20 instead of 2.19, A2's sum 800.01 against 800.00 on the
  // schedule, and a grand total of 826.88 against 26.89 + 800.01 = 826.90. A1's own sums agree at
  // 26.89, so rules 1301 and 1311 stay silent.
  const Values values =
      with(with(a1Device("10.99", "2.20", "26.89", "826.89"), returnSum(2), "800.01"), kGesamt,
           "826.88");
  const std::vector<Finding> expected = {
      {"/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1302", "VGNAnmeld_HB_1302",
       returnSum(2),
       "Die Summe der Vergnügungssteuer auf der Anmeldung entspricht nicht der Summe der "
       "Vergnügungssteuer auf der Anlage 2.",
       true},
      {"/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1308", "VGNAnmeld_HB_1308",
       kGesamt, "Die Summe der Vergnügungssteuer stimmt nicht mit den Einzelangaben überein.",
       true},
      {"/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk/Geraet/VGNAnmeld_HB_1310", "VGNAnmeld_HB_1310",
       kA1Device + "[2]/Vergnuegungssteuer_Geraet",
       "Die Vergnügungssteuer je Gerät wurde nicht korrekt berechnet.", true},
  };
  // The comparison covers the order as well: the return's rules come before those of schedule A1.
  EXPECT_EQ(findingsOf(Support::check(values), kComputationIds), expected);
  const std::vector<Finding> a2 = findingsOf(
      Support::check(with(validReturn(), scheduleTotal(2), "1.00")), "VGNAnmeld_HB_1312");
  ASSERT_EQ(a2.size(), 1u);
  EXPECT_EQ(a2[0].rulePath, "/VGNAnmeldungHBA2/Gesamtsumme/VGNAnmeld_HB_1312");
  EXPECT_EQ(a2[0].text, "Die Summe der Einzelangaben entspricht nicht der Gesamtsumme.");
}

}  // namespace
}  // namespace vopa_vgnanmeldunghb_2
