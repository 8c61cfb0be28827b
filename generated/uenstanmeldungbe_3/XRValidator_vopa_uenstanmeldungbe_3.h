#pragma once

#include "generated/common/ValidatorFrame.h"
#include "generated/uenstanmeldungbe_3/Meta_vopa_uenstanmeldungbe_3.h"
#include "generated/uenstanmeldungbe_3/R_vopa_uenstanmeldungbe_3.h"

namespace vopa_uenstanmeldungbe_3 {

// The validator of UENSTAnmeldungBE_3. Constant-initialised; set up on first use.
class XRValidator_vopa_uenstanmeldungbe_3 final
    : public vopa::generated::ValidatorFrame<Meta_vopa_uenstanmeldungbe_3,
                                             R_vopa_uenstanmeldungbe_3> {
 public:
  constexpr XRValidator_vopa_uenstanmeldungbe_3() : ValidatorFrame("vopa_uenstanmeldungbe_3") {}
};

// Exported from the plug-in for callers outside it; nothing inside calls them. A new validator,
// set up on its first use; and its release (null is ignored).
__attribute__((visibility("default"))) const XRValidator_vopa_uenstanmeldungbe_3*
ErzeugeXRValidator_vopa_uenstanmeldungbe_3();
__attribute__((visibility("default"))) void ReleaseXRValidator_vopa_uenstanmeldungbe_3(
    const XRValidator_vopa_uenstanmeldungbe_3* validator);

}  // namespace vopa_uenstanmeldungbe_3
