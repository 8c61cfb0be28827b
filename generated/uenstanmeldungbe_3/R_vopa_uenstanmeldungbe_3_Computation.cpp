// The computation of the tax ("/UENSTAnmeldungBE/Berechnung_UENST"): per section the sum of the
// locations' tax bases, per section and rate the intermediate sum of tax, rounded down to cents,
// and the tax to be paid. Each rule looks once at its fields, whatever the context index; the
// locations' values are read over every location from the 1st to the 50th.

#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/uenstanmeldungbe_3/R_vopa_uenstanmeldungbe_3.h"

namespace vopa_uenstanmeldungbe_3 {

using kalvorrules_54_0::MainValidatorController;
using namespace vopa::generated;
using Test = PresenceRule::Test;

namespace {

// Nine rules report this one text: the four sums over locations, the four products of tax base and
// rate, and the tax to be paid. It does not name the expected value, so the reported field and the
// rule number are what tell the cases apart.
constexpr const char* kCorrectSum = "Bitte geben Sie die korrekte Summe ein.";

// A field of the section (a sum of tax bases, the tax to be paid) or of its intermediate sums.
FieldReference inSection(const char* name) { return field(name, {-2, 1, 1, 1, 1}); }
// This list has one index more than inSection, because the intermediate sums lie one level deeper,
// in ZwSumme_Par4_Abs1 or ZwSumme_Par4_Abs2. The same lists stand written out in the calls of
// checkPresence and checkSum, so a change of the nesting has to be made there as well.
FieldReference inIntermediateSum(const char* name) { return field(name, {-2, 1, 1, 1, 1, 1}); }

// A sum of tax bases given beside at least one location's value differs from their sum.
void sumOfLocations(MainValidatorController& c, const ContextIndex& k, const char* path,
                    const char* ruleId, const char* sumField, const char* locationField) {
  // The location range appears twice, once in the condition and once in the summands, and both
  // must cover the same locations. If the condition stopped at 49, a form with a value only at the
  // 50th location would go unchecked. Example: locations with 100.00, 50.50 and 20.00 add up to
  // 170.50, so a given sum of 170.00 is reported. A sum without any location value is left to
  // sumAndLocations.
  checkSum(c, k,
           {path,
            ruleId,
            kCorrectSum,
            {-2, 1, 1, 1, 1},
            {},
            {sumField, {-2, 1, 1, 1, 1}},
            {Test::isAnyPresent, {{locationField, {-2, 1, range(1, 50), 1}}}},
            {{locationField, {-2, 1, range(1, 50), 1}}}});
}

// The sum without any location's value (sumGiven), or locations' values without the sum;
// reported on the sum.
void sumAndLocations(MainValidatorController& c, const ContextIndex& k, const char* path,
                     const char* ruleId, const char* sumField, const char* locationField,
                     bool sumGiven, const char* message) {
  // The flag flips both tests together, so the two rules built from it for one pair of fields
  // exclude each other: one needs the sum present, the other needs it absent. With both sides
  // given, or both empty, neither reports; the first of these cases is then compared by
  // sumOfLocations. The entries are matched by position and several are plain strings, so two
  // swapped names would still compile.
  checkPresence(c, k,
                {path,
                 kFehler,
                 sumField,
                 ruleId,
                 message,
                 {-2, 1, 1, 1, 1},
                 {},
                 {{sumGiven ? Test::isPresent : Test::isAbsent, {{sumField, {-2, 1, 1, 1, 1}}}},
                  {sumGiven ? Test::isAbsent : Test::isAnyPresent,
                   {{locationField, {-2, 1, range(1, 50), 1}}}}}});
}

// The intermediate sum without its sum of tax bases (intermediateGiven), or the sum without
// the intermediate sum; reported on the intermediate sum either way.
void intermediateSumAndSum(MainValidatorController& c, const ContextIndex& k, const char* path,
                           const char* ruleId, const char* intermediate, const char* sumField,
                           bool intermediateGiven, const char* message) {
  // The context has six indices because the finding belongs to the intermediate sum, even where
  // that field is the missing one. The sum of tax bases keeps its own five, so each index list
  // must stay with its field when names are exchanged. If both fields are given or both are
  // missing, neither variant reports.
  checkPresence(
      c, k,
      {path,
       kFehler,
       intermediate,
       ruleId,
       message,
       {-2, 1, 1, 1, 1, 1},
       {},
       {{intermediateGiven ? Test::isPresent : Test::isAbsent,
         {{intermediate, {-2, 1, 1, 1, 1, 1}}}},
        {intermediateGiven ? Test::isAbsent : Test::isPresent, {{sumField, {-2, 1, 1, 1, 1}}}}}});
}

// The intermediate sum is not the sum of tax bases times the rate, rounded down to cents.
void intermediateSumMatches(MainValidatorController& c, const char* path, const char* ruleId,
                            const char* intermediateField, const char* sumField, const char* rate) {
  RuleScope rule(c, path, kFehler);
  // The position is set here from constants, which is why this helper takes no context index and
  // its callers leave that parameter unnamed.
  rule.fixed({-2, 1, 1, 1, 1, 1});
  const FieldReference intermediate = inIntermediateSum(intermediateField);
  const FieldReference sum = inSection(sumField);
  // The reference lists serve the presence tests, while the plain references serve the reading of
  // values. Both are fetched before the check, so the condition does not ask for them again when
  // it is evaluated.
  const RefList& intermediateL = rule.refs(intermediate);
  const RefList& sumL = rule.refs(sum);
  // The condition returns true when there is something to report. It captures the local variables
  // by reference, so it must not be kept and run after this function has returned.
  rule.check(intermediateField, ruleId, kCorrectSum, [&](const IterationState& s) {
    // Both values must be given before they are compared. A missing one is the business of the
    // intermediateSumAndSum rules for the same pair, and going on here would add a second message
    // for the same gap.
    if (!holds(c.isPresent(s, intermediateL)) || !holds(c.isPresent(s, sumL))) return false;
    // The rate comes in as decimal text and not as a double, since neither 0.05 nor 0.075 has an
    // exact binary floating-point form, and a tiny deviation could tip a product across a cent
    // boundary before it is rounded down.
    const IXURationalNumber rateNumber(rate);
    const IXURationalNumber base = c.getNumberValue(s, sum);
    const IXURationalNumber product = base.multiply(rateNumber);
    // Rounding comes last, on the full product. Example: 33.33 times 0.075 is 2.49975, which
    // becomes 2.49, whereas rounding to the nearest cent would give 2.50. At 0.05 the same base
    // gives 1.6665 and so 1.66. A product that already ends on a cent stays as it is: 100.00 times
    // 0.075 is 7.50.
    const IXURationalNumber tax = c.roundDown(product, 2);
    const IXURationalNumber value = c.getNumberValue(s, intermediate);
    // The comparison allows no tolerance: with an expected 2.49, both 2.48 and 2.50 are reported.
    return holds(c.compareNumbers(OP_NOT_EQUAL, value, tax));
  });
}

// A sum of tax bases of zero in the first section asks for the second section's sum of the same
// rate; reported on that missing sum.
void zeroSum(MainValidatorController& c, const char* path, const char* ruleId, const char* sumField,
             const char* substituteField) {
  RuleScope rule(c, path, kFehler);
  // The five indices fit both sections' sums, so a single context serves the field that is tested
  // and the field that is reported.
  rule.fixed({-2, 1, 1, 1, 1});
  const FieldReference sum = inSection(sumField);
  const FieldReference substitute = inSection(substituteField);
  const RefList& sumL = rule.refs(sum);
  const RefList& substituteL = rule.refs(substitute);
  rule.check(substituteField, ruleId,
             "Sie haben bei der Summe der Bemessungsgrundlage 0,00 eingegeben. Nehmen Sie bitte "
             "auch eine Eingabe bei der Summe der Übernachtungen vor.",
             [&](const IterationState& s) {
               // An empty sum must not be taken for a zero, so presence is tested before the value
               // is read. A form that leaves the first section's sum blank gets no message from
               // this rule.
               if (!holds(c.isPresent(s, sumL))) return false;
               const IXURationalNumber value = c.getNumberValue(s, sum);
               const IXURationalNumber zero("0.00");
               // The substitute sum only has to be present; its value is not looked at. Thus 0,00
               // in the first section with an empty second sum is reported, 0,00 in both is not,
               // and 0,01 in the first section ends the matter at the comparison.
               return holds(c.compareNumbers(OP_EQUAL, value, zero)) &&
                      holds(c.isAbsent(s, substituteL));
             });
}

// The message constants name the section but not the rate, because the rules for both rates share
// them. A wording that mentions a rate would be wrong for one of its two users; this one serves
// 1026 and 1056.
constexpr const char* kSection1SumWithoutValues =
    "Es wurde die Summe der Berechnungsgrundlagen eingegeben, es fehlen jedoch die Einzelsummen.";
// Counterpart of the text above for the opposite gap, used by 1027 and 1057. Which text goes with
// which flag is decided at the call: true takes the text about missing values, false the one about
// the missing sum.
constexpr const char* kSection1ValuesWithoutSum =
    "Es wurden die Einzelsummen eingegeben, es fehlt jedoch die Summe der Berechnungsgrundlagen.";
constexpr const char* kSection2SumWithoutValues =
    "Es wurde die Summe der Ersatzbemessungsgrundlagen eingegeben, Einzelangaben fehlen jedoch.";
constexpr const char* kSection2ValuesWithoutSum =
    "Es wurden Einzelangaben gemacht, es fehlt jedoch die Summe der Ersatzbemessungsgrundlagen.";
// Used with the flag set to true, by 1028 and 1059; the next text belongs to the flag false, in
// 1029 and 1060. Nothing ties text and flag together, so a mix-up would compile and tell the user
// the reverse of the finding.
constexpr const char* kSection1IntermediateWithoutSum =
    "Es wurde die Zwischensumme der Übernachtungssteuer eingegeben, es fehlt jedoch eine Angabe "
    "der Summe der Bemessungsgrundlagen.";
constexpr const char* kSection1SumWithoutIntermediate =
    "Es wurde die Summe der Bemessungsgrundlagen eingegeben, es fehlt jedoch die Angabe der "
    "Zwischensumme der Übernachtungssteuer.";
// As in the first section, this text goes with the flag true (1032 and 1065) and the following one
// with false (1033 and 1066).
constexpr const char* kSection2IntermediateWithoutSum =
    "Es wurde die Zwischensumme der Übernachtungssteuer eingegeben, es fehlt jedoch die Summe der "
    "Ersatzbemessungsgrundlagen.";
constexpr const char* kSection2SumWithoutIntermediate =
    "Es wurde die Summe der Ersatzbemessungsgrundlagen eingegeben, es fehlt jedoch die "
    "Zwischensumme der Übernachtungssteuer.";

// The four intermediate sums, as the tax to be paid adds them.
constexpr const char* kIntermediateSums[] = {
    "Summe_BMGxSteuersatz_Par4_Abs1", "Summe_BMGxSteuersatz_Par4_Abs2",
    "Summe_BMGxSteuersatz_Par4_Abs1_5", "Summe_BMGxSteuersatz_Par4_Abs2_5"};

}  // namespace

// --- Zero sums ---

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1047(Controller& controller,
                                                        const ContextIndex&) const {
  zeroSum(controller, "/UENSTAnmeldungBE/Berechnung_UENST/UENSTAnmeld_BE_1047",
          "UENSTAnmeld_BE_1047", "Summe_BMG_Par4_Abs1", "Summe_BMG_Par4_Abs2");
}

// Same test for the fields ending in _5. The two rates are looked at separately, so a zero here is
// not answered by a second-section sum given without that suffix.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1055(Controller& controller,
                                                        const ContextIndex&) const {
  zeroSum(controller, "/UENSTAnmeldungBE/Berechnung_UENST/UENSTAnmeld_BE_1055",
          "UENSTAnmeld_BE_1055", "Summe_BMG_Par4_Abs1_5", "Summe_BMG_Par4_Abs2_5");
}

