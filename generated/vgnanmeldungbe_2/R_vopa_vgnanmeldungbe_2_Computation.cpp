// The computation block: base sum, carry-over and partial tax of a sub-category together, the
// category's tax with its partial sums, the total tax.

#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/vgnanmeldungbe_2/R_vopa_vgnanmeldungbe_2.h"

namespace vopa_vgnanmeldungbe_2 {

using namespace vopa::generated;
using Test = PresenceRule::Test;

namespace {

// Every field of the computation block occurs once, four levels below the root.
constexpr Layers kCalc = {-2, 1, 1, 1, 1};

// The base sum carried into the computation other than the one stated in its summary block; on
// the computation's field.
void carriedOver(Controller& c, const char* rulePath, const char* ruleId, const char* carriedField,
                 const char* statedField) {
  // The steps build on each other: the scope is opened, the index list is fixed, both fields are
  // resolved to reference lists, and only then is the check made with a predicate that uses those
  // lists.
  RuleScope rule(c, rulePath, kFehler);
  // This is the same index list as kCalc, so the rule is anchored at the level of the carried
  // field, on which the finding is placed.
  rule.fixed({-2, 1, 1, 1, 1});
  const FieldReference carried = field(carriedField, kCalc);
  // The stated sum has one index fewer than the carried one because its summary block lies
  // directly below the root, whereas the carried field sits in a category container inside
  // Berechnung.
  const FieldReference stated = field(statedField, {-2, 1, 1, 1});
  const RefList& carriedL = rule.refs(carried);
  const RefList& statedL = rule.refs(stated);
  // The predicate answers true for the faulty case, which is why the message words the error. It
  // captures the locals by reference and may therefore run only while this function is still
  // active.
  rule.check(carriedField, ruleId, "Der Übertrag der Summen der Bemessungsgrundlage stimmt nicht.",
             [&](const IterationState& s) {
               // A missing value is no mismatch. If either side is absent the predicate returns
               // false, and the incomplete group is left to the joint-entry rules 1107 to 1109,
               // 1112 to 1114, 1117 and 1118, so one gap does not produce two findings.
               if (!holds(c.isPresent(s, carriedL)) || !holds(c.isPresent(s, statedL))) {
                 return false;
               }
               // Both numbers are read only after the presence test, so a blank field never enters
               // the comparison as a number.
               const IXURationalNumber statedValue = c.getNumberValue(s, stated);
               const IXURationalNumber carriedValue = c.getNumberValue(s, carried);
               // No tolerance is applied here: 1200.00 stated and 1200.01 carried give true and a
               // finding, while 1200.00 on both sides gives false.
               return holds(c.compareNumbers(OP_NOT_EQUAL, carriedValue, statedValue));
             });
}

// The partial tax other than the base times the rate (rounded down to cents where asked); on the
// partial tax.
void partialTax(Controller& c, const char* rulePath, const char* ruleId, const char* partialField,
                const char* baseField, const char* rate, bool roundedDown, const char* message) {
  // The setup is the same as in carriedOver, but both fields come from the computation block. The
  // base used is the carried sum, not the one in the summary block, so a wrong carry-over is
  // reported by its own rule and does not also upset the product.
  RuleScope rule(c, rulePath, kFehler);
  rule.fixed({-2, 1, 1, 1, 1});
  const FieldReference partial = field(partialField, kCalc);
  // Base and partial tax share kCalc because they stand side by side in the same category
  // container.
  const FieldReference base = field(baseField, kCalc);
  const RefList& partialL = rule.refs(partial);
  const RefList& baseL = rule.refs(base);
  rule.check(partialField, ruleId, message, [&](const IterationState& s) {
    // Without a base there is nothing to multiply, and without a partial tax nothing to compare,
    // so either gap ends the test without a finding.
    if (!holds(c.isPresent(s, partialL)) || !holds(c.isPresent(s, baseL))) return false;
    // The rate arrives as decimal text and goes straight into the rational number. Passing it
    // through a double would spoil it, since a value such as 153.39 has no exact binary form.
    const IXURationalNumber factor(rate);
    const IXURationalNumber baseValue = c.getNumberValue(s, base);
    const IXURationalNumber product = baseValue.multiply(factor);
    // Rounding comes after the multiplication and cuts to two decimals: 100.03 times 0.25 is
    // 25.0075 and becomes 25.00, where rounding to the nearest cent would give 25.01. Without
    // rounding the product stays as it is; a whole-number base times a rate with two decimals fits
    // into cents anyway, for example 3 times 153.39 is 460.17.
    const IXURationalNumber expected = roundedDown ? c.roundDown(product, 2) : product;
    const IXURationalNumber stated = c.getNumberValue(s, partial);
    // Deviations in both directions count. With 25.00 expected, a stated 25.01 is reported just
    // like a stated 24.99.
    return holds(c.compareNumbers(OP_NOT_EQUAL, stated, expected));
  });
}

}  // namespace

// Reports a G 1 group of which only a part was entered. With the summary sum and the carry-over
// given but the partial tax missing, this rule fires while 1320 stays silent, because partialTax
// needs both of its fields. A group left wholly empty is no finding, so an unused sub-category can
// be skipped.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1107(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  // The initialiser is positional: rule path, severity, field that receives the finding, rule id,
  // message, index list, an empty list, and the conditions. The path is the container path from
  // the metadata table followed by the rule id. The placeholders between dollar signs in the
  // message repeat field name and indices of the condition below, so both have to be changed
  // together.
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieG/VGNAnmeldBE_1107",
                 kFehler,
                 "Berechnung_Summe_BMG_G1",
                 "VGNAnmeldBE_1107",
                 "Die Felder $Summe_BMG_G1@-2@1@1@1$, $Berechnung_Summe_BMG_G1@-2@1@1@1@1$ und "
                 "$ZWSumme_VGN_G1@-2@1@1@1@1$ müssen gemeinsam eingegeben werden.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isPartiallyFilled,
                   {{"Summe_BMG_G1", {-2, 1, 1, 1}},
                    {"Berechnung_Summe_BMG_G1", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_G1", {-2, 1, 1, 1, 1}}}}}});
}

// The G 2 group is judged by itself; a complete G 1 group does not make up for a gap here. A
// complete group is what lets 1313 and 1321 compare its values.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1108(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieG/VGNAnmeldBE_1108",
                 kFehler,
                 "Berechnung_Summe_BMG_G2",
                 "VGNAnmeldBE_1108",
                 "Die Felder $Summe_BMG_G2@-2@1@1@1$, $Berechnung_Summe_BMG_G2@-2@1@1@1@1$ und "
                 "$ZWSumme_VGN_G2@-2@1@1@1@1$ müssen gemeinsam eingegeben werden.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isPartiallyFilled,
                   {{"Summe_BMG_G2", {-2, 1, 1, 1}},
                    {"Berechnung_Summe_BMG_G2", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_G2", {-2, 1, 1, 1, 1}}}}}});
}

// Completeness of the G 3 group, the precondition for 1314 and 1322 to compare anything.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1109(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieG/VGNAnmeldBE_1109",
                 kFehler,
                 "Berechnung_Summe_BMG_G3",
                 "VGNAnmeldBE_1109",
                 "Die Felder $Summe_BMG_G3@-2@1@1@1$, $Berechnung_Summe_BMG_G3@-2@1@1@1@1$ und "
                 "$ZWSumme_VGN_G3@-2@1@1@1@1$ müssen gemeinsam eingegeben werden.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isPartiallyFilled,
                   {{"Summe_BMG_G3", {-2, 1, 1, 1}},
                    {"Berechnung_Summe_BMG_G3", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_G3", {-2, 1, 1, 1, 1}}}}}});
}

// From here the joint-entry rule covers category U. The finding again goes to the carried sum,
// even when that field is the filled one and another member of the group is missing.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1112(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieU/VGNAnmeldBE_1112",
                 kFehler,
                 "Berechnung_Summe_BMG_U1",
                 "VGNAnmeldBE_1112",
                 "Die Felder $Summe_BMG_U1@-2@1@1@1$, $Berechnung_Summe_BMG_U1@-2@1@1@1@1$ und "
                 "$ZWSumme_VGN_U1@-2@1@1@1@1$ müssen gemeinsam eingegeben werden.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isPartiallyFilled,
                   {{"Summe_BMG_U1", {-2, 1, 1, 1}},
                    {"Berechnung_Summe_BMG_U1", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_U1", {-2, 1, 1, 1, 1}}}}}});
}

// Completeness of the U 2 group; with a gap in it, 1316 or 1324 or both have nothing to compare.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1113(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieU/VGNAnmeldBE_1113",
                 kFehler,
                 "Berechnung_Summe_BMG_U2",
                 "VGNAnmeldBE_1113",
                 "Die Felder $Summe_BMG_U2@-2@1@1@1$, $Berechnung_Summe_BMG_U2@-2@1@1@1@1$ und "
                 "$ZWSumme_VGN_U2@-2@1@1@1@1$ müssen gemeinsam eingegeben werden.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isPartiallyFilled,
                   {{"Summe_BMG_U2", {-2, 1, 1, 1}},
                    {"Berechnung_Summe_BMG_U2", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_U2", {-2, 1, 1, 1, 1}}}}}});
}

// Completeness of the U 3 group, on which 1317 and 1325 rely.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1114(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieU/VGNAnmeldBE_1114",
                 kFehler,
                 "Berechnung_Summe_BMG_U3",
                 "VGNAnmeldBE_1114",
                 "Die Felder $Summe_BMG_U3@-2@1@1@1$, $Berechnung_Summe_BMG_U3@-2@1@1@1@1$ und "
                 "$ZWSumme_VGN_U3@-2@1@1@1@1$ müssen gemeinsam eingegeben werden.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isPartiallyFilled,
                   {{"Summe_BMG_U3", {-2, 1, 1, 1}},
                    {"Berechnung_Summe_BMG_U3", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_U3", {-2, 1, 1, 1, 1}}}}}});
}

// Category W follows the same pattern. The metadata table has one summary container for U and W
// together but a computation container for each, hence the separate GeraetekategorieW path.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1117(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieW/VGNAnmeldBE_1117",
                 kFehler,
                 "Berechnung_Summe_BMG_W1",
                 "VGNAnmeldBE_1117",
                 "Die Felder $Summe_BMG_W1@-2@1@1@1$, $Berechnung_Summe_BMG_W1@-2@1@1@1@1$ und "
                 "$ZWSumme_VGN_W1@-2@1@1@1@1$ müssen gemeinsam eingegeben werden.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isPartiallyFilled,
                   {{"Summe_BMG_W1", {-2, 1, 1, 1}},
                    {"Berechnung_Summe_BMG_W1", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_W1", {-2, 1, 1, 1, 1}}}}}});
}

// W 2 is the last group, as category W has two sub-categories where G and U have three. The sum
// rules for W therefore list two partial taxes.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1118(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieW/VGNAnmeldBE_1118",
                 kFehler,
                 "Berechnung_Summe_BMG_W2",
                 "VGNAnmeldBE_1118",
                 "Die Felder $Summe_BMG_W2@-2@1@1@1$, $Berechnung_Summe_BMG_W2@-2@1@1@1@1$ und "
                 "$ZWSumme_VGN_W2@-2@1@1@1@1$ müssen gemeinsam eingegeben werden.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isPartiallyFilled,
                   {{"Summe_BMG_W2", {-2, 1, 1, 1}},
                    {"Berechnung_Summe_BMG_W2", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_W2", {-2, 1, 1, 1, 1}}}}}});
}

// Catches a category tax that has no breakdown. Both conditions have to hold: the sum is present
// and all three partial taxes are absent. One partial tax is enough to silence this rule, and from
// then on 1328 compares the amounts.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1110(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieG/VGNAnmeldBE_1110",
                 kFehler,
                 "Summe_VGN_G",
                 "VGNAnmeldBE_1110",
                 "Es wurde die Summe der Vergnügungsteuer zu G 1, G 2, G 3 angegeben, aber keine "
                 "Zwischensummen.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isPresent, {{"Summe_VGN_G", {-2, 1, 1, 1, 1}}}},
                  {Test::isAbsent,
                   {{"ZWSumme_VGN_G1", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_G2", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_G3", {-2, 1, 1, 1, 1}}}}}});
}

// The counterpart of 1110. It needs the sum to be absent, while 1110 needs it to be present, so
// the two can never fire together. A single partial tax, say only G 2, already demands the sum.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1111(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieG/VGNAnmeldBE_1111",
                 kFehler,
                 "Summe_VGN_G",
                 "VGNAnmeldBE_1111",
                 "Es wurden Zwischensummen zu G 1, G 2, G 3 angegeben, aber nicht die Summe der "
                 "Vergnügungsteuer dazu.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isAbsent, {{"Summe_VGN_G", {-2, 1, 1, 1, 1}}}},
                  {Test::isAnyPresent,
                   {{"ZWSumme_VGN_G1", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_G2", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_G3", {-2, 1, 1, 1, 1}}}}}});
}

// Same test as 1110 for category U. It places the finding on the sum, the one field that is filled
// in this case.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1115(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieU/VGNAnmeldBE_1115",
                 kFehler,
                 "Summe_VGN_U",
                 "VGNAnmeldBE_1115",
                 "Es wurde die Summe der Vergnügungsteuer zu U 1, U 2, U 3 angegeben, aber keine "
                 "Zwischensummen.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isPresent, {{"Summe_VGN_U", {-2, 1, 1, 1, 1}}}},
                  {Test::isAbsent,
                   {{"ZWSumme_VGN_U1", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_U2", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_U3", {-2, 1, 1, 1, 1}}}}}});
}

