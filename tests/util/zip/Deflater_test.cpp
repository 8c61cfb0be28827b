/*
 * Compares the chunked Deflater with zlib itself and with the gzip tool. The usual order is
 * setInput, finish, then deflate until isFinished, and the helpers collect those chunks and
 * inflate them again. The remaining tests cover the states reached when that order is changed, the
 * offsets into input and output, and the errors thrown.
 */
#include "util/zip/Deflater.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "util/exception/ZLibException.h"

namespace vopa::common::zip {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Deflates all of `data` the way the compressed-size check does, in chunks of chunkSize.
Bytes deflateAll(const std::string& data, std::uint32_t chunkSize, int level = 9) {
  Deflater deflater(level, 2);
  deflater.setInput(reinterpret_cast<const std::uint8_t*>(data.data()), 0,
                    static_cast<std::uint32_t>(data.size()));
  // Must come before the loop: without finish the deflater falls back to needing input, isFinished
  // stays false and the loop would not end.
  deflater.finish();
  Bytes out;
  Bytes chunk(chunkSize);
  while (!deflater.isFinished()) {
    const std::int32_t produced = deflater.deflate(chunk.data(), 0, chunkSize);
    // Only the first produced bytes belong to this call; the rest of the chunk is left over from
    // earlier ones.
    out.insert(out.end(), chunk.begin(), chunk.begin() + produced);
  }
  return out;
}

std::string inflateGzip(const Bytes& compressed) {
  z_stream stream{};
  // 31 is 15 for a 32 KB window plus 16, which makes zlib expect a gzip header and trailer.
  EXPECT_EQ(inflateInit2(&stream, 31), Z_OK);
  stream.next_in = const_cast<Bytef*>(compressed.data());
  stream.avail_in = static_cast<uInt>(compressed.size());
  std::string out;
  char buffer[4096];
  int rc = Z_OK;
  // Ends at the end of the stream or on an error. Truncated input cannot loop forever, as zlib
  // reports Z_BUF_ERROR once it makes no progress.
  while (rc == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    rc = inflate(&stream, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - stream.avail_out);
  }
  EXPECT_EQ(rc, Z_STREAM_END);
  // Bytes left over would mean that something follows the gzip trailer.
  EXPECT_EQ(stream.avail_in, 0u);
  inflateEnd(&stream);
  return out;
}

// The size of the gzip stream zlib writes in one go with the same parameters.
std::size_t oneShotSize(const std::string& data) {
  z_stream stream{};
  EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY), Z_OK);
  // One call with Z_FINISH reaches Z_STREAM_END only if the whole result fits, hence the bound
  // from zlib as the size.
  Bytes out(deflateBound(&stream, data.size()) + 64);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  const std::size_t size = stream.total_out;
  deflateEnd(&stream);
  return size;
}

// Mixes repeating text with a random byte at every third position. The roughly 66,667 random bytes
// hardly compress, so even the 32768-byte chunk needs several deflate calls. The fixed seed keeps
// the data the same on each run.
std::string sampleData() {
  std::mt19937 engine(7);
  std::string data;
  for (int i = 0; i < 200000; ++i) {
    data.push_back(i % 3 == 0 ? static_cast<char>(engine()) : "Nutzdaten "[i % 10]);
  }
  return data;
}

TEST(DeflaterTest, EmptyInputGivesTheTwentyByteGzipStream) {
  Deflater deflater(9, 2);
  const std::uint8_t none = 0;
  deflater.setInput(&none, 0, 0);
  deflater.finish();
  Bytes chunk(32768);
  // 20 is a 10-byte header, 2 bytes for an empty block and an 8-byte trailer.
  EXPECT_EQ(deflater.deflate(chunk.data(), 0, 32768), 20);
  EXPECT_TRUE(deflater.isFinished());
  // inflateGzip accepts no trailing bytes, so the unused part of the chunk has to go.
  chunk.resize(20);
  EXPECT_EQ(inflateGzip(chunk), "");
}

TEST(DeflaterTest, SizeDoesNotDependOnTheChunkSize) {
  const std::string data = sampleData();
  const std::size_t expected = oneShotSize(data);
  // A chunk of 1 interrupts zlib after every byte, which is the hardest case for resuming.
  for (const std::uint32_t chunkSize : {1u, 7u, 1000u, 32768u}) {
    const Bytes compressed = deflateAll(data, chunkSize);
    EXPECT_EQ(compressed.size(), expected) << "chunk " << chunkSize;
    EXPECT_EQ(inflateGzip(compressed), data) << "chunk " << chunkSize;
  }
}

