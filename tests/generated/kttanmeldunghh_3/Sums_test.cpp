/*
 * Checks the rules that compare the tax entered for a band with its number of stays times a fixed
 * amount. The table kBaender drives it all: werteVon turns a row into input fields, and befund
 * turns the same row into the finding expected when the rule reports. Three tests pass the sum
 * rules to Support::checkRules as an explicit list, so no other rule can speak. The last one runs
 * the whole validator and filters its findings by the rule ids of the table.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/generated/kttanmeldunghh_3/support/DatasetTestSupport.h"

namespace vopa_kttanmeldunghh_3::testing {
namespace {

using R = R_vopa_kttanmeldunghh_3;

// Expected from the bands with a fixed amount; the text after it belongs to the two minimum-tax
// bands. befund chooses between them by mindeststeuer.
const char* const kSummeFalsch =
    "Die Summe der Steuer stimmt nicht mit dem von Ihnen übermittelten Betrag überein (Anzahl der "
    "Übernachtungen x Steuerbetrag). Bitte prüfen Sie Ihre Angaben.";
const char* const kZuGering =
    "Die Summe der Steuer ist zu gering (Anzahl der Übernachtungen x Steuerbetrag). Bitte prüfen "
    "Sie Ihre Angaben.";

// These prefixes must stay above kBaender, whose rows are built from them when the program starts.
// kG1 + "25" gives "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_25".
const std::string kG1 = "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_";
const std::string kG2 = "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_";

struct Band {
  Support::Rule regel;
  const char* ruleId;
  std::string container;
  const char* summe;  // the tax element
  int centProUe;      // the amount per stay, in cents
  // When true, the product is a lower limit and a larger tax passes; when false, the tax must
  // equal the product.
  bool mindeststeuer;
};

// In the second group each amount is 1.2 times that of the same band in the first, as with 50 and
// 60 or 900 and 1080 cents. The order of the rows is also the order in which alleSummenregeln
// hands over the rules, and so the order of the expected findings. The validator's own list
// differs: it runs the second group first.
const std::vector<Band> kBaender = {
    {&R::rkz_KTTAnmeldHH_1302, "KTTAnmeldHH_1302", kG1 + "25", "SummeUE", 50, false},
    {&R::rkz_KTTAnmeldHH_1303, "KTTAnmeldHH_1303", kG1 + "50", "SummeUE", 100, false},
    {&R::rkz_KTTAnmeldHH_1304, "KTTAnmeldHH_1304", kG1 + "100", "SummeUE", 200, false},
    {&R::rkz_KTTAnmeldHH_1305, "KTTAnmeldHH_1305", kG1 + "150", "SummeUE", 300, false},
    {&R::rkz_KTTAnmeldHH_1306, "KTTAnmeldHH_1306", kG1 + "200", "SummeUE", 400, false},
    {&R::rkz_KTTAnmeldHH_1307, "KTTAnmeldHH_1307", kG1 + "250", "SummeUE", 500, false},
    {&R::rkz_KTTAnmeldHH_1308, "KTTAnmeldHH_1308", kG1 + "300", "SummeUE", 600, false},
    {&R::rkz_KTTAnmeldHH_1309, "KTTAnmeldHH_1309", kG1 + "350", "SummeUE", 700, false},
    {&R::rkz_KTTAnmeldHH_1310, "KTTAnmeldHH_1310", kG1 + "400", "SummeUE", 800, false},
    {&R::rkz_KTTAnmeldHH_1026, "KTTAnmeldHH_1026", kG1 + "400_plus", "SummeUE", 900, true},
    {&R::rkz_KTTAnmeldHH_1320, "KTTAnmeldHH_1320", kG2 + "25", "SummeUE25", 60, false},
    {&R::rkz_KTTAnmeldHH_1321, "KTTAnmeldHH_1321", kG2 + "50", "SummeUE25", 120, false},
    {&R::rkz_KTTAnmeldHH_1322, "KTTAnmeldHH_1322", kG2 + "100", "SummeUE25", 240, false},
    {&R::rkz_KTTAnmeldHH_1323, "KTTAnmeldHH_1323", kG2 + "150", "SummeUE25", 360, false},
    {&R::rkz_KTTAnmeldHH_1324, "KTTAnmeldHH_1324", kG2 + "200", "SummeUE25", 480, false},
    {&R::rkz_KTTAnmeldHH_1325, "KTTAnmeldHH_1325", kG2 + "250", "SummeUE25", 600, false},
    {&R::rkz_KTTAnmeldHH_1326, "KTTAnmeldHH_1326", kG2 + "300", "SummeUE25", 720, false},
    {&R::rkz_KTTAnmeldHH_1327, "KTTAnmeldHH_1327", kG2 + "350", "SummeUE25", 840, false},
    {&R::rkz_KTTAnmeldHH_1328, "KTTAnmeldHH_1328", kG2 + "400", "SummeUE25", 960, false},
    {&R::rkz_KTTAnmeldHH_1042, "KTTAnmeldHH_1042", kG2 + "400_plus", "SummeUE25", 1080, true},
};

std::vector<Support::Rule> alleSummenregeln() {
  std::vector<Support::Rule> regeln;
  for (const Band& b : kBaender) regeln.push_back(b.regel);
  return regeln;
}

std::set<std::string> regelIds() {
  std::set<std::string> ids;
  for (const Band& b : kBaender) ids.insert(b.ruleId);
  return ids;
}

// Cents as the money format writes them: "12.05".
std::string betrag(int cent) {
  // For 1205 cents the remainder is 5, which needs the leading zero to give "12.05" and not
  // "12.5". The amount must not be negative; the smallest one passed is 7 x 50 - 1 = 349, written
  // "3.49".
  const std::string rest = std::to_string(cent % 100);
  return std::to_string(cent / 100) + "." + (rest.size() == 1 ? "0" + rest : rest);
}

const Band& band(const char* ruleId) {
  // Compares the text and not the pointers, since ruleId is a plain char pointer. An unknown id
  // throws, so a mistyped one fails the test instead of picking a wrong band.
  for (const Band& b : kBaender)
    if (std::string(b.ruleId) == ruleId) return b;
  throw std::invalid_argument(ruleId);
}

// The finding sits on the tax element, not on the number of stays, although either value could be
// the wrong one.
Finding befund(const Band& b) {
  return {b.container + "/" + b.ruleId, b.ruleId, b.container + "/" + b.summe,
          b.mindeststeuer ? kZuGering : kSummeFalsch, true};
}

Values werteVon(const Band& b, const char* anzahl, const std::string& summe) {
  Values werte;
  // A null anzahl or an empty summe leaves the element out of the data altogether, which is a
  // different input from an element with the value 0.
  if (anzahl != nullptr) werte.push_back({b.container + "/AnzUe", anzahl});
  if (!summe.empty()) werte.push_back({b.container + "/" + b.summe, summe});
  return werte;
}

// Every band on its own while all 20 rules run, with 7 stays: the exact product passes; a cent
// less reports in every band; a cent more reports in the bands of fixed amounts only, the
// minimum tax taking any larger sum. Without one of the two fields nothing is compared.
TEST(BandSumRules, TheTaxOfABandIsTheNumberOfStaysTimesItsAmount) {
  const struct {
    const char* label;
    const char* anzahl;
    int centAbweichung;  // from 7 x the amount
    bool mitSumme;
    bool meldetSumme;
    bool meldetMindeststeuer;
  } cases[] = {
      {"exact", "7", 0, true, false, false},        {"a cent less", "7", -1, true, true, true},
      {"a cent more", "7", 1, true, true, false},   {"far more", "7", 100000, true, true, false},
      {"number only", "7", 0, false, false, false}, {"tax only", nullptr, 0, true, false, false},
  };
  for (const Band& b : kBaender) {
    for (const auto& c : cases) {
      // For KTTAnmeldHH_1302 the product is 7 x 50 = 350 cents: "3.50" passes, "3.49" and "3.51"
      // report. For KTTAnmeldHH_1026 it is 6300, so "62.99" reports and "63.01" passes.
      const std::string summe = c.mitSumme ? betrag(7 * b.centProUe + c.centAbweichung) : "";
      std::vector<Finding> erwartet;
      if (b.mindeststeuer ? c.meldetMindeststeuer : c.meldetSumme) erwartet.push_back(befund(b));
      // All the sum rules run although one band has data, so this also shows that the other 19
      // stay silent on missing fields.
      EXPECT_EQ(Support::checkRules(alleSummenregeln(), werteVon(b, c.anzahl, summe)).findings,
                erwartet)
          << b.ruleId << ": " << c.label << " (" << summe << ")";
    }
  }
}

// The amounts the rules are written with, checked at the values around them; equality is exact
// between rationals of different notation ("1.2" x 7 against "8.40").
TEST(BandSumRules, ExactComparisonWithoutToleranceAtTheEdges) {
  // The amounts are written out here instead of being computed from kBaender, so a wrong amount in
  // the table cannot hide a wrong rule. 3 stays at 0.60 make 1.80, and 1.50, right for the first
  // group, is an error in the second. With 0 stays a fixed band accepts 0.00 alone, while a
  // minimum of 0 lets 2.00 pass.
  const struct {
    const char* ruleId;
    const char* anzahl;
    const char* summe;
    bool meldet;
  } cases[] = {
      {"KTTAnmeldHH_1302", "3", "1.50", false},    {"KTTAnmeldHH_1302", "3", "1.49", true},
      {"KTTAnmeldHH_1302", "3", "1.51", true},     {"KTTAnmeldHH_1320", "3", "1.80", false},
      {"KTTAnmeldHH_1320", "3", "1.50", true},     {"KTTAnmeldHH_1321", "7", "8.40", false},
      {"KTTAnmeldHH_1303", "0", "0.00", false},    {"KTTAnmeldHH_1303", "0", "2.00", true},
      {"KTTAnmeldHH_1026", "0", "2.00", false},    {"KTTAnmeldHH_1026", "10", "90.00", false},
      {"KTTAnmeldHH_1026", "10", "89.99", true},   {"KTTAnmeldHH_1026", "10", "500.00", false},
      {"KTTAnmeldHH_1042", "10", "108.00", false}, {"KTTAnmeldHH_1042", "10", "107.99", true},
  };
  for (const auto& c : cases) {
    const Band& b = band(c.ruleId);
    std::vector<Finding> erwartet;
    if (c.meldet) erwartet.push_back(befund(b));
    EXPECT_EQ(Support::checkRules(alleSummenregeln(), werteVon(b, c.anzahl, c.summe)).findings,
              erwartet)
        << c.ruleId << " " << c.anzahl << " x " << c.summe;
  }
}

// Several bands in error report once each, on its own tax field, in the order the rules run.
TEST(BandSumRules, SeveralBandsInErrorReportEachOnItsOwnTax) {
  Values werte;
  // One stay taxed at 0.01 is too low for each of the three, which ask for 0.50, 8.00 and 10.80.
  for (const char* ruleId : {"KTTAnmeldHH_1302", "KTTAnmeldHH_1310", "KTTAnmeldHH_1042"}) {
    for (const Value& w : werteVon(band(ruleId), "1", "0.01")) werte.push_back(w);
  }
  // A correct band among the wrong ones, 1 x 1.00, must add no finding.
  for (const Value& w : werteVon(band("KTTAnmeldHH_1303"), "1", "1.00")) werte.push_back(w);
  EXPECT_EQ(
      Support::checkRules(alleSummenregeln(), werte).findings,
      (std::vector<Finding>{befund(band("KTTAnmeldHH_1302")), befund(band("KTTAnmeldHH_1310")),
                            befund(band("KTTAnmeldHH_1042"))}));
}

// The validator itself over a complete return: the sum and minimum-tax rules speak from its own
// rule lists, beside whatever else a change makes the other rules say (the total, for one).
TEST(BandSumRules, ReportFromTheRuleListsOfTheRealValidator) {
  const std::string b100 = kG2 + "100";
  const std::string b25 = kG1 + "25";
  const std::string plus = kG2 + "400_plus";
  // 240.01 is one cent above 100 x 2.40, and no whole number of stays at 2.40 gives it. The limit
  // for 10 stays in the last case is 10 x 10.80 = 108.00, so 107.99 falls short.
  const struct {
    const char* label;
    Values werte;
    std::vector<Finding> erwartet;
  } cases[] = {
      {"complete return", gueltigeAnmeldung(), {}},
      {"band tax a cent off",
       with(gueltigeAnmeldung(), b100 + "/SummeUE25", "240.01"),
       {befund(band("KTTAnmeldHH_1322"))}},
      {"band 25: 3 stays at 1.50",
       with(with(gueltigeAnmeldung(), b25 + "/AnzUe", "3"), b25 + "/SummeUE", "1.50"),
       {}},
      {"band 25: 3 stays at 1.49",
       with(with(gueltigeAnmeldung(), b25 + "/AnzUe", "3"), b25 + "/SummeUE", "1.49"),
       {befund(band("KTTAnmeldHH_1302"))}},
      {"400_plus under the minimum tax",
       with(with(gueltigeAnmeldung(), plus + "/AnzUe", "10"), plus + "/SummeUE25", "107.99"),
       {befund(band("KTTAnmeldHH_1042"))}},
  };
  for (const auto& c : cases) {
    // Without the filter by rule ids, a changed band would also bring in findings of rules that
    // are not under test here.
    EXPECT_EQ(findingsOf(Support::check(c.werte), regelIds()), c.erwartet) << c.label;
  }
}

}  // namespace
}  // namespace vopa_kttanmeldunghh_3::testing
