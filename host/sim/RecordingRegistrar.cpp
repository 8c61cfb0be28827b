/*
 * Records what a plug-in registers and answers true to each call, so that the host can look the
 * services up afterwards. Nothing is checked or merged: a repeated registration is kept as a
 * further element.
 */
#include "host/sim/RecordingRegistrar.h"

namespace vopa::hostsim {

RecordingRegistrar::RecordingRegistrar() = default;
RecordingRegistrar::~RecordingRegistrar() = default;

bool RecordingRegistrar::registerVersions(const std::string& productVersion,
                                          const std::string& fileVersion,
                                          const std::string& apiVersion) {
  versions_.push_back({productVersion, fileVersion, apiVersion});
  return true;
}

bool RecordingRegistrar::registerService(std::int32_t serviceType, const std::string& getterName,
                                         const std::string& datasetName,
                                         const vopa::plugin2::iface::PropertyMap& properties) {
  services_.push_back({serviceType, getterName, datasetName, properties});
  return true;
}

// The pointer leads into services_, so a later registerService may leave it dangling; use it or
// copy the element before registering more.
const ServiceRegistration* RecordingRegistrar::find(const std::string& datasetName,
                                                    std::int32_t serviceType) const {
  for (const ServiceRegistration& service : services_) {
    if (service.datasetName == datasetName && service.serviceType == serviceType) return &service;
  }
  return nullptr;
}

}  // namespace vopa::hostsim
