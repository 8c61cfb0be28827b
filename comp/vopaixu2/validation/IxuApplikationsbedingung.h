#pragma once

#include "comp/vopaixu2/adapters/IxuErgebnisAdapter.h"
#include "comp/vopaixu2/data/IXUDaten.h"
#include "host/iface/IHostContext.h"
#include "host/iface/IRequestFlags.h"
#include "kalvorrules/core/IApplikationsBed.h"

namespace vopa::ixu2 {

// An application condition of the plug-in: sees the request, the block, the host context and
// the result adapter of the run in progress. All four are borrowed and set anew before every
// run; null until then.
class IxuApplikationsbedingung : public kalvorrules_54_0::IApplikationsBed {
 public:
  void setLaufdaten(const plugin2::iface::IRequestFlags* requestFlags, const IXUDaten* block,
                    plugin2::iface::IHostContext* context, IxuErgebnisAdapter* ergebnis) {
    requestFlags_ = requestFlags;
    block_ = block;
    context_ = context;
    ergebnis_ = ergebnis;
  }

 protected:
  const plugin2::iface::IRequestFlags* requestFlags_ = nullptr;
  const IXUDaten* block_ = nullptr;
  plugin2::iface::IHostContext* context_ = nullptr;
  IxuErgebnisAdapter* ergebnis_ = nullptr;
};

}  // namespace vopa::ixu2
