/*
 * Asks the IOrdnungsbegriff function it owns for the block's Ordnungsbegriff and passes a
 * non-empty answer on to the result list.
 */
#include "comp/vopaixu2/pipeline/AnreichernOrdnungsbegriff.h"

#include <string>

#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "host/iface/ILogger.h"

namespace vopa::ixu2 {

ResultCode AnreichernOrdnungsbegriff::run(const plugin2::iface::IRequestFlags& flags,
                                          IXUDaten& block, const ProcessingContext& context,
                                          plugin2::iface::IResultList& results) {
  if (ordnungsbegriff_ == nullptr) {
    writeLog(plugin2::iface::kLogError,
             "Es wurde keine Funktion zur Bestimmung des Ordnungsbegriffs angegeben");
    return kVopaGlobalInternerFehler;
  }
  const std::string ordnungsbegriff =
      ordnungsbegriff_->computeOrdnungsbegriff(flags, block, context);
  // An empty text means there is nothing to report: the step still succeeds and leaves the results
  // alone. Otherwise the ticket ties the entry to this block.
  if (!ordnungsbegriff.empty()) {
    writeLog(plugin2::iface::kLogInfo,
             "Es liegt eine Neuaufnahme vor, der Ordnungsbegriff lautet " + ordnungsbegriff);
    results.setOrdnungsbegriff(ordnungsbegriff, block.getNutzdatenTicket());
  }
  return kVopaOk;
}

}  // namespace vopa::ixu2
