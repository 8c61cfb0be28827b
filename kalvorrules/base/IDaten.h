#pragma once

#include <memory>
#include <string>

#include "kalvorrules/base/IDatenIterator.h"
#include "kalvorrules/base/IIdentifier.h"

namespace kalvorrules_54_0 {

// The field values of one Nutzdaten block, each a text addressed by an identifier. The runtime
// reads a block through it, the QXML reader fills one, messages name occurrences through getPfad.
class IDaten {
 public:
  virtual ~IDaten() = default;

  // The stored text; "" when the block holds no value for the identifier.
  virtual std::string getWert(const IIdentifier& identifier) const = 0;

  // The indexed path of the occurrence as messages show it, e.g. "/[1]/Anmeldung[2]/Zeile[5]".
  virtual std::string getPfad(const IIdentifier& identifier) const = 0;

  // A new iterator over all stored values, standing on the first one.
  virtual std::unique_ptr<IDatenIterator> createIterator() const = 0;

  // Stores the value under a copy of the identifier's name, indices and root index, so the
  // identifier may go right after the call. An implementation may refuse by throwing.
  virtual void addWert(const IIdentifier& identifier, std::string wert) = 0;
};

}  // namespace kalvorrules_54_0
