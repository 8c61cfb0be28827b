// The screens and the tax of the main form against their totals over the sites, through
// checkAll of the real validator.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/generated/wtbanmeldunghb_2/support/DatasetTestSupport.h"

namespace vopa_wtbanmeldunghb_2 {
namespace {

using namespace testing;

const std::string kBildschirme = "/WTBAnmeldungHB/Anmeldung/Anzahl_Bildschirme";
const std::string kSteuer = "/WTBAnmeldungHB/Anmeldung/Wettbuerosteuer";

// Both sum rules report at the main form's figure, never at a site, even where the change was made
// in a site.
const RuleText k1301{"/WTBAnmeldungHB/Anmeldung/WTBAnmeld_HB_1301", "WTBAnmeld_HB_1301",
                     "Die Anzahl der Bildschirme auf der Anlage stimmt nicht mit der Anzahl der "
                     "Bildschirme hier überein."};
const RuleText k1302{"/WTBAnmeldungHB/Anmeldung/WTBAnmeld_HB_1302", "WTBAnmeld_HB_1302",
                     "Die zu entrichtende Wettbürosteuer muss mit der Summe der Eintragungen der "
                     "Anlage übereinstimmen."};

// Many rows break other rules on the way: a site raised to 5 screens no longer fits its tax of
// 180, and a main form without figures is reported as incomplete. The filter keeps such findings
// out of the comparison.
const std::set<std::string> kIds = {"WTBAnmeld_HB_1301", "WTBAnmeld_HB_1302"};

// The valid return has sites of 3 and 4 screens taxed 180 and 240.
TEST(WtbSums, TheMainFormEqualsTheTotalsOverTheSites) {
  // Starting totals are 3 + 4 = 7 screens and 180 + 240 = 420 tax, and each row departs from
  // these.
  const Values valid = validReturn();
  // The rule compares only when the main form has the figure and at least one site does: 9 screens
  // and a tax of 999 pass when no site has either. In the last row the fifth site makes 8 screens,
  // which the main form matches, but 480 tax against its 420, so only the tax is reported. The gap
  // at sites 3 and 4 does not end the sum.
  const struct {
    const char* name;
    Values values;
    std::vector<Finding> expected;
  } rows[] = {
      {"3 and 4 screens, 7 on the main form", valid, {}},
      {"8 on the main form", with(valid, kBildschirme, "8"), {error(k1301, kBildschirme)}},
      {"tax 421 on the main form", with(valid, kSteuer, "421"), {error(k1302, kSteuer)}},
      // A site without the figure adds nothing to its total.
      {"the second site without screens, 3 on the main form",
       with(without(valid, atSite(2, "Anzahl_Bildschirme")), kBildschirme, "3"),
       {}},
      {"the second site without tax, 180 on the main form",
       with(without(valid, atSite(2, "Wettbuerosteuer")), kSteuer, "180"),
       {}},
      {"no site with screens or tax",
       with(with(without(without(without(without(valid, atSite(1, "Anzahl_Bildschirme")),
                                         atSite(2, "Anzahl_Bildschirme")),
                                 atSite(1, "Wettbuerosteuer")),
                         atSite(2, "Wettbuerosteuer")),
                 kBildschirme, "9"),
            kSteuer, "999"),
       {}},
      {"no figures on the main form",
       without(without(with(valid, atSite(1, "Anzahl_Bildschirme"), "5"), kBildschirme), kSteuer),
       {}},
      {"a site beyond the first ones counts",
       with(valid + Values{{atSite(5, "Anschrift"), "Am Markt 5"},
                           {atSite(5, "Anzahl_Bildschirme"), "1"},
                           {atSite(5, "Wettbuerosteuer"), "60"}},
            kBildschirme, "8"),
       {error(k1302, kSteuer)}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Kind 0 is enough, since both rules are errors of the document list.
    EXPECT_EQ(findingsOf(Support::check(row.values, 0), kIds), row.expected);
  }
}

}  // namespace
}  // namespace vopa_wtbanmeldunghb_2
