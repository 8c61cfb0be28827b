#pragma once

// The frame every generated rule set runs in, driven by the rule set's one list of rules
// (generated/<dataset>/Rules.def, expanded by RuleSetMembers.inc and RuleSetTables.inc):
// the structural lists, the dispatch on the rule kind, the context runners and the rule lists
// with their timing brackets. The lists are unrolled at compile time: each list is a sequence of
// direct calls, one per entry of its context and kind, in the order of Rules.def.
//
// The per-list runner names are instances here:
//   runKontext_<Kontext>_<Art>     runContext<RuleSet, RuleSet::Context::<Kontext>,
//   RuleKind::<Art>> runRegelliste_<Kontext>_<Art>  runList<RuleSet, RuleSet::Context::<Kontext>,
//   RuleKind::<Art>> runRegelliste_Dokument_<Art>   runList<RuleSet, RuleSet::Context::Dokument,
//   RuleKind::<Art>> runVkRegelliste_<Kontext>      runList<RuleSet, RuleSet::Context::<Kontext>,
//   RuleKind::Vk> run<Art>Regeln                 runKind<RuleSet, RuleKind::<Art>>
// A list, runner or kind step exists only where its context and kind have rules: an empty one
// makes no runtime call at all.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "kalvorrules/base/ConditionResult.h"
#include "kalvorrules/core/MainValidatorController.h"
#include "util/platform/Types.h"

namespace vopa::generated {

using Controller = kalvorrules_54_0::MainValidatorController;
// {i} for occurrence i of a context, {0} for the document level and the structural lists.
using ContextIndex = std::vector<vopa::Long>;

// The signature of every rule method, spelled once: Rules.def declares the rule set's own rules
// with it (RuleSetMembers.inc), and each rule file defines them with the same words.
#define LM_RULE_METHOD(key)                                 \
  void rkz_##key(::vopa::generated::Controller& controller, \
                 const ::vopa::generated::ContextIndex& contextIndex) const

// The list a rule stands in: the error list, the hint list or the structural list of its
// context. Alle is no list of its own: the error list, then the hint list of the context.
enum class RuleKind { Fehler, Hinweis, Alle, Vk };

// The document level is context 0 of every rule set; the contexts of Rules.def follow.
inline constexpr int kDocument = 0;

// One entry of a rule list: the context (0 the document level), the kind, the timing key
// ("rkz_" and the rule key, stringized from the entry) and the call.
template <class RuleSet>
struct RuleEntry {
  int context;
  RuleKind kind;
  const char* key;
  void (*call)(const RuleSet&, Controller&, const ContextIndex&);
};

// A context: its name, which is also its root container's path without the slash, and the most
// occurrences its root has in the metadata.
struct ContextEntry {
  const char* name;
  int maximum;
};

// The tables of a rule set, specialised by RuleSetTables.inc from Rules.def:
//   static constexpr ContextEntry contexts[];   in the order the kinds run them
//   static constexpr RuleEntry<RuleSet> rules[];
template <class RuleSet>
struct RuleTables;

// The call of an entry for a rule of the rule set's own.
template <class RuleSet, void (RuleSet::*method)(Controller&, const ContextIndex&) const>
void callOwnRule(const RuleSet& rules, Controller& controller, const ContextIndex& contextIndex) {
  (rules.*method)(controller, contextIndex);
}

namespace rule_set_detail {

template <class RuleSet>
constexpr std::size_t ruleCount() {
  return std::size(RuleTables<RuleSet>::rules);
}

template <class RuleSet>
constexpr int contextCount() {
  return static_cast<int>(std::size(RuleTables<RuleSet>::contexts));
}

template <class RuleSet>
constexpr int entriesOf(int context, RuleKind kind) {
  int count = 0;
  for (const auto& entry : RuleTables<RuleSet>::rules) {
    const bool inList = kind == RuleKind::Alle
                            ? entry.kind == RuleKind::Fehler || entry.kind == RuleKind::Hinweis
                            : entry.kind == kind;
    if (entry.context == context && inList) ++count;
  }
  return count;
}

template <class RuleSet, int context, RuleKind kind, std::size_t i>
void runEntryIfListed(const RuleSet& rules, Controller& controller,
                      const ContextIndex& contextIndex) {
  constexpr const RuleEntry<RuleSet>& entry = RuleTables<RuleSet>::rules[i];
  if constexpr (entry.context == context && entry.kind == kind) {
    const auto mark = controller.startTiming();
    entry.call(rules, controller, contextIndex);
    controller.logTiming(entry.key, contextIndex[0], mark);
  }
}

template <class RuleSet, int context, RuleKind kind, std::size_t... i>
void runEntries(const RuleSet& rules, Controller& controller, const ContextIndex& contextIndex,
                std::index_sequence<i...>) {
  (runEntryIfListed<RuleSet, context, kind, i>(rules, controller, contextIndex), ...);
}

template <class F, int... c>
void forEachContext(F&& f, std::integer_sequence<int, c...>) {
  (f.template operator()<c + 1>(), ...);
}

}  // namespace rule_set_detail

