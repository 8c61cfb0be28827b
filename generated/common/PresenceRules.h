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
    isPartiallyFilled,
    isNotExactlyOnePresent
  };

  // A field by its unique name or a container by its path (a name beginning with "/"), with the
  // filter that narrows a multi reference, if any (see field()).
  struct Ref {
    const char* name;
    Layers layers;
    FilterPredicate* filter = nullptr;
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
  // A root container ("/<root>" with its layers) whose occurrence 1 must exist before the steps
  // are tested: containerExists(root, 1, -2) with its reference, built before the steps'. None
  // by default.
  Ref existingRoot = {nullptr, {}};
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

// A date after the reference day: isPresent(date), then compareDates(>, its value, getToday()),
// reported on the date; the reference day itself and a date that does not parse pass.
// Occurrences as in PresenceRule; an error rule.
struct FutureDateRule {
  const char* path;
  const char* ruleId;
  const char* message;
  std::initializer_list<int> occurrences;
  std::initializer_list<Bound> bounds;
  PresenceRule::Ref date;
};

// The whole body of such a rule method.
void checkNotInFuture(MainValidatorController& controller,
                      const std::vector<vopa::Long>& contextIndex, const FutureDateRule& rule);

}  // namespace vopa::generated
