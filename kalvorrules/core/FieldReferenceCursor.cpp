/*
 * Advances one walk into a reused state and turns that state into an identifier with the
 * reference's name, text and key. nextState and nextIdentifier share the walk, so each call to
 * either consumes an occurrence.
 */
#include "kalvorrules/core/FieldReferenceCursor.h"

#include "kalvorrules/core/OccurrenceIdentifiers.h"
#include "kalvorrules/core/ResolvedFieldReference.h"

namespace kalvorrules_54_0 {

FieldReferenceCursor::FieldReferenceCursor(const ResolvedFieldReference& reference)
    : reference_(&reference),
      walk_(reference.getSpec()),
      semanticIndex_(reference.getSemanticIndex().toSpec(reference.getState())) {}

const IterationState& FieldReferenceCursor::nextState() {
  walk_.next(step_);
  return step_;
}

RtInternalIdentifier FieldReferenceCursor::nextIdentifier() {
  // A blank identifier for the overload to fill.
  RtInternalIdentifier identifier(std::string(), std::vector<int>(), 0);
  nextIdentifier(identifier);
  return identifier;
}

void FieldReferenceCursor::nextIdentifier(RtInternalIdentifier& out) {
  walk_.next(step_);
  identifierOfOccurrence(reference_->getName(), step_, reference_->getText(), semanticIndex_, out);
}

}  // namespace kalvorrules_54_0
