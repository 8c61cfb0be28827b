// The tax of a band against its number of stays: equal to count x amount in the bands 25 to 400,
// at least count x minimum amount in the open top band. Exact rationals, nothing rounded.

#include <string>
#include <vector>

#include "generated/common/RuleToolkit.h"
#include "generated/kttanmeldunghh_3/R_vopa_kttanmeldunghh_3.h"

namespace vopa_kttanmeldunghh_3 {
namespace {

using namespace vopa::generated;

// Checks the declared tax of a price band against the number of stays multiplied by the band's
// amount. The public rule methods hold only data: they pass a family, a rule path, a rule id, two
// field names and an amount to bandSteuer. That function builds the field references and registers
// a condition with the rule scope, and the condition calls vergleicheSteuer once both fields are
// present. The condition describes the faulty case, so true means that the tax is wrong, and a
// missing field makes it false. No state is kept between the rules, so they can be called in any
// order.
constexpr const char* kSummeFalsch =
    "Die Summe der Steuer stimmt nicht mit dem von Ihnen übermittelten Betrag überein (Anzahl der "
    "Übernachtungen x Steuerbetrag). Bitte prüfen Sie Ihre Angaben.";
// Used for the open top band, where a higher tax is acceptable and only a tax below the product is
// at fault.
constexpr const char* kSummeZuGering =
    "Die Summe der Steuer ist zu gering (Anzahl der Übernachtungen x Steuerbetrag). Bitte prüfen "
    "Sie Ihre Angaben.";

// Selects the operator, the message and the way presence is tested. Summe faults any difference,
// Mindeststeuer only a tax that is too low.
enum class Familie { Summe, Mindeststeuer };

// The amount is made first, then count, product and tax, in that order: tax op count x amount.
ConditionResult vergleicheSteuer(const MainValidatorController& c, const IterationState& s,
                                 const FieldReference& steuer, const FieldReference& anzahl,
                                 const char* betrag, const int& op) {
  // The amount travels as decimal text so that it never passes through a binary double. For 3
  // stays at "0.60" the exact product is 1.8, whereas double arithmetic gives 1.7999999999999998
  // and a correct tax of 1.80 would count as different.
  const IXURationalNumber betragN{std::string(betrag)};
  const IXURationalNumber anzahlN = c.getNumberValue(s, anzahl);
  const IXURationalNumber produkt = anzahlN.multiply(betragN);
  const IXURationalNumber steuerN = c.getNumberValue(s, steuer);
  // The tax must stay the left operand. Swapping the two wouldn't matter for OP_NOT_EQUAL, but it
  // would turn OP_LESS round and fault a tax above the minimum.
  return c.compareNumbers(op, steuerN, produkt);
}

// Both fields of the band must be present; the sum family tests them one by one, the
// minimum-tax family together.
void bandSteuer(MainValidatorController& c, Familie familie, const char* regelPfad,
                const char* regelId, const char* steuerName, const char* anzahlName,
                const char* betrag) {
  RuleScope rule(c, regelPfad, kFehler);
  rule.fixed({-2, 1, 1, 1, 1});
  // Both field references use the same index list as rule.fixed, so the rule, the tax and the
  // count refer to the same place. Change the three lists together.
  const FieldReference steuer = field(steuerName, {-2, 1, 1, 1, 1});
  const FieldReference anzahl = field(anzahlName, {-2, 1, 1, 1, 1});
  if (familie == Familie::Summe) {
    // Separate lists let the condition ask for the tax first and the count second.
    const RefList steuerL = refs(steuer);
    const RefList anzahlL = refs(anzahl);
    // The lambda captures locals and parameters by reference, so it may run only while bandSteuer
    // is still active. The tax field's name is passed along with the rule id and the message.
    rule.check(steuerName, regelId, kSummeFalsch, [&](const IterationState& s) {
      // The && chain stops at the first false part, so no number is read until both fields are
      // known to be present. With 4 stays at "2" the product is 8: a tax of 8 gives false, while
      // 7.99 and 8.01 both give true.
      return holds(c.isPresent(s, steuerL)) && holds(c.isPresent(s, anzahlL)) &&
             holds(vergleicheSteuer(c, s, steuer, anzahl, betrag, OP_NOT_EQUAL));
    });
    // Leaves before the minimum-tax check below, so one call registers exactly one condition.
    return;
  }
  // One list holds both fields, so a single isPresent call covers them.
  const RefList& beideL = rule.refs(steuer, anzahl);
  rule.check(steuerName, regelId, kSummeZuGering, [&](const IterationState& s) {
    // With 10 stays at "9" the product is 90: a tax of 89.99 is less and gives true, while 90 or
    // 120 gives false.
    return holds(c.isPresent(s, beideL)) &&
           holds(vergleicheSteuer(c, s, steuer, anzahl, betrag, OP_LESS));
  });
}

}  // namespace

// In the Stpfl_UE group the number of the count field is one higher than that of the tax field,
// here SummeUE_3 with AnzUe_4. Those numbers don't follow the order of the bands, so copy them
// with care. For 7 stays the expected tax is 3.50.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1302(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandSteuer(controller, Familie::Summe, "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_25/KTTAnmeldHH_1302",
             "KTTAnmeldHH_1302", "SummeUE_3", "AnzUe_4", "0.50");
}

