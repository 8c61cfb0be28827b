/*
 * Writes rule tracing and timings to the borrowed logger. A caller takes a time from now and later
 * passes it to logDuration or logRuleDuration, which add the elapsed microseconds. Each operation
 * defined here asks the trace level before it builds a text.
 */
#include "kalvorrules/base/ValidationLogger.h"

#include <cstdint>

namespace kalvorrules_54_0 {
namespace {

// Fractions of a microsecond are cut off: 2500 nanoseconds give "2".
std::string microsecondsSince(ValidationLogger::TimePoint start) {
  const auto nanos =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
          .count();
  // std::to_string of an integer does not depend on the locale.
  return std::to_string(static_cast<std::int32_t>(nanos / 1000));
}

}  // namespace

void ValidationLogger::ruleNotEvaluated(const std::string& rule, const std::string& reason) const {
  if (!isTraceEnabled()) return;
  info("Regel <" + rule + "> wird nicht ausgewertet. " + reason);
}

void ValidationLogger::ruleFires(const std::string& rule, const IIdentifier& identifier,
                                 const IDaten& daten) const {
  if (!isTraceEnabled()) return;
  // Goes out at info level, yet appears just when trace is enabled.
  info("Regel '" + rule + "' feuert fuer '" + daten.getPfad(identifier) + "'");
}

void ValidationLogger::ruleTested(const std::string& rule) const {
  if (!isTraceEnabled()) return;
  trace("Regel '" + rule + "' wird geprueft.");
}

ValidationLogger::TimePoint ValidationLogger::now() const {
  // The zero point needs no clock reading; the duration methods return before using it while
  // tracing is off.
  return isTraceEnabled() ? std::chrono::steady_clock::now() : TimePoint();
}

void ValidationLogger::logDuration(const std::string& text, TimePoint start) const {
  if (!isTraceEnabled()) return;
  trace(text + ": " + microsecondsSince(start) + " microsec");
}

void ValidationLogger::logRuleDuration(const std::string& ruleKey, int index,
                                       TimePoint start) const {
  if (!isTraceEnabled()) return;
  // Index 1 leaves the key bare, index 3 gives "key(3)".
  const std::string suffix = index == 1 ? "" : "(" + std::to_string(index) + ")";
  trace(ruleKey + suffix + ": " + microsecondsSince(start) + " microsec");
}

}  // namespace kalvorrules_54_0
