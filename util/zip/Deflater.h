#pragma once

#include <zlib.h>

#include <cstdint>

namespace vopa::common::zip {

// Compresses one buffer into one gzip stream (header, deflate data, trailer), chunk by
// chunk into buffers of the caller's choosing. Used for one stream, then destroyed.
class Deflater final {
 public:
  enum State : std::int32_t {
    DEFLATER_READY = 0,
    DEFLATER_NEEDS_INPUT = 1,
    DEFLATER_FINISHING = 2,
    DEFLATER_FINISHED = 3,
  };

  // level 0 to 9, or -1 for zlib's default; mode is accepted and has no effect. Throws
  // std::bad_alloc when zlib has no memory, ZLibException for any other zlib failure
  // (such as a level out of range).
  Deflater(std::int32_t level, std::int32_t mode);
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;
  ~Deflater();

  // Borrows the input: buffer + offset must stay valid and unchanged until consumed.
  void setInput(const std::uint8_t* buffer, std::uint32_t offset, std::uint32_t length);
  // From now on every deflate call flushes towards the end of the stream.
  void finish();
  // Writes at most length bytes to buffer + offset and returns how many it wrote. Throws
  // std::runtime_error once the stream has ended, std::bad_alloc or ZLibException when
  // zlib fails.
  std::int32_t deflate(std::uint8_t* buffer, std::uint32_t offset, std::uint32_t length);
  bool isFinished() const { return state_ == DEFLATER_FINISHED; }
  // zlib's upper bound of the whole stream (header and trailer included) for a fresh input of
  // length bytes under this deflater's settings: no input of that length deflates larger.
  std::uint64_t bound(std::uint64_t length);
  State state() const { return state_; }

 private:
  std::int32_t level_;
  std::int32_t mode_;
  z_stream stream_{};
  State state_ = DEFLATER_NEEDS_INPUT;
};

}  // namespace vopa::common::zip