// Here the finding lands on the empty Summe_VGN_U, the field the user still has to fill in.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1116(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieU/VGNAnmeldBE_1116",
                 kFehler,
                 "Summe_VGN_U",
                 "VGNAnmeldBE_1116",
                 "Es wurden Zwischensummen zu U 1, U 2, U 3 angegeben, aber nicht die Summe der "
                 "Vergnügungsteuer dazu.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isAbsent, {{"Summe_VGN_U", {-2, 1, 1, 1, 1}}}},
                  {Test::isAnyPresent,
                   {{"ZWSumme_VGN_U1", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_U2", {-2, 1, 1, 1, 1}},
                    {"ZWSumme_VGN_U3", {-2, 1, 1, 1, 1}}}}}});
}

// The list of absent fields holds just W 1 and W 2. A further sub-category would have to be added
// here, in 1120 and in both lists of 1330.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1119(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(
      controller, contextIndex,
      {"/VGNAnmeldungBE/Berechnung/GeraetekategorieW/VGNAnmeldBE_1119",
       kFehler,
       "Summe_VGN_W",
       "VGNAnmeldBE_1119",
       "Es wurde die Summe der Vergnügungsteuer zu W 1, W 2 angegeben, aber keine Zwischensummen.",
       {-2, 1, 1, 1, 1},
       {},
       {{Test::isPresent, {{"Summe_VGN_W", {-2, 1, 1, 1, 1}}}},
        {Test::isAbsent,
         {{"ZWSumme_VGN_W1", {-2, 1, 1, 1, 1}}, {"ZWSumme_VGN_W2", {-2, 1, 1, 1, 1}}}}}});
}

