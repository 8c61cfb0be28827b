/*
 * Checks the upper limit on the blocks of one transfer, and the two states in which there is
 * nothing to count: a list without blocks and a list of a foreign type. The limit is inclusive, so
 * a maximum of 2 passes two blocks and refuses three.
 */
#include "comp/vopaixu2/pipeline/CheckMaxNumSammeldaten.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/comp/vopaixu2/support/PipelineFixture.h"

namespace vopa::ixu2 {
namespace {

using ::testing::ElementsAre;
using testing::PipelineFixture;

struct MaxCase {
  std::uint64_t maximum;
  std::size_t blocks;
  plugin2::iface::ResultCode expected;
};

TEST(CheckMaxNumSammeldaten, AllowsUpToTheMaximumOfBlocks) {
  // The code for one block too many depends on the maximum: 610301110 for 1, 610301115 for 2.
  // Neither case logs a line, so the code alone tells them apart.
  const MaxCase cases[] = {
      {1, 1, 0}, {1, 2, 610301110}, {2, 2, 0}, {2, 3, 610301115}, {4294967295U, 7, 0},
  };
  for (const auto& c : cases) {
    PipelineFixture f;
    for (std::size_t i = 0; i < c.blocks; ++i) f.addBlock("T" + std::to_string(i));
    EXPECT_EQ(CheckMaxNumSammeldaten(c.maximum).run(f.transfer, f.context, f.results), c.expected)
        << c.maximum << " / " << c.blocks;
    EXPECT_TRUE(f.log.lines().empty());
  }
}

TEST(CheckMaxNumSammeldaten, NeedsTheBlocksOfThePlugIn) {
  PipelineFixture none;
  none.blocks();
  EXPECT_EQ(CheckMaxNumSammeldaten(1).run(none.transfer, none.context, none.results), 610001032);
  EXPECT_THAT(none.log.lines(),
              ElementsAre("4 Inkonsistenter Zustand: Es sind keine Nutzdaten vorhanden"));

  PipelineFixture foreign;
  foreign.useForeignBlockList();
  EXPECT_EQ(CheckMaxNumSammeldaten(1).run(foreign.transfer, foreign.context, foreign.results),
            610001017);
}

}  // namespace
}  // namespace vopa::ixu2
