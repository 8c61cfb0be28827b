/*
 * Ties a layout element to its local variable store and forwards variable access to that store,
 * which is linked to the enclosing context's store.
 */
#include "host/print2/FormatContext.h"

#include <utility>

#include "host/print2/FormatState.h"

namespace vopa::print2 {

// The store must read the member enclosing_, because the parameter has already been moved from.
// This relies on enclosing_ being declared before variables_, as members are initialised in
// declaration order.
FormatContext::FormatContext(std::uint32_t id, FormatContextPtr enclosing)
    : enclosing_(std::move(enclosing)),
      variables_(new FormatStateVariables(kScopeLocal, id,
                                          enclosing_ ? enclosing_->getVariables() : nullptr)) {}

FormatContext::~FormatContext() = default;

bool FormatContext::getStringVariable(const std::string& name, std::string& value) const {
  return variables_->getStringVariable(name, value);
}

void FormatContext::setStringVariable(const std::string& name, const std::string& value) {
  variables_->setStringVariable(name, value);
}

void FormatContext::dump(std::ostream& out) const { out << "FormatContext(" << getId() << ")"; }

}  // namespace vopa::print2
