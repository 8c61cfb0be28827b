/*
 * Carries the message and throw position of an aborted print as its own copies; what() points into
 * message_.
 */
#include "host/print2/PrintException.h"

#include <utility>

namespace vopa::print2 {

PrintException::PrintException(std::string message, std::string sourceFile, std::int32_t line)
    : message_(std::move(message)), sourceFile_(std::move(sourceFile)), line_(line) {}

PrintException::~PrintException() = default;

const char* PrintException::what() const noexcept { return message_.c_str(); }

}  // namespace vopa::print2
