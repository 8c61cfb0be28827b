#include "comp/vopaixu2/frame/Logger.h"

#include "host/iface/FactoryFunc.h"

namespace vopa::ixu2 {

plugin2::iface::ILogger* getLogger() {
  static const plugin2::iface::LoggerFactory factory = plugin2::iface::getLoggerFactory();
  return factory != nullptr ? factory() : nullptr;
}

void writeLog(int level, const std::string& text) {
  if (plugin2::iface::ILogger* logger = getLogger()) logger->write(level, text);
}

bool isLogEnabled(int level) {
  plugin2::iface::ILogger* logger = getLogger();
  return logger != nullptr && logger->isEnabled(level);
}

}  // namespace vopa::ixu2
