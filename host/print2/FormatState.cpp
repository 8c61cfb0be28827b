/*
 * Resolves variable stores and services for the print classes during layout. Contexts form a chain
 * through their enclosing pointers with current_ at the inner end: openContext adds a link and
 * closeContext steps back one, so the calls have to pair up. The local scope follows current_ and
 * thus changes its store with them.
 */
#include "host/print2/FormatState.h"

#include <utility>

namespace vopa::print2 {

FormatState::FormatState() : globals_(new FormatStateVariables(kScopeGlobal, 0)) {}

FormatState::~FormatState() = default;

FormatStateVariablesPtr FormatState::getVariablesOfScope(std::int32_t scope) const {
  return FormatStateVariablesPtr(getScopeVariables(scope));
}

FormatStateVariables* FormatState::getScopeVariables(std::int32_t scope) const {
  if (scope == kScopeGlobal) return globals_.get();
  if (scope == kScopeLocal && current_) return current_->getVariables().get();
  return nullptr;
}

void FormatState::setGlobalVariables(FormatStateVariablesPtr globals) {
  globals_ = std::move(globals);
}

FormatContextPtr FormatState::openContext() {
  // Ids start at 1 and are not reused after a close: open, open, close, open gives 1, 2, 3, with
  // both 2 and 3 enclosed by 1.
  current_ = FormatContextPtr(new FormatContext(++lastContextId_, current_));
  return current_;
}

void FormatState::closeContext() {
  // The assignment takes its reference to the enclosing context before it releases the closed one,
  // which may be destroyed here.
  if (current_) current_ = current_->getEnclosing();
}

void FormatState::setCurrentContext(FormatContextPtr context) { current_ = std::move(context); }

BaseObjectPtr FormatState::getService(const std::string& name) const {
  const auto it = services_.find(name);
  return it == services_.end() ? nullptr : it->second;
}

void FormatState::putService(const std::string& name, BaseObjectPtr service) {
  // Null is never stored, so a null answer from getService means that nothing is registered under
  // the name.
  if (service) {
    services_[name] = std::move(service);
  } else {
    services_.erase(name);
  }
}

}  // namespace vopa::print2
