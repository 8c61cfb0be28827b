// The sites of annex A1: each filled site complete, with an address where it has screens, and
// its tax its screens times 60; through checkAll of the real validator.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/wtbanmeldunghb_2/support/DatasetTestSupport.h"

namespace vopa_wtbanmeldunghb_2 {
namespace {

using namespace testing;

const RuleText k1005{"/WTBAnmeldungHBA1/Aufstellorte/WTBAnmeld_HB_1005", "WTBAnmeld_HB_1005",
                     "Bitte geben Sie die Anschrift des Aufstellorts an."};
const RuleText k1006{"/WTBAnmeldungHBA1/Aufstellorte/WTBAnmeld_HB_1006", "WTBAnmeld_HB_1006",
                     "Bitte geben Sie die Anzahl der Bildschirme an."};
const RuleText k1007{"/WTBAnmeldungHBA1/Aufstellorte/WTBAnmeld_HB_1007", "WTBAnmeld_HB_1007",
                     "Bitte geben Sie die aus den Bildschirmen ermittelte Wettbürosteuer an."};
const RuleText k1303{"/WTBAnmeldungHBA1/Aufstellorte/WTBAnmeld_HB_1303", "WTBAnmeld_HB_1303",
                     "Die Summe der Wettbürosteuer stimmt nicht mit dem errechneten Wert überein."};

const std::set<std::string> kIds = {"WTBAnmeld_HB_1005", "WTBAnmeld_HB_1006", "WTBAnmeld_HB_1007",
                                    "WTBAnmeld_HB_1303"};

// Site n with those of its values that are not empty.
Values site(int n, const std::string& address, const std::string& screens, const std::string& tax) {
  Values values;
  if (!address.empty()) values.push_back({atSite(n, "Anschrift"), address});
  if (!screens.empty()) values.push_back({atSite(n, "Anzahl_Bildschirme"), screens});
  if (!tax.empty()) values.push_back({atSite(n, "Wettbuerosteuer"), tax});
  return values;
}

TEST(WtbSites, EachSiteIsCompleteAndTaxedAtSixtyPerScreen) {
  const struct {
    const char* name;
    Values sites;
    std::vector<Finding> expected;
  } rows[] = {
      {"two screens taxed 120", site(1, "Am Wall 1", "2", "120"), {}},
      {"two screens taxed 121",
       site(1, "Am Wall 1", "2", "121"),
       {error(k1303, atSite(1, "Wettbuerosteuer"))}},
      {"the second site taxed wrong",
       site(1, "Am Wall 1", "1", "60") + site(2, "Am Wall 2", "2", "121"),
       {error(k1303, atSite(2, "Wettbuerosteuer"))}},
      {"no screens taxed 0", site(1, "Am Wall 1", "0", "0"), {}},
      {"no screens and no address", site(1, "", "0", "0"), {}},
      {"one screen and no address", site(1, "", "1", "60"), {error(k1005, atSite(1, "Anschrift"))}},
      {"an address alone",
       site(1, "Am Wall 1", "", ""),
       {error(k1006, atSite(1, "Anzahl_Bildschirme")), error(k1007, atSite(1, "Wettbuerosteuer"))}},
      // Without a screen count neither the address rule nor the tax rule has anything to test.
      {"a tax alone", site(1, "", "", "60"), {error(k1006, atSite(1, "Anzahl_Bildschirme"))}},
      {"screens without tax",
       site(3, "Am Wall 3", "2", ""),
       {error(k1007, atSite(3, "Wettbuerosteuer"))}},
      {"no site", {}, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Values values = withoutSites(validReturn()) + row.sites;
    EXPECT_EQ(findingsOf(Support::check(values, 0), kIds), row.expected);
  }
}

// Only the first 50 sites are visited; the 51st is a formal error of the occurrence count.
TEST(WtbSites, SitesBeyondTheFiftiethAreNotVisited) {
  Values sites;
  for (int n = 1; n <= 51; ++n) sites.push_back({atSite(n, "Anschrift"), "Am Markt"});
  const std::vector<Finding> found =
      findingsOf(Support::check(withoutSites(validReturn()) + sites, 0), "WTBAnmeld_HB_1006");
  ASSERT_EQ(found.size(), 50u);
  EXPECT_EQ(found.back().field, atSite(50, "Anzahl_Bildschirme"));
}

// A site rule handed an occurrence of the annex other than the first looks at nothing.
TEST(WtbSites, AContextIndexOutsideTheAnnexLeavesTheSiteRulesSilent) {
  using R = R_vopa_wtbanmeldunghb_2;
  for (const auto rule : {&R::rkz_WTBAnmeld_HB_1005, &R::rkz_WTBAnmeld_HB_1006,
                          &R::rkz_WTBAnmeld_HB_1007, &R::rkz_WTBAnmeld_HB_1303}) {
    Unchecked run;
    run.store("Anzahl_Bildschirme_1", "2");
    run.store("Wettbuerosteuer_1", "121");
    EXPECT_EQ(run.run(rule, {2}), std::vector<std::string>{});
  }
  Unchecked run;
  run.store("Anzahl_Bildschirme_1", "2");
  run.store("Wettbuerosteuer_1", "121");
  EXPECT_EQ(run.run(&R::rkz_WTBAnmeld_HB_1303, {1}),
            std::vector<std::string>{
                "F WTBAnmeld_HB_1303 /WTBAnmeldungHBA1/Aufstellorte/Wettbuerosteuer"});
}

// The comparison is exact: a tax written with cents, which the whole-euro format keeps from a
// transfer, equals its screens times 60 when the cents are zero.
TEST(WtbSites, TheTaxIsComparedExactlyWithTheScreensTimesSixty) {
  const struct {
    const char* tax;
    bool reported;
  } rows[] = {{"120", false}, {"120.00", false}, {"120.01", true}, {"119", true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.tax);
    Unchecked run;
    run.store("Anzahl_Bildschirme_1", "2");
    run.store("Wettbuerosteuer_1", row.tax);
    EXPECT_EQ(run.run(&R_vopa_wtbanmeldunghb_2::rkz_WTBAnmeld_HB_1303).size(),
              row.reported ? 1u : 0u);
  }
}

// A screen count that is no number (only possible without the formal check) ends the tax rule
// with one evaluation error on its own field, however many sites carry such a count.
TEST(WtbSites, AScreenCountThatIsNoNumberEndsTheTaxRuleOnce) {
  Unchecked run;
  for (int n = 1; n <= 3; ++n) {
    run.storeAt("Anzahl_Bildschirme_1", {1, n, 1}, n == 1 ? "2" : "zwei");
    run.storeAt("Wettbuerosteuer_1", {1, n, 1}, "120");
  }
  EXPECT_EQ(run.run(&R_vopa_wtbanmeldunghb_2::rkz_WTBAnmeld_HB_1303),
            std::vector<std::string>{
                "F WTBAnmeld_HB_1303 /WTBAnmeldungHBA1/Aufstellorte/Wettbuerosteuer"});
}

}  // namespace
}  // namespace vopa_wtbanmeldunghb_2
