#pragma once

#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// The block list of a transfer as the plug-in read it. The transfer object owns it once handed
// over and destroys it, with all its blocks, through this interface.
class VOPA_PLUGIN2_IFACE_API INutzdaten {
 public:
  virtual ~INutzdaten() = default;

  // Writes a summary of the blocks through the host logger.
  virtual void dump() const = 0;
};

}  // namespace vopa::plugin2::iface
