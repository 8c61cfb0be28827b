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

// Shared by the checks of location sums, of intermediate sums and of the tax to be paid. The
// wording is the same for all of them, so the rule id is what tells the reports apart.
constexpr const char* kKorrekteSumme = "Bitte geben Sie die korrekte Summe ein.";

// A field of the section (a sum of tax bases, the tax to be paid) or of its intermediate sums.
FieldReference imAbschnitt(const char* feld) { return field(feld, {-2, 1, 1, 1, 1}); }
// Takes one index more than imAbschnitt because an intermediate sum lies one container deeper. In
// both, the index list is one longer than the path: Summe_BMG_Par4_Abs1 has four path parts and
// five indexes, Summe_BMGxSteuersatz_Par4_Abs1 has five parts and six indexes.
FieldReference inZwischensumme(const char* feld) { return field(feld, {-2, 1, 1, 1, 1, 1}); }

// A sum of tax bases given beside at least one location's value differs from their sum.
void summeDerStandorte(MainValidatorController& c, const ContextIndex& k, const char* pfad,
                       const char* regelId, const char* summe, const char* standortFeld) {
  // The range stands at the position of the repeatable BMG container and spans its maximum of 50.
  // The same reference is given twice, first as the condition that some location has a value, then
  // as the addends, so both must name the same field and range. With 100.00 and 50.50 at two
  // locations, the sum has to be 150.50. With no location value the check does not apply, and
  // summeUndStandorte covers that case.
  checkSum(c, k,
           {pfad,
            regelId,
            kKorrekteSumme,
            {-2, 1, 1, 1, 1},
            {},
            {summe, {-2, 1, 1, 1, 1}},
            {Test::isAnyPresent, {{standortFeld, {-2, 1, range(1, 50), 1}}}},
            {{standortFeld, {-2, 1, range(1, 50), 1}}}});
}

// The sum without any location's value (summeGegeben), or locations' values without the sum;
// reported on the sum.
void summeUndStandorte(MainValidatorController& c, const ContextIndex& k, const char* pfad,
                       const char* regelId, const char* summe, const char* standortFeld,
                       bool summeGegeben, const char* meldung) {
  // The flag turns both tests round together. With true the rule needs the sum present and the
  // value absent at all 50 locations; with false it needs the sum absent and a value at one
  // location at least, hence isAnyPresent and not isPresent. If both sides are given or both are
  // missing, neither direction reports. The flag and meldung are passed separately, so a caller
  // has to choose a text that fits the direction.
  checkPresence(c, k,
                {pfad,
                 kFehler,
                 summe,
                 regelId,
                 meldung,
                 {-2, 1, 1, 1, 1},
                 {},
                 {{summeGegeben ? Test::isPresent : Test::isAbsent, {{summe, {-2, 1, 1, 1, 1}}}},
                  {summeGegeben ? Test::isAbsent : Test::isAnyPresent,
                   {{standortFeld, {-2, 1, range(1, 50), 1}}}}}});
}

// The intermediate sum without its sum of tax bases (zwischensummeGegeben), or the sum without
// the intermediate sum; reported on the intermediate sum either way.
void zwischensummeUndSumme(MainValidatorController& c, const ContextIndex& k, const char* pfad,
                           const char* regelId, const char* zwischensumme, const char* summe,
                           bool zwischensummeGegeben, const char* meldung) {
  // Both sides are single fields here, so plain isPresent and isAbsent are enough. The rule is
  // placed with six indexes because it reports on the intermediate sum, while the sum of tax bases
  // keeps its five. When both are given neither direction reports, and zwischensummeStimmt
  // compares the amounts.
  checkPresence(
      c, k,
      {pfad,
       kFehler,
       zwischensumme,
       regelId,
       meldung,
       {-2, 1, 1, 1, 1, 1},
       {},
       {{zwischensummeGegeben ? Test::isPresent : Test::isAbsent,
         {{zwischensumme, {-2, 1, 1, 1, 1, 1}}}},
        {zwischensummeGegeben ? Test::isAbsent : Test::isPresent, {{summe, {-2, 1, 1, 1, 1}}}}}});
}

