/*
 * Checks the entry rules of the tax bands: a band that is given at all must carry its number of
 * stays and, where it has a tax element, its tax as well. One table describes the bands, and from
 * it come the rule list that is run, the ids used for filtering and the expected findings. The
 * first two tests hand that rule list to the support code with small sets of values. The last test
 * lets the validator choose its own rules over a complete return and keeps only the findings of
 * these ids.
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

// Expected from the band 10 rules, which have a single field to ask for. Both texts are compared
// verbatim, so a reworded message has to be changed here too.
const char* const kAnzahlFehlt = "Bitte geben Sie die Anzahl der Übernachtungen an.";
// One text serves both directions: tax without number and number without tax.
const char* const kGemeinsam =
    "Bitte geben Sie die Anzahl der Übernachtungen und die Summe der Steuer gemeinsam an.";

// One row per entry rule. The table fills the pointers with string literals, so nothing has to be
// freed.
struct Band {
  Support::Rule regel;
  const char* ruleId;
  const char* container;
  // Check for null before building a path from it; appending a null pointer to a std::string is
  // undefined.
  const char* summe;  // the tax element, null for band 10
};

// The row order matters: the rules run in this order and findings are compared as ordered lists.
// Each group starts with its band 10 row, the one without a tax element.
const std::vector<Band> kBaender = {
    {&R::rkz_KTTAnmeldHH_1008, "KTTAnmeldHH_1008", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_10",
     nullptr},
    {&R::rkz_KTTAnmeldHH_1009, "KTTAnmeldHH_1009", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_25",
     "SummeUE"},
    {&R::rkz_KTTAnmeldHH_1010, "KTTAnmeldHH_1010", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_50",
     "SummeUE"},
    {&R::rkz_KTTAnmeldHH_1011, "KTTAnmeldHH_1011", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_100",
     "SummeUE"},
    {&R::rkz_KTTAnmeldHH_1012, "KTTAnmeldHH_1012", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_150",
     "SummeUE"},
    {&R::rkz_KTTAnmeldHH_1013, "KTTAnmeldHH_1013", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_200",
     "SummeUE"},
    {&R::rkz_KTTAnmeldHH_1014, "KTTAnmeldHH_1014", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_250",
     "SummeUE"},
    {&R::rkz_KTTAnmeldHH_1015, "KTTAnmeldHH_1015", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_300",
     "SummeUE"},
    {&R::rkz_KTTAnmeldHH_1016, "KTTAnmeldHH_1016", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_350",
     "SummeUE"},
    {&R::rkz_KTTAnmeldHH_1017, "KTTAnmeldHH_1017", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_400",
     "SummeUE"},
    {&R::rkz_KTTAnmeldHH_1018, "KTTAnmeldHH_1018", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_400_plus",
     "SummeUE"},
    {&R::rkz_KTTAnmeldHH_1019, "KTTAnmeldHH_1019", "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_ErsatzBMG",
     "SummeUE"},
    {&R::rkz_KTTAnmeldHH_1030, "KTTAnmeldHH_1030", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_10",
     nullptr},
    {&R::rkz_KTTAnmeldHH_1031, "KTTAnmeldHH_1031", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_25",
     "SummeUE25"},
    {&R::rkz_KTTAnmeldHH_1032, "KTTAnmeldHH_1032", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_50",
     "SummeUE25"},
    {&R::rkz_KTTAnmeldHH_1033, "KTTAnmeldHH_1033", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_100",
     "SummeUE25"},
    {&R::rkz_KTTAnmeldHH_1034, "KTTAnmeldHH_1034", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_150",
     "SummeUE25"},
    {&R::rkz_KTTAnmeldHH_1035, "KTTAnmeldHH_1035", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_200",
     "SummeUE25"},
    {&R::rkz_KTTAnmeldHH_1036, "KTTAnmeldHH_1036", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_250",
     "SummeUE25"},
    {&R::rkz_KTTAnmeldHH_1037, "KTTAnmeldHH_1037", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_300",
     "SummeUE25"},
    {&R::rkz_KTTAnmeldHH_1038, "KTTAnmeldHH_1038", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_350",
     "SummeUE25"},
    {&R::rkz_KTTAnmeldHH_1039, "KTTAnmeldHH_1039", "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_400",
     "SummeUE25"},
    {&R::rkz_KTTAnmeldHH_1040, "KTTAnmeldHH_1040",
     "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_400_plus", "SummeUE25"},
    {&R::rkz_KTTAnmeldHH_1041, "KTTAnmeldHH_1041",
     "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_ErsatzBMG", "SummeUE25"},
};

// Keeps the table's order, which the test over both groups relies on.
std::vector<Support::Rule> alleEintragsregeln() {
  std::vector<Support::Rule> regeln;
  for (const Band& b : kBaender) regeln.push_back(b.regel);
  return regeln;
}

// Serves as a filter for runs in which other rules report as well.
std::set<std::string> regelIds() {
  std::set<std::string> ids;
  for (const Band& b : kBaender) ids.insert(b.ruleId);
  return ids;
}

// Each band on its own while all 24 rules run: only the band's own rule may report, always at
// the number of stays, also when it is the tax that is missing. Values 0 are given values; the
// rules test presence only. Band 10 has no tax, so its rows without a number but with a tax
// give the band no value at all.
TEST(BandEntryRules, AGivenBandNeedsItsNumberAndFromBand25OnItsTax) {
  // Each row carries two expectations, because the same input can be fine for band 10 and
  // incomplete for the others. "number only" is the plain example: with "3" and no tax, band 10 is
  // silent and band 25 reports.
  const struct {
    const char* label;
    bool leererContainer;  // the band container delivered without a field
    const char* anzahl;    // null: not given
    const char* summe;
    bool meldetBand10;
    bool meldetAndere;
  } cases[] = {
      {"band not given", false, nullptr, nullptr, false, false},
      {"number and tax", false, "3", "1.50", false, false},
      {"number and tax 0", false, "0", "0.00", false, false},
      {"tax only", false, nullptr, "1.50", false, true},
      {"number only", false, "3", nullptr, false, true},
      {"empty band container", true, nullptr, nullptr, true, true},
  };
  for (const Band& band : kBaender) {
    const std::string container = band.container;
    const bool band10 = band.summe == nullptr;
    for (const auto& c : cases) {
      Values werte;
      // A value on the container path itself makes the band present while its fields stay absent.
      if (c.leererContainer) werte.push_back({container, "x"});
      if (c.anzahl != nullptr) werte.push_back({container + "/AnzUe", c.anzahl});
      // For band 10 the tax is left out, so "tax only" becomes the same input as "band not given"
      // and must stay silent.
      if (c.summe != nullptr && !band10) werte.push_back({container + "/" + band.summe, c.summe});
      std::vector<Finding> erwartet;
      if (band10 ? c.meldetBand10 : c.meldetAndere) {
        // The finding's path is the container plus the rule id, while the reported field is the
        // number of stays, even in the row where only the tax is missing.
        erwartet.push_back({container + "/" + band.ruleId, band.ruleId, container + "/AnzUe",
                            band10 ? kAnzahlFehlt : kGemeinsam, true});
      }
      // The whole list is compared, so a report from another band's rule fails the row just as a
      // missing one does.
      EXPECT_EQ(Support::checkRules(alleEintragsregeln(), werte).findings, erwartet)
          << band.ruleId << ": " << c.label;
    }
  }
}

// Incomplete bands in both groups report each under its own rule, in the order the rules run.
TEST(BandEntryRules, IncompleteBandsOfBothGroupsReportEachUnderItsOwnRule) {
  const std::string g1 = "/Anmeldung_der_KTT/Stpfl_UE/";
  const std::string g2 = "/Anmeldung_der_KTT/Stpfl_UE_V3/";
  // Stpfl_UE_50 has both values and must stay silent. Stpfl_UE25_25 is delivered before
  // Stpfl_UE25_10 but is expected after it, which shows that the order follows the rules and not
  // the input.
  const ValidationRun lauf =
      Support::checkRules(alleEintragsregeln(), {{g1 + "Stpfl_UE_25/SummeUE", "1.50"},
                                                 {g1 + "Stpfl_UE_50/AnzUe", "2"},
                                                 {g1 + "Stpfl_UE_50/SummeUE", "2.00"},
                                                 {g2 + "Stpfl_UE25_25/AnzUe", "4"},
                                                 {g2 + "Stpfl_UE25_10", "x"}});
  EXPECT_EQ(lauf.findings,
            (std::vector<Finding>{{g1 + "Stpfl_UE_25/KTTAnmeldHH_1009", "KTTAnmeldHH_1009",
                                   g1 + "Stpfl_UE_25/AnzUe", kGemeinsam, true},
                                  {g2 + "Stpfl_UE25_10/KTTAnmeldHH_1030", "KTTAnmeldHH_1030",
                                   g2 + "Stpfl_UE25_10/AnzUe", kAnzahlFehlt, true},
                                  {g2 + "Stpfl_UE25_25/KTTAnmeldHH_1031", "KTTAnmeldHH_1031",
                                   g2 + "Stpfl_UE25_25/AnzUe", kGemeinsam, true}}));
}

// The validator itself over a complete return: the entry rules speak from its own rule lists,
// beside whatever else a change makes the other rules say.
TEST(BandEntryRules, ReportFromTheRuleListsOfTheRealValidator) {
  const std::string b100 = "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_100";
  const std::string b25 = "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_25";
  // Removing the number from a band that still has its tax, and adding a tax to a band without a
  // number, both lead to the joint message, once in each group.
  const struct {
    const char* label;
    Values werte;
    std::vector<Finding> erwartet;
  } cases[] = {
      {"complete return", gueltigeAnmeldung(), {}},
      {"band without its number",
       without(gueltigeAnmeldung(), b100 + "/AnzUe"),
       {{b100 + "/KTTAnmeldHH_1033", "KTTAnmeldHH_1033", b100 + "/AnzUe", kGemeinsam, true}}},
      {"band 25 with its tax only",
       with(gueltigeAnmeldung(), b25 + "/SummeUE", "1.50"),
       {{b25 + "/KTTAnmeldHH_1009", "KTTAnmeldHH_1009", b25 + "/AnzUe", kGemeinsam, true}}},
  };
  for (const auto& c : cases) {
    // Without the filter, a changed band could also bring findings from the count and total rules,
    // and the comparison would depend on them.
    EXPECT_EQ(findingsOf(Support::check(c.werte), regelIds()), c.erwartet) << c.label;
  }
}

}  // namespace
}  // namespace vopa_kttanmeldunghh_3::testing
