// The return period: year and month, and the year's mandatory check. Every rule looks once at
// the one period, {-2, 1, 1, 1}.

#include "generated/common/AttachmentRules.h"
#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/vgnanmeldungbe_2/R_vopa_vgnanmeldungbe_2.h"

namespace vopa_vgnanmeldungbe_2 {

using namespace vopa::generated;

// Checks that year and month are given and that the form is used for a year it covers. The rules
// share no state and need no order: 1128 stays silent on an absent year, which 1002 and the
// mandatory check deal with.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1002(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  // One absent field is enough, and both cases lead to the same finding at Jahr: a return with the
  // year 2025 but no month is reported at the year, with a text that asks for both.
  checkPresence(
      controller, contextIndex,
      {"/VGNAnmeldungBE/Anmeldezeitraum/VGNAnmeldBE_1002",
       kFehler,
       "Jahr",
       "VGNAnmeldBE_1002",
       "Bitte tragen Sie das Jahr und den Monat ein.",
       {-2, 1, 1, 1},
       {},
       {{PresenceRule::Test::isAnyAbsent, {{"Jahr", {-2, 1, 1, 1}}, {"Monat", {-2, 1, 1, 1}}}}}});
}

// The structural check of the year: the shared mandatory-field form.
void R_vopa_vgnanmeldungbe_2::rkz_vk_vkJahr_req(Controller& controller, const ContextIndex&) const {
  attachment_rules::vkPflichtfeld(controller, "/VGNAnmeldungBE/Anmeldezeitraum/vk_vkJahr_req",
                                  "/VGNAnmeldungBE/Anmeldezeitraum", {-2, 1, 1}, "Jahr",
                                  {-2, 1, 1, 1});
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1128(Controller& controller,
                                                   const ContextIndex&) const {
  RuleScope rule(controller, "/VGNAnmeldungBE/Anmeldezeitraum/VGNAnmeldBE_1128", kFehler);
  rule.fixed({-2, 1, 1, 1});
  const FieldReference year = field("Jahr", {-2, 1, 1, 1});
  const RefList& yearL = rule.refs(year);
  rule.check("Jahr", "VGNAnmeldBE_1128",
             "Das Formular kann nur ab dem Anmeldungszeitraum Januar 2025 und später verwendet "
             "werden.",
             [&](const IterationState& s) {
               // False means no finding. Leaving here also keeps the date from being read out of
               // an empty field.
               if (!holds(controller.isPresent(s, yearL))) return false;
               const IXURationalNumber firstYear("2025");
               const IXUDate date = controller.getDateValue(s, year);
               const IXURationalNumber calendarYear = controller.getYear(date);
               // Strictly less: 2024 is reported, 2025 is not. The month need not be read, because
               // the limit falls on a January.
               return holds(controller.compareNumbers(OP_LESS, calendarYear, firstYear));
             });
}

}  // namespace vopa_vgnanmeldungbe_2
