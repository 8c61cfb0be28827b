/*
 * Ends runRuleKind with an exception when its rule kind lies outside 0 to 3.
 */
#include "generated/common/RuleSetFrame.h"

#include <stdexcept>
#include <string>

namespace vopa::generated {

void throwUnsupportedRuleKind(int regelart) {
  throw std::runtime_error("Regelart " + std::to_string(regelart) + " wird nicht unterstuetzt.");
}

}  // namespace vopa::generated
