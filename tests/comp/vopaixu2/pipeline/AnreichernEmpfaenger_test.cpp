/*
 * Checks that the transfer header's receiver is taken from the first data block and that the
 * header's receiver id then becomes "L". Without blocks the step fails with an error code and
 * leaves the header's id as it was.
 */
#include "comp/vopaixu2/pipeline/AnreichernEmpfaenger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/comp/vopaixu2/support/PipelineFixture.h"

namespace vopa::ixu2 {
namespace {

using ::testing::ElementsAre;
using testing::PipelineFixture;

struct EmpfaengerCase {
  std::string id;
  std::string wert;
  std::string expected;
};

TEST(AnreichernEmpfaenger, SetsTheHeadersReceiverFromTheFirstBlock) {
  // Only the exact id "F" has its number translated, as 2207 to HH; a number that cannot be
  // translated gives "". For other ids, even " F", the value is copied unchanged, blanks included.
  const EmpfaengerCase cases[] = {
      {"F", "2207", "HH"}, {"F", "1113", "BE"},   {"F", "2", ""},         {"F", "XX07", ""},
      {"L", "HH", "HH"},   {"L", " HB ", " HB "}, {" F", "2207", "2207"},
  };
  for (const auto& c : cases) {
    PipelineFixture f;
    IXUDaten& first = f.addBlock("A");
    first.setEmpfaengerId(c.id);
    first.setEmpfaenger(c.wert);
    // A second block with another receiver would show up in the result if the step looked beyond
    // the first.
    f.addBlock("B").setEmpfaenger("1113");
    EXPECT_EQ(AnreichernEmpfaenger().run(f.transfer, f.context, f.results), 0);
    EXPECT_EQ(f.flags().header.getEmpfaenger(), c.expected) << c.id << "/" << c.wert;
    EXPECT_EQ(f.flags().header.getEmpfaengerId(), "L");
  }
}

TEST(AnreichernEmpfaenger, WithoutBlocksTheHeaderStays) {
  PipelineFixture f;
  f.blocks();
  f.flags().header.setEmpfaengerId("F");
  EXPECT_EQ(AnreichernEmpfaenger().run(f.transfer, f.context, f.results), 610001032);
  EXPECT_EQ(f.flags().header.getEmpfaengerId(), "F");
  EXPECT_THAT(f.log.lines(), ElementsAre("4 Es liegen keine Nutzdaten vor"));
}

}  // namespace
}  // namespace vopa::ixu2
