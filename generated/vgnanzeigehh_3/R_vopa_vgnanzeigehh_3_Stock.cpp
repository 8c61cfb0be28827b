// The device stock of the two sections (VGNAnzeigeHH_Spielgeraete1 and _2): the previous
// notification given completely, the new total and the device ticks given together, the computed
// new stock (old total plus installed minus removed devices) neither negative nor different from
// the declared one. Every rule has the fixed form over its reported field's layers; each twin
// pair is one body over its section's literals.

#include <initializer_list>

#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/vgnanzeigehh_3/R_vopa_vgnanzeigehh_3.h"

namespace vopa_vgnanzeigehh_3 {

using namespace vopa::generated;
using Test = PresenceRule::Test;

namespace {

// The layers of a field of the section and of its new total; every device of every entry.
constexpr std::initializer_list<int> kSectionFieldTemplate = {-2, 1, 1, 1};
constexpr std::initializer_list<int> kNewTotalTemplate = {-2, 1, 1, 1, 1};
constexpr Layers kSectionField = {-2, 1, 1, 1};
constexpr Layers kNewTotal = {-2, 1, 1, 1, 1};
constexpr Layers kEveryDevice = {-2, 1, 1, range(1, 99), range(1, 99), 1};

// One section's keys, and the paths and ids of its rules in the order of the families below.
struct Section {
  const char* oldTotal;
  const char* serialNumber;
  const char* date;
  const char* installed;
  const char* removed;
  const char* newTotal;
  const char* incompletePath;
  const char* incompleteId;
  const char* newTotalMissingPath;
  const char* newTotalMissingId;
  const char* noDevicesPath;
  const char* noDevicesId;
  const char* negativePath;
  const char* negativeId;
  const char* mismatchPath;
  const char* mismatchId;
};

constexpr Section kSection1{
    "GesamtbestandAlt_0",
    "LfdNr_1",
    "DatumVom_0",
    "AbfAufstellung_0",
    "AbfEntfernung_0",
    "GesamtbestandNeu_0",
    "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/VGNAnzeigeHH_1009",
    "VGNAnzeigeHH_1009",
    "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/Neuer_Gesamtbestand/VGNAnzeigeHH_1014",
    "VGNAnzeigeHH_1014",
    "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/Neuer_Gesamtbestand/VGNAnzeigeHH_1015",
    "VGNAnzeigeHH_1015",
    "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/VGNAnzeigeHH_1035",
    "VGNAnzeigeHH_1035",
    "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/Neuer_Gesamtbestand/VGNAnzeigeHH_1301",
    "VGNAnzeigeHH_1301",
};

// The mismatch rule of section 2 keeps its own path but reports under the id of 1302.
constexpr Section kSection2{
    "GesamtbestandAlt_1",
    "LfdNr_2",
    "DatumVom_1",
    "AbfAufstellung_1",
    "AbfEntfernung_1",
    "GesamtbestandNeu_1",
    "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/VGNAnzeigeHH_1016",
    "VGNAnzeigeHH_1016",
    "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/Neuer_Gesamtbestand/VGNAnzeigeHH_1020",
    "VGNAnzeigeHH_1020",
    "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/Neuer_Gesamtbestand/VGNAnzeigeHH_1021",
    "VGNAnzeigeHH_1021",
    "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/VGNAnzeigeHH_1036",
    "VGNAnzeigeHH_1036",
    "/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/Neuer_Gesamtbestand/VGNAnzeigeHH_1305",
    "VGNAnzeigeHH_1302",
};

// 1009, 1016: some but not all of old total, serial number and date of the previous notification.
void previousNotificationIncomplete(Controller& c, const ContextIndex& i, const Section& s) {
  checkPresence(
      c, i,
      {.path = s.incompletePath,
       .severity = kFehler,
       .reportedField = s.oldTotal,
       .ruleId = s.incompleteId,
       .message = "Sie haben eine Eingabe zu eines der folgenden Felder vorgenommen: "
                  "\"Gesamtbestand laut vorangegangener Anzeige\", \"Laufende Nummer\" oder "
                  "\"vom\". Diese Felder müssen gemeinsam ausgefüllt werden. Bitte ergänzen Sie "
                  "die fehlenden Felder.",
       .occurrences = kSectionFieldTemplate,
       .bounds = {},
       .steps = {{Test::isPartiallyFilled,
                  {{s.oldTotal, kSectionField},
                   {s.serialNumber, kSectionField},
                   {s.date, kSectionField}}}}});
}

// 1014, 1020: a device tick without the new total.
void newTotalMissing(Controller& c, const ContextIndex& i, const Section& s) {
  checkPresence(
      c, i,
      {.path = s.newTotalMissingPath,
       .severity = kFehler,
       .reportedField = s.newTotal,
       .ruleId = s.newTotalMissingId,
       .message = "Sie haben Angaben zu mindestens einem Spielgerät vorgenommen, bitte "
                  "geben Sie den Gesamtbestand (neu) an.",
       .occurrences = kNewTotalTemplate,
       .bounds = {},
       .steps = {{Test::isAnyPresent, {{s.installed, kEveryDevice}, {s.removed, kEveryDevice}}},
                 {Test::isAbsent, {{s.newTotal, kNewTotal}}}}});
}

// 1015, 1021: the new total without any device tick.
void newTotalWithoutDevices(Controller& c, const ContextIndex& i, const Section& s) {
  checkPresence(
      c, i,
      {.path = s.noDevicesPath,
       .severity = kFehler,
       .reportedField = s.newTotal,
       .ruleId = s.noDevicesId,
       .message = "Sie haben Angaben zum Gesamtbestand (neu) gemacht, jedoch keine "
                  "Einzelangaben.",
       .occurrences = kNewTotalTemplate,
       .bounds = {},
       .steps = {{Test::isAbsent, {{s.installed, kEveryDevice}, {s.removed, kEveryDevice}}},
                 {Test::isPresent, {{s.newTotal, kNewTotal}}}}});
}

// The references of the computed stock, and its value: the two counts, then the old total, in
// the order the rules take them, each time it is asked for.
struct ComputedStock {
  FieldReference oldTotal;
  RefList installed;
  RefList removed;

