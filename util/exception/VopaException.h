#pragma once

#include <exception>
#include <string>

#include "util/ResultCodes.h"

namespace vopa::exception {

// A failure that carries one of the host's result codes with a German message.
// Derives from std::exception alone; what() returns the stored message.
class VopaException : public std::exception {
 public:
  static constexpr int kDefaultCode = util::kVopaGlobalUnknown;

  explicit VopaException(const std::string& message);
  // A null pointer gives the empty message.
  explicit VopaException(const char* message);
  VopaException(int errorCode, const std::string& message);
  VopaException(int errorCode, const char* message);
  VopaException(const VopaException&) = default;
  VopaException& operator=(const VopaException&) = default;
  ~VopaException() override;

  int getErrorCode() const noexcept { return errorCode_; }
  const std::string& getMessage() const noexcept { return message_; }
  // Valid while this object lives.
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  int errorCode_;
  std::string message_;
};

// The result code a caught exception answers with: a VopaException's own code (when it carries
// one), kVopaGlobalUnknown for any other exception.
int resultCodeOf(const std::exception& e) noexcept;

}  // namespace vopa::exception
