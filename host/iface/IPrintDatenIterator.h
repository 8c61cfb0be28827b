#pragma once

#include <string>

#include "host/iface/IPrintIdentifier.h"
#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// Walks the values of one block in identifier order: while hasNext, read, then next. It must not
// outlive the block; whoever asked for it owns it.
class VOPA_PLUGIN2_IFACE_API IPrintDatenIterator {
 public:
  virtual ~IPrintDatenIterator() = default;

  // True while the iterator stands on a value.
  virtual bool hasNext() const = 0;
  // Moves to the next value.
  virtual void next() = 0;
  // The current value's identifier, owned by the block.
  virtual const IPrintIdentifier* getIdentifier() const = 0;
  // A copy of the current value.
  virtual std::string getWert() const = 0;
};

}  // namespace vopa::plugin2::iface
