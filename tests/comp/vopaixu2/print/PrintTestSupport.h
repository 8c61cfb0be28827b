#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "host/print2/DataField.h"
#include "host/print2/DataSetServiceVOPADataImpl.h"
#include "host/print2/FormatState.h"
#include "tests/host/print2/FakePrintDaten.h"

namespace vopa::print2::testing {

// A print state with one open context (the block's), its global and local stores at hand, and
// a fake block that the data-set service serves once attach() is called.
class PrintFixture {
 public:
  PrintFixture() { state.openContext(); }

  FormatStateVariables& globals() { return *state.getScopeVariables(kScopeGlobal); }
  FormatStateVariables& locals() { return *state.getScopeVariables(kScopeLocal); }

  // Registers the data-set service over the fake block and returns it.
  DataSetServicePtr attach() {
    DataSetServicePtr service(new DataSetServiceVOPADataImpl(&daten));
    state.putService(DataSetServiceVOPADataImpl::getDataSetServiceName(), service);
    return service;
  }

  // A local text variable; none when unset.
  std::optional<std::string> localText(const std::string& name) {
    std::string value;
    if (!locals().getStringVariable(name, value)) return std::nullopt;
    return value;
  }

  FormatState state;
  FakePrintDaten daten;
};

// Sets every (name, value) pair as a text variable of the store.
inline void setTexts(SimplyTypedMap& store, const std::map<std::string, std::string>& texts) {
  for (const auto& [name, value] : texts) store.setStringVariable(name, value);
}

inline DataFieldPtr makeField(DataFieldValues values) {
  return DataFieldPtr(new DataField(std::move(values)));
}

}  // namespace vopa::print2::testing
