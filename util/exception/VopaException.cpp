#include "util/exception/VopaException.h"

namespace vopa::exception {

VopaException::VopaException(const std::string& message)
    : errorCode_(kDefaultCode), message_(message) {}

VopaException::VopaException(const char* message)
    : errorCode_(kDefaultCode), message_(message ? message : "") {}

VopaException::VopaException(int errorCode, const std::string& message)
    : errorCode_(errorCode), message_(message) {}

VopaException::VopaException(int errorCode, const char* message)
    : errorCode_(errorCode), message_(message ? message : "") {}

VopaException::~VopaException() = default;

int resultCodeOf(const std::exception& e) noexcept {
  const auto* vopaException = dynamic_cast<const VopaException*>(&e);
  return vopaException != nullptr && vopaException->getErrorCode() != 0
             ? vopaException->getErrorCode()
             : util::kVopaGlobalUnknown;
}

}  // namespace vopa::exception
