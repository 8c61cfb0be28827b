/*
 * Forwards each finding to the wrapped sink with path, key and text untouched and the identifier
 * exchanged for its point-and-colon form from the cache. The error count is read from that same
 * sink, so errors it received by another way are counted too.
 */
#include "kalvorrules/meta/EBilanzErgebnis.h"

#include "kalvorrules/meta/EBilanzIdentifierCache.h"

namespace kalvorrules_54_0 {

void EBilanzErgebnis::addInfo(const std::string& regelPfad, const std::string& regelSchluessel,
                              const IIdentifier& identifier, const std::string& text) {
  // The reference passed on lies in a cache entry, or in the argument itself when that is an
  // EBilanzIdentifier.
  ergebnis_->addInfo(regelPfad, regelSchluessel, cache_->getExternalIdentifier(identifier), text);
}

void EBilanzErgebnis::addHinweis(const std::string& regelPfad, const std::string& regelSchluessel,
                                 const IIdentifier& identifier, const std::string& text) {
  ergebnis_->addHinweis(regelPfad, regelSchluessel, cache_->getExternalIdentifier(identifier),
                        text);
}

void EBilanzErgebnis::addFehler(const std::string& regelPfad, const std::string& regelSchluessel,
                                const IIdentifier& identifier, const std::string& text) {
  ergebnis_->addFehler(regelPfad, regelSchluessel, cache_->getExternalIdentifier(identifier), text);
}

}  // namespace kalvorrules_54_0
