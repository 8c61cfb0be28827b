/*
 * Both functions view the transfer's payload through a dynamic_cast, so null covers a missing
 * payload as well as one of another type. The requiring variant still returns null, and its caller
 * must check.
 */
#include "comp/vopaixu2/pipeline/PluginBlockList.h"

#include "comp/vopaixu2/frame/Logger.h"
#include "host/iface/ILogger.h"

namespace vopa::ixu2 {

IXUNutzdatenListe* findPluginBlockList(plugin2::iface::ITransfer& transfer) {
  return dynamic_cast<IXUNutzdatenListe*>(transfer.getNutzdaten());
}

IXUNutzdatenListe* requirePluginBlockList(plugin2::iface::ITransfer& transfer) {
  IXUNutzdatenListe* list = findPluginBlockList(transfer);
  if (list == nullptr) {
    writeLog(plugin2::iface::kLogError,
             "Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
  }
  return list;
}

}  // namespace vopa::ixu2