// With W 1 or W 2 taxed and no category sum, the total in 1331 would lack the W share as an
// addend; this rule asks for the missing sum.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1120(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/GeraetekategorieW/VGNAnmeldBE_1120",
                 kFehler,
                 "Summe_VGN_W",
                 "VGNAnmeldBE_1120",
                 "Es wurden Zwischensummen zu W 1, W 2 angegeben, aber nicht die Summe der "
                 "Vergnügungsteuer dazu.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isAbsent, {{"Summe_VGN_W", {-2, 1, 1, 1, 1}}}},
                  {Test::isAnyPresent,
                   {{"ZWSumme_VGN_W1", {-2, 1, 1, 1, 1}}, {"ZWSumme_VGN_W2", {-2, 1, 1, 1, 1}}}}}});
}

// The total is mandatory. The only condition is its own absence, and no other field is consulted,
// so a return without any category tax has to state it as well.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1121(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/VGNAnmeldungBE/Berechnung/Sum/VGNAnmeldBE_1121",
                 kFehler,
                 "SummeVGN",
                 "VGNAnmeldBE_1121",
                 "Bitte geben Sie die Summe der zu entrichtenden Vergnügungsteuer an.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isAbsent, {{"SummeVGN", {-2, 1, 1, 1, 1}}}}}});
}

