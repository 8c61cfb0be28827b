// Base sums given without individual entries of their sub-category: a positive balance of a G
// device, or a U or W device row itself.

#include "generated/vgnanmeldungbe_2/DeviceCategories.h"
#include "generated/vgnanmeldungbe_2/R_vopa_vgnanmeldungbe_2.h"

namespace vopa_vgnanmeldungbe_2 {

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1090(Controller& controller,
                                                   const ContextIndex&) const {
  // The helper gets the sub-category and no name of a sum field, unlike the stock rules, which
  // name theirs. So kG1 alone tells it which sum and which entries to look at, and a wrong
  // constant would check another sub-category under this number.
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
  // The same text serves G 1 to G 3 and does not mention the sub-category; a reader can tell the
  // three apart by the rule's number and path alone.
  sumWithoutDetails(controller, "/VGNAnmeldungBE/Summe_BMG_G/VGNAnmeldBE_1092", "VGNAnmeldBE_1092",
                    kG3, "Es wurde die Summe eingegeben jedoch keine Einzelangaben.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1093(Controller& controller,
                                                   const ContextIndex&) const {
  // The text differs from that of the G rules by the comma after "eingegeben". The two literals
  // are not the same string, so merging them into one constant would change a message.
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
  // Path, number and constant move together from rule to rule: 1093 to 1095 are U 1 to U 3, and
  // 1096 and 1097 are W 1 and W 2, all under Summe_BMG_U_W.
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
  // Ends the rules for sums without entries. The rules below take the same sub-category constants
  // but compare the sum with the entries, so each of the eight sub-categories has one rule of
  // either kind.
  sumWithoutDetails(controller, "/VGNAnmeldungBE/Summe_BMG_U_W/VGNAnmeldBE_1097",
                    "VGNAnmeldBE_1097", kW2,
                    "Es wurde die Summe eingegeben, jedoch keine Einzelangaben.");
}

// --- Base sums against the entries ---

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1301(Controller& controller,
                                                   const ContextIndex&) const {
  // Here the sub-category is named in the text as well as by kG1, so both have to be changed
  // together; in the rule for a sum without entries the text was neutral. G 1 is covered by 1090
  // for missing entries and by 1301 for differing ones.
  sumDiffersFromDetails(controller, "/VGNAnmeldungBE/Summe_BMG_G/VGNAnmeldBE_1301",
                        "VGNAnmeldBE_1301", kG1,
                        "Die Summe der Beträge der Gerätekategorie G 1 stimmt nicht mit den "
                        "Einzelangaben überein.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1302(Controller& controller,
                                                   const ContextIndex&) const {
  sumDiffersFromDetails(controller, "/VGNAnmeldungBE/Summe_BMG_G/VGNAnmeldBE_1302",
                        "VGNAnmeldBE_1302", kG2,
                        "Die Summe der Beträge der Gerätekategorie G 2 stimmt nicht mit den "
                        "Einzelangaben überein.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1303(Controller& controller,
                                                   const ContextIndex&) const {
  // The numbers do not run on from here: 1304 to 1311 belong to the closing stock rules, and the
  // comparison for U 1 continues at 1340.
  sumDiffersFromDetails(controller, "/VGNAnmeldungBE/Summe_BMG_G/VGNAnmeldBE_1303",
                        "VGNAnmeldBE_1303", kG3,
                        "Die Summe der Beträge der Gerätekategorie G 3 stimmt nicht mit den "
                        "Einzelangaben überein.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1340(Controller& controller,
                                                   const ContextIndex&) const {
  // Goes through countDiffersFromDetails, not sumDiffersFromDetails as for G, although the wording
  // of the message is the same apart from the sub-category. The text is thus no guide to which
  // helper a rule needs; U and W take this one.
  countDiffersFromDetails(controller, "/VGNAnmeldungBE/Summe_BMG_U_W/VGNAnmeldBE_1340",
                          "VGNAnmeldBE_1340", kU1,
                          "Die Summe der Beträge der Gerätekategorie U 1 stimmt nicht mit den "
                          "Einzelangaben überein.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1341(Controller& controller,
                                                   const ContextIndex&) const {
  countDiffersFromDetails(controller, "/VGNAnmeldungBE/Summe_BMG_U_W/VGNAnmeldBE_1341",
                          "VGNAnmeldBE_1341", kU2,
                          "Die Summe der Beträge der Gerätekategorie U 2 stimmt nicht mit den "
                          "Einzelangaben überein.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1342(Controller& controller,
                                                   const ContextIndex&) const {
  // The literals break in the middle of the sentence, so the space after "den" has to stay, or the
  // joined text reads "denEinzelangaben".
  countDiffersFromDetails(controller, "/VGNAnmeldungBE/Summe_BMG_U_W/VGNAnmeldBE_1342",
                          "VGNAnmeldBE_1342", kU3,
                          "Die Summe der Beträge der Gerätekategorie U 3 stimmt nicht mit den "
                          "Einzelangaben überein.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1343(Controller& controller,
                                                   const ContextIndex&) const {
  // W 1 is handled exactly as the U sub-categories are, under the same path prefix Summe_BMG_U_W.
  countDiffersFromDetails(controller, "/VGNAnmeldungBE/Summe_BMG_U_W/VGNAnmeldBE_1343",
                          "VGNAnmeldBE_1343", kW1,
                          "Die Summe der Beträge der Gerätekategorie W 1 stimmt nicht mit den "
                          "Einzelangaben überein.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1344(Controller& controller,
                                                   const ContextIndex&) const {
  // The last of the eight comparisons. A further sub-category would need a rule here, one for a
  // sum without entries, and the matching pair among the stock rules.
  countDiffersFromDetails(controller, "/VGNAnmeldungBE/Summe_BMG_U_W/VGNAnmeldBE_1344",
                          "VGNAnmeldBE_1344", kW2,
                          "Die Summe der Beträge der Gerätekategorie W 2 stimmt nicht mit den "
                          "Einzelangaben überein.");
}

}  // namespace vopa_vgnanmeldungbe_2
