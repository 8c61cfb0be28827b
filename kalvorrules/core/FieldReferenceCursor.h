#pragma once

#include "kalvorrules/base/RtInternalIdentifier.h"
#include "kalvorrules/base/SemanticIndexSpec.h"
#include "kalvorrules/core/IterationState.h"
#include "kalvorrules/core/IterationStateIterator.h"

namespace kalvorrules_54_0 {

class ResolvedFieldReference;

// Walks the occurrences of a resolved reference in its IterationSpec's order (the last level fastest),
// yielding their identifiers. Borrows the reference, which must outlive the cursor and keep its
// spec unchanged while the cursor walks.
class FieldReferenceCursor final {
 public:
  explicit FieldReferenceCursor(const ResolvedFieldReference& reference);

  bool hasNext() const { return walk_.hasNext(); }
  // The next occurrence, keyed by the reference's template under its own state; std::runtime_error
  // "NoSuchElement" past the end.
  RtInternalIdentifier nextIdentifier();
  // The same into out, reusing its buffers: the walk then allocates nothing per step.
  void nextIdentifier(RtInternalIdentifier& out);
  // The next occurrence's state, into the cursor's reused buffer; valid until the next step.
  const IterationState& nextState();

 private:
  const ResolvedFieldReference* reference_;
  IterationStateIterator walk_;
  // Fixed for the walk: the reference's state does not change.
  SemanticIndexSpec semanticIndex_;
  IterationState step_;
};

}  // namespace kalvorrules_54_0
