#pragma once

#include <set>

#include "kalvorrules/base/IDaten.h"
#include "kalvorrules/base/IIdentifier.h"
#include "kalvorrules/base/ILogger.h"

namespace kalvorrules_54_0 {

// Occurrences handed to an application condition, by reference; the sets do not own them.
using IdentifierRefSet = std::set<const IIdentifier*>;

// An application condition, registered by name with a run and evaluated for one occurrence.
// Unlike the other interfaces its first slot is evaluate, the destructor comes second.
class IApplikationsBed {
 public:
  // True when the condition holds for the occurrence. fehlerIdentifier holds the occurrences
  // recorded with a formal or structural error; ausgabe may be filled by the condition.
  virtual bool evaluate(IDaten* daten, const IIdentifier& identifier, IdentifierRefSet& ausgabe,
                        const IdentifierRefSet& fehlerIdentifier, ILogger* logger) = 0;

  virtual ~IApplikationsBed() = default;
};

}  // namespace kalvorrules_54_0
