#pragma once

#include <string>

namespace kalvorrules_54_0 {

// The runtime's log, supplied by the caller of each validation. Texts carry no level marker.
// Callers ask the matching is...Enabled before they build a costly text.
class ILogger {
 public:
  virtual ~ILogger() = default;

  virtual void debug(const std::string& text) = 0;
  virtual void info(const std::string& text) = 0;
  virtual void trace(const std::string& text) = 0;
  virtual void warn(const std::string& text) = 0;
  virtual void error(const std::string& text) = 0;
  virtual void fatal(const std::string& text) = 0;

  virtual bool isDebugEnabled() const = 0;
  virtual bool isInfoEnabled() const = 0;
  virtual bool isTraceEnabled() const = 0;
  virtual bool isWarnEnabled() const = 0;
  virtual bool isErrorEnabled() const = 0;
  virtual bool isFatalEnabled() const = 0;
};

}  // namespace kalvorrules_54_0
