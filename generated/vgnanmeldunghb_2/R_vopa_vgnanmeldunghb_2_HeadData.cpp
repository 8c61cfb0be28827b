// The head of the return: tax office or training office, the tax number of Bremen, the period,
// and at least one schedule beside a tax office.

#include <string>

#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/common/TaxOfficeRules.h"
#include "generated/vgnanmeldunghb_2/R_vopa_vgnanmeldunghb_2.h"
#include "generated/vgnanmeldunghb_2/Schedules.h"

namespace vopa_vgnanmeldunghb_2 {

using namespace vopa::generated;
using Test = PresenceRule::Test;

// One condition makes up this rule, so a missing Steuernummer is enough to report it; the content
// of the number plays no part here.
void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1001(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // An index list is -2 followed by one index per path level: a schedule root takes {-2, 1},
  // Finanzamt {-2, 1, 1} and Steuernummer, one container deeper, {-2, 1, 1, 1}. The list stands
  // here for the place of the error and again for the tested field, so both must change if the
  // field moves.
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungHB/Besteuerungszeitraum/VGNAnmeld_HB_1001",
                 kFehler,
                 "Steuernummer",
                 "VGNAnmeld_HB_1001",
                 "Bitte tragen Sie die Ihnen vom Finanzamt mitgeteilte Steuernummer ein.",
                 {-2, 1, 1, 1},
                 {},
                 {{Test::isAbsent, {{"Steuernummer", {-2, 1, 1, 1}}}}}});
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1002(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // Only Angabe is tested although the message asks for month and year, so the rule cannot tell
  // which of the two is missing.
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungHB/Besteuerungszeitraum/VGNAnmeld_HB_1002",
                 kFehler,
                 "Angabe",
                 "VGNAnmeld_HB_1002",
                 "Bitte tragen Sie den Monat und das Jahr ein.",
                 {-2, 1, 1, 1},
                 {},
                 {{Test::isAbsent, {{"Angabe", {-2, 1, 1, 1}}}}}});
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1053_vopa(
    Controller& controller, const ContextIndex& /*contextIndex*/) const {
  tax_office_rules::exactlyOneTaxOffice(controller, "/VGNAnmeldungHB/VGNAnmeld_HB_1053_vopa",
                                        "VGNAnmeld_HB_1053_vopa");
}

// A tax office without any schedule: each schedule's container test holds only while the
// schedule does not occur, so the tests stop at the first schedule present.
void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1054(Controller& controller,
                                                    const ContextIndex& /*contextIndex*/) const {
  Controller& c = controller;
  RuleScope rule(c, "/VGNAnmeldungHB/VGNAnmeld_HB_1054", kFehler);
  rule.fixed({-2, 1, 1});
  const RefList& taxOfficeL = rule.refs(field("Finanzamt", {-2, 1, 1}));
  std::vector<FieldReference> roots;
  // Filled in the order of kSchedules, so that roots[i] and kSchedules[i] mean the same schedule
  // in the check below.
  for (const Schedule& s : kSchedules) roots.push_back(container(s.root, {-2, 1}));
  // The lambda returns true for the error case. It captures the local roots and taxOfficeL by
  // reference and so must not outlive this method.
  rule.check("Finanzamt", "VGNAnmeld_HB_1054",
             "Bitte füllen Sie mindestens eine Anlage (Angaben zu Geräten) aus.",
             [&](const IterationState& s) {
               // Without a tax office the rule stays silent, even if no schedule exists.
               if (!holds(c.isPresent(s, taxOfficeL))) return false;
               for (std::size_t i = 0; i < roots.size(); ++i) {
                 const std::string name(kSchedules[i].name);
                 // With only A3 filled in, the tests for A1 and A2 hold, the one at i = 2 does
                 // not, and no error results.
                 if (!holds(c.isContainerMissing(name, 1, -2, s, roots[i]))) return false;
               }
               return true;
             });
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1055(Controller& controller,
                                                    const ContextIndex& /*contextIndex*/) const {
  // The literal "2460" stands in rule 1320 as well; no shared constant ties the two together.
  tax_office_rules::taxNumberOfNeitherOffice(
      controller, "/VGNAnmeldungHB/Besteuerungszeitraum/VGNAnmeld_HB_1055", "VGNAnmeld_HB_1055",
      "Steuernummer", {-2, 1, 1, 1}, "2460", "2497",
      "Es ist nur eine Abgabe mit einer Steuernummer vom Finanzamt Bremen möglich.");
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1320(Controller& controller,
                                                    const ContextIndex& /*contextIndex*/) const {
  tax_office_rules::taxOfficeOtherThan(controller, "/VGNAnmeldungHB/VGNAnmeld_HB_1320",
                                       "VGNAnmeld_HB_1320", "2460");
}

}  // namespace vopa_vgnanmeldunghb_2