  explicit ComputedStock(const Section& s)
      : oldTotal(field(s.oldTotal, kSectionField)),
        installed(refs(field(s.installed, kEveryDevice))),
        removed(refs(field(s.removed, kEveryDevice))) {}

  IXURationalNumber at(Controller& c, const IterationState& state) const {
    const IXURationalNumber removedCount = c.countPresent(state, removed);
    const IXURationalNumber installedCount = c.countPresent(state, installed);
    const IXURationalNumber old = c.getNumberValue(state, oldTotal);
    const IXURationalNumber withInstalled = old.add(installedCount);
    return withInstalled.subtract(removedCount);
  }
};

// 1035, 1036: the old total or a device tick given, and the computed stock below zero.
void stockNegative(Controller& c, const Section& s) {
  RuleScope rule(c, s.negativePath, kFehler);
  rule.fixed(kSectionFieldTemplate);
  const ComputedStock stock(s);
  const RefList& givenL = rule.refs(stock.oldTotal, stock.installed[0], stock.removed[0]);
  rule.check(s.oldTotal, s.negativeId,
             "Die Anzahl der Geräte im Gesamtbestand (neu) kann nicht negativ sein. Bitte "
             "überprüfen Sie Ihre Eingaben.",
             [&](const IterationState& state) {
               if (fails(c.isAnyPresent(state, givenL))) return false;
               const IXURationalNumber zero("0");
               const IXURationalNumber computed = stock.at(c, state);
               return holds(c.compareNumbers(OP_LESS, computed, zero));
             });
}

// 1301, 1305: the new total given with a device tick, the computed stock not negative and other
// than the new total.
void stockMismatch(Controller& c, const Section& s) {
  RuleScope rule(c, s.mismatchPath, kFehler);
  rule.fixed(kNewTotalTemplate);
  const ComputedStock stock(s);
  const FieldReference newTotal = field(s.newTotal, kNewTotal);
  const RefList& newTotalL = rule.refs(newTotal);
  const RefList& ticksL = rule.refs(stock.installed[0], stock.removed[0]);
  rule.check(s.newTotal, s.mismatchId,
             "Die Anzahl der Geräte im Gesamtbestand (neu) stimmt nicht mit der ermittelten "
             "Anzahl überein. (Gesamtbestand (alt) zuzüglich neu aufgestellter Geräte abzüglich "
             "entfernter Geräte)",
             [&](const IterationState& state) {
               if (fails(c.isPresent(state, newTotalL)) || fails(c.isAnyPresent(state, ticksL))) {
                 return false;
               }
               const IXURationalNumber zero("0");
               const IXURationalNumber computed = stock.at(c, state);
               if (fails(c.compareNumbers(OP_GREATER_EQUAL, computed, zero))) return false;
               const IXURationalNumber computedAgain = stock.at(c, state);
               const IXURationalNumber declared = c.getNumberValue(state, newTotal);
               return holds(c.compareNumbers(OP_NOT_EQUAL, declared, computedAgain));
             });
}

}  // namespace

// --- Section 1 ---

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1009(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  previousNotificationIncomplete(controller, contextIndex, kSection1);
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1014(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  newTotalMissing(controller, contextIndex, kSection1);
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1015(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  newTotalWithoutDevices(controller, contextIndex, kSection1);
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1035(Controller& controller,
                                                  const ContextIndex& /*contextIndex*/) const {
  stockNegative(controller, kSection1);
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1301(Controller& controller,
                                                  const ContextIndex& /*contextIndex*/) const {
  stockMismatch(controller, kSection1);
}

// --- Section 2 ---

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1016(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  previousNotificationIncomplete(controller, contextIndex, kSection2);
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1020(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  newTotalMissing(controller, contextIndex, kSection2);
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1021(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  newTotalWithoutDevices(controller, contextIndex, kSection2);
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1036(Controller& controller,
                                                  const ContextIndex& /*contextIndex*/) const {
  stockNegative(controller, kSection2);
}

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1305(Controller& controller,
                                                  const ContextIndex& /*contextIndex*/) const {
  stockMismatch(controller, kSection2);
}

// --- Both sections ---

void R_vopa_vgnanzeigehh_3::rkz_VGNAnzeigeHH_1028(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {.path = "/VGNAnzeigeHH/VGNAnzeigeHH_1028",
                 .severity = kFehler,
                 .reportedField = "Finanzamt",
                 .ruleId = "VGNAnzeigeHH_1028",
                 .message = "Bitte geben Sie mindestens ein Spielgerät an.",
                 .occurrences = {-2, 1, 1},
                 .bounds = {},
                 .steps = {{Test::isPresent, {{"Finanzamt", {-2, 1, 1}}}},
                           {Test::isEmpty,
                            {{"/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete1/AngabenSpielgeraet",
                              {-2, 1, 1, range(1, 99)}},
                             {"/VGNAnzeigeHH/VGNAnzeigeHH_Spielgeraete2/AngabenSpielgeraet",
                              {-2, 1, 1, range(1, 99)}}}}}});
}

}  // namespace vopa_vgnanzeigehh_3
