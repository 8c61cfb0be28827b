// Stock development without declared devices, and the exchange mark on a W device.

#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/vgnanmeldungbe_2/DeviceCategories.h"
#include "generated/vgnanmeldungbe_2/R_vopa_vgnanmeldungbe_2.h"

namespace vopa_vgnanmeldungbe_2 {

using namespace vopa::generated;

namespace {

// The message of the stock rules, with the sub-category and the name of its devices' block.
std::string notDeclared(const char* category, const char* devices) {
  // The first operand has to be a std::string: two plain character pointers cannot be added, and
  // from there on each + yields a string. With "G 1" and kMoneyDevices the text reads "... zur
  // Gerätekategorie G 1 vorgenommen. ... zu Geldgewinnspielautomaten wurden diese Automaten nicht
  // erklärt. ...".
  return std::string(
             "Sie haben unter Gerätebestandsentwicklung Eintragungen zur Gerätekategorie ") +
         category +
         " vorgenommen. Unter Feststellung der Bemessungsgrundlagen und Gerätedaten zu " + devices +
         " wurden diese Automaten nicht erklärt. Bitte korrigieren Sie Ihre Angaben.";
}

// Stands after "zu" in the message, so a replacement must be a German dative plural. The three G
// rules use it.
constexpr const char* kMoneyDevices = "Geldgewinnspielautomaten";
// Names both kinds of device at once, and the U and W rules alike use it; their stock figures also
// share the one block Bestandsentwicklung_U_W.
constexpr const char* kOtherDevices = "Unterhaltungs- und Warengewinnspielautomaten";

}  // namespace

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1098(Controller& controller,
                                                   const ContextIndex&) const {
  // Built on the first call and kept until the program ends, so the pointer from c_str() stays
  // valid after the rule returns. A plain local string would take the text with it. Since C++11
  // the initialisation of a local static is also guarded against concurrent first calls.
  static const std::string message = notDeclared("G 1", kMoneyDevices);
  // Three arguments must name the same sub-category, here G 1: the text, kG1 and the field
  // Bestandsentwicklung_G1_AB. The compiler would not notice a mismatch. The rule's number also
  // stands twice, at the end of the path and by itself, and has to agree.
  stockWithoutDevices(controller, "/VGNAnmeldungBE/Bestandsentwicklung_G/VGNAnmeldBE_1098",
                      "VGNAnmeldBE_1098", kG1, "Bestandsentwicklung_G1_AB", message.c_str());
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1099(Controller& controller,
                                                   const ContextIndex&) const {
  static const std::string message = notDeclared("G 2", kMoneyDevices);
  stockWithoutDevices(controller, "/VGNAnmeldungBE/Bestandsentwicklung_G/VGNAnmeldBE_1099",
                      "VGNAnmeldBE_1099", kG2, "Bestandsentwicklung_G2_AB", message.c_str());
}

// The last G rule of this group. Number 1101 does not continue the series: it is the exchange rule
// further down, and the U sub-categories start at 1102.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1100(Controller& controller,
                                                   const ContextIndex&) const {
  static const std::string message = notDeclared("G 3", kMoneyDevices);
  stockWithoutDevices(controller, "/VGNAnmeldungBE/Bestandsentwicklung_G/VGNAnmeldBE_1100",
                      "VGNAnmeldBE_1100", kG3, "Bestandsentwicklung_G3_AB", message.c_str());
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1102(Controller& controller,
                                                   const ContextIndex&) const {
  static const std::string message = notDeclared("U 1", kOtherDevices);
  // From U 1 on, the field handed over ends in _EB, where the G rules hand over one ending in _AB,
  // and the rule's path changes to the U_W block. A G rule is therefore no template for these
  // without changing both.
  stockWithoutDevices(controller, "/VGNAnmeldungBE/Bestandsentwicklung_U_W/VGNAnmeldBE_1102",
                      "VGNAnmeldBE_1102", kU1, "Bestandsentwicklung_U1_EB", message.c_str());
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1103(Controller& controller,
                                                   const ContextIndex&) const {
  static const std::string message = notDeclared("U 2", kOtherDevices);
  stockWithoutDevices(controller, "/VGNAnmeldungBE/Bestandsentwicklung_U_W/VGNAnmeldBE_1103",
                      "VGNAnmeldBE_1103", kU2, "Bestandsentwicklung_U2_EB", message.c_str());
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1104(Controller& controller,
                                                   const ContextIndex&) const {
  static const std::string message = notDeclared("U 3", kOtherDevices);
  stockWithoutDevices(controller, "/VGNAnmeldungBE/Bestandsentwicklung_U_W/VGNAnmeldBE_1104",
                      "VGNAnmeldBE_1104", kU3, "Bestandsentwicklung_U3_EB", message.c_str());
}

// The W sub-categories follow U 3 in the same block and with the same device text; just the
// category and its field change.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1105(Controller& controller,
                                                   const ContextIndex&) const {
  static const std::string message = notDeclared("W 1", kOtherDevices);
  stockWithoutDevices(controller, "/VGNAnmeldungBE/Bestandsentwicklung_U_W/VGNAnmeldBE_1105",
                      "VGNAnmeldBE_1105", kW1, "Bestandsentwicklung_W1_EB", message.c_str());
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1106(Controller& controller,
                                                   const ContextIndex&) const {
  static const std::string message = notDeclared("W 2", kOtherDevices);
  stockWithoutDevices(controller, "/VGNAnmeldungBE/Bestandsentwicklung_U_W/VGNAnmeldBE_1106",
                      "VGNAnmeldBE_1106", kW2, "Bestandsentwicklung_W2_EB", message.c_str());
}

// Needs the context index, which the other rules of the group leave unnamed: it is passed on to
// bounded. The rule is also written out here instead of going through a helper shared by
// sub-category, as it tests fields of a single device row.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1101(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  // Has to outlive the check below, because both reference lists are obtained from it and the
  // condition captures them by reference.
  RuleScope rule(controller,
                 "/VGNAnmeldungBE/Feststellung_BMG_U_W/Geraetedaten_U_W/VGNAnmeldBE_1101", kFehler);
  // Comes before the field references are set up, and a false result ends the rule without any
  // message.
  if (!rule.bounded({-2, 1, 1, 1, 1}, {Bound{2, 100}}, contextIndex)) return;
  // The -1 in the fourth place falls on Geraetedaten_U_W, the device row. Both fields carry it
  // there, so that for one iteration state mark and category belong to the same device; different
  // places would mix rows.
  const FieldReference exchanged = field("Austausch_U", {-2, 1, 1, -1, 1});
  const FieldReference category = field("GKategorie_U_W", {-2, 1, 1, -1, 1});
  const RefList& exchangedL = rule.refs(exchanged);
  const RefList& categoryL = rule.refs(category);
  rule.check("GKategorie_U_W", "VGNAnmeldBE_1101",
             "Die Angabe, dass der Spielautomat innerhalb eines Kalendermonats ausgetauscht wurde, "
             "ist nur bei Automaten der Kategorie U 1, U 2 oder U 3 zulässig. Sie haben die "
             "Gerätekategorie W 1 oder W 2 ausgewählt. Bitte korrigieren Sie Ihre Eingabe.",
             [&](const IterationState& s) {
               // True only if all three conditions hold. An exchange mark with category "4" is
               // reported; the same mark with a category other than "4" and "5", or with none, is
               // not. The codes "4" and "5" are the ones the message calls W 1 and W 2. The
               // presence tests come first, so && skips the comparison when a field is missing.
               return holds(controller.isPresent(s, exchangedL)) &&
                      holds(controller.isPresent(s, categoryL)) &&
                      holds(controller.isOneOf(s, category, "4", "5"));
             });
}

// --- The closing stock ---

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1304(Controller& controller,
                                                   const ContextIndex&) const {
  // No text is passed, unlike for the stock rules above. For G 1 to G 3 the guard is
  // openingAndDisposals.
  closingStockWrong(controller, "/VGNAnmeldungBE/Bestandsentwicklung_G/VGNAnmeldBE_1304",
                    "VGNAnmeldBE_1304", kG1, StockGuard::openingAndDisposals);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1305(Controller& controller,
                                                   const ContextIndex&) const {
  closingStockWrong(controller, "/VGNAnmeldungBE/Bestandsentwicklung_G/VGNAnmeldBE_1305",
                    "VGNAnmeldBE_1305", kG2, StockGuard::openingAndDisposals);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1306(Controller& controller,
                                                   const ContextIndex&) const {
  closingStockWrong(controller, "/VGNAnmeldungBE/Bestandsentwicklung_G/VGNAnmeldBE_1306",
                    "VGNAnmeldBE_1306", kG3, StockGuard::openingAndDisposals);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1307(Controller& controller,
                                                   const ContextIndex&) const {
  // The guard changes to anyFigure with the U and W block. It goes with the block, not with the
  // single sub-category, so a rule moved or copied between the blocks needs the other guard.
  closingStockWrong(controller, "/VGNAnmeldungBE/Bestandsentwicklung_U_W/VGNAnmeldBE_1307",
                    "VGNAnmeldBE_1307", kU1, StockGuard::anyFigure);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1308(Controller& controller,
                                                   const ContextIndex&) const {
  closingStockWrong(controller, "/VGNAnmeldungBE/Bestandsentwicklung_U_W/VGNAnmeldBE_1308",
                    "VGNAnmeldBE_1308", kU2, StockGuard::anyFigure);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1309(Controller& controller,
                                                   const ContextIndex&) const {
  closingStockWrong(controller, "/VGNAnmeldungBE/Bestandsentwicklung_U_W/VGNAnmeldBE_1309",
                    "VGNAnmeldBE_1309", kU3, StockGuard::anyFigure);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1310(Controller& controller,
                                                   const ContextIndex&) const {
  // W 1 keeps the guard of the U rules, as its figures lie in the same block.
  closingStockWrong(controller, "/VGNAnmeldungBE/Bestandsentwicklung_U_W/VGNAnmeldBE_1310",
                    "VGNAnmeldBE_1310", kW1, StockGuard::anyFigure);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1311(Controller& controller,
                                                   const ContextIndex&) const {
  closingStockWrong(controller, "/VGNAnmeldungBE/Bestandsentwicklung_U_W/VGNAnmeldBE_1311",
                    "VGNAnmeldBE_1311", kW2, StockGuard::anyFigure);
}

}  // namespace vopa_vgnanmeldungbe_2
