/*
 * Checks that CheckNdhZusatzInfo refuses a block as soon as one of its info texts starts with
 * "#!", unless the transfer header carries version "12". The version sits in the flags of the
 * transfer and the texts in the block, so each case fills both before the run.
 */
#include "comp/vopaixu2/pipeline/CheckNdhZusatzInfo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/comp/vopaixu2/support/PipelineFixture.h"

namespace vopa::ixu2 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::PipelineFixture;

struct ZusatzCase {
  std::string version;
  std::vector<std::string> infos;
  plugin2::iface::ResultCode expected;
};

TEST(CheckNdhZusatzInfo, NoInfoMayBeginWithHashBangExceptUnderVersion12) {
  // Only the very start of a text counts: " #!" passes because leading blanks are not stripped,
  // and "#" alone is too short. The position in the list does not matter, as "ok" followed by
  // "#!x" fails too.
  const ZusatzCase cases[] = {
      {"11", {}, 0},
      {"11", {"#!"}, 610301006},
      {"11", {"#!/bin/sh"}, 610301006},
      {"11", {"ok", "#!x"}, 610301006},
      {"11", {"#"}, 0},
      {"11", {" #!"}, 0},
      {"11", {"!#"}, 0},
      {"12", {"#!x"}, 0},
  };
  for (const auto& c : cases) {
    PipelineFixture f;
    f.flags().transferHeader.data.version = c.version;
    IXUDaten& block = f.addBlock("T");
    for (const auto& info : c.infos) block.addZusatzInfo(info);
    EXPECT_EQ(CheckNdhZusatzInfo().run(f.flags(), block, f.context, f.results), c.expected)
        << c.version << " " << ::testing::PrintToString(c.infos);
    if (c.expected == 0) {
      EXPECT_THAT(f.log.lines(), IsEmpty());
    } else {
      EXPECT_THAT(f.log.lines(), ElementsAre("4 In einem NutzdatenHeader beginnt der Inhalt eines "
                                             "Zusatz/Info-Elements mit der Zeichenfolge \"#!\"."));
    }
  }
}

}  // namespace
}  // namespace vopa::ixu2
