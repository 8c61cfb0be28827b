#pragma once

#include <string>

#include "kalvorrules/base/Regex.h"

namespace kalvorrules_54_0 {

// The process-wide compiled pattern for the text, compiled on first request; later requests
// share it (the compiled code is read-only while matching, each match has its own data).
// The cache owns it and keeps it until unload. A pattern that does not compile throws the
// Regex error and is not cached.
const Regex& getCachedRegex(const std::string& pattern);

}  // namespace kalvorrules_54_0