// --- First section: the tax bases of the stays with expense ---

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1026(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // Example: a sum of 500.00 with all fifty location values empty is reported; one value at any
  // location silences this rule and hands the case to 1013.
  sumAndLocations(controller, contextIndex,
                  "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/UENSTAnmeld_BE_1026",
                  "UENSTAnmeld_BE_1026", "Summe_BMG_Par4_Abs1", "BMG_Summe_UE_mit_Aufwand", true,
                  kSection1SumWithoutValues);
}

// Together with 1026 and 1013 this covers the pair of fields without suffix: one side missing, the
// other side missing, or both given but unequal.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1027(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  sumAndLocations(controller, contextIndex,
                  "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/UENSTAnmeld_BE_1027",
                  "UENSTAnmeld_BE_1027", "Summe_BMG_Par4_Abs1", "BMG_Summe_UE_mit_Aufwand", false,
                  kSection1ValuesWithoutSum);
}

// Works on the values as entered for the locations; the rate plays no part until 1061 multiplies
// this sum.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1013(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  sumOfLocations(controller, contextIndex,
                 "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/UENSTAnmeld_BE_1013",
                 "UENSTAnmeld_BE_1013", "Summe_BMG_Par4_Abs1", "BMG_Summe_UE_mit_Aufwand");
}

