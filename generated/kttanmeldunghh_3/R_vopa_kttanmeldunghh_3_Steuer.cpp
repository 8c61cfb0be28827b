// Tax period, tax office, tax number and totals.

#include <stdexcept>

#include "generated/kttanmeldunghh_3/R_vopa_kttanmeldunghh_3.h"

namespace vopa_kttanmeldunghh_3 {

using kalvorrules_54_0::MainValidatorController;

// Defines rule methods that end in a throw: a call raises std::logic_error whose text is "not
// built: " followed by the method's own name. The controller and the index vector are left unnamed
// because the bodies read neither, so the result is the same for any input, an empty vector
// included. The methods share no state and don't call one another, so no order of calls matters
// between them. A caller gets an exception here, never a normal return that could pass for a rule
// that found nothing.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1023(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  // std::logic_error derives from std::exception, so a handler for either type receives this text
  // through what(). If nothing on the call path catches it, the program ends in std::terminate.
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1023");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1001_vopa(MainValidatorController&,
                                                        const std::vector<vopa::Long>&) const {
  // The suffix _vopa is part of the method name and is repeated in the text, so the message can be
  // searched for and leads to exactly one method in this file.
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1001_vopa");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1025(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1025");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1002(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1002");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1003(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1003");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1004(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1004");
}

// The methods don't stand in numerical order: 1050 comes between 1004 and 1005. Search by the full
// name when looking for a rule.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1050(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1050");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1005(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1005");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1312(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  // The name in the text is a plain literal and isn't derived from the method, so renaming the
  // method means changing this string as well.
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1312");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1314(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1314");
}

// The method is const and leaves before touching the controller, so a caught exception leaves both
// the rule object and the controller as they were before the call.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1024(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1024");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1047(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1047");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1048(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1048");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1049(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1049");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1046(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1046");
}

// The return type is void, so the exception is the only signal a caller gets. Code placed after
// the call in the same block doesn't run.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1301(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1301");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1020(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1020");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1021(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1021");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1311(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  // With one exception type used throughout, only the name in the text tells a handler which rule
  // was called.
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1311");
}

}  // namespace vopa_kttanmeldunghh_3
