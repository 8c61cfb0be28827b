#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "comp/vopaixu2/frame/PropertyList.h"

namespace vopa::ixu2 {

// The dataset's property list as the data-processing service and its pipeline steps read it.
class DataProcessingInfo final {
 public:
  explicit DataProcessingInfo(PropertyList properties) : properties_(std::move(properties)) {}

  const PropertyList& getProperties() const { return properties_; }
  PropertyList& getProperties() { return properties_; }

 private:
  PropertyList properties_;
};

// "allowMultipleData" as an unsigned 32-bit number, 1 when absent; a value that is not a number
// throws boost::bad_lexical_cast.
std::uint32_t getAllowMultipleData(const DataProcessingInfo& info);

// The first character of "validReceiver"; 'F' when absent or empty.
char getValidReceiver(const DataProcessingInfo& info);

// The value of the key as an unsigned 32-bit number with found = true; 0 with found = false when
// the key is absent or its value is not a number.
std::uint32_t getNumberProperty(const DataProcessingInfo& info, const std::string& key,
                                bool& found);

}  // namespace vopa::ixu2
