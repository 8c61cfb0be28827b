#pragma once

#include <functional>

#include "kalvorrules/core/IValidatorIntern.h"

namespace kalvorrules_54_0::fakes {

// A rule set that counts how often each of its two entry points ran and runs an optional rule
// body on the context it was given.
class FakeValidatorIntern final : public IValidatorIntern {
 public:
  void runVkRegeln(MainValidatorController& controller) const override {
    ++vkRuns;
    if (vkRule) vkRule(controller);
  }
  void runRegeln(MainValidatorController& controller,
                 const ValidationParameters& parameter) const override {
    ++ruleRuns;
    regelartSeen = parameter.regelart;
    if (rule) rule(controller);
  }

  std::function<void(MainValidatorController&)> vkRule;
  std::function<void(MainValidatorController&)> rule;
  mutable int vkRuns = 0;
  mutable int ruleRuns = 0;
  mutable int regelartSeen = -1;
};

}  // namespace kalvorrules_54_0::fakes
