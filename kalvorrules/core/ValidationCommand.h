#pragma once

#include "kalvorrules/core/CheckCommand.h"
#include "kalvorrules/core/RuntimeDataContext.h"

namespace kalvorrules_54_0 {

class IDaten;
class IErgebnis;

// One validation run of a data block: the formal check of every value, then, as the run mode
// allows, the dataset's structural checks and rules through one rule context. Built by the
// dataset's validator per checkAll, on its stack, for one thread.
class ValidationCommand final : public CheckCommand {
 public:
  // Rule set, metadata and logger are borrowed and must outlive the command; the parameters are
  // copied. Throws UngueltigeDarstellungsInformationException for unusable display information.
  ValidationCommand(const IValidatorIntern& regeln, const ValidationParameters& parameters,
                    const IMetaDataValidierung& meta, ILogger* logger);
  ~ValidationCommand() override;

  // Runs the whole validation of the block; results go into the sink only. Block, conditions
  // and sink are borrowed for the call. What the rule set throws (ValidatorException, an
  // unsupported Regelart) propagates unchanged.
  void validate(IDaten& daten, const RuntimeDataContext::ApplicationConditions& conditions,
                IErgebnis& ergebnis);

  // The formal check, then the rules when shouldRunRules allows.
  void execute(IErgebnis& ergebnis);
  // Mode 0 never; mode 1 not when the sink holds more errors than the formal check's
  // "testIDNummer" findings; every other mode always.
  bool shouldRunRules(IErgebnis& ergebnis) const;
};

}  // namespace kalvorrules_54_0
