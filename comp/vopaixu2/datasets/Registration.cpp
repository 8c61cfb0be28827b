#include "comp/vopaixu2/datasets/Registration.h"

#include "comp/vopaixu2/datasets/DatasetUnits.h"
#include "comp/vopaixu2/datasets/ValidatorProperties.h"
#include "comp/vopaixu2/print/DruckvorlageInformation.h"
#include "host/iface/PluginExports.h"
#include "host/iface/ServiceType.h"
#include "util/Version.h"

namespace vopa::ixu2 {
namespace {

namespace iface = plugin2::iface;

// The file version of the library's version resource.
constexpr const char* kFileVersion = "2026, 43, 4, 4";

void addTextProperty(iface::PropertyMap& map, const std::string& key, const boost::any& answer) {
  const std::string* text = boost::any_cast<std::string>(&answer);
  if (text != nullptr && !text->empty()) map.emplace(key, *text);
}

}  // namespace

iface::PropertyMap buildRegistrationProperties(const ValidatorPropertySource& validator) {
  iface::PropertyMap map;
  addTextProperty(map, "Label-Information", validator("Version"));
  addTextProperty(map, "Datenart", validator("Datenart"));
  const boost::any vzBased = validator("VZbasiert");
  if (const bool* flag = boost::any_cast<bool>(&vzBased)) {
    if (*flag) {
      addTextProperty(map, "Veranlagungszeitraum", validator("VZ"));
    } else {
      addTextProperty(map, "Version", validator("AppVersion"));
    }
  }
  map.emplace("IXU Runtime-Version", "54_0");
  return map;
}

std::string getterName(std::string_view prefix, const DatasetUnit& unit) {
  return std::string(prefix) + std::string(unit.lowerName);
}

void registerServices(iface::IPluginRegistrar& registrar, const DatasetUnit& unit,
                      const kalvorrules_54_0::IXRValidator* validator) {
  iface::PropertyMap map = buildRegistrationProperties([&](const std::string& key) {
    return validator != nullptr ? validator->getProperty(key) : getValidatorProperty(unit, key);
  });
  const std::string dataset(unit.name);
  registrar.registerService(iface::kServiceProcessingInfo,
                            getterName(iface::kGetterProcessingInfo, unit), dataset, map);
  registrar.registerService(iface::kServiceSelectList, getterName(iface::kGetterSelectList, unit),
                            dataset, map);
  registrar.registerService(iface::kServiceSchemaResolver,
                            getterName(iface::kGetterSchemaResolver, unit), dataset, map);
  map["IXU Paketbezeichnung"] = "";
  map["Druckvorlage-Information"] = makeDruckvorlageInformation(unit.templateName, unit.version);
  registrar.registerService(iface::kServiceDataProcessing,
                            getterName(iface::kGetterDataProcessing, unit), dataset, map);
}

void registerPlugin(iface::IPluginRegistrar& registrar, ValidatorLookup validatorOf) {
  registrar.registerVersions(kProductVersion, kFileVersion, util::getApiVersionText());
  for (const DatasetUnit* unit : kRegistrationOrder) {
    registerServices(registrar, *unit, validatorOf(*unit));
  }
}

const std::string& pluginLabelText() {
  static const std::string text = [] {
    std::string joined;
    for (const DatasetUnit* unit : kLabelOrder) joined += unit->labelLine;
    return joined;
  }();
  return text;
}

}  // namespace vopa::ixu2
