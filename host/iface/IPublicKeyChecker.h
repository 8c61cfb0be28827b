#pragma once

#include <cstddef>

#include "host/iface/ResultCode.h"
#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// The host's check of a public-key element (factory id 6). The caller of the factory owns it.
class VOPA_PLUGIN2_IFACE_API IPublicKeyChecker {
 public:
  virtual ~IPublicKeyChecker() = default;

  // 0 when the decoded bytes are a public key the host accepts, else a non-zero host code.
  virtual ResultCode check(const unsigned char* data, std::size_t size) const = 0;
};

}  // namespace vopa::plugin2::iface
