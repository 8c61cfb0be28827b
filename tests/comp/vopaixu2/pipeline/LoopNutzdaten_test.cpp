/*
 * Runs LoopNutzdaten over the blocks of a transfer, with stub steps that note their name and the
 * block's ticket. The loop takes each block through its inner steps, folds their codes into one
 * result and reports progress along the way. It is tested alone and as a step of ProcessingSteps,
 * where its result decides whether the next step runs.
 */
#include "comp/vopaixu2/pipeline/LoopNutzdaten.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comp/vopaixu2/pipeline/ProcessingSteps.h"
#include "host/sim/ProgressSink.h"
#include "tests/comp/vopaixu2/pipeline/StubSteps.h"
#include "tests/comp/vopaixu2/support/PipelineFixture.h"

namespace vopa::ixu2 {
namespace {

using hostsim::ProgressReport;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::PipelineFixture;
using testing::StubBlockStep;
using testing::StubStep;

// Both stubs write to the same vector, which shows how the steps of the blocks interleave. They do
// so after this function has returned, so runs has to outlive the loop. The second stub has no
// codes and answers 0 for each block.
std::unique_ptr<LoopNutzdaten> makeLoop(std::map<std::string, int> codes,
                                        std::vector<std::string>& runs) {
  auto steps = std::make_unique<NutzdatenProcessingSteps>();
  steps->add(std::make_unique<StubBlockStep>("check", std::move(codes), runs));
  steps->add(std::make_unique<StubBlockStep>("enrich", std::map<std::string, int>{}, runs));
  return std::make_unique<LoopNutzdaten>(std::move(steps));
}

struct LoopCase {
  std::map<std::string, int> codes;  // by ticket of the blocks A, B, C
  plugin2::iface::ResultCode expected;
  std::vector<std::string> runs;
  std::vector<ProgressReport> progress;
};

TEST(LoopNutzdaten, RunsEveryBlockUntilOneStopsTheRunAndReportsProgress) {
  // 610001003 and 610001002 let the loop go on, and 610001002 wins over 610001003. 610301106 stops
  // it: after "check:B" neither "enrich:B" nor block C runs. The progress then jumps from 1 to 3
  // of 3, so a stopped run still reports its end.
  const LoopCase cases[] = {
      {{},
       0,
       {"check:A", "enrich:A", "check:B", "enrich:B", "check:C", "enrich:C"},
       {{30, 0, 3}, {30, 1, 3}, {30, 2, 3}, {30, 3, 3}}},
      {{{"A", 610001003}, {"B", 610001002}},
       610001002,
       {"check:A", "enrich:A", "check:B", "enrich:B", "check:C", "enrich:C"},
       {{30, 0, 3}, {30, 1, 3}, {30, 2, 3}, {30, 3, 3}}},
      {{{"A", 610001002}, {"B", 610301106}},
       610301106,
       {"check:A", "enrich:A", "check:B"},
       {{30, 0, 3}, {30, 1, 3}, {30, 3, 3}}},
  };
  for (const auto& c : cases) {
    PipelineFixture f;
    f.addBlocks({"A", "B", "C"});
    std::vector<std::string> runs;
    auto loop = makeLoop(c.codes, runs);
    EXPECT_EQ(loop->run(f.transfer, f.context, f.results), c.expected);
    EXPECT_EQ(runs, c.runs);
    EXPECT_THAT(f.environment.progressReports(), ElementsAreArray(c.progress));
  }
}

TEST(LoopNutzdaten, AForeignBlockListIsAnIllegalState) {
  PipelineFixture f;
  f.useForeignBlockList();
  std::vector<std::string> runs;
  EXPECT_EQ(makeLoop({}, runs)->run(f.transfer, f.context, f.results), 610001017);
  EXPECT_THAT(f.log.lines(),
              ElementsAre("4 Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten "
                          "Format vor"));
  EXPECT_TRUE(runs.empty());
}

TEST(LoopNutzdaten, RunsWithoutAProgressSink) {
  PipelineFixture f;
  f.environment.setOffered(4, false);
  f.addBlocks({"A", "B"});
  std::vector<std::string> runs;
  EXPECT_EQ(makeLoop({}, runs)->run(f.transfer, f.context, f.results), 0);
  // Two blocks with two steps each make four entries, so no step is skipped when the sink is
  // missing.
  EXPECT_EQ(runs.size(), 4U);
}

TEST(LoopNutzdaten, HintsAndErrorsOfTheBlocksLetTheFollowingStepRun) {
  PipelineFixture f;
  f.addBlocks({"A", "B"});
  std::vector<std::string> runs;
  ProcessingSteps steps("Lauf");
  steps.add(makeLoop({{"A", 610001003}, {"B", 610001002}}, runs));
  steps.add(std::make_unique<StubStep>("after", 0, runs));
  // The loop folds its two codes to 610001002, and the 0 of the step after it does not reset that.
  EXPECT_EQ(steps.run(f.transfer, f.context, f.results), 610001002);
  EXPECT_EQ(runs.back(), "after");
}

}  // namespace
}  // namespace vopa::ixu2
