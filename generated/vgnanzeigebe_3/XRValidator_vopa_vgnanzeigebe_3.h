#pragma once

#include "generated/common/ValidatorFrame.h"
#include "generated/vgnanzeigebe_3/Meta_vopa_vgnanzeigebe_3.h"
#include "generated/vgnanzeigebe_3/R_vopa_vgnanzeigebe_3.h"

namespace vopa_vgnanzeigebe_3 {

// The validator of VGNAnzeigeBE_3. Constant-initialised; set up on first use.
class XRValidator_vopa_vgnanzeigebe_3 final
    : public vopa::generated::ValidatorFrame<Meta_vopa_vgnanzeigebe_3, R_vopa_vgnanzeigebe_3> {
 public:
  constexpr XRValidator_vopa_vgnanzeigebe_3() : ValidatorFrame("vopa_vgnanzeigebe_3") {}
};

// Exported from the plug-in for callers outside it; nothing inside calls them. A new validator,
// set up on its first use; and its release (null is ignored).
__attribute__((visibility("default"))) const XRValidator_vopa_vgnanzeigebe_3*
ErzeugeXRValidator_vopa_vgnanzeigebe_3();
__attribute__((visibility("default"))) void ReleaseXRValidator_vopa_vgnanzeigebe_3(
    const XRValidator_vopa_vgnanzeigebe_3* validator);

}  // namespace vopa_vgnanzeigebe_3
