/*
 * Holds a component's name and its parameter map, which is created lazily.
 */
#include "host/print2/XMLConfigComponent.h"

#include <utility>

namespace vopa::print2 {

XMLConfigComponent::XMLConfigComponent() = default;
XMLConfigComponent::~XMLConfigComponent() = default;

const std::string& XMLConfigComponent::getName() const { return name_; }

void XMLConfigComponent::setName(const std::string& name) { name_ = name; }

SimplyTypedMap& XMLConfigComponent::getConfiguration() {
  // Later calls return this same map, so what a caller sets in it stays.
  if (!configuration_) configuration_ = SimplyTypedMapPtr(new SimplyTypedMap());
  return *configuration_;
}

void XMLConfigComponent::setConfiguration(SimplyTypedMapPtr configuration) {
  // The map is shared, not copied: changes the caller makes to it afterwards show here.
  configuration_ = std::move(configuration);
}

}  // namespace vopa::print2