// From here the same three checks run for the fields ending in _5, the ones taxed at 0.05 in 1014.
// Sum and location field must carry the same suffix, or bases of different rates would be
// compared.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1056(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  sumAndLocations(controller, contextIndex,
                  "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/UENSTAnmeld_BE_1056",
                  "UENSTAnmeld_BE_1056", "Summe_BMG_Par4_Abs1_5", "BMG_Summe_UE_mit_Aufwand_5",
                  true, kSection1SumWithoutValues);
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1057(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  sumAndLocations(controller, contextIndex,
                  "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/UENSTAnmeld_BE_1057",
                  "UENSTAnmeld_BE_1057", "Summe_BMG_Par4_Abs1_5", "BMG_Summe_UE_mit_Aufwand_5",
                  false, kSection1ValuesWithoutSum);
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1058(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  sumOfLocations(controller, contextIndex,
                 "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/UENSTAnmeld_BE_1058",
                 "UENSTAnmeld_BE_1058", "Summe_BMG_Par4_Abs1_5", "BMG_Summe_UE_mit_Aufwand_5");
}

// Concerns the fields without suffix, whose product is checked by 1061 and not by the neighbouring
// 1014.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1028(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  intermediateSumAndSum(controller, contextIndex,
                        "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/ZwSumme_Par4_Abs1/"
                        "UENSTAnmeld_BE_1028",
                        "UENSTAnmeld_BE_1028", "Summe_BMGxSteuersatz_Par4_Abs1",
                        "Summe_BMG_Par4_Abs1", true, kSection1IntermediateWithoutSum);
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1029(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  intermediateSumAndSum(controller, contextIndex,
                        "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/ZwSumme_Par4_Abs1/"
                        "UENSTAnmeld_BE_1029",
                        "UENSTAnmeld_BE_1029", "Summe_BMGxSteuersatz_Par4_Abs1",
                        "Summe_BMG_Par4_Abs1", false, kSection1SumWithoutIntermediate);
}

