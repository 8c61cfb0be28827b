// Sums stated on one side but not on the other, by presence alone: a schedule's tax on the return
// and on the schedule (1011 to 1024), the total of the return and its single sums (1025, 1026),
// and a schedule's total and its device entries (1027, 1028, 1035 to 1046). No amount is
// compared; every rule has one state and reads no context index.

#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/vgnanmeldunghb_2/R_vopa_vgnanmeldunghb_2.h"
#include "generated/vgnanmeldunghb_2/Schedules.h"

namespace vopa_vgnanmeldunghb_2 {

using kalvorrules_54_0::MainValidatorController;
using namespace vopa::generated;
using Test = PresenceRule::Test;

namespace {

// Shared by the seven rules with odd numbers from 1011 to 1023, which pass onReturn as true.
constexpr const char* kOnReturnOnly =
    "Die Summe der Vergnügungssteuer wurde auf der Anmeldung angegeben, auf der Anlage jedoch "
    "nicht.";
// The counterpart for the seven rules with even numbers from 1012 to 1024. statedOnOneSide picks
// between the two texts itself, so those rules pass no message.
constexpr const char* kOnScheduleOnly =
    "Die Summe der Vergnügungssteuer wurde auf der Anlage angegeben, auf der Anmeldung jedoch "
    "nicht.";
// Used for A2 to A7 only, by the odd rules from 1035 to 1045. The rules of A1 pass their own
// wording.
constexpr const char* kTotalWithoutDevices =
    "Es wurde die Summe der Vergnügungssteuer angegeben, es fehlen jedoch Angaben zum Gerät.";
// Goes with totalGiven = false, in the even rules from 1036 to 1046. Here the caller chooses the
// text, and nothing checks that it suits the flag.
constexpr const char* kDevicesWithoutTotal =
    "Es wurden Angaben zum Gerät gemacht, es fehlt jedoch die Summe der Vergnügungssteuer.";

// Schedule n's tax stated on the return and not on the schedule (onReturn), or the reverse;
// reported on the return's field either way.
void statedOnOneSide(MainValidatorController& c, const ContextIndex& k, const char* path,
                     const char* ruleId, int n, bool onReturn) {
  // The lookup takes n - 1 as the array index without a range check, so n must lie between 1 and
  // 7. For n = 3 it yields the entry whose onReturn is "A3" and whose total is
  // "Vergnuegungssteuer_Summe_A3".
  const Schedule& a = schedule(n);
  // One flag turns the message and both tests around together. With onReturn true the error needs
  // the return's field present and the schedule's total absent; with false it needs the reverse.
  // If both are stated or both are missing, one of the two conditions fails in either variant and
  // nothing is reported. The index lists differ in length because the return's field lies one
  // container deeper than the schedule's total.
  checkPresence(c, k,
                {path,
                 kFehler,
                 a.onReturn,
                 ruleId,
                 onReturn ? kOnReturnOnly : kOnScheduleOnly,
                 {-2, 1, 1, 1, 1},
                 {},
                 {{onReturn ? Test::isPresent : Test::isAbsent, {{a.onReturn, {-2, 1, 1, 1, 1}}}},
                  {onReturn ? Test::isAbsent : Test::isPresent, {{a.total, {-2, 1, 1, 1}}}}}});
}

// Schedule n's total without any device stating `entry` (totalGiven), or devices stating it
// without the total; reported on the total.
void totalAndDevices(MainValidatorController& c, const ContextIndex& k, const char* path,
                     const char* ruleId, int n, const char* entry, bool totalGiven,
                     const char* message) {
  // The entry to look for is a separate parameter and not taken from this record, because setUp is
  // null for A1.
  const Schedule& a = schedule(n);
  // The ranges span 50 places with 100 devices each, so up to 5000 entries count for one schedule.
  // A single stated entry, say at place 3 and device 7, is enough to silence the variant with
  // totalGiven and to satisfy the other one. The limits repeat the maximum counts of the schedules
  // as plain numbers and have to follow them if they change.
  checkPresence(c, k,
                {path,
                 kFehler,
                 a.total,
                 ruleId,
                 message,
                 {-2, 1, 1, 1},
                 {},
                 {{totalGiven ? Test::isPresent : Test::isAbsent, {{a.total, {-2, 1, 1, 1}}}},
                  {totalGiven ? Test::isAbsent : Test::isAnyPresent,
                   {{entry, {-2, 1, range(1, 50), range(1, 100), 1}}}}}});
}

}  // namespace

// --- A schedule's tax on the return and on the schedule ---

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1011(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // Schedule n owns the rules 1009 + 2n (stated on the return only) and 1010 + 2n (stated on the
  // schedule only), so n = 1 gives 1011 and 1012. The number appears in the method name, the path
  // and the rule ID, and the three have to agree.
  statedOnOneSide(controller, contextIndex,
                  "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1011",
                  "VGNAnmeld_HB_1011", 1, true);
}

// The reverse of 1011. The two demand opposite states of the return's field A1, so at most one of
// them can report for the same data.
void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1012(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  statedOnOneSide(controller, contextIndex,
                  "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1012",
                  "VGNAnmeld_HB_1012", 1, false);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1013(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // The path names the return's Vergnuegungssteuer container and not the root of schedule A2,
  // since the error belongs to the return's field. This holds for all rules from 1011 to 1024.
  statedOnOneSide(controller, contextIndex,
                  "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1013",
                  "VGNAnmeld_HB_1013", 2, true);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1014(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  statedOnOneSide(controller, contextIndex,
                  "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1014",
                  "VGNAnmeld_HB_1014", 2, false);
}

// If the return states A3 and schedule A3 was left out altogether, its total is absent too, so
// this rule also covers a missing schedule.
void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1015(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  statedOnOneSide(controller, contextIndex,
                  "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1015",
                  "VGNAnmeld_HB_1015", 3, true);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1016(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  statedOnOneSide(controller, contextIndex,
                  "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1016",
                  "VGNAnmeld_HB_1016", 3, false);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1017(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  statedOnOneSide(controller, contextIndex,
                  "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1017",
                  "VGNAnmeld_HB_1017", 4, true);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1018(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // Reports on A4 of the return although that field is empty in this case: it is the one the user
  // has to fill in.
  statedOnOneSide(controller, contextIndex,
                  "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1018",
                  "VGNAnmeld_HB_1018", 4, false);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1019(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  statedOnOneSide(controller, contextIndex,
                  "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1019",
                  "VGNAnmeld_HB_1019", 5, true);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1020(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // Schedule number and flag are the only values that set this call apart in behaviour from its
  // neighbours; path and ID merely label the result.
  statedOnOneSide(controller, contextIndex,
                  "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1020",
                  "VGNAnmeld_HB_1020", 5, false);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1021(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  statedOnOneSide(controller, contextIndex,
                  "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1021",
                  "VGNAnmeld_HB_1021", 6, true);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1022(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  statedOnOneSide(controller, contextIndex,
                  "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1022",
                  "VGNAnmeld_HB_1022", 6, false);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1023(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  statedOnOneSide(controller, contextIndex,
                  "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1023",
                  "VGNAnmeld_HB_1023", 7, true);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1024(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // The last of the pairs, with 1010 + 2 * 7 = 1024. An eighth schedule would need a new entry in
  // kSchedules and a pair of its own here.
  statedOnOneSide(controller, contextIndex,
                  "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1024",
                  "VGNAnmeld_HB_1024", 7, false);
}

// --- The total of the return and its single sums ---

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1025(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // All seven single sums sit in one isAbsent test, so the error needs every one of them to be
  // missing; A3 alone is enough to keep the rule silent. The names are written out here and in
  // 1026 and not read from kSchedules, so a change to an onReturn name has to be repeated in both
  // lists.
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1025",
                 kFehler,
                 "Gesamt",
                 "VGNAnmeld_HB_1025",
                 "Die Gesamtsumme wurde angegeben, jedoch keine Einzelangaben.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isPresent, {{"Gesamt", {-2, 1, 1, 1, 1}}}},
                  {Test::isAbsent,
                   {{"A1", {-2, 1, 1, 1, 1}},
                    {"A2", {-2, 1, 1, 1, 1}},
                    {"A3", {-2, 1, 1, 1, 1}},
                    {"A4", {-2, 1, 1, 1, 1}},
                    {"A5", {-2, 1, 1, 1, 1}},
                    {"A6", {-2, 1, 1, 1, 1}},
                    {"A7", {-2, 1, 1, 1, 1}}}}}});
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1026(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // Here isAnyPresent replaces isAbsent, as one single sum without Gesamt already makes the error.
  // A return with neither Gesamt nor single sums triggers neither 1025 nor 1026, and since the two
  // test Gesamt in opposite ways, they cannot both report.
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1026",
                 kFehler,
                 "Gesamt",
                 "VGNAnmeld_HB_1026",
                 "Es wurden Einzelangaben gemacht, die Gesamtsumme fehlt jedoch.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isAbsent, {{"Gesamt", {-2, 1, 1, 1, 1}}}},
                  {Test::isAnyPresent,
                   {{"A1", {-2, 1, 1, 1, 1}},
                    {"A2", {-2, 1, 1, 1, 1}},
                    {"A3", {-2, 1, 1, 1, 1}},
                    {"A4", {-2, 1, 1, 1, 1}},
                    {"A5", {-2, 1, 1, 1, 1}},
                    {"A6", {-2, 1, 1, 1, 1}},
                    {"A7", {-2, 1, 1, 1, 1}}}}}});
}

// --- A schedule's total and its device entries: on A1 the device's tax, on A2 to A7 its set-up
// date; A1 has messages of its own and the opposite order of the two variants ---

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1027(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // The device's tax serves as the entry because A1 has no set-up date: schedule(1).setUp is null
  // and must not be passed on. The flag false means that devices are stated and the total is
  // missing.
  totalAndDevices(controller, contextIndex, "/VGNAnmeldungHBA1/Gesamtsumme/VGNAnmeld_HB_1027",
                  "VGNAnmeld_HB_1027", 1, "Vergnuegungssteuer_Geraet", false,
                  "Es wurden Einzelangaben zur Vergnügungssteuer je Gerät gemacht, die Summe fehlt "
                  "jedoch.");
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1028(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // Flag and message are both the reverse of 1027. They have to be swapped together, or the user
  // would read the text of the opposite case.
  totalAndDevices(controller, contextIndex, "/VGNAnmeldungHBA1/Gesamtsumme/VGNAnmeld_HB_1028",
                  "VGNAnmeld_HB_1028", 1, "Vergnuegungssteuer_Geraet", true,
                  "Die Summe wurde angegeben, Einzelangaben fehlen jedoch.");
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1035(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // From A2 on, schedule n owns the rules 31 + 2n (total given) and 32 + 2n (total missing), so n
  // = 2 gives 1035 and 1036. The schedule number is passed twice, once for the total and once for
  // the set-up date, and both must name the same schedule.
  totalAndDevices(controller, contextIndex, "/VGNAnmeldungHBA2/Gesamtsumme/VGNAnmeld_HB_1035",
                  "VGNAnmeld_HB_1035", 2, schedule(2).setUp, true, kTotalWithoutDevices);
}

// The rules build on one another as the data is completed. A set-up date alone on A2 triggers this
// rule; once the total of A2 is stated, 1014 asks for A2 on the return; once that is stated, 1026
// asks for Gesamt.
void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1036(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  totalAndDevices(controller, contextIndex, "/VGNAnmeldungHBA2/Gesamtsumme/VGNAnmeld_HB_1036",
                  "VGNAnmeld_HB_1036", 2, schedule(2).setUp, false, kDevicesWithoutTotal);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1037(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // Only the set-up date counts as a device entry. A device of A3 with other details but no such
  // date is treated here as if no device had been stated.
  totalAndDevices(controller, contextIndex, "/VGNAnmeldungHBA3/Gesamtsumme/VGNAnmeld_HB_1037",
                  "VGNAnmeld_HB_1037", 3, schedule(3).setUp, true, kTotalWithoutDevices);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1038(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  totalAndDevices(controller, contextIndex, "/VGNAnmeldungHBA3/Gesamtsumme/VGNAnmeld_HB_1038",
                  "VGNAnmeld_HB_1038", 3, schedule(3).setUp, false, kDevicesWithoutTotal);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1039(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  totalAndDevices(controller, contextIndex, "/VGNAnmeldungHBA4/Gesamtsumme/VGNAnmeld_HB_1039",
                  "VGNAnmeld_HB_1039", 4, schedule(4).setUp, true, kTotalWithoutDevices);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1040(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // The set-up date of A4 has the key "Aufstellung_2": the suffix lags two behind the schedule
  // number. Reading it through schedule(4) avoids working this out by hand.
  totalAndDevices(controller, contextIndex, "/VGNAnmeldungHBA4/Gesamtsumme/VGNAnmeld_HB_1040",
                  "VGNAnmeld_HB_1040", 4, schedule(4).setUp, false, kDevicesWithoutTotal);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1041(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  totalAndDevices(controller, contextIndex, "/VGNAnmeldungHBA5/Gesamtsumme/VGNAnmeld_HB_1041",
                  "VGNAnmeld_HB_1041", 5, schedule(5).setUp, true, kTotalWithoutDevices);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1042(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // The path names the root of schedule A5, because the error is reported on that schedule's own
  // total and not on the return.
  totalAndDevices(controller, contextIndex, "/VGNAnmeldungHBA5/Gesamtsumme/VGNAnmeld_HB_1042",
                  "VGNAnmeld_HB_1042", 5, schedule(5).setUp, false, kDevicesWithoutTotal);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1043(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  totalAndDevices(controller, contextIndex, "/VGNAnmeldungHBA6/Gesamtsumme/VGNAnmeld_HB_1043",
                  "VGNAnmeld_HB_1043", 6, schedule(6).setUp, true, kTotalWithoutDevices);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1044(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // One set-up date on one device of A6 is enough; the rule does not say which device it was.
  totalAndDevices(controller, contextIndex, "/VGNAnmeldungHBA6/Gesamtsumme/VGNAnmeld_HB_1044",
                  "VGNAnmeld_HB_1044", 6, schedule(6).setUp, false, kDevicesWithoutTotal);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1045(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  totalAndDevices(controller, contextIndex, "/VGNAnmeldungHBA7/Gesamtsumme/VGNAnmeld_HB_1045",
                  "VGNAnmeld_HB_1045", 7, schedule(7).setUp, true, kTotalWithoutDevices);
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1046(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // Closes the series with 32 + 2 * 7 = 1046. The removal date of the schedules takes no part in
  // any of these rules.
  totalAndDevices(controller, contextIndex, "/VGNAnmeldungHBA7/Gesamtsumme/VGNAnmeld_HB_1046",
                  "VGNAnmeld_HB_1046", 7, schedule(7).setUp, false, kDevicesWithoutTotal);
}

}  // namespace vopa_vgnanmeldunghb_2
