#include "comp/vopaixu2/pipeline/CheckNdhZusatzInfo.h"

#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "host/iface/ILogger.h"
#include "util/StringUtil.h"

namespace vopa::ixu2 {

ResultCode CheckNdhZusatzInfo::run(const plugin2::iface::IRequestFlags& flags, IXUDaten& block,
                                   const ProcessingContext& /*context*/,
                                   plugin2::iface::IResultList& /*results*/) {
  if (flags.getTransferHeader().getVersion() == "12") return kVopaOk;
  for (const std::string& info : block.getZusatzInfos()) {
    if (util::startsWith(info, "#!")) {
      writeLog(plugin2::iface::kLogError,
               "In einem NutzdatenHeader beginnt der Inhalt eines Zusatz/Info-Elements mit der "
               "Zeichenfolge \"#!\".");
      return kVopaIoParseFehler;
    }
  }
  return kVopaOk;
}

}  // namespace vopa::ixu2
