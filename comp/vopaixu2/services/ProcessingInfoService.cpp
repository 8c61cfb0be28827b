#include "comp/vopaixu2/services/ProcessingInfoService.h"

namespace vopa::ixu2 {

ProcessingInfoService::ProcessingInfoService(plugin2::iface::IHostContext* context)
    : BasePluginService(context) {}

ProcessingInfoService::~ProcessingInfoService() = default;

bool ProcessingInfoService::get(const std::string& key, std::string& value) const {
  const auto it = properties_.find(key);
  if (it == properties_.end()) return false;
  value = it->second;
  return true;
}

void ProcessingInfoService::set(const std::string& key, const std::string& value) {
  properties_.emplace(key, value);
}

void fillProcessingInfo(ProcessingInfoService& service, const PropertyList& list) {
  for (const auto& [key, value] : list) service.set(key, value);
}

}  // namespace vopa::ixu2
