// The tax computation rules: each category's tax against its base, the total against the
// category taxes, exactly, through checkAll of the real validator.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/vgnanmeldunghh_2/support/DatasetTestSupport.h"

namespace vopa_vgnanmeldunghh_2::testing {
namespace {

using R = R_vopa_vgnanmeldunghh_2;

// Completeness findings are left out: a Kategorie1 tax without its stake gives an empty result
// here because 1301 has no base to compute from, not because the return is complete.
const std::set<std::string> kFamily = {"VGNAnmeld_1301", "VGNAnmeld_1302", "VGNAnmeld_1303",
                                       "VGNAnmeld_1304", "VGNAnmeld_1305"};

const std::string kStake = kTaxes + "/Kategorie1/Spieleinsatz";
const std::string kTax0 = kTaxes + "/Kategorie1/Steuer";
const std::string kDevices1 = kTaxes + "/Kategorie2/AnzSpielgeraete";
const std::string kTax1 = kTaxes + "/Kategorie2/Steuer";
const std::string kTotal = kTaxes + "/Kategorie5/SteuerGesamt";

// The valid return with those values set (added where absent).
Values set(const Values& values) {
  // Starting from the valid return means that a case lists only its differences. Changing a
  // category tax usually calls for a changed total too, or VGNAnmeld_1305 fires as well.
  Values result = validReturn();
  for (const Value& v : values) result = with(result, v.path, v.value);
  return result;
}
// Gives both fields of a category, so the completeness rule has nothing to object to. It fits the
// categories that have devices and tax only; Kategorie1 would lack its stake.
Values category(int n, const std::string& devices, const std::string& tax) {
  const std::string path = kTaxes + "/Kategorie" + std::to_string(n);
  return {{path + "/AnzSpielgeraete", devices}, {path + "/Steuer", tax}};
}

class TaxVGNAnmeldungHH : public ::testing::TestWithParam<Case> {};

TEST_P(TaxVGNAnmeldungHH, ReportsExactlyTheFamilysFindings) {
  EXPECT_EQ(briefFindings(Support::check(GetParam().values, GetParam().ruleKind), kFamily),
            GetParam().expected);
}

// Kategorie1 is rounded down: a stake of 0.19 gives 0.0095 and so a tax of 0.00, and 0.01 is
// already wrong. Kategorie3 takes 200.00 for 4 devices and Kategorie4 500.00 for 2, so the total
// is 61.72 + 240.00 + 200.00 + 500.00 = 1001.72. The sum rule adds the taxes as declared, not as
// computed: with 200.50 and 499.00 the total 1001.22 matches, and only 1303 and 1304 fire. Amounts
// are compared as numbers, so 240 equals 240.00. Without a total or without any category tax, 1305
// stays silent.
INSTANTIATE_TEST_SUITE_P(
    Cases, TaxVGNAnmeldungHH,
    ::testing::Values(
        // 1234.56 x 0.05 = 61.728, rounded down to 61.72; the total 61.72 + 240.00.
        Case{"the valid return", validReturn(), {}},
        Case{"Kategorie1 one cent above",
             set({{kTax0, "61.73"}, {kTotal, "301.73"}}),
             {"F VGNAnmeld_1301 " + kTax0}},
        Case{"Kategorie1 one cent below",
             set({{kTax0, "61.71"}, {kTotal, "301.71"}}),
             {"F VGNAnmeld_1301 " + kTax0}},
        Case{"a stake whose tax rounds down to nothing",
             set({{kStake, "0.19"}, {kTax0, "0.00"}, {kTotal, "240.00"}}),
             {}},
        Case{"a stake of 0.19 taxed one cent",
             set({{kStake, "0.19"}, {kTax0, "0.01"}, {kTotal, "240.01"}}),
             {"F VGNAnmeld_1301 " + kTax0}},
        Case{"Kategorie1 tax without its stake", without(validReturn(), kStake), {}},
        Case{"Kategorie2 one cent above",
             set({{kTax1, "240.01"}, {kTotal, "301.73"}}),
             {"F VGNAnmeld_1302 " + kTax1}},
        Case{"Kategorie2 240 without cents", set({{kTax1, "240"}}), {}},
        Case{"Kategorie2 no devices and no tax",
             set({{kDevices1, "0"}, {kTax1, "0.00"}, {kTotal, "61.72"}}),
             {}},
        Case{"Kategorie3 and Kategorie4 right",
             set(category(3, "4", "200.00") + category(4, "2", "500.00") +
                 Values{{kTotal, "1001.72"}}),
             {}},
        Case{"Kategorie3 and Kategorie4 wrong",
             set(category(3, "4", "200.50") + category(4, "2", "499.00") +
                 Values{{kTotal, "1001.22"}}),
             {"F VGNAnmeld_1303 " + kTaxes + "/Kategorie3/Steuer",
              "F VGNAnmeld_1304 " + kTaxes + "/Kategorie4/Steuer"}},
        Case{
            "the total two cents short", set({{kTotal, "301.70"}}), {"F VGNAnmeld_1305 " + kTotal}},
        Case{"the total above the category taxes",
             set({{kTotal, "400.00"}}),
             {"F VGNAnmeld_1305 " + kTotal}},
        Case{"the total without the taxes of Kategorie2",
             without(without(validReturn(), kTax1), kDevices1),
             {"F VGNAnmeld_1305 " + kTotal}},
        Case{"the total with no category tax", without(without(validReturn(), kTax0), kTax1), {}},
        Case{"no total", without(validReturn(), kTotal), {}},
        // A wrong category tax that enters a matching total fires only the category rule.
        Case{"a wrong category tax in a matching total",
             set({{kTax1, "250.00"}, {kTotal, "311.72"}}),
             {"F VGNAnmeld_1302 " + kTax1}}));

// Each rule's path and message; all five are errors.
TEST(TaxVGNAnmeldungHH, PathsAndMessages) {
  // The same text serves the four category rules; the sum rule has its own.
  const std::string wrong = "Die angegebene Steuer entspricht nicht dem berechneten Wert.";
  // The totals are adjusted to the wrong taxes, so that the sum still fits: 301.72 + 40.00 =
  // 341.72 for Kategorie3 and 301.72 + 200.00 = 501.72 for Kategorie4. The last row does the
  // opposite, with right taxes and a total two cents short.
  expectMessages(
      Support::validator(),
      {
          {"VGNAnmeld_1301", set({{kTax0, "61.73"}, {kTotal, "301.73"}}),
           kTaxes + "/Kategorie1/VGNAnmeldHH_1301", wrong},
          {"VGNAnmeld_1302", set({{kTax1, "250.00"}, {kTotal, "311.72"}}),
           kTaxes + "/Kategorie2/VGNAnmeldHH_1302", wrong},
          {"VGNAnmeld_1303", set(category(3, "1", "40.00") + Values{{kTotal, "341.72"}}),
           kTaxes + "/Kategorie3/VGNAnmeldHH_1303", wrong},
          {"VGNAnmeld_1304", set(category(4, "1", "200.00") + Values{{kTotal, "501.72"}}),
           kTaxes + "/Kategorie4/VGNAnmeldHH_1304", wrong},
          {"VGNAnmeld_1305", set({{kTotal, "301.70"}}), kTaxes + "/Kategorie5/VGNAnmeldHH_1305",
           "Die angegebene Steuer entspricht nicht der Summe der Einzelwerte."},
      });
}

// A value the formal check would refuse, stored without it: the arithmetic throws, and the rule
// files one evaluation error under its own field and id instead of a violation.
TEST(TaxVGNAnmeldungHH, AnUnreadableAmountIsAnEvaluationError) {
  const std::string prefix = "Es trat ein Fehler beim Auswerten der Datenprüfung auf: ";
  // The path member of the stored values holds a bare field name here, not a full path. These
  // names count the taxes from 0, so Steuer_0 is reported as Kategorie1/Steuer. In each row one
  // amount is readable and the other is not. The finding goes to the field the rule belongs to,
  // even when the bad value is in another: the stake 12a4 is reported under the tax, and the
  // summand x under the total.
  const struct {
    Support::Rule rule;
    Values stored;
    std::string expected;
    std::string path;
  } rows[] = {
      {&R::rkz_VGNAnmeldHH_1301,
       {{"Spieleinsatz", "12a4"}, {"Steuer_0", "0.60"}},
       "F VGNAnmeld_1301 /VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie1/Steuer",
       "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie1/VGNAnmeldHH_1301"},
      {&R::rkz_VGNAnmeldHH_1305,
       {{"SteuerGesamt", "10.00"}, {"Steuer_2", "x"}},
       "F VGNAnmeld_1305 /VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie5/SteuerGesamt",
       "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie5/VGNAnmeldHH_1305"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.expected);
    // A new run for each row keeps the stored values and findings of the two rules apart.
    UncheckedRun<R, Meta_vopa_vgnanmeldunghh_2> run;
    for (const Value& v : row.stored) run.store(v.path, v.value);
    // The exception must not leave the rule. It has to come back as a single finding that looks
    // like a violation in its brief form, so only the text checked below tells the two apart.
    EXPECT_EQ(run.run(row.rule), std::vector<std::string>{row.expected});
    // An assertion that ends the test, because the following lines access the first element and
    // must not do so on an empty list.
    ASSERT_EQ(run.pathsAndTexts().size(), 1u);
    EXPECT_EQ(run.pathsAndTexts()[0].first, row.path);
    // Only the beginning is compared: the fixed prefix and the start of the exception's text,
    // which names the number type that refused the value. The rest is left open and printed on
    // failure.
    EXPECT_TRUE(run.pathsAndTexts()[0].second.starts_with(prefix + "RationalNumber("))
        << run.pathsAndTexts()[0].second;
  }
}

}  // namespace
}  // namespace vopa_vgnanmeldunghh_2::testing
