/*
 * Maps a dataset unit to its validator and builds the data processing service around it. Units are
 * told apart by address, so a copy of a unit finds no validator. Without one, the service comes
 * from createDataProcessingService instead.
 */
#include "comp/vopaixu2/plugin/DatasetValidators.h"

#include "comp/vopaixu2/datasets/DatasetPropertyLists.h"
#include "comp/vopaixu2/datasets/DatasetUnits.h"
#include "comp/vopaixu2/datasets/ServiceGetters.h"
#include "generated/kttanmeldunghh_3/XRValidator_vopa_kttanmeldunghh_3.h"
#include "lindmoor/LindmoorDataProcessingService.h"

namespace vopa::ixu2 {
namespace {

vopa_kttanmeldunghh_3::XRValidator_vopa_kttanmeldunghh_3& kttAnmeldungHH3() {
  // A function-local static is initialised once even when threads race for the first call. Callers
  // share this one object and must not delete it.
  static vopa_kttanmeldunghh_3::XRValidator_vopa_kttanmeldunghh_3 validator;
  return validator;
}

}  // namespace

kalvorrules_54_0::IXRValidator* datasetValidator(const DatasetUnit& unit) {
  if (&unit == &kKTTAnmeldungHH3) return &kttAnmeldungHH3();
  return nullptr;
}

plugin2::iface::IKalvorDataProcessingService* dataProcessingService(
    const DatasetUnit& unit, plugin2::iface::IHostContext* context) {
  kalvorrules_54_0::IXRValidator* validator = datasetValidator(unit);
  if (validator == nullptr) return createDataProcessingService(unit, context);
  // The print templates are not embedded; the service answers without one.
  return new lindmoor::LindmoorDataProcessingService(*validator, nullptr, 0, 0,
                                                     dataProcessingPropertyList(unit), context,
                                                     lindmoor::kCompressedSizeLimit);
}

}  // namespace vopa::ixu2
