/*
 * Exercises the generated validator through its public calls: reading properties, the one-time
 * set-up, creation and release, the logging of a failed run and the formal check. The validator
 * keeps its set-up state between calls: getRegeln returns null until getMetaDatenartVZApp has run,
 * so the order of calls in these tests is part of what they check. The formal check goes through
 * Support::check, which gets the example block with one value replaced per row.
 */
#include "generated/kttanmeldunghh_3/XRValidator_vopa_kttanmeldunghh_3.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <stdexcept>
#include <string>

#include "tests/generated/kttanmeldunghh_3/support/DatasetTestSupport.h"
#include "tests/kalvorrules/core/fakes/RecordingLogger.h"

namespace vopa_kttanmeldunghh_3 {
namespace {

using kalvorrules_54_0::fakes::RecordingLogger;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(XRValidator_vopa_kttanmeldunghh_3, PropertiesNeedNoSetUp) {
  XRValidator_vopa_kttanmeldunghh_3 validator;
  const auto text = [&](const char* key) {
    // any_cast by value throws when the stored type differs, so this also pins the values to
    // std::string rather than a character pointer.
    return boost::any_cast<std::string>(validator.getProperty(key));
  };
  EXPECT_EQ(text("Datenart"), "KTTAnmeldungHH");
  EXPECT_EQ(text("AppVersion"), "3");
  EXPECT_EQ(text("Version"), "3.1");
  EXPECT_EQ(text("Anwendung"), "vopa");
  EXPECT_EQ(text("BranchUrsprung"), "");
  EXPECT_EQ(boost::any_cast<char>(validator.getProperty("Dezimaltrenner")), '.');
  EXPECT_FALSE(boost::any_cast<bool>(validator.getProperty("VZbasiert")));
  EXPECT_TRUE(boost::any_cast<bool>(validator.getProperty("B77DV")));
  // A known key without a value gives an empty any, while an unknown key throws. Keys are
  // case-sensitive: "VZ" is accepted here and "vz" is refused below.
  EXPECT_TRUE(validator.getProperty("VZ").empty());
  for (const char* key : {"vz", "datenart", "Unbekannt", ""}) {
    SCOPED_TRACE(key);
    try {
      validator.getProperty(key);
      // Reached only when getProperty returns normally, so a key that is wrongly accepted is
      // reported under its trace.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Der Schlüssel wird nicht unterstützt!");
    }
  }
  // Still null after the reads above, failed ones included: reading properties does not start the
  // set-up.
  EXPECT_EQ(validator.getRegeln(), nullptr);
}

TEST(XRValidator_vopa_kttanmeldunghh_3, SetUpOnceOverTheMetadataSingleton) {
  XRValidator_vopa_kttanmeldunghh_3 validator;
  // This call does the set-up. The rule set asked for below exists only after it.
  const auto* meta = validator.getMetaDatenartVZApp();
  EXPECT_EQ(meta, Meta_vopa_kttanmeldunghh_3::instance());
  const R_vopa_kttanmeldunghh_3* regeln = validator.getRegeln();
  ASSERT_NE(regeln, nullptr);
  EXPECT_EQ(regeln->getMeta(), Meta_vopa_kttanmeldunghh_3::instance());
  // Repeated calls must give the same pointers, so nothing is built a second time.
  EXPECT_EQ(validator.getMetaDatenartVZApp(), meta);
  EXPECT_EQ(validator.getRegeln(), regeln);
}

TEST(XRValidator_vopa_kttanmeldunghh_3, ExportsMakeUnsetValidatorsAndReleaseThem) {
  const XRValidator_vopa_kttanmeldunghh_3* unused =
      vopa::generated::createValidator<XRValidator_vopa_kttanmeldunghh_3>();
  ASSERT_NE(unused, nullptr);
  EXPECT_EQ(unused->getRegeln(), nullptr);
  vopa::generated::releaseValidator(unused);

  // The export hands out a pointer to const; the cast lets the set-up call below run on it. This
  // validator is released after its set-up, the one above without it.
  auto* used = const_cast<XRValidator_vopa_kttanmeldunghh_3*>(
      vopa::generated::createValidator<XRValidator_vopa_kttanmeldunghh_3>());
  used->getMetaDatenartVZApp();
  EXPECT_NE(used->getRegeln(), nullptr);
  vopa::generated::releaseValidator<XRValidator_vopa_kttanmeldunghh_3>(used);
  // A null pointer is accepted. It carries no type to deduce from, so the template argument has to
  // be spelled out.
  vopa::generated::releaseValidator<XRValidator_vopa_kttanmeldunghh_3>(nullptr);
}

TEST(XRValidator_vopa_kttanmeldunghh_3, FailedRunIsLoggedWhenErrorsAreEnabledAndRethrown) {
  for (const bool errorOn : {true, false}) {
    SCOPED_TRACE(errorOn);
    XRValidator_vopa_kttanmeldunghh_3 validator;
    RecordingLogger log;
    log.errorOn = errorOn;
    // Data and result are both null, which checkAll refuses. The exception must reach the caller
    // in both passes; switching errors off in the logger removes only the log line.
    EXPECT_THROW(validator.checkAll(nullptr, {}, nullptr, {}, &log), std::invalid_argument);
    if (errorOn) {
      EXPECT_THAT(log.lines,
                  ElementsAre(RecordingLogger::Line{
                      "error",
                      "Unerwarteter Fehler in Validator_vopa_kttanmeldunghh_3::checkAll(): "
                      "checkAll ohne Daten oder Ergebnis"}));
    } else {
      EXPECT_THAT(log.lines, IsEmpty());
    }
  }
}

TEST(ValidatorFrame, UnknownExceptionsAreLoggedWithoutText) {
  RecordingLogger log;
  log.errorOn = true;
  // The null last argument selects the message for an unknown exception. The frame puts
  // "Validator_" before the given name, so "vopa_kttanzeigehh_3" is logged as
  // "Validator_vopa_kttanzeigehh_3::checkAll()".
  vopa::generated::logCheckAllFailure(&log, "vopa_kttanzeigehh_3", nullptr);
  EXPECT_THAT(log.lines,
              ElementsAre(RecordingLogger::Line{"error",
                                                "Unbekannte exception in "
                                                "Validator_vopa_kttanzeigehh_3::checkAll()."}));
}

// Run mode 0: only the formal check runs, against the dataset's own formats.
TEST(XRValidator_vopa_kttanmeldunghh_3, FormalCheckUsesTheDatasetsFormats) {
  struct Row {
    const char* path;
    const char* value;
    bool befund;
  };
  // Mostly pairs of a passing and a failing value for one field: a StNr of 13 digits passes, one
  // of 12 does not. The last row carries the UTF-8 bytes of U+00A4, a character the formal check
  // refuses.
  const Row rows[] = {
      {"/Anmeldung_der_KTT/Finanzamt", "2210", false},
      {"/Anmeldung_der_KTT/Finanzamt", "2211", true},
      {"/Anmeldung_der_KTT/StNr", "2210012345678", false},
      {"/Anmeldung_der_KTT/StNr", "221001234567", true},
      {"/Anmeldung_der_KTT/AnZr/Jahr", "2025", false},
      {"/Anmeldung_der_KTT/AnZr/Jahr", "20x5", true},
      {"/Anmeldung_der_KTT/UeN/GesUe", "120", false},
      {"/Anmeldung_der_KTT/UeN/GesUe", "zwölf", true},
      {"/Anmeldung_der_KTT/StGesamt/SteuerGesamt", "240.00", false},
      {"/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NNatPers/Firmenname", "Hotel \xC2\xA4", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.path) + "=" + row.value);
    const testing::ValidationRun lauf = testing::Support::check(
        testing::with(testing::gueltigeAnmeldung(), row.path, row.value), 3, false, 0);
    bool gefunden = false;
    for (const testing::Finding& b : lauf.findings) {
      // A finding with another rule path would mean that rules ran despite run mode 0.
      EXPECT_EQ(b.rulePath, "formalePruefung") << ::testing::PrintToString(b);
      // Only a finding on the changed field counts for the row.
      gefunden = gefunden || b.field == row.path;
    }
    EXPECT_EQ(gefunden, row.befund) << ::testing::PrintToString(lauf.findings);
  }
}

}  // namespace
}  // namespace vopa_kttanmeldunghh_3
