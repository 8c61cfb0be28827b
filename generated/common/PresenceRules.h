#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "generated/common/RuleToolkit.h"
#include "util/platform/Types.h"

namespace vopa::generated {

// A rule whose condition is presence tests alone, joined by "and" from left to right: given
// together, missing together, one without the other. Described as plain data; the body builds
// every reference after the rule is declared, then tests each state. Pass the description as a
// temporary of the call (it holds initializer lists).
struct PresenceRule {
  enum class Test {
    isPresent,
    isFilled,
    isAbsent,
    isEmpty,
    isAnyPresent,
    isAnyFilled,
    isAnyAbsent,
    isPartiallyFilled
  };

  // A field by its unique name or a container by its path (a name beginning with "/").
  struct Ref {
    const char* name;
    Layers layers;
  };

  // One test over the references in the order given.
  struct Step {
    Test test;
    std::initializer_list<Ref> refs;
  };

  const char* path;
  std::int32_t severity;
  const char* reportedField;
  const char* ruleId;
  const char* message;
  // The occurrence template: fixed without bounds (the context index unread), else one state
  // per existing occurrence of each bounded level up to its maximum, gated by the context index.
  std::initializer_list<int> occurrences;
  std::initializer_list<Bound> bounds;
  std::initializer_list<Step> steps;
};

// The whole body of such a rule method.
void checkPresence(MainValidatorController& controller, const std::vector<vopa::Long>& contextIndex,
                   const PresenceRule& rule);

// A total that must equal the sum of its parts: isPresent(total), then the guard, then the total's
// value (first operand) compared with the exact sum of the parts (an absent part adds nothing), reported on the
// total when they differ. Occurrences as in PresenceRule.
struct SumRule {
  const char* path;
  const char* ruleId;
  const char* message;
  std::initializer_list<int> occurrences;
  std::initializer_list<Bound> bounds;
  PresenceRule::Ref total;
  PresenceRule::Step guard;
  std::initializer_list<PresenceRule::Ref> parts;
  // The sum is formed before the total's value is read.
  bool sumBeforeTotal = false;
};

// The whole body of such a rule method; an error rule.
void checkSum(MainValidatorController& controller, const std::vector<vopa::Long>& contextIndex,
              const SumRule& rule);

}  // namespace vopa::generated
