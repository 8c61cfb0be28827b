#include "lindmoor/LindmoorProcessingSteps.h"

#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "host/iface/ILogger.h"

namespace vopa::lindmoor {

namespace {

constexpr const char* kName = "Lindmoor-Verarbeitung";

}  // namespace

LindmoorProcessingSteps::LindmoorProcessingSteps(kalvorrules_54_0::IXRValidator& validator,
                                                 plugin2::iface::IRequestFlags& request,
                                                 std::uint64_t compressedSizeLimit,
                                                 const ixu2::DataProcessingInfo& info)
    : validator_(validator),
      request_(request),
      compressedSizeLimit_(compressedSizeLimit),
      info_(info) {}

LindmoorProcessingSteps::~LindmoorProcessingSteps() = default;

plugin2::iface::ResultCode LindmoorProcessingSteps::run(plugin2::iface::ITransfer&,
                                                        ixu2::ProcessingContext&,
                                                        plugin2::iface::IResultList&) {
  ixu2::writeLog(plugin2::iface::kLogProgress, std::string("Beginne Verarbeitung von ") + kName);
  ixu2::writeLog(plugin2::iface::kLogProgress, std::string("Beende Verarbeitung von ") + kName);
  return ixu2::kVopaOk;
}

}  // namespace vopa::lindmoor
