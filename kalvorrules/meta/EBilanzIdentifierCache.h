#pragma once

#include <map>

#include "kalvorrules/meta/EBilanzIdentifier.h"

namespace kalvorrules_54_0 {

// The identifiers of one validation run in both forms; an occurrence named by the rules and the
// same one named by the data share one entry. Entries are never removed, so references handed
// out stay valid while the cache lives. Used by one thread.
class EBilanzIdentifierCache {
 public:
  EBilanzIdentifierCache() = default;
  EBilanzIdentifierCache(const EBilanzIdentifierCache&) = delete;
  EBilanzIdentifierCache& operator=(const EBilanzIdentifierCache&) = delete;

  // The substitute-form identifier of the occurrence, owned by the cache (the argument itself
  // when it is one already).
  const EBilanzIdentifier& getEBilanzIdentifier(const IIdentifier& identifier);
  // The point-and-colon form of the occurrence, owned by the cache.
  const EBilanzExternalIdentifier& getExternalIdentifier(const IIdentifier& identifier);

 private:
  std::map<EBilanzExternalIdentifier, EBilanzIdentifier> eintraege_;
};

}  // namespace kalvorrules_54_0
