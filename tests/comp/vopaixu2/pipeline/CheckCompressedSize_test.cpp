#include "comp/vopaixu2/pipeline/CheckCompressedSize.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/comp/vopaixu2/support/PipelineFixture.h"

namespace vopa::ixu2 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::PipelineFixture;

TEST(CheckCompressedSize, EncodedSizeCountsBase64WithALineBreakPer64Characters) {
  const std::pair<std::uint64_t, std::uint64_t> cases[] = {
      {0, 0}, {1, 4}, {3, 4}, {4, 8}, {47, 66}, {48, 66}, {49, 70}, {96, 132},
  };
  for (const auto& [n, s] : cases) EXPECT_EQ(computeEncodedSize(n), s) << n;
}

TEST(CheckCompressedSize, DeflatesIntoOneGzipStream) {
  // Header, an empty final block and the trailer.
  EXPECT_EQ(computeDeflatedSize("", 0), 20U);
  const std::string repetitive(1 << 20, 'a');
  const std::uint64_t n = computeDeflatedSize(repetitive.data(), repetitive.size());
  EXPECT_GT(n, 20U);
  EXPECT_LT(n, 4096U);
}

TEST(CheckCompressedSize, ASizeAtTheLimitPassesOneAboveFails) {
  const std::string document =
      "<Kalvor><DatenTeil>" + std::string(5000, 'x') + "</DatenTeil></Kalvor>";
  const std::uint64_t size =
      computeEncodedSize(computeDeflatedSize(document.data() + 8, document.size() - 17));

  {
    PipelineFixture f;
    hostsim::Transfer transfer(document);
    transfer.setDatenTeil(transfer.getDocument().data() + 8, document.size() - 17);
    EXPECT_EQ(CheckCompressedSize(size).run(transfer, f.context, f.results), 0);
    EXPECT_THAT(f.log.lines(), IsEmpty());
  }
  {
    PipelineFixture f;
    hostsim::Transfer transfer(document);
    transfer.setDatenTeil(transfer.getDocument().data() + 8, document.size() - 17);
    EXPECT_EQ(CheckCompressedSize(size - 1).run(transfer, f.context, f.results), 610001026);
    EXPECT_THAT(f.log.lines(),
                ElementsAre("4 Die berechnete Groesse des komprimierten Datenteils ist zu gross: " +
                            std::to_string(size) + ", erlaubt: " + std::to_string(size - 1)));
  }
}

TEST(CheckCompressedSize, AnEmptyDataPartFitsTheServicesLimit) {
  PipelineFixture f;
  EXPECT_EQ(CheckCompressedSize(52420800U).run(f.transfer, f.context, f.results), 0);
}

}  // namespace
}  // namespace vopa::ixu2
