#pragma once

#include <boost/any.hpp>
#include <string>

#include "comp/vopaixu2/datasets/DatasetUnit.h"

namespace vopa::ixu2 {

// The fixed properties the dataset's validator answers to getProperty, standing in for it until
// the validator exists: "Datenart", "AppVersion" and "Version" as texts, "VZbasiert" false, "VZ"
// an empty value. Any other key throws std::runtime_error "Der Schlüssel wird nicht unterstützt!".
boost::any getValidatorProperty(const DatasetUnit& unit, const std::string& key);

}  // namespace vopa::ixu2