// --- Carry-over of the base sums ---

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1312(Controller& controller,
                                                   const ContextIndex&) const {
  // The context index stays unnamed in the carry-over and partial-tax rules because the helpers
  // take none and work from their fixed index list. The carried field is passed before the stated
  // one; both are plain strings, so swapping them would compile but pair each name with the wrong
  // index depth.
  carriedOver(controller, "/VGNAnmeldungBE/Berechnung/GeraetekategorieG/VGNAnmeldBE_1312",
              "VGNAnmeldBE_1312", "Berechnung_Summe_BMG_G1", "Summe_BMG_G1");
}

// Id and path end in the same number, and the field pair has the same suffix, here G2. When a rule
// is copied for another sub-category, all four strings have to change.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1313(Controller& controller,
                                                   const ContextIndex&) const {
  carriedOver(controller, "/VGNAnmeldungBE/Berechnung/GeraetekategorieG/VGNAnmeldBE_1313",
              "VGNAnmeldBE_1313", "Berechnung_Summe_BMG_G2", "Summe_BMG_G2");
}

// Compares the G 3 sums only; the three G carry-overs are checked separately, so differences that
// cancel each other out are still found.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1314(Controller& controller,
                                                   const ContextIndex&) const {
  carriedOver(controller, "/VGNAnmeldungBE/Berechnung/GeraetekategorieG/VGNAnmeldBE_1314",
              "VGNAnmeldBE_1314", "Berechnung_Summe_BMG_G3", "Summe_BMG_G3");
}

