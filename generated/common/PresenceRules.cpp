#include "generated/common/PresenceRules.h"

#include <cstddef>
#include <string>

#include "kalvorrules/core/ScratchLease.h"

namespace vopa::generated {
namespace {

using Test = PresenceRule::Test;

ConditionResult run(MainValidatorController& c, Test test, const IterationState& s,
                    const RefList& refs) {
  switch (test) {
    case Test::isPresent:
      return c.isPresent(s, refs);
    case Test::isFilled:
      return c.isFilled(s, refs);
    case Test::isAbsent:
      return c.isAbsent(s, refs);
    case Test::isEmpty:
      return c.isEmpty(s, refs);
    case Test::isAnyPresent:
      return c.isAnyPresent(s, refs);
    case Test::isAnyFilled:
      return c.isAnyFilled(s, refs);
    case Test::isAnyAbsent:
      return c.isAnyAbsent(s, refs);
    case Test::isPartiallyFilled:
      return c.isPartiallyFilled(s, refs);
    case Test::isNotExactlyOnePresent:
      return c.isNotExactlyOnePresent(s, refs);
  }
  throw std::logic_error("unbekannter Anwesenheitstest");
}

FieldReference reference(const PresenceRule::Ref& ref) {
  return ref.name[0] == '/' ? container(ref.name, ref.layers, ref.filter)
                            : field(ref.name, ref.layers, ref.filter);
}

// The reference lists and the root name of one rule run, lent by the validation run so that a
// rule run fills them without allocating once warmed up.
struct RunLists {
  std::vector<RefList> lists;
  std::string rootName;
};

class RunListLease {
 public:
  explicit RunListLease(MainValidatorController& c) : lease_(c.getScratchStore()) {}
  // The first `count` lists, each emptied.
  std::vector<RefList>& lists(std::size_t count) {
    std::vector<RefList>& all = lease_.buffers().lists;
    if (all.size() < count) all.resize(count);
    for (std::size_t i = 0; i < count; ++i) all[i].clear();
    return all;
  }
  std::string& rootName() { return lease_.buffers().rootName; }

 private:
  kalvorrules_54_0::ScratchLease<RunLists> lease_;
};

void fill(RefList& list, std::initializer_list<PresenceRule::Ref> refs) {
  list.reserve(refs.size());
  for (const PresenceRule::Ref& ref : refs) list.push_back(reference(ref));
}

// The template method of the rule; false when a bounded rule's context index does not fit.
bool occurrences(RuleScope& rule, std::initializer_list<int> occurrences,
                 std::initializer_list<Bound> bounds, const std::vector<vopa::Long>& contextIndex) {
  if (bounds.size() == 0) {
    rule.fixed(occurrences);
    return true;
  }
  return rule.bounded(occurrences, bounds, contextIndex);
}

}  // namespace

void checkPresence(MainValidatorController& c, const std::vector<vopa::Long>& contextIndex,
                   const PresenceRule& r) {
  RuleScope rule(c, r.path, r.severity);
  if (!occurrences(rule, r.occurrences, r.bounds, contextIndex)) return;
  const bool guarded = r.existingRoot.name != nullptr;
  const FieldReference root = guarded ? reference(r.existingRoot) : FieldReference();
  RunListLease lease(c);
  std::string& rootName = lease.rootName();
  rootName.assign(guarded ? r.existingRoot.name + 1 : "");
  std::vector<RefList>& lists = lease.lists(r.steps.size());
  std::size_t filled = 0;
  for (const PresenceRule::Step& step : r.steps) fill(lists[filled++], step.refs);
  rule.check(r.reportedField, r.ruleId, r.message, [&](const IterationState& s) {
    if (guarded && fails(c.containerExists(rootName, 1, -2, s, root))) return false;
    std::size_t i = 0;
    for (const PresenceRule::Step& step : r.steps) {
      if (fails(run(c, step.test, s, lists[i++]))) return false;
    }
    return true;
  });
}

void checkSum(MainValidatorController& c, const std::vector<vopa::Long>& contextIndex,
              const SumRule& r) {
  RuleScope rule(c, r.path, kFehler);
  if (!occurrences(rule, r.occurrences, r.bounds, contextIndex)) return;
  const FieldReference total = reference(r.total);
  RunListLease lease(c);
  std::vector<RefList>& lists = lease.lists(3);
  RefList& totalL = lists[0];
  RefList& guardL = lists[1];
  RefList& partsL = lists[2];
  totalL.push_back(total);
  fill(guardL, r.guard.refs);
  fill(partsL, r.parts);
  rule.check(r.total.name, r.ruleId, r.message, [&](const IterationState& s) {
    if (fails(c.isPresent(s, totalL)) || fails(run(c, r.guard.test, s, guardL))) return false;
    if (r.sumBeforeTotal) {
      const IXURationalNumber summe = c.sum(s, partsL);
      const IXURationalNumber wert = c.getNumberValue(s, total);
      return holds(c.compareNumbers(OP_NOT_EQUAL, wert, summe));
    }
    const IXURationalNumber wert = c.getNumberValue(s, total);
    const IXURationalNumber summe = c.sum(s, partsL);
    return holds(c.compareNumbers(OP_NOT_EQUAL, wert, summe));
  });
}

void checkNotInFuture(MainValidatorController& c, const std::vector<vopa::Long>& contextIndex,
                      const FutureDateRule& r) {
  RuleScope rule(c, r.path, kFehler);
  if (!occurrences(rule, r.occurrences, r.bounds, contextIndex)) return;
  const FieldReference date = reference(r.date);
  RunListLease lease(c);
  RefList& dateL = lease.lists(1)[0];
  dateL.push_back(date);
  rule.check(r.date.name, r.ruleId, r.message, [&](const IterationState& s) {
    if (fails(c.isPresent(s, dateL))) return false;
    const IXUDate value = c.getDateValue(s, date);
    const IXUDate today = c.getToday();
    return holds(c.compareDates(OP_GREATER, value, today));
  });
}

}  // namespace vopa::generated
