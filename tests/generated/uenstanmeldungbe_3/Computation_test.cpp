// The computation of the tax and the statistics, through checkAll of the real validator: sums of
// the locations, intermediate sums rounded down to cents, the tax to be paid, and the counts.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/uenstanmeldungbe_3/support/DatasetTestSupport.h"

namespace vopa_uenstanmeldungbe_3 {
namespace {

using namespace testing;

// The prefixes below are built from one another. These constants are initialised from top to
// bottom within this file, so a constant has to stand below the ones it uses.
const std::string kB = "/UENSTAnmeldungBE/Berechnung_UENST/";
const std::string kAbs1 = kB + "Berechnung_Par4_Abs1/";
const std::string kAbs2 = kB + "Berechnung_Par4_Abs2/";
// The plain fields belong to the rate of 7.5 %, those ending in _5 to the rate of 5 %. Mixing them
// up changes both the expected product and the rule that reports it.
const std::string kSumme1 = kAbs1 + "Summe_BMG_Par4_Abs1";
const std::string kSumme1_5 = kAbs1 + "Summe_BMG_Par4_Abs1_5";
const std::string kSumme2 = kAbs2 + "Summe_BMG_Par4_Abs2";
const std::string kSumme2_5 = kAbs2 + "Summe_BMG_Par4_Abs2_5";
const std::string kZw1 = kAbs1 + "ZwSumme_Par4_Abs1/Summe_BMGxSteuersatz_Par4_Abs1";
const std::string kZw1_5 = kAbs1 + "ZwSumme_Par4_Abs1/Summe_BMGxSteuersatz_Par4_Abs1_5";
const std::string kZw2 = kAbs2 + "ZwSumme_Par4_Abs2/Summe_BMGxSteuersatz_Par4_Abs2";
const std::string kSteuer = kB + "Summe_UENST/Zu_entrichtende_UENST";
const std::string kStat = "/UENSTAnmeldungBE/Stat_Anzahl_UE/";

// The first location has no index: am(1, "BMG_Name") gives /UENSTAnmeldungBE/BMG/BMG_Name, and
// am(2, "BMG_Name") gives /UENSTAnmeldungBE/BMG[2]/BMG_Name.
std::string am(int n, const std::string& feld) {
  return "/UENSTAnmeldungBE/BMG" + (n == 1 ? std::string() : "[" + std::to_string(n) + "]") + "/" +
         feld;
}

// The valid return without its computation and statistics, plus the given values.
Values mit(const Values& werte) {
  // The old computation and statistics have to go first, since the valid return brings its own
  // figures and they would contradict those of a case. The locations stay in.
  Values values;
  for (const Value& v : gueltigeAnmeldung()) {
    if (v.path.find("/Berechnung_UENST/") == std::string::npos &&
        v.path.find("/Stat_Anzahl_UE/") == std::string::npos) {
      values.push_back(v);
    }
  }
  return values + werte;
}

// Several rules share this text, so a test can tell them apart only by rule id and path. Both are
// part of the expected finding.
constexpr const char* kKorrekt = "Bitte geben Sie die korrekte Summe ein.";
// Compares the entered sum with the sum over the locations. The two rules after it cover the cases
// in which one side is missing, so a missing value is reported as missing and not as a wrong sum.
const RuleText k1013{"/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/UENSTAnmeld_BE_1013",
                     "UENSTAnmeld_BE_1013", kKorrekt};
const RuleText k1026{
    "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/UENSTAnmeld_BE_1026",
    "UENSTAnmeld_BE_1026",
    "Es wurde die Summe der Berechnungsgrundlagen eingegeben, es fehlen jedoch die "
    "Einzelsummen."};
const RuleText k1027{"/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/UENSTAnmeld_BE_1027",
                     "UENSTAnmeld_BE_1027",
                     "Es wurden die Einzelsummen eingegeben, es fehlt jedoch die Summe der "
                     "Berechnungsgrundlagen."};
// The rules on intermediate sums lie one level deeper, below ZwSumme_Par4_Abs1, and their rule
// path has to show that.
const RuleText k1029{
    "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/ZwSumme_Par4_Abs1/"
    "UENSTAnmeld_BE_1029",
    "UENSTAnmeld_BE_1029",
    "Es wurde die Summe der Bemessungsgrundlagen eingegeben, es fehlt jedoch die Angabe der "
    "Zwischensumme der Übernachtungssteuer."};
// Reports the product at 5 %; UENSTAnmeld_BE_1061 reports the one at 7.5 %.
const RuleText k1014{
    "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/ZwSumme_Par4_Abs1/"
    "UENSTAnmeld_BE_1014",
    "UENSTAnmeld_BE_1014", kKorrekt};
const RuleText k1061{
    "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/ZwSumme_Par4_Abs1/"
    "UENSTAnmeld_BE_1061",
    "UENSTAnmeld_BE_1061", kKorrekt};
const RuleText k1067{
    "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/ZwSumme_Par4_Abs2/"
    "UENSTAnmeld_BE_1067",
    "UENSTAnmeld_BE_1067", kKorrekt};
const RuleText k1032{
    "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/ZwSumme_Par4_Abs2/"
    "UENSTAnmeld_BE_1032",
    "UENSTAnmeld_BE_1032",
    "Es wurde die Zwischensumme der Übernachtungssteuer eingegeben, es fehlt jedoch die Summe der "
    "Ersatzbemessungsgrundlagen."};
const RuleText k1017{"/UENSTAnmeldungBE/Berechnung_UENST/Summe_UENST/UENSTAnmeld_BE_1017",
                     "UENSTAnmeld_BE_1017", kKorrekt};
// The pair 1034 and 1035 covers the two directions, tax without intermediate sums and intermediate
// sums without tax. Both are filed on the tax field, even when that is the field left empty.
const RuleText k1034{"/UENSTAnmeldungBE/Berechnung_UENST/Summe_UENST/UENSTAnmeld_BE_1034",
                     "UENSTAnmeld_BE_1034",
                     "Es wurde die zu entrichtende Übernachtungssteuer eingegeben, jedoch keine "
                     "Zwischensumme."};
const RuleText k1035{"/UENSTAnmeldungBE/Berechnung_UENST/Summe_UENST/UENSTAnmeld_BE_1035",
                     "UENSTAnmeld_BE_1035",
                     "Es wurde eine Zwischensumme eingegeben, jedoch nicht die zu entrichtende "
                     "Übernachtungssteuer."};
// Filed on the sum of the second section when the first is 0.00 and the second is empty. An entry
// of 0.00 there satisfies it, so zero and empty are different things to this rule.
const RuleText k1047{"/UENSTAnmeldungBE/Berechnung_UENST/UENSTAnmeld_BE_1047",
                     "UENSTAnmeld_BE_1047",
                     "Sie haben bei der Summe der Bemessungsgrundlage 0,00 eingegeben. Nehmen Sie "
                     "bitte auch eine Eingabe bei der Summe der Übernachtungen vor."};

// The rules of the intermediate sums, the tax to be paid and the zero sums, run on their own,
// so that a case states only its own values.
const std::vector<Support::Rule> kZwischensummen = {
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1047,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1055,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1028,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1029,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1014,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1059,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1060,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1061,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1032,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1033,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1016,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1065,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1066,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1067,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1034,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1035,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1017,
};

// The rules of the sums of tax bases against the locations.
const std::vector<Support::Rule> kSummen = {
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1026,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1027,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1013,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1056,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1057,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1058,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1030,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1031,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1015,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1062,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1063,
    &R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1064,
};

// Computation values over locations without their own sums of tax bases.
Values berechnung(const Values& werte) {
  // Drops the locations' own tax bases, so that no sum over the locations stands against the
  // computation. The filter also runs over the given values: Summe_BMG_Par4_Abs1 passes because it
  // does not contain BMG_Summe_, but a location's BMG_Summe_UE_mit_Aufwand passed in here would
  // vanish. Such values must be added to the result afterwards.
  Values values;
  for (const Value& v : mit(werte)) {
    if (v.path.find("BMG_Summe_") == std::string::npos) values.push_back(v);
  }
  return values;
}

// Products are cut to cents, not rounded to the nearest one: 100.10 * 0.075 = 7.5075 gives 7.50,
// 33.33 * 0.05 = 1.6665 gives 1.66, and 0.13 * 0.075 = 0.00975 gives 0.00. The tax is compared
// with the entered intermediate sums, 7.50 + 1.66 = 9.16. That is why a row with a wrong
// intermediate sum repeats it as the tax: only the product is then reported.
TEST(UenstComputation, SumsIntermediateSumsAndTheTaxAsTheirEntriesSay) {
  // Amounts compare by value, so 7.5 passes for 7.50. A tax of 0.00 still counts as entered:
  // without an intermediate sum it draws 1034 beside 1029. One cent as a sum yields 0.00 as its
  // product, yet does not trigger 1047, which looks at the sum and not at the product.
  const struct {
    const char* name;
    Values values;
    std::vector<Finding> expected;
  } rows[] = {
      {"100.10 at 7.5 % is 7.50",
       berechnung({{kSumme1, "100.10"}, {kZw1, "7.50"}, {kSteuer, "7.50"}}),
       {}},
      {"7.51 is refused",
       berechnung({{kSumme1, "100.10"}, {kZw1, "7.51"}, {kSteuer, "7.51"}}),
       {error(k1061, kZw1)}},
      {"7.5 equals 7.50", berechnung({{kSumme1, "100.10"}, {kZw1, "7.5"}, {kSteuer, "7.50"}}), {}},
      {"33.33 at 5 % is 1.66",
       berechnung({{kSumme1_5, "33.33"}, {kZw1_5, "1.66"}, {kSteuer, "1.66"}}),
       {}},
      {"1.67 is refused",
       berechnung({{kSumme1_5, "33.33"}, {kZw1_5, "1.67"}, {kSteuer, "1.67"}}),
       {error(k1014, kZw1_5)}},
      {"a product below a cent",
       berechnung({{kSumme1, "0.13"}, {kZw1, "0.00"}, {kSteuer, "0.00"}}),
       {}},
      {"second section at 7.5 %",
       berechnung({{kSumme2, "200.00"}, {kZw2, "15.01"}, {kSteuer, "15.01"}}),
       {error(k1067, kZw2)}},
      {"both rates in the tax to be paid",
       berechnung({{kSumme1, "100.10"},
                   {kZw1, "7.50"},
                   {kSumme1_5, "33.33"},
                   {kZw1_5, "1.66"},
                   {kSteuer, "9.16"}}),
       {}},
      {"a wrong tax to be paid",
       berechnung({{kSumme1, "100.10"}, {kZw1, "7.50"}, {kSteuer, "7.60"}}),
       {error(k1017, kSteuer)}},
      {"the tax without intermediate sums",
       berechnung({{kSteuer, "7.50"}}),
       {error(k1034, kSteuer)}},
      {"an intermediate sum without the tax",
       berechnung({{kSumme1, "100.10"}, {kZw1, "7.50"}}),
       {error(k1035, kSteuer)}},
      {"a sum without its intermediate sum",
       berechnung({{kSumme1, "100.10"}, {kSteuer, "0.00"}}),
       {error(k1029, kZw1), error(k1034, kSteuer)}},
      {"an intermediate sum without its sum",
       berechnung({{kZw2, "1.00"}, {kSteuer, "1.00"}}),
       {error(k1032, kZw2)}},
      {"zero in the first section, the second empty",
       berechnung({{kSumme1, "0.00"}, {kZw1, "0.00"}, {kSteuer, "0.00"}}),
       {error(k1047, kSumme2)}},
      {"zero in the first section, zero in the second",
       berechnung({{kSumme1, "0.00"},
                   {kZw1, "0.00"},
                   {kSumme2, "0.00"},
                   {kZw2, "0.00"},
                   {kSteuer, "0.00"}}),
       {}},
      {"one cent in the first section",
       berechnung({{kSumme1, "0.01"}, {kZw1, "0.00"}, {kSteuer, "0.00"}}),
       {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Only the listed rules run, not the whole validator. The expected findings are compared in
    // order, so 1029 has to come before 1034, as it does in the rule list.
    EXPECT_EQ(ruleFindings(Support::checkRules(kZwischensummen, row.values)), row.expected);
  }
}

TEST(UenstComputation, TheSumOfTaxBasesIsTheSumOfTheLocations) {
  // The second location has a name but no tax base. It adds nothing to the sum and does not stop
  // it: 100.00 + 50.50 = 150.50. It also puts a gap before the third location, which must still be
  // counted.
  const Values standorte = {{am(1, "BMG_Summe_UE_mit_Aufwand"), "100.00"},
                            {am(2, "BMG_Name"), "Zwei"},
                            {am(3, "BMG_Summe_UE_mit_Aufwand"), "50.50"}};
  // The locations are added behind berechnung({}), because that function would filter out their
  // tax bases. The last two rows leave out one side each, and both findings are filed on the sum.
  const struct {
    const char* name;
    Values values;
    std::vector<Finding> expected;
  } rows[] = {
      {"150.50 over 100.00, none and 50.50",
       berechnung({}) + standorte + Values{{kSumme1, "150.50"}},
       {}},
      {"150.00 is refused",
       berechnung({}) + standorte + Values{{kSumme1, "150.00"}},
       {error(k1013, kSumme1)}},
      {"the sum without a location's value",
       berechnung({{kSumme1, "10.00"}}),
       {error(k1026, kSumme1)}},
      {"a location's value without the sum", berechnung({}) + standorte, {error(k1027, kSumme1)}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Runs the rules on sums alone, so the missing intermediate sums and tax of these rows raise
    // no findings.
    EXPECT_EQ(ruleFindings(Support::checkRules(kSummen, row.values)), row.expected);
  }
}

// Through the real validator, as the vector states it.
TEST(UenstComputation, RoundedDownIntermediateSumThroughCheckAll) {
  // The innermost call comes first. The location, the sum and the intermediate sum are set to
  // agree with one another: 100.10 at the location, 100.10 as the sum and 7.50 as its product.
  const Values valid =
      with(with(with(gueltigeAnmeldung(), am(1, "BMG_Summe_UE_mit_Aufwand"), "100.10"), kSumme1,
                "100.10"),
           kZw1, "7.50");
  const Values ok = with(valid, kSteuer, "7.50");
  EXPECT_EQ(findingsOf(Support::check(ok, 0), "UENSTAnmeld_BE_1061"), std::vector<Finding>{});
  // The tax moves along with the intermediate sum, so the two agree and the wrong product is what
  // remains to be found.
  const Values falsch = with(with(ok, kZw1, "7.51"), kSteuer, "7.51");
  // Looks at a single rule id, because checkAll runs the other rules of the return as well.
  EXPECT_EQ(findingsOf(Support::check(falsch, 0), "UENSTAnmeld_BE_1061"),
            std::vector<Finding>{error(k1061, kZw1)});
}

// The first three rules of this block report a wrong number; those from 1036 to 1041 report that
// one side is missing, in pairs for the two directions.
const RuleText k1018{"/UENSTAnmeldungBE/Stat_Anzahl_UE/UENSTAnmeld_BE_1018", "UENSTAnmeld_BE_1018",
                     kKorrekt};
const RuleText k1019{"/UENSTAnmeldungBE/Stat_Anzahl_UE/UENSTAnmeld_BE_1019", "UENSTAnmeld_BE_1019",
                     kKorrekt};
const RuleText k1020{"/UENSTAnmeldungBE/Stat_Anzahl_UE/UENSTAnmeld_BE_1020", "UENSTAnmeld_BE_1020",
                     kKorrekt};
const RuleText k1036{"/UENSTAnmeldungBE/Stat_Anzahl_UE/UENSTAnmeld_BE_1036", "UENSTAnmeld_BE_1036",
                     "Es wurde die Anzahl der steuerpflichtigen Übernachtungen eingegeben, es "
                     "fehlt jedoch die Gesamtzahl der steuerpflichtigen Übernachtungen."};
const RuleText k1037{"/UENSTAnmeldungBE/Stat_Anzahl_UE/UENSTAnmeld_BE_1037", "UENSTAnmeld_BE_1037",
                     "Es wurde die Gesamtzahl der steuerpflichtigen Übernachtungen eingegeben, es "
                     "fehlt jedoch die Anzahl der steuerpflichtigen Übernachtungen."};
const RuleText k1038{"/UENSTAnmeldungBE/Stat_Anzahl_UE/UENSTAnmeld_BE_1038", "UENSTAnmeld_BE_1038",
                     "Es wurde die Anzahl der Übernachtungen mit glaubhaft gemachtem beruflichen "
                     "Aufwand eingegeben, es fehlt jedoch die Bemessungsgrundlage dazu."};
const RuleText k1039{"/UENSTAnmeldungBE/Stat_Anzahl_UE/UENSTAnmeld_BE_1039", "UENSTAnmeld_BE_1039",
                     "Es wurde die Bemessungsgrundlage eingegeben, es fehlt jedoch die Anzahl der "
                     "Übernachtungen mit glaubhaft gemachtem beruflichen Aufwand."};
// This rule and 1041 tie the total to its two parts. One of the parts is enough: a total of 15
// with 15 taxable stays and no professional ones passes.
const RuleText k1040{
    "/UENSTAnmeldungBE/Stat_Anzahl_UE/UENSTAnmeld_BE_1040", "UENSTAnmeld_BE_1040",
    "Es wurde die Gesamtzahl der Übernachtungen eingegeben, es fehlen jedoch Angaben zur Anzahl "
    "der steuerpflichtigen Übernachtungen beziehungsweise zur Anzahl der Übernachtungen mit "
    "glaubhaft gemachtem beruflichen Aufwand."};
const RuleText k1041{
    "/UENSTAnmeldungBE/Stat_Anzahl_UE/UENSTAnmeld_BE_1041", "UENSTAnmeld_BE_1041",
    "Es wurden die Anzahl der steuerpflichtigen Übernachtungen beziehungsweise die Anzahl der "
    "Übernachtungen mit glaubhaft gemachtem beruflichen Aufwand eingegeben, es fehlt jedoch die "
    "Angabe der Gesamtzahl der Übernachtungen."};
const RuleText k1048{
    "/UENSTAnmeldungBE/Stat_Anzahl_UE/UENSTAnmeld_BE_1048", "UENSTAnmeld_BE_1048",
    "Bei den Angaben zur Zehn-Betten-Grenze kann nur eine Eingabe gemacht werden."};

TEST(UenstStatistics, CountsAgreeWithTheLocationsAndTheirTotal) {
  // The whole validator runs in this test, so the findings are narrowed to the statistics rules. A
  // new statistics rule has to be added here, or its findings go unnoticed.
  const std::set<std::string> ids = {
      "UENSTAnmeld_BE_1018", "UENSTAnmeld_BE_1019", "UENSTAnmeld_BE_1020", "UENSTAnmeld_BE_1036",
      "UENSTAnmeld_BE_1037", "UENSTAnmeld_BE_1038", "UENSTAnmeld_BE_1039", "UENSTAnmeld_BE_1040",
      "UENSTAnmeld_BE_1041", "UENSTAnmeld_BE_1048"};
  // Two locations with 10 and 5 taxable stays; the valid return's own location is replaced.
  const auto zwei = [](const Values& werte) {
    Values values;
    for (const Value& v : mit({})) {
      // Matches the location without an index, that is the first one; a path with BMG[2] would not
      // match. It has to be removed before am(1, ...) is added, or the same path would stand in
      // the list twice.
      if (v.path.find("/BMG/") == std::string::npos) values.push_back(v);
    }
    return values +
           Values{{am(1, "BMG_Name"), "Eins"},
                  {am(1, "BMG_Anschrift"), "A"},
                  {am(1, "BMG_Anzahl_stpfl_UE_gesamt"), "10"},
                  {am(2, "BMG_Name"), "Zwei"},
                  {am(2, "BMG_Anschrift"), "B"},
                  {am(2, "BMG_Anzahl_stpfl_UE_gesamt"), "5"}} +
           werte;
  };
  const std::string s = kStat + "Stat_Anzahl_stpfl_UE";
  const std::string p = kStat + "Stat_Anzahl_berufl_UE";
  const std::string g = kStat + "Stat_Gesamtzahl_UE";
  const std::string ueber = kStat + "Ueberschreitung_Bettengrenze";
  // The count must equal the locations' totals, 10 + 5 = 15, and the total must equal taxable plus
  // professional stays, 15 + 5 = 20. The row with 14 uses 14 as the total too, so the total agrees
  // and only 1018 is left. A total without either count gives two findings, since the locations'
  // totals also miss their count.
  const struct {
    const char* name;
    Values values;
    std::vector<Finding> expected;
  } rows[] = {
      {"15 over 10 and 5", zwei({{s, "15"}, {g, "15"}}), {}},
      {"14 is refused", zwei({{s, "14"}, {g, "14"}}), {error(k1018, s)}},
      {"a count without the locations' totals",
       without(mit({{s, "3"}, {g, "3"}}), am(1, "BMG_Anzahl_stpfl_UE_gesamt")),
       {error(k1036, s)}},
      {"the locations' totals without the count", zwei({}), {error(k1037, s)}},
      {"professional stays without the locations'",
       zwei({{s, "15"}, {p, "2"}, {g, "17"}}),
       {error(k1038, p)}},
      {"the locations' professional stays without the count",
       zwei({{s, "15"}, {g, "15"}, {am(1, "BMG_Anzahl_UE_berufl"), "2"}}),
       {error(k1039, p)}},
      {"total 20 of 15 and 5",
       zwei({{s, "15"}, {p, "5"}, {g, "20"}, {am(2, "BMG_Anzahl_UE_berufl"), "5"}}),
       {}},
      {"total 20 of 15 without professional stays",
       zwei({{s, "15"}, {g, "20"}}),
       {error(k1020, g)}},
      {"a total without either count", zwei({{g, "15"}}), {error(k1037, s), error(k1040, g)}},
      {"a count without the total", zwei({{s, "15"}}), {error(k1041, g)}},
      {"both ten-bed answers",
       zwei({{s, "15"}, {g, "15"}, {ueber, "X"}, {kStat + "Unterschreitung_Bettengrenze", "X"}}),
       {error(k1048, ueber)}},
      {"one ten-bed answer", zwei({{s, "15"}, {g, "15"}, {ueber, "X"}}), {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Kind 0 runs the errors only, and the expected findings must come in the order the rules run:
    // 1037 before 1040.
    EXPECT_EQ(findingsOf(Support::check(row.values, 0), ids), row.expected);
  }
}

}  // namespace
}  // namespace vopa_uenstanmeldungbe_3
