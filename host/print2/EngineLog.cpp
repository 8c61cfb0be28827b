/*
 * Fetches the host's logger anew for each line and drops the line when factory or logger is null.
 */
#include "host/print2/EngineLog.h"

#include "host/iface/FactoryFunc.h"

namespace vopa::print2 {

void logEngine(int level, const std::string& text) {
  const auto factory = plugin2::iface::getLoggerFactory();
  if (factory == nullptr) return;
  if (plugin2::iface::ILogger* logger = factory()) logger->write(level, text);
}

}  // namespace vopa::print2