// The intermediate sum is not the sum of tax bases times the rate, rounded down to cents.
void zwischensummeStimmt(MainValidatorController& c, const char* pfad, const char* regelId,
                         const char* zwischensummeFeld, const char* summeFeld,
                         const char* steuersatz) {
  // Builds its rule directly instead of filling a record for a shared check, since multiplying and
  // rounding are needed. It takes no context index, which is why its callers leave that parameter
  // unnamed; the position is set by fixed instead.
  RuleScope rule(c, pfad, kFehler);
  // The same six indexes as in inZwischensumme, so the rule is placed where the field it reports
  // on lies.
  rule.fixed({-2, 1, 1, 1, 1, 1});
  const FieldReference zwischensumme = inZwischensumme(zwischensummeFeld);
  const FieldReference summe = imAbschnitt(summeFeld);
  // The presence tests take lists, while getNumberValue takes the single reference, so both forms
  // are kept. The lambda captures them by reference, so they have to outlive its use.
  const RefList zwischensummeL = refs(zwischensumme);
  const RefList summeL = refs(summe);
  // The lambda answers true when there is an error to report, not when the amount is right.
  rule.check(zwischensummeFeld, regelId, kKorrekteSumme, [&](const IterationState& s) {
    // With either amount missing there is nothing to compare, and this is no error here:
    // zwischensummeUndSumme reports the one-sided cases. Leaving early also means that no number
    // is read from an absent field.
    if (!holds(c.isPresent(s, zwischensummeL)) || !holds(c.isPresent(s, summeL))) return false;
    // The rate arrives as decimal text and not as a double, because 0.075 has no exact binary form
    // and a tiny deviation could push a product across a cent boundary before it is cut.
    const IXURationalNumber satz(steuersatz);
    const IXURationalNumber bemessung = c.getNumberValue(s, summe);
    const IXURationalNumber produkt = bemessung.multiply(satz);
    // Rounding comes after the multiplication and goes down to two decimals: 99.99 at 0.05 gives
    // 4.9995 and so 4.99, where rounding to the nearest cent would ask for 5.00.
    const IXURationalNumber steuer = c.roundDown(produkt, 2);
    const IXURationalNumber wert = c.getNumberValue(s, zwischensumme);
    // There is no tolerance: a single cent more or less than the computed tax is reported.
    return holds(c.compareNumbers(OP_NOT_EQUAL, wert, steuer));
  });
}

// A sum of tax bases of zero in the first section asks for the second section's sum of the same
// rate; reported on that missing sum.
void nullsumme(MainValidatorController& c, const char* pfad, const char* regelId,
               const char* summeFeld, const char* ersatzFeld) {
  // Like zwischensummeStimmt this ignores the context index, but five indexes are enough, as both
  // fields are sums of tax bases and lie at the same depth.
  RuleScope rule(c, pfad, kFehler);
  rule.fixed({-2, 1, 1, 1, 1});
  const FieldReference summe = imAbschnitt(summeFeld);
  const FieldReference ersatz = imAbschnitt(ersatzFeld);
  const RefList summeL = refs(summe);
  const RefList ersatzL = refs(ersatz);
  // The zero in summeFeld sets the rule off, but the report goes to ersatzFeld, the entry that
  // still has to be made.
  rule.check(ersatzFeld, regelId,
             "Sie haben bei der Summe der Bemessungsgrundlage 0,00 eingegeben. Nehmen Sie bitte "
             "auch eine Eingabe bei der Summe der Übernachtungen vor.",
             [&](const IterationState& s) {
               // A missing sum is not taken as zero: the rule ends here, before a number is read.
               if (!holds(c.isPresent(s, summeL))) return false;
               const IXURationalNumber wert = c.getNumberValue(s, summe);
               // The name is the German word for zero and has nothing to do with a null pointer.
               // The comparison is between numbers, not between texts.
               const IXURationalNumber null("0.00");
               // Both conditions have to hold. A zero with the second section's sum empty is
               // reported; once that sum is given, whatever its amount, the rule is silent.
               return holds(c.compareNumbers(OP_EQUAL, wert, null)) &&
                      holds(c.isAbsent(s, ersatzL));
             });
}

// The texts for the first section serve both rates: this one goes with summeGegeben true in rules
// 1026 and 1056, the next with false in 1027 and 1057.
constexpr const char* kAbs1SummeOhneWerte =
    "Es wurde die Summe der Berechnungsgrundlagen eingegeben, es fehlen jedoch die Einzelsummen.";
constexpr const char* kAbs1WerteOhneSumme =
    "Es wurden die Einzelsummen eingegeben, es fehlt jedoch die Summe der Berechnungsgrundlagen.";
