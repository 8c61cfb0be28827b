#pragma once

#include <string>

#include "host/iface/IHostContext.h"
#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// The dataset's properties as key/value texts (service type 4). Owned by the host.
class VOPA_PLUGIN2_IFACE_API IProcessingInfoService {
 public:
  virtual ~IProcessingInfoService() = default;

  // True and the value when the key is present; value untouched otherwise.
  virtual bool get(const std::string& key, std::string& value) const = 0;
  // Adds the pair unless the key is present; a value is never replaced.
  virtual void set(const std::string& key, const std::string& value) = 0;
  // The host context the service was made with; owned by the service.
  virtual const IHostContext* getContext() const = 0;
  virtual IHostContext* getContext() = 0;
};

}  // namespace vopa::plugin2::iface
