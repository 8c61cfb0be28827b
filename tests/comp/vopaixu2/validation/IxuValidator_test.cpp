/*
 * Runs the validation step against a fake rule validator, so that result code, result list and log
 * follow from flags, settings, block and the numbers of findings chosen by the test. Lauf bundles
 * all that a run needs: a test first adjusts its members, then calls run, and afterwards reads
 * what the fake recorded and what the step reported. A log capture is set up before the run whose
 * lines it is to hold.
 */
#include "comp/vopaixu2/validation/IxuValidator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "comp/vopaixu2/data/IXUIdentifier.h"
#include "host/iface/SettingKeys.h"
#include "host/sim/HostEnvironment.h"
#include "host/sim/RequestFlags.h"
#include "host/sim/ResultList.h"
#include "host/sim/SteuernummerDefinitionen.h"
#include "kalvorrules/base/ValidatorException.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"
#include "tests/kalvorrules/meta/MetaTestTabellen.h"

namespace vopa::ixu2 {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

// Reports the configured numbers of errors and hints and keeps what the run was given.
class FakeValidator final : public kalvorrules_54_0::IXRValidator {
 public:
  explicit FakeValidator(const kalvorrules_54_0::MetaDatenartDef& kopf)
      : metadata_(kalvorrules_54_0::testing::buildDatenart(kopf)) {}

  void checkAll(kalvorrules_54_0::IDaten*,
                const std::map<std::string, kalvorrules_54_0::IApplikationsBed*>& bedingungen,
                kalvorrules_54_0::IErgebnis* ergebnis,
                const kalvorrules_54_0::ValidationParameters& parameter,
                kalvorrules_54_0::ILogger*) override {
    // Counted before the possible throw, so that calls tells whether the step got as far as the
    // validator at all.
    ++calls;
    if (scheitert)
      throw kalvorrules_54_0::ValidatorException("KTT", "3", "KTTAnmeldungHH", "kaputt");
    regelart = parameter.regelart;
    referenzzeit = parameter.referenzzeit;
    for (const auto& [name, bedingung] : bedingungen) bedingungNamen.push_back(name);
    const IXUIdentifier feld("/Anmeldung_der_KTT/StNr", {1});
    // checkAll returns nothing, so the findings reach the step only through ergebnis.
    for (int i = 0; i < fehler; ++i) ergebnis->addFehler("/r", "R1", feld, "F");
    for (int i = 0; i < hinweise; ++i) ergebnis->addHinweis("/r", "R2", feld, "H");
  }
  const kalvorrules_54_0::IMetaDatenartVZApp* getMetaDatenartVZApp() override {
    return metadata_.get();
  }
  boost::any getProperty(const std::string&) const override { return {}; }

  int fehler = 0;
  int hinweise = 0;
  int calls = 0;
  bool scheitert = false;
  // No expected rule kind is -1, so a run that never reached the fake cannot pass for one with
  // kind 0.
  std::int32_t regelart = -1;
  boost::posix_time::ptime referenzzeit;
  std::vector<std::string> bedingungNamen;

 private:
  std::unique_ptr<kalvorrules_54_0::MetaDatenartVZApp> metadata_;
};

kalvorrules_54_0::MetaDatenartDef kopfMitVersion(const char* version) {
  kalvorrules_54_0::MetaDatenartDef kopf = kalvorrules_54_0::testing::kKopf;
  kopf.qXMLSchemaSpecificationVersion = version;
  return kopf;
}

// One run of the step over a block with a value and, optionally, two empty contexts.
struct Lauf {
  // Members are initialised in the order of their declaration, so kopf has to stay declared before
  // validator, which is built from it. The default version 2.0 is one for which empty contexts are
  // reported.
  explicit Lauf(const char* version = "2.0") : kopf(kopfMitVersion(version)), validator(kopf) {
    block.setNutzdatenTicket("T1");
    block.addWert(IXUIdentifier("/Anmeldung_der_KTT/StNr", {1}), "1234567890");
  }
  void mitLeerenKontexten() {
    block.addWert(IXUIdentifier("/Anmeldung_der_KTT/Leer", {1}), "");
    block.addWert(IXUIdentifier("/Anmeldung_der_KTT/AnZr", {1, 2}), "");
  }
  plugin2::iface::ResultCode run(std::optional<std::string> testDatum = std::nullopt) {
    // Without a value the setting stays absent, which is a different case from a setting that
    // holds an empty text.
    if (testDatum) environment.settings().set(plugin2::iface::kSettingTestDatum, *testDatum);
    const auto context = environment.createContext();
    // The step is new for each run, but the validator belongs to Lauf, so its records can still be
    // read afterwards.
    IxuValidator step(validator);
    return step.run(flags, block, context.get(), defdaten, results);
  }

