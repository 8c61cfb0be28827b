// Sums stated on one side but not on the other, through checkAll of the real validator: the
// schedule's tax on the return and on the schedule, the return's total and its single sums, a
// schedule's total and its device entries. Presence alone counts, never the amount.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/common/support/AttachmentValues.h"
#include "tests/generated/vgnanmeldunghb_2/support/DatasetTestSupport.h"

namespace vopa_vgnanmeldunghb_2 {
namespace {

using namespace testing;

const std::string kGesamt = kSums + "/Gesamt";
const std::string kA1Device = "/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk/Geraet";
const std::string kA2Device = "/VGNAnmeldungHBA2/GSG_ohne_Zaehlwerk/Geraet";
const std::string kA4 = "/VGNAnmeldungHBA4/GSG_ohne_Gewinn";

// The ids 1011 to 1024 compare return and schedule in pairs: for schedule n, 1009 + 2n means
// stated on the return only and 1010 + 2n on the schedule only, so A5 has 1019 and 1020. 1025 and
// 1026 are the return's total, 1027 and 1028 A1's total. From 1035 on, schedules A2 to A7 have
// 1031 + 2n for a total without entries and 1032 + 2n for entries without a total. The gap from
// 1029 to 1034 holds the removal date rules, which are not about sums.
std::set<std::string> sumIds() {
  std::set<std::string> ids = ruleIds(1011, 1028);
  ids.merge(ruleIds(1035, 1046));
  return ids;
}

// The valid return without the values whose paths begin with one of the prefixes.
Values dropping(std::initializer_list<std::string> prefixes) {
  Values values;
  for (const Value& v : validReturn()) {
    bool dropped = false;
    // The prefix is compared as plain text, not by path step. kA1Device therefore drops "Geraet"
    // and "Geraet[2]" alike, but kA1Device + "/Vergnuegungssteuer_Geraet" matches the first device
    // only, and the second needs a prefix of its own.
    for (const std::string& prefix : prefixes) dropped = dropped || v.path.starts_with(prefix);
    if (!dropped) values.push_back(v);
  }
  return values;
}

TEST(VgnHbSums, ReportsExactlyTheSumsStatedOnOneSide) {
  const Values valid = validReturn();
  // Most rows change more than one value so that neighbouring rules stay quiet. A5 gets a set-up
  // date beside its total, or 1041 would be filed as well; A1 without a total also loses its sum
  // on the return, or 1011 would join 1027. Where both single sums go, 1012 and 1014 are expected
  // beside 1025, because the schedules still state theirs. Two set-up dates on A4 give one
  // finding, not one per device.
  const struct {
    const char* name;
    Values values;
    std::vector<std::string> expected;
  } rows[] = {
      {"the valid return", valid, {}},
      {"A2 on the return while schedule A2 is missing",
       dropping({"/VGNAnmeldungHBA2"}),
       {"F VGNAnmeld_HB_1013 " + returnSum(2)}},
      {"A5's total on the schedule only",
       valid +
           Values{{scheduleTotal(5), "20.00"},
                  {"/VGNAnmeldungHBA5/GSG_ohne_Gewinn_sonstig/Geraet/Aufstellung", "01.01.2025"}},
       {"F VGNAnmeld_HB_1020 " + returnSum(5)}},
      {"both sides stated with different amounts", with(valid, scheduleTotal(2), "1.00"), {}},
      {"a total of 0 counts as stated", with(valid, returnSum(1), "0.00"), {}},
      {"the total without any single sum",
       without(without(valid, returnSum(1)), returnSum(2)),
       {"F VGNAnmeld_HB_1012 " + returnSum(1), "F VGNAnmeld_HB_1014 " + returnSum(2),
        "F VGNAnmeld_HB_1025 " + kGesamt}},
      {"a single sum without the total",
       without(valid, kGesamt),
       {"F VGNAnmeld_HB_1026 " + kGesamt}},
      {"an empty return",
       dropping({kSums, "/VGNAnmeldungHBA1/Gesamtsumme", "/VGNAnmeldungHBA2/Gesamtsumme", kA1Device,
                 kA2Device}),
       {}},
      {"devices on A1 and no total",
       without(without(valid, scheduleTotal(1)), returnSum(1)),
       {"F VGNAnmeld_HB_1027 " + scheduleTotal(1)}},
      {"A1's total and devices with other entries only",
       dropping(
           {kA1Device + "/Vergnuegungssteuer_Geraet", kA1Device + "[2]/Vergnuegungssteuer_Geraet"}),
       {"F VGNAnmeld_HB_1028 " + scheduleTotal(1)}},
      {"A2's total and devices with removal dates only",
       without(without(valid, kA2Device + "/Aufstellung"), kA2Device + "[2]/Aufstellung"),
       {"F VGNAnmeld_HB_1035 " + scheduleTotal(2)}},
      {"set-up dates on A4 and no total",
       valid + Values{{kA4 + "/Aufstellort", "Hier"},
                      {kA4 + "/Geraet/Aufstellung", "01.01.2025"},
                      {kA4 + "/Geraet[2]/Aufstellung", "01.01.2025"}},
       {"F VGNAnmeld_HB_1040 " + scheduleTotal(4)}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(briefFindings(Support::check(row.values), sumIds()), row.expected);
  }
}

TEST(VgnHbSums, TheRulesFileTheirMessagesUnderTheirPaths) {
  // Two removals give three findings. Without the return's sum for A1 only the schedule states it
  // (1012); without A2's total only the return states it (1013), and A2's devices are left without
  // a total (1036). The return's sum for A2 remains, so 1025 stays quiet. Document rules run
  // before those of the schedules, which fixes the order.
  const Values values = without(without(validReturn(), returnSum(1)), scheduleTotal(2));
  const std::vector<Finding> expected = {
      {"/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1012", "VGNAnmeld_HB_1012",
       returnSum(1),
       "Die Summe der Vergnügungssteuer wurde auf der Anlage angegeben, auf der Anmeldung jedoch "
       "nicht.",
       true},
      {"/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1013", "VGNAnmeld_HB_1013",
       returnSum(2),
       "Die Summe der Vergnügungssteuer wurde auf der Anmeldung angegeben, auf der Anlage jedoch "
       "nicht.",
       true},
      {"/VGNAnmeldungHBA2/Gesamtsumme/VGNAnmeld_HB_1036", "VGNAnmeld_HB_1036", scheduleTotal(2),
       "Es wurden Angaben zum Gerät gemacht, es fehlt jedoch die Summe der Vergnügungssteuer.",
       true},
  };
  EXPECT_EQ(findingsOf(Support::check(values), sumIds()), expected);

  // These are the texts the list above does not cover, one id per row.
  const struct {
    Values values;
    const char* id;
    const char* path;
    const char* text;
  } messages[] = {
      {without(validReturn(), scheduleTotal(1)), "VGNAnmeld_HB_1027",
       "/VGNAnmeldungHBA1/Gesamtsumme/VGNAnmeld_HB_1027",
       "Es wurden Einzelangaben zur Vergnügungssteuer je Gerät gemacht, die Summe fehlt jedoch."},
      {dropping(
           {kA1Device + "/Vergnuegungssteuer_Geraet", kA1Device + "[2]/Vergnuegungssteuer_Geraet"}),
       "VGNAnmeld_HB_1028", "/VGNAnmeldungHBA1/Gesamtsumme/VGNAnmeld_HB_1028",
       "Die Summe wurde angegeben, Einzelangaben fehlen jedoch."},
      {without(without(validReturn(), kA2Device + "/Aufstellung"), kA2Device + "[2]/Aufstellung"),
       "VGNAnmeld_HB_1035", "/VGNAnmeldungHBA2/Gesamtsumme/VGNAnmeld_HB_1035",
       "Es wurde die Summe der Vergnügungssteuer angegeben, es fehlen jedoch Angaben zum Gerät."},
      {without(validReturn(), kGesamt), "VGNAnmeld_HB_1026",
       "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1026",
       "Es wurden Einzelangaben gemacht, die Gesamtsumme fehlt jedoch."},
      {without(without(validReturn(), returnSum(1)), returnSum(2)), "VGNAnmeld_HB_1025",
       "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1025",
       "Die Gesamtsumme wurde angegeben, jedoch keine Einzelangaben."},
  };
  for (const auto& m : messages) {
    SCOPED_TRACE(m.id);
    // The values may trip other sum rules too: without A1's total, 1011 is filed beside 1027.
    // Filtering by the one id keeps them out.
    const std::vector<Finding> found = findingsOf(Support::check(m.values), m.id);
    // Has to be an ASSERT, since found[0] on an empty vector is undefined.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].rulePath, m.path);
    EXPECT_EQ(found[0].text, m.text);
  }
}

// A sum refused by the formal check counts neither as stated nor as missing.
TEST(VgnHbSums, ASumRefusedByTheFormalCheckIsNeitherStatedNorMissing) {
  // The valid return has no schedule A3, so a readable amount here would file 1015 (1009 + 2 * 3).
  // An empty result shows that "abc" is not taken as stated.
  const Values values = with(validReturn(), returnSum(3), "abc");
  EXPECT_EQ(briefFindings(Support::check(values), sumIds()), std::vector<std::string>{});
}

}  // namespace
}  // namespace vopa_vgnanmeldunghb_2
