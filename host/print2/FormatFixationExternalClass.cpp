/*
 * Gives derived fixations a common way to copy a data field's value into the export variables.
 * exportDataField obtains the service through getDataSetService, looks the field up by id and
 * writes the result under the variable name. Both failure paths log at level 4 and leave
 * exportVariables as it was.
 */
#include "host/print2/FormatFixationExternalClass.h"

#include <utility>

#include "host/print2/EngineLog.h"

namespace vopa::print2 {

FormatFixationExternalClass::FormatFixationExternalClass() = default;
FormatFixationExternalClass::~FormatFixationExternalClass() = default;

bool FormatFixationExternalClass::exportDataField(FormatState& state, const std::string& fieldId,
                                                  SimplyTypedMap& exportVariables,
                                                  const std::string& variableName, bool optional,
                                                  const std::string& prefix) {
  DataSetServicePtr service;
  if (!getDataSetService(state, service)) {
    logEngine(4, "Kein Datenfeldservice vorhanden - Variable >" + variableName +
                     "< wird nicht exportiert");
    return false;
  }
  if (const DataFieldPtr field = service->getDataField(fieldId)) {
    const std::string& wert = field->getWert();
    // The prefix is left out for an empty value, so it never stands alone: prefix "Nr. " with "12"
    // gives "Nr. 12", but with "" gives "".
    exportVariables.setStringVariable(variableName, wert.empty() ? wert : prefix + wert);
    return true;
  }
  // optional matters only for an absent field; one that is present but empty has already returned
  // true above.
  if (optional) {
    exportVariables.setStringVariable(variableName, "");
    return true;
  }
  logEngine(4, "Feld mit ID >" + fieldId + "< nicht vorhanden - Variable >" + variableName +
                   "< wird nicht exportiert");
  return false;
}

bool FormatFixationExternalClass::getVariables(const FormatState& state, std::int32_t scope,
                                               FormatStateVariablesPtr& out) const {
  // The result goes into a local first, so out keeps its old store when the scope has none.
  FormatStateVariablesPtr variables = state.getVariablesOfScope(scope);
  if (!variables) return false;
  out = std::move(variables);
  return true;
}

bool FormatFixationExternalClass::getDataSetService(const FormatState& state,
                                                    DataSetServicePtr& out) const {
  DataSetServicePtr service = findDataSetService(state);
  if (!service) return false;
  out = std::move(service);
  return true;
}

}  // namespace vopa::print2
