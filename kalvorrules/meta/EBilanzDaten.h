#pragma once

#include <memory>
#include <string>

#include "kalvorrules/base/IDaten.h"
#include "kalvorrules/base/IDatenIterator.h"

namespace kalvorrules_54_0 {

class EBilanzIdentifierCache;

// Read-only view of a block's data for rules that name fields with substitutes: lookups go out
// in point-and-colon form, iterated identifiers come back in substitute form. Lives for one
// validation run; wraps the data and uses the cache without owning either.
class EBilanzDaten final : public IDaten {
 public:
  EBilanzDaten(const IDaten* daten, EBilanzIdentifierCache* cache) : daten_(daten), cache_(cache) {}

  std::string getWert(const IIdentifier& identifier) const override;
  std::string getPfad(const IIdentifier& identifier) const override;
  std::unique_ptr<IDatenIterator> createIterator() const override;
  // Always throws std::runtime_error: the view is read only.
  void addWert(const IIdentifier& identifier, std::string wert) override;

  const IDaten& getDaten() const { return *daten_; }
  EBilanzIdentifierCache& getCache() const { return *cache_; }

 private:
  const IDaten* daten_;
  EBilanzIdentifierCache* cache_;
};

// Walks the wrapped data; its identifiers are the cache's substitute-form ones.
class EBilanzDatenIterator final : public IDatenIterator {
 public:
  explicit EBilanzDatenIterator(const EBilanzDaten* daten);

  bool hasNext() const override { return iterator_->hasNext(); }
  void next() override { iterator_->next(); }
  // Owned by the cache.
  const IIdentifier* getIdentifier() const override;
  std::string getWert() const override { return iterator_->getWert(); }

 private:
  const EBilanzDaten* daten_;
  std::unique_ptr<IDatenIterator> iterator_;
};

}  // namespace kalvorrules_54_0
