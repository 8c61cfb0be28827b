// The validator frame of every dataset: empty until first used, set up once over the metadata
// singleton, made and released by the exports, and a failed run logged under the dataset's name.

#include "generated/common/ValidatorFrame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/generated/common/support/AttachmentValues.h"
#include "tests/generated/common/support/FrameDatasets.h"
#include "tests/kalvorrules/core/fakes/RecordingLogger.h"

namespace vopa::generated::testing {
namespace {

using kalvorrules_54_0::fakes::RecordingLogger;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ValidatorFrameOf : public ::testing::TestWithParam<HeaderRow> {
 protected:
  const FrameDataset& dataset() const { return frameDataset(GetParam().dataset); }
  std::string validatorName() const { return "Validator_vopa_" + dataset().lower; }
};

TEST_P(ValidatorFrameOf, PropertiesNeedNoSetUp) {
  const auto held = dataset().freshValidator();
  expectHeaderProperties(GetParam(),
                         [&](const std::string& key) { return held->get().getProperty(key); });
  EXPECT_EQ(held->rules(), nullptr);
}

TEST_P(ValidatorFrameOf, SetsUpOnceOverTheMetadataSingleton) {
  const auto held = dataset().freshValidator();
  const auto* meta = held->get().getMetaDatenartVZApp();
  EXPECT_EQ(meta, dataset().meta());
  const void* rules = held->rules();
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(held->rulesMeta(), dataset().meta());
  EXPECT_EQ(held->get().getMetaDatenartVZApp(), meta);
  EXPECT_EQ(held->rules(), rules);
}

// Releasing a validator that was set up leaves the metadata to the others: the process-wide one
// of the tests, set up before whatever order the tests run in, still finds nothing.
TEST_P(ValidatorFrameOf, ExportsMakeUnsetValidatorsAndReleaseThem) {
  EXPECT_THAT(dataset().check(dataset().validBlock()).findings, IsEmpty());
  const auto unused = dataset().exportedValidator();
  ASSERT_NE(unused, nullptr);
  EXPECT_EQ(unused->rules(), nullptr);
  auto used = dataset().exportedValidator();
  ASSERT_NE(used, nullptr);
  EXPECT_EQ(used->get().getMetaDatenartVZApp(), dataset().meta());
  ASSERT_NE(used->rules(), nullptr);
  EXPECT_EQ(used->rulesMeta(), dataset().meta());
  used.reset();
  dataset().releaseNoValidator();
  EXPECT_THAT(dataset().check(dataset().validBlock()).findings, IsEmpty());
}

TEST_P(ValidatorFrameOf, FailedRunIsLoggedWhenErrorsAreEnabledAndRethrown) {
  for (const bool errorOn : {true, false}) {
    SCOPED_TRACE(errorOn);
    const auto held = dataset().freshValidator();
    RecordingLogger log;
    log.errorOn = errorOn;
    EXPECT_THROW(held->get().checkAll(nullptr, {}, nullptr, {}, &log), std::invalid_argument);
    if (errorOn) {
      EXPECT_THAT(log.lines, ElementsAre(RecordingLogger::Line{
                                 "error", "Unerwarteter Fehler in " + validatorName() +
                                              "::checkAll(): checkAll ohne Daten oder Ergebnis"}));
    } else {
      EXPECT_THAT(log.lines, IsEmpty());
    }
  }
}

TEST_P(ValidatorFrameOf, UnknownExceptionsAreLoggedWithoutText) {
  RecordingLogger log;
  log.errorOn = true;
  logCheckAllFailure(&log, ("vopa_" + dataset().lower).c_str(), nullptr);
  EXPECT_THAT(log.lines,
              ElementsAre(RecordingLogger::Line{
                  "error", "Unbekannte exception in " + validatorName() + "::checkAll()."}));
}

// With an attachment, only the attachment notice, and only where hints are asked for.
TEST_P(ValidatorFrameOf, TheCompleteBlockGivesNoFindingButTheAttachmentNotice) {
  for (const int ruleKind : {0, 1, 2, 3}) {
    SCOPED_TRACE(ruleKind);
    EXPECT_THAT(dataset().check(dataset().validBlock(), ruleKind).findings, IsEmpty());
  }
  for (const int ruleKind : {0, 1, 3}) {
    SCOPED_TRACE(ruleKind);
    EXPECT_THAT(briefFindings(dataset().check(dataset().validBlock() + oneAttachment(), ruleKind)),
                ruleKind == 0 ? std::vector<std::string>{}
                              : std::vector<std::string>{"H Anhaenge_9 " +
                                                         attachmentField(1, "Dateibezeichnung")});
  }
}

// The structural rules a dataset runs before those of the attachments part; none where it has no
// rule of its own in the list.
const std::map<std::string, std::vector<std::string>> kOwnStructuralRules = {
    {"UENSTAnmeldungBE_3", {"rkz_vk_vkAnm_Jahr_req(0)"}},
    {"UENSTAnzeigeBE_3", {"rkz_vk_vkBeratung_j_n_req(0)"}},
    {"VGNAnmeldungBE_2", {"rkz_vk_vkJahr_req(0)"}},
};

// The structural checks have run when the unsupported kind ends the run (a kind that asks for no
// errors files no formal error); the logger receives the one error text and the caller the same
// error.
TEST_P(ValidatorFrameOf, UnsupportedKindFailsAfterTheStructuralChecks) {
  const Values values =
      dataset().validBlock() + Values{{"/Anhaenge/Anhaenge/Anhang/Dateibezeichnung", "Beleg.pdf"},
                                      {"/Anhaenge/Anhaenge/Anhang/Dateiinhalt", "JVBERi0xLjQK"}};
  ValidationRun run;
  try {
    dataset().checkInto(run, values, 7, true, 2);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Regelart 7 wird nicht unterstuetzt.");
  }
  const auto own = kOwnStructuralRules.find(GetParam().dataset);
  EXPECT_EQ(
      rulesRun(run),
      concat({own == kOwnStructuralRules.end() ? std::vector<std::string>{} : own->second,
              {"rkz_vk_vkRueckmeldungGewuenscht_req(0)", "rkz_vk_vkDateibezeichnung_req(0)",
               "rkz_vk_vkDateityp_req(0)", "rkz_vk_vkAnhang_vk_grp_Dateibezeichnung_unq(0)"}}));
  std::vector<std::string> errors;
  for (const auto& line : run.log.lines) {
    if (line.level == "error") errors.push_back(line.text);
  }
  EXPECT_THAT(errors, ElementsAre("Unerwarteter Fehler in " + validatorName() +
                                  "::checkAll(): Regelart 7 wird nicht unterstuetzt."));
}

INSTANTIATE_TEST_SUITE_P(Datasets, ValidatorFrameOf, ::testing::ValuesIn(headerRows()),
                         DatasetName());

TEST(ValidatorFrameRows, OneHeaderRowPerDataset) {
  EXPECT_THAT(rowsNotMatchingDatasets(headerRows()), IsEmpty());
}

// A block without one required value, and the one finding its absence gives.
struct FirstRunRow {
  const char* dataset;
  const char* droppedPath;
  const char* ruleId;
};
void PrintTo(const FirstRunRow& row, std::ostream* out) { *out << row.dataset; }

class FirstRunsOf : public ::testing::TestWithParam<FirstRunRow> {};

// The set-up runs once when two runs start on a fresh validator at the same time; both use the
// one rule set and file the same findings.
TEST_P(FirstRunsOf, TwoFirstRunsShareOneSetUp) {
  const FrameDataset& dataset = frameDataset(GetParam().dataset);
  const auto held = dataset.freshValidator();
  const Values values = without(dataset.validBlock(), GetParam().droppedPath);
  auto other =
      std::async(std::launch::async, [&] { return checkWith(held->get(), values).findings; });
  const auto findings = checkWith(held->get(), values).findings;
  EXPECT_EQ(other.get(), findings);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].ruleId, GetParam().ruleId);
  const void* rules = held->rules();
  EXPECT_NE(rules, nullptr);
  held->get().getMetaDatenartVZApp();
  EXPECT_EQ(held->rules(), rules);
}

INSTANTIATE_TEST_SUITE_P(Datasets, FirstRunsOf,
                         ::testing::Values(FirstRunRow{"KTTAnzeigeHH_3", "/Anzeige_der_KTT/StNr",
                                                       "KTTAnzeigeHH_1007"},
                                           FirstRunRow{"VGNAnzeigeHH_3", "/VGNAnzeigeHH/Finanzamt",
                                                       "VGNAnzeigeHH_1307_vopa"}),
                         DatasetName());

}  // namespace
}  // namespace vopa::generated::testing
