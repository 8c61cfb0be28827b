// The computation block and the consistency of sums and stocks through checkAll
// of the real validator: base sums carried over, partial taxes at the line's
// rate, category taxes and the total, the presence of each line's figures, base
// sums and numbers against the device entries, the closing stock, exchanged
// devices without replacements and the first period.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/vgnanmeldungbe_2/support/DatasetTestSupport.h"

namespace vopa_vgnanmeldungbe_2 {
namespace {

using namespace testing;

// Ends before the category letter: the tests add "G/", "U/" or "W/" to reach the part of one
// category.
const std::string kCalc = kRoot + "/Berechnung/Geraetekategorie";
const std::string kSumG = kRoot + "/Summe_BMG_G";
const std::string kSumUW = kRoot + "/Summe_BMG_U_W";
const std::string kTotal = kRoot + "/Berechnung/Sum/SummeVGN";

// The values with the line's base carried into the computation and its partial
// tax as stated.
Values withLine(Values values, const std::string &category, const std::string &base,
                const std::string &partial) {
  // The first character of the line picks the category: G1 gives G and so the path
  // .../GeraetekategorieG/.
  const std::string c = kCalc + category.substr(0, 1) + "/";
  // Only the two computation fields change. The base in the summary, the category tax and the
  // total stay as they were, so a caller that looks at those has to set them too.
  return with(with(std::move(values), c + "Berechnung_Summe_BMG_" + category, base),
              c + "ZWSumme_VGN_" + category, partial);
}

TEST(VgnBeComputation, PartialTaxesAreTheBaseTimesTheRate) {
  const struct {
    const char *category;
    const char *base;
    const char *right;
    const char *wrong;
    int rule;
  } lines[] = {
      {"G1", "10.02", "2.50", "2.51", 1320},  // 2.505 rounded down, not to the
                                              // nearest cent
      {"G2", "10.02", "2.50", "2.51", 1321},
      {"G3", "10.01", "4.00", "4.01", 1322},
      {"U1", "3", "460.17", "460.18", 1323},
      {"U2", "2", "25.56", "25.55", 1324},
      {"U3", "1", "613.55", "613.50", 1325},
      {"W1", "2", "613.56", "613.55", 1326},
      {"W2", "3", "76.68", "76.69", 1327},
  };
  for (const auto &l : lines) {
    SCOPED_TRACE(l.category);
    const std::string partial =
        kCalc + std::string(l.category).substr(0, 1) + "/ZWSumme_VGN_" + l.category;
    // The row without a base keeps the wrong partial tax on purpose: with the right one, silence
    // would not show that the rule needs a base.
    expectFamily(ruleIds({l.rule}),
                 {
                     {"right", withLine(gueltigeAnmeldung(), l.category, l.base, l.right), {}},
                     {"wrong",
                      withLine(gueltigeAnmeldung(), l.category, l.base, l.wrong),
                      {"VGNAnmeldBE_" + std::to_string(l.rule) + " " + partial}},
                     {"no base",
                      without(withLine(gueltigeAnmeldung(), l.category, l.base, l.wrong),
                              kCalc + std::string(l.category).substr(0, 1) +
                                  "/Berechnung_Summe_BMG_" + l.category),
                      {}},
                 });
  }
  // The message is checked in full for G 1 only; the other lines are checked by rule and field.
  const std::vector<Finding> found = findingsOf(
      Support::check(withLine(gueltigeAnmeldung(), "G1", "10.02", "2.51"), 0), "VGNAnmeldBE_1320");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].field, kCalc + "G/ZWSumme_VGN_G1");
  EXPECT_EQ(found[0].text,
            "Die Zwischensumme der Vergnügungsteuer der "
            "Gerätekategorie G 1 wurde nicht korrekt "
            "ermittelt.");
}

