#pragma once

#include <string>

#include "host/print2/BaseObject.h"
#include "host/print2/Print2Api.h"
#include "host/print2/SimplyTypedMap.h"

namespace vopa::print2 {

// A print class that the template configures: its name as the template gives it and its
// configuration parameters (text variables such as "exportModus"), which the engine sets
// before it calls the object's initialize.
class VOPA_PRINT2_API XMLConfigComponent : public BaseObject {
 public:
  XMLConfigComponent();
  ~XMLConfigComponent() override;

  virtual const std::string& getName() const;
  virtual void setName(const std::string& name);
  // The configuration parameters; an empty map is made on first use when none was set.
  virtual SimplyTypedMap& getConfiguration();
  // Replaces the configuration parameters; null drops them (the next getConfiguration makes an
  // empty map).
  virtual void setConfiguration(SimplyTypedMapPtr configuration);
  // Whether parameters were set or made yet.
  bool hasConfiguration() const { return static_cast<bool>(configuration_); }

 private:
  std::string name_;
  SimplyTypedMapPtr configuration_;
};

}  // namespace vopa::print2
