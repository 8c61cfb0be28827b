#include "comp/vopaixu2/services/ServiceCall.h"

#include <exception>
#include <string>

#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "host/iface/ILogger.h"
#include "util/exception/VopaException.h"

namespace vopa::ixu2 {
namespace {

// The line may not be built when memory is exhausted; the code still reaches the host.
void logCaught(std::string_view prefix, const char* text) noexcept {
  try {
    writeLog(plugin2::iface::kLogError, std::string(prefix) + text);
  } catch (...) {
  }
}

}  // namespace

plugin2::iface::ResultCode answerCaughtException(std::string_view prefix) noexcept {
  try {
    throw;
  } catch (const std::exception& e) {
    logCaught(prefix, e.what());
    return static_cast<plugin2::iface::ResultCode>(exception::resultCodeOf(e));
  } catch (...) {
    logCaught(prefix, "unbekannte Ausnahme");
    return kVopaGlobalUnknown;
  }
}

}  // namespace vopa::ixu2
