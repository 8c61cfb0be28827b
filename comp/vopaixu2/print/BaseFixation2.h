#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "host/iface/IPrintDaten.h"
#include "host/iface/IPrintParameters.h"
#include "host/iface/IRequestFlags.h"
#include "host/print2/DataSetServiceVOPADataImpl.h"
#include "host/print2/FormatFixationExternalClass.h"
#include "host/print2/FormatState.h"
#include "host/print2/FormatStateVariables.h"
#include "host/print2/SimplyTypedMap.h"

namespace vopa::print2::businesslogic {

// The field-id group of a sender's name and contact (each id is the caller's prefix followed by
// the member). The unused members are part of the group but not read here.
struct SenderNameFields {
  std::string namePart1{};
  std::string singleNameKind2{};  // the whole name for name kind 2
  std::string unused1{};
  std::string namePart2{};
  std::string namePart3{};  // also the whole name for name kinds 1 and 3
  std::string unused2{};
  std::string unused3{};
  std::string telephone{};
  std::string email{};
};

// The field-id group of one address variant of a sender (domestic, foreign or postbox).
struct SenderAddressFields {
  std::string street{};
  std::string houseNumber{};
  std::string houseNumberSuffix{};
  std::string unused{};
  std::string postcode{};
  std::string town{};
  std::string foreignPrefixLine{};  // written before the postcode in the foreign variant
  std::string postbox{};
};

// The plug-in's general fixation: fills the print variables every tax form shows (signature
// state, test mark, operating mode, program version, hash code, transmission time, field
// exports, debug variables, print mode) and offers exports of the taxpayer names, tax office,
// tax number, sender block and period. LindmoorVorbereitung keeps one on its stack for one
// execute. Three stores: the fixation variables (the template's configuration, read only; an
// absent text reads as ""), the export variables, and the global variables of the print state.
class BaseFixation2 : public FormatFixationExternalClass {
 public:
  BaseFixation2();
  BaseFixation2(const BaseFixation2&) = delete;
  BaseFixation2& operator=(const BaseFixation2&) = delete;
  ~BaseFixation2() override;

  // Runs the steps in order; throws PrintException without a data-set service, print data or
  // global variables (nothing exported then). A state without a print mode prints as unknown.
  void execute(FormatState& state, TemplateParameters parameters, SimplyTypedMap& fixationVariables,
               SimplyTypedMap& exportVariables) override;
  // Nothing to do after the block.
  void finish() override;

