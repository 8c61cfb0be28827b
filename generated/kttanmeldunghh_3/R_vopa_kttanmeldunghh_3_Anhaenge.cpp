// Attachments and the structural checks: the shared attachment rules, this dataset's file-type
// rule path.

#include "generated/common/AnhangRegeln.h"
#include "generated/kttanmeldunghh_3/R_vopa_kttanmeldunghh_3.h"

namespace vopa_kttanmeldunghh_3 {

using kalvorrules_54_0::MainValidatorController;
namespace anhang = vopa::generated::anhang_regeln;

// Binds the attachment rules of this dataset to the implementations shared in anhang_regeln.
// Control goes from a rule method straight to one helper, which receives the caller's controller
// and context index unchanged. The methods are const, touch no member and return nothing, so a
// caller learns the outcome through the controller or an exception from the helper. No method here
// calls another, so this code imposes no order among them.
void R_vopa_kttanmeldunghh_3::rkz_Rueckmeldung_ist_nicht_True(
    MainValidatorController& controller, const std::vector<vopa::Long>& kontextIndex) const {
  anhang::rueckmeldungIstNichtTrue(controller, kontextIndex);
}

void R_vopa_kttanmeldunghh_3::rkz_Dateitypbeschraenkung_Anh_KTTAnmeldungHH(
    MainValidatorController& controller, const std::vector<vopa::Long>& kontextIndex) const {
  // The only call with a third argument. The path names this dataset's own rule, so it has to
  // change when the rule is renamed, while the other calls carry nothing specific to the dataset.
  anhang::dateitypbeschraenkung(controller, kontextIndex,
                                "/Anhaenge/Dateitypbeschraenkung_Anh_KTTAnmeldungHH");
}

void R_vopa_kttanmeldunghh_3::rkz_Bezeichnung_eindeutig(
    MainValidatorController& controller, const std::vector<vopa::Long>& kontextIndex) const {
  // Uses a different helper from rkz_vk_vkAnhang_vk_grp_Dateibezeichnung_unq below, so a change to
  // one uniqueness check does not by itself carry over to the other.
  anhang::bezeichnungEindeutig(controller, kontextIndex);
}

void R_vopa_kttanmeldunghh_3::rkz_Mindestens_ein_Anhang(
    MainValidatorController& controller, const std::vector<vopa::Long>& kontextIndex) const {
  anhang::mindestensEinAnhang(controller, kontextIndex);
}

void R_vopa_kttanmeldunghh_3::rkz_Rueckmeldung_erforderlich(
    MainValidatorController& controller, const std::vector<vopa::Long>& kontextIndex) const {
  anhang::rueckmeldungErforderlich(controller, kontextIndex);
}

void R_vopa_kttanmeldunghh_3::rkz_Dateigroesse_Anhaenge_Gesamt_ueberschritten(
    MainValidatorController& controller, const std::vector<vopa::Long>& kontextIndex) const {
  // The total size and the size of a single attachment go to two separate helpers. No limit is
  // passed from here, so neither can be adjusted for this dataset alone at this point.
  anhang::dateigroesseGesamtUeberschritten(controller, kontextIndex);
}

void R_vopa_kttanmeldunghh_3::rkz_Dateieigenschaften_gemeinsam_vopa(
    MainValidatorController& controller, const std::vector<vopa::Long>& kontextIndex) const {
  anhang::dateieigenschaftenGemeinsam(controller, kontextIndex);
}

void R_vopa_kttanmeldunghh_3::rkz_Dateigroesse_einzelner_Anhang_ueberschritten(
    MainValidatorController& controller, const std::vector<vopa::Long>& kontextIndex) const {
  anhang::dateigroesseEinzelnUeberschritten(controller, kontextIndex);
}

void R_vopa_kttanmeldunghh_3::rkz_Verarbeitung_Anhaenge_HW(
    MainValidatorController& controller, const std::vector<vopa::Long>& kontextIndex) const {
  anhang::verarbeitungAnhaengeHinweis(controller, kontextIndex);
}

void R_vopa_kttanmeldunghh_3::rkz_vk_vkRueckmeldungGewuenscht_req(
    MainValidatorController& controller, const std::vector<vopa::Long>& kontextIndex) const {
  // First of the four vk rules. They have helpers of their own with the vk prefix and do not pass
  // through the methods above.
  anhang::vkRueckmeldungGewuenschtPflicht(controller, kontextIndex);
}

void R_vopa_kttanmeldunghh_3::rkz_vk_vkDateibezeichnung_req(
    MainValidatorController& controller, const std::vector<vopa::Long>& kontextIndex) const {
  anhang::vkDateibezeichnungPflicht(controller, kontextIndex);
}

void R_vopa_kttanmeldunghh_3::rkz_vk_vkDateityp_req(
    MainValidatorController& controller, const std::vector<vopa::Long>& kontextIndex) const {
  anhang::vkDateitypPflicht(controller, kontextIndex);
}

void R_vopa_kttanmeldunghh_3::rkz_vk_vkAnhang_vk_grp_Dateibezeichnung_unq(
    MainValidatorController& controller, const std::vector<vopa::Long>& kontextIndex) const {
  anhang::vkDateibezeichnungEindeutig(controller, kontextIndex);
}

}  // namespace vopa_kttanmeldunghh_3
