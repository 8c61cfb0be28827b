/*
 * Sits between rules and data and swaps identifier forms in both directions through one shared
 * cache. A lookup translates its identifier and then asks the wrapped data; the iterator steps
 * through the wrapped data and translates each identifier on the way back.
 */
#include "kalvorrules/meta/EBilanzDaten.h"

#include <stdexcept>

#include "kalvorrules/meta/EBilanzIdentifierCache.h"

namespace kalvorrules_54_0 {

std::string EBilanzDaten::getWert(const IIdentifier& identifier) const {
  return daten_->getWert(cache_->getExternalIdentifier(identifier));
}

std::string EBilanzDaten::getPfad(const IIdentifier& identifier) const {
  return daten_->getPfad(cache_->getExternalIdentifier(identifier));
}

std::unique_ptr<IDatenIterator> EBilanzDaten::createIterator() const {
  return std::make_unique<EBilanzDatenIterator>(this);
}

void EBilanzDaten::addWert(const IIdentifier&, std::string) {
  throw std::runtime_error("EBilanzDaten::addWert(): not allowed");
}

// The iterator keeps the pointer to the view and reaches data and cache through it, so the view
// has to outlive the iterator.
EBilanzDatenIterator::EBilanzDatenIterator(const EBilanzDaten* daten)
    : daten_(daten), iterator_(daten->getDaten().createIterator()) {}

const IIdentifier* EBilanzDatenIterator::getIdentifier() const {
  return &daten_->getCache().getEBilanzIdentifier(*iterator_->getIdentifier());
}

}  // namespace kalvorrules_54_0
