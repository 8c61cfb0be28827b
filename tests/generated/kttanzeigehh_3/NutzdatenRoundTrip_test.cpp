// KTTAnzeigeHH_3 blocks through the dataset's own reader and writer.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "comp/vopaixu2/data/IXUIdentifier.h"
#include "comp/vopaixu2/data/IXUNutzdatenListe.h"
#include "comp/vopaixu2/services/NutzdatenblockWriter.h"
#include "generated/kttanzeigehh_3/Meta_vopa_kttanzeigehh_3.h"
#include "host/sim/Transfer.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"
#include "tests/generated/common/support/NutzdatenReading.h"

namespace vopa_kttanzeigehh_3 {
namespace {

using vopa::generated::testing::readNutzdatenWith;
using vopa::generated::testing::valueLines;

const Meta_vopa_kttanzeigehh_3& meta() { return *Meta_vopa_kttanzeigehh_3::instance(); }

std::string example(const std::string& name) {
  std::ifstream in(std::string(LM_SOURCE_DIR) + "/examples/kttanzeigehh_3/" + name,
                   std::ios::binary);
  // A file that can't be opened gives an empty string here, so a wrong name shows up only in the
  // checks of the caller.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The example with an attachment, read and written back, reads again to the same values; the
// attachment size the pipeline adds before validation is not written back.
TEST(KTTAnzeigeHH3NutzdatenRoundTrip, WrittenBlocksReadBackAndLeaveTheSizeOut) {
  // Set up before the first read, so that the check at the end covers both reads and the write.
  vopa::ixu2::testing::CapturedLog log;
  vopa::hostsim::Transfer transfer(example("mit-anhaengen.xml"));
  const vopa::ixu2::IXUNutzdatenListe& list = readNutzdatenWith(meta(), transfer);
  ASSERT_EQ(list.size(), 1u);
  // Taken before the size is added below, so the final comparison is with the data as it was read.
  const std::vector<std::string> values = valueLines(list.at(0));
  EXPECT_EQ(values.size(), 22u);

  vopa::ixu2::IXUDaten withSize = list.at(0);
  // The size goes into a copy, since the list is only available as const. The four indices match
  // the four levels of the path.
  withSize.addWert(
      vopa::ixu2::IXUIdentifier("/Anhaenge/Anhaenge/Anhang/Dateigroesse", {1, 1, 1, 1}), "348");
  std::string output;
  ASSERT_EQ(vopa::ixu2::writeNutzdatenblock(nullptr, *vopa::ixu2::getXmlWriter(meta()), withSize,
                                            output, false, "", vopa::ixu2::makeXmlWriterModus()),
            0);
  EXPECT_EQ(output.find("Dateigroesse"), std::string::npos);

  // The writer delivers just the data block; the reader gets it inside the Kalvor and DatenTeil
  // elements.
  vopa::hostsim::Transfer again("<Kalvor><DatenTeil>" + output + "</DatenTeil></Kalvor>");
  const vopa::ixu2::IXUNutzdatenListe& readAgain = readNutzdatenWith(meta(), again);
  ASSERT_EQ(readAgain.size(), 1u);
  // Compares the contents and order of all 22 lines, not just their number.
  EXPECT_EQ(valueLines(readAgain.at(0)), values);
  EXPECT_THAT(log.lines(4), ::testing::IsEmpty());
}

}  // namespace
}  // namespace vopa_kttanzeigehh_3
