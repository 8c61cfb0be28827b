/*
 * Checks the two composites, ProcessingSteps for a whole transfer and NutzdatenProcessingSteps for
 * one block. Both run their steps in the order added, keep the weightiest code so far and end
 * early on a code that stops the run. They differ in their log: the first writes a pair of lines
 * for each step, the second at most one pair for itself. The last test looks into nested
 * composites without running them.
 */
#include "comp/vopaixu2/pipeline/ProcessingSteps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "comp/vopaixu2/pipeline/LoopNutzdaten.h"
#include "comp/vopaixu2/pipeline/NutzdatenProcessingSteps.h"
#include "tests/comp/vopaixu2/pipeline/StubSteps.h"
#include "tests/comp/vopaixu2/support/PipelineFixture.h"

namespace vopa::ixu2 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::PipelineFixture;
using testing::StubBlockStep;
using testing::StubStep;

TEST(ProcessingSteps, AStopCodeEndsTheRunAndEachStepLineNamesItsOwnCode) {
  PipelineFixture f;
  std::vector<std::string> runs;
  ProcessingSteps steps("Lauf");
  // This code does not stop the run, so "b" follows. The 610001026 of "c" does, and it replaces
  // the earlier code in the result; "d" neither runs nor leaves a line.
  steps.add(std::make_unique<StubStep>("a", 610001002, runs));
  steps.add(std::make_unique<StubStep>("b", 0, runs));
  steps.add(std::make_unique<StubStep>("c", 610001026, runs));
  steps.add(std::make_unique<StubStep>("d", 0, runs));

  EXPECT_EQ(steps.run(f.transfer, f.context, f.results), 610001026);
  EXPECT_THAT(runs, ElementsAre("a", "b", "c"));
  // The line for step[1] says VOPA_OK although the folded code is already 610001002 at that point.
  EXPECT_THAT(
      f.log.lines(),
      ElementsAre("1 Beginne Verarbeitung von Lauf", "1 Beginne Lauf step[0]",
                  "1 Beende Lauf step[0]: VOPA_GLOBAL_PRUEF_FEHLER", "1 Beginne Lauf step[1]",
                  "1 Beende Lauf step[1]: VOPA_OK", "1 Beginne Lauf step[2]",
                  "1 Beende Lauf step[2]: VOPA_GLOBAL_DATENSATZ_ZU_GROSS",
                  "1 Beende Verarbeitung von Lauf"));
}

TEST(ProcessingSteps, ACodeWithoutNameShowsAsUnknown) {
  PipelineFixture f;
  std::vector<std::string> runs;
  ProcessingSteps steps("Lauf");
  steps.add(std::make_unique<StubStep>("a", 4711, runs));
  // The unknown code is returned unchanged; only its name in the log is replaced. Index 2 is the
  // step's end line, after the begin lines of the composite and of the step.
  EXPECT_EQ(steps.run(f.transfer, f.context, f.results), 4711);
  EXPECT_EQ(f.log.lines().at(2), "1 Beende Lauf step[0]: UNKNOWN_ERROR_CODE");
}

TEST(ProcessingSteps, AnEmptyCompositeLogsBeginAndEndAndAnswersOk) {
  PipelineFixture f;
  ProcessingSteps steps("Leer");
  EXPECT_EQ(steps.run(f.transfer, f.context, f.results), 0);
  EXPECT_THAT(f.log.lines(),
              ElementsAre("1 Beginne Verarbeitung von Leer", "1 Beende Verarbeitung von Leer"));
}

struct BlockCase {
  std::vector<plugin2::iface::ResultCode> codes;
  plugin2::iface::ResultCode expected;
  std::size_t stepsRun;
};

TEST(NutzdatenProcessingSteps, FoldsTheCodesOfTheStepsAndStopsOnAFailure) {
  // Order does not matter between the two milder codes: 610001002 wins whether it comes before or
  // after 610001003, and a later 0 changes nothing. With 610301106 or 610001032 the remaining
  // steps are left out, so three codes give only two runs. No steps at all give 0.
  const BlockCase cases[] = {
      {{610001003, 0}, 610001003, 2},
      {{610001002, 610001003}, 610001002, 2},
      {{610001003, 610001002, 0}, 610001002, 3},
      {{610001002, 610301106, 0}, 610301106, 2},
      {{0, 610001032, 610001002}, 610001032, 2},
      {{}, 0, 0},
  };
  for (const auto& c : cases) {
    PipelineFixture f;
    IXUDaten& block = f.addBlock("T");
    std::vector<std::string> runs;
    NutzdatenProcessingSteps steps;
    for (const auto code : c.codes) {
      // The stub looks its code up by ticket, so the key has to match the "T" of the block added
      // above.
      steps.add(
          std::make_unique<StubBlockStep>("s", std::map<std::string, int>{{"T", code}}, runs));
    }
    EXPECT_EQ(steps.run(f.flags(), block, f.context, f.results), c.expected);
    EXPECT_EQ(runs.size(), c.stepsRun);
    EXPECT_THAT(f.log.lines(), IsEmpty()) << "an unnamed block composite writes nothing";
  }
}

TEST(NutzdatenProcessingSteps, ANamedCompositeWritesOnlyItsBeginAndEnd) {
  PipelineFixture f;
  IXUDaten& block = f.addBlock("T");
  std::vector<std::string> runs;
  // The name is what turns the two lines on; the step inside still gets none of its own.
  NutzdatenProcessingSteps steps("Block");
  steps.add(std::make_unique<StubBlockStep>("s", std::map<std::string, int>{}, runs));
  EXPECT_EQ(steps.run(f.flags(), block, f.context, f.results), 0);
  EXPECT_THAT(f.log.lines(),
              ElementsAre("1 Beginne Verarbeitung von Block", "1 Beende Verarbeitung von Block"));
}

TEST(ProcessingSteps, CountsStepsOfATypeThroughLoopsAndComposites) {
  std::vector<std::string> runs;
  // The inner composite is filled before it is moved into the loop, since the pointer here is
  // empty afterwards.
  auto inner = std::make_unique<NutzdatenProcessingSteps>();
  inner->add(std::make_unique<StubBlockStep>("x", std::map<std::string, int>{}, runs));
  inner->add(std::make_unique<StubBlockStep>("y", std::map<std::string, int>{}, runs));
  ProcessingSteps steps("Lauf");
  steps.add(std::make_unique<StubStep>("a", 0, runs));
  steps.add(std::make_unique<LoopNutzdaten>(std::move(inner)));

  // Types are given by their fully qualified name. Both stubs are found through the loop and the
  // composite inside it, and the loop itself counts as a step as well.
  EXPECT_EQ(steps.countStepsOfType("vopa::ixu2::testing::StubBlockStep"), 2);
  EXPECT_EQ(steps.countStepsOfType("vopa::ixu2::testing::StubStep"), 1);
  EXPECT_EQ(steps.countStepsOfType("vopa::ixu2::LoopNutzdaten"), 1);
  // The composite that is asked does not count itself.
  EXPECT_EQ(steps.countStepsOfType("vopa::ixu2::ProcessingSteps"), 0);
}

}  // namespace
}  // namespace vopa::ixu2