// The same pair for the second section, used by 1030 and 1062 and, for the opposite direction, by
// 1031 and 1063.
constexpr const char* kAbs2SummeOhneWerte =
    "Es wurde die Summe der Ersatzbemessungsgrundlagen eingegeben, Einzelangaben fehlen jedoch.";
constexpr const char* kAbs2WerteOhneSumme =
    "Es wurden Einzelangaben gemacht, es fehlt jedoch die Summe der Ersatzbemessungsgrundlagen.";
// From here on the texts concern an intermediate sum and its sum of tax bases.
// ZwischensummeOhneSumme goes with zwischensummeGegeben true, SummeOhneZwischensumme with false.
constexpr const char* kAbs1ZwischensummeOhneSumme =
    "Es wurde die Zwischensumme der Übernachtungssteuer eingegeben, es fehlt jedoch eine Angabe "
    "der Summe der Bemessungsgrundlagen.";
constexpr const char* kAbs1SummeOhneZwischensumme =
    "Es wurde die Summe der Bemessungsgrundlagen eingegeben, es fehlt jedoch die Angabe der "
    "Zwischensumme der Übernachtungssteuer.";
// The second section's texts speak of substitute tax bases, so they cannot be exchanged with those
// of the first section although the helper is the same.
constexpr const char* kAbs2ZwischensummeOhneSumme =
    "Es wurde die Zwischensumme der Übernachtungssteuer eingegeben, es fehlt jedoch die Summe der "
    "Ersatzbemessungsgrundlagen.";
constexpr const char* kAbs2SummeOhneZwischensumme =
    "Es wurde die Summe der Ersatzbemessungsgrundlagen eingegeben, es fehlt jedoch die "
    "Zwischensumme der Übernachtungssteuer.";

// The four intermediate sums, as the tax to be paid adds them.
constexpr const char* kZwischensummen[] = {
    "Summe_BMGxSteuersatz_Par4_Abs1", "Summe_BMGxSteuersatz_Par4_Abs2",
    "Summe_BMGxSteuersatz_Par4_Abs1_5", "Summe_BMGxSteuersatz_Par4_Abs2_5"};

}  // namespace

// --- Zero sums ---

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1047(Controller& controller,
                                                        const ContextIndex&) const {
  // Compares the two sections at the rate of 0.075, whose fields have no suffix. Because it joins
  // both sections, its path lies directly under Berechnung_UENST and not inside one of them.
  nullsumme(controller, "/UENSTAnmeldungBE/Berechnung_UENST/UENSTAnmeld_BE_1047",
            "UENSTAnmeld_BE_1047", "Summe_BMG_Par4_Abs1", "Summe_BMG_Par4_Abs2");
}

// The counterpart of 1047 for the fields ending in _5, taxed at 0.05. The rates are judged apart:
// a sum given in Summe_BMG_Par4_Abs2 does not satisfy this rule.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1055(Controller& controller,
                                                        const ContextIndex&) const {
  nullsumme(controller, "/UENSTAnmeldungBE/Berechnung_UENST/UENSTAnmeld_BE_1055",
            "UENSTAnmeld_BE_1055", "Summe_BMG_Par4_Abs1_5", "Summe_BMG_Par4_Abs2_5");
}

// --- First section: the tax bases of the stays with expense ---

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1026(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // Together with 1027 and 1013 this covers one sum: 1026 reports the sum alone, 1027 the
  // locations alone, and 1013 compares the amounts when both are there. At most one of the three
  // can apply to the same input.
  summeUndStandorte(controller, contextIndex,
                    "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/UENSTAnmeld_BE_1026",
                    "UENSTAnmeld_BE_1026", "Summe_BMG_Par4_Abs1", "BMG_Summe_UE_mit_Aufwand", true,
                    kAbs1SummeOhneWerte);
}

// The opposite direction of 1026. One location with a value is enough to ask for the sum, even if
// the other 49 are empty.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1027(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  summeUndStandorte(controller, contextIndex,
                    "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/UENSTAnmeld_BE_1027",
                    "UENSTAnmeld_BE_1027", "Summe_BMG_Par4_Abs1", "BMG_Summe_UE_mit_Aufwand", false,
                    kAbs1WerteOhneSumme);
}

// Adds the field without suffix only; amounts that locations enter in the _5 field belong to 1058.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1013(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  summeDerStandorte(controller, contextIndex,
                    "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/UENSTAnmeld_BE_1013",
                    "UENSTAnmeld_BE_1013", "Summe_BMG_Par4_Abs1", "BMG_Summe_UE_mit_Aufwand");
}