  kalvorrules_54_0::MetaDatenartDef kopf;
  FakeValidator validator;
  hostsim::HostEnvironment environment;
  hostsim::RequestFlags flags;
  hostsim::SteuernummerDefinitionen defdaten;
  hostsim::ResultList results;
  IXUDaten block{"/Anmeldung_der_KTT"};
};

TEST(IxuValidator, ChoosesTheRuleKindsFromTheFlags) {
  struct Row {
    bool hinweise;
    bool fehler;
    std::int32_t regelart;
  };
  // Hints alone give 1, both kinds give 3, and neither gives 0, the same as errors alone.
  const Row rows[] = {{false, true, 0}, {true, false, 1}, {true, true, 3}, {false, false, 0}};
  for (const Row& row : rows) {
    Lauf lauf;
    lauf.flags.hinweiseGewuenscht = row.hinweise;
    lauf.flags.fehlerGewuenscht = row.fehler;
    EXPECT_EQ(lauf.run(), 0);
    EXPECT_EQ(lauf.validator.regelart, row.regelart) << row.hinweise << row.fehler;
    EXPECT_THAT(lauf.validator.bedingungNamen, ElementsAre("VOPA_DV_Freigabedatum_pruefen"));
  }
}

TEST(IxuValidator, TakesTheTestDateOnATestCaseAndRefusesItOnARealCase) {
  struct Row {
    const char* datum;
    bool testfall;
    plugin2::iface::ResultCode code;
    const char* logLine;  // a line that must be there; null for none
  };
  // A date needs all fourteen digits and may carry a fraction of a second. 30 February, a missing
  // time, seven digits and hour 24 with minute 60 are refused with 610001861, whereas a good date
  // on a real case gives 610001019. The last message is split after \xBC because the following b
  // would otherwise be read as part of the hex escape.
  const Row rows[] = {
      // The two empty contexts of the block make a validated run answer 610001002.
      {"20240131235959", true, 610001002, nullptr},
      {"20240131235959.5", true, 610001002, nullptr},
      {"20240230000000", true, 610001861,
       "4 Fehler beim Auswerten des Test-Datums '20240230000000': "},
      {"20240131", true, 610001861, "4 Fehler beim Auswerten des Test-Datums '20240131': "},
      {"2024013", true, 610001861, "4 Fehler beim Auswerten des Test-Datums '2024013': "},
      {"20240131246000", true, 610001861,
       "4 Fehler beim Auswerten des Test-Datums '20240131246000': "},
      {"20240131235959", false, 610001019,
       "4 Wenn in den Einstellungen ein Test-Datum gesetzt ist, darf kein Echtfall \xC3\xBC"
       "bergeben werden."},
      {"", false, 610001002, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.datum);
    testing::CapturedLog log;
    Lauf lauf;
    lauf.mitLeerenKontexten();
    lauf.flags.testfall = row.testfall;
    EXPECT_EQ(lauf.run(row.datum), row.code);
    if (row.code == 610001002 && *row.datum != '\0') {
      EXPECT_EQ(lauf.validator.referenzzeit.date(), boost::gregorian::date(2024, 1, 31));
      // 23:59:59 is 23 * 3600 + 59 * 60 + 59 = 86399 seconds. total_seconds drops the fraction, so
      // the row ending in .5 gives the same number.
      EXPECT_EQ(lauf.validator.referenzzeit.time_of_day().total_seconds(), 86399);
    }
    // Any other code means that the step stopped at the date: the validator was not called and,
    // although the block has empty contexts, nothing was reported.
    if (row.code != 610001002) {
      EXPECT_EQ(lauf.validator.calls, 0);
      EXPECT_TRUE(lauf.results.entries().empty()) << "no empty-context test before the date";
    }
    if (row.logLine != nullptr) {
      bool found = false;
      // rfind with position 0 tests for a prefix, since the lines for a bad date may go on after
      // the colon.
      for (const auto& line : log.lines()) found = found || line.rfind(row.logLine, 0) == 0;
      EXPECT_TRUE(found) << row.logLine;
    }
  }
}

TEST(IxuValidator, GoesOnWithTheCurrentTimeWithoutTheSetting) {
  testing::CapturedLog log;
  Lauf lauf;
  // Taken before the run, so the reference time cannot lie earlier by more than the second of
  // tolerance below.
  const auto vorher = kalvorrules_54_0::germanLocalNow();
  EXPECT_EQ(lauf.run(), 0);
  EXPECT_GE(lauf.validator.referenzzeit, vorher - boost::posix_time::seconds(1));
  EXPECT_THAT(log.lines(), Contains("2 Die Einstellung 'test.datum' ist unbekannt."));
}

TEST(IxuValidator, ReportsEmptyContextsAsErrorsWhenTheSchemaVersionAsksForIt) {
  testing::CapturedLog log;
  Lauf lauf;
  lauf.mitLeerenKontexten();
  EXPECT_EQ(lauf.run(), 610001002);
  ASSERT_EQ(lauf.results.entries().size(), 2u);
  const auto& record = lauf.results.entries()[0].record;
  EXPECT_EQ(record.getNutzdatenTicket(), "T1");
  EXPECT_EQ(record.getRegelpfad(), "formalePruefung");
  EXPECT_EQ(record.getRegelId(), "kontextLeer");
  // The expected text is built from the record's own field, so the test does not fix which of the
  // two contexts comes first.
  EXPECT_EQ(record.getText(), "Der Kontext '" + record.getFeld() + "' ist leer.");
  EXPECT_THAT(log.lines(), Contains("2 " + record.getText()));
  // The fake adds no errors here, so the 2 shows that empty contexts count as errors in the total.
  EXPECT_THAT(log.lines(), Contains("2 Es wurden 2 Plausibilisierungsfehler gefunden"));
}

TEST(IxuValidator, LeavesEmptyContextsAloneForSchemaVersionsOne) {
  for (const char* version : {"1.1", "1.2"}) {
    Lauf lauf(version);
    lauf.mitLeerenKontexten();
    EXPECT_EQ(lauf.run(), 0) << version;
    EXPECT_TRUE(lauf.results.entries().empty());
  }
  // Only the exact texts 1.1 and 1.2 are exempt above; a bare 1 or an empty version is treated
  // like 2.0.
  for (const char* version : {"1", "", "2.0"}) {
    Lauf lauf(version);
    lauf.mitLeerenKontexten();
    EXPECT_EQ(lauf.run(), 610001002) << version;
  }
}

TEST(IxuValidator, TurnsTheCountsIntoTheResultCode) {
  struct Row {
    int fehler;
    int hinweise;
    plugin2::iface::ResultCode code;
    const char* logLine;
  };
  // Errors outweigh hints: one error with three hints gives the error code 610001002, and hints
  // decide the code only when there are no errors.
  const Row rows[] = {
      {0, 0, 0, "1 Beende Validierung: Keine Fehler gefunden"},
      {0, 2, 610001003, "2 Es wurden 2 Hinweise gefunden"},
      {1, 3, 610001002, "2 Es wurden 1 Plausibilisierungsfehler gefunden"},
  };
  for (const Row& row : rows) {
    testing::CapturedLog log;
    Lauf lauf;
    lauf.validator.fehler = row.fehler;
    lauf.validator.hinweise = row.hinweise;
    EXPECT_EQ(lauf.run(), row.code);
    EXPECT_THAT(log.lines(), Contains(row.logLine));
    // Matters for the last row, where the three hints must not be logged beside the error.
    EXPECT_THAT(log.lines(), Not(Contains("2 Es wurden 3 Hinweise gefunden")));
  }
}

// The fake throws a ValidatorException, which must not leave run: the step turns it into 610001032
// and logs its last argument, "kaputt".
TEST(IxuValidator, TurnsAFailedValidatorCallIntoAnInternalError) {
  testing::CapturedLog log;
  Lauf lauf;
  lauf.validator.scheitert = true;
  EXPECT_EQ(lauf.run(), 610001032);
  EXPECT_THAT(log.lines(), Contains("4 Aufruf des Validators scheiterte: kaputt"));
}

}  // namespace
}  // namespace vopa::ixu2
