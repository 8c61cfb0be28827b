// The tax of each category recomputed from its base, and the total against the category taxes,
// exactly and without tolerance. Every container occurs once: every rule in the fixed form.

#include <string>

#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/vgnanmeldunghh_2/R_vopa_vgnanmeldunghh_2.h"

namespace vopa_vgnanmeldunghh_2 {

using namespace vopa::generated;

namespace {

// The stated tax of a category differs from its base times the rate (Kategorie1 rounded down to
// cents). The computed value is formed before the stated one is read.
void categoryTax(Controller& c, const char* rulePath, const char* taxName, const char* baseName,
                 const char* rate, bool toCents, const char* ruleId) {
  // The scope comes first because the layers, the reference lists and the check all go through it.
  // The lists below are held as references obtained from it, so they should not be used beyond
  // this function.
  RuleScope rule(c, rulePath, kFehler);
  rule.fixed({-2, 1, 1, 1, 1});
  const FieldReference tax = field(taxName, {-2, 1, 1, 1, 1});
  const FieldReference base = field(baseName, {-2, 1, 1, 1, 1});
  const RefList& taxL = rule.refs(tax);
  const RefList& baseL = rule.refs(base);
  // The lambda returns true when the stated tax is wrong. It captures the locals by reference and
  // is valid only while this function runs.
  rule.check(taxName, ruleId, "Die angegebene Steuer entspricht nicht dem berechneten Wert.",
             [&](const IterationState& s) {
               // With either value missing there is nothing to compare, so no mismatch is
               // reported. Incomplete categories are covered by rkz_VGNAnmeldHH_1006 to
               // rkz_VGNAnmeldHH_1009.
               if (!holds(c.isPresent(s, taxL)) || !holds(c.isPresent(s, baseL))) return false;
               // The rate travels as decimal text because 0.05 has no exact binary floating-point
               // value, and the comparison below is exact.
               const IXURationalNumber rateNumber{std::string(rate)};
               const IXURationalNumber baseValue = c.getNumberValue(s, base);
               const IXURationalNumber product = baseValue.multiply(rateNumber);
               // A stake of 1234.50 at 0.05 gives 61.725, which becomes 61.72; a stated 61.73 is
               // then a mismatch. Without toCents the product is compared as it stands.
               const IXURationalNumber computed = toCents ? c.roundDown(product, 2) : product;
               const IXURationalNumber stated = c.getNumberValue(s, tax);
               return holds(c.compareNumbers(OP_NOT_EQUAL, stated, computed));
             });
}

}  // namespace

// The only category taxed on the stake instead of the number of devices, and the only one that
// needs rounding, as five percent of a cent amount can run to four decimals.
void R_vopa_vgnanmeldunghh_2::rkz_VGNAnmeldHH_1301(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  categoryTax(controller, "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie1/VGNAnmeldHH_1301",
              "Steuer_0", "Spieleinsatz", "0.05", true, "VGNAnmeld_1301");
}

// The rate is an amount per device: 4 devices at 80 must give exactly 320.
void R_vopa_vgnanmeldunghh_2::rkz_VGNAnmeldHH_1302(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  categoryTax(controller, "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie2/VGNAnmeldHH_1302",
              "Steuer_1", "AnzSpielgeraete_1", "80", false, "VGNAnmeld_1302");
}

void R_vopa_vgnanmeldunghh_2::rkz_VGNAnmeldHH_1303(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  categoryTax(controller, "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie3/VGNAnmeldHH_1303",
              "Steuer_2", "AnzSpielgeraete_2", "50", false, "VGNAnmeld_1303");
}

// Highest of the three rates per device: 2 devices must give 500.
void R_vopa_vgnanmeldunghh_2::rkz_VGNAnmeldHH_1304(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  categoryTax(controller, "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie4/VGNAnmeldHH_1304",
              "Steuer_3", "AnzSpielgeraete_3", "250", false, "VGNAnmeld_1304");
}

// The guard lists the same four taxes as the parts, so a new category has to be added to both. A
// total without any category tax fails the guard and is left to rkz_VGNAnmeldHH_1010. For taxes of
// 61.72 and 320 the total must be 381.72.
void R_vopa_vgnanmeldunghh_2::rkz_VGNAnmeldHH_1305(Controller& controller,
                                                   const ContextIndex& contextIndex) const {
  checkSum(controller, contextIndex,
           {.path = "/VGNAnmeldungHH/VGNAnmeldungHH_BerSteuer/Kategorie5/VGNAnmeldHH_1305",
            .ruleId = "VGNAnmeld_1305",
            .message = "Die angegebene Steuer entspricht nicht der Summe der Einzelwerte.",
            .occurrences = {-2, 1, 1, 1, 1},
            .bounds = {},
            .total = {"SteuerGesamt", {-2, 1, 1, 1, 1}},
            .guard = {PresenceRule::Test::isAnyPresent,
                      {{"Steuer_0", {-2, 1, 1, 1, 1}},
                       {"Steuer_1", {-2, 1, 1, 1, 1}},
                       {"Steuer_2", {-2, 1, 1, 1, 1}},
                       {"Steuer_3", {-2, 1, 1, 1, 1}}}},
            .parts = {{"Steuer_0", {-2, 1, 1, 1, 1}},
                      {"Steuer_1", {-2, 1, 1, 1, 1}},
                      {"Steuer_2", {-2, 1, 1, 1, 1}},
                      {"Steuer_3", {-2, 1, 1, 1, 1}}},
            .sumBeforeTotal = true});
}

}  // namespace vopa_vgnanmeldunghh_2
