#pragma once

#include <string>

#include "kalvorrules/base/Regex.h"

namespace kalvorrules_54_0 {

// The process-wide compiled pattern for the text, compiled on first request under a mutex.
// The cache owns it and keeps it until unload. A pattern that does not compile throws the
// Regex error and is not cached.
const Regex& getCachedRegex(const std::string& pattern);

}  // namespace kalvorrules_54_0
