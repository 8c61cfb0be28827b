// The sums recomputed exactly: a schedule's tax on the return against the schedule's total (1301
// to 1307), the return's total against its single sums (1308), each device's tax on schedule A1
// as 20 % of its takings cut to the cent (1310), schedule A1's total against its devices' taxes
// (1311), and the totals of schedules A2 to A7 as the number of devices with a set-up date times
// the schedule's amount (1312 to 1317). A rule compares only figures that are present.

#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/vgnanmeldunghb_2/R_vopa_vgnanmeldunghb_2.h"
#include "generated/vgnanmeldunghb_2/Schedules.h"

namespace vopa_vgnanmeldunghb_2 {

using kalvorrules_54_0::MainValidatorController;
using namespace vopa::generated;
using Test = PresenceRule::Test;

namespace {

// Shared by rule 1311 and, through totalAgainstDeviceCount, by rules 1312 to 1317, so a change of
// wording here reaches all seven.
constexpr const char* kSingleSumsDiffer =
    "Die Summe der Einzelangaben entspricht nicht der Gesamtsumme.";

// Schedule n's tax on the return differs from the schedule's total; the total's presence is
// tested with isAnyPresent on schedule A1, with isPresent on the others (one occurrence either
// way, so the verdict is the same).
void returnAgainstSchedule(MainValidatorController& c, const char* path, const char* ruleId, int n,
                           bool anyPresent, const char* message) {
  // The row for n supplies the field names on both sides of the comparison, while path, ruleId and
  // message come from the caller as literals. All of them must mean the same schedule, or the
  // finding would be worded for one schedule and computed from another.
  const Schedule& a = schedule(n);
  RuleScope rule(c, path, kFehler);
  rule.fixed({-2, 1, 1, 1, 1});
  // Five positions here against four for the total, because the tax on the return lies one
  // container deeper: root, Anmeldung, Vergnuegungssteuer, field, as opposed to root, Gesamtsumme,
  // field.
  const FieldReference onReturn = field(a.onReturn, {-2, 1, 1, 1, 1});
  const FieldReference total = field(a.total, {-2, 1, 1, 1});
  const RefList& onReturnL = rule.refs(onReturn);
  const RefList& totalL = rule.refs(total);
  // The lambda returns true when the rule is violated. With 1200 on the return and 1200 on the
  // schedule it yields false and nothing is reported; with 1200 against 1600 it yields true and
  // the message goes to the field on the return.
  rule.check(a.onReturn, ruleId, message, [&](const IterationState& s) {
    // Both presence tests come before the numbers are read, so a return without this tax, or a
    // schedule without a total, ends in false and is left to other rules instead of being compared
    // as a difference.
    if (!holds(c.isPresent(s, onReturnL))) return false;
    if (!holds(anyPresent ? c.isAnyPresent(s, totalL) : c.isPresent(s, totalL))) return false;
    const IXURationalNumber stated = c.getNumberValue(s, onReturn);
    const IXURationalNumber scheduled = c.getNumberValue(s, total);
    return holds(c.compareNumbers(OP_NOT_EQUAL, stated, scheduled));
  });
}

// Schedule n's (2 to 7) total differs from the number of its devices with a set-up date times
// the amount.
void totalAgainstDeviceCount(MainValidatorController& c, const char* path, const char* ruleId,
                             int n, const char* amount) {
  // Used for schedules 2 to 7 alone, since schedule 1 is taxed by takings in rules 1310 and 1311
  // and not by a fixed amount per device.
  const Schedule& a = schedule(n);
  RuleScope rule(c, path, kFehler);
  rule.fixed({-2, 1, 1, 1});
  const FieldReference total = field(a.total, {-2, 1, 1, 1});
  // The two ranges span every place and every device position at once, up to 50 times 100 or 5000
  // set-up dates, and match the limits of these containers in the container table. Raising a limit
  // there without raising it here would leave the additional devices out of the count.
  const FieldReference counted = field(a.setUp, {-2, 1, range(1, 50), range(1, 100), 1});
  const RefList& totalL = rule.refs(total);
  const RefList& countedL = rule.refs(counted);
  rule.check(a.total, ruleId, kSingleSumsDiffer, [&](const IterationState& s) {
    // Without a single set-up date the rule stays silent, even if a total is stated. The missing
    // dates are reported per place by rules 1005 to 1010.
    if (!holds(c.isPresent(s, totalL)) || !holds(c.isAnyPresent(s, countedL))) return false;
    const IXURationalNumber perDevice(amount);
    // The amount arrives as text and becomes a rational number directly, so no binary
    // floating-point value enters the exact comparison below.
    const IXURationalNumber devices = c.countPresent(s, countedL);
    // Three dated devices on schedule A2 give 3 times 400, so 1200 is expected. A fourth device
    // without a set-up date adds nothing, and a stated total of 1600 would then be reported.
    const IXURationalNumber expected = devices.multiply(perDevice);
    const IXURationalNumber stated = c.getNumberValue(s, total);
    return holds(c.compareNumbers(OP_NOT_EQUAL, stated, expected));
  });
}

}  // namespace

// --- A schedule's tax on the return against the schedule's total ---

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1301(Controller& controller,
                                                    const ContextIndex& /*contextIndex*/) const {
  // The context index goes unused here and in the rules up to 1307, because both compared fields
  // sit at fixed positions and there is no place or device to iterate over.
  returnAgainstSchedule(controller,
                        "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1301",
                        "VGNAnmeld_HB_1301", 1, true,
                        "Die Summe der Vergnügungssteuer auf der Anmeldung entspricht nicht der "
                        "Summe der Vergnügungssteuer auf der Anlage 1.");
}

// From here to rule 1307 the flag is false, which selects isPresent for the schedule's total.
// Path, rule id, schedule number and the number of the Anlage in the message change together from
// rule to rule.
void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1302(Controller& controller,
                                                    const ContextIndex& /*contextIndex*/) const {
  returnAgainstSchedule(controller,
                        "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1302",
                        "VGNAnmeld_HB_1302", 2, false,
                        "Die Summe der Vergnügungssteuer auf der Anmeldung entspricht nicht der "
                        "Summe der Vergnügungssteuer auf der Anlage 2.");
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1303(Controller& controller,
                                                    const ContextIndex& /*contextIndex*/) const {
  returnAgainstSchedule(controller,
                        "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1303",
                        "VGNAnmeld_HB_1303", 3, false,
                        "Die Summe der Vergnügungssteuer auf der Anmeldung entspricht nicht der "
                        "Summe der Vergnügungssteuer auf der Anlage 3.");
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1304(Controller& controller,
                                                    const ContextIndex& /*contextIndex*/) const {
  returnAgainstSchedule(controller,
                        "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1304",
                        "VGNAnmeld_HB_1304", 4, false,
                        "Die Summe der Vergnügungssteuer auf der Anmeldung entspricht nicht der "
                        "Summe der Vergnügungssteuer auf der Anlage 4.");
}

// The finding is attached to the return and not to schedule 5, as the path under
// Vergnuegungssteuer shows; the schedule's own total is tested separately by rule 1315.
void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1305(Controller& controller,
                                                    const ContextIndex& /*contextIndex*/) const {
  returnAgainstSchedule(controller,
                        "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1305",
                        "VGNAnmeld_HB_1305", 5, false,
                        "Die Summe der Vergnügungssteuer auf der Anmeldung entspricht nicht der "
                        "Summe der Vergnügungssteuer auf der Anlage 5.");
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1306(Controller& controller,
                                                    const ContextIndex& /*contextIndex*/) const {
  returnAgainstSchedule(controller,
                        "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1306",
                        "VGNAnmeld_HB_1306", 6, false,
                        "Die Summe der Vergnügungssteuer auf der Anmeldung entspricht nicht der "
                        "Summe der Vergnügungssteuer auf der Anlage 6.");
}

// Last of the seven comparisons. Together with rule 1308 they tie the chain together: devices to
// schedule total, schedule total to the return, and the return's single sums to Gesamt.
void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1307(Controller& controller,
                                                    const ContextIndex& /*contextIndex*/) const {
  returnAgainstSchedule(controller,
                        "/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1307",
                        "VGNAnmeld_HB_1307", 7, false,
                        "Die Summe der Vergnügungssteuer auf der Anmeldung entspricht nicht der "
                        "Summe der Vergnügungssteuer auf der Anlage 7.");
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1308(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // The seven fields appear twice, first as the presence condition and then as the addends, and
  // the two lists have to stay alike. Because the condition is isAnyPresent, one filled field
  // among A1 to A7 is enough for the sum to be tested: with A1 at 500 and A3 at 300 as the stated
  // taxes, a Gesamt of 800 agrees and 900 is reported.
  checkSum(controller, contextIndex,
           {"/VGNAnmeldungHB/Anmeldung/Vergnuegungssteuer/VGNAnmeld_HB_1308",
            "VGNAnmeld_HB_1308",
            "Die Summe der Vergnügungssteuer stimmt nicht mit den Einzelangaben überein.",
            {-2, 1, 1, 1, 1},
            {},
            {"Gesamt", {-2, 1, 1, 1, 1}},
            {Test::isAnyPresent,
             {{"A1", {-2, 1, 1, 1, 1}},
              {"A2", {-2, 1, 1, 1, 1}},
              {"A3", {-2, 1, 1, 1, 1}},
              {"A4", {-2, 1, 1, 1, 1}},
              {"A5", {-2, 1, 1, 1, 1}},
              {"A6", {-2, 1, 1, 1, 1}},
              {"A7", {-2, 1, 1, 1, 1}}}},
            {{"A1", {-2, 1, 1, 1, 1}},
             {"A2", {-2, 1, 1, 1, 1}},
             {"A3", {-2, 1, 1, 1, 1}},
             {"A4", {-2, 1, 1, 1, 1}},
             {"A5", {-2, 1, 1, 1, 1}},
             {"A6", {-2, 1, 1, 1, 1}},
             {"A7", {-2, 1, 1, 1, 1}}}});
}

// Each existing device of each place of schedule A1: its tax is 20 % of its takings, cut after the
// cent.
void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1310(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  Controller& c = controller;
  RuleScope rule(c, "/VGNAnmeldungHBA1/GSG_mit_Zaehlwerk/Geraet/VGNAnmeld_HB_1310", kFehler);
  // The two bounds belong to the two positions written as -1 below, place and device. If bounded
  // returns false the rule ends before any reference is built.
  if (!rule.bounded({-2, 1, 1, 1, 1}, {Bound{1, 50}, Bound{2, 100}}, contextIndex)) return;
  // Tax and takings carry the same -1 positions, so within one iteration both come from the same
  // device of the same place.
  const FieldReference tax = field("Vergnuegungssteuer_Geraet", {-2, 1, -1, -1, 1});
  const FieldReference takings = field("Einspielergebnis", {-2, 1, -1, -1, 1});
  const RefList& taxL = rule.refs(tax);
  const RefList& takingsL = rule.refs(takings);
  rule.check("Vergnuegungssteuer_Geraet", "VGNAnmeld_HB_1310",
             "Die Vergnügungssteuer je Gerät wurde nicht korrekt berechnet.",
             [&](const IterationState& s) {
               // A device that lacks either figure is skipped here; rule 1004 is the one that asks
               // for the missing entry.
               if (!holds(c.isPresent(s, taxL)) || !holds(c.isPresent(s, takingsL))) return false;
               const IXURationalNumber rate("0.20");
               const IXURationalNumber takingsValue = c.getNumberValue(s, takings);
               const IXURationalNumber product = takingsValue.multiply(rate);
               // Cutting instead of rounding matters at the last cent: takings of 99.99 give
               // 19.998 and therefore a tax of 19.99, so a stated 20.00 is reported. Takings of
               // 123.47 give 24.694 and a tax of 24.69.
               const IXURationalNumber due = c.roundDown(product, 2);
               const IXURationalNumber stated = c.getNumberValue(s, tax);
               return holds(c.compareNumbers(OP_NOT_EQUAL, stated, due));
             });
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1311(Controller& controller,
                                                    const ContextIndex& contextIndex) const {
  // Adds the taxes as stated on the devices, not the ones recomputed by rule 1310. A wrong tax on
  // one device can thus be reported there while this total still agrees. The finding sits on
  // Vergnuegungssteuer_Summe_A1, and one device tax among the 5000 possible positions is enough to
  // start the comparison.
  checkSum(controller, contextIndex,
           {"/VGNAnmeldungHBA1/Gesamtsumme/VGNAnmeld_HB_1311",
            "VGNAnmeld_HB_1311",
            kSingleSumsDiffer,
            {-2, 1, 1, 1},
            {},
            {"Vergnuegungssteuer_Summe_A1", {-2, 1, 1, 1}},
            {Test::isAnyPresent,
             {{"Vergnuegungssteuer_Geraet", {-2, 1, range(1, 50), range(1, 100), 1}}}},
            {{"Vergnuegungssteuer_Geraet", {-2, 1, range(1, 50), range(1, 100), 1}}}});
}

// --- The totals of schedules A2 to A7 by their devices; A6's amount is 307 ---

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1312(Controller& controller,
                                                    const ContextIndex& /*contextIndex*/) const {
  // The amount is a literal of each rule and is not taken from the schedule's row, so a changed
  // amount has to be edited in the rule itself.
  totalAgainstDeviceCount(controller, "/VGNAnmeldungHBA2/Gesamtsumme/VGNAnmeld_HB_1312",
                          "VGNAnmeld_HB_1312", 2, "400");
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1313(Controller& controller,
                                                    const ContextIndex& /*contextIndex*/) const {
  // With 100 per device, seven dated devices expect a total of 700.
  totalAgainstDeviceCount(controller, "/VGNAnmeldungHBA3/Gesamtsumme/VGNAnmeld_HB_1313",
                          "VGNAnmeld_HB_1313", 3, "100");
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1314(Controller& controller,
                                                    const ContextIndex& /*contextIndex*/) const {
  // Five dated devices at 60 expect 300; the count runs over all places of the schedule together,
  // not place by place.
  totalAgainstDeviceCount(controller, "/VGNAnmeldungHBA4/Gesamtsumme/VGNAnmeld_HB_1314",
                          "VGNAnmeld_HB_1314", 4, "60");
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1315(Controller& controller,
                                                    const ContextIndex& /*contextIndex*/) const {
  // At 20 per device, ten dated devices expect 200. A stated 200.00 is numerically equal and
  // passes, since numbers are compared and not their text.
  totalAgainstDeviceCount(controller, "/VGNAnmeldungHBA5/Gesamtsumme/VGNAnmeld_HB_1315",
                          "VGNAnmeld_HB_1315", 5, "20");
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1316(Controller& controller,
                                                    const ContextIndex& /*contextIndex*/) const {
  // Two dated devices expect 614.
  totalAgainstDeviceCount(controller, "/VGNAnmeldungHBA6/Gesamtsumme/VGNAnmeld_HB_1316",
                          "VGNAnmeld_HB_1316", 6, "307");
}

void R_vopa_vgnanmeldunghb_2::rkz_VGNAnmeld_HB_1317(Controller& controller,
                                                    const ContextIndex& /*contextIndex*/) const {
  // Four dated devices at 15 expect 60. A device that has also been given a removal date still
  // counts, because the set-up date alone decides.
  totalAgainstDeviceCount(controller, "/VGNAnmeldungHBA7/Gesamtsumme/VGNAnmeld_HB_1317",
                          "VGNAnmeld_HB_1317", 7, "15");
}

}  // namespace vopa_vgnanmeldunghb_2
