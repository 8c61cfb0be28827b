// The head of the return (tax office, tax number, device blocks at all), the base sums without
// entries, the stock development without devices and the future dates, through checkAll of the
// real validator.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/vgnanmeldungbe_2/support/DatasetTestSupport.h"
#include "tests/kalvorrules/core/ControllerFixture.h"

namespace vopa_vgnanmeldungbe_2 {
namespace {

using namespace testing;

const std::string kOffice = kRoot + "/Finanzamt";
const std::string kTestOffice = kRoot + "/TestFA";
const std::string kTaxNumber = kRoot + "/StNr/Steuernummer";

TEST(VgnBeHeadData, ExactlyOneOfTaxOfficeAndTestOffice) {
  // Both ways of breaking the rule, no office and two offices, are reported at the tax office
  // field and never at the test office.
  const std::vector<std::string> fires = {"VGNAnmeldBE_1075_vopa " + kOffice};
  // The test office case first removes the tax office, since adding the second field to the valid
  // return would give the case with both.
  expectFamily(
      {"VGNAnmeldBE_1075_vopa"},
      {
          {"the tax office", gueltigeAnmeldung(), {}},
          {"the test office", with(without(gueltigeAnmeldung(), kOffice), kTestOffice, "1197"), {}},
          {"neither", without(gueltigeAnmeldung(), kOffice), fires},
          {"both", with(gueltigeAnmeldung(), kTestOffice, "1197"), fires},
      });
  // The family comparison above sees only rule id and field, so text and rule path are checked on
  // a separate run.
  const std::vector<Finding> found =
      findingsOf(Support::check(without(gueltigeAnmeldung(), kOffice), 0), "VGNAnmeldBE_1075_vopa");
  // The assertion ends the test when the count is wrong, which keeps the accesses to found[0]
  // below within the vector.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].text, "Bitte geben Sie das Finanzamt an.");
  EXPECT_EQ(found[0].rulePath, "/VGNAnmeldungBE/VGNAnmeldBE_1075_vopa");
}

// The tax number's check of its state's layout comes first; the rule itself only reads the
// office, so numbers of other offices are tested without that check's verdict mattering.
TEST(VgnBeHeadData, TheTaxNumberBelongsToWeddingOrTheTestOffice) {
  const std::vector<std::string> fires = {"VGNAnmeldBE_1076 " + kTaxNumber};
  // The leading four digits decide: 1123 and 1197 pass, 1124 is reported at the tax number. A
  // missing number is no finding of this rule.
  expectFamily({"VGNAnmeldBE_1076"},
               {
                   {"1123", gueltigeAnmeldung(), {}},
                   {"1197", with(gueltigeAnmeldung(), kTaxNumber, "1197012345683"), {}},
                   {"1124", with(gueltigeAnmeldung(), kTaxNumber, "1124012345699"), fires},
                   {"no tax number", without(gueltigeAnmeldung(), kTaxNumber), {}},
               });
  const std::vector<Finding> found =
      findingsOf(Support::check(with(gueltigeAnmeldung(), kTaxNumber, "1124012345699"), 0),
                 "VGNAnmeldBE_1076");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].text,
            "Es ist nur eine Abgabe mit einer Steuernummer vom Finanzamt Wedding möglich.");
}

TEST(VgnBeHeadData, TheTaxOfficeMustBeWedding) {
  // A missing tax office passes here, because rule 1075 in the first test already reports it. The
  // value 1133 passes as well, but only because the formal check comes before the rule; the next
  // test shows the rule reporting that same value.
  expectFamily({"VGNAnmeldBE_1334"},
               {
                   {"1123", gueltigeAnmeldung(), {}},
                   {"no tax office", without(gueltigeAnmeldung(), kOffice), {}},
                   {"a value outside the list is left to the formal check",
                    with(gueltigeAnmeldung(), kOffice, "1133"),
                    {}},
               });
}

