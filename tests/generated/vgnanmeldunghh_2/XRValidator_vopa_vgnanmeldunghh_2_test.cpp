/*
 * Exercises the dataset's validator from the outside: its properties, its set-up, its error
 * handling and complete runs. The first tests use the class directly and show that the rules
 * object does not exist until the metadata are asked for. The later ones go through the shared
 * test support, which runs the validator over a set of values and returns the findings. The valid
 * return serves as the base there, so that a finding can be put down to the one value or
 * attachment a test adds.
 */
#include "generated/vgnanmeldunghh_2/XRValidator_vopa_vgnanmeldunghh_2.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <stdexcept>
#include <string>

#include "tests/generated/vgnanmeldunghh_2/support/DatasetTestSupport.h"
#include "tests/kalvorrules/core/fakes/RecordingLogger.h"

namespace vopa_vgnanmeldunghh_2 {
namespace {

using kalvorrules_54_0::fakes::RecordingLogger;

// Property names are case-sensitive: VZ is known but has no value, while vz is unknown and throws.
// Reading properties does not create the rules object, as the null pointer at the end shows.
TEST(XRValidator_vopa_vgnanmeldunghh_2, PropertiesNeedNoSetUp) {
  XRValidator_vopa_vgnanmeldunghh_2 validator;
  EXPECT_EQ(boost::any_cast<std::string>(validator.getProperty("Datenart")), "VGNAnmeldungHH");
  EXPECT_EQ(boost::any_cast<std::string>(validator.getProperty("Version")), "2.3");
  EXPECT_TRUE(validator.getProperty("VZ").empty());
  EXPECT_THROW(validator.getProperty("vz"), std::runtime_error);
  EXPECT_EQ(validator.getRegeln(), nullptr);
}

// Validators made and released through the exports' templates share the one metadata.
TEST(XRValidator_vopa_vgnanmeldunghh_2, EveryValidatorSetsUpOverTheMetadataSingleton) {
  // The template hands out a pointer to const; the cast is needed to call the set-up on it.
  auto* first = const_cast<XRValidator_vopa_vgnanmeldunghh_2*>(
      vopa::generated::createValidator<XRValidator_vopa_vgnanmeldunghh_2>());
  EXPECT_EQ(first->getRegeln(), nullptr);
  // This call does the set-up: getRegeln gives null before it and an object after it, so the order
  // of these lines matters.
  EXPECT_EQ(first->getMetaDatenartVZApp(), Meta_vopa_vgnanmeldunghh_2::instance());
  ASSERT_NE(first->getRegeln(), nullptr);
  EXPECT_EQ(first->getRegeln()->getMeta(), Meta_vopa_vgnanmeldunghh_2::instance());
  vopa::generated::releaseValidator<XRValidator_vopa_vgnanmeldunghh_2>(first);
  // Releasing a null pointer must be harmless.
  vopa::generated::releaseValidator<XRValidator_vopa_vgnanmeldunghh_2>(nullptr);
}

TEST(XRValidator_vopa_vgnanmeldunghh_2, FailedRunIsLoggedUnderTheDatasetsNameAndRethrown) {
  XRValidator_vopa_vgnanmeldunghh_2 validator;
  RecordingLogger log;
  log.errorOn = true;
  // Null data and a null result make the run fail at once. The exception must reach the caller and
  // also leave exactly one error line with the class and method name.
  EXPECT_THROW(validator.checkAll(nullptr, {}, nullptr, {}, &log), std::invalid_argument);
  EXPECT_THAT(log.lines, ::testing::ElementsAre(RecordingLogger::Line{
                             "error",
                             "Unerwarteter Fehler in Validator_vopa_vgnanmeldunghh_2::checkAll(): "
                             "checkAll ohne Daten oder Ergebnis"}));
}

// With an attachment, only the attachment notice, and only where hints are asked for.
TEST(XRValidator_vopa_vgnanmeldunghh_2, TheCompleteReturnGivesNoFinding) {
  for (const int ruleKind : {0, 1, 3}) {
    SCOPED_TRACE(ruleKind);
    EXPECT_THAT(testing::Support::check(testing::validReturn(), ruleKind).findings,
                ::testing::IsEmpty());
    const auto findings =
        testing::Support::check(testing::validReturn() + testing::oneAttachment(), ruleKind)
            .findings;
    // Kind 0 asks for errors only, so the notice Anhaenge_9 is absent; kinds 1 and 3 include hints
    // and give it once.
    if (ruleKind == 0) {
      EXPECT_THAT(findings, ::testing::IsEmpty());
    } else {
      ASSERT_EQ(findings.size(), 1u);
      EXPECT_EQ(findings[0].ruleId, "Anhaenge_9");
    }
  }
}

// Run mode 0: only the formal check runs, against the dataset's own formats and characters.
TEST(XRValidator_vopa_vgnanmeldunghh_2, FormalCheckUsesTheDatasetsFormatsAndCharacters) {
  const std::string name = testing::kPerson + "/Firmenname";
  // The third and fourth rows differ in one character: the general currency sign is refused, the
  // euro sign admitted. In the second, the escape puts a real tab into the name. The others break
  // a format: a month of one digit, a decimal comma, a leading zero in a count.
  const struct {
    std::string path;
    std::string value;
    bool finding;
  } rows[] = {
      {name, "Kr\xC3\xBCger Automaten", false},
      {name, "Tab\tulator", true},
      {name, "Geld \xC2\xA4", true},
      {name, "Euro \xE2\x82\xAC", false},
      {testing::kRoot + "/Finanzamt", "2211", true},
      {testing::kRoot + "/VGNAnmeldungHH_AnmZeitraum/Monat", "3", true},
      {testing::kTaxes + "/Kategorie1/Steuer", "61,72", true},
      {testing::kTaxes + "/Kategorie2/AnzSpielgeraete", "03", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.path + "=" + row.value);
    // Kind 3 would run errors and hints alike, so it is the final 0, the run mode, that keeps the
    // plausibility rules out.
    const testing::ValidationRun run = testing::Support::check(
        testing::with(testing::validReturn(), row.path, row.value), 3, false, 0);
    bool found = false;
    for (const testing::Finding& f : run.findings) {
      // Checked for every finding, so a plausibility rule that ran after all would fail the test
      // even in a row that expects nothing.
      EXPECT_EQ(f.rulePath, "formalePruefung") << ::testing::PrintToString(f);
      // Only a finding on the changed field itself counts for the row.
      found = found || f.field == row.path;
    }
    EXPECT_EQ(found, row.finding) << ::testing::PrintToString(run.findings);
  }
}

}  // namespace
}  // namespace vopa_vgnanmeldunghh_2
