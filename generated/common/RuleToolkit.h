#pragma once

// The body every generated rule shares, written once, so that a rule method reads like its
// entry: occurrence template, references, condition, report.
//
//   void R_x::rkz_KTTAnmeldHH_1314(Controller& controller,
//                                  const ContextIndex& /*contextIndex*/) const {
//     RuleScope rule(controller, "/Anmeldung_der_KTT/KTTAnmeldHH_1314", kFehler);
//     rule.fixed({-2, 1, 1});                      // or ranged(...) / bounded(...), see below
//     const FieldReference finanzamt = field("Finanzamt", {-2, 1, 1});
//     const RefList& finanzamtL = rule.refs(finanzamt);
//     rule.check("Finanzamt", "KTTAnmeldHH_1314", "Bitte geben Sie das korrekte Finanzamt an.",
//                [&](const IterationState& s) {
//                  if (!holds(controller.isPresent(s, finanzamtL))) return false;
//                  const IXUString value = controller.getStringValue(s, finanzamt);
//                  return holds(controller.compareStrings(OP_NOT_EQUAL, value, "2210"));
//                });
//   }
//
// - Templates and reference layers are written as the entry writes them, root layer first:
//   field("Jahr", {-2, 1, 1, 1}), container("/Anhaenge/Anhaenge/Anhang", {-2, 1, 1, range(1, 20)}).
//   A filter goes last: field(..., {...}, &filterObject), a static object (see field()).
// - ranged() and bounded() run the context-index test; when it refuses, return at once:
//     if (!rule.bounded({-2, 1, 1, 1, 1}, {Bound{2, 20}}, contextIndex)) return;
//   fixed() never reads the context index.
// - The condition is a lambda over the state returning whether it holds. Combine tests with
//   && and || (C++ short-circuits left to right, as the rules do); a value the entry orders goes
//   into a named local in that order, never into a nested argument list (argument evaluation
//   order is unspecified). Use holds() on every ConditionResult, fails() for a negated test.
// - check() is the guarded loop: one report per state that holds; a std::runtime_error (and only
//   that family) ends the rule with one evaluation error at the iteration's first state.
//   Everything before check() lies outside the guard, as does everything not a runtime_error.
// - Structural checks: checkMandatory() reports "mandatoryField"/94, checkUnique() is the whole
//   "_unq" body with its cache ("uniqueIndex"/95, evaluation errors under "uniqueField").

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "kalvorrules/base/ConditionResult.h"
#include "kalvorrules/base/IXUString.h"
#include "kalvorrules/base/RationalNumber.h"
#include "kalvorrules/core/ComparisonOperator.h"
#include "kalvorrules/core/FieldReference.h"
#include "kalvorrules/core/FilterPredicate.h"
#include "kalvorrules/core/IXUDate.h"
#include "kalvorrules/core/IterationSpec.h"
#include "kalvorrules/core/IterationState.h"
#include "kalvorrules/core/IterationStateIterator.h"
#include "kalvorrules/core/MainValidatorController.h"
#include "kalvorrules/core/RepetitionNotUniqueErrorCache.h"
#include "kalvorrules/core/ScratchLease.h"
#include "util/platform/Types.h"

