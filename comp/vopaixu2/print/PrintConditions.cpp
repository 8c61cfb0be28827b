/*
 * Decides yes or no for a print template from the global print variables and the data field being
 * printed. Two of the condition classes gather their variables through readFacts, which throws
 * when the global store is missing. The free tests use the look-ups of the condition passed to
 * them and answer false in that case. Nothing is kept between calls, so a changed variable takes
 * effect at the next evaluation.
 */
#include "comp/vopaixu2/print/PrintConditions.h"

#include <string>

#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/print/PrintLookups.h"
#include "host/print2/PrintException.h"
#include "host/print2/PrintNames.h"

namespace vopa::print2 {

namespace {

constexpr const char* kNoGlobals =
    "Keine globalen Variablen gefunden - Bedingung ist Voraschau wird abgebrochen.";
constexpr const char* kNoData = "keine Daten vorhanden";

// The global variables both conditions decide on; absent texts read as "", an absent print
// mode as unknown.
struct PrintFacts {
  std::string betriebsmodus;
  std::string dokumentTyp;
  std::int32_t printMode = kPrintModeUnknown;
  std::string istSigniert;
};

// File and line come from the caller, so that the exception names the condition being evaluated
// and not this helper.
PrintFacts readFacts(Basic_Bedingung& condition, FormatState& state, const char* sourceFile,
                     std::int32_t line) {
  FormatStateVariablesPtr globals;
  if (!condition.getVariables(state, kScopeGlobal, globals)) {
    throw PrintException(kNoGlobals, sourceFile, line);
  }
  PrintFacts facts;
  globals->getStringVariable("export.vopaprint.betriebsmodus", facts.betriebsmodus);
  globals->getStringVariable("export.dokument.typ", facts.dokumentTyp);
  globals->getIntVariable(getVOPAPRINT2_CONTEXT_PRINT_MODE(), facts.printMode);
  globals->getStringVariable("export.steuerfall.istSigniert", facts.istSigniert);
  return facts;
}

}  // namespace

Basic_Bedingung::Basic_Bedingung() = default;
Basic_Bedingung::~Basic_Bedingung() = default;

bool Basic_Bedingung::getVariables(FormatState& state, std::int32_t scope,
                                   FormatStateVariablesPtr& variables) {
  return lookupScopeVariables(state, scope, variables, "Variablenspeciher",
                              "Bedingung wird ignoriert");
}

bool Basic_Bedingung::getDataSetService(FormatState& state, DataSetServicePtr& service) {
  return lookupDataSetService(state, service, "Bedingung wird ignoriert");
}

bool Bedingung_istVorschau::evaluate(FormatState& state) {
  const PrintFacts facts = readFacts(*this, state, __FILE__, __LINE__);
  // Live mode alone is excluded, so an absent print mode still allows a preview. An absent
  // betriebsmodus reads as "" and gives false.
  return (facts.betriebsmodus == "client" || facts.betriebsmodus == "unbekannt") &&
         facts.dokumentTyp != kDokumentTypFZD && facts.printMode != kPrintModeLive;
}

bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState& state) {
  const PrintFacts facts = readFacts(*this, state, __FILE__, __LINE__);
  // Can't hold together with Bedingung_istVorschau on the same variables, as it needs the live
  // mode which that one excludes. An absent istSigniert counts as unsigned.
  return facts.betriebsmodus == "client" && facts.dokumentTyp != kDokumentTypFZD &&
         facts.printMode == kPrintModeLive && facts.istSigniert == "ja";
}

bool Bedingung_istFalse::evaluate(FormatState& /*state*/) { return false; }

bool hasKennzahl(DataFieldPtr field) {
  if (!field) {
    ixu2::writeLog(1, kNoData);
    return false;
  }
  // A field without Kennzahl answers false without a log line.
  if (!field->hasKennzahl()) return false;
  ixu2::writeLog(1, "eine kennzahl vorhanden ");
  return true;
}

bool hasMziOne(DataFieldPtr field) {
  if (!field) {
    ixu2::writeLog(1, kNoData);
    return false;
  }
  if (!field->hasMzi()) {
    ixu2::writeLog(1, "kein Mzi");
    return false;
  }
  // Read after hasMzi has confirmed a value; another Mzi, such as 2, gives false without a log
  // line.
  if (field->getMzi() != 1) return false;
  ixu2::writeLog(1, "Mzi ist 1");
  return true;
}

bool hasUntersachbereich(Basic_Bedingung& condition, DataFieldPtr field, FormatState& state) {
  if (!field) {
    ixu2::writeLog(1, kNoData);
    return false;
  }
  DataSetServicePtr service;
  FormatStateVariablesPtr globals;
  if (!condition.getDataSetService(state, service) ||
      !condition.getVariables(state, kScopeGlobal, globals)) {
    return false;
  }
  std::string dokumentTyp;
  // The type excludes the field only when the variable exists; without it, or with a type such as
  // "KE", the field itself decides.
  if (globals->getStringVariable("export.dokument.typ", dokumentTyp) &&
      (dokumentTyp == kDokumentTypFZD || dokumentTyp == kDokumentTypFZDoMStB ||
       dokumentTyp == kDokumentTypKEeU)) {
    return false;
  }
  const bool has = field->hasUntersachbereich();
  ixu2::writeLog(1, has ? "hat USB" : "hat kein USB");
  return has;
}

// Compares without storing the current Sachbereich: with "21" as the last and "22" in the field it
// answers true, and does so again until the variable is updated elsewhere.
bool changesSachbereich(Basic_Bedingung& condition, FormatState& state) {
  DataSetServicePtr service;
  FormatStateVariablesPtr globals;
  if (!condition.getDataSetService(state, service) ||
      !condition.getVariables(state, kScopeGlobal, globals)) {
    return false;
  }
  const DataFieldPtr& field = service->getCurrentDataField();
  if (!field) {
    ixu2::writeLog(1, kNoData);
    return false;
  }
  // Tested before the last Sachbereich is read, so a field without one never counts as a change,
  // not even as the first of the print.
  if (!field->hasSachbereich()) {
    ixu2::writeLog(1, "Kein aktueller Sachbereich");
    return false;
  }
  std::string last;
  if (!globals->getStringVariable(getContext_KEY_LETZTER_SB(), last)) {
    ixu2::writeLog(1, "Kein vorangangener Sachbereich");
    return true;
  }
  ixu2::writeLog(1, "Letzter Sachbereich ist=" + last);
  if (field->getSachbereich() == last) return false;
  ixu2::writeLog(1, "Aktueller Sachbereich ist=" + field->getSachbereich());
  return true;
}

}  // namespace vopa::print2
