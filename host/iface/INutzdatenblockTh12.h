#pragma once

#include <string>

#include "host/iface/INutzdatenblock.h"
#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// A block that also carries one header text that only the host sets and reads.
class VOPA_PLUGIN2_IFACE_API INutzdatenblockTh12 : public INutzdatenblock {
 public:
  // The host's text; throws under a header version the block does not allow it for.
  virtual const std::string& getTh12Text() const = 0;
  // Replaces the host's text; throws like getTh12Text.
  virtual void setTh12Text(const std::string& text) = 0;
};

}  // namespace vopa::plugin2::iface
