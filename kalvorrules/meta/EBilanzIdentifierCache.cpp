/*
 * Looks an occurrence up by its point-and-colon form and creates the entry on the first request,
 * so both spellings of a name lead to the same element.
 */
#include "kalvorrules/meta/EBilanzIdentifierCache.h"

namespace kalvorrules_54_0 {

const EBilanzIdentifier& EBilanzIdentifierCache::getEBilanzIdentifier(
    const IIdentifier& identifier) {
  if (const auto* eigen = dynamic_cast<const EBilanzIdentifier*>(&identifier)) return *eigen;
  EBilanzExternalIdentifier key(identifier);
  const auto it = eintraege_.find(key);
  if (it != eintraege_.end()) return it->second;
  // Moving the key is harmless here, since the value is built from the argument and not from the
  // key.
  return eintraege_.emplace(std::move(key), EBilanzIdentifier(identifier)).first->second;
}

const EBilanzExternalIdentifier& EBilanzIdentifierCache::getExternalIdentifier(
    const IIdentifier& identifier) {
  return getEBilanzIdentifier(identifier).getExternalIdentifier();
}

}  // namespace kalvorrules_54_0
