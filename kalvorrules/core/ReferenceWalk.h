#pragma once

#include "kalvorrules/base/RtInternalIdentifier.h"
#include "kalvorrules/core/FieldReferenceCursor.h"
#include "kalvorrules/core/ResolvedFieldReference.h"

namespace kalvorrules_54_0 {

// Calls visit(identifier) for each occurrence of the resolved reference in cursor order until it
// returns true; true when it stopped early. The identifier is rebuilt in place for each step.
template <typename Visit>
bool walkResolved(const ResolvedFieldReference& resolved, Visit&& visit) {
  FieldReferenceCursor cursor(resolved);
  RtInternalIdentifier identifier(std::string(), std::vector<int>(), -2);
  while (cursor.hasNext()) {
    cursor.nextIdentifier(identifier);
    if (visit(static_cast<const RtInternalIdentifier&>(identifier))) return true;
  }
  return false;
}

}  // namespace kalvorrules_54_0