// The amount is "1", so the expected tax equals the number of stays.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1303(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandSteuer(controller, Familie::Summe, "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_50/KTTAnmeldHH_1303",
             "KTTAnmeldHH_1303", "SummeUE_9", "AnzUe_10", "1");
}

// From this band up to 400 the amount rises by 1 per band, from 2 to 8.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1304(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandSteuer(controller, Familie::Summe,
             "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_100/KTTAnmeldHH_1304", "KTTAnmeldHH_1304",
             "SummeUE_0", "AnzUe_1", "2");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1305(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandSteuer(controller, Familie::Summe,
             "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_150/KTTAnmeldHH_1305", "KTTAnmeldHH_1305",
             "SummeUE_1", "AnzUe_2", "3");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1306(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandSteuer(controller, Familie::Summe,
             "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_200/KTTAnmeldHH_1306", "KTTAnmeldHH_1306",
             "SummeUE_2", "AnzUe_3", "4");
}

// 12 stays at 5 give 60, and a declared 60.00 is equal because the comparison is between numbers,
// not texts.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1307(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandSteuer(controller, Familie::Summe,
             "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_250/KTTAnmeldHH_1307", "KTTAnmeldHH_1307",
             "SummeUE_4", "AnzUe_5", "5");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1308(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandSteuer(controller, Familie::Summe,
             "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_300/KTTAnmeldHH_1308", "KTTAnmeldHH_1308",
             "SummeUE_5", "AnzUe_6", "6");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1309(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandSteuer(controller, Familie::Summe,
             "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_350/KTTAnmeldHH_1309", "KTTAnmeldHH_1309",
             "SummeUE_6", "AnzUe_7", "7");
}

// Last band of this group with an exact amount. The band above it, in rule 1026, has a lower limit
// only.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1310(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandSteuer(controller, Familie::Summe,
             "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_400/KTTAnmeldHH_1310", "KTTAnmeldHH_1310",
             "SummeUE_7", "AnzUe_8", "8");
}

// The Stpfl_UE_V3 group uses amounts 1.2 times those of the matching Stpfl_UE bands, here 0.50 x
// 1.2 = 0.60. The number of its count field is 13 higher than that of the tax field, as in
// SummeUE25_3 with AnzUe_16.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1320(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandSteuer(controller, Familie::Summe,
             "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_25/KTTAnmeldHH_1320", "KTTAnmeldHH_1320",
             "SummeUE25_3", "AnzUe_16", "0.60");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1321(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandSteuer(controller, Familie::Summe,
             "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_50/KTTAnmeldHH_1321", "KTTAnmeldHH_1321",
             "SummeUE25_9", "AnzUe_22", "1.2");
}

// 5 stays at 2.4 give exactly 12, so a declared tax of 10, which the Stpfl_UE amount of 2 would
// give, is faulted here.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1322(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandSteuer(controller, Familie::Summe,
             "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_100/KTTAnmeldHH_1322", "KTTAnmeldHH_1322",
             "SummeUE25_0", "AnzUe_13", "2.4");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1323(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandSteuer(controller, Familie::Summe,
             "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_150/KTTAnmeldHH_1323", "KTTAnmeldHH_1323",
             "SummeUE25_1", "AnzUe_14", "3.6");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1324(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandSteuer(controller, Familie::Summe,
             "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_200/KTTAnmeldHH_1324", "KTTAnmeldHH_1324",
             "SummeUE25_2", "AnzUe_15", "4.8");
}

// The path, id, field names and amount belong together as one row. The compiler can't notice
// swapped strings, because they all have the type const char*.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1325(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandSteuer(controller, Familie::Summe,
             "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_250/KTTAnmeldHH_1325", "KTTAnmeldHH_1325",
             "SummeUE25_4", "AnzUe_17", "6");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1326(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandSteuer(controller, Familie::Summe,
             "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_300/KTTAnmeldHH_1326", "KTTAnmeldHH_1326",
             "SummeUE25_5", "AnzUe_18", "7.2");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1327(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandSteuer(controller, Familie::Summe,
             "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_350/KTTAnmeldHH_1327", "KTTAnmeldHH_1327",
             "SummeUE25_6", "AnzUe_19", "8.4");
}

// Highest exact amount of the V3 group: 8 x 1.2 = 9.6, so 10 stays need a tax of 96.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1328(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandSteuer(controller, Familie::Summe,
             "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_400/KTTAnmeldHH_1328", "KTTAnmeldHH_1328",
             "SummeUE25_7", "AnzUe_20", "9.6");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1026(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandSteuer(controller, Familie::Mindeststeuer,
             "/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_400_plus/KTTAnmeldHH_1026", "KTTAnmeldHH_1026",
             "SummeUE_8", "AnzUe_9", "9");
}

// Counterpart of rule 1026 in the V3 group, with 9 x 1.2 = 10.8 as the minimum. 10 stays need at
// least 108.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1042(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  bandSteuer(controller, Familie::Mindeststeuer,
             "/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_400_plus/KTTAnmeldHH_1042",
             "KTTAnmeldHH_1042", "SummeUE25_8", "AnzUe_21", "10.8");
}

}  // namespace vopa_kttanmeldunghh_3
