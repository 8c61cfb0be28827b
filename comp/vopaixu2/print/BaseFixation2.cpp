/*
 * Turns the facts of a tax case, read from its request, transfer header and the print state, into
 * named variables for the print. execute first fetches the service, print data, global variables
 * and header, throwing if one is missing, and then runs the export steps over the shared maps.
 * Signature state and operating mode go to the global variables, where a value already present
 * wins; the other steps write to the export variables. On missing data some steps throw
 * PrintException, while others log or return quietly and leave their variable unset.
 */
#include "comp/vopaixu2/print/BaseFixation2.h"

#include <array>
#include <string_view>

#include "comp/vopaixu2/data/IXUDaten.h"
#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/print/BaseFixation2Support.h"
#include "host/print2/DataField.h"
#include "host/print2/PrintException.h"
#include "host/print2/PrintNames.h"
#include "host/print2/PrintUtil.h"
#include "util/Conversion.h"
#include "util/StringUtil.h"
#include "util/VopaDate.h"

namespace vopa::print2::businesslogic {

namespace iface = plugin2::iface;
using ixu2::writeLog;

namespace {

constexpr const char* kNoTaxCaseData =
    "Keine Steuerfalldaten vorhanden. Besteht eine VOPAData Anbindung? Klasse nicht "
    "funktionsfaehig";
constexpr const char* kBetriebsmodusVariable = "vopa.betriebsmodus";
constexpr const char* kBetriebsmodusExport = "export.vopaprint.betriebsmodus";
constexpr const char* kSigniertExport = "export.steuerfall.istSigniert";

// The name goes to "export.druckmodus" and the notice to "export.druckmodus.hinweis". The table
// below is indexed by the mode number, so the order of its rows is part of its meaning.
struct PrintModeTexts {
  const char* name;
  const char* hinweis;
  bool logged;  // the notice also goes to the log at level 4
};

// By print mode, 0 unknown to 3 debug.
constexpr std::array<PrintModeTexts, 4> kPrintModes{{
    {"UNKNOWN", "Unbekannter Druckmodus", true},
    {"PREVIEW", "*** Vorschau ***", false},
    {"LIVE", " ", false},
    {"DEBUG", "*** Debugversion ***", false},
}};
// Used for a number outside the table, such as -1 or 4; mode 0 is a valid row of its own.
constexpr PrintModeTexts kInvalidPrintMode{"UNGUELTIG", "Ungueltiger Druckmodus", true};

// The request of the tax case. execute has made sure the print data exist; a step called on its
// own without them stops the print the same way.
const iface::IRequestFlags& requestOf(const iface::IPrintDaten* printDaten) {
  if (printDaten == nullptr) {
    throw PrintException(std::string(kNoTaxCaseData) + " - BaseFixation wird abgebrochen", __FILE__,
                         __LINE__);
  }
  const iface::IRequestFlags* request = printDaten->getRequest();
  if (request == nullptr) {
    throw PrintException(
        "Keine Anforderung zum Steuerfall vorhanden - BaseFixation wird abgebrochen", __FILE__,
        __LINE__);
  }
  return *request;
}

// Takes over both null checks of requestOf: missing print data or a missing request throws here,
// so callers need no check of their own.
const iface::ITransferHeader& transferHeaderOf(const iface::IPrintDaten* printDaten) {
  return requestOf(printDaten).getTransferHeader();
}

// The print mode of the global variables; unknown when the state holds none.
std::int32_t printModeOf(const FormatStateVariables& globals) {
  std::int32_t printMode = kPrintModeUnknown;
  globals.getIntVariable(getVOPAPRINT2_CONTEXT_PRINT_MODE(), printMode);
  return printMode;
}

}  // namespace

BaseFixation2::BaseFixation2() {
  // The array counts from 0 and the map from 1: index 0 becomes month 1, index 11 month 12.
  for (std::size_t i = 0; i < kMonthNames.size(); ++i) {
    monthNames_.emplace(static_cast<int>(i) + 1, std::string(kMonthNames[i]));
  }
}

BaseFixation2::~BaseFixation2() = default;

void BaseFixation2::execute(FormatState& state, TemplateParameters /*parameters*/,
                            SimplyTypedMap& fixationVariables, SimplyTypedMap& exportVariables) {
  DataSetServicePtr service;
  if (!getDataSetService(state, service)) {
    throw PrintException("DataSetService nicht vorhanden - BaseFixation wird abgebrochen", __FILE__,
                         __LINE__);
  }
  const iface::IPrintDaten* printDaten = service->getPrintDaten();
  if (printDaten == nullptr) {
    throw PrintException(std::string(kNoTaxCaseData) + " - BaseFixation wird abgebrochen", __FILE__,
                         __LINE__);
  }
  FormatStateVariablesPtr globals;
  if (!getVariables(state, kScopeGlobal, globals)) {
    throw PrintException("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen",
                         __FILE__, __LINE__);
  }
  // Fetched ahead of the steps so that a tax case without a request throws here, before the first
  // variable is written.
  const iface::ITransferHeader& header = transferHeaderOf(printDaten);

  exportSignatur(*globals, printDaten);
  exportTestmerker(service, exportVariables);
  // Runs before the program version, which reads the global variables: what a derived class
  // changes there in onClientMode or onServerMode still reaches the version text.
  exportOperatingMode(state, *globals);
  exportProgrammversion(printDaten, *globals, fixationVariables, exportVariables);
  exportHashcode(header.getHashCode(), exportVariables);
  exportUebermittlungszeitpunkt(printDaten, exportVariables);
  // Both lists take the same path and share one name prefix; the last argument, handed on to
  // exportDataField, tells the optional fields from the others.
  exportFeldvariablen(state, fixationVariables, exportVariables, "feldvariablen.feldids", false);
  exportFeldvariablen(state, fixationVariables, exportVariables, "feldvariablen.feldids.optional",
                      true);
  exportDebugVariablen(state, exportVariables, "VopaPrintDebugVariable");

  exportDruckmodus(printModeOf(*globals), exportVariables);
  exportVariables.setStringVariable("export.meta.copyright", "");
}

void BaseFixation2::finish() {}

void BaseFixation2::exportSignatur(FormatStateVariables& globals,
                                   const iface::IPrintDaten* printDaten) {
  // Worked out before the check for an existing value, so missing print data throws even when the
  // signature state is already set. The qualified name makes this a non-virtual call: an override
  // of isSigniert in a derived class is not used here.
  const bool signiert = BaseFixation2::isSigniert(printDaten);
  if (globals.hasVariable(kSigniertExport)) {
    std::string value;
    globals.getStringVariable(kSigniertExport, value);
    writeLog(1, "Ausdruck gilt bereits als signiert: " + value);
    return;
  }
  writeLog(1, "Steuerfall Versandart: " + transferHeaderOf(printDaten).getVersandart());
  globals.setStringVariable(kSigniertExport, signiert ? "ja" : "nein");
  writeLog(1, signiert ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

bool BaseFixation2::isSigniert(const iface::IPrintDaten* printDaten) {
  // Null gets its own log line and message here, ahead of the general exception that
  // transferHeaderOf would throw.
  if (printDaten == nullptr) {
    writeLog(4, "Kein Steuerfall übergeben!");
    throw PrintException("Kein Steuerfall übergeben! - Abbruch.", __FILE__, __LINE__);
  }
  const iface::ITransferHeader& header = transferHeaderOf(printDaten);
  writeLog(1, "Steuerfall Versandart: " + header.getVersandart());
  return header.isSigniert();
}

void BaseFixation2::exportTestmerker(DataSetServicePtr service, SimplyTypedMap& exportVariables) {
  // A null service is turned into null print data, so both cases end in the exception of requestOf
  // instead of a null dereference.
  const iface::ITransferHeader& header =
      transferHeaderOf(service ? service->getPrintDaten() : nullptr);
  const std::string& testmerker = header.getTestmerker();
  exportVariables.setStringVariable("datensatz.testmerker", testmerker);
  writeLog(1, "Testmerker: " + testmerker);
  writeLog(1, "Hersteller: " + header.getHerstellerId());
  // The mark is compared as text, not as a number: "0" is no test case, but "00" would be one.
  const bool testfall = !testmerker.empty() && testmerker != "0" && testmerker != "000000000";
  writeLog(1, testfall ? "Steuerfall ist ein Testfall" : "Steuerfall ist kein Testfall");
  exportVariables.setStringVariable("export.steuerfall.istTestfall", testfall ? "ja" : "nein");
}

void BaseFixation2::exportOperatingMode(FormatState& state, FormatStateVariables& globals) {
  // Required although not read: without it the state is not one of a real print.
  DataSetServicePtr service;
  if (!getDataSetService(state, service)) {
    throw PrintException("DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen",
                         __FILE__, __LINE__);
  }
  // A mode set earlier also skips the hooks: neither onClientMode nor onServerMode runs then.
  if (globals.hasVariable(kBetriebsmodusExport)) return;
  std::string text;
  if (!globals.getStringVariable(kBetriebsmodusVariable, text)) {
    writeLog(3, std::string("Betriebsmodus per Variable ") + kBetriebsmodusVariable +
                    " NICHT angegeben - Annahme: Client - Betrieb");
    // The mode is stored before the hook is called, here and in the branches below, so a derived
    // class already finds it in the global variables.
    globals.setStringVariable(kBetriebsmodusExport, "client");
    onClientMode(globals);
    return;
  }
  // Only 1 and 2 are known modes. Another number, 0 or 3 for instance, is exported as "unbekannt"
  // and logged at level 4, and no hook runs; the print itself goes on.
  const int mode = util::toInt(text, 0);
  std::string betriebsmodus;
  if (mode == 1) {
    betriebsmodus = "server";
    globals.setStringVariable(kBetriebsmodusExport, betriebsmodus);
    onServerMode(globals);
  } else if (mode == 2) {
    betriebsmodus = "client";
    globals.setStringVariable(kBetriebsmodusExport, betriebsmodus);
    onClientMode(globals);
  } else {
    betriebsmodus = "unbekannt";
    globals.setStringVariable(kBetriebsmodusExport, betriebsmodus);
    writeLog(4, "Unbekannter Betriebsmodus von vopaprint: " + util::toString(mode));
  }
  writeLog(1, "VOPAPrint Betriebsmodus: " + betriebsmodus);
}

void BaseFixation2::exportProgrammversion(const iface::IPrintDaten* printDaten,
                                          FormatStateVariables& globals,
                                          const SimplyTypedMap& /*fixationVariables*/,
                                          SimplyTypedMap& exportVariables) {
  const std::string& fusstext = requestOf(printDaten).getFusstext();
  // An empty footer text is not written, so a value the variable already has stays.
  if (!fusstext.empty()) exportVariables.setStringVariable("export.meta.fusstext", fusstext);
  const std::string printVersion = textOf(globals, "vopa.print.vopaPrintVersion");
  const std::string pluginName = textOf(globals, "vopa.print.PluginName");
  const std::string pluginVersion = textOf(globals, "vopa.print.PluginVersion");
  // With print version "43, 4, 4, 0", plug-in name "checkABC" and plug-in version "1, 2, 0, 0" the
  // text reads "gedruckt mit VOPA-Print 43.4.4/ABC 1.2.0".
  exportVariables.setStringVariable("export.meta.programmversion",
                                    "gedruckt mit VOPA-Print " + formatVersion(printVersion) + "/" +
                                        formatPluginName(pluginName) + " " +
                                        formatVersion(pluginVersion));
}

void BaseFixation2::onClientMode(FormatStateVariables& /*globals*/) {}

void BaseFixation2::onServerMode(FormatStateVariables& /*globals*/) {}

std::string BaseFixation2::formatVersion(const std::string& version) {
  const std::size_t lastComma = version.rfind(',');
  const std::string leading =
      lastComma == std::string::npos ? version : version.substr(0, lastComma);
  return util::replaceAll(util::replaceAll(leading, ",", "."), " ", "");
}

std::string BaseFixation2::formatPluginName(const std::string& pluginName) {
  constexpr std::string_view kPrefix = "check";
  // The comparison is case-sensitive and looks at the start only: "checkABC" gives "ABC",
  // "CheckABC" stays as it is, and "check" alone gives an empty name.
  return pluginName.starts_with(kPrefix) ? pluginName.substr(kPrefix.size()) : pluginName;
}

void BaseFixation2::exportHashcode(const std::string& hashCode, SimplyTypedMap& exportVariables) {
  if (!hashCode.empty()) exportVariables.setStringVariable("export.hashcode", hashCode);
}

void BaseFixation2::exportUebermittlungszeitpunkt(const iface::IPrintDaten* printDaten,
                                                  SimplyTypedMap& exportVariables) {
  // Missing print data is only logged here, whereas print data without a request still throws,
  // through transferHeaderOf.
  if (printDaten == nullptr) {
    writeLog(4, "Steuerfall ist nicht gesetzt!");
    return;
  }
  const std::string& zeitpunkt = transferHeaderOf(printDaten).getSendezeitpunkt();
  if (zeitpunkt.empty()) {
    writeLog(1, "Uebermittlungszeitpunkt nicht gesetzt!");
    return;
  }
  // A time that cannot be read must not print as the time of printing.
  util::VopaDate date;
  if (!util::parseDateTime(zeitpunkt, date)) {
    writeLog(3, "Uebermittlungszeitpunkt >" + zeitpunkt +
                    "< nicht lesbar - Datum und Zeit werden nicht exportiert");
    return;
  }
  // Date and time are separate variables, each written only when its formatted text is not empty,
  // so a template cannot infer one from the other.
  const std::string datum = date.format("%d.%m.%Y");
  if (!datum.empty())
    exportVariables.setStringVariable("export.meta.datenuebermittlung.datum", datum);
  const std::string zeit = date.format("%H:%M:%S");
  if (!zeit.empty()) exportVariables.setStringVariable("export.meta.datenuebermittlung.zeit", zeit);
}

void BaseFixation2::exportFeldvariablen(FormatState& state, const SimplyTypedMap& fixationVariables,
                                        SimplyTypedMap& exportVariables,
                                        const std::string& listName, bool optional) {
  std::string list;
  // A template that does not define the list exports no fields, and nothing is logged.
  if (!fixationVariables.getStringVariable(listName, list)) return;
  const std::string prefix = textOf(fixationVariables, "prefix.feldvariablen");
  // The prefix goes into the variable name only, while the field id is passed on bare. With prefix
  // "feld." the list "A1,A2" exports the fields A1 and A2 as "feld.A1" and "feld.A2".
  for (const std::string& fieldId : PrintUtil_splitStringX(list, ",")) {
    exportDataField(state, fieldId, exportVariables, prefix + fieldId, optional, "");
  }
}

void BaseFixation2::exportDebugVariablen(FormatState& state, SimplyTypedMap& exportVariables,
                                         const std::string& debugName) {
  DataSetServicePtr service;
  // Without a service, or without global variables further down, the method returns with no log
  // line of its own and no exception, unlike exportOperatingMode.
  if (!getDataSetService(state, service)) return;
  if (service->getPrintDaten() == nullptr) {
    writeLog(4, std::string(kNoTaxCaseData) + "!");
    return;
  }
  FormatStateVariablesPtr globals;
  if (!getVariables(state, kScopeGlobal, globals)) return;
  if (printModeOf(*globals) != kPrintModeDebug) {
    writeLog(1,
             "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus "
             ">DEBUG< moeglich ist!");
    return;
  }
  // The numbering must have no gaps: with fields .1, .2 and .4 the loop ends at the missing .3 and
  // never asks for .4. A field of the wrong kind or without the property is logged and skipped,
  // and counting goes on.
  for (std::int32_t k = 1;; ++k) {
    const DataFieldPtr field = service->getDataField(debugName + "." + util::toString(k));
    if (!field) return;
    const auto* itemField = dynamic_cast<const DataItemDataField*>(field.get());
    if (itemField == nullptr) {
      writeLog(4,
               "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur "
               "mit dem neuen Data API benutzt werden!");
      continue;
    }
    const DataItem* item = itemField->getDataItem();
    // A field without a data item is handled like one whose item lacks the property, so the null
    // item is never dereferenced.
    const Entry* property = item == nullptr ? nullptr : item->getProperty(debugName);
    if (property != nullptr) {
      // The property's text supplies the variable name and the field supplies the value. Two
      // fields with the same property text therefore write to the same variable.
      exportVariables.setStringVariable(property->getValueText(), field->getWert());
    } else {
      writeLog(4, "Bei Feld mit ID >" + debugName + "< ist die Eigenschaft >" +
                      (item == nullptr ? std::string() : item->getIdentification()) +
                      "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
    }
  }
}

void BaseFixation2::exportDruckmodus(std::int32_t printMode, SimplyTypedMap& exportVariables) {
  // The range is checked before the cast, because a negative mode would become a huge index. Mode
  // 1 picks "PREVIEW", mode 7 the invalid entry.
  const PrintModeTexts& texts = printMode >= kPrintModeUnknown && printMode <= kPrintModeDebug
                                    ? kPrintModes[static_cast<std::size_t>(printMode)]
                                    : kInvalidPrintMode;
  exportVariables.setStringVariable("export.druckmodus", texts.name);
  exportVariables.setStringVariable("export.druckmodus.hinweis", texts.hinweis);
  if (texts.logged) writeLog(4, texts.hinweis);
}

void BaseFixation2::exportSteuernamen(DataSetServicePtr service,
                                      const SimplyTypedMap& fixationVariables,
                                      SimplyTypedMap& exportVariables) {
  // These four texts from the template's configuration are the ids of the name fields, not the
  // names themselves; the values are looked up further down.
  const std::string nachname1 = textOf(fixationVariables, "feldid.stpfl1.nachname");
  const std::string vorname1 = textOf(fixationVariables, "feldid.stpfl1.vorname");
  const std::string nachname2 = textOf(fixationVariables, "feldid.stpfl2.nachname");
  const std::string vorname2 = textOf(fixationVariables, "feldid.stpfl2.vorname");
  const std::string optional = textOf(fixationVariables, "stpfl.name.optional");
  // A template that names no field for taxpayer 1 gets no name variable and no log line. One id of
  // the two is enough to go on.
  if (nachname1.empty() && vorname1.empty()) return;

  const DataSetServiceVOPADataImpl* fields = service.get();
  std::string name;
  if (const auto value = fieldValue(fields, nachname1)) name += *value;
  if (const auto value = fieldValue(fields, vorname1)) name += " " + *value;
  // The blank before the first name is added even when the surname is missing; trimming takes it
  // off again, so " Anna" becomes "Anna". The test below then sees a name of blanks as empty.
  name = util::trim(name, kNameBlanks);
  if (!name.empty()) {
    // Records whether "und" has been written, so that it appears once whichever part of taxpayer 2
    // exists. After "Muster Anna", a first name "Ben" alone gives "Muster Anna und Ben"; with the
    // surname as well it gives "Muster Anna und Muster Ben".
    bool joined = false;
    if (const auto value = fieldValue(fields, nachname2)) {
      name += " und " + *value;
      joined = true;
    }
    if (const auto value = fieldValue(fields, vorname2)) {
      if (!joined) name += " und";
      name += " " + *value;
    }
    exportVariables.setStringVariable("export.steuernamen", util::trim(name, kNameBlanks));
  } else if (optional == "ja") {
    exportVariables.setStringVariable("export.steuernamen", "");
  } else {
    writeLog(4, "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >" + nachname1 +
                    "< oder >" + vorname1 + "< muss im Nutzdatensatz vorhanden sein.");
  }
}

void BaseFixation2::exportFinanzamtname(const iface::IPrintDaten* printDaten,
                                        SimplyTypedMap& exportVariables) {
  if (printDaten == nullptr) {
    writeLog(4, "Steuerfall ist nicht gesetzt!");
    return;
  }
  // The cast gives null for a missing block as well as for one of another type, so one check
  // covers both.
  const auto* block = dynamic_cast<const ixu2::IXUDaten*>(printDaten->getNutzdatenblock());
  if (block == nullptr) {
    writeLog(4, "Steuerfalldaten liegen nicht im erwarteten Format vor");
    return;
  }
  const std::string& empfaenger = block->getEmpfaenger();
  // The name needs receiver id "F", print parameters and a lookup that returns 0. If one of these
  // fails, control falls through to the end of the method, so the variable is set either way once
  // the block is valid.
  if (block->getEmpfaengerId() == "F") {
    const iface::IPrintParameters* parameters = printDaten->getPrintParameters();
    std::string name1;
    std::string name2;
    std::string strasse;
    std::string plz;
    std::string ort;
    if (parameters != nullptr &&
        parameters->lookupFinanzamt(empfaenger, name1, name2, strasse, plz, ort, false) == 0) {
      // "Musterstadt" and "Nord" give "Musterstadt Nord"; an empty second part adds no trailing
      // blank.
      exportVariables.setStringVariable("export.meta.finanzamtname",
                                        name2.empty() ? name1 : name1 + " " + name2);
      return;
    }
  }
  writeLog(4,
           "Kann Namen fuer Finanzamt mit Nr=" + empfaenger + " nicht ermitteln - vermerke Nummer");
  exportVariables.setStringVariable("export.meta.finanzamtname", empfaenger);
}

bool BaseFixation2::exportSteuernummer(const iface::IPrintParameters* printParameters,
                                       const std::string& taxNumber,
                                       const SimplyTypedMap& fixationVariables,
                                       SimplyTypedMap& exportVariables,
                                       const std::string& variableName) {
  // Without the host's print value there is no conversion, which is a failed conversion.
  std::string display;
  // The null check must stand first, since || then skips the call through the pointer. A return
  // value of 0 means success, and only then is display used.
  if (printParameters == nullptr || printParameters->convertSteuernummer(taxNumber, display) != 0) {
    writeLog(4, "Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
    return false;
  }
  // Prefix and number are joined without a blank, so the prefix has to bring its own: "StNr. " and
  // "12/345" give "StNr. 12/345".
  exportVariables.setStringVariable(variableName,
                                    textOf(fixationVariables, "prefix.steuernummer") + display);
  return true;
}

void BaseFixation2::exportUnterfallart(const std::string& subCase,
                                       SimplyTypedMap& exportVariables) {
  // Written even when the text is empty, unlike the footer text and the hash code, so an earlier
  // value is replaced in that case too.
  exportVariables.setStringVariable("export.meta.unterfallart", subCase);
}

}  // namespace vopa::print2::businesslogic
