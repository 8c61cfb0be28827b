/*
 * Drives the dataset's validator from outside: its properties, its set-up over the metadata, its
 * error path and whole runs over the example block. The validator starts without rules, and asking
 * it for its metadata is what builds them, so the first two tests check for null before that call.
 * The later tests go through Support::check, which takes values and a kind of rule and gives back
 * the findings. The last one also sets the run mode, to see the formal check on its own.
 */
#include "generated/uenstanzeigebe_3/XRValidator_vopa_uenstanzeigebe_3.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <stdexcept>
#include <string>

#include "tests/generated/uenstanzeigebe_3/support/DatasetTestSupport.h"
#include "tests/kalvorrules/core/fakes/RecordingLogger.h"

namespace vopa_uenstanzeigebe_3 {
namespace {

using kalvorrules_54_0::fakes::RecordingLogger;

TEST(XRValidator_vopa_uenstanzeigebe_3, PropertiesNeedNoSetUp) {
  XRValidator_vopa_uenstanzeigebe_3 validator;
  const auto text = [&](const char* key) {
    // any_cast by value throws unless the stored type is exactly std::string, so this pins the
    // type of the property as well as its content.
    return boost::any_cast<std::string>(validator.getProperty(key));
  };
  EXPECT_EQ(text("Datenart"), "UENSTAnzeigeBE");
  EXPECT_EQ(text("AppVersion"), "3");
  EXPECT_EQ(text("Version"), "1.1");
  EXPECT_EQ(text("Anwendung"), "vopa");
  EXPECT_EQ(text("BranchUrsprung"), "");
  EXPECT_EQ(boost::any_cast<char>(validator.getProperty("Dezimaltrenner")), '.');
  EXPECT_FALSE(boost::any_cast<bool>(validator.getProperty("VZbasiert")));
  EXPECT_TRUE(boost::any_cast<bool>(validator.getProperty("B77DV")));
  // VZ is a known key without a value and gives an empty any, while the lower-case vz is unknown
  // and throws: keys are matched by case.
  EXPECT_TRUE(validator.getProperty("VZ").empty());
  EXPECT_THROW(validator.getProperty("vz"), std::runtime_error);
  // Reading properties must not have built the rules.
  EXPECT_EQ(validator.getRegeln(), nullptr);
}

// Validators made and released through the exports' templates share the one metadata.
TEST(XRValidator_vopa_uenstanzeigebe_3, EveryValidatorSetsUpOverTheMetadataSingleton) {
  auto* erster = const_cast<XRValidator_vopa_uenstanzeigebe_3*>(
      vopa::generated::createValidator<XRValidator_vopa_uenstanzeigebe_3>());
  EXPECT_EQ(erster->getRegeln(), nullptr);
  // This call does the set-up: the rules are null before it and there after it, so the order of
  // these checks matters.
  EXPECT_EQ(erster->getMetaDatenartVZApp(), Meta_vopa_uenstanzeigebe_3::instance());
  ASSERT_NE(erster->getRegeln(), nullptr);
  EXPECT_EQ(erster->getRegeln()->getMeta(), Meta_vopa_uenstanzeigebe_3::instance());
  vopa::generated::releaseValidator<XRValidator_vopa_uenstanzeigebe_3>(erster);
  // Releasing null has to be harmless.
  vopa::generated::releaseValidator<XRValidator_vopa_uenstanzeigebe_3>(nullptr);

  // Set up after the first validator was released, to show that the metadata does not depend on
  // that one's life.
  XRValidator_vopa_uenstanzeigebe_3 zweiter;
  EXPECT_EQ(zweiter.getMetaDatenartVZApp(), Meta_vopa_uenstanzeigebe_3::instance());
}

TEST(XRValidator_vopa_uenstanzeigebe_3, FailedRunIsLoggedUnderTheDatasetsNameAndRethrown) {
  XRValidator_vopa_uenstanzeigebe_3 validator;
  RecordingLogger log;
  log.errorOn = true;
  // The null data make checkAll throw. The caller still gets the invalid_argument, and the log
  // holds exactly one line with its text.
  EXPECT_THROW(validator.checkAll(nullptr, {}, nullptr, {}, &log), std::invalid_argument);
  EXPECT_THAT(log.lines, ::testing::ElementsAre(RecordingLogger::Line{
                             "error",
                             "Unerwarteter Fehler in Validator_vopa_uenstanzeigebe_3::checkAll(): "
                             "checkAll ohne Daten oder Ergebnis"}));
}

// With an attachment, only the attachment notice, and only where hints are asked for.
TEST(XRValidator_vopa_uenstanzeigebe_3, TheCompleteNotificationGivesNoFinding) {
  for (const int regelart : {0, 1, 3}) {
    SCOPED_TRACE(regelart);
    EXPECT_THAT(testing::Support::check(testing::validNotification(), regelart).findings,
                ::testing::IsEmpty());
    const auto befunde =
        testing::Support::check(testing::validNotification() + testing::oneAttachment(), regelart)
            .findings;
    // Kind 0 asks for errors alone, so the notice, a hint, stays out; kinds 1 and 3 include hints.
    if (regelart == 0) {
      EXPECT_THAT(befunde, ::testing::IsEmpty());
    } else {
      ASSERT_EQ(befunde.size(), 1u);
      EXPECT_EQ(befunde[0].ruleId, "Anhaenge_9");
    }
  }
}

// Run mode 0: only the formal check runs, against the dataset's own formats and characters.
TEST(XRValidator_vopa_uenstanzeigebe_3, FormalCheckUsesTheDatasetsFormatsAndCharacters) {
  const std::string name = "/UENSTAnzeigeBE/AllgAngaben/Belegenheit/Adressdaten/Name";
  // Non-ASCII characters are written as UTF-8 bytes. The literal with \xA0 is split before "break"
  // because b is a hex digit and would be read as part of the escape. Umlaut, ligature and euro
  // sign pass; tab, no-break space, currency sign and soft hyphen do not. The tax number has 12
  // digits where the example block has 13, and "012" fails with its leading zero.
  const struct {
    std::string pfad;
    std::string wert;
    bool befund;
  } rows[] = {
      {name, "Kr\xC3\xBCger", false},
      {name, "Tab\tulator", true},
      {name,
       "No\xC2\xA0"
       "break",
       true},
      {name, "Geld \xC2\xA4", true},
      {name,
       "Trenn\xC2\xAD"
       "strich",
       true},
      {name, "\xC5\x92uvre", false},
      {name, "Euro \xE2\x82\xAC", false},
      {"/UENSTAnzeigeBE/Finanzamt", "1197", true},
      {"/UENSTAnzeigeBE/Steuernummer/StNr", "113301234567", true},
      {"/UENSTAnzeigeBE/Anzeige_Betreiber/Besteuerungszeitraum/Anzahl_Betten", "012", true},
      {"/UENSTAnzeigeBE/Bankverbindung/Bankverbindung/BIC", "BYLADEM1001", false},
      {"/UENSTAnzeigeBE/Bankverbindung/Bankverbindung/BIC", "BYLA", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.pfad + "=" + row.wert);
    const testing::ValidationRun lauf = testing::Support::check(
        testing::with(testing::validNotification(), row.pfad, row.wert), 3, false, 0);
    bool gefunden = false;
    for (const testing::Finding& b : lauf.findings) {
      // A finding with another rule path would mean that plausibility rules ran in this mode.
      EXPECT_EQ(b.rulePath, "formalePruefung") << ::testing::PrintToString(b);
      // Only a finding on the changed field counts for the row.
      gefunden = gefunden || b.field == row.pfad;
    }
    EXPECT_EQ(gefunden, row.befund) << ::testing::PrintToString(lauf.findings);
  }
}

}  // namespace
}  // namespace vopa_uenstanzeigebe_3
