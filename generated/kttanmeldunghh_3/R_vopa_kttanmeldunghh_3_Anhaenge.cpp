// Attachments and the structural checks.

#include <stdexcept>

#include "generated/kttanmeldunghh_3/R_vopa_kttanmeldunghh_3.h"

namespace vopa_kttanmeldunghh_3 {

using kalvorrules_54_0::MainValidatorController;

void R_vopa_kttanmeldunghh_3::rkz_Rueckmeldung_ist_nicht_True(
    MainValidatorController&, const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_Rueckmeldung_ist_nicht_True");
}

void R_vopa_kttanmeldunghh_3::rkz_Dateitypbeschraenkung_Anh_KTTAnmeldungHH(
    MainValidatorController&, const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_Dateitypbeschraenkung_Anh_KTTAnmeldungHH");
}

void R_vopa_kttanmeldunghh_3::rkz_Bezeichnung_eindeutig(MainValidatorController&,
                                                        const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_Bezeichnung_eindeutig");
}

void R_vopa_kttanmeldunghh_3::rkz_Mindestens_ein_Anhang(MainValidatorController&,
                                                        const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_Mindestens_ein_Anhang");
}

void R_vopa_kttanmeldunghh_3::rkz_Rueckmeldung_erforderlich(MainValidatorController&,
                                                            const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_Rueckmeldung_erforderlich");
}

void R_vopa_kttanmeldunghh_3::rkz_Dateigroesse_Anhaenge_Gesamt_ueberschritten(
    MainValidatorController&, const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_Dateigroesse_Anhaenge_Gesamt_ueberschritten");
}

void R_vopa_kttanmeldunghh_3::rkz_Dateieigenschaften_gemeinsam_vopa(
    MainValidatorController&, const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_Dateieigenschaften_gemeinsam_vopa");
}

void R_vopa_kttanmeldunghh_3::rkz_Dateigroesse_einzelner_Anhang_ueberschritten(
    MainValidatorController&, const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_Dateigroesse_einzelner_Anhang_ueberschritten");
}

void R_vopa_kttanmeldunghh_3::rkz_Verarbeitung_Anhaenge_HW(MainValidatorController&,
                                                           const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_Verarbeitung_Anhaenge_HW");
}

void R_vopa_kttanmeldunghh_3::rkz_vk_vkRueckmeldungGewuenscht_req(
    MainValidatorController&, const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_vk_vkRueckmeldungGewuenscht_req");
}

void R_vopa_kttanmeldunghh_3::rkz_vk_vkDateibezeichnung_req(MainValidatorController&,
                                                            const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_vk_vkDateibezeichnung_req");
}

void R_vopa_kttanmeldunghh_3::rkz_vk_vkDateityp_req(MainValidatorController&,
                                                    const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_vk_vkDateityp_req");
}

void R_vopa_kttanmeldunghh_3::rkz_vk_vkAnhang_vk_grp_Dateibezeichnung_unq(
    MainValidatorController&, const std::vector<vopa::Long>&) const {
  throw std::logic_error("not built: rkz_vk_vkAnhang_vk_grp_Dateibezeichnung_unq");
}

}  // namespace vopa_kttanmeldunghh_3
