// The rules on the tax office, the tax number, the period, the person type, the counts of
// overnight stays and the total tax.

#include <vector>

#include "generated/common/RuleToolkit.h"
#include "generated/common/TaxOfficeRules.h"
#include "generated/kttanmeldunghh_3/R_vopa_kttanmeldunghh_3.h"

namespace vopa_kttanmeldunghh_3 {

using kalvorrules_54_0::RuntimeController;
using namespace vopa::generated;
namespace tax_office = vopa::generated::tax_office_rules;

namespace {

// The taxable counts of both band groups, in the order the rules build them.
RefList anzahlen() {
  // Suffixes 0 to 23 occur once each: the first twelve belong to the bands under Stpfl_UE, the
  // last twelve to those under Stpfl_UE_V3. The order follows the bands upwards (10, 25, 50, 100
  // and so on), not the suffix, so AnzUe_4 stands next to AnzUe_0. A band's count in the second
  // half has the suffix of its counterpart plus 12, as in AnzUe_4 and AnzUe_16. KTTAnmeldHH_1046
  // adds up exactly this list, so a count left out here would make a correct Stpfl look wrong.
  return fields({"AnzUe_0",  "AnzUe_4",  "AnzUe_10", "AnzUe_1",  "AnzUe_2",  "AnzUe_3",
                 "AnzUe_5",  "AnzUe_6",  "AnzUe_7",  "AnzUe_8",  "AnzUe_9",  "AnzUe_11",
                 "AnzUe_12", "AnzUe_16", "AnzUe_22", "AnzUe_13", "AnzUe_14", "AnzUe_15",
                 "AnzUe_17", "AnzUe_18", "AnzUe_19", "AnzUe_20", "AnzUe_21", "AnzUe_23"},
                {-2, 1, 1, 1, 1});
}

// The band taxes of both band groups (the bands 10 carry none).
RefList bandSteuern() {
  // Eleven taxes per band group, two fewer entries in total than the counts because neither band
  // 10 has one. Both halves use the same suffixes in the same order, so SummeUE_3 and SummeUE25_3
  // belong to the same band, 25. The three rules on the total tax share this list; a tax missing
  // here would be ignored by their presence tests and by the sum.
  return fields(
      {"SummeUE_3",   "SummeUE_9",   "SummeUE_0",   "SummeUE_1",   "SummeUE_2",   "SummeUE_4",
       "SummeUE_5",   "SummeUE_6",   "SummeUE_7",   "SummeUE_8",   "SummeUE_10",  "SummeUE25_3",
       "SummeUE25_9", "SummeUE25_0", "SummeUE25_1", "SummeUE25_2", "SummeUE25_4", "SummeUE25_5",
       "SummeUE25_6", "SummeUE25_7", "SummeUE25_8", "SummeUE25_10"},
      {-2, 1, 1, 1, 1});
}

// One absent field, reported on itself; the template is the field's own layers.
void fehlendesFeld(MainValidatorController& c, const char* rulePath, Layers layers,
                   const char* name, const char* ruleId, const char* message) {
  // The rule path ends in the rule id at every call, and the id is passed again for the message,
  // so both have to be changed together.
  RuleScope rule(c, rulePath, kFehler);
  rule.fixed(templateOf(layers));
  // The reference is built from the same layers as the template, so the field tested and the field
  // reported cannot drift apart when a caller passes a different depth.
  const RefList& feld = rule.refs(field(name, layers));
  // The lambda captures the local reference and the controller by reference, so it is valid only
  // while this function runs.
  rule.check(name, ruleId, message,
             [&](const IterationState& s) { return holds(c.isAbsent(s, feld)); });
}

// The natural and the non-natural person container under one test.
using PersonTest = ConditionResult (RuntimeController::*)(const IterationState&,
                                                          const RefList&) const;
void personArt(MainValidatorController& c, const char* rulePath, PersonTest test,
               const char* reportedField, const char* ruleId, const char* message) {
  // The test is a pointer to a const member of RuntimeController, which lets KTTAnmeldHH_1049 and
  // KTTAnmeldHH_1050 differ only in isFilled or isEmpty. Each test gets both containers in one
  // list: the first rule objects to both being filled, the second to both being empty. With
  // exactly one of them filled, neither rule reports anything.
  RuleScope rule(c, rulePath, kFehler);
  // One layer more than the two containers below, because the error is reported on a salutation
  // field inside a person container and not on the container itself.
  rule.fixed({-2, 1, 1, 1, 1, 1});
  const RefList personen =
      refs(container("/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NatPers", {-2, 1, 1, 1, 1}),
           container("/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/NNatPers", {-2, 1, 1, 1, 1}));
  // The call through the member pointer works because the controller type derives from
  // RuntimeController; the parentheses around c.*test are required, since the call would otherwise
  // bind first.
  rule.check(reportedField, ruleId, message,
             [&](const IterationState& s) { return holds((c.*test)(s, personen)); });
}

// The total tax against the band taxes; condition(state, total, {total}, band taxes).
template <typename Condition>
void gesamtsteuer(MainValidatorController& c, const char* rulePath, const char* ruleId,
                  const char* message, Condition&& condition) {
  // Each of the three rules on the total tax supplies only its condition; the reported field, the
  // template and the list of band taxes are fixed here. The cases do not overlap: KTTAnmeldHH_1020
  // covers a missing total, KTTAnmeldHH_1021 a total without any band tax, and KTTAnmeldHH_1311
  // compares the amounts once both sides are there. If neither side is given, all three stay
  // silent.
  RuleScope rule(c, rulePath, kFehler);
  rule.fixed({-2, 1, 1, 1});
  const FieldReference steuerGesamt = field("SteuerGesamt", {-2, 1, 1, 1});
  const RefList baender = bandSteuern();
  // The total is handed over in two forms: presence tests take a list, while getNumberValue takes
  // the single field reference.
  const RefList& steuerGesamtL = rule.refs(steuerGesamt);
  // The condition is called as a plain lvalue and not forwarded, so it stays usable if the check
  // evaluates it for more than one state.
  rule.check("SteuerGesamt", ruleId, message, [&](const IterationState& s) {
    return condition(s, steuerGesamt, steuerGesamtL, baender);
  });
}

}  // namespace

// Alone in charge of a missing year: KTTAnmeldHH_1047 and KTTAnmeldHH_1048 both return false when
// Jahr is absent, so the user gets this one message and no follow-up errors.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1002(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  fehlendesFeld(controller, "/Anmeldung_der_KTT/AnZr/KTTAnmeldHH_1002", {-2, 1, 1, 1}, "Jahr",
                "KTTAnmeldHH_1002", "Machen Sie bitte Angaben zum Jahr.");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1003(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  fehlendesFeld(controller, "/Anmeldung_der_KTT/AnZr/KTTAnmeldHH_1003", {-2, 1, 1, 1}, "AnmZR",
                "KTTAnmeldHH_1003",
                "Machen Sie bitte Angaben zum Quartal, für das Sie die Anmeldung einreichen.");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1004(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  fehlendesFeld(
      controller, "/Anmeldung_der_KTT/AnZr/KTTAnmeldHH_1004", {-2, 1, 1, 1}, "ArtA",
      "KTTAnmeldHH_1004",
      "Bitte geben Sie an, ob es sich um eine erstmalige oder berichtigte Anmeldung handelt.");
}

// Only the rule path and the id are set here; the condition, the reported field and the message
// come from the tax office rules. The same holds for KTTAnmeldHH_1001_vopa, KTTAnmeldHH_1314 and
// KTTAnmeldHH_1024.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1023(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  tax_office::taxNumberMissing(controller, "/Anmeldung_der_KTT/KTTAnmeldHH_1023",
                               "KTTAnmeldHH_1023");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1312(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  // Hinweis is both the container and the field inside it, which is why this call needs one layer
  // more than the rules on the period above.
  fehlendesFeld(controller, "/Anmeldung_der_KTT/StGesamt/Hinweis/KTTAnmeldHH_1312",
                {-2, 1, 1, 1, 1}, "Hinweis", "KTTAnmeldHH_1312",
                "Bitte machen Sie Angaben zum Feld \"Den Hinweis habe ich zur Kenntnis "
                "genommen\".");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1001_vopa(
    Controller& controller, const ContextIndex& /*contextIndex*/) const {
  tax_office::exactlyOneTaxOffice(controller, "/Anmeldung_der_KTT/KTTAnmeldHH_1001_vopa",
                                  "KTTAnmeldHH_1001_vopa");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1314(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  tax_office::hamburgTaxOffice(controller, "/Anmeldung_der_KTT/KTTAnmeldHH_1314",
                               "KTTAnmeldHH_1314");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1024(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  tax_office::hamburgTaxNumber(controller, "/Anmeldung_der_KTT/KTTAnmeldHH_1024",
                               "KTTAnmeldHH_1024");
}

// Three conditions must meet: a tax number is given, at least one of the four bands named in the
// message is filled, and there is no attachment. The error sits on StNr, and a missing tax number
// is left to KTTAnmeldHH_1023.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1025(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  RuleScope rule(controller, "/Anmeldung_der_KTT/KTTAnmeldHH_1025", kFehler);
  rule.fixed({-2, 1, 1});
  const FieldReference stNr = field("StNr", {-2, 1, 1});
  const FieldReference ersatz =
      container("/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_ErsatzBMG", {-2, 1, 1, 1});
  const FieldReference plus =
      container("/Anmeldung_der_KTT/Stpfl_UE/Stpfl_UE_400_plus", {-2, 1, 1, 1});
  const FieldReference plus25 =
      container("/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_400_plus", {-2, 1, 1, 1});
  const FieldReference ersatz25 =
      container("/Anmeldung_der_KTT/Stpfl_UE_V3/Stpfl_UE25_ErsatzBMG", {-2, 1, 1, 1});
  // The last layer is a range, so the reference covers the attachments 1 to 20 and one filled
  // attachment anywhere in it is enough to satisfy the rule.
  const FieldReference anhang = container("/Anhaenge/Anhaenge/Anhang", {-2, 1, 1, range(1, 20)});
  const RefList& stNrL = rule.refs(stNr);
  // One band out of the four triggers the demand, hence isAnyFilled below. For the attachments the
  // test is isEmpty, which asks about the whole range.
  const RefList& baender = rule.refs(ersatz, plus, plus25, ersatz25);
  const RefList& anhaenge = rule.refs(anhang);
  rule.check("StNr", "KTTAnmeldHH_1025",
             "Bitte fügen Sie für die Übernachtungen, die nach der Ersatzbemessungsgrundlage des § "
             "2 Abs. 3 HmbKTTG berechnet wurden bzw. für die Übernachtungen mit einem "
             "Nettoentgelt pro Person von mehr als 400 Euro eine zugehörige Anlage bei.",
             [&](const IterationState& s) {
               return holds(controller.isPresent(s, stNrL)) &&
                      holds(controller.isAnyFilled(s, baender)) &&
                      holds(controller.isEmpty(s, anhaenge));
             });
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1047(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  RuleScope rule(controller, "/Anmeldung_der_KTT/AnZr/KTTAnmeldHH_1047", kFehler);
  rule.fixed({-2, 1, 1, 1});
  const FieldReference jahr = field("Jahr", {-2, 1, 1, 1});
  const RefList& jahrL = rule.refs(jahr);
  rule.check("Jahr", "KTTAnmeldHH_1047",
             "Das angegebene Kalenderjahr liegt in der Zukunft. Bitte überprüfen Sie ihre "
             "Eingabe.",
             [&](const IterationState& s) {
               // The presence test has to come first, because the date value below is read from
               // the same field.
               if (!holds(controller.isPresent(s, jahrL))) return false;
               const IXUDate heute = controller.getToday();
               const IXUDate datum = controller.getDateValue(s, jahr);
               // The comparison is strict, so a date equal to today is accepted and only a later
               // one is reported.
               return holds(controller.compareDates(OP_GREATER, datum, heute));
             });
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1048(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  RuleScope rule(controller, "/Anmeldung_der_KTT/AnZr/KTTAnmeldHH_1048", kFehler);
  rule.fixed({-2, 1, 1, 1});
  const FieldReference jahr = field("Jahr", {-2, 1, 1, 1});
  const RefList& jahrL = rule.refs(jahr);
  const RefList& ab2025 = rule.refs(container("/Anmeldung_der_KTT/Stpfl_UE_V3", {-2, 1, 1}));
  rule.check("Jahr", "KTTAnmeldHH_1048",
             "Für das angegebene Kalenderjahr ist eine Eingabe im Bereich \"Steuerpflichtige "
             "Übernachtungen für verbindliche Buchungen ab 01.01.2025\" nicht möglich. Bitte "
             "überprüfen Sie ihre Eingabe.",
             [&](const IterationState& s) {
               // Without a year there is nothing to compare with the limit, so the rule ends
               // before the value is read.
               if (!holds(controller.isPresent(s, jahrL))) return false;
               const IXURationalNumber grenze("2025");
               const IXUDate datum = controller.getDateValue(s, jahr);
               const IXURationalNumber kalenderjahr = controller.getYear(datum);
               // The limit itself is allowed: with 2024 and a filled Stpfl_UE_V3 the rule reports
               // an error, with 2025 it does not. An earlier year is also fine as long as that
               // container is left empty.
               return holds(controller.compareNumbers(OP_LESS, kalenderjahr, grenze)) &&
                      holds(controller.isFilled(s, ab2025));
             });
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1049(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  personArt(controller, "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/KTTAnmeldHH_1049",
            &RuntimeController::isFilled, "AnredeId_0", "KTTAnmeldHH_1049",
            "Sie haben Angaben zu einer natürlichen und nicht natürlichen Person gemacht. Bitte "
            "überprüfen Sie Ihre Angaben.");
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1050(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  personArt(controller, "/Anmeldung_der_KTT/AnmPfl/AllgemeineAngaben/KTTAnmeldHH_1050",
            &RuntimeController::isEmpty, "AnredeId_1", "KTTAnmeldHH_1050",
            "Es wurden weder Angaben zu einer natürlichen noch zu einer nicht natürlichen Person "
            "gemacht. Bitte überprüfen Sie Ihre Angaben.");
}

// One missing number of the three is enough, and the error always sits on GesUe. With GesUe 10 and
// Stpfl 10 but no NStb the rule still reports, because an absent field is not taken as 0; the
// message therefore asks for an explicit 0.
void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1005(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  RuleScope rule(controller, "/Anmeldung_der_KTT/UeN/KTTAnmeldHH_1005", kFehler);
  rule.fixed({-2, 1, 1, 1});
  const RefList zahlen = fields({"GesUe", "NStb", "Stpfl"}, {-2, 1, 1, 1});
  rule.check("GesUe", "KTTAnmeldHH_1005",
             "Bitte machen Sie Angaben zur Gesamtzahl der Übernachtungen, zu den nicht steuerbaren "
             "Übernachtungen und zu den steuerpflichtigen Übernachtungen. Tragen sie "
             "gegebenenfalls bitte 0 ein.",
             [&](const IterationState& s) { return holds(controller.isAnyAbsent(s, zahlen)); });
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1046(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  RuleScope rule(controller, "/Anmeldung_der_KTT/UeN/KTTAnmeldHH_1046", kFehler);
  rule.fixed({-2, 1, 1, 1});
  const FieldReference stpfl = field("Stpfl", {-2, 1, 1, 1});
  const RefList baender = anzahlen();
  const RefList& stpflL = rule.refs(stpfl);
  rule.check("Stpfl", "KTTAnmeldHH_1046",
             "Die Anzahl der erklärten steuerpflichtigen Übernachtungen stimmt nicht mit der Summe "
             "der steuerpflichtigen Übernachtungen überein. Bitte prüfen Sie Ihre Eingaben.",
             [&](const IterationState& s) {
               // An absent Stpfl is the business of KTTAnmeldHH_1005, so no mismatch is reported
               // on top of it.
               if (!holds(controller.isPresent(s, stpflL))) return false;
               const IXURationalNumber summe = controller.sum(s, baender);
               const IXURationalNumber wert = controller.getNumberValue(s, stpfl);
               // With AnzUe_0 at 5, AnzUe_16 at 6 and the other counts at 0 the sum is 11, so
               // Stpfl 11 passes and Stpfl 12 is reported. Counts of both band groups go into the
               // one sum.
               return holds(controller.compareNumbers(OP_NOT_EQUAL, wert, summe));
             });
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1301(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  RuleScope rule(controller, "/Anmeldung_der_KTT/UeN/KTTAnmeldHH_1301", kFehler);
  rule.fixed({-2, 1, 1, 1});
  const FieldReference stpfl = field("Stpfl", {-2, 1, 1, 1});
  const FieldReference gesUe = field("GesUe", {-2, 1, 1, 1});
  const FieldReference nStb = field("NStb", {-2, 1, 1, 1});
  const RefList& stpflL = rule.refs(stpfl);
  const RefList& gesamtUndNicht = rule.refs(gesUe, nStb);
  rule.check(
      "Stpfl", "KTTAnmeldHH_1301",
      "Die Summe der nicht steuerbaren und der steuerpflichtigen Übernachtungen stimmt nicht "
      "mit der Angabe zur Gesamtzahl der Übernachtungen überein. Bitte prüfen Sie Ihre "
      "Angaben.",
      [&](const IterationState& s) {
        // Stpfl must be given, but of GesUe and NStb only one has to be. The comparison therefore
        // also runs when one of these two is missing, in addition to the error from
        // KTTAnmeldHH_1005.
        if (!holds(controller.isPresent(s, stpflL)) ||
            !holds(controller.isAnyPresent(s, gesamtUndNicht))) {
          return false;
        }
        const IXURationalNumber nichtSteuerbar = controller.getNumberValue(s, nStb);
        const IXURationalNumber gesamt = controller.getNumberValue(s, gesUe);
        // The taxable stays are checked against total minus non-taxable. GesUe 100 and NStb 30
        // give 70, so Stpfl 70 passes and 65 is reported. If NStb exceeds GesUe the difference is
        // negative, and no count of zero or more can match it.
        const IXURationalNumber differenz = gesamt.subtract(nichtSteuerbar);
        const IXURationalNumber wert = controller.getNumberValue(s, stpfl);
        return holds(controller.compareNumbers(OP_NOT_EQUAL, wert, differenz));
      });
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1020(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  gesamtsteuer(controller, "/Anmeldung_der_KTT/StGesamt/KTTAnmeldHH_1020", "KTTAnmeldHH_1020",
               "Es wurden Einzelsummen angegeben, aber nicht die Gesamtsteuer.",
               [&](const IterationState& s, const FieldReference&, const RefList& gesamt,
                   const RefList& baender) {
                 // One band tax is enough to demand the total, hence isAnyPresent; the band counts
                 // play no part, so stays in band 10 alone do not trigger the rule.
                 return holds(controller.isAbsent(s, gesamt)) &&
                        holds(controller.isAnyPresent(s, baender));
               });
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1021(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  gesamtsteuer(controller, "/Anmeldung_der_KTT/StGesamt/KTTAnmeldHH_1021", "KTTAnmeldHH_1021",
               "Es wurde die Gesamtsteuer angegeben jedoch keine Einzelsummen.",
               [&](const IterationState& s, const FieldReference&, const RefList& gesamt,
                   const RefList& baender) {
                 // Here the whole list has to be absent. A single band tax, whatever its amount,
                 // silences this rule and hands the case to KTTAnmeldHH_1311.
                 return holds(controller.isPresent(s, gesamt)) &&
                        holds(controller.isAbsent(s, baender));
               });
}

void R_vopa_kttanmeldunghh_3::rkz_KTTAnmeldHH_1311(Controller& controller,
                                                   const ContextIndex& /*contextIndex*/) const {
  gesamtsteuer(controller, "/Anmeldung_der_KTT/StGesamt/KTTAnmeldHH_1311", "KTTAnmeldHH_1311",
               "Die Steuer gesamt stimmt nicht mit den Einzelangaben überein.",
               [&](const IterationState& s, const FieldReference& steuerGesamt,
                   const RefList& gesamt, const RefList& baender) {
                 // Both sides must be there before amounts are compared; the one-sided cases
                 // already have their own messages in KTTAnmeldHH_1020 and KTTAnmeldHH_1021.
                 if (!holds(controller.isPresent(s, gesamt)) ||
                     !holds(controller.isAnyPresent(s, baender))) {
                   return false;
                 }
                 const IXURationalNumber summe = controller.sum(s, baender);
                 const IXURationalNumber wert = controller.getNumberValue(s, steuerGesamt);
                 // The amounts must match exactly, with no tolerance for rounding: band taxes of
                 // 10 and 20 require a total of 30, and 30.01 is reported.
                 return holds(controller.compareNumbers(OP_NOT_EQUAL, wert, summe));
               });
}

}  // namespace vopa_kttanmeldunghh_3
