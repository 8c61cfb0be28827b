#include "kalvorrules/core/ValidationCommand.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kalvorrules/core/MainValidatorController.h"
#include "tests/kalvorrules/core/FormalCheckFixture.h"

namespace kalvorrules_54_0 {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using testing::FormalCheckFixture;
using ::testing::IsEmpty;
using ::testing::Not;
using Line = fakes::RecordingLogger::Line;

class ValidationCommandTest : public ::testing::Test, protected FormalCheckFixture {
 protected:
  void validate() {
    ValidationCommand command(regeln, parameters, metadata, &log);
    command.validate(daten, {}, ergebnis);
  }
  bool rulesRan() const { return regeln.vkRuns == 1 && regeln.ruleRuns == 1; }
};

TEST_F(ValidationCommandTest, RunModesDecideWhetherTheRulesRun) {
  const Line onlyFormal{"info", "Ende der Plausibilitaetspruefung, da nur formale Pruefung."};
  const Line formalErrors{"info",
                          "Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung"};
  const struct {
    const char* label;
    int modus;
    int regelart;
    const char* testId;  // value of the test-id field, null for none
    const char* text;    // value of the free-text field, null for none
    bool rulesRun;
    const Line* stopLine;
  } cases[] = {
      {"formal only, clean block", 0, 3, nullptr, "a", false, &onlyFormal},
      {"formal only, faulty block", 0, 3, nullptr, " a", false, &onlyFormal},
      {"stop after errors, clean block", 1, 3, nullptr, "a", true, nullptr},
      {"stop after errors, test ids only", 1, 3, "123", "a", true, nullptr},
      {"stop after errors, one error", 1, 3, "123", " a", false, &formalErrors},
      {"stop after errors, errors not filed", 1, 1, nullptr, " a", true, nullptr},
      {"always", 2, 3, nullptr, " a", true, nullptr},
      {"any other mode", 7, 0, nullptr, " a", true, nullptr},
  };
  for (const auto& c : cases) {
    FormalCheckFixture f;
    f.log.infoOn = true;
    f.parameters.modus = c.modus;
    f.parameters.regelart = c.regelart;
    if (c.testId != nullptr) f.add("/F/Test", {1, 1}, c.testId);
    if (c.text != nullptr) f.add("/F/Text", {1, 1}, c.text);
    ValidationCommand command(f.regeln, f.parameters, f.metadata, &f.log);
    command.validate(f.daten, {}, f.ergebnis);

    EXPECT_EQ(f.regeln.vkRuns, c.rulesRun ? 1 : 0) << c.label;
    EXPECT_EQ(f.regeln.ruleRuns, c.rulesRun ? 1 : 0) << c.label;
    if (c.rulesRun) {
      EXPECT_EQ(f.regeln.regelartSeen, c.regelart) << c.label;
      EXPECT_THAT(f.log.lines, Contains(Line{"info", "Starte alleRegeln"})) << c.label;
    } else {
      EXPECT_THAT(f.log.lines, Contains(*c.stopLine)) << c.label;
      EXPECT_THAT(f.log.lines, Not(Contains(Line{"info", "Starte alleRegeln"}))) << c.label;
    }
  }
}

TEST_F(ValidationCommandTest, RulesSeeOnlyTheValuesThatPassed) {
  add("/F/Text", {1, 1}, " a");
  add("/F/Z/Betrag", {1, 2, 1}, "7");
  bool textSeen = true;
  std::string betrag;
  regeln.rule = [&](MainValidatorController& controller) {
    textSeen = controller.getDataContext().hasValue(RtInternalIdentifier("Text_1", {1, 1}, -2));
    betrag = controller.getDataContext().getValue(RtInternalIdentifier("Betrag_1", {1, 2, 1}, -2));
  };
  validate();
  EXPECT_FALSE(textSeen);
  EXPECT_EQ(betrag, "7");
}

TEST_F(ValidationCommandTest, StructuralFindingsAreFormalErrorsOnlyWhenErrorsAreAsked) {
  for (int regelart : {3, 1, 2}) {
    FormalCheckFixture f;
    f.parameters.regelart = regelart;
    f.add("/F/Z/Betrag", {1, 1, 1}, "5");
    f.add("/F/Z/Betrag", {1, 2, 1}, "5");
    bool excluded = false;
    f.regeln.vkRule = [&](MainValidatorController& controller) {
      controller.setCurrentRule("/F/Z/vk_Betrag_unq", 1, false);
      controller.reportFormalError("Betrag_1", IterationState({-2, 1, 2, 1}, ""), "uniqueIndex",
                                   95);
      excluded = !controller.getDataContext().isApplicable(
          RtInternalIdentifier("Betrag_1", {1, 2, 1}, -2), false);
    };
    ValidationCommand command(f.regeln, f.parameters, f.metadata, &f.log);
    command.validate(f.daten, {}, f.ergebnis);

    EXPECT_TRUE(excluded) << regelart;
    if (regelart == 3) {
      const auto results = f.ergebnis.getErgebnisse();
      ASSERT_EQ(results.size(), 1u);
      EXPECT_EQ(results[0].art, ErgebnisEintrag::kFehler);
      EXPECT_EQ(results[0].regelPfad, "formalePruefung");
      EXPECT_EQ(results[0].regelSchluessel, "uniqueIndex");
    } else {
      EXPECT_THAT(f.filedKeys(), IsEmpty()) << regelart;
    }
  }
}

TEST_F(ValidationCommandTest, TracesTheDurationOfTheRun) {
  log.traceOn = true;
  validate();
  ASSERT_FALSE(log.lines.empty());
  EXPECT_THAT(log.lines.back().text,
              ::testing::MatchesRegex(
                  "Die Validierung der neuen Schnittstelle benoetigt : [0-9]+ microsec"));
}

TEST_F(ValidationCommandTest, HandsTheConditionsToTheRules) {
  struct Always final : IApplikationsBed {
    bool evaluate(IDaten*, const IIdentifier&, IdentifierRefSet&, const IdentifierRefSet&,
                  ILogger*) override {
      return true;
    }
  } always;
  add("/F/Text", {1, 1}, "a");
  ConditionResult answer = COND_FALSE;
  regeln.rule = [&](MainValidatorController& controller) {
    answer = controller.evaluateApplicationCondition("immer",
                                                     RtInternalIdentifier("Text_1", {1, 1}, -2));
  };
  ValidationCommand command(regeln, parameters, metadata, &log);
  command.validate(daten, {{"immer", &always}}, ergebnis);
  EXPECT_EQ(answer, COND_TRUE);
}

}  // namespace
}  // namespace kalvorrules_54_0
