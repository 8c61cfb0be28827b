// The rules on the device stock of the two sections through checkAll of the real validator:
// the previous notification, the new total against the device ticks, and the computed stock
// (old total plus installed minus removed devices).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/vgnanzeigehh_3/support/DatasetTestSupport.h"

namespace vopa_vgnanzeigehh_3::testing {
namespace {

// Most rules come in pairs, one per section: 1009 and 1016, 1014 and 1020, 1015 and 1021, 1035 and
// 1036, 1301 and 1302. Only 1028 looks at both sections. The set holds 1302, not 1305, because
// findings are filtered by the id they report.
const std::set<std::string> kFamily = {
    "VGNAnzeigeHH_1009", "VGNAnzeigeHH_1014", "VGNAnzeigeHH_1015", "VGNAnzeigeHH_1016",
    "VGNAnzeigeHH_1020", "VGNAnzeigeHH_1021", "VGNAnzeigeHH_1028", "VGNAnzeigeHH_1035",
    "VGNAnzeigeHH_1036", "VGNAnzeigeHH_1301", "VGNAnzeigeHH_1302"};

// A section with the old total (with serial number and date when given; "" leaves all three
// out), one entry whose devices carry the ticks ("A" set up, "E" removed, "AE" both, "" none),
// and the new total ("" for none).
Values stock(const std::string& section, const std::string& oldTotal,
             const std::vector<std::string>& ticks, const std::string& newTotal) {
  Values values;
  // An empty text means no previous notification, while "0" is a stated total of zero and is
  // written. The serial number and date go with it because 1009 and 1016 demand all three fields
  // or none.
  if (!oldTotal.empty()) {
    values = {{section + "/GesamtbestandAlt", oldTotal},
              {section + "/LfdNr", "3"},
              {section + "/DatumVom", "01.02.2025"}};
  }
  // The entry is written even when no device is ticked, so 1028 has no cause to report in cases
  // built with this helper.
  values = values + Values{{entry(section, 1) + "/Aufstellort", "Reeperbahn 36"},
                           {entry(section, 1) + "/Inhaber", "Spielhalle GmbH"}};
  // Device paths count from 1, the ticks from 0. Each letter is looked for separately: "AE" writes
  // both ticks, and "" leaves a device with just its label. For {"A", "A", "E"}, devices 1 and 2
  // are set up and device 3 is removed, which adds one to the stock.
  for (std::size_t d = 0; d < ticks.size(); ++d) {
    const std::string path = device(section, 1, static_cast<int>(d) + 1);
    values.push_back({path + "/Bezeichnung", "Gerät " + std::to_string(d + 1)});
    if (ticks[d].find('A') != std::string::npos) values.push_back({path + "/AbfAufstellung", "X"});
    if (ticks[d].find('E') != std::string::npos) values.push_back({path + "/AbfEntfernung", "X"});
  }
  if (!newTotal.empty()) {
    values.push_back({section + "/Neuer_Gesamtbestand/GesamtbestandNeu", newTotal});
  }
  return values;
}

std::string f(const std::string& id, const std::string& field) { return "F " + id + " " + field; }
const std::string kOld1 = kSection1 + "/GesamtbestandAlt";
const std::string kOld2 = kSection2 + "/GesamtbestandAlt";
const std::string kNew1 = kSection1 + "/Neuer_Gesamtbestand/GesamtbestandNeu";
const std::string kNew2 = kSection2 + "/Neuer_Gesamtbestand/GesamtbestandNeu";

// The values are only what a case adds; the test puts them on top of a notification without
// devices. An empty list therefore means a notification with no entry at all.
struct Case {
  const char* name;
  Values values;
  std::vector<std::string> expected;
};
void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

class VgnAnzeigeHhStock : public ::testing::TestWithParam<Case> {};

TEST_P(VgnAnzeigeHhStock, ReportsExactlyTheFamilysFindings) {
  EXPECT_EQ(briefFindings(Support::check(withoutDevices() + GetParam().values), kFamily),
            GetParam().expected);
}

// The stock is old total plus "A" minus "E": 10 + 2 - 1 = 11, so declaring 12 triggers 1301. A
// missing old total counts as 0, so one removal gives -1 and 1035. With 2 - 3 = -1 only 1035
// reports, although the declared 0 differs too. Without ticks the comparison stays silent: 12
// declared against 10 yields 1015 alone. In the 1009 cases the totals agree (0 + 1 = 1 and 10 + 1
// = 11), which keeps 1301 out.
INSTANTIATE_TEST_SUITE_P(
    Section1, VgnAnzeigeHhStock,
    ::testing::Values(
        Case{
            "10 plus two minus one declared 11", stock(kSection1, "10", {"A", "A", "E"}, "11"), {}},
        Case{"10 plus two minus one declared 12",
             stock(kSection1, "10", {"A", "A", "E"}, "12"),
             {f("VGNAnzeigeHH_1301", kNew1)}},
        Case{"no previous notification, one set up, declared 1",
             stock(kSection1, "", {"A"}, "1"),
             {}},
        Case{"no previous notification, one removed",
             stock(kSection1, "", {"E"}, "5"),
             {f("VGNAnzeigeHH_1035", kOld1)}},
        Case{"2 minus three",
             stock(kSection1, "2", {"E", "E", "E"}, "0"),
             {f("VGNAnzeigeHH_1035", kOld1)}},
        Case{"0 and no tick", stock(kSection1, "0", {""}, ""), {}},
        Case{"a device with both ticks leaves the stock", stock(kSection1, "10", {"AE"}, "10"), {}},
        Case{"devices without ticks and no new total", stock(kSection1, "10", {"", ""}, ""), {}},
        Case{"devices without ticks and a new total",
             stock(kSection1, "10", {"", ""}, "12"),
             {f("VGNAnzeigeHH_1015", kNew1)}},
        Case{"a tick without a new total",
             stock(kSection1, "10", {"A"}, ""),
             {f("VGNAnzeigeHH_1014", kNew1)}},
        Case{"only the serial number of the previous notification",
             Values{{kSection1 + "/LfdNr", "3"}} + stock(kSection1, "", {"A"}, "1"),
             {f("VGNAnzeigeHH_1009", kOld1)}},
        Case{"old total without its date",
             without(stock(kSection1, "10", {"A"}, "11"), kSection1 + "/DatumVom"),
             {f("VGNAnzeigeHH_1009", kOld1)}}));

// The same arithmetic with the ids of section 2. The last row shows the sections are reckoned
// apart: each has 1 + 1 = 2 against a declared 1, and each reports at its own new total, section 1
// first. In the row with the old total alone, 4 + 1 = 5 matches, leaving only 1016.
INSTANTIATE_TEST_SUITE_P(
    Section2, VgnAnzeigeHhStock,
    ::testing::Values(
        Case{
            "10 plus two minus one declared 11", stock(kSection2, "10", {"A", "A", "E"}, "11"), {}},
        Case{"10 plus two minus one declared 12",
             stock(kSection2, "10", {"A", "A", "E"}, "12"),
             {f("VGNAnzeigeHH_1302", kNew2)}},
        Case{"2 minus three",
             stock(kSection2, "2", {"E", "E", "E"}, "0"),
             {f("VGNAnzeigeHH_1036", kOld2)}},
        Case{"a tick without a new total",
             stock(kSection2, "1", {"E"}, ""),
             {f("VGNAnzeigeHH_1020", kNew2)}},
        Case{"devices without ticks and a new total",
             stock(kSection2, "1", {""}, "1"),
             {f("VGNAnzeigeHH_1021", kNew2)}},
        Case{"old total alone",
             Values{{kSection2 + "/GesamtbestandAlt", "4"}} + stock(kSection2, "", {"A"}, "5"),
             {f("VGNAnzeigeHH_1016", kOld2)}},
        Case{"both sections mismatched",
             stock(kSection1, "1", {"A"}, "1") + stock(kSection2, "1", {"A"}, "1"),
             {f("VGNAnzeigeHH_1301", kNew1), f("VGNAnzeigeHH_1302", kNew2)}}));

// 1028 is satisfied by an entry in either section, and it reports at the tax office field because
// there is no entry to point to.
INSTANTIATE_TEST_SUITE_P(
    NoEntry, VgnAnzeigeHhStock,
    ::testing::Values(
        Case{"tax office and no entry", {}, {f("VGNAnzeigeHH_1028", kRoot + "/Finanzamt")}},
        Case{"an entry in section 2 alone", stock(kSection2, "", {"A"}, "1"), {}}));

// No tax office: 1028 stays silent (1307_vopa asks for it).
TEST(VgnAnzeigeHhStock, NoEntryIsReportedOnlyWithATaxOffice) {
  EXPECT_EQ(briefFindings(Support::check(without(withoutDevices(), kRoot + "/Finanzamt")), kFamily),
            std::vector<std::string>{});
}

// Section 2's mismatch keeps its own rule path but reports under the id of 1302.
TEST(VgnAnzeigeHhStock, FindingsCarryTheirPathAndText) {
  // Both sections use the same wording, so the first two rows differ only in path, id and field.
  const std::string mismatch =
      "Die Anzahl der Geräte im Gesamtbestand (neu) stimmt nicht mit der ermittelten Anzahl "
      "überein. (Gesamtbestand (alt) zuzüglich neu aufgestellter Geräte abzüglich entfernter "
      "Geräte)";
  // Each row is added to the notification without devices, and findingsOf then picks by the
  // reported id. The last row adds nothing, since the absence of entries is what triggers 1028.
  const struct {
    Values values;
    Finding expected;
  } rows[] = {
      {stock(kSection2, "10", {"A", "A", "E"}, "12"),
       {kSection2 + "/Neuer_Gesamtbestand/VGNAnzeigeHH_1305", "VGNAnzeigeHH_1302", kNew2, mismatch,
        true}},
      {stock(kSection1, "10", {"A", "A", "E"}, "12"),
       {kSection1 + "/Neuer_Gesamtbestand/VGNAnzeigeHH_1301", "VGNAnzeigeHH_1301", kNew1, mismatch,
        true}},
      {stock(kSection1, "", {"E"}, "1"),
       {kSection1 + "/VGNAnzeigeHH_1035", "VGNAnzeigeHH_1035", kOld1,
        "Die Anzahl der Geräte im Gesamtbestand (neu) kann nicht negativ sein. Bitte überprüfen "
        "Sie Ihre Eingaben.",
        true}},
      {Values{{kSection1 + "/LfdNr", "3"}} + stock(kSection1, "", {"A"}, "1"),
       {kSection1 + "/VGNAnzeigeHH_1009", "VGNAnzeigeHH_1009", kOld1,
        "Sie haben eine Eingabe zu eines der folgenden Felder vorgenommen: \"Gesamtbestand laut "
        "vorangegangener Anzeige\", \"Laufende Nummer\" oder \"vom\". Diese Felder müssen "
        "gemeinsam ausgefüllt werden. Bitte ergänzen Sie die fehlenden Felder.",
        true}},
      {stock(kSection2, "1", {"E"}, ""),
       {kSection2 + "/Neuer_Gesamtbestand/VGNAnzeigeHH_1020", "VGNAnzeigeHH_1020", kNew2,
        "Sie haben Angaben zu mindestens einem Spielgerät vorgenommen, bitte geben Sie den "
        "Gesamtbestand (neu) an.",
        true}},
      {stock(kSection1, "1", {""}, "1"),
       {kSection1 + "/Neuer_Gesamtbestand/VGNAnzeigeHH_1015", "VGNAnzeigeHH_1015", kNew1,
        "Sie haben Angaben zum Gesamtbestand (neu) gemacht, jedoch keine Einzelangaben.", true}},
      {{},
       {"/VGNAnzeigeHH/VGNAnzeigeHH_1028", "VGNAnzeigeHH_1028", kRoot + "/Finanzamt",
        "Bitte geben Sie mindestens ein Spielgerät an.", true}},
  };
  for (const auto& row : rows) {
    // The trace names the rule path, not the id, because for section 2's mismatch the two end in
    // different numbers.
    SCOPED_TRACE(row.expected.rulePath);
    EXPECT_THAT(findingsOf(Support::check(withoutDevices() + row.values), row.expected.ruleId),
                ::testing::ElementsAre(row.expected));
  }
}

// An old total that failed the formal check is not applicable: the computed stock is invalid
// and neither 1035 nor 1301 reports, whatever the counts.
TEST(VgnAnzeigeHhStock, AnOldTotalNotApplicableSilencesTheStockComparisons) {
  // Taken as a number, -3 - 2 = -5 would be negative and would differ from 7, so both comparisons
  // would have cause to report. Their silence thus shows that the value was not used.
  const ValidationRun run =
      Support::check(withoutDevices() + stock(kSection1, "-3", {"E", "E"}, "7"));
  EXPECT_EQ(briefFindings(run, kFamily), std::vector<std::string>{});
}

// A number text that cannot be parsed reaches the rules only without the formal check; there the
// stock rules report it as one evaluation error each, at their own field.
TEST(VgnAnzeigeHhStock, AnUnparsableOldTotalIsAnEvaluationErrorWithoutTheFormalCheck) {
  // Stores field values directly and runs a single rule on them, so "zehn" is not stopped
  // beforehand. The ending _0 belongs to section 1 here, as the finding lands on kOld1.
  Unchecked unchecked;
  unchecked.store("GesamtbestandAlt_0", "zehn");
  // With this tick and the new total filled, the old total is the only value the rule cannot work
  // with.
  unchecked.store("AbfEntfernung_0", "X");
  unchecked.store("GesamtbestandNeu_0", "3");
  // One brief line is expected in the same form as an ordinary error, so the parse failure ends as
  // a finding and does not leave the rule as an exception.
  EXPECT_THAT(unchecked.run(&R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1035),
              ::testing::ElementsAre("F VGNAnzeigeHH_1035 " + kOld1));
}

}  // namespace
}  // namespace vopa_vgnanzeigehh_3::testing