// The tax office's list holds only "1123", so the formal check makes any other value not
// applicable and no transfer reaches the rule's report; on a data context without that check a
// stored other office is reported.
TEST(VgnBeHeadData, AnotherTaxOfficeIsReportedWhereNoFormalCheckRan) {
  // The container and the field are declared before the rule runs, but no value is stored yet, so
  // the first call sees a known field that is empty.
  kalvorrules_54_0::testing::ControllerFixture context;
  context.metadata.addContainer("/VGNAnmeldungBE", {1});
  context.metadata.addFeld("/VGNAnmeldungBE/Finanzamt", "Finanzamt", {1, 1});
  // The rule is called directly as a member, with the fixture's controller as its data context;
  // the rules object itself is given a null pointer.
  const R_vopa_vgnanmeldungbe_2 rules(nullptr);
  rules.rkz_VGNAnmeldBE_1334(*context.controller, {1});
  EXPECT_TRUE(context.ergebnis.filed.empty()) << "no tax office";
  // The same context is used again with 1123 stored. This works because the first call must have
  // filed nothing, so an empty list after the second call speaks for both.
  context.store("Finanzamt", {1, 1}, "1123");
  rules.rkz_VGNAnmeldBE_1334(*context.controller, {1});
  EXPECT_TRUE(context.ergebnis.filed.empty()) << "Wedding";
  // A fresh fixture takes the other office, since the first one already holds 1123 at the same
  // field and index.
  kalvorrules_54_0::testing::ControllerFixture other;
  other.metadata.addContainer("/VGNAnmeldungBE", {1});
  other.metadata.addFeld("/VGNAnmeldungBE/Finanzamt", "Finanzamt", {1, 1});
  other.store("Finanzamt", {1, 1}, "1133");
  rules.rkz_VGNAnmeldBE_1334(*other.controller, {1});
  ASSERT_EQ(other.ergebnis.filed.size(), 1u);
  EXPECT_EQ(other.ergebnis.filed[0].kind, "Fehler");
  EXPECT_EQ(other.ergebnis.filed[0].rulePath, "/VGNAnmeldungBE/VGNAnmeldBE_1334");
  EXPECT_EQ(other.ergebnis.filed[0].ruleKey, "VGNAnmeldBE_1334");
  EXPECT_EQ(other.ergebnis.filed[0].text, "Bitte geben Sie das korrekte Finanzamt an.");
}

// With neither device block the report still resolves the first G device's site, which does not
// exist, and the run goes on.
TEST(VgnBeHeadData, AReturnWithoutAnyDeviceBlockIsReportedAtTheFirstGDevice) {
  Values none;
  // Only the G device is removed. Its base sum and stock stay in the return, and the check on rule
  // 1090 further down relies on that.
  for (const Value& v : gueltigeAnmeldung()) {
    if (v.path.find("Geraetedaten_G") == std::string::npos) none.push_back(v);
  }
  // One run serves two questions: what rule 1085 reports, and whether the run went on after it.
  const ValidationRun run = Support::check(none, 0);
  EXPECT_EQ(findingsOf(run, "VGNAnmeldBE_1085"),
            (std::vector<Finding>{{"/VGNAnmeldungBE/VGNAnmeldBE_1085", "VGNAnmeldBE_1085",
                                   kDevicesG + "/Aufstellort_G",
                                   "Bitte machen Sie Angaben zur Feststellung der "
                                   "Bemessungsgrundlagen und zu den Gerätedaten.",
                                   true}}));
  // Rule 1090 fires because the G 1 base sum is left without its device. Had the run stopped at
  // the unresolved site of rule 1085, this finding would be missing.
  EXPECT_FALSE(findingsOf(run, "VGNAnmeldBE_1090").empty()) << "later rules still ran";
  // The counter-check: with a G device and a U device in the return the rule reports nothing.
  EXPECT_EQ(
      findingsIn(Support::check(gueltigeAnmeldung() + uwDevice(1, "1"), 0), {"VGNAnmeldBE_1085"}),
      std::vector<std::string>{});
}

