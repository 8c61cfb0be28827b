#pragma once

#include <cstddef>

#include "host/iface/IPublicKeyChecker.h"
#include "host/sim/HostSimApi.h"

namespace vopa::hostsim {

// The public-key check behind factory id 6. It accepts what has the outer form of a DER-encoded
// key: one SEQUENCE whose definite length covers the bytes exactly. It does not judge the key's
// algorithm or content.
class LINDMOOR_HOSTSIM_API PublicKeyChecker final : public vopa::plugin2::iface::IPublicKeyChecker {
 public:
  PublicKeyChecker();
  ~PublicKeyChecker() override;

  // 0 for an accepted key, else 610001048.
  vopa::plugin2::iface::ResultCode check(const unsigned char* data,
                                         std::size_t size) const override;
};

}  // namespace vopa::hostsim
