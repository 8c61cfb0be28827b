#pragma once

#include <streambuf>
#include <vector>

namespace vopa::hostcli {

// Standard output as the host writes it: buffered, straight to descriptor 1, keeping the reason
// of the first failed write, which a stream alone forgets. After that failure it takes nothing
// more, so the stream writing through it fails as well.
class StandardOutput final : public std::streambuf {
 public:
  StandardOutput();
  ~StandardOutput() override;
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;

  // 0 while everything written so far reached the descriptor or waits in the buffer; else the
  // errno of the first write that failed.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* data, std::streamsize size) override;
  int sync() override;

 private:
  bool drain();
  bool writeOut(const char* data, std::size_t size);

  std::vector<char> buffer_;
  int error_ = 0;
};

// Gives each of the standard descriptors 0, 1 and 2 that is closed /dev/null, opened for reading
// only: no file the host opens takes its number, and a write to it fails as to a closed one.
void holdClosedStandardDescriptors();

}  // namespace vopa::hostcli