TEST(VgnBeComputation, BaseSumsAreCarriedOverUnchanged) {
  const std::string carried = kCalc + "G/Berechnung_Summe_BMG_G1";
  // The finding is on the carried value in the computation, not on the summary it was taken from.
  // With the summary absent there is nothing to compare, so even 1.00 passes.
  expectFamily(ruleIds({1312, 1315}),
               {
                   {"equal", gueltigeAnmeldung(), {}},
                   {"a cent apart",
                    with(gueltigeAnmeldung(), carried, "100.01"),
                    {"VGNAnmeldBE_1312 " + carried}},
                   {"the summary absent",
                    without(with(gueltigeAnmeldung(), carried, "1.00"), kSumG + "/Summe_BMG_G1"),
                    {}},
                   {"U 1 one machine apart",
                    gueltigeAnmeldung() + Values{{kSumUW + "/Summe_BMG_U1", "3"},
                                                 {kCalc + "U/Berechnung_Summe_BMG_U1", "2"}},
                    {"VGNAnmeldBE_1315 " + kCalc + "U/Berechnung_Summe_BMG_U1"}},
               });
}

TEST(VgnBeComputation, CategoryTaxesAndTotalAreTheSumsOfTheirParts) {
  const std::string taxG = kCalc + "G/Summe_VGN_G";
  // A missing part counts as nothing: 10.00 for G 1 and 5.00 for G 3 make 15.00 without G 2. The
  // total is left as it was in that row and so no longer fits. The total is compared with the
  // stated category taxes, not with the partial ones, so a category tax of 25.01 sets off both its
  // own rule and that of the total. A category tax without parts is not checked as a sum but still
  // counts towards the total.
  expectFamily(ruleIds({1328, 1329, 1330, 1331}),
               {
                   {"the valid return", gueltigeAnmeldung(), {}},
                   {"G 1 and G 3 without G 2",
                    with(withLine(withLine(gueltigeAnmeldung(), "G1", "40.00", "10.00"), "G3",
                                  "12.50", "5.00"),
                         taxG, "15.00"),
                    {"VGNAnmeldBE_1331 " + kTotal}},
                   {"the category tax wrong, the total from the right one",
                    with(gueltigeAnmeldung(), taxG, "25.01"),
                    {"VGNAnmeldBE_1328 " + taxG, "VGNAnmeldBE_1331 " + kTotal}},
                   {"a tax without any part",
                    gueltigeAnmeldung() + Values{{kCalc + "W/Summe_VGN_W", "9.00"}},
                    {"VGNAnmeldBE_1331 " + kTotal}},
               });
}

TEST(VgnBeComputation, EachLinesFiguresGoTogether) {
  // Presence is what counts here, not the amount: a partial tax of 0.00 still demands its base.
  // The finding is on the field that is missing its counterpart or is itself missing, so it can
  // name a field that is not in the data, such as the base of G 2. Taking away the partial tax of
  // G 1 breaks two pairs, base with partial tax and category tax with its parts.
  expectFamily(
      ruleIds({1107, 1108, 1110, 1111, 1115, 1116, 1119, 1120, 1121}),
      {
          {"the valid return", gueltigeAnmeldung(), {}},
          {"G 1 without its partial tax",
           without(gueltigeAnmeldung(), kCalc + "G/ZWSumme_VGN_G1"),
           {"VGNAnmeldBE_1107 " + kCalc + "G/Berechnung_Summe_BMG_G1",
            "VGNAnmeldBE_1110 " + kCalc + "G/Summe_VGN_G"}},
          {"G 2 partial tax alone",
           gueltigeAnmeldung() + Values{{kCalc + "G/ZWSumme_VGN_G2", "0.00"}},
           {"VGNAnmeldBE_1108 " + kCalc + "G/Berechnung_Summe_BMG_G2"}},
          {"U tax without parts, W part without tax",
           gueltigeAnmeldung() +
               Values{{kCalc + "U/Summe_VGN_U", "1.00"}, {kCalc + "W/ZWSumme_VGN_W2", "1.00"}},
           {"VGNAnmeldBE_1115 " + kCalc + "U/Summe_VGN_U",
            "VGNAnmeldBE_1120 " + kCalc + "W/Summe_VGN_W"}},
          {"no total", without(gueltigeAnmeldung(), kTotal), {"VGNAnmeldBE_1121 " + kTotal}},
      });
}

