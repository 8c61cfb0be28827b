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

}  // namespace vopa::exception
