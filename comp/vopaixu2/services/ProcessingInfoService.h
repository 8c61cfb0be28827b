#pragma once

#include <map>
#include <string>

#include "comp/vopaixu2/frame/BasePluginService.h"
#include "comp/vopaixu2/frame/PropertyList.h"
#include "host/iface/IProcessingInfoService.h"

namespace vopa::ixu2 {

// Answers a dataset's property list to the host as key/value texts; the first value of a key
// stays.
class ProcessingInfoService final
    : public BasePluginService<plugin2::iface::IProcessingInfoService> {
 public:
  // Takes the context over; starts empty.
  explicit ProcessingInfoService(plugin2::iface::IHostContext* context);
  ~ProcessingInfoService() override;

  bool get(const std::string& key, std::string& value) const override;
  void set(const std::string& key, const std::string& value) override;

 private:
  std::map<std::string, std::string> properties_;
};

// Sets every pair of the list in order, so the first pair of a key wins.
void fillProcessingInfo(ProcessingInfoService& service, const PropertyList& list);

}  // namespace vopa::ixu2
