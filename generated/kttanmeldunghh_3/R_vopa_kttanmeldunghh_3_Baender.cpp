// Entries of the tax bands.

#include <stdexcept>

#include "generated/kttanmeldunghh_3/R_vopa_kttanmeldunghh_3.h"

namespace vopa_kttanmeldunghh_3 {

using kalvorrules_54_0::MainValidatorController;

// Gives each numbered rule a body that does nothing but throw std::logic_error with the rule's own
// name in the text. The controller and the context index are unnamed parameters and are not read,
// so a call records no finding and changes no state. Control leaves through the exception, and the
// first call in an uncaught sequence ends that sequence. The methods are independent of each other
// and need no particular order.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1030(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  // The text after the colon repeats the method name by hand. It is what tells one rule from
  // another when the exception is caught, because the type is the same throughout, so a renamed
  // method needs its literal renamed too.
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1030");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1031(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  // A handler for std::logic_error or std::exception catches this, and what() then returns the
  // text given here. Code following the call in the caller is skipped.
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1031");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1032(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1032");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1033(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1033");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1034(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1034");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1035(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  // Thrown whatever the input holds: an empty context index and a filled one lead to the same
  // exception, since neither argument is looked at.
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1035");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1036(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1036");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1037(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1037");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1038(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1038");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1039(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1039");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1040(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1040");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1041(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  // Ends the run from 1030 to 1041. The next method starts again at 1008, so the order in the
  // source is not the numeric order of the rules.
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1041");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1008(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  // Begins the second run, 1008 to 1019. Look a rule up by its full name, not by its position
  // between neighbours.
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1008");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1009(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1009");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1010(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1010");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1011(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1011");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1012(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1012");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1013(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  // The exception leaves the method before anything is written to the controller, so a caller that
  // catches it finds the controller as it was before this call.
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1013");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1014(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1014");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1015(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1015");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1016(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1016");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1017(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1017");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1018(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1018");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1019(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  // Last of the second run. As with the others, both parameters must be given names before a body
  // can use them; while unnamed, they cause no warnings about unused parameters.
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1019");
}

}  // namespace vopa_kttanmeldunghh_3
