#include "comp/vopaixu2/services/DataProcessingInfo.h"

#include <boost/lexical_cast.hpp>

#include "util/Conversion.h"

namespace vopa::ixu2 {

std::uint32_t getAllowMultipleData(const DataProcessingInfo& info) {
  const std::string* value = findProperty(info.getProperties(), "allowMultipleData");
  return value == nullptr ? 1U : util::toUInt(*value);
}

char getValidReceiver(const DataProcessingInfo& info) {
  const std::string* value = findProperty(info.getProperties(), "validReceiver");
  return value == nullptr || value->empty() ? 'F' : value->front();
}

std::uint32_t getNumberProperty(const DataProcessingInfo& info, const std::string& key,
                                bool& found) {
  found = false;
  const std::string* value = findProperty(info.getProperties(), key);
  if (value == nullptr) return 0;
  try {
    const std::uint32_t number = util::toUInt(*value);
    found = true;
    return number;
  } catch (const boost::bad_lexical_cast&) {
    return 0;
  }
}

}  // namespace vopa::ixu2
