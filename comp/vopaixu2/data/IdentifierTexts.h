#pragma once

#include <string>

#include "kalvorrules/base/IIdentifier.h"

namespace vopa::ixu2 {

// The path texts the plug-in writes into messages and result records; any identifier serves.

// "/A[2]/B[5]/F[3]": each "/"-segment with one index, the last segment with the last index, a
// segment without an index of its own with "*"; -5 is written 0. Text before the first "/" is
// dropped; a name without "/" gives "".
std::string formatIndexPfad(const kalvorrules_54_0::IIdentifier& identifier);

// "Betrag/1.3@2": field name, first and last index, and the root index unless it is -2 (the
// smallest int is written -2). The path text of declaration blocks.
std::string formatErklPfad(const kalvorrules_54_0::IIdentifier& identifier);

// The part of the name after its last "/"; the whole name when it has none.
std::string getFeldname(const kalvorrules_54_0::IIdentifier& identifier);

// The first level of the name ("A" of "/A/B"); "" when the name has no second "/".
std::string getErsteEbene(const kalvorrules_54_0::IIdentifier& identifier);

}  // namespace vopa::ixu2
