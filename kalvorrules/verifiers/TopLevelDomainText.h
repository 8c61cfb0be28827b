#pragma once

#include <string_view>

namespace kalvorrules_54_0 {

// The IANA list of top-level domains, version 2021042200, byte for byte: a header line, then one
// upper-case domain per line, no line feed after the last. Generated into the library at build
// time; constant-initialised, so usable from any static initialiser.
extern const std::string_view kTopLevelDomainText;

}  // namespace kalvorrules_54_0
