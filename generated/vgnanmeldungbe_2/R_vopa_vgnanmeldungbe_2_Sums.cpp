// Base sums given without individual entries of their sub-category: a positive balance of a G
// device, or a U or W device row itself.

#include "generated/vgnanmeldungbe_2/DeviceCategories.h"
#include "generated/vgnanmeldungbe_2/R_vopa_vgnanmeldungbe_2.h"

namespace vopa_vgnanmeldungbe_2 {

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1090(Controller& controller,
                                                   const ContextIndex&) const {
  sumWithoutDetails(controller, "/VGNAnmeldungBE/Summe_BMG_G/VGNAnmeldBE_1090", "VGNAnmeldBE_1090",
                    kG1, "Es wurde die Summe eingegeben jedoch keine Einzelangaben.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1091(Controller& controller,
                                                   const ContextIndex&) const {
  sumWithoutDetails(controller, "/VGNAnmeldungBE/Summe_BMG_G/VGNAnmeldBE_1091", "VGNAnmeldBE_1091",
                    kG2, "Es wurde die Summe eingegeben jedoch keine Einzelangaben.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1092(Controller& controller,
                                                   const ContextIndex&) const {
  sumWithoutDetails(controller, "/VGNAnmeldungBE/Summe_BMG_G/VGNAnmeldBE_1092", "VGNAnmeldBE_1092",
                    kG3, "Es wurde die Summe eingegeben jedoch keine Einzelangaben.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1093(Controller& controller,
                                                   const ContextIndex&) const {
  sumWithoutDetails(controller, "/VGNAnmeldungBE/Summe_BMG_U_W/VGNAnmeldBE_1093",
                    "VGNAnmeldBE_1093", kU1,
                    "Es wurde die Summe eingegeben, jedoch keine Einzelangaben.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1094(Controller& controller,
                                                   const ContextIndex&) const {
  sumWithoutDetails(controller, "/VGNAnmeldungBE/Summe_BMG_U_W/VGNAnmeldBE_1094",
                    "VGNAnmeldBE_1094", kU2,
                    "Es wurde die Summe eingegeben, jedoch keine Einzelangaben.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1095(Controller& controller,
                                                   const ContextIndex&) const {
  sumWithoutDetails(controller, "/VGNAnmeldungBE/Summe_BMG_U_W/VGNAnmeldBE_1095",
                    "VGNAnmeldBE_1095", kU3,
                    "Es wurde die Summe eingegeben, jedoch keine Einzelangaben.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1096(Controller& controller,
                                                   const ContextIndex&) const {
  sumWithoutDetails(controller, "/VGNAnmeldungBE/Summe_BMG_U_W/VGNAnmeldBE_1096",
                    "VGNAnmeldBE_1096", kW1,
                    "Es wurde die Summe eingegeben, jedoch keine Einzelangaben.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1097(Controller& controller,
                                                   const ContextIndex&) const {
  sumWithoutDetails(controller, "/VGNAnmeldungBE/Summe_BMG_U_W/VGNAnmeldBE_1097",
                    "VGNAnmeldBE_1097", kW2,
                    "Es wurde die Summe eingegeben, jedoch keine Einzelangaben.");
}

}  // namespace vopa_vgnanmeldungbe_2
