/*
 * Holds the parts of the validator frame that do not depend on a dataset's types: logging a failed
 * run, choosing the E-Bilanz wrapper and running through it. The wrapper is chosen once at set-up,
 * and its presence then sends every run through validateEBilanz instead of straight to the
 * command.
 */
#include "generated/common/ValidatorFrame.h"

#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/meta/EBilanzDaten.h"
#include "kalvorrules/meta/EBilanzErgebnis.h"
#include "kalvorrules/meta/EBilanzIdentifierCache.h"
#include "kalvorrules/meta/EBilanzMetaDatenartVZApp.h"

namespace vopa::generated {

void logCheckAllFailure(kalvorrules_54_0::ILogger* logger, const char* validatorName,
                        const std::exception* fehler) {
  if (logger == nullptr || !logger->isErrorEnabled()) return;
  const std::string validator = std::string("Validator_") + validatorName + "::checkAll()";
  if (fehler != nullptr) {
    logger->error("Unerwarteter Fehler in " + validator + ": " + fehler->what());
  } else {
    logger->error("Unbekannte exception in " + validator + ".");
  }
}

std::unique_ptr<const kalvorrules_54_0::IMetaDatenartVZApp> eBilanzWrapper(
    const kalvorrules_54_0::IMetaDatenartVZApp* meta) {
  const boost::any antwort =
      meta->getWertParams(kalvorrules_54_0::MetaDatenartKeys::KEY_Annotation,
                          {boost::any(std::string("_Cpp_point_colon_instead_substitute"))});
  // Only the presence of an answer counts; its content is not looked at.
  if (antwort.empty()) return nullptr;
  return std::make_unique<kalvorrules_54_0::EBilanzMetaDatenartVZApp>(meta);
}

void validateEBilanz(kalvorrules_54_0::ValidationCommand& command, kalvorrules_54_0::IDaten& daten,
                     kalvorrules_54_0::IErgebnis& ergebnis) {
  // Declared before the two wrappers that take its address, so it is destroyed after them. Data
  // and sink share it within one run.
  kalvorrules_54_0::EBilanzIdentifierCache cache;
  kalvorrules_54_0::EBilanzDaten ebilanzDaten(&daten, &cache);
  kalvorrules_54_0::EBilanzErgebnis ebilanzErgebnis(&ergebnis, &cache);
  command.validate(ebilanzDaten, {}, ebilanzErgebnis);
}

}  // namespace vopa::generated
