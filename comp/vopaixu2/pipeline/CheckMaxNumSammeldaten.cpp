#include "comp/vopaixu2/pipeline/CheckMaxNumSammeldaten.h"

#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "comp/vopaixu2/pipeline/PluginBlockList.h"
#include "host/iface/ILogger.h"

namespace vopa::ixu2 {

ResultCode CheckMaxNumSammeldaten::run(plugin2::iface::ITransfer& transfer,
                                       const ProcessingContext& /*context*/,
                                       plugin2::iface::IResultList& /*results*/) {
  const IXUNutzdatenListe* blocks = requirePluginBlockList(transfer);
  if (blocks == nullptr) return kVopaGlobalIllegalState;
  if (blocks->size() == 0) {
    writeLog(plugin2::iface::kLogError,
             "Inkonsistenter Zustand: Es sind keine Nutzdaten vorhanden");
    return kVopaGlobalInternerFehler;
  }
  if (blocks->size() <= maximum_) return kVopaOk;
  return maximum_ == 1 ? kVopaIoReaderMehrfacheNutzdatenblockElemente
                       : kVopaIoReaderZuVieleNutzdatenblockElemente;
}

}  // namespace vopa::ixu2
