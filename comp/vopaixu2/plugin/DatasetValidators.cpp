#include "comp/vopaixu2/plugin/DatasetValidators.h"

#include "comp/vopaixu2/datasets/DatasetUnits.h"
#include "generated/kttanmeldunghh_3/XRValidator_vopa_kttanmeldunghh_3.h"

namespace vopa::ixu2 {
namespace {

vopa_kttanmeldunghh_3::XRValidator_vopa_kttanmeldunghh_3& kttAnmeldungHH3() {
  static vopa_kttanmeldunghh_3::XRValidator_vopa_kttanmeldunghh_3 validator;
  return validator;
}

}  // namespace

kalvorrules_54_0::IXRValidator* datasetValidator(const DatasetUnit& unit) {
  if (&unit == &kKTTAnmeldungHH3) return &kttAnmeldungHH3();
  return nullptr;
}

}  // namespace vopa::ixu2
