// The set-up places and devices of the schedules: every existing place states its address, every
// device of schedule A1 its takings, tax and approval number, every place of schedules A2 to A7 a
// set-up date for one of its devices, and no device is removed before it was set up. Each rule
// visits the existing places (up to the 50th) and devices (up to the 100th) of its schedule,
// gated by the context index.

#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/vgnanmeldunghb_2/R_vopa_vgnanmeldunghb_2.h"
#include "generated/vgnanmeldunghb_2/Schedules.h"

namespace vopa_vgnanmeldunghb_2 {

using kalvorrules_54_0::MainValidatorController;
using namespace vopa::generated;
using Test = PresenceRule::Test;

namespace {

// The first number ties the bound to the place position and the second is the last place visited.
// The 50 equals the limit of the place containers in the container table, and the two have to
// change together.
constexpr Bound kPlaces{1, 50};
// Second level, the device within a place. placeWithoutSetUpDate writes its own range of 1 to 100
// and does not use this constant, so a new device limit has to be entered in both.
constexpr Bound kDevices{2, 100};

// One wording for all seven schedules, used by rule 1003 and rules 1047 to 1052.
constexpr const char* kAddressMissing = "Bitte geben Sie die Anschrift des Aufstellorts an.";
constexpr const char* kRemovalBeforeSetUp =
    "Das Datum der Herausnahme kann nicht vor dem Datum der Aufstellung liegen.";

// An existing set-up place of schedule n without its address.
void placeWithoutAddress(MainValidatorController& c, const ContextIndex& k, const char* path,
                         const char* ruleId, int n) {
  const Schedule& a = schedule(n);
  // Both conditions have to hold for a finding, and the -1 in each stands for the place currently
  // visited. With places 1 and 2 existing and an address on place 1 alone, place 2 is reported.
  // Without the isFilled test, each unused position up to 50 would count as a place lacking its
  // address.
  checkPresence(c, k,
                {path,
                 kFehler,
                 a.address,
                 ruleId,
                 kAddressMissing,
                 {-2, 1, 1, 1},
                 {kPlaces},
                 {{Test::isFilled, {{a.place, {-2, 1, -1}}}},
                  {Test::isAbsent, {{a.address, {-2, 1, -1, 1}}}}}});
}

// An existing set-up place of schedule n (2 to 7) none of whose devices 1 to 100 states a set-up
// date; reported on the place's address.
void placeWithoutSetUpDate(MainValidatorController& c, const ContextIndex& k, const char* path,
                           const char* ruleId, int n, const char* message) {
  const Schedule& a = schedule(n);
  // Only the place is iterated; the devices are covered by a range inside the isAbsent test. That
  // gives one finding per place and not one per device: a place with three undated devices is
  // reported once, and a place where one of the three is dated is not reported at all.
  checkPresence(c, k,
                {path,
                 kFehler,
                 a.address,
                 ruleId,
                 message,
                 {-2, 1, 1, 1},
                 {kPlaces},
                 {{Test::isFilled, {{a.place, {-2, 1, -1}}}},
                  {Test::isAbsent, {{a.setUp, {-2, 1, -1, range(1, 100), 1}}}}}});
}

// A device of schedule n (2 to 7) with both dates whose set-up date lies after its removal date;
// reported on the set-up date.
void removedBeforeSetUp(MainValidatorController& c, const ContextIndex& k, const char* path,
                        const char* ruleId, int n) {
  const Schedule& a = schedule(n);
  RuleScope rule(c, path, kFehler);
  // Visits each device separately, unlike the place helpers above, and leaves early when bounded
  // returns false.
  if (!rule.bounded({-2, 1, 1, 1, 1}, {kPlaces, kDevices}, k)) return;
  const FieldReference setUp = field(a.setUp, {-2, 1, -1, -1, 1});
  const FieldReference removal = field(a.removal, {-2, 1, -1, -1, 1});
  // Both dates go into one list, so a single isPresent test demands the two together. A device
  // still in use, with a set-up date and no removal date, is passed over.
  const RefList& datesL = rule.refs(setUp, removal);
  rule.check(a.setUp, ruleId, kRemovalBeforeSetUp, [&](const IterationState& s) {
    // This has to stay ahead of the two getDateValue calls, so that no date is read from an empty
    // field.
    if (!holds(c.isPresent(s, datesL))) return false;
    const IXUDate removed = c.getDateValue(s, removal);
    const IXUDate setUpOn = c.getDateValue(s, setUp);
    // Strictly greater, so removal on the day of set-up is allowed: set up on 5 March and removed
    // on 5 March passes, removed on 4 March is reported.
    return holds(c.compareDates(OP_GREATER, setUpOn, removed));
  });
}

}  // namespace

// Schedule A1 gets its address test here and its device test in 1004. The helpers that read a
// set-up or removal date are called for schedules 2 to 7 alone.
void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1003(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  placeWithoutAddress(controller, contextIndex,
                      "/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk/VGNAnmeld_HB_1003", "VGNAnmeld_HB_1003",
                      1);
}

// The report names the takings also when only the tax or the approval number is missing.
void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1004(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // isAnyAbsent is met as soon as one of the three fields is missing, so a device with takings and
  // tax but no Zulassungsnummer is reported. The first condition limits this to devices that
  // exist; its reference has four positions because it names the container, while the fields
  // inside it have five. The fields are spelled out here instead of being read from the schedule's
  // row.
  checkPresence(
      controller, contextIndex,
      {"/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk/Geraet/VGNAnmeld_HB_1004",
       kFehler,
       "Einspielergebnis",
       "VGNAnmeld_HB_1004",
       "Bitte machen Sie Angaben zum Einspielergebnis, zur aus den Geräten ermittelten "
       "Vergnügungssteuer und zur Zulassungsnummer.",
       {-2, 1, 1, 1, 1},
       {kPlaces, kDevices},
       {{Test::isFilled, {{"/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk/Geraet", {-2, 1, -1, -1}}}},
        {Test::isAnyAbsent,
         {{"Einspielergebnis", {-2, 1, -1, -1, 1}},
          {"Vergnuegungssteuer_Geraet", {-2, 1, -1, -1, 1}},
          {"Zulassungsnummer", {-2, 1, -1, -1, 1}}}}}});
}

// --- A set-up date at each place of schedules A2 to A7; 1005 and 1006 word it apart ---

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1005(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // One dated device is enough for a place to pass. Any undated device beside it draws no finding
  // here and is also left out of the count in rule 1312, which can then show up as a difference in
  // the total.
  placeWithoutSetUpDate(
      controller, contextIndex, "/VGNAnmeldungHBA2/GSG_ohne_Zaehlwerk/VGNAnmeld_HB_1005",
      "VGNAnmeld_HB_1005", 2, "Bitte machen Sie Angaben zum Datum der Aufstellung.");
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1006(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // The path ends at the place container and not at Geraet, in keeping with the helper, which
  // iterates places only.
  placeWithoutSetUpDate(
      controller, contextIndex, "/VGNAnmeldungHBA3/GSG_ohne_Zaehlwerk_sonstig/VGNAnmeld_HB_1006",
      "VGNAnmeld_HB_1006", 3, "Bitte machen Sie Angaben zum Datum der Aufstellung.");
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1007(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // The wording switches to Aufstellungsdatum from this rule on, which is why the message is a
  // parameter and not a shared constant as for the address.
  placeWithoutSetUpDate(controller, contextIndex,
                        "/VGNAnmeldungHBA4/GSG_ohne_Gewinn/VGNAnmeld_HB_1007", "VGNAnmeld_HB_1007",
                        4, "Bitte machen Sie Angaben zum Aufstellungsdatum.");
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1008(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  placeWithoutSetUpDate(controller, contextIndex,
                        "/VGNAnmeldungHBA5/GSG_ohne_Gewinn_sonstig/VGNAnmeld_HB_1008",
                        "VGNAnmeld_HB_1008", 5, "Bitte machen Sie Angaben zum Aufstellungsdatum.");
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1009(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // The container name in the path is specific to each schedule and has to match the place
  // container of schedule n; the path is a literal that does not follow n by itself.
  placeWithoutSetUpDate(controller, contextIndex,
                        "/VGNAnmeldungHBA6/Gewaltverherrlichende_Geraete/VGNAnmeld_HB_1009",
                        "VGNAnmeld_HB_1009", 6, "Bitte machen Sie Angaben zum Aufstellungsdatum.");
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1010(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  placeWithoutSetUpDate(controller, contextIndex,
                        "/VGNAnmeldungHBA7/Musikautomaten/VGNAnmeld_HB_1010", "VGNAnmeld_HB_1010",
                        7, "Bitte machen Sie Angaben zum Aufstellungsdatum.");
}

// --- Removal not before set-up, schedules A2 to A7 ---

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1029(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // The path now includes Geraet, because the finding belongs to a single device. Two devices of
  // one place with reversed dates are two separate violations.
  removedBeforeSetUp(controller, contextIndex,
                     "/VGNAnmeldungHBA2/GSG_ohne_Zaehlwerk/Geraet/VGNAnmeld_HB_1029",
                     "VGNAnmeld_HB_1029", 2);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1030(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  removedBeforeSetUp(controller, contextIndex,
                     "/VGNAnmeldungHBA3/GSG_ohne_Zaehlwerk_sonstig/Geraet/VGNAnmeld_HB_1030",
                     "VGNAnmeld_HB_1030", 3);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1031(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // A removal date without a set-up date is not caught by this rule, since both dates are
  // required. Rule 1007 notices it only if no other device of the place is dated.
  removedBeforeSetUp(controller, contextIndex,
                     "/VGNAnmeldungHBA4/GSG_ohne_Gewinn/Geraet/VGNAnmeld_HB_1031",
                     "VGNAnmeld_HB_1031", 4);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1032(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  removedBeforeSetUp(controller, contextIndex,
                     "/VGNAnmeldungHBA5/GSG_ohne_Gewinn_sonstig/Geraet/VGNAnmeld_HB_1032",
                     "VGNAnmeld_HB_1032", 5);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1033(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  removedBeforeSetUp(controller, contextIndex,
                     "/VGNAnmeldungHBA6/Gewaltverherrlichende_Geraete/Geraet/VGNAnmeld_HB_1033",
                     "VGNAnmeld_HB_1033", 6);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1034(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // Does not affect the total: a device whose dates are reversed still has a set-up date and is
  // counted by rule 1317.
  removedBeforeSetUp(controller, contextIndex,
                     "/VGNAnmeldungHBA7/Musikautomaten/Geraet/VGNAnmeld_HB_1034",
                     "VGNAnmeld_HB_1034", 7);
}

// --- The address of each place, schedules A2 to A7 (A1: rule 1003) ---

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1047(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // Rule 1005 reports on the same address field, so a place of schedule A2 with neither address
  // nor any set-up date meets the conditions of both rules and can carry two messages there.
  placeWithoutAddress(controller, contextIndex,
                      "/VGNAnmeldungHBA2/GSG_ohne_Zaehlwerk/VGNAnmeld_HB_1047", "VGNAnmeld_HB_1047",
                      2);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1048(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  placeWithoutAddress(controller, contextIndex,
                      "/VGNAnmeldungHBA3/GSG_ohne_Zaehlwerk_sonstig/VGNAnmeld_HB_1048",
                      "VGNAnmeld_HB_1048", 3);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1049(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // Existence of the place is decided by its container being filled, so entering a device without
  // an address is enough to make the place subject to this rule.
  placeWithoutAddress(controller, contextIndex,
                      "/VGNAnmeldungHBA4/GSG_ohne_Gewinn/VGNAnmeld_HB_1049", "VGNAnmeld_HB_1049",
                      4);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1050(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  placeWithoutAddress(controller, contextIndex,
                      "/VGNAnmeldungHBA5/GSG_ohne_Gewinn_sonstig/VGNAnmeld_HB_1050",
                      "VGNAnmeld_HB_1050", 5);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1051(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  placeWithoutAddress(controller, contextIndex,
                      "/VGNAnmeldungHBA6/Gewaltverherrlichende_Geraete/VGNAnmeld_HB_1051",
                      "VGNAnmeld_HB_1051", 6);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1052(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // Last of the address rules; a further schedule would need its own row for schedule(n) as well
  // as its own rule here.
  placeWithoutAddress(controller, contextIndex,
                      "/VGNAnmeldungHBA7/Musikautomaten/VGNAnmeld_HB_1052", "VGNAnmeld_HB_1052", 7);
}

}  // namespace vopa_vgnanmeldunghb_2
