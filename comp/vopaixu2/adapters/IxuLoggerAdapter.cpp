/*
 * Passes the runtime's log messages to the host's log, each marked with the prefix "IXU". The
 * constructor asks the host's settings once whether debug output is on; the write methods do not
 * test that flag themselves.
 */
#include "comp/vopaixu2/adapters/IxuLoggerAdapter.h"

#include "comp/vopaixu2/frame/Logger.h"
#include "host/iface/FactoryFunc.h"
#include "host/iface/ILogger.h"
#include "host/iface/SettingKeys.h"

namespace vopa::ixu2 {

namespace {

const plugin2::iface::ISettings* fetchSettings(plugin2::iface::IHostContext* context) {
  // The factory is fetched once per process, the settings anew for each adapter.
  static const plugin2::iface::SettingsFactory factory = plugin2::iface::getSettingsFactory();
  return factory != nullptr ? factory(context) : nullptr;
}

void log(int level, const std::string& text) { writeLog(level, "IXU  " + text); }

bool loggingEnabled(const plugin2::iface::ISettings* settings) {
  if (settings == nullptr) return false;
  bool enabled = false;
  // Both must hold: the setting was found and its value is true. Missing settings or a missing
  // entry leave debugging off.
  return settings->getBool(plugin2::iface::kSettingIxuLogging, enabled) ==
             plugin2::iface::kSettingFound &&
         enabled;
}

}  // namespace

IxuLoggerAdapter::IxuLoggerAdapter(plugin2::iface::IHostContext* context)
    : debugEnabled_(loggingEnabled(fetchSettings(context))) {}

IxuLoggerAdapter::~IxuLoggerAdapter() = default;

void IxuLoggerAdapter::debug(const std::string& text) { log(plugin2::iface::kLogProgress, text); }
void IxuLoggerAdapter::info(const std::string& text) { log(plugin2::iface::kLogProgress, text); }
void IxuLoggerAdapter::trace(const std::string& text) { log(plugin2::iface::kLogTrace, text); }
void IxuLoggerAdapter::warn(const std::string& text) { log(plugin2::iface::kLogWarning, text); }
void IxuLoggerAdapter::error(const std::string& text) { log(plugin2::iface::kLogError, text); }
// Shares the error level, so fatal messages cannot be told apart by level.
void IxuLoggerAdapter::fatal(const std::string& text) { log(plugin2::iface::kLogError, text); }

}  // namespace vopa::ixu2
