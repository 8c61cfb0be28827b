#include "comp/vopaixu2/print/PropertyPublisherAttendant.h"

#include <map>

#include "comp/vopaixu2/frame/Logger.h"
#include "host/print2/DataItemSetVOPAData2.h"
#include "util/Conversion.h"
#include "util/StringUtil.h"
#include "util/Utf8.h"

namespace vopa::print2 {

namespace {

constexpr const char* kExportModusParameter = "exportModus";
constexpr const char* kMapping = "MAPPING";
constexpr const char* kPrefix = "feld.";
constexpr const char* kNotExported = "wird.nicht.exportiert";

// Published name of each known property in mapping mode.
const std::map<std::string, std::string>& mappedNames() {
  using Names = DataItemSetVOPAData2;
  static const std::map<std::string, std::string> names = {
      {Names::getPropertyFeldkennung(), std::string(kPrefix) + "kennung"},
      {Names::getPropertyKennzahl(), std::string(kPrefix) + "kennzahl"},
      {Names::getPropertyKennzahl_ignoriert(), std::string(kPrefix) + "kennzahlIgnoriert"},
      {Names::getPropertyLfdnr_vordruck(), std::string(kPrefix) + "lfdnrvordruck"},
      {Names::getPropertyMzi(), std::string(kPrefix) + "mzi"},
      {Names::getPropertySachbereich(), std::string(kPrefix) + "sachbereich"},
      {Names::getPropertySonderdruck(), std::string(kPrefix) + "sonderdruck"},
      {Names::getPropertyUntersachbereich(), std::string(kPrefix) + "untersachbereich"},
      {Names::getPropertyWert(), std::string(kPrefix) + "wert"},
      {Names::getPropertyWertlaenge(), std::string(kPrefix) + "wert.laenge"},
      {Names::getPropertyFormat(), std::string(kPrefix) + "format"},
      {Names::getPropertyAnzahlnachkommastellen(), std::string(kPrefix) + "anzahlNachkommastellen"},
      {Names::getPropertyIndex(), std::string(kPrefix) + "index."},
      {Names::getPropertyFeldformat(), kNotExported},
      {Names::getPropertyReferenzId(), kNotExported},
  };
  return names;
}

}  // namespace

PropertyPublisherAttendant::PropertyPublisherAttendant() = default;
PropertyPublisherAttendant::~PropertyPublisherAttendant() = default;

void PropertyPublisherAttendant::initialize() {
  std::string modus;
  const bool given = getConfiguration().getStringVariable(kExportModusParameter, modus);
  exportModus_ =
      given && util::toUpper(modus) == kMapping ? kExportModusMapping : kExportModusDurchreichen;
}

bool PropertyPublisherAttendant::getExportName(const std::string& propertyName,
                                               std::string& variableName) const {
  switch (exportModus_) {
    case kExportModusDurchreichen:
      variableName = propertyName;
      return true;
    case kExportModusMapping: {
      const std::string& indexName = DataItemSetVOPAData2::getPropertyIndex();
      if (util::startsWith(propertyName, indexName)) {
        variableName = std::string(kPrefix) + "index." + propertyName.substr(indexName.size());
        return true;
      }
      const auto it = mappedNames().find(propertyName);
      if (it == mappedNames().end() || it->second.empty()) return false;
      variableName = it->second;
      return true;
    }
    default:
      ixu2::writeLog(4, "Unbekannter Exportmodus: " + util::toString(exportModus_));
      return false;
  }
}

void PropertyPublisherAttendant::fillFieldContext(FormatState& state, FormatContext* /*context*/,
                                                  DataFieldPtr field) {
  const FormatStateVariablesPtr local = state.getVariablesOfScope(kScopeLocal);
  if (!local) {
    ixu2::writeLog(4, "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch");
    return;
  }
  const auto* itemField = dynamic_cast<const DataItemDataField*>(field.get());
  const DataItem* item = itemField != nullptr ? itemField->getDataItem() : nullptr;
  if (item == nullptr) {
    ixu2::writeLog(4,
                   "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur "
                   "mit dem neuen Data API benutzt werden!");
    return;
  }
  for (const auto properties = item->createPropertyIterator(); properties->hasNext();) {
    const Entry& property = properties->next();
    std::string variableName;
    if (!getExportName(property.getName(), variableName)) {
      ixu2::writeLog(4, "Fehlende Information, worunter die Property [" + property.getName() +
                            "] veroeffentlicht werden soll - wird ignoriert");
      continue;
    }
    if (variableName == kNotExported) continue;
    switch (property.getType()) {
      case EntryType::kString:
        local->setStringVariable(variableName, property.getStringValue());
        break;
      case EntryType::kInt:
        local->setIntVariable(variableName, property.getIntValue());
        break;
      case EntryType::kUnsigned:
        local->setUnsignedVariable(variableName, property.getUnsignedValue());
        break;
      default:
        ixu2::writeLog(
            3, "Unerwartete Typinformation, Property nicht exportiert: " + property.getName());
    }
  }
}

}  // namespace vopa::print2
