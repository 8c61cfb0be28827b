#pragma once

#include "host/print2/FormatFixationExternalClass.h"

namespace vopa::lindmoor {

// The fixation every print template of the plug-in names: sets the plug-in's identity in the
// global variables, runs the standard export of BaseFixation2, and adds the taxpayer names, the
// tax office, the sub-case mark, the period of a return ("export.anmeldezeitraum", from the
// fields its template names in "feldid.zeitraum.*") and, for the three notification datasets,
// the tax number.
class LindmoorVorbereitung final : public print2::FormatFixationExternalClass {
 public:
  LindmoorVorbereitung();
  ~LindmoorVorbereitung() override;

  // Nothing without a data-set service; without print data only the identity is set (logged).
  // Exceptions of BaseFixation2 and of the print data (a "StNr" missing from the metadata)
  // pass to the engine.
  void execute(print2::FormatState& state, TemplateParameters parameters,
               print2::SimplyTypedMap& fixationVariables,
               print2::SimplyTypedMap& exportVariables) override;
  // Nothing to do after the block.
  void finish() override;
};

}  // namespace vopa::lindmoor
