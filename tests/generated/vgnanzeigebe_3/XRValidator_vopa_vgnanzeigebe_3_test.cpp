/*
 * Checks the validator class itself: its fixed properties, the moment its rules come into being,
 * its error handling, and whole runs through checkAll. A new validator has no rules; asking for
 * its metadata sets them up over a singleton that all validators share. The later tests go through
 * the shared test support, first with every rule kind on complete data, then with the formal check
 * alone on single changed values.
 */
#include "generated/vgnanzeigebe_3/XRValidator_vopa_vgnanzeigebe_3.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <stdexcept>
#include <string>

#include "tests/generated/vgnanzeigebe_3/support/DatasetTestSupport.h"
#include "tests/kalvorrules/core/fakes/RecordingLogger.h"

namespace vopa_vgnanzeigebe_3 {
namespace {

using kalvorrules_54_0::fakes::RecordingLogger;

TEST(XRValidator_vopa_vgnanzeigebe_3, PropertiesNeedNoSetUp) {
  XRValidator_vopa_vgnanzeigebe_3 validator;
  // any_cast throws if the stored type is not exactly std::string, so each lookup checks the type
  // along with the text.
  const auto text = [&](const char* key) {
    return boost::any_cast<std::string>(validator.getProperty(key));
  };
  EXPECT_EQ(text("Datenart"), "VGNAnzeigeBE");
  EXPECT_EQ(text("AppVersion"), "3");
  EXPECT_EQ(text("Version"), "1.1");
  EXPECT_EQ(text("Anwendung"), "vopa");
  EXPECT_EQ(text("BranchUrsprung"), "");
  EXPECT_EQ(boost::any_cast<char>(validator.getProperty("Dezimaltrenner")), '.');
  EXPECT_FALSE(boost::any_cast<bool>(validator.getProperty("VZbasiert")));
  EXPECT_TRUE(boost::any_cast<bool>(validator.getProperty("B77DV")));
  // A known key may hold no value and then yields an empty any. An unknown key throws instead, and
  // "VGNAnzeigeBE" is a value of "Datenart", not a key.
  EXPECT_TRUE(validator.getProperty("VZ").empty());
  EXPECT_THROW(validator.getProperty("VGNAnzeigeBE"), std::runtime_error);
  // Reading properties must not trigger the set-up, so the rules are still absent after all the
  // lookups.
  EXPECT_EQ(validator.getRegeln(), nullptr);
}

// Validators made and released through the exports' templates share the one metadata.
TEST(XRValidator_vopa_vgnanzeigebe_3, EveryValidatorSetsUpOverTheMetadataSingleton) {
  auto* first = const_cast<XRValidator_vopa_vgnanzeigebe_3*>(
      vopa::generated::createValidator<XRValidator_vopa_vgnanzeigebe_3>());
  // The order of these checks matters: the rules are null before getMetaDatenartVZApp is called
  // and exist after it.
  EXPECT_EQ(first->getRegeln(), nullptr);
  EXPECT_EQ(first->getMetaDatenartVZApp(), Meta_vopa_vgnanzeigebe_3::instance());
  // Fatal on failure, because the next line dereferences the pointer.
  ASSERT_NE(first->getRegeln(), nullptr);
  EXPECT_EQ(first->getRegeln()->getMeta(), Meta_vopa_vgnanzeigebe_3::instance());
  // The pointer is dead after this call. Releasing null must be accepted as well.
  vopa::generated::releaseValidator<XRValidator_vopa_vgnanzeigebe_3>(first);
  vopa::generated::releaseValidator<XRValidator_vopa_vgnanzeigebe_3>(nullptr);

  // Set up after the first validator was released, so it also shows that the release leaves the
  // shared metadata in place.
  XRValidator_vopa_vgnanzeigebe_3 second;
  EXPECT_EQ(second.getMetaDatenartVZApp(), Meta_vopa_vgnanzeigebe_3::instance());
}

TEST(XRValidator_vopa_vgnanzeigebe_3, FailedRunIsLoggedUnderTheDatasetsNameAndRethrown) {
  XRValidator_vopa_vgnanzeigebe_3 validator;
  RecordingLogger log;
  // Switches the error level on in the recorder, so that the failure is written to its lines.
  log.errorOn = true;
  // Data and result are both null, which checkAll answers with an exception. The caller must still
  // receive it with its type after it was logged.
  EXPECT_THROW(validator.checkAll(nullptr, {}, nullptr, {}, &log), std::invalid_argument);
  EXPECT_THAT(log.lines, ::testing::ElementsAre(RecordingLogger::Line{
                             "error",
                             "Unerwarteter Fehler in Validator_vopa_vgnanzeigebe_3::checkAll(): "
                             "checkAll ohne Daten oder Ergebnis"}));
}

// Both notifications complete; with an attachment, only the attachment notice, and only where
// hints are asked for.
TEST(XRValidator_vopa_vgnanzeigebe_3, TheCompleteNotificationGivesNoFinding) {
  using testing::Support;
  // The rule kinds are 0 for errors only, 1 for hints only and 3 for both. The attachment notice
  // is a hint, so it is missing with 0 alone.
  for (const int regelart : {0, 1, 3}) {
    SCOPED_TRACE(regelart);
    EXPECT_THAT(Support::check(testing::validNotification(), regelart).findings,
                ::testing::IsEmpty());
    EXPECT_THAT(
        Support::check(testing::validNotification() + testing::paragraph8Part(), regelart).findings,
        ::testing::IsEmpty());
    const auto findings =
        Support::check(testing::validNotification() + testing::oneAttachment(), regelart).findings;
    if (regelart == 0) {
      EXPECT_THAT(findings, ::testing::IsEmpty());
    } else {
      // Stops the test before findings[0] is read from a list of another size.
      ASSERT_EQ(findings.size(), 1u);
      EXPECT_EQ(findings[0].ruleId, "Anhaenge_9");
    }
  }
}

// Run mode 0: only the formal check runs, against the dataset's own formats and characters.
TEST(XRValidator_vopa_vgnanzeigebe_3, FormalCheckUsesTheDatasetsFormatsAndCharacters) {
  const std::string name = "/VGNAnzeigeAngBE/AllgAngaben/Firmenname";
  const std::string site = "/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte/AngabeAufstellort";
  // Several rows mark both sides of a limit: category "8" passes while "9" and "0" do not, a birth
  // date of 01.01.1900 passes while 31.12.1899 does not, and "0" devices pass while "-1" does not.
  // The umlaut and the euro sign are written as UTF-8 bytes.
  const struct {
    std::string path;
    std::string value;
    bool finding;
  } rows[] = {
      {name, "Kr\xC3\xBCger", false},
      {name, "Tab\tulator", true},
      {name, "Euro \xE2\x82\xAC", false},
      {"/VGNAnzeigeAngBE/Finanzamt", "1197", true},
      {"/VGNAnzeigeAngBE/TestFA", "1123", true},
      {"/VGNAnzeigeAngBE/StNr", "112301234567", true},
      {"/VGNAnzeigeAngBE/AllgAngaben/AnredeId", "3", true},
      {"/VGNAnzeigeAngBE/AllgAngaben/GebDat", "31.12.1899", true},
      {"/VGNAnzeigeAngBE/AllgAngaben/GebDat", "01.01.1900", false},
      {"/VGNAnzeigeAllgBE/Ang_steuerl_Erfassung/Ust_erfasst/Ust_erfasst_ja_nein", "true", true},
      {"/VGNAnzeigeAllgBE/Aufstellorte_Hinweise/Angaben_Aufstellorte/Anzahl_Geraete", "0", false},
      {"/VGNAnzeigeAllgBE/Aufstellorte_Hinweise/Angaben_Aufstellorte/Anzahl_Geraete", "-1", true},
      {site + "/GKategorie", "8", false},
      {site + "/GKategorie", "9", true},
      {site + "/GKategorie", "0", true},
      {site + "/StNr_Uebernehmender", "keine Steuernummer", false},
      {"/VGNAnzeigeAllgBE/Bankverbindung/Bankverbindung/BIC", "BYLADEM1001", false},
      {"/VGNAnzeigeAllgBE/Bankverbindung/Bankverbindung/BIC", "BYLA", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.path + "=" + row.value);
    // The final argument 0 is the run mode. The site rows leave the paragraph 8 part incomplete,
    // which has no effect as long as the content rules do not run.
    const testing::ValidationRun run = testing::Support::check(
        testing::with(testing::validNotification(), row.path, row.value), 3, false, 0);
    bool found = false;
    for (const testing::Finding& f : run.findings) {
      // Checked for every finding, not just those on the row's field: any other rule path would
      // mean that a content rule ran.
      EXPECT_EQ(f.rulePath, "formalePruefung") << ::testing::PrintToString(f);
      found = found || f.field == row.path;
    }
    EXPECT_EQ(found, row.finding) << ::testing::PrintToString(run.findings);
  }
}

}  // namespace
}  // namespace vopa_vgnanzeigebe_3
