/*
 * Fetches what a print class needs from its FormatState and hands it back through the reference
 * parameter. That parameter is overwritten on a miss too, so callers have to test the answer
 * before they use the pointer.
 */
#include "comp/vopaixu2/print/PrintLookups.h"

#include <string>

#include "comp/vopaixu2/frame/Logger.h"
#include "util/Conversion.h"

namespace vopa::print2 {

bool lookupScopeVariables(FormatState& state, std::int32_t scope,
                          FormatStateVariablesPtr& variables, std::string_view storeWord,
                          std::string_view consequence) {
  variables = state.getVariablesOfScope(scope);
  if (variables) return true;
  ixu2::writeLog(4, "Kann auf den " + std::string(storeWord) + " mit Gueltigkeitsbereich " +
                        util::toString(scope) + " nicht zugreifen - " + std::string(consequence) +
                        "!");
  return false;
}

bool lookupDataSetService(FormatState& state, DataSetServicePtr& service,
                          std::string_view consequence) {
  service = findDataSetService(state);
  if (service) return true;
  // Unlike the scope message, this one adds no "!", so the consequence brings its own punctuation.
  ixu2::writeLog(4, "Kann Service " + DataSetServiceVOPADataImpl::getDataSetServiceName() +
                        " zum Zugriff auf VOPAData nicht auffinden - " + std::string(consequence));
  return false;
}

}  // namespace vopa::print2
