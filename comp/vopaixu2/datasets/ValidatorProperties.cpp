#include "comp/vopaixu2/datasets/ValidatorProperties.h"

#include <stdexcept>

namespace vopa::ixu2 {

boost::any getValidatorProperty(const DatasetUnit& unit, const std::string& key) {
  if (key == "Datenart") return std::string(unit.datenart);
  if (key == "AppVersion") return std::string(unit.generation);
  if (key == "Version") return std::string(unit.version);
  if (key == "VZbasiert") return false;
  if (key == "VZ") return boost::any();
  throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
}

}  // namespace vopa::ixu2
