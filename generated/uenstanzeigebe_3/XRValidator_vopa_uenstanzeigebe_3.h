#pragma once

#include "generated/common/ValidatorFrame.h"
#include "generated/uenstanzeigebe_3/Meta_vopa_uenstanzeigebe_3.h"
#include "generated/uenstanzeigebe_3/R_vopa_uenstanzeigebe_3.h"

namespace vopa_uenstanzeigebe_3 {

// The validator of UENSTAnzeigeBE_3. Constant-initialised; set up on first use.
class XRValidator_vopa_uenstanzeigebe_3 final
    : public vopa::generated::ValidatorFrame<Meta_vopa_uenstanzeigebe_3, R_vopa_uenstanzeigebe_3> {
 public:
  constexpr XRValidator_vopa_uenstanzeigebe_3() : ValidatorFrame("vopa_uenstanzeigebe_3") {}
};

// Exported from the plug-in for callers outside it; nothing inside calls them. A new validator,
// set up on its first use; and its release (null is ignored).
__attribute__((visibility("default"))) const XRValidator_vopa_uenstanzeigebe_3*
ErzeugeXRValidator_vopa_uenstanzeigebe_3();
__attribute__((visibility("default"))) void ReleaseXRValidator_vopa_uenstanzeigebe_3(
    const XRValidator_vopa_uenstanzeigebe_3* validator);

}  // namespace vopa_uenstanzeigebe_3
