#pragma once

#include "kalvorrules/core/ValidationParameters.h"

namespace kalvorrules_54_0 {

class MainValidatorController;

// The rule set of one dataset, owned by its validator and shared by concurrent runs.
class IValidatorIntern {
 public:
  virtual ~IValidatorIntern() = default;

  // Runs the structural checks (required fields, unique index values).
  virtual void runVkRegeln(MainValidatorController& controller) const = 0;

  // Runs the rules of the kinds in parameter.regelart (0 errors, 1 hints, 2 none, 3 both); any
  // other value throws std::runtime_error "Regelart <n> wird nicht unterstuetzt." before any rule.
  virtual void runRegeln(MainValidatorController& controller,
                         const ValidationParameters& parameter) const = 0;
};

}  // namespace kalvorrules_54_0