// The rule of 1026 for the rate of 0.05. Sum and location field both carry the _5 suffix and have
// to be changed as a pair, or the sum would be held against the other rate's amounts.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1056(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  summeUndStandorte(controller, contextIndex,
                    "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/UENSTAnmeld_BE_1056",
                    "UENSTAnmeld_BE_1056", "Summe_BMG_Par4_Abs1_5", "BMG_Summe_UE_mit_Aufwand_5",
                    true, kAbs1SummeOhneWerte);
}

// Asks for the _5 sum as soon as one location has a _5 amount, and completes 1056 as 1027
// completes 1026.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1057(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  summeUndStandorte(controller, contextIndex,
                    "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/UENSTAnmeld_BE_1057",
                    "UENSTAnmeld_BE_1057", "Summe_BMG_Par4_Abs1_5", "BMG_Summe_UE_mit_Aufwand_5",
                    false, kAbs1WerteOhneSumme);
}

// Compares the _5 sum with the locations' _5 amounts, which 1056 and 1057 leave to it when both
// sides are given.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1058(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  summeDerStandorte(controller, contextIndex,
                    "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/UENSTAnmeld_BE_1058",
                    "UENSTAnmeld_BE_1058", "Summe_BMG_Par4_Abs1_5", "BMG_Summe_UE_mit_Aufwand_5");
}

// Looks at presence alone, so even an intermediate sum with the right amount is reported when its
// sum of tax bases is missing.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1028(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  zwischensummeUndSumme(controller, contextIndex,
                        "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/ZwSumme_Par4_Abs1/"
                        "UENSTAnmeld_BE_1028",
                        "UENSTAnmeld_BE_1028", "Summe_BMGxSteuersatz_Par4_Abs1",
                        "Summe_BMG_Par4_Abs1", true, kAbs1ZwischensummeOhneSumme);
}

// The opposite direction of 1028. A sum of 0.00 counts as given, so it too calls for an
// intermediate sum.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1029(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  zwischensummeUndSumme(controller, contextIndex,
                        "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/ZwSumme_Par4_Abs1/"
                        "UENSTAnmeld_BE_1029",
                        "UENSTAnmeld_BE_1029", "Summe_BMGxSteuersatz_Par4_Abs1",
                        "Summe_BMG_Par4_Abs1", false, kAbs1SummeOhneZwischensumme);
}

// Checks the _5 fields at 0.05, although it stands among the rules for the fields without suffix;
// their amount is checked by 1061. A tax base of 200.00 needs an intermediate sum of 10.00.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1014(Controller& controller,
                                                        const ContextIndex&) const {
  zwischensummeStimmt(controller,
                      "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/ZwSumme_Par4_Abs1/"
                      "UENSTAnmeld_BE_1014",
                      "UENSTAnmeld_BE_1014", "Summe_BMGxSteuersatz_Par4_Abs1_5",
                      "Summe_BMG_Par4_Abs1_5", "0.05");
}

// The _5 version of 1028; with 1060 it makes sure that 1014 has both amounts or neither.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1059(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  zwischensummeUndSumme(controller, contextIndex,
                        "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/ZwSumme_Par4_Abs1/"
                        "UENSTAnmeld_BE_1059",
                        "UENSTAnmeld_BE_1059", "Summe_BMGxSteuersatz_Par4_Abs1_5",
                        "Summe_BMG_Par4_Abs1_5", true, kAbs1ZwischensummeOhneSumme);
}

// The _5 version of 1029, reporting on the empty intermediate sum and not on the sum that was
// given.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1060(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  zwischensummeUndSumme(controller, contextIndex,
                        "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/ZwSumme_Par4_Abs1/"
                        "UENSTAnmeld_BE_1060",
                        "UENSTAnmeld_BE_1060", "Summe_BMGxSteuersatz_Par4_Abs1_5",
                        "Summe_BMG_Par4_Abs1_5", false, kAbs1SummeOhneZwischensumme);
}

// The rate is 0.075 and the fields are those without suffix, the other half of 1014. A tax base of
// 10.10 gives 0.7575, so 0.75 is the amount expected.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1061(Controller& controller,
                                                        const ContextIndex&) const {
  zwischensummeStimmt(controller,
                      "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs1/ZwSumme_Par4_Abs1/"
                      "UENSTAnmeld_BE_1061",
                      "UENSTAnmeld_BE_1061", "Summe_BMGxSteuersatz_Par4_Abs1",
                      "Summe_BMG_Par4_Abs1", "0.075");
}

