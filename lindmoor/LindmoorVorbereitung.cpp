#include "lindmoor/LindmoorVorbereitung.h"

#include <string>
#include <utility>

#include "comp/vopaixu2/data/IXUIdentifier.h"
#include "comp/vopaixu2/datasets/Registration.h"
#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/print/BaseFixation2.h"
#include "host/print2/DataSetServiceVOPADataImpl.h"

namespace vopa::lindmoor {

namespace iface = plugin2::iface;

namespace {

// The block's tax number by the Datenart of the transfer; "" for the datasets whose print shows
// none.
std::string taxNumberOf(const iface::IPrintDaten& printDaten, const std::string& datenart) {
  if (datenart == "KTTAnzeigeHH" || datenart == "UENSTAnzeigeBE") {
    return printDaten.getEindeutigenWert("StNr");
  }
  if (datenart == "VGNAnzeigeHH") {
    return printDaten.getWert(
        ixu2::IXUIdentifier("/VGNAnzeigeHH/VGNAnzeigeHH_StNr/Steuernummer", {1, 1, 1}));
  }
  return {};
}

}  // namespace

LindmoorVorbereitung::LindmoorVorbereitung() = default;
LindmoorVorbereitung::~LindmoorVorbereitung() = default;

void LindmoorVorbereitung::execute(print2::FormatState& state, TemplateParameters parameters,
                                   print2::SimplyTypedMap& fixationVariables,
                                   print2::SimplyTypedMap& exportVariables) {
  print2::DataSetServicePtr service;
  if (!getDataSetService(state, service)) return;
  print2::FormatStateVariablesPtr globals;
  if (getVariables(state, print2::kScopeGlobal, globals)) {
    globals->setStringVariable("vopa.print.PluginName", "checkLindmoor");
    globals->setStringVariable("vopa.print.PluginVersion", ixu2::kProductVersion);
  }
  const iface::IPrintDaten* printDaten = service->getPrintDaten();
  if (printDaten == nullptr) {
    ixu2::writeLog(4,
                   "Keine Steuerfalldaten vorhanden. Besteht eine VOPAData Anbindung? Klasse nicht "
                   "funktionsfaehig!");
    return;
  }

  print2::businesslogic::BaseFixation2 fixation;
  fixation.execute(state, std::move(parameters), fixationVariables, exportVariables);
  fixation.exportSteuernamen(service, fixationVariables, exportVariables);
  fixation.exportFinanzamtname(printDaten, exportVariables);
  exportVariables.setStringVariable("export.meta.unterfallart", "Lindmoor");
  // The fixation has refused a tax case without request.
  const std::string taxNumber =
      taxNumberOf(*printDaten, printDaten->getRequest()->getTransferHeader().getDatenart());
  if (!taxNumber.empty()) {
    fixation.exportSteuernummer(printDaten->getPrintParameters(), taxNumber, fixationVariables,
                                exportVariables, "export.steuernummer");
  }
}

void LindmoorVorbereitung::finish() {}

}  // namespace vopa::lindmoor
