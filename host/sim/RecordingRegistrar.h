#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/iface/IPluginRegistrar.h"
#include "host/iface/Properties.h"
#include "host/sim/HostSimApi.h"

namespace vopa::hostsim {

// One service registration as received.
struct ServiceRegistration {
  std::int32_t serviceType;
  std::string getterName;
  std::string datasetName;
  vopa::plugin2::iface::PropertyMap properties;
};

// The registrar handed to vopa_plugin2_initialize: keeps every call in order.
class LINDMOOR_HOSTSIM_API RecordingRegistrar final
    : public vopa::plugin2::iface::IPluginRegistrar {
 public:
  RecordingRegistrar();
  ~RecordingRegistrar() override;

  bool registerVersions(const std::string& productVersion, const std::string& fileVersion,
                        const std::string& apiVersion) override;
  bool registerService(std::int32_t serviceType, const std::string& getterName,
                       const std::string& datasetName,
                       const vopa::plugin2::iface::PropertyMap& properties) override;

  // The version texts of every registerVersions call, three per call.
  const std::vector<std::vector<std::string>>& versions() const { return versions_; }
  const std::vector<ServiceRegistration>& services() const { return services_; }
  // The first registration of a type for a dataset, or null.
  const ServiceRegistration* find(const std::string& datasetName, std::int32_t serviceType) const;

 private:
  std::vector<std::vector<std::string>> versions_;
  std::vector<ServiceRegistration> services_;
};

}  // namespace vopa::hostsim
