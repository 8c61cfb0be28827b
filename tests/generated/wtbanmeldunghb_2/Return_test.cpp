// The tax office, the tax number, the period, the return's figures and the presence of sites,
// through checkAll of the real validator over blocks that differ from the valid return in what
// each case names; the office rule that the value list keeps from real data on a data context
// without the formal check.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/wtbanmeldunghb_2/support/DatasetTestSupport.h"

namespace vopa_wtbanmeldunghb_2 {
namespace {

using namespace testing;

const std::string kFinanzamt = "/WTBAnmeldungHB/Finanzamt";
const std::string kTestFA = "/WTBAnmeldungHB/TestFA";
const std::string kStNr = "/WTBAnmeldungHB/Besteuerungszeitraum/Steuernummer";
const std::string kZeitraum = "/WTBAnmeldungHB/Besteuerungszeitraum/Zeitraum";
const std::string kBildschirme = "/WTBAnmeldungHB/Anmeldung/Anzahl_Bildschirme";
const std::string kSteuer = "/WTBAnmeldungHB/Anmeldung/Wettbuerosteuer";

const RuleText k1001{"/WTBAnmeldungHB/Besteuerungszeitraum/WTBAnmeld_HB_1001", "WTBAnmeld_HB_1001",
                     "Bitte tragen Sie die Ihnen vom Finanzamt mitgeteilte Steuernummer ein."};
const RuleText k1002{"/WTBAnmeldungHB/Besteuerungszeitraum/WTBAnmeld_HB_1002", "WTBAnmeld_HB_1002",
                     "Bitte tragen Sie den Monat und das Jahr ein."};
const RuleText k1003{"/WTBAnmeldungHB/Anmeldung/WTBAnmeld_HB_1003", "WTBAnmeld_HB_1003",
                     "Bitte tragen Sie die Anzahl der Bildschirme ein."};
const RuleText k1004{"/WTBAnmeldungHB/Anmeldung/WTBAnmeld_HB_1004", "WTBAnmeld_HB_1004",
                     "Bitte tragen Sie die zu entrichtende Wettbürosteuer ein."};
const RuleText k1008{"/WTBAnmeldungHB/WTBAnmeld_HB_1008_vopa", "WTBAnmeld_HB_1008_vopa",
                     "Bitte geben Sie das Finanzamt an."};
const RuleText k1009{"/WTBAnmeldungHB/WTBAnmeld_HB_1009", "WTBAnmeld_HB_1009",
                     "Bitte machen Sie Angaben zu den Aufstellorten."};
const RuleText k1010{"/WTBAnmeldungHB/Besteuerungszeitraum/WTBAnmeld_HB_1010", "WTBAnmeld_HB_1010",
                     "Es ist nur eine Abgabe mit einer Steuernummer vom Finanzamt Bremen möglich."};

const std::set<std::string> kIds = {
    "WTBAnmeld_HB_1001",      "WTBAnmeld_HB_1002", "WTBAnmeld_HB_1003", "WTBAnmeld_HB_1004",
    "WTBAnmeld_HB_1008_vopa", "WTBAnmeld_HB_1009", "WTBAnmeld_HB_1010", "WTBAnmeld_HB_1304"};

TEST(WtbReturn, ReportsTheMissingFiguresTheOfficeAndTheTaxNumber) {
  const Values ohneFA = without(validReturn(), kFinanzamt);
  const struct {
    const char* name;
    Values values;
    std::vector<Finding> expected;
  } rows[] = {
      {"valid return", validReturn(), {}},
      {"no tax number", without(validReturn(), kStNr), {error(k1001, kStNr)}},
      {"no period", without(validReturn(), kZeitraum), {error(k1002, kZeitraum)}},
      // The totals then have no value to compare with the sites.
      {"no screens", without(validReturn(), kBildschirme), {error(k1003, kBildschirme)}},
      {"no tax", without(validReturn(), kSteuer), {error(k1004, kSteuer)}},
      {"neither office", ohneFA, {error(k1008, kTestFA)}},
      {"both offices", with(validReturn(), kTestFA, "2497"), {error(k1008, kTestFA)}},
      {"the test office alone", with(ohneFA, kTestFA, "2497"), {}},
      {"number of the test office", with(validReturn(), kStNr, "2497012345672"), {}},
      {"number of another Bremen office",
       with(validReturn(), kStNr, "2457012345677"),
       {error(k1010, kStNr)}},
      {"no site at all", withoutSites(validReturn()), {error(k1009, kFinanzamt)}},
      {"one site among fifty is enough",
       withoutSites(validReturn()) + Values{{atSite(50, "Anschrift"), "Am Markt 1"}},
       {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(findingsOf(Support::check(row.values, 0), kIds), row.expected);
  }
}

// The sites without a main form: the site rule asks for the main form's occurrence first.
TEST(WtbReturn, SitesWithoutAMainFormAreNotAskedForTheirMainForm) {
  Values sites;
  for (const Value& v : validReturn()) {
    if (v.path.starts_with("/WTBAnmeldungHBA1/")) sites.push_back(v);
  }
  const ValidationRun run = Support::check(sites, 0);
  EXPECT_EQ(findingsOf(run, "WTBAnmeld_HB_1009"), std::vector<Finding>{});
  EXPECT_EQ(findingsOf(run, "WTBAnmeld_HB_1001"), std::vector<Finding>{error(k1001, kStNr)});
}

// The value list of "Finanzamt" holds "2460" alone and the tax number check knows only the
// offices of Bremen, so these cases reach the rules only without the formal check.
TEST(WtbReturn, OfficeAndTaxNumberRulesOnDataTheFormalCheckStops) {
  using R = R_vopa_wtbanmeldunghb_2;
  const struct {
    const char* field;
    const char* value;
    Unchecked::Rule rule;
    std::vector<std::string> expected;
  } rows[] = {
      {"Finanzamt",
       "2497",
       &R::rkz_WTBAnmeld_HB_1304,
       {"F WTBAnmeld_HB_1304 /WTBAnmeldungHB/Finanzamt"}},
      {"Finanzamt", "2460", &R::rkz_WTBAnmeld_HB_1304, {}},
      {"TestFA", "2497", &R::rkz_WTBAnmeld_HB_1304, {}},
      {"Steuernummer",
       "2461012345678",
       &R::rkz_WTBAnmeld_HB_1010,
       {"F WTBAnmeld_HB_1010 /WTBAnmeldungHB/Besteuerungszeitraum/Steuernummer"}},
      {"Steuernummer", "2460", &R::rkz_WTBAnmeld_HB_1010, {}},
      // Shorter than four characters: an empty head, which no comparison holds for.
      {"Steuernummer", "246", &R::rkz_WTBAnmeld_HB_1010, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.field) + "=" + row.value);
    Unchecked run;
    run.store(row.field, row.value);
    EXPECT_EQ(run.run(row.rule), row.expected);
  }
}

// The office rule reads "Finanzamt" alone; the office from the value list passes it in a real
// transfer, and an office outside the list is a formal error, not a finding of the rule.
TEST(WtbReturn, AnOfficeOutsideTheValueListIsAFormalErrorOnly) {
  const ValidationRun run = Support::check(with(validReturn(), kFinanzamt, "2497"), 0);
  EXPECT_EQ(findingsOf(run, "WTBAnmeld_HB_1304"), std::vector<Finding>{});
  ASSERT_EQ(run.findings.size(), 1u);
  EXPECT_EQ(run.findings[0].rulePath, "formalePruefung");
  EXPECT_EQ(run.findings[0].field, kFinanzamt);
}

}  // namespace
}  // namespace vopa_wtbanmeldunghb_2
