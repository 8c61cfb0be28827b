/*
 * Assembles the pipeline in the constructor; running it is left to the step list it fills. There
 * are two levels: steps added to the outer list work on the whole transfer, while those added to
 * the inner list are handed to LoopNutzdaten for the blocks. The order of the add calls is the
 * order of the lists, so moving a line changes the pipeline. Metadata is needed by several steps
 * and is therefore fetched before the first of them is made.
 */
#include "lindmoor/LindmoorProcessingSteps.h"

#include <stdexcept>

#include "comp/vopaixu2/pipeline/AnreichernAnhaengeDateigroesse.h"
#include "comp/vopaixu2/pipeline/AnreichernEmpfaenger.h"
#include "comp/vopaixu2/pipeline/AnreichernOrdnungsbegriff.h"
#include "comp/vopaixu2/pipeline/CheckAnhaengeSchluesselRueckmeldung.h"
#include "comp/vopaixu2/pipeline/CheckAnhaengeVersion.h"
#include "comp/vopaixu2/pipeline/CheckCompressedSize.h"
#include "comp/vopaixu2/pipeline/CheckEingefuegtKennzeichen.h"
#include "comp/vopaixu2/pipeline/CheckEmpfaenger.h"
#include "comp/vopaixu2/pipeline/CheckMaxNumSammeldaten.h"
#include "comp/vopaixu2/pipeline/CheckNdhZusatzInfo.h"
#include "comp/vopaixu2/pipeline/CheckNutzdatenTickets.h"
#include "comp/vopaixu2/pipeline/CheckPrintWriteAccess.h"
#include "comp/vopaixu2/pipeline/CheckRabeDaten.h"
#include "comp/vopaixu2/pipeline/LoopNutzdaten.h"
#include "comp/vopaixu2/pipeline/NutzdatenProcessingSteps.h"
#include "lindmoor/CheckQTAEmpfaenger.h"
#include "lindmoor/LindmoorOrdnungsmerkmal.h"
#include "lindmoor/ValidationStep.h"

namespace vopa::lindmoor {
namespace {

// Turns the validator's pointer into a reference, so the steps built from it need no null check.
// The metadata still belongs to the validator's side; nothing is copied here.
const kalvorrules_54_0::IMetaDatenartVZApp& requireMetadata(
    kalvorrules_54_0::IXRValidator& validator) {
  const kalvorrules_54_0::IMetaDatenartVZApp* metadata = validator.getMetaDatenartVZApp();
  if (metadata == nullptr) throw std::runtime_error("Der Validator liefert keine Metadaten");
  return *metadata;
}

}  // namespace

// Reads the two values from the info and delegates. They are evaluated before the other
// constructor's body starts, so a bad maximum throws before any step exists.
LindmoorProcessingSteps::LindmoorProcessingSteps(kalvorrules_54_0::IXRValidator& validator,
                                                 const plugin2::iface::IRequestFlags& flags,
                                                 std::uint64_t limit,
                                                 const ixu2::DataProcessingInfo& info)
    : LindmoorProcessingSteps(validator, flags, limit, ixu2::getAllowMultipleData(info),
                              ixu2::getValidReceiver(info), createValidationStep(validator)) {}

LindmoorProcessingSteps::LindmoorProcessingSteps(
    kalvorrules_54_0::IXRValidator& validator, const plugin2::iface::IRequestFlags& /*flags*/,
    std::uint64_t limit, std::uint64_t allowMultipleData, char validReceiver,
    std::unique_ptr<ixu2::INutzdatenProcessingStep> validationStep)
    : steps_("Lindmoor-Verarbeitung") {
  // Refused at the start, because a null step would otherwise be moved into the block list
  // unnoticed.
  if (validationStep == nullptr) throw std::invalid_argument("Kein Validierungsschritt angegeben");
  const kalvorrules_54_0::IMetaDatenartVZApp& metadata = requireMetadata(validator);
  steps_.add(std::make_unique<ixu2::CheckCompressedSize>(limit));
  steps_.add(std::make_unique<ixu2::CheckMaxNumSammeldaten>(allowMultipleData));
  steps_.add(std::make_unique<ixu2::CheckNutzdatenTickets>());
  steps_.add(std::make_unique<ixu2::CheckPrintWriteAccess>());

  // Kept in a local owner while it is filled: if a later step's constructor throws, this list and
  // its steps are released.
  auto block = std::make_unique<ixu2::NutzdatenProcessingSteps>();
  block->add(std::make_unique<ixu2::CheckNdhZusatzInfo>());
  block->add(std::make_unique<ixu2::CheckEmpfaenger>(validReceiver));
  block->add(std::make_unique<CheckQTAEmpfaenger>(metadata));
  block->add(std::make_unique<ixu2::CheckEingefuegtKennzeichen>(metadata));
  block->add(std::make_unique<ixu2::CheckRabeDaten>(metadata, false, false, ""));
  block->add(std::make_unique<ixu2::CheckAnhaengeVersion>("3"));
  block->add(std::make_unique<ixu2::CheckAnhaengeSchluesselRueckmeldung>());
  block->add(std::make_unique<ixu2::AnreichernAnhaengeDateigroesse>(metadata));
  // Sits behind the checks and the file size enrichment and ahead of the Ordnungsbegriff. The
  // parameter is empty after the move.
  block->add(std::move(validationStep));
  block->add(std::make_unique<ixu2::AnreichernOrdnungsbegriff>(
      std::make_unique<LindmoorOrdnungsmerkmal>(metadata)));

  // Hands the finished list over, so block is null from here on and further block steps must be
  // added above.
  steps_.add(std::make_unique<ixu2::LoopNutzdaten>(std::move(block)));
  steps_.add(std::make_unique<ixu2::AnreichernEmpfaenger>());
}

}  // namespace vopa::lindmoor
