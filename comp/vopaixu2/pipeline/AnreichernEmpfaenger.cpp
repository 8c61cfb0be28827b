/*
 * Copies the receiver of the plug-in's first block into the request header, which the step changes
 * only once it has found a block.
 */
#include "comp/vopaixu2/pipeline/AnreichernEmpfaenger.h"

#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "comp/vopaixu2/pipeline/PluginBlockList.h"
#include "comp/vopaixu2/print/FreeOperations.h"
#include "host/iface/ILogger.h"

namespace vopa::ixu2 {

ResultCode AnreichernEmpfaenger::run(plugin2::iface::ITransfer& transfer,
                                     const ProcessingContext& context,
                                     plugin2::iface::IResultList& /*results*/) {
  const IXUNutzdatenListe* blocks = findPluginBlockList(transfer);
  if (blocks == nullptr || blocks->size() == 0) {
    writeLog(plugin2::iface::kLogError, "Es liegen keine Nutzdaten vor");
    return kVopaGlobalInternerFehler;
  }
  const IXUDaten& first = blocks->at(0);
  plugin2::iface::IRequestHeader& header = transfer.getRequestFlags().getHeader();
  // Only an "F" receiver needs translating through the host's Defdaten; with another id the text
  // is taken over as it stands. Both ways end in the id "L" set below, which replaces the block's
  // own id.
  if (first.getEmpfaengerId() == "F") {
    header.setEmpfaenger(landeskuerzelOfFinanzamt(first.getEmpfaenger(), context.getDefdaten()));
  } else {
    header.setEmpfaenger(first.getEmpfaenger());
  }
  header.setEmpfaengerId("L");
  return kVopaOk;
}

}  // namespace vopa::ixu2
