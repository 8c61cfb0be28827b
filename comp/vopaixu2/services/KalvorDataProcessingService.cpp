#include "comp/vopaixu2/services/KalvorDataProcessingService.h"

#include "comp/vopaixu2/frame/Logger.h"
#include "host/iface/ILogger.h"

namespace vopa::ixu2 {

KalvorDataProcessingService::KalvorDataProcessingService(const PropertyList& properties,
                                                         plugin2::iface::IHostContext* context)
    : BasePluginService(context), info_(properties) {
  writeLog(plugin2::iface::kLogProgress, "KalvorDataProcessingService instanziiert");
}

KalvorDataProcessingService::~KalvorDataProcessingService() = default;

}  // namespace vopa::ixu2