namespace vopa::generated {

using kalvorrules_54_0::ConditionResult;
using kalvorrules_54_0::FieldReference;
using kalvorrules_54_0::FilterPredicate;
using kalvorrules_54_0::IterationSpec;
using kalvorrules_54_0::IterationState;
using kalvorrules_54_0::IterationStateIterator;
using kalvorrules_54_0::IXUDate;
using kalvorrules_54_0::IXURationalNumber;
using kalvorrules_54_0::IXUString;
using kalvorrules_54_0::MainValidatorController;
using kalvorrules_54_0::OP_EQUAL;
using kalvorrules_54_0::OP_GREATER;
using kalvorrules_54_0::OP_GREATER_EQUAL;
using kalvorrules_54_0::OP_LESS;
using kalvorrules_54_0::OP_LESS_EQUAL;
using kalvorrules_54_0::OP_NOT_EQUAL;

// The severity a rule declares; passed by reference to the controller.
inline constexpr std::int32_t kFehler = 0;
inline constexpr std::int32_t kHinweis = 1;

// A test holds unless it answered false; true and incomplete count alike.
constexpr bool holds(ConditionResult result) { return result != kalvorrules_54_0::COND_FALSE; }
// The negation some notations write as "not" or "fails".
constexpr bool fails(ConditionResult result) { return result == kalvorrules_54_0::COND_FALSE; }

// One layer of a reference: a fixed occurrence n >= 1, -1 (the state's index there), -2 (root),
// or a range from..to made with range().
struct Layer {
  int from;
  int to;
  bool isRange;
  // Implicit, so that a template reads {-2, 1, 1, range(1, 20)}.
  constexpr Layer(int index) : from(index), to(index), isRange(false) {}  // NOLINT
  constexpr Layer(int first, int last, bool ranged) : from(first), to(last), isRange(ranged) {}
};
constexpr Layer range(int from, int to) { return Layer(from, to, true); }

using Layers = std::initializer_list<Layer>;
using RefList = std::vector<FieldReference>;

// A field by its unique name (kind 1) or a container by its path (kind 0), built with a fresh
// builder on the first request for that name, layers and filter: setName, setKind, setFirstLayer
// (the first layer), addLayer / addLayerRange per further layer, setFilter when given (borrowed,
// must outlive the reference), build. Every later request gets the same immutable reference,
// shared by all threads, as an uncounted view (so copies of it are cheap). A filter is told by
// its address: give one that lives as long as the rule set (a static), or every address seen
// keeps an entry of its own. Throws std::invalid_argument for an empty layer list or a ranged
// first layer, on every request.
FieldReference field(const char* uniqueName, Layers layers, FilterPredicate* filter = nullptr);
FieldReference container(const char* path, Layers layers, FilterPredicate* filter = nullptr);
// One reference per name, built in the order given, all with the same layers.
RefList fields(std::initializer_list<const char*> uniqueNames, Layers layers);
// The occurrence template of a rule that iterates its reported field's own layers (fixed ones
// only; a range throws std::invalid_argument).
std::vector<int> templateOf(Layers layers);
// The characters [from, to) of the field occurrence at the state differ from every code, the text
// taken afresh for each comparison (a text cut short or absent never differs).
bool substringIsNoneOf(const MainValidatorController& controller, const IterationState& state,
                       const FieldReference& reference, int from, int to,
                       std::initializer_list<const char*> codes);
// A test list: copies of the references in the order given (views stay views). A rule body takes
// its lists from RuleScope::refs, which allocates nothing once warmed up; this one serves lists
// that live beyond one rule run.
template <typename... R>
RefList refs(const R&... references) {
  return RefList{references...};
}

// A bounded level: the upper bound at template entry level + 1 becomes
// min(getOccurrenceCount(level), max).
struct Bound {
  int level;
  int max;
};

// One call of one rule method. The constructor declares the rule (setCurrentRule with the flag
// false), so nothing of the rule runs before it; a template method then builds the rule's
// IterationSpec, which the scope keeps for check() and the evaluation error.
class RuleScope {
 public:
  // rulePath is borrowed by the controller until the next rule declares itself: a literal, or
  // text that lives as long as the rule set. A path made for the run takes the other form.
  RuleScope(MainValidatorController& controller, const char* rulePath, std::int32_t severity);
  // The path copied by the controller.
  RuleScope(MainValidatorController& controller, const std::string& rulePath,
            std::int32_t severity);
  RuleScope(const RuleScope&) = delete;
  RuleScope& operator=(const RuleScope&) = delete;

  // Lower and upper bounds both the template; the context index is not read.
  void fixed(std::vector<int> occurrenceTemplate);
  void fixed(std::initializer_list<int> occurrenceTemplate);
  // Literal upper bounds above the lower ones; false when the context index does not fit.
  bool ranged(std::vector<int> lower, std::vector<int> upper,
              const std::vector<vopa::Long>& contextIndex);
  // Upper bounds computed per bounded level from the data, the run's occurrence table attached,
  // bound level -1; false when the context index does not fit.
  bool bounded(std::vector<int> lower, std::initializer_list<Bound> bounds,
               const std::vector<vopa::Long>& contextIndex);
  bool bounded(std::initializer_list<int> lower, std::initializer_list<Bound> bounds,
               const std::vector<vopa::Long>& contextIndex);

