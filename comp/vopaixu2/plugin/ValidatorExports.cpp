// The validator exports of the datasets, for callers outside the plug-in.

#include "generated/kttanmeldunghh_3/XRValidator_vopa_kttanmeldunghh_3.h"

namespace vopa_kttanmeldunghh_3 {

const XRValidator_vopa_kttanmeldunghh_3* ErzeugeXRValidator_vopa_kttanmeldunghh_3() {
  return vopa::generated::erzeugeValidator<XRValidator_vopa_kttanmeldunghh_3>();
}

void ReleaseXRValidator_vopa_kttanmeldunghh_3(const XRValidator_vopa_kttanmeldunghh_3* validator) {
  vopa::generated::releaseValidator(validator);
}

}  // namespace vopa_kttanmeldunghh_3