// Whether the context's list of that kind has entries (Alle: error or hint entries).
template <class RuleSet, auto context, RuleKind kind>
constexpr bool hasList() {
  return rule_set_detail::entriesOf<RuleSet>(static_cast<int>(context), kind) > 0;
}

// The rules of one list, in the order of Rules.def, each between a start mark and its timing
// line under its key and element 0 of the index. Alle runs the error list, then the hint list.
// Whatever a rule lets through leaves the list. The index must not be empty.
template <class RuleSet, auto context, RuleKind kind>
void runList(const RuleSet& rules, Controller& controller, const ContextIndex& contextIndex) {
  if constexpr (kind == RuleKind::Alle) {
    runList<RuleSet, context, RuleKind::Fehler>(rules, controller, contextIndex);
    runList<RuleSet, context, RuleKind::Hinweis>(rules, controller, contextIndex);
  } else {
    rule_set_detail::runEntries<RuleSet, static_cast<int>(context), kind>(
        rules, controller, contextIndex,
        std::make_index_sequence<rule_set_detail::ruleCount<RuleSet>()>());
  }
}

// The context runner: nothing when the data lack the context; else the list once per existing
// occurrence i of the context root ({i}), from 1 up to the level-0 occurrence count capped at the
// context's maximum.
template <class RuleSet, auto context, RuleKind kind>
void runContext(const RuleSet& rules, Controller& controller) {
  constexpr ContextEntry entry = RuleTables<RuleSet>::contexts[static_cast<int>(context) - 1];
  const std::string name(entry.name);
  if (controller.containerExists(name, 0, 0) == kalvorrules_54_0::COND_FALSE) return;
  int count = controller.getOccurrenceCount(0);
  if (count > entry.maximum) count = entry.maximum;
  for (int i = 1; i <= count; ++i) {
    if (controller.containerExists(name, i, 0) == kalvorrules_54_0::COND_FALSE) continue;
    runList<RuleSet, context, kind>(rules, controller, ContextIndex{i});
  }
}

// One rule kind (Fehler, Hinweis or Alle): the document-level list with {0}, then the runner of
// each context in the order of Rules.def; lists without entries are left out.
template <class RuleSet, RuleKind kind>
void runKind(const RuleSet& rules, Controller& controller) {
  if constexpr (hasList<RuleSet, kDocument, kind>()) {
    runList<RuleSet, kDocument, kind>(rules, controller, ContextIndex{0});
  }
  rule_set_detail::forEachContext(
      [&]<int context>() {
        if constexpr (hasList<RuleSet, context, kind>()) {
          runContext<RuleSet, context, kind>(rules, controller);
        }
      },
      std::make_integer_sequence<int, rule_set_detail::contextCount<RuleSet>()>());
}

// IValidatorIntern::runVkRegeln: the structural list of each context with {0}, in the order of
// Rules.def, without any test of the data.
template <class RuleSet>
void runStructuralChecks(const RuleSet& rules, Controller& controller) {
  rule_set_detail::forEachContext(
      [&]<int context>() {
        if constexpr (hasList<RuleSet, context, RuleKind::Vk>()) {
          runList<RuleSet, context, RuleKind::Vk>(rules, controller, ContextIndex{0});
        }
      },
      std::make_integer_sequence<int, rule_set_detail::contextCount<RuleSet>()>());
}

// Throws std::runtime_error "Regelart <n> wird nicht unterstuetzt.".
[[noreturn]] void throwUnsupportedRuleKind(int regelart);

// IValidatorIntern::runRegeln: 0 the error lists, 1 the hint lists, 2 nothing, 3 all lists; any
// other kind throws.
template <class RuleSet>
void runRuleKind(const RuleSet& rules, Controller& controller, int regelart) {
  switch (regelart) {
    case 0:
      runKind<RuleSet, RuleKind::Fehler>(rules, controller);
      return;
    case 1:
      runKind<RuleSet, RuleKind::Hinweis>(rules, controller);
      return;
    case 2:
      return;
    case 3:
      runKind<RuleSet, RuleKind::Alle>(rules, controller);
      return;
    default:
      throwUnsupportedRuleKind(regelart);
  }
}

}  // namespace vopa::generated
