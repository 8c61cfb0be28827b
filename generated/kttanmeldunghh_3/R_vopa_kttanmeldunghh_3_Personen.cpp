// Persons and addresses.

#include <stdexcept>

#include "generated/kttanmeldunghh_3/R_vopa_kttanmeldunghh_3.h"

namespace vopa_kttanmeldunghh_3 {

using kalvorrules_54_0::MainValidatorController;

// Answers each person and address rule by throwing std::logic_error with the name of the rule that
// was called. No argument is read and no member is changed, so the form's contents have no
// influence on the result. Whoever calls these methods gets control back only through a handler,
// and the rules do not depend on each other or on an order.
void R_vopa_kttanmeldunghh_3::rkz_Anschrift_angegeben_0(MainValidatorController&,
                                                        const std::vector<vopa::Long>&) const {
  // The suffix belongs to the text: rkz_Anschrift_angegeben_0 and rkz_Anschrift_angegeben_1 share
  // a base name, and only the final digit shows in what() which of the two was called.
  throw std::logic_error("not built: rkz_Anschrift_angegeben_0");
}

void R_vopa_kttanmeldunghh_3::rkz_AnredeId_angegeben_0(MainValidatorController&,
                                                       const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_AnredeId_angegeben_0");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1043(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  // Rules with a number of their own need no suffix, so the number alone identifies the source of
  // the exception.
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1043");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1044(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1044");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1045(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1045");
}

void R_vopa_kttanmeldunghh_3::rkz_Person_vollstaendig_0(MainValidatorController&,
                                                        const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_Person_vollstaendig_0");
}

void R_vopa_kttanmeldunghh_3::rkz_Firma_vollstaendig_0(MainValidatorController&,
                                                       const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_Firma_vollstaendig_0");
}

void R_vopa_kttanmeldunghh_3::rkz_StrAdr_vollstaendig_0(MainValidatorController&,
                                                        const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_StrAdr_vollstaendig_0");
}

void R_vopa_kttanmeldunghh_3::rkz_AuslAdr_vollstaendig(MainValidatorController&,
                                                       const std::vector<vopa::Long>&) const {
  // There is no suffixed pair for this name here, unlike the StrAdr rules, so the text ends
  // without a digit.
  throw std::logic_error("not built: rkz_AuslAdr_vollstaendig");
}

void R_vopa_kttanmeldunghh_3::rkz_Person_vollstaendig_1(MainValidatorController&,
                                                        const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_Person_vollstaendig_1");
}

void R_vopa_kttanmeldunghh_3::rkz_Firma_vollstaendig_1(MainValidatorController&,
                                                       const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_Firma_vollstaendig_1");
}

void R_vopa_kttanmeldunghh_3::rkz_Anschrift_angegeben_1(MainValidatorController&,
                                                        const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_Anschrift_angegeben_1");
}

void R_vopa_kttanmeldunghh_3::rkz_AnredeId_angegeben_1(MainValidatorController&,
                                                       const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_AnredeId_angegeben_1");
}

void R_vopa_kttanmeldunghh_3::rkz_NNat_angegeben(MainValidatorController&,
                                                 const std::vector<vopa::Long>&) const {
  // The literal is separate from the identifier and the compiler does not compare them. Keep both
  // in step when renaming.
  throw std::logic_error("not built: rkz_NNat_angegeben");
}

void R_vopa_kttanmeldunghh_3::rkz_StrAdr_vollstaendig_1(MainValidatorController&,
                                                        const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_StrAdr_vollstaendig_1");
}

void R_vopa_kttanmeldunghh_3::rkz_StrAdr_Hinweis_Str_HausNr_0(
    MainValidatorController&, const std::vector<vopa::Long>&) const {
  // The Hinweis rules throw the same type as the others. A handler cannot tell a hint from a
  // stricter rule by the exception type, only by the name in the text.
  throw std::logic_error("not built: rkz_StrAdr_Hinweis_Str_HausNr_0");
}

void R_vopa_kttanmeldunghh_3::rkz_AuslAdr_Hinweis_Str_HausNr(MainValidatorController&,
                                                             const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_AuslAdr_Hinweis_Str_HausNr");
}

void R_vopa_kttanmeldunghh_3::rkz_StrAdr_Hinweis_Str_HausNr_1(
    MainValidatorController&, const std::vector<vopa::Long>&) const {
  // Differs from rkz_StrAdr_Hinweis_Str_HausNr_0 only in the last digit, in the method name as
  // well as in the message.
  throw std::logic_error("not built: rkz_StrAdr_Hinweis_Str_HausNr_1");
}

}  // namespace vopa_kttanmeldunghh_3
