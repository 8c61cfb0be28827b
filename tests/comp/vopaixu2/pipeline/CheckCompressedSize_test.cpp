/*
 * Checks the limit on the size a transfer's data part will have once it is gzip-compressed and
 * base64-encoded. computeDeflatedSize() measures the compressed bytes, computeDeflateBound() gives
 * an upper bound from the length alone, and computeEncodedSize() converts either into characters.
 * The step compares that result with its limit, and the tests probe it right at the edges.
 */
#include "comp/vopaixu2/pipeline/CheckCompressedSize.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/comp/vopaixu2/support/PipelineFixture.h"

namespace vopa::ixu2 {
namespace {

using testing::PipelineFixture;

TEST(CheckCompressedSize, EncodedSizeCountsBase64WithALineBreakPer64Characters) {
  // Three bytes, also when begun, take four characters, and each full line of 64 adds two for its
  // break. So 47 bytes give 64 + 2 = 66, 49 give 68 + 2 = 70, and 96 give 128 + 4 = 132.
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
  // The data part deflates to 64 bytes, which base64 writes in 88 characters and one line break.
  EXPECT_EQ(computeDeflatedSize(document.data() + 8, document.size() - 17), 64U);
  // The encoded size is 88 + 2 = 90, so a limit of 90 still passes and 89 is the first to fail.
  const struct {
    std::uint64_t limit;
    std::int32_t code;
    std::vector<std::string> log;
  } rows[] = {
      {91, 0, {}},
      {90, 0, {}},
      {89,
       610001026,
       {"4 Die berechnete Groesse des komprimierten Datenteils ist zu gross: 90, erlaubt: 89"}},
  };
  for (const auto& row : rows) {
    PipelineFixture f;
    hostsim::Transfer transfer(document);
    // The data part is a range within the document the transfer holds. It starts after the 8
    // characters of "<Kalvor>" and also leaves out the 9 of "</Kalvor>", hence 17 less in length.
    transfer.setDatenTeil(transfer.getDocument().data() + 8, document.size() - 17);
    EXPECT_EQ(CheckCompressedSize(row.limit).run(transfer, f.context, f.results), row.code)
        << row.limit;
    EXPECT_EQ(f.log.lines(), row.log) << row.limit;
  }
}

// The bound holds for texts that deflate well and for texts that do not; the check answers by the
// deflated size wherever the bound alone does not fit, and as the deflated size would where it
// does.
TEST(CheckCompressedSize, TheBoundDecidesOnlyWhereTheDeflatedSizeCouldNotChangeTheAnswer) {
  // The fixed seed makes the text the same on each run, and its spread over 90 characters leaves
  // little for deflate to shorten.
  std::string noise(20000, '\0');
  std::uint32_t seed = 12345;
  for (char& c : noise) {
    seed = seed * 1103515245U + 12345U;
    c = static_cast<char>('!' + (seed >> 16) % 90);
  }
  const std::string texts[] = {"", "x", std::string(5000, 'x'), noise};
  for (const std::string& text : texts) {
    const std::uint64_t deflated = computeDeflatedSize(text.data(), text.size());
    const std::uint64_t bound = computeDeflateBound(text.size());
    EXPECT_LE(deflated, bound) << text.size();
    const std::string document = "<Kalvor><DatenTeil>" + text + "</DatenTeil></Kalvor>";
    const std::uint64_t size =
        computeEncodedSize(computeDeflatedSize(document.data() + 8, document.size() - 17));
    const std::uint64_t boundSize = computeEncodedSize(computeDeflateBound(document.size() - 17));
    // At boundSize the bound alone fits. One below it no longer does, so the real size has to
    // decide and still passes; the last two limits are the real size and one less.
    const std::pair<std::uint64_t, int> rows[] = {
        {boundSize, 0}, {boundSize - 1, 0}, {size, 0}, {size - 1, 610001026}};
    for (const auto& [limit, expected] : rows) {
      PipelineFixture f;
      hostsim::Transfer transfer(document);
      transfer.setDatenTeil(transfer.getDocument().data() + 8, document.size() - 17);
      EXPECT_EQ(CheckCompressedSize(limit).run(transfer, f.context, f.results), expected)
          << text.size() << " " << limit;
    }
  }
}

TEST(CheckCompressedSize, AnEmptyDataPartFitsTheServicesLimit) {
  PipelineFixture f;
  // An empty text deflates to 20 bytes, which encode to 28 characters, far below this limit.
  EXPECT_EQ(CheckCompressedSize(52420800U).run(f.transfer, f.context, f.results), 0);
}

}  // namespace
}  // namespace vopa::ixu2
