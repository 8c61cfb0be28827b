#pragma once

#include "generated/common/ValidatorFrame.h"
#include "generated/vgnanmeldungbe_2/Meta_vopa_vgnanmeldungbe_2.h"
#include "generated/vgnanmeldungbe_2/R_vopa_vgnanmeldungbe_2.h"

namespace vopa_vgnanmeldungbe_2 {

// The validator of VGNAnmeldungBE_2. Constant-initialised; set up on first use.
class XRValidator_vopa_vgnanmeldungbe_2 final
    : public vopa::generated::ValidatorFrame<Meta_vopa_vgnanmeldungbe_2, R_vopa_vgnanmeldungbe_2> {
 public:
  constexpr XRValidator_vopa_vgnanmeldungbe_2() : ValidatorFrame("vopa_vgnanmeldungbe_2") {}
};

// Exported from the plug-in for callers outside it; nothing inside calls them. A new validator,
// set up on its first use; and its release (null is ignored).
__attribute__((visibility("default"))) const XRValidator_vopa_vgnanmeldungbe_2*
ErzeugeXRValidator_vopa_vgnanmeldungbe_2();
__attribute__((visibility("default"))) void ReleaseXRValidator_vopa_vgnanmeldungbe_2(
    const XRValidator_vopa_vgnanmeldungbe_2* validator);

}  // namespace vopa_vgnanmeldungbe_2
