// The set-up places and devices of the schedules through checkAll of the real validator: the
// address of each place, the entries of each device on A1, a set-up date at each place of A2 to
// A7, and no removal before the set-up.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/common/support/AttachmentValues.h"
#include "tests/generated/vgnanmeldunghb_2/support/DatasetTestSupport.h"

namespace vopa_vgnanmeldunghb_2 {
namespace {

using namespace testing;

// The path of a schedule's place; without an index it means the first place, and "[2]" goes
// directly behind it for the second.
const std::string kA1 = "/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk";
const std::string kA2 = "/VGNAnmeldungHBA2/GSG_ohne_Zaehlwerk";
const std::string kA4 = "/VGNAnmeldungHBA4/GSG_ohne_Gewinn";
const std::string kA5 = "/VGNAnmeldungHBA5/GSG_ohne_Gewinn_sonstig";
const std::string kA7 = "/VGNAnmeldungHBA7/Musikautomaten";

// Rule 1003 asks for the address on A1 and 1004 for the entries of its devices. From 1005 on come
// the set-up dates of A2 to A7, from 1029 the order of the two dates, and from 1047 the addresses,
// each block running in the order of the schedules: A4 has 1007 and 1049, A7 has 1034.
std::set<std::string> deviceIds() {
  std::set<std::string> ids = ruleIds(1003, 1010);
  ids.merge(ruleIds(1029, 1034));
  ids.merge(ruleIds(1047, 1052));
  return ids;
}

// A device of schedule A1 with the fields given.
Values a1Device(const std::string& device, bool takings, bool tax, bool approval) {
  // Values are appended and never replace earlier ones, so the tests pass devices beyond those of
  // the valid return.
  Values values;
  if (takings) values.push_back({device + "/Einspielergebnis", "100.00"});
  if (tax) values.push_back({device + "/Vergnuegungssteuer_Geraet", "20.00"});
  if (approval) values.push_back({device + "/Zulassungsnummer", "Z-9"});
  // The device number is set in every case. Without it a device with all three flags false would
  // have no value, and the row on three missing entries would add nothing to the return.
  values.push_back({device + "/Geraetenummer", "G-9"});
  return values;
}

// Rule 1004 gives one finding per device, placed on the takings whichever of the three entries is
// missing. A missing set-up date is reported on the address of the place, not on a device, because
// one dated device is enough for the whole place, even if it is number 100, the last the container
// allows.
TEST(VgnHbDevices, ReportsExactlyTheFindingsOnPlacesAndDevices) {
  const Values valid = validReturn();
  // The rules go through every place and do not stop at the first finding: on A5 the first and
  // third place are reported although the second is complete. A schedule that has only its total
  // has no place to check.
  const struct {
    const char* name;
    // The dates must be compared as dates, year first. Set up on 01.01.2026 and removed on
    // 31.12.2025 is an error although the removal has the higher day and month; 31.12.2025
    // followed by 01.01.2026 passes. The same day for both is allowed, and a device with only one
    // of the two dates is not compared.
    Values values;
    std::vector<std::string> expected;
  } rows[] = {
      {"the valid return", valid, {}},
      {"the second of three places on A1 without its address",
       valid + Values{{kA1 + "[3]/Aufstellort", "Dort"}} +
           a1Device(kA1 + "[2]/Geraet", true, true, true),
       {"F VGNAnmeld_HB_1003 " + kA1 + "[2]/Aufstellort"}},
      {"a device on A1 without its approval number",
       valid + a1Device(kA1 + "/Geraet[3]", true, true, false),
       {"F VGNAnmeld_HB_1004 " + kA1 + "/Geraet[3]/Einspielergebnis"}},
      {"a device on A1 without all three entries: one error",
       valid + a1Device(kA1 + "/Geraet[3]", false, false, false),
       {"F VGNAnmeld_HB_1004 " + kA1 + "/Geraet[3]/Einspielergebnis"}},
      {"no device of the place on A2 states a set-up date",
       without(without(valid, kA2 + "/Geraet/Aufstellung"), kA2 + "/Geraet[2]/Aufstellung"),
       {"F VGNAnmeld_HB_1005 " + kA2 + "/Aufstellort"}},
      {"a place on A4 with its address and no device",
       valid + Values{{kA4 + "/Aufstellort", "Hier"}},
       {"F VGNAnmeld_HB_1007 " + kA4 + "/Aufstellort"}},
      {"a date at device 100 is enough",
       valid +
           Values{{kA4 + "/Aufstellort", "Hier"}, {kA4 + "/Geraet[100]/Aufstellung", "01.01.2025"}},
       {}},
      {"A5: the first and the third of three places without their address",
       valid + Values{{kA5 + "/Geraet/Aufstellung", "01.01.2025"},
                      {kA5 + "[2]/Aufstellort", "Hier"},
                      {kA5 + "[2]/Geraet/Aufstellung", "01.01.2025"},
                      {kA5 + "[3]/Geraet/Aufstellung", "01.01.2025"}},
       {"F VGNAnmeld_HB_1050 " + kA5 + "/Aufstellort",
        "F VGNAnmeld_HB_1050 " + kA5 + "[3]/Aufstellort"}},
      {"removed the day before the set-up",
       with(with(valid, kA2 + "/Geraet/Aufstellung", "02.03.2025"), kA2 + "/Geraet/Herausnahme",
            "01.03.2025"),
       {"F VGNAnmeld_HB_1029 " + kA2 + "/Geraet/Aufstellung"}},
      {"removed on the day of the set-up",
       with(valid, kA2 + "/Geraet/Herausnahme", "01.01.2025"),
       {}},
      {"set up on New Year's Day, removed on the eve before",
       with(with(valid, kA2 + "/Geraet/Aufstellung", "01.01.2026"), kA2 + "/Geraet/Herausnahme",
            "31.12.2025"),
       {"F VGNAnmeld_HB_1029 " + kA2 + "/Geraet/Aufstellung"}},
      {"set up on New Year's Eve, removed the next day",
       with(with(valid, kA2 + "/Geraet/Aufstellung", "31.12.2025"), kA2 + "/Geraet/Herausnahme",
            "01.01.2026"),
       {}},
      {"a removal date alone", without(valid, kA2 + "/Geraet[2]/Aufstellung"), {}},
      {"three devices removed too early at three places of A7",
       valid + Values{{kA7 + "/Aufstellort", "1"},
                      {kA7 + "/Geraet/Aufstellung", "02.01.2025"},
                      {kA7 + "/Geraet/Herausnahme", "01.01.2025"},
                      {kA7 + "[2]/Aufstellort", "2"},
                      {kA7 + "[2]/Geraet[3]/Aufstellung", "02.01.2025"},
                      {kA7 + "[2]/Geraet[3]/Herausnahme", "01.01.2025"},
                      {kA7 + "[3]/Aufstellort", "3"},
                      {kA7 + "[3]/Geraet/Aufstellung", "02.01.2025"},
                      {kA7 + "[3]/Geraet/Herausnahme", "01.01.2025"}},
       {"F VGNAnmeld_HB_1034 " + kA7 + "/Geraet/Aufstellung",
        "F VGNAnmeld_HB_1034 " + kA7 + "[2]/Geraet[3]/Aufstellung",
        "F VGNAnmeld_HB_1034 " + kA7 + "[3]/Geraet/Aufstellung"}},
      {"a schedule without any place",
       valid + Values{{"/VGNAnmeldungHBA6/Gesamtsumme/Vergnuegungssteuer_Summe_A6", "0.00"}},
       {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(briefFindings(Support::check(row.values), deviceIds()), row.expected);
  }
}

TEST(VgnHbDevices, TheRulesFileTheirMessagesUnderTheirPaths) {
  // The device on A4 has only a removal date, so its place lacks both an address and a set-up
  // date, and there is nothing to compare the removal with. A3 has a dated device removed one day
  // too early and no address. The third device on A1 lacks its tax.
  const Values values =
      validReturn() +
      Values{{kA4 + "/Geraet/Herausnahme", "01.01.2025"},
             {"/VGNAnmeldungHBA3/GSG_ohne_Zaehlwerk_sonstig/Geraet/Aufstellung", "05.01.2025"},
             {"/VGNAnmeldungHBA3/GSG_ohne_Zaehlwerk_sonstig/Geraet/Herausnahme", "04.01.2025"}} +
      a1Device(kA1 + "/Geraet[3]", true, false, true);
  // The order is part of the expectation: schedule by schedule, on A3 the address of the place
  // before the dates of its device, on A4 the set-up date before the address. Rule 1004 marks the
  // takings here although they are filled in and the tax is what is missing.
  const std::vector<Finding> expected = {
      {"/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk/Geraet/VGNAnmeld_HB_1004", "VGNAnmeld_HB_1004",
       kA1 + "/Geraet[3]/Einspielergebnis",
       "Bitte machen Sie Angaben zum Einspielergebnis, zur aus den Geräten ermittelten "
       "Vergnügungssteuer und zur Zulassungsnummer.",
       true},
      {"/VGNAnmeldungHBA3/GSG_ohne_Zaehlwerk_sonstig/VGNAnmeld_HB_1048", "VGNAnmeld_HB_1048",
       "/VGNAnmeldungHBA3/GSG_ohne_Zaehlwerk_sonstig/Aufstellort",
       "Bitte geben Sie die Anschrift des Aufstellorts an.", true},
      {"/VGNAnmeldungHBA3/GSG_ohne_Zaehlwerk_sonstig/Geraet/VGNAnmeld_HB_1030", "VGNAnmeld_HB_1030",
       "/VGNAnmeldungHBA3/GSG_ohne_Zaehlwerk_sonstig/Geraet/Aufstellung",
       "Das Datum der Herausnahme kann nicht vor dem Datum der Aufstellung liegen.", true},
      {"/VGNAnmeldungHBA4/GSG_ohne_Gewinn/VGNAnmeld_HB_1007", "VGNAnmeld_HB_1007",
       kA4 + "/Aufstellort", "Bitte machen Sie Angaben zum Aufstellungsdatum.", true},
      {"/VGNAnmeldungHBA4/GSG_ohne_Gewinn/VGNAnmeld_HB_1049", "VGNAnmeld_HB_1049",
       kA4 + "/Aufstellort", "Bitte geben Sie die Anschrift des Aufstellorts an.", true},
  };
  // Compares whole findings, so path, id, field, message and flag must all match, unlike the brief
  // form used above.
  EXPECT_EQ(findingsOf(Support::check(values), deviceIds()), expected);
}

}  // namespace
}  // namespace vopa_vgnanmeldunghb_2
