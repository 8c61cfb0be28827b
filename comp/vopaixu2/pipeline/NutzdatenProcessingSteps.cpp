#include "comp/vopaixu2/pipeline/NutzdatenProcessingSteps.h"

#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/pipeline/ResultCodeCombination.h"
#include "host/iface/ILogger.h"

namespace vopa::ixu2 {

plugin2::iface::ResultCode NutzdatenProcessingSteps::run(const plugin2::iface::IRequestFlags& flags,
                                                         IXUDaten& block,
                                                         const ProcessingContext& context,
                                                         plugin2::iface::IResultList& results) {
  if (!getName().empty()) {
    writeLog(plugin2::iface::kLogProgress, "Beginne Verarbeitung von " + getName());
  }
  plugin2::iface::ResultCode result = 0;
  for (const auto& step : getSteps()) {
    result = combineResultCodes(result, step->run(flags, block, context, results));
    if (!isContinuableResult(result)) break;
  }
  if (!getName().empty()) {
    writeLog(plugin2::iface::kLogProgress, "Beende Verarbeitung von " + getName());
  }
  return result;
}

}  // namespace vopa::ixu2
