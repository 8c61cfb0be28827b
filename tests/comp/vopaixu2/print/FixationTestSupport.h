#pragma once

#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "comp/vopaixu2/data/IXUDaten.h"
#include "host/print2/DataField.h"
#include "host/print2/DataSetServiceVOPADataImpl.h"
#include "host/print2/FormatState.h"
#include "host/print2/SimplyTypedMap.h"
#include "host/sim/PrintParameters.h"
#include "host/sim/RequestFlags.h"
#include "host/sim/SteuernummerDefinitionen.h"
#include "tests/host/print2/FakePrintDaten.h"

namespace vopa::print2::testing {

// One block's print as a fixation sees it: a print state with its global store and the data-set
// service over a fake block, whose request, header block and print parameters are the stand-in
// host's. The transfer header is a real, unsigned return of KTTAnmeldungHH; tests change what
// matters.
class FixationFixture {
 public:
  FixationFixture() : parameters(definitions) {
    request.transferHeader.data.datenart = "KTTAnmeldungHH";
    request.transferHeader.data.herstellerId = "74931";
    request.transferHeader.data.sendezeitpunkt = "20240131235959";
    block.setEmpfaengerId("F");
    block.setEmpfaenger("2210");
    daten.setRequest(&request);
    daten.setNutzdatenblock(&block);
    daten.setPrintParameters(&parameters);
    service.reset(new DataSetServiceVOPADataImpl(&daten));
    state.putService(DataSetServiceVOPADataImpl::getDataSetServiceName(), service);
  }

  FormatStateVariables& globals() { return *state.getScopeVariables(kScopeGlobal); }

  // A data field of the service with that id and value.
  void addField(const std::string& id, const std::string& wert) {
    service->addDataField(
        DataFieldPtr(new DataField(DataFieldValues{.kennung = id, .wert = wert})));
  }
  void removeService() {
    state.putService(DataSetServiceVOPADataImpl::getDataSetServiceName(), {});
  }

  // The exported text variable; none when unset.
  std::optional<std::string> exported(const std::string& name) const {
    return textIn(exports, name);
  }
  std::optional<std::string> global(const std::string& name) { return textIn(globals(), name); }

  static std::optional<std::string> textIn(const SimplyTypedMap& store, const std::string& name) {
    std::string value;
    if (!store.getStringVariable(name, value)) return std::nullopt;
    return value;
  }

  hostsim::RequestFlags request;
  ixu2::IXUDaten block{"/Nutzdaten"};
  hostsim::SteuernummerDefinitionen definitions;
  hostsim::PrintParameters parameters;
  FakePrintDaten daten;
  FormatState state;
  DataSetServicePtr service;
  SimplyTypedMap fixation;
  SimplyTypedMap exports;
};

// Sets every (name, value) pair as a text variable of the store.
inline void setTexts(SimplyTypedMap& store, const std::map<std::string, std::string>& texts) {
  for (const auto& [name, value] : texts) store.setStringVariable(name, value);
}

// A test-name part from a row's text: letters and digits kept, anything else "_", "" "Empty".
inline std::string nameOf(const std::string& text) {
  std::string name;
  for (const char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name.empty() ? "Empty" : name;
}

}  // namespace vopa::print2::testing
