#pragma once

#include "host/iface/ISchemaResolverService.h"
#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// A schema resolver that serves both base-schema versions (11 and 12) of the envelope.
class VOPA_PLUGIN2_IFACE_API ISchemaResolverServiceTh12 : public ISchemaResolverService {
 public:
  // Sets the base-schema version the host works with.
  virtual void setMode(int mode) = 0;
  // The base-schema version set; 11 unless set.
  virtual int getMode() const = 0;
};

}  // namespace vopa::plugin2::iface
