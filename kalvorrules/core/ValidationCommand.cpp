/*
 * Drives one validation run: validate puts conditions and data into the shared data context, and
 * execute then runs the formal check and, if the mode allows, the rules. Findings of both stages
 * go into the same sink, whose error count decides in mode 1 whether the second stage starts.
 */
#include "kalvorrules/core/ValidationCommand.h"

#include "kalvorrules/base/IErgebnis.h"
#include "kalvorrules/core/IValidatorIntern.h"
#include "kalvorrules/core/MainValidatorController.h"

namespace kalvorrules_54_0 {

ValidationCommand::ValidationCommand(const IValidatorIntern& regeln,
                                     const ValidationParameters& parameters,
                                     const IMetaDataValidierung& meta, ILogger* logger)
    : CheckCommand(regeln, parameters, meta, logger) {}

ValidationCommand::~ValidationCommand() = default;

void ValidationCommand::validate(IDaten& daten,
                                 const RuntimeDataContext::ApplicationConditions& conditions,
                                 IErgebnis& ergebnis) {
  const ValidationLogger::TimePoint start = logger_.now();
  // Conditions and data must be in the context before execute, since the controller hands this
  // same context to the rules.
  dataContext_.setApplicationConditions(conditions);
  dataContext_.setDaten(&daten);
  execute(ergebnis);
  if (logger_.isTraceEnabled()) {
    logger_.logDuration("Die Validierung der neuen Schnittstelle benoetigt ", start);
  }
}

void ValidationCommand::execute(IErgebnis& ergebnis) {
  // Must come first: shouldRunRules compares the sink's errors with the finding count of this
  // check.
  runFormalCheck(ergebnis);
  if (!shouldRunRules(ergebnis)) return;
  // One controller serves both rule calls, so they share its state; it ends with this call.
  MainValidatorController controller(&ergebnis, &dataContext_, &logger_, &parameters_, meta_, this);
  logger_.info("Starte alleRegeln");
  regeln_->runVkRegeln(controller);
  regeln_->runRegeln(controller, parameters_);
}

bool ValidationCommand::shouldRunRules(IErgebnis& ergebnis) const {
  switch (parameters_.modus) {
    case 0:
      if (logger_.isInfoEnabled()) {
        logger_.info("Ende der Plausibilitaetspruefung, da nur formale Pruefung.");
      }
      return false;
    case 1:
      // Test-id findings may be dropped by the host for test cases; they do not stop the rules.
      if (ergebnis.getAnzahlFehler() > testIdFindingCount_) {
        if (logger_.isInfoEnabled()) {
          logger_.info("Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung");
        }
        return false;
      }
      return true;
    default:
      return true;
  }
}

}  // namespace kalvorrules_54_0
