#pragma once

#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// The host's opaque handle for one service. The host makes one per getter call and hands it
// over; the service owns it and deletes it with itself. The plug-in only passes it back to the
// host factories.
class VOPA_PLUGIN2_IFACE_API IHostContext {
 public:
  virtual ~IHostContext() = default;
};

}  // namespace vopa::plugin2::iface
