#include "generated/common/PresenceRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/kalvorrules/core/ControllerFixture.h"

namespace vopa::generated {
namespace {

using kalvorrules_54_0::testing::ControllerFixture;
using kalvorrules_54_0::testing::Filed;
using Check = PresenceRule::Test;

const char* const kEvalPrefix = "Es trat ein Fehler beim Auswerten der Datenprüfung auf: ";

// The small dataset of the runtime tests: /A (once) with Name_1 and the number field Schl_1 of
// the repeated /A/K.
class PresenceRulesTest : public ::testing::Test, protected ControllerFixture {
 protected:
  MainValidatorController& c = *controller;

  PresenceRulesTest() {
    auto& schl = metadata.addFeld("/A/K/Schl", "Schl_1", {1, 20, 1});
    schl.format = &numberFormat;
    schl.metaFeldEindeutig = true;
  }

  // Name_1 present and no Schl_1 of the first K: one report at Name_1.
  void nameWithoutKey(const std::vector<vopa::Long>& contextIndex) {
    checkPresence(c, contextIndex,
                  {"/A/P",
                   kFehler,
                   "Name_1",
                   "P",
                   "Name ohne Schluessel",
                   {-2, 1, 1},
                   {},
                   {{Check::isPresent, {{"Name_1", {-2, 1, 1}}}},
                    {Check::isAbsent, {{"Schl_1", {-2, 1, 1, 1}}}}}});
  }

  // Schl_1 of K[1] is the sum of Schl_1 of K[2] to K[20], given beside at least one of them.
  void keySum() {
    checkSum(c, {1},
             {"/A/K/S",
              "S",
              "Summe falsch",
              {-2, 1, 1, 1},
              {},
              {"Schl_1", {-2, 1, 1, 1}},
              {Check::isAnyPresent, {{"Schl_1", {-2, 1, range(2, 20), 1}}}},
              {{"Schl_1", {-2, 1, range(2, 20), 1}}}});
  }
};

TEST_F(PresenceRulesTest, EveryStepMustHoldInItsOrder) {
  nameWithoutKey({0});
  EXPECT_TRUE(ergebnis.filed.empty()) << "no name";
  store("Name_1", {1, 1}, "Meier");
  nameWithoutKey({0});
  ASSERT_EQ(ergebnis.filed.size(), 1u);
  const Filed& f = ergebnis.filed[0];
  EXPECT_EQ(f.kind, "Fehler");
  EXPECT_EQ(f.rulePath, "/A/P");
  EXPECT_EQ(f.ruleKey, "P");
  EXPECT_EQ(f.text, "Name ohne Schluessel");
  store("Schl_1", {1, 1, 1}, "3");
  ergebnis.filed.clear();
  nameWithoutKey({0});
  EXPECT_TRUE(ergebnis.filed.empty()) << "the key is there";
}

// With bounds the rule visits each existing occurrence up to the maximum, gated by the context
// index; the hint severity files a hint.
TEST_F(PresenceRulesTest, BoundedFormVisitsTheExistingOccurrences) {
  for (int k : {1, 3}) store("Schl_1", {1, k, 1}, std::to_string(k));
  const auto run = [&](const std::vector<vopa::Long>& contextIndex) {
    ergebnis.filed.clear();
    checkPresence(c, contextIndex,
                  {"/A/K/B",
                   kHinweis,
                   "Schl_1",
                   "B",
                   "gesehen",
                   {-2, 1, 1, 1},
                   {Bound{1, 20}},
                   {{Check::isPresent, {{"Schl_1", {-2, 1, -1, 1}}}}}});
    std::vector<std::vector<int>> where;
    for (const Filed& f : ergebnis.filed) {
      EXPECT_EQ(f.kind, "Hinweis");
      where.push_back(f.identifier.getIndizes());
    }
    return where;
  };
  EXPECT_EQ(run({1}), (std::vector<std::vector<int>>{{1, 1, 1}, {1, 3, 1}}));
  EXPECT_TRUE(run({2}).empty()) << "the context index does not fit";
}

TEST_F(PresenceRulesTest, SumRuleComparesTheTotalWithItsParts) {
  store("Schl_1", {1, 2, 1}, "3");
  store("Schl_1", {1, 3, 1}, "4");
  keySum();
  EXPECT_TRUE(ergebnis.filed.empty()) << "no total";
  store("Schl_1", {1, 1, 1}, "7");
  keySum();
  EXPECT_TRUE(ergebnis.filed.empty()) << "7 = 3 + 4";
}

TEST_F(PresenceRulesTest, SumRuleReportsADifferingTotalOnTheTotal) {
  store("Schl_1", {1, 1, 1}, "8");
  store("Schl_1", {1, 2, 1}, "3");
  store("Schl_1", {1, 3, 1}, "4");
  keySum();
  ASSERT_EQ(ergebnis.filed.size(), 1u);
  EXPECT_EQ(ergebnis.filed[0].ruleKey, "S");
  EXPECT_EQ(ergebnis.filed[0].text, "Summe falsch");
  EXPECT_EQ(ergebnis.filed[0].identifier.getIndizes(), (std::vector<int>{1, 1, 1}));
}

// A value the formal check would have refused reaches the rule only on a data context without
// that check: reading it as a number ends the rule with one evaluation error on the total.
TEST_F(PresenceRulesTest, SumRuleFilesAnUnreadableTotalAsAnEvaluationError) {
  store("Schl_1", {1, 1, 1}, "sieben");
  store("Schl_1", {1, 2, 1}, "3");
  keySum();
  ASSERT_EQ(ergebnis.filed.size(), 1u);
  EXPECT_EQ(ergebnis.filed[0].ruleKey, "S");
  EXPECT_EQ(ergebnis.filed[0].text.rfind(kEvalPrefix, 0), 0u) << ergebnis.filed[0].text;
}

// The references a rule's description names are built once and kept; a second description under
// the same rule path (a helper given other names, a name's text at an address used before) is
// tested by its own references, run after run.
TEST_F(PresenceRulesTest, OneRulePathWithOtherDescriptionsTestsTheirOwnReferences) {
  store("Name_1", {1, 1}, "Meier");
  const auto run = [&](const char* name, Layers layers) {
    ergebnis.filed.clear();
    checkPresence(c, {0},
                  {"/A/Same", kFehler, "Name_1", "Same", "da", {-2, 1, 1}, {},
                   {{Check::isPresent, {{name, layers}}}}});
    return ergebnis.filed.size();
  };
  std::string name = "Name_1";
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(run(name.c_str(), {-2, 1, 1}), 1u) << "Name_1 is there";
    EXPECT_EQ(run("Schl_1", {-2, 1, 1, 1}), 0u) << "Schl_1 is not";
    name = "Art_1";
    EXPECT_EQ(run(name.c_str(), {-2, 1, 1}), 0u) << "the same address, another name";
    name = "Name_1";
    EXPECT_EQ(run(name.c_str(), {-2, 1, 2}), 0u) << "another layer";
  }
}

}  // namespace
}  // namespace vopa::generated