TEST(VgnBeComputation, GBaseSumsEqualTheBalancesOfTheirDevices) {
  const std::string g1 = kSumG + "/Summe_BMG_G1";
  // Device 1 comes from the valid return. Device 3 is a G 2 device, whose 5.00 must stay out of
  // the G 1 sum.
  const Values two = gueltigeAnmeldung() + gDevice(2, "1", "6.00") + gDevice(3, "2", "5.00");
  // 4.00 + 6.00 = 10.00 fits, 4.00 + 5.99 = 9.99 does not. A balance of 0.00 is a figure like
  // others and is compared with the 5.00 stated. Without a device of the line the sum is not
  // checked, so 10.00 for G 2 passes.
  expectFamily(
      ruleIds({1301, 1302}),
      {
          {"4.00 and 6.00 make 10.00",
           with(with(two, at(kDevicesG, 1, "Positiver_Saldo_G"), "4.00"), g1, "10.00"),
           {}},
          {"4.00 and 5.99 do not",
           with(with(with(two, at(kDevicesG, 1, "Positiver_Saldo_G"), "4.00"), g1, "10.00"),
                at(kDevicesG, 2, "Positiver_Saldo_G"), "5.99"),
           {"VGNAnmeldBE_1301 " + g1}},
          {"a zero balance is present",
           with(with(gueltigeAnmeldung(), at(kDevicesG, 1, "Positiver_Saldo_G"), "0.00"), g1,
                "5.00"),
           {"VGNAnmeldBE_1301 " + g1}},
          {"a G 2 sum with G 1 devices only",
           gueltigeAnmeldung() + Values{{kSumG + "/Summe_BMG_G2", "10.00"}},
           {}},
      });
}

TEST(VgnBeComputation, UAndWNumbersCountTheirDevices) {
  const std::string u1 = kSumUW + "/Summe_BMG_U1";
  const std::string w1 = kSumUW + "/Summe_BMG_W1";
  const Values three = gueltigeAnmeldung() + uwDevice(1, "1") + uwDevice(2, "1") + uwDevice(3, "1");
  // The third argument marks device 2 as exchanged.
  const Values oneMarked =
      gueltigeAnmeldung() + uwDevice(1, "1") + uwDevice(2, "1", true) + uwDevice(3, "1");
  // For U 1 the exchanged devices are taken off: three with one exchanged leave 2, and 3 is an
  // error. If none is left after that, the number is not checked and even 7 passes; the same holds
  // without a device of the line. W 1 counts all its devices, so one exchanged and one not make 2.
  expectFamily(
      ruleIds({1340, 1343}),
      {
          {"three, none exchanged, 3", with(three, u1, "3"), {}},
          {"three, none exchanged, 2", with(three, u1, "2"), {"VGNAnmeldBE_1340 " + u1}},
          {"three, none exchanged, 4", with(three, u1, "4"), {"VGNAnmeldBE_1340 " + u1}},
          {"three, one exchanged, 2", with(oneMarked, u1, "2"), {}},
          {"three, one exchanged, 3", with(oneMarked, u1, "3"), {"VGNAnmeldBE_1340 " + u1}},
          {"both exchanged: not checked",
           with(gueltigeAnmeldung() + uwDevice(1, "1", true) + uwDevice(2, "1", true), u1, "7"),
           {}},
          {"no U 1 device", with(gueltigeAnmeldung() + uwDevice(1, "2"), u1, "5"), {}},
          {"W 1 counts exchanged devices too",
           with(gueltigeAnmeldung() + uwDevice(1, "4", true) + uwDevice(2, "4"), w1, "2"),
           {}},
          {"W 1 one short",
           with(gueltigeAnmeldung() + uwDevice(1, "4", true) + uwDevice(2, "4"), w1, "1"),
           {"VGNAnmeldBE_1343 " + w1}},
      });
  const std::vector<Finding> found =
      findingsOf(Support::check(with(three, u1, "2"), 0), "VGNAnmeldBE_1340");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].text,
            "Die Summe der Beträge der Gerätekategorie U 1 "
            "stimmt nicht mit den Einzelangaben "
            "überein.");
}

TEST(VgnBeComputation, ExchangedUDevicesNeedTheirReplacements) {
  // The finding is on the category of the first U or W entry, for the rule concerns the devices
  // together and not one of them.
  const std::vector<std::string> fires = {"VGNAnmeldBE_1125 " +
                                          at(kDevicesUW, 1, "GKategorie_U_W")};
  // There must be at least as many unmarked devices of the line as marked ones: one and one pass,
  // two marked with one unmarked do not. A U 2 device does not replace a U 1 device.
  expectFamily(
      ruleIds({1125, 1126}),
      {
          {"no U 1 device", gueltigeAnmeldung(), {}},
          {"one marked, one not",
           gueltigeAnmeldung() + uwDevice(1, "1", true) + uwDevice(2, "1"),
           {}},
          {"two marked, one not",
           gueltigeAnmeldung() + uwDevice(1, "1", true) + uwDevice(2, "1", true) + uwDevice(3, "1"),
           fires},
          {"one marked U 1 beside unmarked U 2",
           gueltigeAnmeldung() + uwDevice(1, "1", true) + uwDevice(2, "2"), fires},
      });
}