TEST(VgnBeHeadData, ABaseSumNeedsEntriesOfItsSubCategory) {
  const std::string sumG = kRoot + "/Summe_BMG_G";
  const std::string sumUW = kRoot + "/Summe_BMG_U_W";
  // 1090 to 1092 belong to the sums G 1 to G 3, 1093 to 1095 to U 1 to U 3, and 1096 and 1097 to W
  // 1 and W 2.
  const std::set<std::string> family = {"VGNAnmeldBE_1090", "VGNAnmeldBE_1091", "VGNAnmeldBE_1092",
                                        "VGNAnmeldBE_1093", "VGNAnmeldBE_1094", "VGNAnmeldBE_1095",
                                        "VGNAnmeldBE_1096", "VGNAnmeldBE_1097"};
  Values noDevices;
  // The devices go but the G 1 sum stays, which is the very state rule 1090 reports.
  for (const Value& v : gueltigeAnmeldung()) {
    if (v.path.find("Geraetedaten_G") == std::string::npos) noDevices.push_back(v);
  }
  // What backs a sum differs between the groups. A G device needs its balance: without it the G 1
  // sum is reported as if no device were there. A U row counts through its category code alone,
  // even with no other detail. A device backs only its own sub-category, so one U 1 row leaves the
  // U 2, U 3, W 1 and W 2 sums reported and the U 1 sum accepted.
  expectFamily(family,
               {
                   {"the G 1 sum with its device", gueltigeAnmeldung(), {}},
                   {"the G 1 sum without devices",
                    noDevices,
                    {"VGNAnmeldBE_1090 " + sumG + "/Summe_BMG_G1"}},
                   {"the G 1 device without a balance",
                    without(gueltigeAnmeldung(), at(kDevicesG, 1, "Positiver_Saldo_G")),
                    {"VGNAnmeldBE_1090 " + sumG + "/Summe_BMG_G1"}},
                   {"a G 2 and G 3 sum backed by a G 1 device",
                    gueltigeAnmeldung() +
                        Values{{sumG + "/Summe_BMG_G2", "1.00"}, {sumG + "/Summe_BMG_G3", "1.00"}},
                    {"VGNAnmeldBE_1091 " + sumG + "/Summe_BMG_G2",
                     "VGNAnmeldBE_1092 " + sumG + "/Summe_BMG_G3"}},
                   {"U 1 sum with a bare U 1 row",
                    gueltigeAnmeldung() + Values{{sumUW + "/Summe_BMG_U1", "1"},
                                                 {at(kDevicesUW, 1, "GKategorie_U_W"), "1"}},
                    {}},
                   {"U and W sums backed only by a U 1 row",
                    gueltigeAnmeldung() + uwDevice(1, "1") +
                        Values{{sumUW + "/Summe_BMG_U1", "1"},
                               {sumUW + "/Summe_BMG_U2", "1"},
                               {sumUW + "/Summe_BMG_U3", "1"},
                               {sumUW + "/Summe_BMG_W1", "1"},
                               {sumUW + "/Summe_BMG_W2", "1"}},
                    {"VGNAnmeldBE_1094 " + sumUW + "/Summe_BMG_U2",
                     "VGNAnmeldBE_1095 " + sumUW + "/Summe_BMG_U3",
                     "VGNAnmeldBE_1096 " + sumUW + "/Summe_BMG_W1",
                     "VGNAnmeldBE_1097 " + sumUW + "/Summe_BMG_W2"}},
               });
  // Here no U or W row exists at all, unlike in the cases above where a row of another
  // sub-category was present. The sum must be reported in this state too.
  const std::vector<Finding> u =
      findingsOf(Support::check(gueltigeAnmeldung() + Values{{sumUW + "/Summe_BMG_U1", "1"}}, 0),
                 "VGNAnmeldBE_1093");
  ASSERT_EQ(u.size(), 1u);
  EXPECT_EQ(u[0].text, "Es wurde die Summe eingegeben, jedoch keine Einzelangaben.");
}

TEST(VgnBeHeadData, StockEntriesNeedDevicesOfTheirSubCategory) {
  // Both prefixes end in an underscore, so that sub-category and figure complete them: stockG +
  // "G2_EB" is the closing stock of G 2.
  const std::string stockG = kRoot + "/Bestandsentwicklung_G/Bestandsentwicklung_";
  const std::string stockUW = kRoot + "/Bestandsentwicklung_U_W/Bestandsentwicklung_";
  // 1101 is left out of the sequence on purpose of the grouping: it is the exchange mark rule,
  // tested on its own below.
  const std::set<std::string> family = {"VGNAnmeldBE_1098", "VGNAnmeldBE_1099", "VGNAnmeldBE_1100",
                                        "VGNAnmeldBE_1102", "VGNAnmeldBE_1103", "VGNAnmeldBE_1104",
                                        "VGNAnmeldBE_1105", "VGNAnmeldBE_1106"};
  // One figure is enough to count as a stock entry, and a 0 counts too, as the G 2 closing stock
  // and the U 3 disposals show. The place of the report is fixed and need not be the field that
  // was filled in: a G sub-category is reported at its opening stock, though only G2_EB was
  // entered, and a U or W sub-category at its closing stock, though only W1_Zugang or U3_Abgang
  // was entered.
  expectFamily(
      family,
      {
          {"G 1 stock with its device", gueltigeAnmeldung(), {}},
          {"G 2 closing stock only, no G 2 device",
           gueltigeAnmeldung() + Values{{stockG + "G2_EB", "0"}},
           {"VGNAnmeldBE_1099 " + stockG + "G2_AB"}},
          {"G 1 stock with a G 1 device without balance",
           without(gueltigeAnmeldung(), at(kDevicesG, 1, "Positiver_Saldo_G")),
           {"VGNAnmeldBE_1098 " + stockG + "G1_AB"}},
          {"U 1 stock with a bare U 1 row",
           gueltigeAnmeldung() +
               Values{{stockUW + "U1_AB", "1"}, {at(kDevicesUW, 1, "GKategorie_U_W"), "1"}},
           {}},
          {"W 1 and U 3 stock with a U 1 device",
           gueltigeAnmeldung() + uwDevice(1, "1") +
               Values{{stockUW + "W1_Zugang", "1"}, {stockUW + "U3_Abgang", "0"}},
           {"VGNAnmeldBE_1104 " + stockUW + "U3_EB", "VGNAnmeldBE_1105 " + stockUW + "W1_EB"}},
      });
  // An opening stock for W 2 in a return without any U or W device; the text must name the
  // sub-category in question.
  const std::vector<Finding> found =
      findingsOf(Support::check(gueltigeAnmeldung() + Values{{stockUW + "W2_AB", "1"}}, 0),
                 "VGNAnmeldBE_1106");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].text,
            "Sie haben unter Gerätebestandsentwicklung Eintragungen zur Gerätekategorie W 2 "
            "vorgenommen. Unter Feststellung der Bemessungsgrundlagen und Gerätedaten zu "
            "Unterhaltungs- und Warengewinnspielautomaten wurden diese Automaten nicht erklärt. "
            "Bitte korrigieren Sie Ihre Angaben.");
}

