// The device entries of the categories G, U and W: each entry's details, a base sum or stock
// development missing where entries of its sub-category are listed, disposals above opening stock
// plus additions, dates after the reference day and exchanged U devices without replacements. The
// rules repeated per sub-category are the forms of DeviceCategories.h over its table.

#include "generated/common/CodeFilter.h"
#include "generated/vgnanmeldungbe_2/DeviceCategories.h"
#include "generated/vgnanmeldungbe_2/R_vopa_vgnanmeldungbe_2.h"

namespace vopa_vgnanmeldungbe_2 {

using namespace vopa::generated;

namespace {

// Binds each rule number to one of the shared check forms: a method makes a single call and holds
// no logic of its own, so a rule's behaviour is decided by the form it calls and the table entry
// or group it passes. The controller goes through to the form every time, while contextIndex is
// handed on by the detail and date rules and stays unnamed in the rest. No state is kept between
// the methods, so they need no order among themselves. The last segment of each path repeats the
// rule code passed beside it, and both have to change together.
constexpr const char* kSiteMissing =
    "Bitte geben Sie den Aufstellort (Firmenname und Anschrift) an.";
// Shared by both device groups, through rules 1006 and 1035, so the wording has to fit G as well
// as U and W devices. The same goes for the site text (1005 and 1034) and the approval number text
// (1007 and 1036).
constexpr const char* kDeviceNumberMissing = "Bitte geben Sie die Gerätenummer ein.";
constexpr const char* kApprovalNumberMissing = "Bitte geben Sie die Zulassungsnummer ein.";
// Passed by the three G sum rules 1014 to 1016. It names no sub-category, so one text serves all
// three, whereas the U and W sum rules bring their own text with the sub-category in it.
constexpr const char* kDetailsWithoutSum =
    "Es wurden Einzelangaben eingegeben die Summe jedoch nicht.";

}  // namespace

// --- Category G ---

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1005(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  // kGroupG stands for the whole device group, so one rule per detail is enough, without the split
  // into kG1, kG2 and kG3 that the sum and stock rules need. The path carries no entry number;
  // contextIndex is the only argument that can tell one device entry from another.
  deviceDetailMissing(controller, contextIndex,
                      "/VGNAnmeldungBE/FeststellungBMG_G/Geraetedaten_G/VGNAnmeldBE_1005",
                      "VGNAnmeldBE_1005", kGroupG, "Aufstellort_G", kSiteMissing);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1006(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  // Group constant, path and field name must all name the same group: Geraetenummer_G here,
  // Geraetenummer_U_W in rule 1035. Path and field are plain strings, so a mixed-up pair still
  // compiles.
  deviceDetailMissing(controller, contextIndex,
                      "/VGNAnmeldungBE/FeststellungBMG_G/Geraetedaten_G/VGNAnmeldBE_1006",
                      "VGNAnmeldBE_1006", kGroupG, "Geraetenummer_G", kDeviceNumberMissing);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1007(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  // Swapping the group suffix is not enough when a path is copied: the G entries sit under
  // FeststellungBMG_G, the U and W entries under Feststellung_BMG_U_W, with an extra underscore
  // after the first word.
  deviceDetailMissing(controller, contextIndex,
                      "/VGNAnmeldungBE/FeststellungBMG_G/Geraetedaten_G/VGNAnmeldBE_1007",
                      "VGNAnmeldBE_1007", kGroupG, "Zulassungsnummer_G", kApprovalNumberMissing);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1008(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  // Rule 1122 looks at the same field for a date in the future; this one covers the date that was
  // not entered. A renamed field has to be changed in both.
  deviceDetailMissing(controller, contextIndex,
                      "/VGNAnmeldungBE/FeststellungBMG_G/Geraetedaten_G/VGNAnmeldBE_1008",
                      "VGNAnmeldBE_1008", kGroupG, "Datum_ZAusdruck_G",
                      "Bitte geben Sie das Datum des Zählwerksausdrucks an.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1009(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  // Printout date, printout number and positive balance are asked for G entries only. The U and W
  // rules have no counterpart to them and ask for the day of installation instead.
  deviceDetailMissing(controller, contextIndex,
                      "/VGNAnmeldungBE/FeststellungBMG_G/Geraetedaten_G/VGNAnmeldBE_1009",
                      "VGNAnmeldBE_1009", kGroupG, "Lfd_Nummer_Ausdruck_G",
                      "Bitte geben Sie die laufende Nummer des Zählwerksausdrucks an.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1010(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  deviceDetailMissing(
      controller, contextIndex, "/VGNAnmeldungBE/FeststellungBMG_G/Geraetedaten_G/VGNAnmeldBE_1010",
      "VGNAnmeldBE_1010", kGroupG, "GKategorie_G", "Bitte wählen Sie die Gerätekategorie aus.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1011(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  // The message is two adjacent literals that the compiler joins into one, so the blank at the end
  // of the first is needed; without it the text would read "ermitteltenpositiven".
  deviceDetailMissing(
      controller, contextIndex, "/VGNAnmeldungBE/FeststellungBMG_G/Geraetedaten_G/VGNAnmeldBE_1011",
      "VGNAnmeldBE_1011", kGroupG, "Positiver_Saldo_G",
      "Bitte geben Sie den auf dem Zählwerksausdruck / den Zählwerksausdrucken ermittelten "
      "positiven Saldo 1 ein.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1014(Controller& controller,
                                                   const ContextIndex&) const {
  // The finding belongs to the sum block Summe_BMG_G of the return and not to a device entry,
  // which is why no contextIndex is passed. The sub-category is chosen by kG1 alone; path and text
  // give no hint of it.
  baseSumMissing(controller, "/VGNAnmeldungBE/Summe_BMG_G/VGNAnmeldBE_1014", "VGNAnmeldBE_1014",
                 kG1, kDetailsWithoutSum);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1015(Controller& controller,
                                                   const ContextIndex&) const {
  baseSumMissing(controller, "/VGNAnmeldungBE/Summe_BMG_G/VGNAnmeldBE_1015", "VGNAnmeldBE_1015",
                 kG2, kDetailsWithoutSum);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1016(Controller& controller,
                                                   const ContextIndex&) const {
  baseSumMissing(controller, "/VGNAnmeldungBE/Summe_BMG_G/VGNAnmeldBE_1016", "VGNAnmeldBE_1016",
                 kG3, kDetailsWithoutSum);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1018(Controller& controller,
                                                   const ContextIndex&) const {
  // Stock rules are numbered in steps of five per sub-category, and the disposals rule of the same
  // sub-category lies three higher. For G 3 that gives 1018 + 2 * 5 = 1028 here and 1028 + 3 =
  // 1031 for the disposals.
  stockIncomplete(controller, "/VGNAnmeldungBE/Bestandsentwicklung_G/VGNAnmeldBE_1018",
                  "VGNAnmeldBE_1018", kG1);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1023(Controller& controller,
                                                   const ContextIndex&) const {
  // No message is passed, unlike in the sum rules, so the wording of a stock finding cannot be
  // changed in this method.
  stockIncomplete(controller, "/VGNAnmeldungBE/Bestandsentwicklung_G/VGNAnmeldBE_1023",
                  "VGNAnmeldBE_1023", kG2);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1028(Controller& controller,
                                                   const ContextIndex&) const {
  stockIncomplete(controller, "/VGNAnmeldungBE/Bestandsentwicklung_G/VGNAnmeldBE_1028",
                  "VGNAnmeldBE_1028", kG3);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1021(Controller& controller,
                                                   const ContextIndex&) const {
  // Shares the block Bestandsentwicklung_G with rule 1018 but is a separate call with its own
  // code, so neither rule relies on the other having run first.
  disposalsAboveStock(controller, "/VGNAnmeldungBE/Bestandsentwicklung_G/VGNAnmeldBE_1021",
                      "VGNAnmeldBE_1021", kG1);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1026(Controller& controller,
                                                   const ContextIndex&) const {
  disposalsAboveStock(controller, "/VGNAnmeldungBE/Bestandsentwicklung_G/VGNAnmeldBE_1026",
                      "VGNAnmeldBE_1026", kG2);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1031(Controller& controller,
                                                   const ContextIndex&) const {
  disposalsAboveStock(controller, "/VGNAnmeldungBE/Bestandsentwicklung_G/VGNAnmeldBE_1031",
                      "VGNAnmeldBE_1031", kG3);
}

// --- Categories U and W ---

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1034(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  // U and W devices share one list of entries and one group constant, so the five detail rules
  // from here to 1038 cover both categories at once. The split into U and W begins with the sum
  // rules.
  deviceDetailMissing(controller, contextIndex,
                      "/VGNAnmeldungBE/Feststellung_BMG_U_W/Geraetedaten_U_W/VGNAnmeldBE_1034",
                      "VGNAnmeldBE_1034", kGroupUW, "Aufstellort_U_W", kSiteMissing);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1035(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  deviceDetailMissing(controller, contextIndex,
                      "/VGNAnmeldungBE/Feststellung_BMG_U_W/Geraetedaten_U_W/VGNAnmeldBE_1035",
                      "VGNAnmeldBE_1035", kGroupUW, "Geraetenummer_U_W", kDeviceNumberMissing);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1036(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  deviceDetailMissing(controller, contextIndex,
                      "/VGNAnmeldungBE/Feststellung_BMG_U_W/Geraetedaten_U_W/VGNAnmeldBE_1036",
                      "VGNAnmeldBE_1036", kGroupUW, "Zulassungsnummer_U_W", kApprovalNumberMissing);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1037(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  // Tag_Aufstellung carries no _U_W suffix, unlike the site, number, approval and category fields
  // of the same entries. Rule 1123 checks this field for a day in the future.
  deviceDetailMissing(controller, contextIndex,
                      "/VGNAnmeldungBE/Feststellung_BMG_U_W/Geraetedaten_U_W/VGNAnmeldBE_1037",
                      "VGNAnmeldBE_1037", kGroupUW, "Tag_Aufstellung",
                      "Bitte geben Sie den Tag der ersten Aufstellung ein.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1038(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  // The category field of the U and W entries, the counterpart of GKategorie_G in rule 1010, with
  // a message of its own.
  deviceDetailMissing(controller, contextIndex,
                      "/VGNAnmeldungBE/Feststellung_BMG_U_W/Geraetedaten_U_W/VGNAnmeldBE_1038",
                      "VGNAnmeldBE_1038", kGroupUW, "GKategorie_U_W",
                      "Bitte geben Sie die Gerätekategorie an.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1043(Controller& controller,
                                                   const ContextIndex&) const {
  // The three U sums go through uBaseSumMissing, while G and W use baseSumMissing; the two are not
  // interchangeable just because their arguments look alike. The doubled "der der" in the text is
  // correct German: the first article belongs to the machines, the second to "Besteuerung".
  uBaseSumMissing(controller, "/VGNAnmeldungBE/Summe_BMG_U_W/VGNAnmeldBE_1043", "VGNAnmeldBE_1043",
                  kU1,
                  "Bitte geben Sie die Anzahl der der Besteuerung zu unterwerfenden "
                  "Unterhaltungsspielautomaten U 1 im Anmeldungszeitraum ein.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1044(Controller& controller,
                                                   const ContextIndex&) const {
  // The sub-category appears twice, as kU2 and as "U 2" inside the text. Nothing ties the two
  // together, so a copied rule needs both adjusted.
  uBaseSumMissing(controller, "/VGNAnmeldungBE/Summe_BMG_U_W/VGNAnmeldBE_1044", "VGNAnmeldBE_1044",
                  kU2,
                  "Bitte geben Sie die Anzahl der der Besteuerung zu unterwerfenden "
                  "Unterhaltungsspielautomaten U 2 im Anmeldungszeitraum ein.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1045(Controller& controller,
                                                   const ContextIndex&) const {
  uBaseSumMissing(controller, "/VGNAnmeldungBE/Summe_BMG_U_W/VGNAnmeldBE_1045", "VGNAnmeldBE_1045",
                  kU3,
                  "Bitte geben Sie die Anzahl der der Besteuerung zu unterwerfenden "
                  "Unterhaltungsspielautomaten U 3 im Anmeldungszeitraum ein.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1046(Controller& controller,
                                                   const ContextIndex&) const {
  // W devices return to the general form used for G, but with a text naming the sub-category. The
  // code continues the U numbers, so 1043 to 1047 run through U 1, U 2, U 3, W 1 and W 2 in that
  // order.
  baseSumMissing(controller, "/VGNAnmeldungBE/Summe_BMG_U_W/VGNAnmeldBE_1046", "VGNAnmeldBE_1046",
                 kW1,
                 "Bitte geben Sie die Anzahl der der Besteuerung zu unterwerfenden "
                 "Warengewinnspielautomaten W 1 im Anmeldungszeitraum ein.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1047(Controller& controller,
                                                   const ContextIndex&) const {
  baseSumMissing(controller, "/VGNAnmeldungBE/Summe_BMG_U_W/VGNAnmeldBE_1047", "VGNAnmeldBE_1047",
                 kW2,
                 "Bitte geben Sie die Anzahl der der Besteuerung zu unterwerfenden "
                 "Warengewinnspielautomaten W 2 im Anmeldungszeitraum ein.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1049(Controller& controller,
                                                   const ContextIndex&) const {
  // The numbering by fives holds here too, across the change from U to W: W 2 is the fifth
  // sub-category, so its stock rule is 1049 + 4 * 5 = 1069 and its disposals rule 1072.
  stockIncomplete(controller, "/VGNAnmeldungBE/Bestandsentwicklung_U_W/VGNAnmeldBE_1049",
                  "VGNAnmeldBE_1049", kU1);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1054(Controller& controller,
                                                   const ContextIndex&) const {
  stockIncomplete(controller, "/VGNAnmeldungBE/Bestandsentwicklung_U_W/VGNAnmeldBE_1054",
                  "VGNAnmeldBE_1054", kU2);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1059(Controller& controller,
                                                   const ContextIndex&) const {
  stockIncomplete(controller, "/VGNAnmeldungBE/Bestandsentwicklung_U_W/VGNAnmeldBE_1059",
                  "VGNAnmeldBE_1059", kU3);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1064(Controller& controller,
                                                   const ContextIndex&) const {
  stockIncomplete(controller, "/VGNAnmeldungBE/Bestandsentwicklung_U_W/VGNAnmeldBE_1064",
                  "VGNAnmeldBE_1064", kW1);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1069(Controller& controller,
                                                   const ContextIndex&) const {
  stockIncomplete(controller, "/VGNAnmeldungBE/Bestandsentwicklung_U_W/VGNAnmeldBE_1069",
                  "VGNAnmeldBE_1069", kW2);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1052(Controller& controller,
                                                   const ContextIndex&) const {
  // U and W share the block Bestandsentwicklung_U_W, so the paths of these five rules differ only
  // in the rule code, and the table entry decides whose stock is examined.
  disposalsAboveStock(controller, "/VGNAnmeldungBE/Bestandsentwicklung_U_W/VGNAnmeldBE_1052",
                      "VGNAnmeldBE_1052", kU1);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1057(Controller& controller,
                                                   const ContextIndex&) const {
  disposalsAboveStock(controller, "/VGNAnmeldungBE/Bestandsentwicklung_U_W/VGNAnmeldBE_1057",
                      "VGNAnmeldBE_1057", kU2);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1062(Controller& controller,
                                                   const ContextIndex&) const {
  disposalsAboveStock(controller, "/VGNAnmeldungBE/Bestandsentwicklung_U_W/VGNAnmeldBE_1062",
                      "VGNAnmeldBE_1062", kU3);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1067(Controller& controller,
                                                   const ContextIndex&) const {
  disposalsAboveStock(controller, "/VGNAnmeldungBE/Bestandsentwicklung_U_W/VGNAnmeldBE_1067",
                      "VGNAnmeldBE_1067", kW1);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1072(Controller& controller,
                                                   const ContextIndex&) const {
  disposalsAboveStock(controller, "/VGNAnmeldungBE/Bestandsentwicklung_U_W/VGNAnmeldBE_1072",
                      "VGNAnmeldBE_1072", kW2);
}

// --- Dates in the future ---

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1122(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  // No group constant is passed here: path, field name and contextIndex are all that point to the
  // date. The field name must therefore be the one used inside the G entries.
  dateInFuture(controller, contextIndex,
               "/VGNAnmeldungBE/FeststellungBMG_G/Geraetedaten_G/VGNAnmeldBE_1122",
               "VGNAnmeldBE_1122", "Datum_ZAusdruck_G",
               "Das Datum des Zählwerksausdrucks liegt in der Zukunft.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1123(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  dateInFuture(controller, contextIndex,
               "/VGNAnmeldungBE/Feststellung_BMG_U_W/Geraetedaten_U_W/VGNAnmeldBE_1123",
               "VGNAnmeldBE_1123", "Tag_Aufstellung",
               "Der Tag der Aufstellung liegt in der Zukunft.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1124(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  // The day of removal has no rule among the missing details above, so none of them demands it.
  // This rule and 1123 each receive a single field, so neither compares the day of removal with
  // the day of installation.
  dateInFuture(controller, contextIndex,
               "/VGNAnmeldungBE/Feststellung_BMG_U_W/Geraetedaten_U_W/VGNAnmeldBE_1124",
               "VGNAnmeldBE_1124", "Tag_Entfernung",
               "Der Tag der Entfernung liegt in der Zukunft.");
}

// --- Exchanged U devices without their replacements ---

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1125(Controller& controller,
                                                   const ContextIndex&) const {
  // The path ends directly under Feststellung_BMG_U_W, one level above the Geraetedaten_U_W of the
  // detail rules, and no contextIndex is passed: the rule concerns the sub-category's entries
  // together and not a single one. There is no such rule for W.
  replacementsMissing(controller, "/VGNAnmeldungBE/Feststellung_BMG_U_W/VGNAnmeldBE_1125",
                      "VGNAnmeldBE_1125", kU1);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1126(Controller& controller,
                                                   const ContextIndex&) const {
  replacementsMissing(controller, "/VGNAnmeldungBE/Feststellung_BMG_U_W/VGNAnmeldBE_1126",
                      "VGNAnmeldBE_1126", kU2);
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1127(Controller& controller,
                                                   const ContextIndex&) const {
  replacementsMissing(controller, "/VGNAnmeldungBE/Feststellung_BMG_U_W/VGNAnmeldBE_1127",
                      "VGNAnmeldBE_1127", kU3);
}

}  // namespace vopa_vgnanmeldungbe_2
