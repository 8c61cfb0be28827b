/*
 * Calls the generated rule set's runRegeln directly on a block without values and checks which
 * kinds throw and which end without a trace. LeererLauf wires the rules and their metadata to a
 * recording log and a counting result; its run stores the kind before it starts the rules. The
 * tests then read the log lines and the counter, and both must show nothing. A new LeererLauf is
 * built for each kind, so no line or count carries over.
 */
#include "generated/kttanmeldunghh_3/R_vopa_kttanmeldunghh_3.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "generated/kttanmeldunghh_3/Meta_vopa_kttanmeldunghh_3.h"
#include "kalvorrules/base/IErgebnis.h"
#include "kalvorrules/base/ValidationLogger.h"
#include "kalvorrules/core/IFormalFindingReporter.h"
#include "kalvorrules/core/RuntimeDataContext.h"
#include "tests/kalvorrules/core/fakes/RecordingLogger.h"

namespace vopa_kttanmeldunghh_3 {
namespace {

using namespace kalvorrules_54_0;

// All three severities go into one counter, so getAnzahlFehler also counts infos and hints here.
// An expected 0 therefore rules out a message of any severity.
class ZaehlendesErgebnis final : public IErgebnis {
 public:
  void addInfo(const std::string&, const std::string&, const IIdentifier&,
               const std::string&) override {
    ++anzahl;
  }
  void addHinweis(const std::string&, const std::string&, const IIdentifier&,
                  const std::string&) override {
    ++anzahl;
  }
  void addFehler(const std::string&, const std::string&, const IIdentifier&,
                 const std::string&) override {
    ++anzahl;
  }
  std::int32_t getAnzahlFehler() const override { return anzahl; }
  std::int32_t anzahl = 0;
};

class KeinReporter final : public IFormalFindingReporter {
 public:
  void reportFormalFinding(IErgebnis&, const IIdentifier&, const std::string&,
                           const std::string&) override {}
};

// The rule context of a run over a block without values, with trace on so that every rule that
// runs leaves its timing line.
struct LeererLauf {
  // The order of the members matters: regeln needs meta, validationLogger needs log, and
  // controller takes the addresses of five members declared before it. A copy of the struct would
  // keep pointers into the old object.
  const Meta_vopa_kttanmeldunghh_3& meta = *Meta_vopa_kttanmeldunghh_3::instance();
  R_vopa_kttanmeldunghh_3 regeln{&meta};
  fakes::RecordingLogger log = fakes::RecordingLogger::allOn();
  ValidationLogger validationLogger{&log};
  ValidationParameters parameter;
  ZaehlendesErgebnis ergebnis;
  KeinReporter reporter;
  RuntimeDataContext daten{*meta.getMetaDataValidierung(), nullptr, nullptr};
  MainValidatorController controller{
      &ergebnis, &daten, &validationLogger, &parameter, meta.getMetaDataValidierung(), &reporter};

  void run(int regelart) {
    parameter.regelart = regelart;
    regeln.runRegeln(controller, parameter);
  }
};

TEST(R_vopa_kttanmeldunghh_3, UnsupportedKindsThrowBeforeAnyRule) {
  const struct {
    int regelart;
    const char* text;
  } rows[] = {
      {4, "Regelart 4 wird nicht unterstuetzt."},
      {-1, "Regelart -1 wird nicht unterstuetzt."},
      {2147483647, "Regelart 2147483647 wird nicht unterstuetzt."},
  };
  // Another exception type would escape the catch and fail the test, as would a normal return.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.regelart);
    LeererLauf lauf;
    try {
      lauf.run(row.regelart);
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), row.text);
    }
    EXPECT_THAT(lauf.log.lines, ::testing::IsEmpty());
    EXPECT_EQ(lauf.ergebnis.anzahl, 0);
  }
}

// Kind 2 runs nothing; kind 1 has no document-level list, and its contexts are not in the data.
TEST(R_vopa_kttanmeldunghh_3, KindsWithoutRulesToRunLeaveNoTrace) {
  // The structural checks do not show up here, because runRegeln does not start them; a full run
  // of kind 2 lists four.
  for (const int regelart : {2, 1}) {
    SCOPED_TRACE(regelart);
    LeererLauf lauf;
    lauf.run(regelart);
    EXPECT_THAT(lauf.log.lines, ::testing::IsEmpty());
    EXPECT_EQ(lauf.ergebnis.anzahl, 0);
  }
}

}  // namespace
}  // namespace vopa_kttanmeldunghh_3
