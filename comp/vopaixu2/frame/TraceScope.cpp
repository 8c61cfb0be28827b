/*
 * Logs an opening and a closing line around a scope; the logger is fetched once and kept, so it
 * must outlive the scope, whose destructor writes through it.
 */
#include "comp/vopaixu2/frame/TraceScope.h"

#include <utility>

#include "comp/vopaixu2/frame/Logger.h"

namespace vopa::ixu2 {

TraceScope::TraceScope(int level, std::string name)
    : logger_(getLogger()), level_(level), name_(std::move(name)) {
  if (logger_ != nullptr) logger_->write(level_, "{{ >>" + name_ + "<<");
}

TraceScope::~TraceScope() {
  if (logger_ != nullptr) logger_->write(level_, "}} >>" + name_ + "<<");
}

std::string traceName(int level, const char* qualifiedName) {
  return isLogEnabled(level) ? std::string(qualifiedName) : std::string();
}

}  // namespace vopa::ixu2
