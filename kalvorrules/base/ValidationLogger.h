#pragma once

#include <chrono>
#include <string>

#include "kalvorrules/base/IDaten.h"
#include "kalvorrules/base/IIdentifier.h"
#include "kalvorrules/base/ILogger.h"

namespace kalvorrules_54_0 {

// Stands between the runtime and the caller's ILogger: forwards the plain levels and adds rule
// tracing and timing. Every tracing and timing operation asks isTraceEnabled first and does no
// further work when it is off, so tracing costs nothing on the rule path.
class ValidationLogger {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;

  // The logger is borrowed and must outlive this object.
  explicit ValidationLogger(ILogger* logger) : logger_(logger) {}
  virtual ~ValidationLogger() = default;

  virtual void ruleNotEvaluated(const std::string& rule, const std::string& reason) const;
  virtual void ruleFires(const std::string& rule, const IIdentifier& identifier,
                         const IDaten& daten) const;
  virtual void ruleTested(const std::string& rule) const;

  virtual void info(const std::string& text) const { logger_->info(text); }
  virtual void trace(const std::string& text) const { logger_->trace(text); }
  virtual void debug(const std::string& text) const { logger_->debug(text); }
  virtual void error(const std::string& text) const { logger_->error(text); }
  virtual void fatal(const std::string& text) const { logger_->fatal(text); }
  virtual void warn(const std::string& text) const { logger_->warn(text); }
  virtual bool isDebugEnabled() const { return logger_->isDebugEnabled(); }
  virtual bool isTraceEnabled() const { return logger_->isTraceEnabled(); }
  virtual bool isInfoEnabled() const { return logger_->isInfoEnabled(); }
  virtual bool isWarnEnabled() const { return logger_->isWarnEnabled(); }
  virtual bool isErrorEnabled() const { return logger_->isErrorEnabled(); }
  virtual bool isFatalEnabled() const { return logger_->isFatalEnabled(); }

  // The steady clock now when tracing, else the zero time point.
  virtual TimePoint now() const;
  // Traces text + ": " + microseconds since start + " microsec".
  virtual void logDuration(const std::string& text, TimePoint start) const;
  // As logDuration for a rule; an index other than 1 is shown as "(index)" behind the key.
  virtual void logRuleDuration(const std::string& ruleKey, int index, TimePoint start) const;

  // The caller's logger, handed on to application conditions and value iterators.
  ILogger* getLogger() const { return logger_; }

 private:
  ILogger* logger_;
};

}  // namespace kalvorrules_54_0
