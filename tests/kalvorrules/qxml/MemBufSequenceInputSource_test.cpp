/*
 * Feeds several byte buffers to one source and checks that its streams deliver them joined,
 * whatever the read size.
 */
#include "kalvorrules/qxml/MemBufSequenceInputSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kalvorrules_54_0 {
namespace {

std::string readAll(const MemBufSequenceInputSource& source, std::size_t chunk) {
  std::unique_ptr<xercesc::BinInputStream> stream(source.makeStream());
  std::string out;
  std::string buffer(chunk, '\0');
  // A read of zero bytes means the end, so chunk must be at least 1.
  for (;;) {
    const XMLSize_t n = stream->readBytes(reinterpret_cast<XMLByte*>(buffer.data()), chunk);
    if (n == 0) break;
    out.append(buffer, 0, n);
    EXPECT_EQ(stream->curPos(), out.size());
  }
  return out;
}

TEST(MemBufSequenceInputSource, ReadsThePartsAsOneStreamAcrossTheirBoundaries) {
  // The empty b must not look like the end of the stream: reading has to go on to c.
  const std::string a = "<N>", b = "", c = "inhalt", d = "</N>";
  MemBufSequenceInputSource source("");
  for (const std::string* part : {&a, &b, &c, &d}) {
    source.addBuffer(reinterpret_cast<const XMLByte*>(part->data()), part->size());
  }
  for (const std::size_t chunk : {1u, 2u, 3u, 5u, 100u}) {
    EXPECT_EQ(readAll(source, chunk), "<N>inhalt</N>") << chunk;
  }
  EXPECT_EQ(readAll(MemBufSequenceInputSource(""), 4), "");
}

}  // namespace
}  // namespace kalvorrules_54_0
