#pragma once

namespace kalvorrules_54_0 {

class IterationState;

// Restricts an iteration: the generated filter classes read a referenced value for the state
// and compare it with a literal.
class FilterPredicate {
 public:
  virtual ~FilterPredicate() = default;
  // True when the occurrence of the state passes; the state's parent is the state the
  // iteration was derived from (may be null).
  virtual bool evaluate(const IterationState& state) = 0;
};

}  // namespace kalvorrules_54_0
