#include "generated/common/CodeFilter.h"

#include <stdexcept>
#include <string>

namespace vopa::generated {
namespace {

thread_local MainValidatorController* boundController = nullptr;

}  // namespace

FilterBinding::FilterBinding(MainValidatorController& controller) : previous_(boundController) {
  boundController = &controller;
}

FilterBinding::~FilterBinding() { boundController = previous_; }

bool CodeFilter::evaluate(const IterationState& state) {
  if (boundController == nullptr) {
    throw std::logic_error(std::string("Filter ohne Regel: ") + codeField_);
  }
  MainValidatorController& c = *boundController;
  const FieldReference codeReference = field(codeField_, layers_);
  const IXUString value = c.getStringValue(state, codeReference);
  if (fails(c.compareStrings(OP_EQUAL, value, std::string(code_)))) return false;
  if (second_ == Second::none) return true;
  const RefList secondL = refs(field(secondField_, layers_));
  return holds(second_ == Second::absent ? c.isAbsent(state, secondL)
                                         : c.isPresent(state, secondL));
}

}  // namespace vopa::generated
