#pragma once

#include <string>

namespace kalvorrules_54_0 {

// Rules and generated metadata write "__pt" for a point and "__co" for a colon in the names of
// datasets whose data carry points and colons; these translate between the two forms.

// Every "__co" replaced by ":", then every "__pt" by ".".
std::string toPointColonName(const std::string& name);
// Every ":" replaced by "__co", then every "." by "__pt".
std::string toSubstitutedName(const std::string& name);

}  // namespace kalvorrules_54_0
