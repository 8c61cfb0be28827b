#pragma once

#include <string>
#include <vector>

#include "kalvorrules/core/ConditionResult.h"
#include "kalvorrules/core/MainValidatorController.h"
#include "util/platform/Types.h"

// The parts of a generated rule set that are the same in every dataset: the call of one rule
// inside its timing bracket, the context runner and the dispatch on the rule kind.
namespace vopa::generated {

using KontextIndex = std::vector<vopa::Long>;

// Calls the rules of one list with the list's index, each between a start mark and its timing
// line under the rule's key (the method's name). Whatever a rule lets through leaves the list.
template <class Regeln>
class RegelAufruf {
 public:
  using Regel = void (Regeln::*)(kalvorrules_54_0::MainValidatorController&,
                                 const KontextIndex&) const;

  // All three are borrowed for the list's run; the index must not be empty.
  RegelAufruf(const Regeln& regeln, kalvorrules_54_0::MainValidatorController& controller,
              const KontextIndex& kontextIndex)
      : regeln_(regeln), controller_(controller), kontextIndex_(kontextIndex) {}

  void operator()(const char* key, Regel regel) const {
    const auto mark = controller_.startTiming();
    (regeln_.*regel)(controller_, kontextIndex_);
    controller_.logTiming(key, kontextIndex_[0], mark);
  }

 private:
  const Regeln& regeln_;
  kalvorrules_54_0::MainValidatorController& controller_;
  const KontextIndex& kontextIndex_;
};

// Runs liste({i}) for each occurrence i of the context root that exists, from 1 up to the
// level-0 occurrence count capped at maxVorkommen; nothing when the data lack the context.
template <class Liste>
void runKontext(kalvorrules_54_0::MainValidatorController& controller, const std::string& kontext,
                int maxVorkommen, Liste&& liste) {
  using kalvorrules_54_0::COND_FALSE;
  if (controller.containerExists(kontext, 0, 0) == COND_FALSE) return;
  int anzahl = controller.getOccurrenceCount(0);
  if (anzahl > maxVorkommen) anzahl = maxVorkommen;
  for (int i = 1; i <= anzahl; ++i) {
    if (controller.containerExists(kontext, i, 0) == COND_FALSE) continue;
    liste(KontextIndex{i});
  }
}

// Throws std::runtime_error "Regelart <n> wird nicht unterstuetzt.".
[[noreturn]] void throwRegelartNichtUnterstuetzt(int regelart);

// 0 the error lists, 1 the hint lists, 2 nothing, 3 all lists; any other kind throws.
template <class Regeln>
void runRegelart(const Regeln& regeln, kalvorrules_54_0::MainValidatorController& controller,
                 int regelart) {
  switch (regelart) {
    case 0:
      regeln.runFehlerRegeln(controller);
      return;
    case 1:
      regeln.runHinweisRegeln(controller);
      return;
    case 2:
      return;
    case 3:
      regeln.runAlleRegeln(controller);
      return;
    default:
      throwRegelartNichtUnterstuetzt(regelart);
  }
}

}  // namespace vopa::generated
