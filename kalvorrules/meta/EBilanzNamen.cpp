/*
 * Translates names by two plain text replacements in a row; "a__ptb__coc" becomes "a.b:c" and
 * back. A name already in the target form comes out unchanged.
 */
#include "kalvorrules/meta/EBilanzNamen.h"

#include "kalvorrules/base/StringHelpers.h"

namespace kalvorrules_54_0 {
namespace {

const std::string kColonSubstitute = "__co";
const std::string kPointSubstitute = "__pt";

}  // namespace

std::string toPointColonName(const std::string& name) {
  return replaceAll(replaceAll(name, kColonSubstitute, ":"), kPointSubstitute, ".");
}

std::string toSubstitutedName(const std::string& name) {
  return replaceAll(replaceAll(name, ":", kColonSubstitute), ".", kPointSubstitute);
}

}  // namespace kalvorrules_54_0