  // The guarded iteration: for each state, holdsAt(state) decides; when it holds,
  // reportViolation(field, state, ruleId, message). A std::runtime_error ends the loop with one
  // reportEvaluationError at firstStateOrDefault; anything else propagates.
  template <typename Condition>
  void check(const char* reportedField, const char* ruleId, const char* message,
             Condition&& holdsAt) {
    loop(reportedField, ruleId, [&](IterationStateIterator&, const IterationState& state) {
      if (holdsAt(state)) controller_.reportViolation(reportedField, state, ruleId, message);
    });
  }

  // A "_req" structural check: reportFormalError(field, state, "mandatoryField", 94) where the
  // condition holds; evaluation errors under "mandatoryField".
  template <typename Condition>
  void checkMandatory(const char* reportedField, Condition&& holdsAt) {
    loop(reportedField, "mandatoryField",
         [&](IterationStateIterator&, const IterationState& state) {
           if (holdsAt(state))
             controller_.reportFormalError(reportedField, state, "mandatoryField", 94);
         });
  }

  // A "_unq" structural check over the references, grouped at template entry `position`: the
  // cache is cleared where a group begins (the state equals the lower bounds from `position` on),
  // then isRepetitionNotUnique decides; reportFormalError(field, state, "uniqueIndex", 95);
  // evaluation errors under "uniqueField".
  void checkUnique(const char* reportedField, const RefList& references, int position);

  // A test list as refs() makes it, in a list the validation run keeps for the next rule run, so
  // that a rule run allocates nothing for it once warmed up. Valid while the scope lives.
  template <typename... R>
  const RefList& refs(const R&... references) {
    RefList& list = nextList();
    (list.push_back(references), ...);
    return list;
  }

  MainValidatorController& controller() const { return controller_; }
  // Null before a template method ran.
  const IterationSpec* spec() const { return hasSpec_ ? &*scratch_.buffers().spec : nullptr; }

 private:
  // The cursor is made outside the guard; the loop, the condition and the report inside it.
  template <typename Visit>
  void loop(const char* reportedField, const char* ruleId, Visit&& visit) {
    IterationStateIterator& cursor = walkFromStart();
    try {
      IterationState& state = scratch_.buffers().state;
      while (cursor.hasNext()) {
        cursor.next(state);
        visit(cursor, static_cast<const IterationState&>(state));
      }
    } catch (const std::runtime_error& error) {
      reportEvaluationError(reportedField, ruleId, error);
    }
  }
  void reportEvaluationError(const char* reportedField, const char* ruleId,
                             const std::runtime_error& error);
  // Throws std::logic_error when no template method ran: a rule written wrongly.
  const IterationSpec& requireSpec() const;
  // The template's IterationSpec made afresh in the reused buffers from n bounds each.
  IterationSpec& makeSpec(const int* lower, const int* upper, std::size_t n,
                          const kalvorrules_54_0::OccurrenceTable* occurrenceTable);
  void fixedFrom(const int* begin, const int* end);
  bool boundedFrom(const int* begin, const int* end, std::initializer_list<Bound> bounds,
                   const std::vector<vopa::Long>& contextIndex);
  // The cursor over the template's IterationSpec, positioned on its first state; throws as
  // requireSpec does.
  IterationStateIterator& walkFromStart();
  // The run's next kept test list, emptied.
  RefList& nextList();

  // What one rule run builds, kept by the validation run for the next rule run so that a rule run
  // allocates nothing for it once warmed up.
  struct Buffers {
    // The template's lower bounds as given, before the context index narrowed them; the fixed
    // form keeps none, as its iteration's own stay as given.
    std::vector<int> lower;
    // The bounded form's upper bounds; the fixed form's are its lower ones.
    std::vector<int> upper;
    std::optional<IterationSpec> spec;
    std::optional<IterationStateIterator> cursor;
    IterationState state;
    // The test lists of refs(), in the order the run asked for them; a deque keeps each in place
    // as more are added.
    std::deque<RefList> lists;
  };

  MainValidatorController& controller_;
  const std::int32_t severity_;
  bool fixedForm_ = false;
  // Whether this run's template method made the IterationSpec (until then the buffers hold the
  // last run's).
  bool hasSpec_ = false;
  // How many of the kept test lists this run has used.
  std::size_t listsUsed_ = 0;
  kalvorrules_54_0::ScratchLease<Buffers> scratch_;
};

}  // namespace vopa::generated
