#pragma once

#include <cstdint>
#include <vector>

#include "host/iface/IHostContext.h"
#include "host/iface/IKalvorDataProcessingService.h"
#include "host/iface/IPluginRegistrar.h"
#include "host/iface/IProcessingInfoService.h"
#include "host/iface/ISchemaResolverServiceTh12.h"
#include "host/iface/ISelectListService.h"

// The C entry points the host looks up in the plug-in, and the forms of the per-dataset getters.
// The plug-in defines them with extern "C" and default visibility; the host finds them by name.

namespace vopa::plugin2::iface {

// The host's list that vopa_plugin_get_types appends the plug-in types to.
using PluginTypeList = std::vector<std::int32_t>;

// bool vopa_plugin2_initialize(IPluginRegistrar*): registers versions and services; true.
inline constexpr const char* kExportInitialize = "vopa_plugin2_initialize";
using InitializeFunc = bool (*)(IPluginRegistrar* registrar);

// void vopa_plugin_get_types(PluginTypeList*): appends the plug-in's types.
inline constexpr const char* kExportGetTypes = "vopa_plugin_get_types";
using GetTypesFunc = void (*)(PluginTypeList* types);

// const char* vopa_plugin_get_ixu_labels(): the label lines, valid until unload.
inline constexpr const char* kExportGetIxuLabels = "vopa_plugin_get_ixu_labels";
using GetIxuLabelsFunc = const char* (*)();

// Getter prefixes; each is followed by the dataset name in lower case ("kttanmeldunghh_3").
inline constexpr const char* kGetterDataProcessing = "vopa_plugin_get_dataprocessing_service_";
inline constexpr const char* kGetterProcessingInfo =
    "vopa_plugin_get_processinginformation_service_";
inline constexpr const char* kGetterSchemaResolver = "vopa_plugin_get_schema_resolver_service_";
inline constexpr const char* kGetterSelectList = "vopa_plugin_get_selectlistservice_";

// The getters take the host context over and answer a new service that the host owns, or null.
using DataProcessingGetter = IKalvorDataProcessingService* (*)(IHostContext* context);
using ProcessingInfoGetter = IProcessingInfoService* (*)(IHostContext* context);
using SchemaResolverGetter = ISchemaResolverServiceTh12* (*)(IHostContext* context);
using SelectListGetter = ISelectListService* (*)(IHostContext* context);

}  // namespace vopa::plugin2::iface
