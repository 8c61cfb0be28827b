#include "util/exception/ZLibException.h"

namespace vopa::exception {

ZLibException::ZLibException(int zlibCode, const char* message)
    : std::runtime_error(message != nullptr ? message : "Unknown exception"), zlibCode_(zlibCode) {}

ZLibException::~ZLibException() = default;

}  // namespace vopa::exception
