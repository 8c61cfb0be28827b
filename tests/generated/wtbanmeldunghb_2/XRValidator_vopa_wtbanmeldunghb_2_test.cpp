/*
 * Tests the dataset's validator class from the outside: its properties, its set-up over the shared
 * metadata, its error logging and its formal check. A new validator has no rules object until its
 * metadata is asked for, so the order of calls matters in the set-up test. The formal check runs
 * through the shared test support on single changed values of the valid return, while the other
 * tests call the validator directly.
 */
#include "generated/wtbanmeldunghb_2/XRValidator_vopa_wtbanmeldunghb_2.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <stdexcept>
#include <string>

#include "tests/generated/wtbanmeldunghb_2/support/DatasetTestSupport.h"
#include "tests/kalvorrules/core/fakes/RecordingLogger.h"

namespace vopa_wtbanmeldunghb_2 {
namespace {

using kalvorrules_54_0::fakes::RecordingLogger;

TEST(XRValidator_vopa_wtbanmeldunghb_2, PropertiesNeedNoSetUp) {
  // No metadata is requested in this test, and the rules object is still null at the end, so
  // reading properties does not trigger the set-up.
  XRValidator_vopa_wtbanmeldunghb_2 validator;
  EXPECT_EQ(boost::any_cast<std::string>(validator.getProperty("Datenart")), "WTBAnmeldungHB");
  EXPECT_EQ(boost::any_cast<std::string>(validator.getProperty("AppVersion")), "2");
  // The property has no value here and comes back as an empty any, so callers must test it before
  // casting. An empty property name is an error instead.
  EXPECT_TRUE(validator.getProperty("VZ").empty());
  EXPECT_THROW(validator.getProperty(""), std::runtime_error);
  EXPECT_EQ(validator.getRegeln(), nullptr);
}

// Validators made and released through the exports' templates share the one metadata; no
// E-Bilanz wrapper is made, as the header carries no annotation.
TEST(XRValidator_vopa_wtbanmeldunghb_2, EveryValidatorSetsUpOverTheMetadataSingleton) {
  auto* first = const_cast<XRValidator_vopa_wtbanmeldunghb_2*>(
      vopa::generated::createValidator<XRValidator_vopa_wtbanmeldunghb_2>());
  // Asking for the metadata is what creates the rules object: null before the call, present after
  // it and bound to the same metadata instance.
  EXPECT_EQ(first->getRegeln(), nullptr);
  EXPECT_EQ(first->getMetaDatenartVZApp(), Meta_vopa_wtbanmeldunghb_2::instance());
  // This has to be an ASSERT, because the next line dereferences the pointer.
  ASSERT_NE(first->getRegeln(), nullptr);
  EXPECT_EQ(first->getRegeln()->getMeta(), Meta_vopa_wtbanmeldunghb_2::instance());
  vopa::generated::releaseValidator<XRValidator_vopa_wtbanmeldunghb_2>(first);
  // Releasing null must be accepted, so a caller need not test the pointer first.
  vopa::generated::releaseValidator<XRValidator_vopa_wtbanmeldunghb_2>(nullptr);
}

TEST(XRValidator_vopa_wtbanmeldunghb_2, FailedRunIsLoggedUnderTheDatasetsNameAndRethrown) {
  XRValidator_vopa_wtbanmeldunghb_2 validator;
  RecordingLogger log;
  log.errorOn = true;
  // Data and result are both null, which checkAll refuses. The exception must keep its type on the
  // way out, and the log must hold exactly one line, so the error is neither swallowed nor logged
  // twice.
  EXPECT_THROW(validator.checkAll(nullptr, {}, nullptr, {}, &log), std::invalid_argument);
  EXPECT_THAT(log.lines, ::testing::ElementsAre(RecordingLogger::Line{
                             "error",
                             "Unerwarteter Fehler in Validator_vopa_wtbanmeldunghb_2::checkAll(): "
                             "checkAll ohne Daten oder Ergebnis"}));
}

// Run mode 0: only the formal check runs, against the dataset's own formats and characters.
TEST(XRValidator_vopa_wtbanmeldunghb_2, FormalCheckUsesTheDatasetsFormatsAndCharacters) {
  const std::string name = "/WTBAnmeldungHB/Persoenliche_Angaben/Adressangaben/Firmenname";
  // Umlauts and the euro sign, written as its UTF-8 bytes, pass in a name, while a tab does not.
  // The figures show the formats: a tax with cents, a count with a leading zero and a tax number
  // of 12 digits are all refused.
  const struct {
    std::string path;
    std::string value;
    bool finding;
  } rows[] = {
      {name, "Wettbüro Höge", false},
      {name, "Tab\tulator", true},
      {name, "Euro \xE2\x82\xAC", false},
      {"/WTBAnmeldungHB/Finanzamt", "2497", true},
      {"/WTBAnmeldungHB/Besteuerungszeitraum/Zeitraum", "5.25", true},
      {"/WTBAnmeldungHB/Besteuerungszeitraum/Steuernummer", "246001234567", true},
      {testing::atSite(1, "Wettbuerosteuer"), "180.00", true},
      {testing::atSite(2, "Anzahl_Bildschirme"), "04", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.path + "=" + row.value);
    // Kind 3 asks for errors and hints, yet the last argument, run mode 0, keeps the rules from
    // running. A changed figure that would upset a sum therefore cannot add a finding of its own.
    const testing::ValidationRun run = testing::Support::check(
        testing::with(testing::validReturn(), row.path, row.value), 3, false, 0);
    bool found = false;
    for (const testing::Finding& f : run.findings) {
      EXPECT_EQ(f.rulePath, "formalePruefung") << ::testing::PrintToString(f);
      // Only a finding at the changed field counts for the row.
      found = found || f.field == row.path;
    }
    EXPECT_EQ(found, row.finding) << ::testing::PrintToString(run.findings);
  }
}

}  // namespace
}  // namespace vopa_wtbanmeldunghb_2
