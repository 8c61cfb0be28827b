#pragma once

#include <string>

#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// The host's view of one Nutzdatenblock of a transfer; the plug-in's block list owns it.
class VOPA_PLUGIN2_IFACE_API INutzdatenblock {
 public:
  virtual ~INutzdatenblock() = default;

  // NutzdatenHeader/NutzdatenTicket of the block.
  virtual const std::string& getNutzdatenTicket() const = 0;
};

}  // namespace vopa::plugin2::iface
