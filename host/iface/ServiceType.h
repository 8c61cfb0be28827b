#pragma once

#include <cstdint>

namespace vopa::plugin2::iface {

// Service types of a registration (IPluginRegistrar::registerService).
inline constexpr std::int32_t kServiceSelectList = 1;
inline constexpr std::int32_t kServiceDataProcessing = 2;
inline constexpr std::int32_t kServiceProcessingInfo = 4;
inline constexpr std::int32_t kServiceSchemaResolver = 7;

// The plug-in type that vopa_plugin_get_types reports.
inline constexpr std::int32_t kPluginTypeIxu = 2;

}  // namespace vopa::plugin2::iface
