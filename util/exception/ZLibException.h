#pragma once

#include <stdexcept>

namespace vopa::exception {

// A zlib failure other than memory exhaustion, with zlib's result code. The message is the
// text zlib gave for the stream, or "Unknown exception" when it gave none.
class ZLibException : public std::runtime_error {
 public:
  // A null message gives "Unknown exception".
  ZLibException(int zlibCode, const char* message);
  ZLibException(const ZLibException&) = default;
  ZLibException& operator=(const ZLibException&) = default;
  ~ZLibException() override;

  int getZLibCode() const noexcept { return zlibCode_; }

 private:
  int zlibCode_;
};

}  // namespace vopa::exception
