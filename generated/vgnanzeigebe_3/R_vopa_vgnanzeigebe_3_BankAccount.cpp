// IBAN and BIC of the bank account: the shared family with this dataset's rule paths.

#include "generated/common/BankAccountRules.h"
#include "generated/vgnanzeigebe_3/R_vopa_vgnanzeigebe_3.h"

namespace vopa_vgnanzeigebe_3 {

namespace bank = vopa::generated::bank_account_rules;

// The four methods here differ only in the shared function they call and in the rule path. The
// path names the inner of two nested containers that are both called Bankverbindung, and it ends
// in the method name without its rkz_ prefix, so a renamed rule has to change in both places.
void R_vopa_vgnanzeigebe_3::rkz_IBAN_BIC_Kombi_falsch(Controller& controller,
                                                      const ContextIndex& contextIndex) const {
  bank::ibanBicKombiFalsch(controller, contextIndex,
                           "/VGNAnzeigeAllgBE/Bankverbindung/Bankverbindung/IBAN_BIC_Kombi_falsch");
}

void R_vopa_vgnanzeigebe_3::rkz_BIC_nicht_erlaubt(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  bank::bicNichtErlaubt(controller, contextIndex,
                        "/VGNAnzeigeAllgBE/Bankverbindung/Bankverbindung/BIC_nicht_erlaubt");
}

void R_vopa_vgnanzeigebe_3::rkz_IBAN_BIC_Land_diff(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  bank::ibanBicLandDiff(controller, contextIndex,
                        "/VGNAnzeigeAllgBE/Bankverbindung/Bankverbindung/IBAN_BIC_Land_diff");
}

// Together with rkz_BIC_nicht_erlaubt this is a separate rule with its own path; the context index
// is passed on unchanged, as in the other three.
void R_vopa_vgnanzeigebe_3::rkz_BIC_ohne_IBAN(Controller& controller,
                                              const ContextIndex& contextIndex) const {
  bank::bicOhneIban(controller, contextIndex,
                    "/VGNAnzeigeAllgBE/Bankverbindung/Bankverbindung/BIC_ohne_IBAN");
}

}  // namespace vopa_vgnanzeigebe_3
