/*
 * Keeps its own copy of the template's parameters, so later changes to the caller's map have no
 * effect here.
 */
#include "host/print2/FormatConditionalAssignmentPredicate.h"

namespace vopa::print2::formatting::finder {

FormatConditionalAssignmentPredicate::FormatConditionalAssignmentPredicate() = default;
FormatConditionalAssignmentPredicate::~FormatConditionalAssignmentPredicate() = default;

bool FormatConditionalAssignmentPredicate::getParameter(const std::string& name,
                                                        std::string& value) const {
  const auto it = parameters_.find(name);
  if (it == parameters_.end()) return false;
  // Written only on a hit, so a caller can preset value with a default and ignore the result.
  value = it->second;
  return true;
}

void FormatConditionalAssignmentPredicate::setParameters(const Parameters& parameters) {
  parameters_ = parameters;
}

}  // namespace vopa::print2::formatting::finder
