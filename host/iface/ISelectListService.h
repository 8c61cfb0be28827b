#pragma once

#include <string>

#include "host/iface/IHostContext.h"
#include "host/iface/ResultCode.h"
#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// The value lists of the dataset's open enumeration fields (service type 1). Owned by the host.
class VOPA_PLUGIN2_IFACE_API ISelectListService {
 public:
  virtual ~ISelectListService() = default;

  // Appends the select-list document for one field (or all, for an empty Feldkennung) to answer.
  virtual ResultCode getSelectList(const std::string& feldkennung, std::string& answer) = 0;
  // The host context the service was made with; owned by the service.
  virtual const IHostContext* getContext() const = 0;
  virtual IHostContext* getContext() = 0;
};

}  // namespace vopa::plugin2::iface
