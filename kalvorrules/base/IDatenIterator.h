#pragma once

#include <string>

#include "kalvorrules/base/IIdentifier.h"

namespace kalvorrules_54_0 {

// Walks the values of an IDaten: test hasNext, read, then next. A fresh iterator already stands on
// the first entry; identifier and value are read only while hasNext is true.
class IDatenIterator {
 public:
  virtual ~IDatenIterator() = default;

  // True while the iterator stands on an entry.
  virtual bool hasNext() const = 0;

  // Moves to the following entry.
  virtual void next() = 0;

  // The identifier of the current entry; owned by the data set, valid while the entry exists.
  virtual const IIdentifier* getIdentifier() const = 0;

  // The value of the current entry.
  virtual std::string getWert() const = 0;
};

}  // namespace kalvorrules_54_0