TEST(VgnBeHeadData, TheExchangeMarkBelongsToUDevicesOnly) {
  // Codes 1 and 3 are U devices and may carry the mark. Of the three W devices, numbers 1 and 3
  // are marked and get one finding each, while the unmarked number 2 between them is passed over.
  // The report points at the category, not at the mark.
  expectFamily(
      {"VGNAnmeldBE_1101"},
      {
          {"U devices marked",
           gueltigeAnmeldung() + uwDevice(1, "1", true) + uwDevice(2, "3", true),
           {}},
          {"W devices marked, one not",
           gueltigeAnmeldung() + uwDevice(1, "4", true) + uwDevice(2, "5") + uwDevice(3, "5", true),
           {"VGNAnmeldBE_1101 " + at(kDevicesUW, 1, "GKategorie_U_W"),
            "VGNAnmeldBE_1101 " + at(kDevicesUW, 3, "GKategorie_U_W")}},
      });
}

// The reference day is the run's; the day itself is no future date, the next day is.
TEST(VgnBeHeadData, DatesAfterTheReferenceDayAreInTheFuture) {
  const std::set<std::string> family = {"VGNAnmeldBE_1122", "VGNAnmeldBE_1123", "VGNAnmeldBE_1124"};
  // The reference day is fixed at 15 July 2025, so the result does not depend on the day the tests
  // are run.
  const auto run = [&](const Values& values) {
    return findingsIn(Support::checkOn(values, 2025, 7, 15, 0), family);
  };
  EXPECT_EQ(run(with(gueltigeAnmeldung(), at(kDevicesG, 1, "Datum_ZAusdruck_G"), "15.07.2025")),
            std::vector<std::string>{});
  EXPECT_EQ(run(with(gueltigeAnmeldung(), at(kDevicesG, 1, "Datum_ZAusdruck_G"), "16.07.2025")),
            std::vector<std::string>{"VGNAnmeldBE_1122 " + at(kDevicesG, 1, "Datum_ZAusdruck_G")});
  // Device 2 is installed and removed after the reference day, so both of its dates must be
  // reported. Device 1 is removed on the reference day itself and must not appear.
  const Values uw = gueltigeAnmeldung() + uwDevice(1, "1") + uwDevice(2, "2") +
                    Values{{at(kDevicesUW, 2, "Tag_Aufstellung"), "01.08.2025"},
                           {at(kDevicesUW, 2, "Tag_Entfernung"), "02.08.2025"},
                           {at(kDevicesUW, 1, "Tag_Entfernung"), "15.07.2025"}};
  // The whole list is compared, so a finding at device 1 or an additional one from rule 1122 would
  // fail the test as well.
  EXPECT_EQ(run(uw),
            (std::vector<std::string>{"VGNAnmeldBE_1123 " + at(kDevicesUW, 2, "Tag_Aufstellung"),
                                      "VGNAnmeldBE_1124 " + at(kDevicesUW, 2, "Tag_Entfernung")}));
}

}  // namespace
}  // namespace vopa_vgnanmeldungbe_2
