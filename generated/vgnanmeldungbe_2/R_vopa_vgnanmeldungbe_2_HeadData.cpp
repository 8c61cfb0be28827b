// The head of the return: tax office or test office, the tax number's office, and that the
// return holds data on the assessment bases of at least one device group.

#include "generated/common/PresenceRules.h"
#include "generated/common/TaxOfficeRules.h"
#include "generated/vgnanmeldungbe_2/R_vopa_vgnanmeldungbe_2.h"

namespace vopa_vgnanmeldungbe_2 {

using namespace vopa::generated;
using Test = PresenceRule::Test;

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1075_vopa(Controller& controller,
                                                        const ContextIndex&) const {
  tax_office_rules::exactlyOneTaxOffice(controller, "/VGNAnmeldungBE/VGNAnmeldBE_1075_vopa",
                                        "VGNAnmeldBE_1075_vopa", "Finanzamt");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1076(Controller& controller,
                                                   const ContextIndex&) const {
  tax_office_rules::taxNumberOfNeitherOffice(
      controller, "/VGNAnmeldungBE/StNr/VGNAnmeldBE_1076", "VGNAnmeldBE_1076", "Steuernummer",
      {-2, 1, 1, 1}, "1123", "1197",
      "Es ist nur eine Abgabe mit einer Steuernummer vom Finanzamt Wedding möglich.");
}

// Reported at the first G device's site, which resolves although no G device exists then.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1085(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/VGNAnmeldBE_1085",
                 kFehler,
                 "Aufstellort_G",
                 "VGNAnmeldBE_1085",
                 "Bitte machen Sie Angaben zur Feststellung der Bemessungsgrundlagen und zu den "
                 "Gerätedaten.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isEmpty,
                   {{"/VGNAnmeldungBE/FeststellungBMG_G", {-2, 1, 1}},
                    {"/VGNAnmeldungBE/Feststellung_BMG_U_W", {-2, 1, 1}}}}}});
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1334(Controller& controller,
                                                   const ContextIndex&) const {
  tax_office_rules::taxOfficeOtherThan(controller, "/VGNAnmeldungBE/VGNAnmeldBE_1334",
                                       "VGNAnmeldBE_1334", "1123");
}

}  // namespace vopa_vgnanmeldungbe_2
