/*
 * Chooses the service for a dataset: one with an entry in the validator table gets the Lindmoor
 * service, any other the service from createDataProcessingService.
 */
#include "plugin/DatasetValidators.h"

#include "comp/vopaixu2/datasets/DatasetPropertyLists.h"
#include "comp/vopaixu2/datasets/DatasetUnits.h"
#include "comp/vopaixu2/datasets/ServiceGetters.h"
#include "generated/ValidatedDatasets.h"
#include "lindmoor/LindmoorDataProcessingService.h"
#include "resources/DatasetList.h"

namespace vopa::ixu2 {
namespace {

// The process-wide validator of one dataset, constant-initialised, destroyed at unload.
template <class Validator>
kalvorrules_54_0::IXRValidator* staticValidator() {
  // Each validator type has its own instance, and callers only borrow the pointer.
  static Validator validator;
  return &validator;
}

struct ValidatorEntry {
  const DatasetUnit* unit;
  kalvorrules_54_0::IXRValidator* (*validator)();
};

// The validated column is pasted into a macro name, which decides whether a dataset's row enters
// the table.
constexpr ValidatorEntry kValidators[] = {
#define DATASET(name, lower, unit, validated) \
  LM_IF_VALIDATED_##validated({&unit, &staticValidator<vopa_##lower::XRValidator_vopa_##lower>}, )
#include "resources/Datasets.def"
#undef DATASET
};

}  // namespace

kalvorrules_54_0::IXRValidator* datasetValidator(const DatasetUnit& unit) {
  for (const ValidatorEntry& entry : kValidators) {
    // Compares addresses, not contents, so a copy of a DatasetUnit finds no validator.
    if (entry.unit == &unit) return entry.validator();
  }
  return nullptr;
}

plugin2::iface::IKalvorDataProcessingService* dataProcessingService(
    const DatasetUnit& unit, plugin2::iface::IHostContext* context) {
  kalvorrules_54_0::IXRValidator* validator = datasetValidator(unit);
  if (validator == nullptr) return createDataProcessingService(unit, context);
  const resources::EmbeddedTables* printTemplate = unit.printTemplate;
  // Allocated with new and returned as a raw pointer, so releasing it falls to the receiver. A
  // unit without print template passes nullptr and sizes 0 and 0.
  return new lindmoor::LindmoorDataProcessingService(
      *validator, printTemplate != nullptr ? printTemplate->data[0] : nullptr,
      printTemplate != nullptr ? printTemplate->compressedSizes[0] : 0,
      printTemplate != nullptr ? printTemplate->inflatedSizes[0] : 0,
      dataProcessingPropertyList(unit), context, lindmoor::kCompressedSizeLimit);
}

}  // namespace vopa::ixu2
