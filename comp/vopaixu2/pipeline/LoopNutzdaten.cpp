#include "comp/vopaixu2/pipeline/LoopNutzdaten.h"

#include <cstddef>

#include "comp/vopaixu2/frame/ProgressSink.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "comp/vopaixu2/pipeline/PluginBlockList.h"
#include "comp/vopaixu2/pipeline/ResultCodeCombination.h"
#include "host/iface/IProgressSink.h"

namespace vopa::ixu2 {

LoopNutzdaten::LoopNutzdaten(std::unique_ptr<NutzdatenProcessingSteps> steps)
    : steps_(std::move(steps)) {}

ResultCode LoopNutzdaten::run(plugin2::iface::ITransfer& transfer, const ProcessingContext& context,
                              plugin2::iface::IResultList& results) {
  IXUNutzdatenListe* blocks = requirePluginBlockList(transfer);
  if (blocks == nullptr) return kVopaGlobalIllegalState;

  const plugin2::iface::IRequestFlags& flags = transfer.getRequestFlags();
  const std::size_t n = blocks->size();
  const auto sink = createProgressSink(context.getContext());
  ResultCode result = kVopaOk;
  for (std::size_t i = 0; i < n; ++i) {
    reportProgress(sink.get(), plugin2::iface::kProgressProcessing, i, n);
    result = combineResultCodes(result, steps_->run(flags, blocks->at(i), context, results));
    if (!isContinuableResult(result)) break;
  }
  reportProgress(sink.get(), plugin2::iface::kProgressProcessing, n, n);
  return result;
}

int LoopNutzdaten::countStepsOfType(const std::string& typeName) const {
  return steps_->countStepsOfType(typeName) + IProcessingStep::countStepsOfType(typeName);
}

}  // namespace vopa::ixu2
