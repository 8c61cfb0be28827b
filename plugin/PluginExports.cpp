// The C entry points of libcheckLindmoor.so: the only symbols it exports besides the host
// interfaces' type information.

#include "host/iface/PluginExports.h"

#include "comp/vopaixu2/datasets/DatasetUnits.h"
#include "comp/vopaixu2/datasets/Registration.h"
#include "comp/vopaixu2/datasets/ServiceGetters.h"
#include "host/iface/ServiceType.h"
#include "plugin/DatasetValidators.h"

// C linkage keeps each name unmangled, so it can be looked up by its plain text, and the
// visibility attribute exports it even where the library is built with hidden symbols.
#define LM_PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace iface = vopa::plugin2::iface;

// Returns false for a null registrar and registers nothing; true says that registerPlugin came
// back without an exception.
LM_PLUGIN_EXPORT bool vopa_plugin2_initialize(iface::IPluginRegistrar* registrar) {
  if (registrar == nullptr) return false;
  // The validator lookup is passed as a function, not called here, so this line itself builds no
  // validator.
  vopa::ixu2::registerPlugin(*registrar, vopa::ixu2::datasetValidator);
  return true;
}

// Appends to the caller's list and leaves its entries alone; a null list is ignored.
LM_PLUGIN_EXPORT void vopa_plugin_get_types(iface::PluginTypeList* types) {
  if (types != nullptr) types->push_back(iface::kPluginTypeIxu);
}

// The pointer leads into the string that pluginLabelText() returns: it is valid while that string
// lives unchanged, and the caller must not free it.
LM_PLUGIN_EXPORT const char* vopa_plugin_get_ixu_labels() {
  return vopa::ixu2::pluginLabelText().c_str();
}

// The four getters of one dataset, named after it in lower case.
#define LM_DATASET_GETTERS(lower, unit)                                                         \
  LM_PLUGIN_EXPORT iface::IKalvorDataProcessingService*                                         \
      vopa_plugin_get_dataprocessing_service_##lower(iface::IHostContext* context) {            \
    return vopa::ixu2::dataProcessingService(vopa::ixu2::unit, context);                        \
  }                                                                                             \
  LM_PLUGIN_EXPORT iface::IProcessingInfoService*                                               \
      vopa_plugin_get_processinginformation_service_##lower(iface::IHostContext* context) {     \
    return vopa::ixu2::createProcessingInfoService(vopa::ixu2::unit, context);                  \
  }                                                                                             \
  LM_PLUGIN_EXPORT iface::ISchemaResolverServiceTh12*                                           \
      vopa_plugin_get_schema_resolver_service_##lower(iface::IHostContext* context) {           \
    return vopa::ixu2::createSchemaResolverService(vopa::ixu2::unit, context);                  \
  }                                                                                             \
  LM_PLUGIN_EXPORT iface::ISelectListService* vopa_plugin_get_selectlistservice_##lower(        \
      iface::IHostContext* context) {                                                           \
    return vopa::ixu2::createSelectListService(vopa::ixu2::unit, context,                       \
                                               vopa::ixu2::datasetValidator(vopa::ixu2::unit)); \
  }

// The validated flag is dropped here, so a dataset without a validator gets its four getters too.
// The lower-case name is pasted into the symbols, so changing it in the list renames the exports.
#define DATASET(name, lower, unit, validated) LM_DATASET_GETTERS(lower, unit)
#include "resources/Datasets.def"
#undef DATASET