// --- Second section: the substitute tax bases of the stays without expense ---

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1030(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // The second section repeats the pattern of the first with the ohne_Aufwand fields: 1030 and
  // 1031 look at presence, 1015 at the amount.
  summeUndStandorte(controller, contextIndex,
                    "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/UENSTAnmeld_BE_1030",
                    "UENSTAnmeld_BE_1030", "Summe_BMG_Par4_Abs2", "BMG_Summe_UE_ohne_Aufwand", true,
                    kAbs2SummeOhneWerte);
}

// Reports on the missing sum although the locations' entries set it off, because the sum is the
// field still to be filled in.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1031(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  summeUndStandorte(controller, contextIndex,
                    "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/UENSTAnmeld_BE_1031",
                    "UENSTAnmeld_BE_1031", "Summe_BMG_Par4_Abs2", "BMG_Summe_UE_ohne_Aufwand",
                    false, kAbs2WerteOhneSumme);
}

// The addends are the locations' ohne_Aufwand amounts; their mit_Aufwand amounts go into the first
// section through 1013 and must not be mixed in.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1015(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  summeDerStandorte(controller, contextIndex,
                    "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/UENSTAnmeld_BE_1015",
                    "UENSTAnmeld_BE_1015", "Summe_BMG_Par4_Abs2", "BMG_Summe_UE_ohne_Aufwand");
}

// Starts the same three checks for the _5 fields of the second section, continued by 1063 and
// 1064.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1062(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  summeUndStandorte(controller, contextIndex,
                    "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/UENSTAnmeld_BE_1062",
                    "UENSTAnmeld_BE_1062", "Summe_BMG_Par4_Abs2_5", "BMG_Summe_UE_ohne_Aufwand_5",
                    true, kAbs2SummeOhneWerte);
}

// A single _5 amount at any of the 50 locations makes the _5 sum necessary.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1063(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  summeUndStandorte(controller, contextIndex,
                    "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/UENSTAnmeld_BE_1063",
                    "UENSTAnmeld_BE_1063", "Summe_BMG_Par4_Abs2_5", "BMG_Summe_UE_ohne_Aufwand_5",
                    false, kAbs2WerteOhneSumme);
}

// Applies when the _5 sum and at least one location amount are given; locations without this
// amount do not hinder the check.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1064(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  summeDerStandorte(controller, contextIndex,
                    "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/UENSTAnmeld_BE_1064",
                    "UENSTAnmeld_BE_1064", "Summe_BMG_Par4_Abs2_5", "BMG_Summe_UE_ohne_Aufwand_5");
}

// Here the path ends in ZwSumme_Par4_Abs2, matching the section of both fields; 1028 is the same
// check in the first section.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1032(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  zwischensummeUndSumme(controller, contextIndex,
                        "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/ZwSumme_Par4_Abs2/"
                        "UENSTAnmeld_BE_1032",
                        "UENSTAnmeld_BE_1032", "Summe_BMGxSteuersatz_Par4_Abs2",
                        "Summe_BMG_Par4_Abs2", true, kAbs2ZwischensummeOhneSumme);
}

// Completes 1032: after both, the two amounts are either given together, and then compared by
// 1067, or missing together.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1033(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  zwischensummeUndSumme(controller, contextIndex,
                        "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/ZwSumme_Par4_Abs2/"
                        "UENSTAnmeld_BE_1033",
                        "UENSTAnmeld_BE_1033", "Summe_BMGxSteuersatz_Par4_Abs2",
                        "Summe_BMG_Par4_Abs2", false, kAbs2SummeOhneZwischensumme);
}

// As in the first section, the lower rule number belongs to the rate of 0.05 and the _5 fields. A
// tax base of 33.33 gives 1.6665, so 1.66 is expected.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1016(Controller& controller,
                                                        const ContextIndex&) const {
  zwischensummeStimmt(controller,
                      "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/ZwSumme_Par4_Abs2/"
                      "UENSTAnmeld_BE_1016",
                      "UENSTAnmeld_BE_1016", "Summe_BMGxSteuersatz_Par4_Abs2_5",
                      "Summe_BMG_Par4_Abs2_5", "0.05");
}