// The path moves to the U container, while the comparison stays the same as for G.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1315(Controller& controller,
                                                   const ContextIndex&) const {
  carriedOver(controller, "/VGNAnmeldungBE/Berechnung/GeraetekategorieU/VGNAnmeldBE_1315",
              "VGNAnmeldBE_1315", "Berechnung_Summe_BMG_U1", "Summe_BMG_U1");
}

// If U 2 is stated as 7 and carried as 8, the finding appears here; 1324 then multiplies the
// carried 8.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1316(Controller& controller,
                                                   const ContextIndex&) const {
  carriedOver(controller, "/VGNAnmeldungBE/Berechnung/GeraetekategorieU/VGNAnmeldBE_1316",
              "VGNAnmeldBE_1316", "Berechnung_Summe_BMG_U2", "Summe_BMG_U2");
}

// Closes the U carry-overs; the value confirmed here is the base that 1325 multiplies by its rate.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1317(Controller& controller,
                                                   const ContextIndex&) const {
  carriedOver(controller, "/VGNAnmeldungBE/Berechnung/GeraetekategorieU/VGNAnmeldBE_1317",
              "VGNAnmeldBE_1317", "Berechnung_Summe_BMG_U3", "Summe_BMG_U3");
}

// Guards the base that 1326 uses for W 1.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1318(Controller& controller,
                                                   const ContextIndex&) const {
  carriedOver(controller, "/VGNAnmeldungBE/Berechnung/GeraetekategorieW/VGNAnmeldBE_1318",
              "VGNAnmeldBE_1318", "Berechnung_Summe_BMG_W1", "Summe_BMG_W1");
}

// Guards the base that 1327 uses for W 2, the last of the eight carry-overs.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1319(Controller& controller,
                                                   const ContextIndex&) const {
  carriedOver(controller, "/VGNAnmeldungBE/Berechnung/GeraetekategorieW/VGNAnmeldBE_1319",
              "VGNAnmeldBE_1319", "Berechnung_Summe_BMG_W2", "Summe_BMG_W2");
}

// --- Partial taxes: the base times the line's rate, the money rates rounded down to cents ---

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1320(Controller& controller,
                                                   const ContextIndex&) const {
  // The flag true asks for cutting to cents, which matters because a quarter of an amount in cents
  // can have four decimals: 100.03 gives 25.0075 and thus 25.00.
  partialTax(controller, "/VGNAnmeldungBE/Berechnung/GeraetekategorieG/VGNAnmeldBE_1320",
             "VGNAnmeldBE_1320", "ZWSumme_VGN_G1", "Berechnung_Summe_BMG_G1", "0.25", true,
             "Die Zwischensumme der Vergnügungsteuer der Gerätekategorie G 1 wurde nicht korrekt "
             "ermittelt.");
}

