/*
 * Checks the step that asks an IOrdnungsbegriff object for a block's Ordnungsbegriff, logs it and
 * files it in the results under the block's ticket. A small implementation that reads the answer
 * from the block itself lets each test steer the outcome through the block's values.
 */
#include "comp/vopaixu2/pipeline/AnreichernOrdnungsbegriff.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/comp/vopaixu2/support/PipelineFixture.h"

namespace vopa::ixu2 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::PipelineFixture;

// Answers the block's value of "/O" as its Ordnungsbegriff.
class WertAlsOrdnungsbegriff final : public IOrdnungsbegriff {
 public:
  std::string computeOrdnungsbegriff(const plugin2::iface::IRequestFlags&, const IXUDaten& block,
                                     const ProcessingContext&) const override {
    return block.getWert(IXUIdentifier("/O", {1}));
  }
};

TEST(AnreichernOrdnungsbegriff, ReportsTheOrdnungsbegriffOfANewRegistrationForItsTicket) {
  PipelineFixture f;
  IXUDaten& neu = f.addBlock("T1");
  neu.addWert(IXUIdentifier("/O", {1}), "2201");
  IXUDaten& bekannt = f.addBlock("T2");
  // The step takes ownership of the function object and is used for both blocks in turn.
  AnreichernOrdnungsbegriff step(std::make_unique<WertAlsOrdnungsbegriff>());

  // T2 has no "/O" value and runs first, so the empty log that follows is proof for this block
  // alone.
  EXPECT_EQ(step.run(f.flags(), bekannt, f.context, f.results), 0);
  EXPECT_THAT(f.log.lines(), IsEmpty());
  EXPECT_EQ(step.run(f.flags(), neu, f.context, f.results), 0);
  EXPECT_THAT(f.log.lines(),
              ElementsAre("2 Es liegt eine Neuaufnahme vor, der Ordnungsbegriff lautet 2201"));
  // The whole map is compared, so an entry for T2, even an empty one, would fail the test.
  EXPECT_EQ(f.results.ordnungsbegriffe(), (std::map<std::string, std::string>{{"T1", "2201"}}));
}

TEST(AnreichernOrdnungsbegriff, WithoutAFunctionItIsAnInternalError) {
  PipelineFixture f;
  IXUDaten& block = f.addBlock("T1");
  // A null function is accepted on construction and reported only by run(), as an error code with
  // a log line.
  EXPECT_EQ(AnreichernOrdnungsbegriff(nullptr).run(f.flags(), block, f.context, f.results),
            610001032);
  EXPECT_THAT(f.log.lines(), ElementsAre("4 Es wurde keine Funktion zur Bestimmung des "
                                         "Ordnungsbegriffs angegeben"));
}

}  // namespace
}  // namespace vopa::ixu2
