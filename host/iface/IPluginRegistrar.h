#pragma once

#include <cstdint>
#include <string>

#include "host/iface/Properties.h"
#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// What vopa_plugin2_initialize receives: the host learns the plug-in's versions and services.
// Owned by the host; the plug-in keeps nothing of it after the call.
class VOPA_PLUGIN2_IFACE_API IPluginRegistrar {
 public:
  virtual ~IPluginRegistrar() = default;

  // Records the product version, the file version and the API version texts; true when taken.
  virtual bool registerVersions(const std::string& productVersion, const std::string& fileVersion,
                                const std::string& apiVersion) = 0;
  // Records one service: its type (ServiceType.h), the export name of its getter, the dataset
  // name ("KTTAnmeldungHH_3") and its property map, which is copied; true when taken.
  virtual bool registerService(std::int32_t serviceType, const std::string& getterName,
                               const std::string& datasetName, const PropertyMap& properties) = 0;
};

}  // namespace vopa::plugin2::iface
