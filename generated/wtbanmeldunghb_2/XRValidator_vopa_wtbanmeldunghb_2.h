#pragma once

#include "generated/common/ValidatorFrame.h"
#include "generated/wtbanmeldunghb_2/Meta_vopa_wtbanmeldunghb_2.h"
#include "generated/wtbanmeldunghb_2/R_vopa_wtbanmeldunghb_2.h"

namespace vopa_wtbanmeldunghb_2 {

// The validator of WTBAnmeldungHB_2. Constant-initialised; set up on first use.
class XRValidator_vopa_wtbanmeldunghb_2 final
    : public vopa::generated::ValidatorFrame<Meta_vopa_wtbanmeldunghb_2, R_vopa_wtbanmeldunghb_2> {
 public:
  constexpr XRValidator_vopa_wtbanmeldunghb_2() : ValidatorFrame("vopa_wtbanmeldunghb_2") {}
};

// Exported from the plug-in for callers outside it; nothing inside calls them. A new validator,
// set up on its first use; and its release (null is ignored).
__attribute__((visibility("default"))) const XRValidator_vopa_wtbanmeldunghb_2*
ErzeugeXRValidator_vopa_wtbanmeldunghb_2();
__attribute__((visibility("default"))) void ReleaseXRValidator_vopa_wtbanmeldunghb_2(
    const XRValidator_vopa_wtbanmeldunghb_2* validator);

}  // namespace vopa_wtbanmeldunghb_2
