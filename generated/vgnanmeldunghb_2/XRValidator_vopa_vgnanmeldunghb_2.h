#pragma once

#include "generated/common/ValidatorFrame.h"
#include "generated/vgnanmeldunghb_2/Meta_vopa_vgnanmeldunghb_2.h"
#include "generated/vgnanmeldunghb_2/R_vopa_vgnanmeldunghb_2.h"

namespace vopa_vgnanmeldunghb_2 {

// The validator of VGNAnmeldungHB_2. Constant-initialised; set up on first use.
class XRValidator_vopa_vgnanmeldunghb_2 final
    : public vopa::generated::ValidatorFrame<Meta_vopa_vgnanmeldunghb_2, R_vopa_vgnanmeldunghb_2> {
 public:
  constexpr XRValidator_vopa_vgnanmeldunghb_2() : ValidatorFrame("vopa_vgnanmeldunghb_2") {}
};

// Exported from the plug-in for callers outside it; nothing inside calls them. A new validator,
// set up on its first use; and its release (null is ignored).
__attribute__((visibility("default"))) const XRValidator_vopa_vgnanmeldunghb_2*
ErzeugeXRValidator_vopa_vgnanmeldunghb_2();
__attribute__((visibility("default"))) void ReleaseXRValidator_vopa_vgnanmeldunghb_2(
    const XRValidator_vopa_vgnanmeldunghb_2* validator);

}  // namespace vopa_vgnanmeldunghb_2
