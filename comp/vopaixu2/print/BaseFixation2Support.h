#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "host/print2/DataSetServiceVOPADataImpl.h"
#include "host/print2/SimplyTypedMap.h"

// What the two halves of BaseFixation2 share with the fixations that run it.
namespace vopa::print2::businesslogic {

inline constexpr std::array<std::string_view, 12> kMonthNames{
    "Januar", "Februar", "März",      "April",   "Mai",      "Juni",
    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

// What a name or address line is trimmed of at both ends.
inline constexpr std::string_view kNameBlanks = " \t\r\n";

// The text variable of the store; "" when absent.
inline std::string textOf(const SimplyTypedMap& variables, const std::string& name) {
  std::string value;
  variables.getStringVariable(name, value);
  return value;
}

// The value of the data field fieldId; none for an empty id, a missing service or field.
inline std::optional<std::string> fieldValue(const DataSetServiceVOPADataImpl* service,
                                             const std::string& fieldId) {
  if (fieldId.empty() || service == nullptr) return std::nullopt;
  const DataFieldPtr field = service->getDataField(fieldId);
  if (!field) return std::nullopt;
  return field->getWert();
}

}  // namespace vopa::print2::businesslogic
