#pragma once

#include <map>
#include <memory>
#include <string>

#include "kalvorrules/base/IDaten.h"
#include "kalvorrules/base/IDatenIterator.h"
#include "kalvorrules/base/RtExternalIdentifier.h"

namespace kalvorrules_54_0 {

// The runtime's in-memory data set: values by external identifier, walked in identifier order.
// The first value added for an identifier wins; later ones are dropped.
class DatenImpl final : public IDaten {
 public:
  using Werte = std::map<RtExternalIdentifier, std::string>;

  DatenImpl() = default;
  DatenImpl(const DatenImpl&) = delete;
  DatenImpl& operator=(const DatenImpl&) = delete;

  std::string getWert(const IIdentifier& identifier) const override;
  std::string getPfad(const IIdentifier& identifier) const override;
  std::unique_ptr<IDatenIterator> createIterator() const override;
  void addWert(const IIdentifier& identifier, std::string wert) override;

 private:
  Werte werte_;
};

// Walks a DatenImpl in identifier order; must not outlive it. Adding values does not invalidate it.
class DatenIteratorImpl final : public IDatenIterator {
 public:
  DatenIteratorImpl(DatenImpl::Werte::const_iterator begin, DatenImpl::Werte::const_iterator end,
                    const DatenImpl& daten);

  bool hasNext() const override { return current_ != end_; }
  void next() override { ++current_; }
  const IIdentifier* getIdentifier() const override { return &current_->first; }
  std::string getWert() const override { return daten_->getWert(current_->first); }

 private:
  DatenImpl::Werte::const_iterator current_;
  DatenImpl::Werte::const_iterator end_;
  const DatenImpl* daten_;
};

}  // namespace kalvorrules_54_0