TEST(DeflaterTest, WritesAtTheOffset) {
  Deflater deflater(9, 2);
  const std::string data = "abcabcabc";
  // Skips the first "abc" of the input, so only the last six characters may come back.
  deflater.setInput(reinterpret_cast<const std::uint8_t*>(data.data()), 3, 6);
  deflater.finish();
  Bytes buffer(100, 0xAA);
  // Offset 10 plus 90 bytes reaches exactly the end of the buffer; the 0xAA at index 9 shows that
  // nothing is written before the offset.
  const std::int32_t produced = deflater.deflate(buffer.data(), 10, 90);
  ASSERT_TRUE(deflater.isFinished());
  EXPECT_EQ(buffer[9], 0xAA);
  EXPECT_EQ(inflateGzip(Bytes(buffer.begin() + 10, buffer.begin() + 10 + produced)), "abcabc");
}

TEST(DeflaterTest, GzipToolInflatesTheOutput) {
  if (std::system("command -v gzip >/dev/null 2>&1") != 0) GTEST_SKIP() << "no gzip";
  const std::string data = sampleData();
  const Bytes compressed = deflateAll(data, 4096);
  // mkstemp replaces the X characters in place, so this must be a writable array.
  char name[] = "/tmp/deflater_test_XXXXXX";
  const int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, compressed.data(), compressed.size()),
            static_cast<ssize_t>(compressed.size()));
  close(fd);
  FILE* pipe = popen((std::string("gzip -dc < ") + name).c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string inflated;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) inflated.append(buffer, n);
  // Also carries gzip's exit status, which is not 0 when it finds the stream corrupt.
  EXPECT_EQ(pclose(pipe), 0);
  std::remove(name);
  EXPECT_EQ(inflated, data);
}

TEST(DeflaterTest, DeflateAfterTheEndThrowsAndStaysFinished) {
  Deflater deflater(9, 2);
  deflater.finish();
  Bytes chunk(64);
  // No input was set, so the empty stream fits into 64 bytes and one call finishes it.
  deflater.deflate(chunk.data(), 0, 64);
  ASSERT_TRUE(deflater.isFinished());
  try {
    deflater.deflate(chunk.data(), 0, 64);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(),
                 "Aufruf von Deflate nicht möglich, wenn Deflater in Status DEFLATER_FINISHED");
  }
  EXPECT_EQ(deflater.state(), Deflater::DEFLATER_FINISHED);
}

TEST(DeflaterTest, WithoutFinishFallsBackToNeedingInput) {
  Deflater deflater(9, 2);
  const std::string data = "some data that stays inside zlib";
  deflater.setInput(reinterpret_cast<const std::uint8_t*>(data.data()), 0,
                    static_cast<std::uint32_t>(data.size()));
  EXPECT_EQ(deflater.state(), Deflater::DEFLATER_READY);
  Bytes chunk(32768);
  // Starts at 1 only to enter the loop. An early call may still return bytes such as the header,
  // and the limit of 10 turns an endless loop into a failure.
  std::int32_t produced = 1;
  for (int calls = 0; produced != 0 && calls < 10; ++calls) {
    produced = deflater.deflate(chunk.data(), 0, 32768);
  }
  EXPECT_EQ(produced, 0);
  EXPECT_EQ(deflater.state(), Deflater::DEFLATER_NEEDS_INPUT);
  EXPECT_FALSE(deflater.isFinished());
}

TEST(DeflaterTest, ZeroLengthOutputKeepsPendingInput) {
  Deflater deflater(9, 2);
  const std::string data = "abc";
  deflater.setInput(reinterpret_cast<const std::uint8_t*>(data.data()), 0, 3);
  std::uint8_t byte = 0;
  // A result of 0 does not by itself mean that the input is used up: with no room for output the
  // state stays READY.
  EXPECT_EQ(deflater.deflate(&byte, 0, 0), 0);
  EXPECT_EQ(deflater.state(), Deflater::DEFLATER_READY);
}

TEST(DeflaterTest, LevelOutOfRangeThrowsZLibException) {
  try {
    // zlib accepts levels up to 9 and returns Z_STREAM_ERROR without a message, so what() gives a
    // fixed text.
    Deflater deflater(10, 2);
    FAIL() << "no exception";
  } catch (const exception::ZLibException& e) {
    EXPECT_EQ(e.getZLibCode(), Z_STREAM_ERROR);
    EXPECT_STREQ(e.what(), "Unknown exception");
  }
}

TEST(ZLibExceptionTest, KeepsZlibsMessage) {
  const exception::ZLibException e(Z_DATA_ERROR, "invalid stored block lengths");
  // The message and the code must both survive copying.
  const exception::ZLibException copy(e);
  EXPECT_STREQ(copy.what(), "invalid stored block lengths");
  EXPECT_EQ(copy.getZLibCode(), Z_DATA_ERROR);
}

}  // namespace
}  // namespace vopa::common::zip