// The rule numbers do not follow the rates: this one checks the _5 fields at 0.05, and its
// presence rules are 1059 and 1060. Field names and rate have to be changed together. Example: a
// base of 250.50 gives 12.525, so 12.52 is expected.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1014(Controller& controller,
                                                        const ContextIndex&) const {
  intermediateSumMatches(
      controller,
      "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/ZwSumme_Par4_Abs1/"
      "UENSTAnmeld_BE_1014",
      "UENSTAnmeld_BE_1014", "Summe_BMGxSteuersatz_Par4_Abs1_5", "Summe_BMG_Par4_Abs1_5", "0.05");
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1059(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  intermediateSumAndSum(controller, contextIndex,
                        "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/ZwSumme_Par4_Abs1/"
                        "UENSTAnmeld_BE_1059",
                        "UENSTAnmeld_BE_1059", "Summe_BMGxSteuersatz_Par4_Abs1_5",
                        "Summe_BMG_Par4_Abs1_5", true, kSection1IntermediateWithoutSum);
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1060(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  intermediateSumAndSum(controller, contextIndex,
                        "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/ZwSumme_Par4_Abs1/"
                        "UENSTAnmeld_BE_1060",
                        "UENSTAnmeld_BE_1060", "Summe_BMGxSteuersatz_Par4_Abs1_5",
                        "Summe_BMG_Par4_Abs1_5", false, kSection1SumWithoutIntermediate);
}

// The fields without suffix carry the rate 0.075. Example: a base of 250.50 gives 18.7875, so
// 18.78 is expected. If either field is empty, 1028 or 1029 speaks instead.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1061(Controller& controller,
                                                        const ContextIndex&) const {
  intermediateSumMatches(
      controller,
      "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/ZwSumme_Par4_Abs1/"
      "UENSTAnmeld_BE_1061",
      "UENSTAnmeld_BE_1061", "Summe_BMGxSteuersatz_Par4_Abs1", "Summe_BMG_Par4_Abs1", "0.075");
}

// --- Second section: the substitute tax bases of the stays without expense ---

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1030(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // The second section repeats the scheme of the first with its own location fields and texts. Its
  // sums are also the ones that zeroSum asks for, so a sum entered to satisfy 1047 is then subject
  // to this rule and needs location values too.
  sumAndLocations(controller, contextIndex,
                  "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/UENSTAnmeld_BE_1030",
                  "UENSTAnmeld_BE_1030", "Summe_BMG_Par4_Abs2", "BMG_Summe_UE_ohne_Aufwand", true,
                  kSection2SumWithoutValues);
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1031(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  sumAndLocations(controller, contextIndex,
                  "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/UENSTAnmeld_BE_1031",
                  "UENSTAnmeld_BE_1031", "Summe_BMG_Par4_Abs2", "BMG_Summe_UE_ohne_Aufwand", false,
                  kSection2ValuesWithoutSum);
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1015(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  sumOfLocations(controller, contextIndex,
                 "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/UENSTAnmeld_BE_1015",
                 "UENSTAnmeld_BE_1015", "Summe_BMG_Par4_Abs2", "BMG_Summe_UE_ohne_Aufwand");
}

// The _5 fields of the second section; a sum entered because of 1055 comes under this check.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1062(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  sumAndLocations(controller, contextIndex,
                  "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/UENSTAnmeld_BE_1062",
                  "UENSTAnmeld_BE_1062", "Summe_BMG_Par4_Abs2_5", "BMG_Summe_UE_ohne_Aufwand_5",
                  true, kSection2SumWithoutValues);
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1063(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  sumAndLocations(controller, contextIndex,
                  "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/UENSTAnmeld_BE_1063",
                  "UENSTAnmeld_BE_1063", "Summe_BMG_Par4_Abs2_5", "BMG_Summe_UE_ohne_Aufwand_5",
                  false, kSection2ValuesWithoutSum);
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1064(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  sumOfLocations(controller, contextIndex,
                 "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/UENSTAnmeld_BE_1064",
                 "UENSTAnmeld_BE_1064", "Summe_BMG_Par4_Abs2_5", "BMG_Summe_UE_ohne_Aufwand_5");
}

// Pairs the second section's fields without suffix; once both are given, 1067 checks the amount.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1032(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  intermediateSumAndSum(controller, contextIndex,
                        "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/ZwSumme_Par4_Abs2/"
                        "UENSTAnmeld_BE_1032",
                        "UENSTAnmeld_BE_1032", "Summe_BMGxSteuersatz_Par4_Abs2",
                        "Summe_BMG_Par4_Abs2", true, kSection2IntermediateWithoutSum);
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1033(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  intermediateSumAndSum(controller, contextIndex,
                        "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/ZwSumme_Par4_Abs2/"
                        "UENSTAnmeld_BE_1033",
                        "UENSTAnmeld_BE_1033", "Summe_BMGxSteuersatz_Par4_Abs2",
                        "Summe_BMG_Par4_Abs2", false, kSection2SumWithoutIntermediate);
}

// As with 1014 in the first section, the lower number belongs to the rate 0.05 and the _5 fields,
// with 1065 and 1066 as the matching presence rules.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1016(Controller& controller,
                                                        const ContextIndex&) const {
  intermediateSumMatches(
      controller,
      "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/ZwSumme_Par4_Abs2/"
      "UENSTAnmeld_BE_1016",
      "UENSTAnmeld_BE_1016", "Summe_BMGxSteuersatz_Par4_Abs2_5", "Summe_BMG_Par4_Abs2_5", "0.05");
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1065(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  intermediateSumAndSum(controller, contextIndex,
                        "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/ZwSumme_Par4_Abs2/"
                        "UENSTAnmeld_BE_1065",
                        "UENSTAnmeld_BE_1065", "Summe_BMGxSteuersatz_Par4_Abs2_5",
                        "Summe_BMG_Par4_Abs2_5", true, kSection2IntermediateWithoutSum);
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1066(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  intermediateSumAndSum(controller, contextIndex,
                        "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/ZwSumme_Par4_Abs2/"
                        "UENSTAnmeld_BE_1066",
                        "UENSTAnmeld_BE_1066", "Summe_BMGxSteuersatz_Par4_Abs2_5",
                        "Summe_BMG_Par4_Abs2_5", false, kSection2SumWithoutIntermediate);
}

// The rate 0.075 is the same as in 1061, and it is written out in both calls. A change of rate for
// both sections therefore has to be made in two places, and likewise for 0.05 in 1014 and 1016.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1067(Controller& controller,
                                                        const ContextIndex&) const {
  intermediateSumMatches(
      controller,
      "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/ZwSumme_Par4_Abs2/"
      "UENSTAnmeld_BE_1067",
      "UENSTAnmeld_BE_1067", "Summe_BMGxSteuersatz_Par4_Abs2", "Summe_BMG_Par4_Abs2", "0.075");
}

// --- The tax to be paid ---

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1034(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // All four intermediate sums must be missing for a report; a single one, of whichever section or
  // rate, is enough to make the entered tax plausible here and leave the amount to 1017. The array
  // entries are listed by index, so a further intermediate sum would have to be added by hand
  // here, in 1035 and in 1017.
  checkPresence(controller, contextIndex,
                {"/UENSTAnmeldungBE/Berechnung_UENST/Summe_UENST/UENSTAnmeld_BE_1034",
                 kFehler,
                 "Zu_entrichtende_UENST",
                 "UENSTAnmeld_BE_1034",
                 "Es wurde die zu entrichtende Übernachtungssteuer eingegeben, jedoch keine "
                 "Zwischensumme.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isPresent, {{"Zu_entrichtende_UENST", {-2, 1, 1, 1, 1}}}},
                  {Test::isAbsent,
                   {{kIntermediateSums[0], {-2, 1, 1, 1, 1, 1}},
                    {kIntermediateSums[1], {-2, 1, 1, 1, 1, 1}},
                    {kIntermediateSums[2], {-2, 1, 1, 1, 1, 1}},
                    {kIntermediateSums[3], {-2, 1, 1, 1, 1, 1}}}}}});
}

// Mirror image of 1034: one intermediate sum suffices to demand the tax. The finding is placed on
// the empty tax field, since that is where the user has to enter something.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1035(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {"/UENSTAnmeldungBE/Berechnung_UENST/Summe_UENST/UENSTAnmeld_BE_1035",
                 kFehler,
                 "Zu_entrichtende_UENST",
                 "UENSTAnmeld_BE_1035",
                 "Es wurde eine Zwischensumme eingegeben, jedoch nicht die zu entrichtende "
                 "Übernachtungssteuer.",
                 {-2, 1, 1, 1, 1},
                 {},
                 {{Test::isAbsent, {{"Zu_entrichtende_UENST", {-2, 1, 1, 1, 1}}}},
                  {Test::isAnyPresent,
                   {{kIntermediateSums[0], {-2, 1, 1, 1, 1, 1}},
                    {kIntermediateSums[1], {-2, 1, 1, 1, 1, 1}},
                    {kIntermediateSums[2], {-2, 1, 1, 1, 1, 1}},
                    {kIntermediateSums[3], {-2, 1, 1, 1, 1, 1}}}}}});
}

