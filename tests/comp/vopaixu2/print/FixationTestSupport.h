#pragma once

#include <cctype>
#include <optional>
#include <string>

#include "comp/vopaixu2/data/IXUDaten.h"
#include "host/print2/DataField.h"
#include "host/print2/DataSetServiceVOPADataImpl.h"
#include "host/print2/FormatState.h"
#include "host/print2/SimplyTypedMap.h"
#include "host/sim/PrintParameters.h"
#include "host/sim/RequestFlags.h"
#include "host/sim/SteuernummerDefinitionen.h"
#include "tests/comp/vopaixu2/print/PrintTestSupport.h"

namespace vopa::print2::testing {

// The text variable of the store; none when unset.
inline std::optional<std::string> textIn(const SimplyTypedMap& store, const std::string& name) {
  std::string value;
  if (!store.getStringVariable(name, value)) return std::nullopt;
  return value;
}

// One block's print as a fixation sees it: the print fixture with the data-set service attached
// over its fake block, whose request, header block and print parameters are the stand-in host's.
// The transfer header is that of an unsigned return of KTTAnmeldungHH; tests change what matters.
class FixationFixture : public PrintFixture {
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
    service = attach();
  }

  // A data field of the service with that id and value.
  void addField(const std::string& id, const std::string& wert) {
    service->addDataField(makeField(DataFieldValues{.kennung = id, .wert = wert}));
  }
  void removeService() {
    state.putService(DataSetServiceVOPADataImpl::getDataSetServiceName(), {});
  }

  // The exported text variable; none when unset.
  std::optional<std::string> exported(const std::string& name) const {
    return textIn(exports, name);
  }
  std::optional<std::string> global(const std::string& name) { return textIn(globals(), name); }

  hostsim::RequestFlags request;
  ixu2::IXUDaten block{"/Nutzdaten"};
  hostsim::SteuernummerDefinitionen definitions;
  hostsim::PrintParameters parameters;
  DataSetServicePtr service;
  SimplyTypedMap fixation;
  SimplyTypedMap exports;
};

// A test-name part from a row's text: letters and digits kept, anything else "_", "" "Empty".
inline std::string nameOf(const std::string& text) {
  std::string name;
  for (const char c : text) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name.empty() ? "Empty" : name;
}

}  // namespace vopa::print2::testing