// Stands to 1016 as 1032 stands to 1067: it reports the intermediate sum that has no tax base to
// be computed from.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1065(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  zwischensummeUndSumme(controller, contextIndex,
                        "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/ZwSumme_Par4_Abs2/"
                        "UENSTAnmeld_BE_1065",
                        "UENSTAnmeld_BE_1065", "Summe_BMGxSteuersatz_Par4_Abs2_5",
                        "Summe_BMG_Par4_Abs2_5", true, kAbs2ZwischensummeOhneSumme);
}

// Reports the _5 sum that has no intermediate sum, a case that 1016 passes over in silence.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1066(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  zwischensummeUndSumme(controller, contextIndex,
                        "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/ZwSumme_Par4_Abs2/"
                        "UENSTAnmeld_BE_1066",
                        "UENSTAnmeld_BE_1066", "Summe_BMGxSteuersatz_Par4_Abs2_5",
                        "Summe_BMG_Par4_Abs2_5", false, kAbs2SummeOhneZwischensumme);
}

// The rate text has to fit the fields: 0.075 for those without suffix, 0.05 for those ending in
// _5. Nothing in the types ties them together, so a mix-up would compile and reject right amounts.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1067(Controller& controller,
                                                        const ContextIndex&) const {
  zwischensummeStimmt(controller,
                      "/UENSTAnmeldungBE/Berechnung_UENST/Berechnung_Par4_Abs2/ZwSumme_Par4_Abs2/"
                      "UENSTAnmeld_BE_1067",
                      "UENSTAnmeld_BE_1067", "Summe_BMGxSteuersatz_Par4_Abs2",
                      "Summe_BMG_Par4_Abs2", "0.075");
}

// --- The tax to be paid ---

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1034(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // Reports only if all four intermediate sums are missing; one of them, from either section or
  // rate, is enough to justify the tax to be paid. The names are picked from kZwischensummen by
  // index, so a name added to that array has to be added here, in 1035 and in 1017 as well.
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
                   {{kZwischensummen[0], {-2, 1, 1, 1, 1, 1}},
                    {kZwischensummen[1], {-2, 1, 1, 1, 1, 1}},
                    {kZwischensummen[2], {-2, 1, 1, 1, 1, 1}},
                    {kZwischensummen[3], {-2, 1, 1, 1, 1, 1}}}}}});
}

// The opposite direction of 1034: one intermediate sum is enough to require the tax to be paid. It
// reports on that empty field, placed with five indexes, while the intermediate sums keep six.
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
                   {{kZwischensummen[0], {-2, 1, 1, 1, 1, 1}},
                    {kZwischensummen[1], {-2, 1, 1, 1, 1, 1}},
                    {kZwischensummen[2], {-2, 1, 1, 1, 1, 1}},
                    {kZwischensummen[3], {-2, 1, 1, 1, 1, 1}}}}}});
}

// The tax to be paid is the sum of the intermediate sums given, of both sections and rates.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1017(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // The four references appear twice, as the condition that one is given and as the addends, and
  // the lists have to stay the same. With 7.50 and 3.00 given and the others empty, 10.50 is
  // expected. The amounts are those entered, not recomputed from the tax bases, so a wrong
  // intermediate sum is left to its own rule, and the total is held against what was entered.
  checkSum(controller, contextIndex,
           {"/UENSTAnmeldungBE/Berechnung_UENST/Summe_UENST/UENSTAnmeld_BE_1017",
            "UENSTAnmeld_BE_1017",
            kKorrekteSumme,
            {-2, 1, 1, 1, 1},
            {},
            {"Zu_entrichtende_UENST", {-2, 1, 1, 1, 1}},
            {Test::isAnyPresent,
             {{kZwischensummen[0], {-2, 1, 1, 1, 1, 1}},
              {kZwischensummen[1], {-2, 1, 1, 1, 1, 1}},
              {kZwischensummen[2], {-2, 1, 1, 1, 1, 1}},
              {kZwischensummen[3], {-2, 1, 1, 1, 1, 1}}}},
            {{kZwischensummen[0], {-2, 1, 1, 1, 1, 1}},
             {kZwischensummen[1], {-2, 1, 1, 1, 1, 1}},
             {kZwischensummen[2], {-2, 1, 1, 1, 1, 1}},
             {kZwischensummen[3], {-2, 1, 1, 1, 1, 1}}}});
}

}  // namespace vopa_uenstanmeldungbe_3
