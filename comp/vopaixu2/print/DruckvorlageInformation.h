#pragma once

#include <string>
#include <string_view>

namespace vopa::ixu2 {

// The registration value "Druckvorlage-Information" of a dataset's print template: the file
// name, "*" and the version, e.g. "3_kttanmeldunghh.xml*3.1".
inline std::string makeDruckvorlageInformation(std::string_view templateName,
                                               std::string_view version) {
  std::string information(templateName);
  information += '*';
  information += version;
  return information;
}

}  // namespace vopa::ixu2
