#pragma once

#include <cstdint>
#include <string_view>

#include "host/print2/DataSetServiceVOPADataImpl.h"
#include "host/print2/FormatState.h"

// The two look-ups every print class starts with, each logging at level 4 when it finds nothing.
// The callers' messages differ only in the words passed here.
namespace vopa::print2 {

// The store of the scope. None: logs "Kann auf den " storeWord " mit Gueltigkeitsbereich "
// scope " nicht zugreifen - " consequence "!" and answers false.
bool lookupScopeVariables(FormatState& state, std::int32_t scope,
                          FormatStateVariablesPtr& variables, std::string_view storeWord,
                          std::string_view consequence);

// The print's data-set service. None (or of another type): logs "Kann Service " name " zum
// Zugriff auf VOPAData nicht auffinden - " consequence and answers false.
bool lookupDataSetService(FormatState& state, DataSetServicePtr& service,
                          std::string_view consequence);

}  // namespace vopa::print2
