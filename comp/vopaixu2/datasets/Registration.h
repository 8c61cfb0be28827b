#pragma once

#include <boost/any.hpp>
#include <functional>
#include <string>
#include <string_view>

#include "comp/vopaixu2/datasets/DatasetUnit.h"
#include "host/iface/IPluginRegistrar.h"
#include "host/iface/Properties.h"
#include "kalvorrules/core/IXRValidator.h"

namespace vopa::ixu2 {

// The product version of the library's version resource, registered with the host and printed
// on every page.
inline constexpr const char* kProductVersion = "43, 4, 4, 0";

// The validator's getProperty: the answer for a key, or a throw for a key it does not support.
using ValidatorPropertySource = std::function<boost::any(const std::string& key)>;

// The map that accompanies every service registration of a dataset: "Label-Information" from the
// validator's "Version", "Datenart", "Version" from "AppVersion" (or "Veranlagungszeitraum" from
// "VZ" for a VZ-based dataset) and "IXU Runtime-Version". Empty or non-text answers add nothing.
plugin2::iface::PropertyMap buildRegistrationProperties(const ValidatorPropertySource& validator);

// The export name of a getter: its prefix followed by the dataset name in lower case.
std::string getterName(std::string_view prefix, const DatasetUnit& unit);

// The process-wide validator of a dataset, or null while the dataset has none.
using ValidatorLookup = kalvorrules_54_0::IXRValidator* (*)(const DatasetUnit& unit);

// Registers the dataset's four services in the order processing information, select lists,
// schema resolution, data processing; the last with the print template reference added. The
// properties come from the validator, or from the unit's constants when it is null.
void registerServices(plugin2::iface::IPluginRegistrar& registrar, const DatasetUnit& unit,
                      const kalvorrules_54_0::IXRValidator* validator);

// Registers the plug-in's three version texts, then every dataset in registration order.
void registerPlugin(plugin2::iface::IPluginRegistrar& registrar, ValidatorLookup validatorOf);

// The label lines of all datasets in label order, built on first use and kept until unload.
const std::string& pluginLabelText();

}  // namespace vopa::ixu2
