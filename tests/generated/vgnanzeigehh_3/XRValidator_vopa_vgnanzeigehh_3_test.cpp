// The validator frame of VGNAnzeigeHH_3: set-up, properties and a failed run.

#include "generated/vgnanzeigehh_3/XRValidator_vopa_vgnanzeigehh_3.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/generated/vgnanzeigehh_3/support/DatasetTestSupport.h"

namespace vopa_vgnanzeigehh_3 {
namespace {

TEST(XRValidator_vopa_vgnanzeigehh_3, PropertiesNeedNoSetUp) {
  XRValidator_vopa_vgnanzeigehh_3 validator;
  EXPECT_TRUE(validator.getProperty("VZ").empty());
  EXPECT_EQ(boost::any_cast<std::string>(validator.getProperty("Datenart")), "VGNAnzeigeHH");
  EXPECT_EQ(boost::any_cast<std::string>(validator.getProperty("Version")), "3.3");
  EXPECT_EQ(boost::any_cast<char>(validator.getProperty("Dezimaltrenner")), '.');
  EXPECT_TRUE(boost::any_cast<bool>(validator.getProperty("B77DV")));
  try {
    validator.getProperty("datenart");
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Der Schlüssel wird nicht unterstützt!");
  }
  EXPECT_EQ(validator.getRegeln(), nullptr);
}

// The metadata carries no annotation that asks for the E-Bilanz wrapper.
TEST(XRValidator_vopa_vgnanzeigehh_3, HandsOutTheMetadataSingleton) {
  XRValidator_vopa_vgnanzeigehh_3 validator;
  EXPECT_EQ(validator.getMetaDatenartVZApp(), Meta_vopa_vgnanzeigehh_3::instance());
  ASSERT_NE(validator.getRegeln(), nullptr);
  EXPECT_EQ(validator.getRegeln()->getMeta(), Meta_vopa_vgnanzeigehh_3::instance());
}

// The set-up runs once when two runs start on a fresh validator at the same time; both use the
// one rule set and file the same findings.
TEST(XRValidator_vopa_vgnanzeigehh_3, TwoFirstRunsShareOneSetUp) {
  XRValidator_vopa_vgnanzeigehh_3 validator;
  const testing::Values values =
      testing::without(testing::validNotification(), "/VGNAnzeigeHH/Finanzamt");
  auto other = std::async(std::launch::async,
                          [&] { return testing::checkWith(validator, values).findings; });
  const auto findings = testing::checkWith(validator, values).findings;
  EXPECT_EQ(other.get(), findings);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].ruleId, "VGNAnzeigeHH_1307_vopa");
  const R_vopa_vgnanzeigehh_3* rules = validator.getRegeln();
  EXPECT_NE(rules, nullptr);
  validator.getMetaDatenartVZApp();
  EXPECT_EQ(validator.getRegeln(), rules);
}

TEST(XRValidator_vopa_vgnanzeigehh_3, CompleteNotificationHasNoFinding) {
  for (const int ruleKind : {0, 1, 2, 3}) {
    EXPECT_THAT(testing::Support::check(testing::validNotification(), ruleKind).findings,
                ::testing::IsEmpty())
        << ruleKind;
  }
}

// The structural checks have run when the unsupported kind ends the run (a kind that asks for no
// errors files no formal error); the logger receives the one error text and the caller the same
// error.
TEST(XRValidator_vopa_vgnanzeigehh_3, UnsupportedKindFailsAfterTheStructuralChecks) {
  const testing::Values values =
      testing::validNotification() +
      testing::Values{{"/Anhaenge/Anhaenge/Anhang/Dateibezeichnung", "Beleg.pdf"},
                      {"/Anhaenge/Anhaenge/Anhang/Dateiinhalt", "JVBERi0xLjQK"}};
  testing::ValidationRun run;
  try {
    testing::Support::checkInto(run, values, 7, true);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Regelart 7 wird nicht unterstuetzt.");
  }
  EXPECT_THAT(testing::rulesRun(run),
              ::testing::ElementsAre("rkz_vk_vkRueckmeldungGewuenscht_req(0)",
                                     "rkz_vk_vkDateibezeichnung_req(0)", "rkz_vk_vkDateityp_req(0)",
                                     "rkz_vk_vkAnhang_vk_grp_Dateibezeichnung_unq(0)"));
  std::vector<std::string> errors;
  for (const auto& line : run.log.lines) {
    if (line.level == "error") errors.push_back(line.text);
  }
  EXPECT_THAT(errors, ::testing::ElementsAre("Unerwarteter Fehler in "
                                             "Validator_vopa_vgnanzeigehh_3::checkAll(): Regelart "
                                             "7 wird nicht unterstuetzt."));
}

}  // namespace
}  // namespace vopa_vgnanzeigehh_3
