/*
 * Checks which parts of a telephone number are given together, separately for each occurrence of
 * the telephone container. Both rules turn the block's layers into a lower and an upper iteration
 * bound, pass these with the context index to the rule scope and stop if it declines. Otherwise
 * they register the fields and give check a predicate that is true when the message is due.
 * Neither rule relies on the other having run.
 */
#include "generated/common/TelephoneRules.h"

#include <vector>

namespace vopa::generated::telephone_rules {
namespace {

// A telephone container occurs at most twice.
constexpr int kTelephoneOccurrences = 2;

// The iteration bounds of the layers: the telephone level from occurrence 1 to the last one,
// every other level as the reference has it.
std::vector<int> boundsOf(Layers layers, int telephoneOccurrence) {
  std::vector<int> bounds;
  // Only -1 is replaced: {-2, 1, 1, 1, 1, -1, 1} becomes {-2, 1, 1, 1, 1, 1, 1} for occurrence 1
  // and {-2, 1, 1, 1, 1, 2, 1} for occurrence 2. The -2 passes through unchanged.
  for (const Layer& layer : layers)
    bounds.push_back(layer.from == -1 ? telephoneOccurrence : layer.from);
  return bounds;
}

// The two bounds differ at the telephone level alone. On false the caller must return before it
// registers a field or a check.
bool declare(RuleScope& rule, const Telephone& telephone, const ContextIndex& contextIndex) {
  return rule.ranged(boundsOf(telephone.layers, 1),
                     boundsOf(telephone.layers, kTelephoneOccurrences), contextIndex);
}

}  // namespace

void internationalCodeAlone(Controller& c, const ContextIndex& contextIndex, const char* rulePath,
                            const Telephone& telephone, const char* message) {
  RuleScope rule(c, rulePath, kFehler);
  if (!declare(rule, telephone, contextIndex)) return;
  const FieldReference international = field(telephone.internationalCode, telephone.layers);
  const FieldReference area = field(telephone.areaCode, telephone.layers);
  const FieldReference number = field(telephone.number, telephone.layers);
  const RefList& internationalL = rule.refs(international);
  const RefList& restL = rule.refs(area, number);
  rule.check(telephone.internationalCode, "Komm_2", message, [&](const IterationState& s) {
    // An occurrence with none of the three fields stays silent, because the first half fails.
    return holds(c.isPresent(s, internationalL)) && holds(c.isAbsent(s, restL));
  });
}

void areaCodeWithNumber(Controller& c, const ContextIndex& contextIndex, const char* rulePath,
                        const Telephone& telephone, const char* message) {
  RuleScope rule(c, rulePath, kFehler);
  if (!declare(rule, telephone, contextIndex)) return;
  const FieldReference area = field(telephone.areaCode, telephone.layers);
  const FieldReference number = field(telephone.number, telephone.layers);
  // One list for both fields, so that "partially filled" means one given and the other missing.
  const RefList& bothL = rule.refs(area, number);
  rule.check(telephone.areaCode, "Komm_1", message,
             [&](const IterationState& s) { return holds(c.isPartiallyFilled(s, bothL)); });
}

}  // namespace vopa::generated::telephone_rules