TEST(VgnBeComputation, TheClosingStockFollowsFromTheOtherFigures) {
  const std::string g = kRoot + "/Bestandsentwicklung_G/Bestandsentwicklung_G1_";
  const std::string u = kRoot + "/Bestandsentwicklung_U_W/Bestandsentwicklung_U1_";
  // Sets the four G 1 figures over the valid return; an empty string takes the figure out instead,
  // so the row can tell absent from zero.
  const auto gStock = [&](const char *ab, const char *zu, const char *abgang, const char *eb) {
    Values values = gueltigeAnmeldung();
    // Class template deduction turns the literals into const char*, so pairs with suffixes of
    // different length have one type and can stand in one list.
    for (const auto &[suffix, value] : {std::pair{"AB", ab}, std::pair{"Zugang", zu},
                                        std::pair{"Abgang", abgang}, std::pair{"EB", eb}}) {
      values = *value == '\0' ? without(values, g + suffix) : with(values, g + suffix, value);
    }
    return values;
  };
  const auto uStock = [&](const char *ab, const char *zu, const char *abgang, const char *eb) {
    // Starts with one unmarked U 1 device and the number 1 that fits it.
    Values values =
        gueltigeAnmeldung() + uwDevice(1, "1") + Values{{kSumUW + "/Summe_BMG_U1", "1"}};
    for (const auto &[suffix, value] : {std::pair{"AB", ab}, std::pair{"Zugang", zu},
                                        std::pair{"Abgang", abgang}, std::pair{"EB", eb}}) {
      // Figures are appended, not replaced, so an empty string just means that the figure is left
      // out.
      if (*value != '\0') values.push_back({u + suffix, value});
    }
    return values;
  };
  // Opening stock plus additions less disposals must give the closing stock. For G 1 the rule is
  // silent without an opening stock, and also when disposals exceed what was there (20 against 8 +
  // 5), while missing additions and disposals count as 0. For U 1 a missing opening stock counts
  // as 0 once there are additions: 4 is not 10. It has no such guard on disposals: 1 + 0 - 5 = -4
  // is compared with 0 and reported. A closing stock alone is not checked.
  expectFamily(
      ruleIds({1304, 1307}),
      {
          {"8 + 5 - 3 = 10", gStock("8", "5", "3", "10"), {}},
          {"8 + 5 - 3 is not 9", gStock("8", "5", "3", "9"), {"VGNAnmeldBE_1304 " + g + "EB"}},
          {"disposals above the stock", gStock("8", "5", "20", "1"), {}},
          {"no opening stock", gStock("", "5", "3", "9"), {}},
          {"5 alone", gStock("5", "", "", "5"), {}},
          {"5 alone, 6", gStock("5", "", "", "6"), {"VGNAnmeldBE_1304 " + g + "EB"}},
          {"U: closing stock alone", uStock("", "", "", "10"), {}},
          {"U: 4 additions, 10", uStock("", "4", "", "10"), {"VGNAnmeldBE_1307 " + u + "EB"}},
          {"U: no disposal guard", uStock("1", "0", "5", "0"), {"VGNAnmeldBE_1307 " + u + "EB"}},
      });
}

TEST(VgnBeComputation, ReturnsStartWithJanuary2025) {
  const std::string year = kRoot + "/Anmeldezeitraum/Jahr";
  // A missing year is not reported by this rule, only one before the first period.
  expectFamily(ruleIds({1128}),
               {
                   {"2025", gueltigeAnmeldung(), {}},
                   {"2024", with(gueltigeAnmeldung(), year, "2024"), {"VGNAnmeldBE_1128 " + year}},
                   {"no year", without(gueltigeAnmeldung(), year), {}},
               });
}

}  // namespace
}  // namespace vopa_vgnanmeldungbe_2
