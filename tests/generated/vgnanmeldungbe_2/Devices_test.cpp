// The return period and the device rules of the categories G, U and W through checkAll of the
// real validator: each device's details, base sums and stock figures missing where devices of a
// sub-category are listed, disposals above opening stock plus additions. Every filter of a
// sub-category is seen through a rule that picks its devices with it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/vgnanmeldungbe_2/support/DatasetTestSupport.h"

namespace vopa_vgnanmeldungbe_2 {
namespace {

using namespace testing;

const std::string kPeriod = kRoot + "/Anmeldezeitraum";
const std::string kSumG = kRoot + "/Summe_BMG_G";
const std::string kSumUW = kRoot + "/Summe_BMG_U_W";
const std::string kStockG = kRoot + "/Bestandsentwicklung_G";
const std::string kStockUW = kRoot + "/Bestandsentwicklung_U_W";

// The valid return without its G device, base sum, stock and computation.
Values withoutDevices() {
  // A value is dropped when one of the three texts occurs anywhere in its path, so a whole group
  // goes, and so does a field elsewhere whose name contains the text. Paths with Geraetedaten_U_W,
  // Summe_BMG_U_W or Bestandsentwicklung_U_W do not match through these names. The remaining
  // values keep their order.
  Values values;
  for (const Value& v : gueltigeAnmeldung()) {
    if (v.path.find("Geraetedaten_G") == std::string::npos &&
        v.path.find("Summe_BMG_G") == std::string::npos &&
        v.path.find("Bestandsentwicklung_G") == std::string::npos) {
      values.push_back(v);
    }
  }
  return values;
}

// An empty argument leaves that figure out altogether, while "0" is stored as an entry; the rules
// tell the two apart. For example, group kStockG, category "G1" and the figures "5", "", "6", ""
// give two values, Bestandsentwicklung_G1_AB = 5 and Bestandsentwicklung_G1_Abgang = 6.
Values stock(const std::string& group, const std::string& category, const std::string& ab,
             const std::string& zugang, const std::string& abgang, const std::string& eb) {
  Values values;
  const std::string base = group + "/Bestandsentwicklung_" + category;
  if (!ab.empty()) values.push_back({base + "_AB", ab});
  if (!zugang.empty()) values.push_back({base + "_Zugang", zugang});
  if (!abgang.empty()) values.push_back({base + "_Abgang", abgang});
  if (!eb.empty()) values.push_back({base + "_EB", eb});
  return values;
}

// A period without its year draws the structural check, which makes the year not applicable to
// the rule; the rule alone, after the formal check only, reports it too.
TEST(VgnBeDevices, ThePeriodNeedsYearAndMonth) {
  const std::string year = kPeriod + "/Jahr";
  // The rule reports at the year even when only the month is missing, so one expected line serves
  // both the case without month and the case with neither.
  const std::vector<std::string> fires = {"VGNAnmeldBE_1002 " + year};
  // The family names mandatoryField as well, because the missing year is expected to show up under
  // that id and not under the rule's. With year and month both gone the expectation turns round:
  // the rule's finding alone, and no mandatoryField.
  expectFamily(
      {"VGNAnmeldBE_1002", "mandatoryField"},
      {
          {"both given", gueltigeAnmeldung(), {}},
          {"no month", without(gueltigeAnmeldung(), kPeriod + "/Monat"), fires},
          {"no year", without(gueltigeAnmeldung(), year), {"mandatoryField " + year}},
          {"neither", without(without(gueltigeAnmeldung(), year), kPeriod + "/Monat"), fires},
      });
  const std::vector<Finding> found =
      findingsOf(Support::checkRules({&R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1002},
                                     without(gueltigeAnmeldung(), year)),
                 "VGNAnmeldBE_1002");
  EXPECT_EQ(found, (std::vector<Finding>{{"/VGNAnmeldungBE/Anmeldezeitraum/VGNAnmeldBE_1002",
                                          "VGNAnmeldBE_1002", year,
                                          "Bitte tragen Sie das Jahr und den Monat ein.", true}}));
}

TEST(VgnBeDevices, EachListedDeviceHasItsDetails) {
  // 1005 to 1011 ask for the details of a G device, 1034 to 1038 for those of a U or W device.
  const std::set<std::string> family =
      ruleIds({1005, 1006, 1007, 1008, 1009, 1010, 1011, 1034, 1035, 1036, 1037, 1038});
  // The valid return brings G device 1 itself, so this holds three complete devices. The gap is
  // later made in device 2, between two complete ones, which shows that the finding carries the
  // index of the incomplete device.
  const Values second = gueltigeAnmeldung() + gDevice(2, "1", "1.00") + gDevice(3, "1", "1.00");
  // One entry is enough to make a device listed: the owner's address alone draws all seven G
  // findings at device 2, the exchange mark alone all five U and W findings at device 1. An
  // installation day of 31.02.2025 draws none of them, since these rules ask whether the detail
  // was given and not whether it is a real date.
  expectFamily(
      family,
      {
          {"three complete G devices", second, {}},
          {"the second without approval number",
           without(second, at(kDevicesG, 2, "Zulassungsnummer_G")),
           {"VGNAnmeldBE_1007 " + at(kDevicesG, 2, "Zulassungsnummer_G")}},
          {"a G device with the owner's address alone",
           gueltigeAnmeldung() + Values{{at(kDevicesG, 2, "Anschrift_Inhaber_G"), "x"}},
           {"VGNAnmeldBE_1005 " + at(kDevicesG, 2, "Aufstellort_G"),
            "VGNAnmeldBE_1006 " + at(kDevicesG, 2, "Geraetenummer_G"),
            "VGNAnmeldBE_1007 " + at(kDevicesG, 2, "Zulassungsnummer_G"),
            "VGNAnmeldBE_1008 " + at(kDevicesG, 2, "Datum_ZAusdruck_G"),
            "VGNAnmeldBE_1009 " + at(kDevicesG, 2, "Lfd_Nummer_Ausdruck_G"),
            "VGNAnmeldBE_1010 " + at(kDevicesG, 2, "GKategorie_G"),
            "VGNAnmeldBE_1011 " + at(kDevicesG, 2, "Positiver_Saldo_G")}},
          {"three U devices, the second without device number",
           gueltigeAnmeldung() + uwDevice(1, "1") +
               without(uwDevice(2, "2"), at(kDevicesUW, 2, "Geraetenummer_U_W")) + uwDevice(3, "4"),
           {"VGNAnmeldBE_1035 " + at(kDevicesUW, 2, "Geraetenummer_U_W")}},
          {"a U device with the exchange mark alone",
           gueltigeAnmeldung() + Values{{at(kDevicesUW, 1, "Austausch_U"), "1"}},
           {"VGNAnmeldBE_1034 " + at(kDevicesUW, 1, "Aufstellort_U_W"),
            "VGNAnmeldBE_1035 " + at(kDevicesUW, 1, "Geraetenummer_U_W"),
            "VGNAnmeldBE_1036 " + at(kDevicesUW, 1, "Zulassungsnummer_U_W"),
            "VGNAnmeldBE_1037 " + at(kDevicesUW, 1, "Tag_Aufstellung"),
            "VGNAnmeldBE_1038 " + at(kDevicesUW, 1, "GKategorie_U_W")}},
          {"an installation day that is no date",
           gueltigeAnmeldung() + uwDevice(1, "1") +
               Values{{at(kDevicesUW, 1, "Tag_Aufstellung"), "31.02.2025"}},
           {}},
      });
}

// Per sub-category: the base sum and the four stock figures where devices of it are listed; the
// G devices count through a balance, the U and W devices through their row.
TEST(VgnBeDevices, BaseSumAndStockOfEachListedSubCategory) {
  // Two rows carry an edge case. The G2 device has a balance of 0.00, which still counts as a
  // balance and makes the device listed. The W1 device has the exchange mark set and must still
  // draw the demand for its base sum, whereas a single marked U 1 device does not.
  const struct {
    const char* category;
    Values devices;  // one listed device of the sub-category
    Values baseSum;  // its base sum
    std::string stockGroup;
    int sumRule;
    int stockRule;
  } categories[] = {
      {"G1", gDevice(1, "1", "10.00"), {{kSumG + "/Summe_BMG_G1", "10.00"}}, kStockG, 1014, 1018},
      {"G2", gDevice(1, "2", "0.00"), {{kSumG + "/Summe_BMG_G2", "0.00"}}, kStockG, 1015, 1023},
      {"G3", gDevice(1, "3", "10.00"), {{kSumG + "/Summe_BMG_G3", "10.00"}}, kStockG, 1016, 1028},
      {"U1", uwDevice(1, "1"), {{kSumUW + "/Summe_BMG_U1", "1"}}, kStockUW, 1043, 1049},
      {"U2", uwDevice(1, "2"), {{kSumUW + "/Summe_BMG_U2", "1"}}, kStockUW, 1044, 1054},
      {"U3", uwDevice(1, "3"), {{kSumUW + "/Summe_BMG_U3", "1"}}, kStockUW, 1045, 1059},
      {"W1", uwDevice(1, "4", true), {{kSumUW + "/Summe_BMG_W1", "1"}}, kStockUW, 1046, 1064},
      {"W2", uwDevice(1, "5"), {{kSumUW + "/Summe_BMG_W2", "1"}}, kStockUW, 1047, 1069},
  };
  for (const auto& c : categories) {
    SCOPED_TRACE(c.category);
    const std::string id = "VGNAnmeldBE_";
    // The stock rule reports at the opening stock whichever of the four figures is missing; below
    // it is the closing stock that is left out.
    const std::string opening = c.stockGroup + "/Bestandsentwicklung_" + c.category + "_AB";
    // Four zeros satisfy the stock rule, because it asks for entries and not for amounts.
    const Values full = stock(c.stockGroup, c.category, "0", "0", "0", "0");
    // Only the two rules of the row are looked at, so findings that other rules draw from the
    // stripped return do not disturb the comparison.
    const std::set<std::string> family = ruleIds({c.sumRule, c.stockRule});
    // For G1 the third case stores opening stock, additions and disposals as 0 but no closing
    // stock, and expects VGNAnmeldBE_1018 at Bestandsentwicklung_G1_AB. In the last case a closing
    // stock of 1 stands without any device; these two rules stay silent there, as they start from
    // the listed devices and not from the stock.
    expectFamily(
        family,
        {
            {"listed with sum and stock", withoutDevices() + c.devices + c.baseSum + full, {}},
            {"listed without its sum",
             withoutDevices() + c.devices + full,
             {id + std::to_string(c.sumRule) + " " + c.baseSum[0].path}},
            {"listed without the closing stock",
             withoutDevices() + c.devices + c.baseSum +
                 stock(c.stockGroup, c.category, "0", "0", "0", ""),
             {id + std::to_string(c.stockRule) + " " + opening}},
            {"not listed", withoutDevices() + stock(c.stockGroup, c.category, "", "", "", "1"), {}},
        });
  }
}

TEST(VgnBeDevices, DevicesOfOtherSubCategoriesOrWithoutOneCountForNone) {
  const std::set<std::string> family = ruleIds({1014, 1015, 1016, 1018, 1023, 1028, 1043, 1046});
  // In the first case the G 3 device comes second and has its stock but no sum, so only 1016 may
  // fire; a filter that looked at the first device alone would miss it. A G device lacking its
  // sub-category or its balance asks for nothing. The codes "01" and "4 " are not taken for "1"
  // and "4", so neither 1043 nor 1046 fires.
  expectFamily(
      family,
      {
          {"G 1 and G 3 balances, G 3 without its sum",
           withoutDevices() + gDevice(1, "1", "1.00") + gDevice(2, "3", "2.00") +
               Values{{kSumG + "/Summe_BMG_G1", "1.00"}} +
               stock(kStockG, "G1", "0", "0", "0", "0") + stock(kStockG, "G3", "0", "0", "0", "0"),
           {"VGNAnmeldBE_1016 " + kSumG + "/Summe_BMG_G3"}},
          {"a G device without a sub-category", withoutDevices() + gDevice(1, "", "1.00"), {}},
          {"a G 1 device without a balance", withoutDevices() + gDevice(1, "1", ""), {}},
          {"a U device with code 01 and a W device with code 4 ",
           gueltigeAnmeldung() + uwDevice(1, "01") + uwDevice(2, "4 "),
           {}},
      });
}

// The exchange mark: the number of U devices is asked for unless fewer unmarked than marked
// devices are listed (rule 1125 asks for their replacements then).
TEST(VgnBeDevices, TheUNumberIsAskedForUnlessReplacementsAreMissing) {
  const std::string u1 = kSumUW + "/Summe_BMG_U1";
  const std::vector<std::string> fires = {"VGNAnmeldBE_1043 " + u1};
  // Unmarked against marked devices: 2 to 0 and 1 to 1 ask for the number, 0 to 1 and 1 to 2 do
  // not. A number of 0 is a given number. The last case counts per sub-category: U 2 has one
  // marked and one unmarked device, U 3 one unmarked, so both 1044 and 1045 fire while U 1, with
  // no device, stays quiet.
  expectFamily(
      ruleIds({1043, 1044, 1045}),
      {
          {"two unmarked", gueltigeAnmeldung() + uwDevice(1, "1") + uwDevice(2, "1"), fires},
          {"one marked, one not", gueltigeAnmeldung() + uwDevice(1, "1", true) + uwDevice(2, "1"),
           fires},
          {"one marked only", gueltigeAnmeldung() + uwDevice(1, "1", true), {}},
          {"two marked, one not",
           gueltigeAnmeldung() + uwDevice(1, "1", true) + uwDevice(2, "1", true) + uwDevice(3, "1"),
           {}},
          {"the number given as 0", gueltigeAnmeldung() + uwDevice(1, "1") + Values{{u1, "0"}}, {}},
          {"U 2 and U 3 listed",
           gueltigeAnmeldung() + uwDevice(1, "2", true) + uwDevice(2, "3") + uwDevice(3, "2"),
           {"VGNAnmeldBE_1044 " + kSumUW + "/Summe_BMG_U2",
            "VGNAnmeldBE_1045 " + kSumUW + "/Summe_BMG_U3"}},
      });
}

TEST(VgnBeDevices, DisposalsMayNotExceedOpeningStockPlusAdditions) {
  const struct {
    const char* category;
    std::string group;
    int rule;
  } categories[] = {{"G1", kStockG, 1021},  {"G2", kStockG, 1026},  {"G3", kStockG, 1031},
                    {"U1", kStockUW, 1052}, {"U2", kStockUW, 1057}, {"U3", kStockUW, 1062},
                    {"W1", kStockUW, 1067}, {"W2", kStockUW, 1072}};
  for (const auto& c : categories) {
    SCOPED_TRACE(c.category);
    // The finding sits at the disposals, not at the opening stock where the rules on missing stock
    // figures report.
    const std::vector<std::string> fires = {"VGNAnmeldBE_" + std::to_string(c.rule) + " " +
                                            c.group + "/Bestandsentwicklung_" + c.category +
                                            "_Abgang"};
    // The closing stock is always left out and no device is listed, so the outcome hangs on the
    // three remaining figures alone.
    const auto row = [&](const char* ab, const char* zugang, const char* abgang) {
      return withoutDevices() + stock(c.group, c.category, ab, zugang, abgang, "");
    };
    // Equality is allowed: 5 + 2 = 7 covers disposals of 7 but not of 8. Missing additions count
    // as zero, so 5 does not cover 6. A missing opening stock is not read as zero: additions of 2
    // against disposals of 9 draw nothing. Without disposals there is nothing to compare.
    expectFamily(ruleIds({c.rule}), {
                                        {"5 + 2 < 8", row("5", "2", "8"), fires},
                                        {"5 + 2 = 7", row("5", "2", "7"), {}},
                                        {"no additions: 5 < 6", row("5", "", "6"), fires},
                                        {"no opening stock", row("", "2", "9"), {}},
                                        {"no disposals", row("5", "2", ""), {}},
                                    });
  }
}

}  // namespace
}  // namespace vopa_vgnanmeldungbe_2
