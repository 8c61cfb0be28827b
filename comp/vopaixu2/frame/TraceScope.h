#pragma once

#include <string>

#include "host/iface/ILogger.h"

namespace vopa::ixu2 {

// Brackets an operation in the log: "{{ >>name<<" on construction, "}} >>name<<" on destruction,
// both at the same level through the logger fetched at construction (nothing without one).
// Callers pass an empty name unless the logger keeps the level (traceName).
class TraceScope final {
 public:
  TraceScope(int level, std::string name);
  ~TraceScope();
  TraceScope(const TraceScope&) = delete;
  TraceScope& operator=(const TraceScope&) = delete;

 private:
  plugin2::iface::ILogger* logger_;  // the host's, not owned
  int level_;
  std::string name_;
};

// The name to give a TraceScope: the qualified operation name when the host logger keeps the
// level, else the empty text.
std::string traceName(int level, const char* qualifiedName);

}  // namespace vopa::ixu2
