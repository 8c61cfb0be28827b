// The return period: year, month or quarter, and the kind of return, and the year's mandatory
// check. Every rule looks once at the one period, {-2, 1, 1, 1}.

#include "generated/common/AttachmentRules.h"
#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/uenstanmeldungbe_3/R_vopa_uenstanmeldungbe_3.h"

namespace vopa_uenstanmeldungbe_3 {

using kalvorrules_54_0::MainValidatorController;
using namespace vopa::generated;
using Test = PresenceRule::Test;

namespace {

// The three names serve both as the tested field and as the place of the message, so both stay in
// step. The location rules spell "Anm_Jahr" themselves, and a renamed field has to be changed
// there as well.
constexpr const char* kYear = "Anm_Jahr";
constexpr const char* kMonth = "Anm_Monat";
constexpr const char* kQuarter = "Anm_vierteljaehrlich";

}  // namespace

// The rules 1046 and 1052 stay silent on an absent year, so this one alone of the numbered period
// rules reports it.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1001(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/UENSTAnmeldungBE/Anmeldezeitraum/UENSTAnmeld_BE_1001",
                 kFehler,
                 kYear,
                 "UENSTAnmeld_BE_1001",
                 "Bitte geben Sie das Jahr der Anmeldung an.",
                 {-2, 1, 1, 1},
                 {},
                 {{Test::isAbsent, {{kYear, {-2, 1, 1, 1}}}}}});
}

// Both fields must be absent for the rule to fire; either one satisfies it. The message goes to
// the month even though a quarter would do as well.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1002(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/UENSTAnmeldungBE/Anmeldezeitraum/UENSTAnmeld_BE_1002",
                 kFehler,
                 kMonth,
                 "UENSTAnmeld_BE_1002",
                 "Bitte geben Sie den Monat oder das Quartal der Anmeldung an.",
                 {-2, 1, 1, 1},
                 {},
                 {{Test::isAbsent, {{kMonth, {-2, 1, 1, 1}}, {kQuarter, {-2, 1, 1, 1}}}}}});
}

// Completes 1002: that rule rejects neither, this one rejects both, so exactly one of month and
// quarter passes the two. The values are not compared, so a month lying within the given quarter
// is reported too.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1003(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/UENSTAnmeldungBE/Anmeldezeitraum/UENSTAnmeld_BE_1003",
                 kFehler,
                 kMonth,
                 "UENSTAnmeld_BE_1003",
                 "Bitte geben Sie entweder nur den Monat oder nur das Quartal der Anmeldung an.",
                 {-2, 1, 1, 1},
                 {},
                 {{Test::isPresent, {{kMonth, {-2, 1, 1, 1}}, {kQuarter, {-2, 1, 1, 1}}}}}});
}

// Tests only that a kind of return was chosen, not which one.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1004(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/UENSTAnmeldungBE/Anmeldezeitraum/UENSTAnmeld_BE_1004",
                 kFehler,
                 "Anm_Art",
                 "UENSTAnmeld_BE_1004",
                 "Bitte wählen Sie im Feld \"Art der Anmeldung\" aus, ob es sich um eine "
                 "erstmalige oder um eine berichtigte Anmeldung handelt.",
                 {-2, 1, 1, 1},
                 {},
                 {{Test::isAbsent, {{"Anm_Art", {-2, 1, 1, 1}}}}}});
}

// The year lies from 2014 up to the year of the reference date; that date is read only when
// the year is not before 2014.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1046(Controller& controller,
                                                        const ContextIndex&) const {
  // Uses its own check instead of checkPresence because the year's value is compared, not just its
  // presence.
  RuleScope rule(controller, "/UENSTAnmeldungBE/Anmeldezeitraum/UENSTAnmeld_BE_1046", kFehler);
  rule.fixed({-2, 1, 1, 1});
  const FieldReference year = field(kYear, {-2, 1, 1, 1});
  const RefList& yearL = rule.refs(year);
  rule.check(kYear, "UENSTAnmeld_BE_1046", "Bitte geben Sie das korrekte Jahr der Anmeldung an.",
             [&](const IterationState& s) {
               // An absent year is left to 1001, so the user does not get a second message about a
               // wrong year.
               if (!holds(controller.isPresent(s, yearL))) return false;
               const IXUDate date = controller.getDateValue(s, year);
               const IXURationalNumber calendarYear = controller.getYear(date);
               const IXURationalNumber firstYear("2014");
               // The lower limit is inclusive: 2013 fires at once, while 2014 goes on to the upper
               // limit.
               if (holds(controller.compareNumbers(OP_LESS, calendarYear, firstYear))) return true;
               const IXUDate today = controller.getToday();
               const IXURationalNumber currentYear = controller.getYear(today);
               // With a reference date in 2025, the year 2025 passes and 2026 fires. Only calendar
               // years are compared, so a month or quarter still to come in the current year is
               // not caught here.
               return holds(controller.compareNumbers(OP_GREATER, calendarYear, currentYear));
             });
}

// From 2026 on the quarter alone is the period; reported on the year.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1052(Controller& controller,
                                                        const ContextIndex&) const {
  // Works together with 1002 and 1003. For 2026 a month alone fires here, a quarter alone passes
  // all three, neither fires 1002, and both fire 1003 as well as this rule.
  RuleScope rule(controller, "/UENSTAnmeldungBE/Anmeldezeitraum/UENSTAnmeld_BE_1052", kFehler);
  rule.fixed({-2, 1, 1, 1});
  const FieldReference year = field(kYear, {-2, 1, 1, 1});
  const FieldReference month = field(kMonth, {-2, 1, 1, 1});
  const RefList& yearL = rule.refs(year);
  // Only the month is referenced. The quarter is not needed, because once the month is removed
  // 1002 demands it.
  const RefList& monthL = rule.refs(month);
  rule.check(kYear, "UENSTAnmeld_BE_1052",
             "Eine monatliche Abgabe ist für den ausgewählten Zeitraum nicht möglich! Für "
             "Veranlagungszeiträume ab dem 1. Januar 2026 ist Anmeldezeitraum allein das "
             "Kalendervierteljahr.",
             [&](const IterationState& s) {
               // Without a year it is unknown whether the limit applies, so a month alone is
               // accepted by this rule and 1001 asks for the year.
               if (!holds(controller.isPresent(s, yearL))) return false;
               const IXUDate date = controller.getDateValue(s, year);
               const IXURationalNumber calendarYear = controller.getYear(date);
               const IXURationalNumber limit("2026");
               // Both parts are needed: 2025 with a month fails the first comparison and passes,
               // as does 2026 without a month. The limit is part of the range, so 2026 itself is
               // already covered.
               return holds(controller.compareNumbers(OP_GREATER_EQUAL, calendarYear, limit)) &&
                      holds(controller.isPresent(s, monthL));
             });
}

// The structural check of the year: the shared mandatory-field form.
void R_vopa_uenstanmeldungbe_3::rkz_vk_vkAnm_Jahr_req(Controller& controller,
                                                      const ContextIndex&) const {
  // Runs in addition to 1001, under its own rule path. The container is given with three indexes
  // and the year inside it with four; both have to point to the same single period.
  vopa::generated::attachment_rules::vkPflichtfeld(
      controller, "/UENSTAnmeldungBE/Anmeldezeitraum/vk_vkAnm_Jahr_req",
      "/UENSTAnmeldungBE/Anmeldezeitraum", {-2, 1, 1}, kYear, {-2, 1, 1, 1});
}

}  // namespace vopa_uenstanmeldungbe_3