// The tax to be paid is the sum of the intermediate sums given, of both sections and rates.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1017(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // The intermediate sums are added as entered, not worked out again from the tax bases, so
  // rounding down happens per section and rate. Example: a base of 33.33 in each section at 0.075
  // gives 2.49 + 2.49 = 4.98, while the joint base of 66.66 would give 4.9995 and so 4.99. It also
  // means that a wrong intermediate sum is reported by its own rule and does not cause a second
  // message here as long as the total fits the entered figures. Condition and summands must name
  // the same four fields.
  checkSum(controller, contextIndex,
           {"/UENSTAnmeldungBE/Berechnung_UENST/Summe_UENST/UENSTAnmeld_BE_1017",
            "UENSTAnmeld_BE_1017",
            kCorrectSum,
            {-2, 1, 1, 1, 1},
            {},
            {"Zu_entrichtende_UENST", {-2, 1, 1, 1, 1}},
            {Test::isAnyPresent,
             {{kIntermediateSums[0], {-2, 1, 1, 1, 1, 1}},
              {kIntermediateSums[1], {-2, 1, 1, 1, 1, 1}},
              {kIntermediateSums[2], {-2, 1, 1, 1, 1, 1}},
              {kIntermediateSums[3], {-2, 1, 1, 1, 1, 1}}}},
            {{kIntermediateSums[0], {-2, 1, 1, 1, 1, 1}},
             {kIntermediateSums[1], {-2, 1, 1, 1, 1, 1}},
             {kIntermediateSums[2], {-2, 1, 1, 1, 1, 1}},
             {kIntermediateSums[3], {-2, 1, 1, 1, 1, 1}}}});
}

}  // namespace vopa_uenstanmeldungbe_3