  // Sets variableName to "prefix.steuernummer" followed by the tax number in its state's display
  // form; false (logged, nothing set) when the conversion fails or there are no parameters.
  virtual bool exportSteuernummer(const plugin2::iface::IPrintParameters* printParameters,
                                  const std::string& taxNumber,
                                  const SimplyTypedMap& fixationVariables,
                                  SimplyTypedMap& exportVariables, const std::string& variableName);
  // The sender block n from field groups; false without a data-set service, for an unknown name
  // kind (0 parts, 1 and 3 name part 3, 2 the single name) or an empty name.
  virtual bool exportAbsenderFeldgruppen(FormatState& state,
                                         const SimplyTypedMap& fixationVariables,
                                         SimplyTypedMap& exportVariables, std::int32_t senderNumber,
                                         std::string heading, std::int32_t nameKind,
                                         std::string prefix, SenderNameFields nameIds,
                                         SenderAddressFields domestic, SenderAddressFields foreign,
                                         SenderAddressFields postbox);
  // The sender block n from single field ids; false without a data-set service or when neither
  // name part 1 nor name part 3 is found.
  virtual bool exportAbsender(FormatState& state, const SimplyTypedMap& fixationVariables,
                              SimplyTypedMap& exportVariables, std::int32_t senderNumber,
                              const std::string& heading, const std::string& namePart1,
                              const std::string& namePart2, const std::string& namePart3,
                              const std::string& street, const std::string& houseNumber,
                              const std::string& houseNumberSuffix, const std::string& postcode1,
                              const std::string& town, const std::string& foreignAddition,
                              const std::string& postcode2, const std::string& postbox,
                              const std::string& postboxPostcode, const std::string& town2,
                              const std::string& postcode3, const std::string& telephone,
                              const std::string& email);
  // Sets name to the period label ("" a calendar year, 1-12 months, 19 calendar year, 41-44
  // quarters), a blank and the year; an unknown period is logged and has no label. Always true;
  // a period that is no integer throws the conversion's boost::bad_lexical_cast.
  virtual bool exportZeitraum(SimplyTypedMap& exportVariables, const std::string& name,
                              const std::string& year, const std::string& period);
  // The transfer header's signed flag; throws PrintException without print data.
  virtual bool isSigniert(const plugin2::iface::IPrintDaten* printDaten);
  // The description of a form block (withDescription: from name1 when alternative, else name2,
  // cut into sentences for the document types "FZD", "FZDoMStB" and "KEeU"); without
  // withDescription the text of name3 or name4 and the signature line of name5.
  virtual void exportBlockBeschreibung(bool withDescription, bool alternative,
                                       const std::string& name1, const std::string& name2,
                                       const std::string& name3, const std::string& name4,
                                       const std::string& name5,
                                       const SimplyTypedMap& fixationVariables,
                                       SimplyTypedMap& exportVariables);
  // "export.steuernamen": surname and first name of taxpayer 1, " und" taxpayer 2 when given.
  virtual void exportSteuernamen(DataSetServicePtr service, const SimplyTypedMap& fixationVariables,
                                 SimplyTypedMap& exportVariables);
  // "export.vopaprint.betriebsmodus" from "vopa.betriebsmodus", unless already defined; throws
  // PrintException without a data-set service.
  virtual void exportOperatingMode(FormatState& state, FormatStateVariables& globals);
  // Footer text and "export.meta.programmversion"; printDaten must not be null.
  virtual void exportProgrammversion(const plugin2::iface::IPrintDaten* printDaten,
                                     FormatStateVariables& globals,
                                     const SimplyTypedMap& fixationVariables,
                                     SimplyTypedMap& exportVariables);
  // Where a derived fixation reacts to the operating mode; nothing here.
  virtual void onClientMode(FormatStateVariables& globals);
  virtual void onServerMode(FormatStateVariables& globals);
  // The version before its last ",", commas as points, blanks removed: "43, 4, 4, 0" gives
  // "43.4.4".
  virtual std::string formatVersion(const std::string& version);
  // The name without a leading "check".
  virtual std::string formatPluginName(const std::string& pluginName);
  // "export.hashcode" when the hash code is not empty.
  virtual void exportHashcode(const std::string& hashCode, SimplyTypedMap& exportVariables);
  // Date and time of the transmission; nothing (logged) without print data, without a time or
  // when the time cannot be read.
  virtual void exportUebermittlungszeitpunkt(const plugin2::iface::IPrintDaten* printDaten,
                                             SimplyTypedMap& exportVariables);
  // In print mode 3 only: the debug fields debugName.1, .2, ... up to the first missing one,
  // each exported under the name its data item's property debugName holds.
  virtual void exportDebugVariablen(FormatState& state, SimplyTypedMap& exportVariables,
                                    const std::string& debugName);
  // "export.steuerfall.istSigniert", unless already defined.
  virtual void exportSignatur(FormatStateVariables& globals,
                              const plugin2::iface::IPrintDaten* printDaten);
  // "datensatz.testmerker" and "export.steuerfall.istTestfall"; the service must hold print
  // data.
  virtual void exportTestmerker(DataSetServicePtr service, SimplyTypedMap& exportVariables);
  // "export.druckmodus" and its notice.
  virtual void exportDruckmodus(std::int32_t printMode, SimplyTypedMap& exportVariables);
  // One exportDataField per id of the comma-separated list the fixation variable listName
  // holds, named "prefix.feldvariablen" + id.
  virtual void exportFeldvariablen(FormatState& state, const SimplyTypedMap& fixationVariables,
                                   SimplyTypedMap& exportVariables, const std::string& listName,
                                   bool optional);

  // "export.meta.finanzamtname": the tax office's name from the print parameters when the
  // block is addressed to one ("F"), else (logged) the receiver value.
  void exportFinanzamtname(const plugin2::iface::IPrintDaten* printDaten,
                           SimplyTypedMap& exportVariables);
  // "export.meta.unterfallart".
  void exportUnterfallart(const std::string& subCase, SimplyTypedMap& exportVariables);
  // The sender block n from six field ids, every line set (missing fields read as "").
  void exportAbsenderKurz(FormatState& state, const SimplyTypedMap& fixationVariables,
                          SimplyTypedMap& exportVariables, std::int32_t senderNumber,
                          const std::string& heading, const std::string& name,
                          const std::string& streetWithNumber, const std::string& postcode,
                          const std::string& town, const std::string& telephone,
                          const std::string& email);
  // "vopaprint.output.filename": prefix, Datenart, suffix, "_Preview" for a preview, ".pdf".
  void exportOutputFilename(const plugin2::iface::IRequestFlags& request, const std::string& prefix,
                            const std::string& suffix, SimplyTypedMap& exportVariables);

 protected:
  // 1 "Januar" to 12 "Dezember", for derived fixations.
  const std::map<int, std::string>& monthNames() const { return monthNames_; }

 private:
  std::map<int, std::string> monthNames_;
};

}  // namespace vopa::print2::businesslogic
