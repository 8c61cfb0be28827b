#pragma once

#include "host/iface/IDefdaten.h"
#include "host/iface/IHostContext.h"

namespace vopa::ixu2 {

// What every pipeline step of one process call gets besides the transfer: the service's host
// context and the host's definitions of the request. Owns neither; both outlive the call.
class ProcessingContext final {
 public:
  ProcessingContext(plugin2::iface::IHostContext* context, plugin2::iface::IDefdaten& defdaten)
      : context_(context), defdaten_(defdaten) {}

  plugin2::iface::IHostContext* getContext() const { return context_; }
  plugin2::iface::IDefdaten& getDefdaten() const { return defdaten_; }

 private:
  plugin2::iface::IHostContext* context_;
  plugin2::iface::IDefdaten& defdaten_;
};

}  // namespace vopa::ixu2
