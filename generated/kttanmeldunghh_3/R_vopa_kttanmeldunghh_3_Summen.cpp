// Band sums and minimum tax.

#include <stdexcept>

#include "generated/kttanmeldunghh_3/R_vopa_kttanmeldunghh_3.h"

namespace vopa_kttanmeldunghh_3 {

using kalvorrules_54_0::MainValidatorController;

// Defines twenty rule methods that throw std::logic_error as their only action, with "not built: "
// and the method's name as the text. Neither the controller nor the index vector is read, so no
// field value, missing field or empty vector changes the outcome. The methods are independent of
// each other and keep no state, and repeated calls give the same exception again. Members under
// the same names appear in R_vopa_kttanmeldunghh_3_Sums.cpp, where the bodies hand a band's fields
// and amount to bandSteuer.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1320(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  // The exception is thrown by value as a temporary, and std::logic_error keeps its own copy of
  // the text, so a handler can read what() after this method has been left.
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1320");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1321(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1321");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1322(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1322");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1323(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1323");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1324(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1324");
}

// The signature has to match the class declaration in the included header, with a non-const
// controller, a const vector reference and a const method. A change to any of these must be made
// in both places.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1325(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1325");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1326(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1326");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1327(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1327");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1328(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  // This ends the run 1320 to 1328. The numbers that follow are 1042, then 1302 to 1310, then
  // 1026.
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1328");
}

// Nothing is reported to the controller before the throw, so a caller that catches the exception
// finds no partial result of this rule to undo.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1042(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1042");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1302(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1302");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1303(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1303");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1304(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1304");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1305(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1305");
}

// A loop that calls several rules without a try block around each call stops at the first of these
// methods, and the rules after it don't run.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1306(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1306");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1307(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1307");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1308(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1308");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1309(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1309");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1310(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1310");
}

// The number 1026 stands apart from the 13xx run above it, but the behaviour is the same: control
// leaves by exception and the caller's next statement is skipped.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1026(MainValidatorController&,
                                                   const std::vector<vopa::Long>&) const {
  // The literal repeats the method name by hand, and the two must stay equal for the message to
  // point to the right rule.
  throw std::logic_error("not built: rkz_KTTAnmeldHH_1026");
}

}  // namespace vopa_kttanmeldunghh_3
