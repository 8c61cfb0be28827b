#include "lindmoor/LindmoorVorbereitung.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "comp/vopaixu2/data/IXUIdentifier.h"
#include "comp/vopaixu2/datasets/Registration.h"
#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/print/BaseFixation2.h"
#include "comp/vopaixu2/print/BaseFixation2Support.h"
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

// The fixation variables that name a return's period fields, and the export of the period.
constexpr const char* kZeitraumJahr = "feldid.zeitraum.jahr";
constexpr const char* kZeitraumMonat = "feldid.zeitraum.monat";          // "01" to "12"
constexpr const char* kZeitraumMonatJahr = "feldid.zeitraum.monatjahr";  // "MM.JJ"
constexpr const char* kZeitraumQuartal = "feldid.zeitraum.quartal";      // by its display text
constexpr const char* kAnmeldezeitraum = "export.anmeldezeitraum";

bool isDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// "01" to "12" as the month's name; none for any other text.
std::optional<std::string> monthName(const std::string& month) {
  if (month.size() > 2 || !isDigits(month)) return std::nullopt;
  const int number = std::stoi(month);
  if (number < 1 || number > 12) return std::nullopt;
  return std::string(print2::businesslogic::kMonthNames[static_cast<std::size_t>(number - 1)]);
}

// The period of a return as every form shows it, "Juni 2025" or "2. Quartal 2025", from the
// fields the fixation variables name; none when the block holds none of them. A value that is
// no month prints as it stands, so the form hides nothing the return says.
std::optional<std::string> periodOf(const print2::DataSetServiceVOPADataImpl& fields,
                                    const iface::IPrintDaten& printDaten,
                                    const print2::SimplyTypedMap& fixationVariables) {
  using print2::businesslogic::fieldValue;
  using print2::businesslogic::textOf;
  std::string label;
  const auto addLabel = [&label](const std::string& part) {
    label += (label.empty() ? "" : " / ") + part;
  };
  std::optional<std::string> year = fieldValue(&fields, textOf(fixationVariables, kZeitraumJahr));
  const std::string quarterId = textOf(fixationVariables, kZeitraumQuartal);
  if (const auto quarter = fieldValue(&fields, quarterId)) {
    addLabel(printDaten.getOberflaechenwert(quarterId, *quarter));
  }
  if (const auto month = fieldValue(&fields, textOf(fixationVariables, kZeitraumMonat))) {
    addLabel(monthName(*month).value_or(*month));
  }
  if (const auto monthYear = fieldValue(&fields, textOf(fixationVariables, kZeitraumMonatJahr))) {
    const bool mmJj = monthYear->size() == 5 && (*monthYear)[2] == '.';
    const std::optional<std::string> month = monthName(monthYear->substr(0, 2));
    const std::string shortYear = mmJj ? monthYear->substr(3) : "";
    if (mmJj && month && isDigits(shortYear)) {
      addLabel(*month);
      // A two-digit year lies in this century, as every period these returns are made for.
      if (!year) year = "20" + shortYear;
    } else {
      addLabel(*monthYear);
    }
  }
  if (label.empty() && !year) return std::nullopt;
  return year ? label + (label.empty() ? "" : " ") + *year : label;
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
  if (const auto period = periodOf(*service, *printDaten, fixationVariables)) {
    exportVariables.setStringVariable(kAnmeldezeitraum, *period);
  }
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
