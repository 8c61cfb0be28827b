#pragma once

#include <string>

#include "kalvorrules/base/ILogger.h"

namespace kalvorrules_54_0 {

// A logger that writes nothing and reports every level disabled, so no tracing text is ever
// built; for the runtime's own checks where a logger is required but nothing shall be written.
class LoggerImpl final : public ILogger {
 public:
  void debug(const std::string&) override {}
  void info(const std::string&) override {}
  void trace(const std::string&) override {}
  void warn(const std::string&) override {}
  void error(const std::string&) override {}
  void fatal(const std::string&) override {}

  bool isDebugEnabled() const override { return false; }
  bool isInfoEnabled() const override { return false; }
  bool isTraceEnabled() const override { return false; }
  bool isWarnEnabled() const override { return false; }
  bool isErrorEnabled() const override { return false; }
  bool isFatalEnabled() const override { return false; }
};

}  // namespace kalvorrules_54_0
