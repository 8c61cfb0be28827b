#pragma once

#include <cstdint>
#include <iosfwd>

namespace vopa::util {

// The symbolic name of a host result code ("VOPA_OK", "VOPA_IO_FEHLER", ...), or
// "UNKNOWN_ERROR_CODE" for a code the table does not hold. Never null; static storage.
const char* errorCodeName(std::int32_t code);

// Writes errorCodeName(code) to the stream, so it can stand inside a chain of insertions.
std::ostream& writeErrorCodeName(std::ostream& out, std::int32_t code);

}  // namespace vopa::util
