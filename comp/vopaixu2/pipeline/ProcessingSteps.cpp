/*
 * Drives the steps of the composite one after another over the same transfer, context and result
 * list. The folded code, not the single step's own code, decides whether the next step starts.
 */
#include "comp/vopaixu2/pipeline/ProcessingSteps.h"

#include <cstddef>
#include <locale>
#include <sstream>

#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/pipeline/ResultCodeCombination.h"
#include "host/iface/ILogger.h"
#include "util/ErrorCodeName.h"

namespace vopa::ixu2 {
namespace {

template <class... Parts>
void writeStepLine(const Parts&... parts) {
  std::ostringstream line;
  // The classic locale keeps the step index free of digit grouping, whatever global locale the
  // process has set.
  line.imbue(std::locale::classic());
  (line << ... << parts);
  writeLog(plugin2::iface::kLogProgress, line.str());
}

}  // namespace

plugin2::iface::ResultCode ProcessingSteps::run(plugin2::iface::ITransfer& transfer,
                                                const ProcessingContext& context,
                                                plugin2::iface::IResultList& results) {
  writeStepLine("Beginne Verarbeitung von ", getName());
  plugin2::iface::ResultCode result = 0;
  std::size_t i = 0;
  for (const auto& step : getSteps()) {
    writeStepLine("Beginne ", getName(), " step[", i, "]");
    const plugin2::iface::ResultCode code = step->run(transfer, context, results);
    writeStepLine("Beende ", getName(), " step[", i, "]: ", util::errorCodeName(code));
    result = combineResultCodes(result, code);
    // The test comes after the step's end line, so a stopping step is logged in full and the
    // closing line still follows.
    if (!isContinuableResult(result)) break;
    ++i;
  }
  writeStepLine("Beende Verarbeitung von ", getName());
  return result;
}

}  // namespace vopa::ixu2
