/*
 * Tests whether one occurrence carries the wanted code, reading through the controller that the
 * innermost live FilterBinding put in a thread-local pointer.
 */
#include "generated/common/CodeFilter.h"

#include <stdexcept>
#include <string>

namespace vopa::generated {
namespace {

// One pointer per thread, so rules running in parallel on the same static filter don't see each
// other's controller.
thread_local MainValidatorController* boundController = nullptr;

}  // namespace

FilterBinding::FilterBinding(MainValidatorController& controller) : previous_(boundController) {
  boundController = &controller;
}

// Restoring the previous pointer lets bindings nest, provided they end in reverse order.
FilterBinding::~FilterBinding() { boundController = previous_; }

const CodeFilter::Built& CodeFilter::built() {
  // If building throws, the flag stays unset and the next call tries again.
  std::call_once(once_, [this] {
    RefList second;
    if (second_ != Second::none) second = refs(field(secondField_, layers_));
    built_.emplace(Built{field(codeField_, layers_), code_, std::move(second)});
  });
  return *built_;
}

bool CodeFilter::evaluate(const IterationState& state) {
  if (boundController == nullptr) {
    throw std::logic_error(std::string("Filter ohne Regel: ") + codeField_);
  }
  MainValidatorController& c = *boundController;
  const Built& b = built();
  if (!c.hasText(state, b.code, b.codeText)) return false;
  if (second_ == Second::none) return true;
  return holds(second_ == Second::absent ? c.isAbsent(state, b.second)
                                         : c.isPresent(state, b.second));
}

}  // namespace vopa::generated