// G 2 has the same rate as G 1 but its own literal, so a change to one does not reach the other. A
// base of 80.50 gives 20.125, cut to 20.12.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1321(Controller& controller,
                                                   const ContextIndex&) const {
  partialTax(controller, "/VGNAnmeldungBE/Berechnung/GeraetekategorieG/VGNAnmeldBE_1321",
             "VGNAnmeldBE_1321", "ZWSumme_VGN_G2", "Berechnung_Summe_BMG_G2", "0.25", true,
             "Die Zwischensumme der Vergnügungsteuer der Gerätekategorie G 2 wurde nicht korrekt "
             "ermittelt.");
}

// G 3 uses the higher rate of 0.40: a base of 10.03 gives 4.012, and 4.01 is expected.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1322(Controller& controller,
                                                   const ContextIndex&) const {
  partialTax(controller, "/VGNAnmeldungBE/Berechnung/GeraetekategorieG/VGNAnmeldBE_1322",
             "VGNAnmeldBE_1322", "ZWSumme_VGN_G3", "Berechnung_Summe_BMG_G3", "0.40", true,
             "Die Zwischensumme der Vergnügungsteuer der Gerätekategorie G 3 wurde nicht korrekt "
             "ermittelt.");
}

// From U 1 on the rate is an amount rather than a fraction and the flag is false, so the product
// is compared unrounded. A base of 3 expects 460.17.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1323(Controller& controller,
                                                   const ContextIndex&) const {
  partialTax(controller, "/VGNAnmeldungBE/Berechnung/GeraetekategorieU/VGNAnmeldBE_1323",
             "VGNAnmeldBE_1323", "ZWSumme_VGN_U1", "Berechnung_Summe_BMG_U1", "153.39", false,
             "Die Zwischensumme der Vergnügungsteuer der Gerätekategorie U 1 wurde nicht korrekt "
             "ermittelt.");
}

// A base of 7 expects 89.46, which is 7 times 12.78.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1324(Controller& controller,
                                                   const ContextIndex&) const {
  partialTax(controller, "/VGNAnmeldungBE/Berechnung/GeraetekategorieU/VGNAnmeldBE_1324",
             "VGNAnmeldBE_1324", "ZWSumme_VGN_U2", "Berechnung_Summe_BMG_U2", "12.78", false,
             "Die Zwischensumme der Vergnügungsteuer der Gerätekategorie U 2 wurde nicht korrekt "
             "ermittelt.");
}

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1325(Controller& controller,
                                                   const ContextIndex&) const {
  partialTax(controller, "/VGNAnmeldungBE/Berechnung/GeraetekategorieU/VGNAnmeldBE_1325",
             "VGNAnmeldBE_1325", "ZWSumme_VGN_U3", "Berechnung_Summe_BMG_U3", "613.55", false,
             "Die Zwischensumme der Vergnügungsteuer der Gerätekategorie U 3 wurde nicht korrekt "
             "ermittelt.");
}

// The W 1 rate equals twice the U 1 rate but is written out separately, so a change to one has to
// be made in the other by hand if they are to stay in step. A base of 2 expects 613.56.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1326(Controller& controller,
                                                   const ContextIndex&) const {
  partialTax(controller, "/VGNAnmeldungBE/Berechnung/GeraetekategorieW/VGNAnmeldBE_1326",
             "VGNAnmeldBE_1326", "ZWSumme_VGN_W1", "Berechnung_Summe_BMG_W1", "306.78", false,
             "Die Zwischensumme der Vergnügungsteuer der Gerätekategorie W 1 wurde nicht korrekt "
             "ermittelt.");
}

// A base of 5 expects 127.80. The rate is twice that of U 2, again as a literal of its own.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1327(Controller& controller,
                                                   const ContextIndex&) const {
  partialTax(controller, "/VGNAnmeldungBE/Berechnung/GeraetekategorieW/VGNAnmeldBE_1327",
             "VGNAnmeldBE_1327", "ZWSumme_VGN_W2", "Berechnung_Summe_BMG_W2", "25.56", false,
             "Die Zwischensumme der Vergnügungsteuer der Gerätekategorie W 2 wurde nicht korrekt "
             "ermittelt.");
}

// --- Category taxes and the total ---

