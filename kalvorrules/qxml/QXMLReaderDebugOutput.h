#pragma once

#include <string>

namespace kalvorrules_54_0 {

class IDaten;
class IIdentifier;
class ILogger;

// The occurrence as a test-case path: "/[", the root index (none for -2), "]", then per level
// "/name[index]"; with two indices for more levels the middle ones show "[]".
std::string getIndexedPath(const IIdentifier& identifier);

// Logs one debug line that lists every value's indexed path of daten (null: none) as a test-case
// fragment for art and version. A standard exception while it is built is logged instead.
void writeReaderDebugOutput(const IDaten* daten, const std::string& art, const std::string& version,
                            ILogger& logger);

}  // namespace kalvorrules_54_0
