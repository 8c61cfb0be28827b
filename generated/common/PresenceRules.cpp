#include "generated/common/PresenceRules.h"

#include "generated/common/RuleListCache.h"

#include <boost/container/small_vector.hpp>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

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

using Source = RefSource;

bool sameLayers(const std::vector<Layer>& built, Layers layers) {
  const std::size_t n = built.size();
  if (n != layers.size()) return false;
  const Layer* kept = built.data();
  const Layer* given = layers.begin();
  for (std::size_t i = 0; i < n; ++i) {
    if (kept[i].from != given[i].from || kept[i].to != given[i].to ||
        kept[i].isRange != given[i].isRange) {
      return false;
    }
  }
  return true;
}

// The reference lists of one rule description, built once and immutable after, for every thread;
// a rule run tests against them instead of building its references afresh. What they were built
// from is kept by value, so a description is told by its names, layers and filters alone.
struct BuiltLists {
  struct Named {
    std::string name;
    std::vector<Layer> layers;
    FilterPredicate* filter;
  };
  std::vector<std::vector<Named>> described;
  std::vector<RefList> lists;
  // The first list's first name without its "/", for containerExists.
  std::string rootName;

  bool describes(std::span<const Source> sources) const {
    if (described.size() != sources.size()) return false;
    auto list = described.begin();
    for (const Source& source : sources) {
      if (list->size() != source.size) return false;
      const PresenceRule::Ref* ref = source.begin;
      for (const Named& named : *list) {
        if (named.filter != ref->filter || !sameLayers(named.layers, ref->layers) ||
            std::strcmp(named.name.c_str(), ref->name) != 0) {
          return false;
        }
        ++ref;
      }
      ++list;
    }
    return true;
  }
};

// Every description a rule has run with, by its rule path; entries live as long as the library.
class BuiltListsCache {
 public:
  const BuiltLists* find(const char* path, std::span<const Source> sources) {
    std::shared_lock lock(mutex_);
    const auto found = byPath_.find(std::string_view(path));
    if (found == byPath_.end()) return nullptr;
    for (const std::unique_ptr<BuiltLists>& built : found->second) {
      if (built->describes(sources)) return built.get();
    }
    return nullptr;
  }
  // The lists kept for the description: those given, unless another thread added its own meanwhile.
  const BuiltLists* add(const char* path, std::span<const Source> sources,
                        std::unique_ptr<BuiltLists> built) {
    std::unique_lock lock(mutex_);
    auto entry = byPath_.find(std::string_view(path));
    if (entry == byPath_.end()) entry = byPath_.try_emplace(std::string(path)).first;
    for (const std::unique_ptr<BuiltLists>& kept : entry->second) {
      if (kept->describes(sources)) return kept.get();
    }
    entry->second.push_back(std::move(built));
    return entry->second.back().get();
  }

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  std::shared_mutex mutex_;
  std::unordered_map<std::string, std::vector<std::unique_ptr<BuiltLists>>, Hash, std::equal_to<>>
      byPath_;
};

BuiltListsCache& builtListsCache() {
  static BuiltListsCache cache;
  return cache;
}

// A rule runs with the same description on every run, so each thread keeps the last lists seen
// per rule path address in front of the shared cache; a slot only points into it, and the lists
// are checked against the description before they serve.
constexpr std::size_t kRuleSlots = 512;
struct RuleSlot {
  const char* path;
  const BuiltLists* built;
};
thread_local RuleSlot ruleSlots[kRuleSlots];

// The lists of the sources in the order given, each reference built in that order (so that a
// reference that cannot be built throws as it would built on its own).
const BuiltLists& builtListsOf(const char* path, std::span<const Source> sources) {
  const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(path);
  RuleSlot& slot = ruleSlots[(address >> 3 ^ address >> 12) & (kRuleSlots - 1)];
  if (slot.path == path && slot.built->describes(sources)) return *slot.built;
  const BuiltLists* built = builtListsCache().find(path, sources);
  if (built == nullptr) {
    auto made = std::make_unique<BuiltLists>();
    for (const Source& source : sources) {
      std::vector<BuiltLists::Named>& described = made->described.emplace_back();
      RefList& list = made->lists.emplace_back();
      for (const PresenceRule::Ref* ref = source.begin; ref != source.begin + source.size; ++ref) {
        list.push_back(reference(*ref));
        described.push_back({ref->name, std::vector<Layer>(ref->layers), ref->filter});
      }
    }
    if (!made->described.empty() && !made->described.front().empty()) {
      made->rootName = made->described.front().front().name.substr(1);
    }
    built = builtListsCache().add(path, sources, std::move(made));
  }
  slot.path = path;
  slot.built = built;
  return *built;
}

Source sourceOf(std::initializer_list<PresenceRule::Ref> refs) {
  return {refs.begin(), refs.size()};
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

const std::vector<RefList>& listsOf(const char* rulePath, std::span<const RefSource> sources) {
  return builtListsOf(rulePath, sources).lists;
}

void checkPresence(MainValidatorController& c, const std::vector<vopa::Long>& contextIndex,
                   const PresenceRule& r) {
  RuleScope rule(c, r.path, r.severity);
  if (!occurrences(rule, r.occurrences, r.bounds, contextIndex)) return;
  const bool guarded = r.existingRoot.name != nullptr;
  // The root's list first (empty when unguarded), then one list per step.
  boost::container::small_vector<Source, 8> sources;
  sources.push_back({&r.existingRoot, guarded ? std::size_t{1} : std::size_t{0}});
  for (const PresenceRule::Step& step : r.steps) sources.push_back(sourceOf(step.refs));
  const BuiltLists& built = builtListsOf(r.path, {sources.data(), sources.size()});
  const FieldReference root = guarded ? built.lists[0][0] : FieldReference();
  rule.check(r.reportedField, r.ruleId, r.message, [&](const IterationState& s) {
    if (guarded && fails(c.containerExists(built.rootName, 1, -2, s, root))) return false;
    std::size_t i = 1;
    for (const PresenceRule::Step& step : r.steps) {
      if (fails(run(c, step.test, s, built.lists[i++]))) return false;
    }
    return true;
  });
}

void checkSum(MainValidatorController& c, const std::vector<vopa::Long>& contextIndex,
              const SumRule& r) {
  RuleScope rule(c, r.path, kFehler);
  if (!occurrences(rule, r.occurrences, r.bounds, contextIndex)) return;
  const Source sources[] = {{&r.total, 1}, sourceOf(r.guard.refs), sourceOf(r.parts)};
  const BuiltLists& built = builtListsOf(r.path, sources);
  const RefList& totalL = built.lists[0];
  const RefList& guardL = built.lists[1];
  const RefList& partsL = built.lists[2];
  const FieldReference& total = totalL[0];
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
  const Source sources[] = {{&r.date, 1}};
  const RefList& dateL = builtListsOf(r.path, sources).lists[0];
  const FieldReference& date = dateL[0];
  rule.check(r.date.name, r.ruleId, r.message, [&](const IterationState& s) {
    if (fails(c.isPresent(s, dateL))) return false;
    const IXUDate value = c.getDateValue(s, date);
    const IXUDate today = c.getToday();
    return holds(c.compareDates(OP_GREATER, value, today));
  });
}

}  // namespace vopa::generated
