/*
 * Stands in for a real logger in tests. The writing methods append their level name and text to
 * one shared list in call order, while the query methods answer from public switches that a test
 * sets. The two halves do not influence each other: a line is recorded even when its level is off,
 * so a test can see whether the calling code asked the query before it wrote.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kalvorrules/base/ILogger.h"

namespace kalvorrules_54_0::fakes {

// A logger that records every line with its level; each level can be switched on or off.
class RecordingLogger final : public ILogger {
 public:
  struct Line {
    std::string level;
    std::string text;
    bool operator==(const Line&) const = default;
  };

  // The levels start switched off, so code that asks first stays silent until a test turns a level
  // on.
  bool debugOn = false, infoOn = false, traceOn = false, warnOn = false, errorOn = false,
       fatalOn = false;

  // A logger with every level on.
  static RecordingLogger allOn() {
    RecordingLogger l;
    l.debugOn = l.infoOn = l.traceOn = l.warnOn = l.errorOn = l.fatalOn = true;
    return l;
  }

  void debug(const std::string& t) override { lines.push_back({"debug", t}); }
  void info(const std::string& t) override { lines.push_back({"info", t}); }
  void trace(const std::string& t) override { lines.push_back({"trace", t}); }
  void warn(const std::string& t) override { lines.push_back({"warn", t}); }
  void error(const std::string& t) override { lines.push_back({"error", t}); }
  void fatal(const std::string& t) override { lines.push_back({"fatal", t}); }

  bool isDebugEnabled() const override { return debugOn; }
  bool isInfoEnabled() const override { return infoOn; }
  bool isTraceEnabled() const override { return traceOn; }
  bool isWarnEnabled() const override { return warnOn; }
  bool isErrorEnabled() const override { return errorOn; }
  bool isFatalEnabled() const override { return fatalOn; }

  std::vector<Line> lines;
};

}  // namespace kalvorrules_54_0::fakes
