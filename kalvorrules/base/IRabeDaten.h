#pragma once

#include <memory>
#include <string>

#include "kalvorrules/base/IIdentifier.h"

namespace kalvorrules_54_0 {

// Walks the stored referenzId values of an IRabeDaten; same protocol as IDatenIterator.
class IRabeDatenIterator {
 public:
  virtual ~IRabeDatenIterator() = default;

  // True while the cursor stands on an element.
  virtual bool hasNext() const = 0;
  virtual void next() = 0;
  // The identifier of the current element; owned by the data, valid while the element exists.
  virtual const IIdentifier* getIdentifier() const = 0;
  // The current referenzId.
  virtual std::string getWert() const = 0;
};

// The RABE attributes of one data block: its rabeId and verifikationsId and one referenzId per
// field occurrence. Filled by the QXML reader, implemented by the plug-in.
class IRabeDaten {
 public:
  virtual ~IRabeDaten() = default;

  // The occurrence's referenzId; "" when none is stored.
  virtual std::string getWert(const IIdentifier& identifier) const = 0;
  // Stores a referenzId under a copy of the identifier.
  virtual void addWert(const IIdentifier& identifier, const std::string& referenzId) = 0;
  virtual std::string getRabeId() const = 0;
  virtual void setRabeId(const std::string& rabeId) = 0;
  virtual std::string getVerifikationsId() const = 0;
  virtual void setVerifikationsId(const std::string& verifikationsId) = 0;
  // A new iterator over the stored referenzId values; the caller owns it.
  virtual std::unique_ptr<IRabeDatenIterator> createIterator() const = 0;
};

}  // namespace kalvorrules_54_0