void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1328(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  // The last stage of a chain in which each rule builds on stated values: carry-over, partial tax,
  // category tax, total. The partial taxes are added as entered, not recalculated, so a wrong one
  // is reported by its own rule and the sum is judged only on its addition. Partial taxes of
  // 25.00, 20.12 and 4.01 call for 49.13. The list stands twice, first as the condition that at
  // least one is present, then as the addends, and both have to name the same fields.
  checkSum(controller, contextIndex,
           {"/VGNAnmeldungBE/Berechnung/GeraetekategorieG/VGNAnmeldBE_1328",
            "VGNAnmeldBE_1328",
            "Die Summe der Vergnügungsteuer der Gerätekategorie G wurde nicht korrekt ermittelt.",
            {-2, 1, 1, 1, 1},
            {},
            {"Summe_VGN_G", kCalc},
            {Test::isAnyPresent,
             {{"ZWSumme_VGN_G1", kCalc}, {"ZWSumme_VGN_G2", kCalc}, {"ZWSumme_VGN_G3", kCalc}}},
            {{"ZWSumme_VGN_G1", kCalc}, {"ZWSumme_VGN_G2", kCalc}, {"ZWSumme_VGN_G3", kCalc}}});
}

// One partial tax is enough to start the comparison; with none, the condition fails and 1115 deals
// with a sum standing alone. Partial taxes of 460.17, 89.46 and 1227.10 call for 1776.73.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1329(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkSum(controller, contextIndex,
           {"/VGNAnmeldungBE/Berechnung/GeraetekategorieU/VGNAnmeldBE_1329",
            "VGNAnmeldBE_1329",
            "Die Summe der Vergnügungsteuer der Gerätekategorie U wurde nicht korrekt ermittelt.",
            {-2, 1, 1, 1, 1},
            {},
            {"Summe_VGN_U", kCalc},
            {Test::isAnyPresent,
             {{"ZWSumme_VGN_U1", kCalc}, {"ZWSumme_VGN_U2", kCalc}, {"ZWSumme_VGN_U3", kCalc}}},
            {{"ZWSumme_VGN_U1", kCalc}, {"ZWSumme_VGN_U2", kCalc}, {"ZWSumme_VGN_U3", kCalc}}});
}

// Two addends only: 613.56 and 127.80 call for 741.36. A sum that is missing altogether is the
// subject of 1120.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1330(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkSum(controller, contextIndex,
           {"/VGNAnmeldungBE/Berechnung/GeraetekategorieW/VGNAnmeldBE_1330",
            "VGNAnmeldBE_1330",
            "Die Summe der Vergnügungsteuer der Gerätekategorie W wurde nicht korrekt ermittelt.",
            {-2, 1, 1, 1, 1},
            {},
            {"Summe_VGN_W", kCalc},
            {Test::isAnyPresent, {{"ZWSumme_VGN_W1", kCalc}, {"ZWSumme_VGN_W2", kCalc}}},
            {{"ZWSumme_VGN_W1", kCalc}, {"ZWSumme_VGN_W2", kCalc}}});
}

// Adds the three category taxes as stated, not the eight partial taxes, so a wrong category sum
// shows up in 1328 to 1330 and not a second time here. Continuing the example, 49.13, 1776.73 and
// 741.36 call for a total of 2567.22. Without any category tax the condition fails and the total
// is not compared, while 1121 still requires it to be present.
void R_vopa_vgnanmeldungbe_2::rkz_VGNAnmeldBE_1331(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkSum(controller, contextIndex,
           {"/VGNAnmeldungBE/Berechnung/Sum/VGNAnmeldBE_1331",
            "VGNAnmeldBE_1331",
            "Die Summe der Vergnügungsteuer wurde nicht korrekt ermittelt.",
            {-2, 1, 1, 1, 1},
            {},
            {"SummeVGN", kCalc},
            {Test::isAnyPresent,
             {{"Summe_VGN_G", kCalc}, {"Summe_VGN_U", kCalc}, {"Summe_VGN_W", kCalc}}},
            {{"Summe_VGN_G", kCalc}, {"Summe_VGN_U", kCalc}, {"Summe_VGN_W", kCalc}}});
}

}  // namespace vopa_vgnanmeldungbe_2
