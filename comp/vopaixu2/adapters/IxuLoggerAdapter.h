#pragma once

#include <string>

#include "host/iface/IHostContext.h"
#include "host/iface/ISettings.h"
#include "kalvorrules/base/ILogger.h"

namespace vopa::ixu2 {

// The rules runtime's log over the host logger: every line gets the prefix "IXU  "; debug and
// trace lines are asked for only when the host's runtime-logging setting is on. The setting is
// read once, when the adapter is made for a run: the runtime asks for it at every value it reads.
class IxuLoggerAdapter final : public kalvorrules_54_0::ILogger {
 public:
  // Fetches the settings of the context (not owned; none when the host offers none).
  explicit IxuLoggerAdapter(plugin2::iface::IHostContext* context);
  IxuLoggerAdapter(const IxuLoggerAdapter&) = delete;
  IxuLoggerAdapter& operator=(const IxuLoggerAdapter&) = delete;
  ~IxuLoggerAdapter() override;

  void debug(const std::string& text) override;
  void info(const std::string& text) override;
  void trace(const std::string& text) override;
  void warn(const std::string& text) override;
  void error(const std::string& text) override;
  void fatal(const std::string& text) override;

  // The host's boolean runtime-logging setting; false without settings or a usable value.
  bool isDebugEnabled() const override { return debugEnabled_; }
  bool isInfoEnabled() const override { return true; }
  bool isTraceEnabled() const override { return isDebugEnabled(); }
  bool isWarnEnabled() const override { return true; }
  bool isErrorEnabled() const override { return true; }
  bool isFatalEnabled() const override { return true; }

 private:
  bool debugEnabled_;
};

}  // namespace vopa::ixu2
