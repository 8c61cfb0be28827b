/*
 * Wraps zlib's deflate in a small state machine that decides how each call flushes. Input is set
 * first and finish called after it, because setInput puts the state back to ready; deflate is then
 * repeated until the stream reports its end.
 */
#include "util/zip/Deflater.h"

#include <new>
#include <stdexcept>

#include "util/exception/ZLibException.h"

namespace vopa::common::zip {
namespace {

constexpr int kGzipWindowBits = 31;  // 32 KiB window, gzip header and trailer
constexpr int kMemoryLevel = 8;

}  // namespace

Deflater::Deflater(std::int32_t level, std::int32_t mode) : level_(level), mode_(mode) {
  // The zeroed stream_ has null allocator hooks, which makes zlib use its own.
  const int rc =
      deflateInit2(&stream_, level_, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY);
  if (rc == Z_MEM_ERROR) throw std::bad_alloc();
  if (rc != Z_OK) throw exception::ZLibException(rc, stream_.msg);
}

Deflater::~Deflater() { deflateEnd(&stream_); }

void Deflater::setInput(const std::uint8_t* buffer, std::uint32_t offset, std::uint32_t length) {
  // Input offered after the end of the stream is dropped silently, whereas deflate throws then.
  if (state_ == DEFLATER_FINISHED) return;
  // zlib never writes through next_in; its type just lacks the const.
  stream_.next_in = const_cast<Bytef*>(buffer + offset);
  stream_.avail_in = length;
  state_ = DEFLATER_READY;
}

void Deflater::finish() { state_ = DEFLATER_FINISHING; }

std::uint64_t Deflater::bound(std::uint64_t length) {
  return deflateBound(&stream_, static_cast<uLong>(length));
}

std::int32_t Deflater::deflate(std::uint8_t* buffer, std::uint32_t offset, std::uint32_t length) {
  if (state_ == DEFLATER_FINISHED) {
    throw std::runtime_error(
        "Aufruf von Deflate nicht möglich, wenn Deflater in Status DEFLATER_FINISHED");
  }
  stream_.next_out = buffer + offset;
  stream_.avail_out = length;
  const int rc = ::deflate(&stream_, state_ == DEFLATER_FINISHING ? Z_FINISH : Z_NO_FLUSH);
  // With length 100 and 30 bytes still free afterwards, 70 were written.
  const auto produced = static_cast<std::int32_t>(length - stream_.avail_out);
  switch (rc) {
    case Z_STREAM_END:
      if (state_ == DEFLATER_FINISHING) state_ = DEFLATER_FINISHED;
      return produced;
    // While finishing, this means the output filled up first: the state stays, and the next call
    // continues.
    case Z_OK:
      return produced;
    // No progress was possible, which zlib does not treat as fatal.
    case Z_BUF_ERROR:
      if (produced == 0 && stream_.avail_in == 0) state_ = DEFLATER_NEEDS_INPUT;
      return produced;
    case Z_MEM_ERROR:
      throw std::bad_alloc();
    default:
      throw exception::ZLibException(rc, stream_.msg);
  }
}

}  // namespace vopa::common::zip
