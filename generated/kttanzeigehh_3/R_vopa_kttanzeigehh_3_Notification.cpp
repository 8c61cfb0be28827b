// The rules on the tax office, the tax number, the accommodation businesses (BehBet at path
// level 1, up to 99 occurrences, bounded form) and the reason of the notification with its dates.

#include <string>
#include <vector>

#include "generated/common/RuleToolkit.h"
#include "generated/common/TaxOfficeRules.h"
#include "generated/kttanzeigehh_3/R_vopa_kttanzeigehh_3.h"

namespace vopa_kttanzeigehh_3 {

using namespace vopa::generated;
namespace tax_office = vopa::generated::tax_office_rules;

namespace {

// The BehBet level (path level 1) and its metadata maximum.
constexpr Bound kBusinesses{1, 99};

// A date is given and the group that it asks for holds no value. The template is the date's own
// layers; the date is also the reported field.
void dateWithoutItsGroup(Controller& c, const char* rulePath, const char* date, const char* group,
                         Layers groupLayers, const char* ruleId, const char* message) {
  // Rules 1003 and 1010 both end here and differ in their arguments alone. The template and the
  // date use the same five layers, so the message lands on the very date that was tested. These
  // layers fit a field three containers deep: -2, a 1 for each container and a last 1 for the
  // field.
  RuleScope rule(c, rulePath, kFehler);
  rule.fixed({-2, 1, 1, 1, 1});
  const RefList& dateL = rule.refs(field(date, {-2, 1, 1, 1, 1}));
  // The group brings its own layers because it lies deeper than the date. Both callers pass six
  // entries for a container five levels down, -2 and then a 1 per level.
  const RefList& groupL = rule.refs(container(group, groupLayers));
  rule.check(date, ruleId, message, [&](const IterationState& s) {
    // Without a date the test stops at the first operand. A group that holds even one value is not
    // empty, so a partly filled one passes here and is left to the completeness rules for persons
    // and addresses.
    return holds(c.isPresent(s, dateL)) && holds(c.isEmpty(s, groupL));
  });
}

}  // namespace

// --- Document level ---

void R_vopa_kttanzeigehh_3::rkz_KTTAnzeigeHH_1007(Controller& controller,
                                                  const ContextIndex& /*contextIndex*/) const {
  // The condition and the message come from the shared tax office rules; this dataset adds the
  // path and the id. The id is written twice, as the last part of the path and as an argument of
  // its own, and the two have to agree.
  tax_office::taxNumberMissing(controller, "/Anzeige_der_KTT/KTTAnzeigeHH_1007",
                               "KTTAnzeigeHH_1007");
}

// Reported once for the whole document, when no business is filled at all. One entry, say in
// occurrence 7, is enough to keep the rule quiet. This is why it uses the fixed form although
// BehBet repeats.
void R_vopa_kttanzeigehh_3::rkz_KTTAnzeigeHH_1009(Controller& controller,
                                                  const ContextIndex& /*contextIndex*/) const {
  Controller& c = controller;
  RuleScope rule(c, "/Anzeige_der_KTT/KTTAnzeigeHH_1009", kFehler);
  rule.fixed({-2, 1, 1, 1});
  // range(1, 99) puts all possible occurrences into one list. A -1 in this place, as in the rules
  // per business, would ask for a current business, which the fixed form does not supply.
  const RefList& businesses = rule.refs(container("/Anzeige_der_KTT/BehBet", {-2, 1, range(1, 99)}));
  rule.check("Anrede", "KTTAnzeigeHH_1009", "Bitte machen Sie Angaben zum Beherbergungsbetrieb.",
             [&](const IterationState& s) { return holds(c.isEmpty(s, businesses)); });
}

void R_vopa_kttanzeigehh_3::rkz_KTTAnzeigeHH_1006_vopa(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  tax_office::exactlyOneTaxOffice(controller, "/Anzeige_der_KTT/KTTAnzeigeHH_1006_vopa",
                                  "KTTAnzeigeHH_1006_vopa");
}

void R_vopa_kttanzeigehh_3::rkz_KTTAnzeigeHH_1004(Controller& controller,
                                                  const ContextIndex& /*contextIndex*/) const {
  Controller& c = controller;
  RuleScope rule(c, "/Anzeige_der_KTT/GrundAnzeige/KTTAnzeigeHH_1004", kFehler);
  rule.fixed({-2, 1, 1, 1, 1});
  // isAbsent on this list holds when none of the four dates is given. isAnyAbsent, as used in
  // 1012, would hold at the first gap and so reject a notification that reports nothing but a
  // start.
  const RefList dates = fields({"DatumT", "DatumE", "DatumW", "DatumV"}, {-2, 1, 1, 1, 1});
  // The finding concerns all four dates, but a message needs one field to sit on, here DatumV. Its
  // layers equal the template above.
  rule.check("DatumV", "KTTAnzeigeHH_1004",
             "Sie haben keine Angaben zu einem Beginn / Ende eines Beherbergungsbetriebes oder "
             "einem Betreiberwechsel oder einer Betriebsverlegung gemacht. Bitte machen Sie eine "
             "entsprechende Angabe.",
             [&](const IterationState& s) { return holds(c.isAbsent(s, dates)); });
}

// --- Context "Anzeige_der_KTT" ---

void R_vopa_kttanzeigehh_3::rkz_KTTAnzeigeHH_1301(Controller& controller,
                                                  const ContextIndex& /*contextIndex*/) const {
  // This rule stands under a context heading and still ignores the context index: /Anzeige_der_KTT
  // occurs at most once according to the container table, so there is nothing to iterate over.
  tax_office::hamburgTaxOffice(controller, "/Anzeige_der_KTT/KTTAnzeigeHH_1301",
                               "KTTAnzeigeHH_1301");
}

void R_vopa_kttanzeigehh_3::rkz_KTTAnzeigeHH_1008(Controller& controller,
                                                  const ContextIndex& /*contextIndex*/) const {
  tax_office::hamburgTaxNumber(controller, "/Anzeige_der_KTT/KTTAnzeigeHH_1008",
                               "KTTAnzeigeHH_1008");
}

void R_vopa_kttanzeigehh_3::rkz_KTTAnzeigeHH_1002(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  Controller& c = controller;
  RuleScope rule(c, "/Anzeige_der_KTT/BehBet/KTTAnzeigeHH_1002", kFehler);
  // The template has a plain 1 at the place of the business, and kBusinesses gives the limits for
  // it. If bounded returns false, the rule ends without a check and without a message.
  if (!rule.bounded({-2, 1, 1, 1}, {kBusinesses}, contextIndex)) return;
  // The -1 stands for the business under test, so the four fields are read from the same
  // occurrence. Example: business 3 with Name_0 and Plz_0 but no Strasse is partially filled and
  // gets the error. A business with none of the four is not reported here, and one with all four
  // passes; a missing house number is left to the hint 1011.
  const RefList details = fields({"Anrede", "Name_0", "Strasse", "Plz_0"}, {-2, 1, -1, 1});
  rule.check("Name_0", "KTTAnzeigeHH_1002",
             "Bitte geben Sie Ihre persönlichen Angaben vollständig an, bestehend aus Anrede, "
             "Name, Straße und Postleitzahl.",
             [&](const IterationState& s) { return holds(c.isPartiallyFilled(s, details)); });
}

void R_vopa_kttanzeigehh_3::rkz_KTTAnzeigeHH_1012(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  Controller& c = controller;
  RuleScope rule(c, "/Anzeige_der_KTT/BehBet/KTTAnzeigeHH_1012", kFehler);
  if (!rule.bounded({-2, 1, 1, 1}, {kBusinesses}, contextIndex)) return;
  // Anrede is needed in two forms, as a single reference for isOneOf and as a list for isPresent.
  // Both come from this one definition and so cannot point to different occurrences.
  const FieldReference salutation = field("Anrede", {-2, 1, -1, 1});
  const RefList& salutationL = rule.refs(salutation);
  const RefList names = fields({"Name_0", "NameF"}, {-2, 1, -1, 1});
  rule.check("Name_0", "KTTAnzeigeHH_1012",
             "Bitte geben Sie Vorname und Name des Beherbergungsbetriebs an.",
             [&](const IterationState& s) {
               // The values are compared as text. Example: Anrede "2" with Name_0 given and NameF
               // empty is an error, while any salutation other than "1", "2" or "3" ends the test
               // at the second operand. If Anrede is given and Name_0 is missing, 1002 finds its
               // own list partially filled too, so the same field can receive both messages.
               return holds(c.isPresent(s, salutationL)) &&
                      holds(c.isOneOf(s, salutation, "1", "2", "3")) &&
                      holds(c.isAnyAbsent(s, names));
             });
}

// The start date after at least one of end, change and relocation date; each pair of dates is
// read for its own comparison, the start date first.
void R_vopa_kttanzeigehh_3::rkz_KTTAnzeigeHH_1013(Controller& controller,
                                                  const ContextIndex& /*contextIndex*/) const {
  Controller& c = controller;
  RuleScope rule(c, "/Anzeige_der_KTT/GrundAnzeige/KTTAnzeigeHH_1013", kFehler);
  rule.fixed({-2, 1, 1, 1, 1});
  const FieldReference start = field("DatumT", {-2, 1, 1, 1, 1});
  const FieldReference end = field("DatumE", {-2, 1, 1, 1, 1});
  const FieldReference change = field("DatumW", {-2, 1, 1, 1, 1});
  const FieldReference relocation = field("DatumV", {-2, 1, 1, 1, 1});
  const RefList& startL = rule.refs(start);
  // The three later dates share one list for the presence test. The loop below needs them as
  // single references, which is why they are also kept as separate variables.
  const RefList& laterL = rule.refs(end, change, relocation);
  rule.check("DatumT", "KTTAnzeigeHH_1013",
             "Das Datum der Tätigkeitsaufnahme darf nicht nach dem Datum der Beendigung der "
             "Tätigkeit, des Betreiberwechsels oder der Betriebsverlegung liegen, falls eine "
             "zusammengefasste Meldung gemacht wird.",
             [&](const IterationState& s) {
               // A notification that reports just a start, or no start at all, has nothing to
               // compare and leaves here.
               if (!holds(c.isPresent(s, startL)) || !holds(c.isAnyPresent(s, laterL))) {
                 return false;
               }
               // The array holds pointers to the three local references, which outlive the loop;
               // nothing is copied. Adding another later date means adding it both here and to
               // laterL, or the guard and the comparison would disagree.
               for (const FieldReference* later : {&end, &change, &relocation}) {
                 const IXUDate startDate = c.getDateValue(s, start);
                 const IXUDate laterDate = c.getDateValue(s, *later);
                 // The comparison is strict, so a start on the same day as the end passes.
                 // Example: start 10 May, end 31 December, change 1 July, relocation 1 March. The
                 // first two comparisons fail, the third holds and the rule reports once. The
                 // first hit is enough because the message names all three cases.
                 if (holds(c.compareDates(OP_GREATER, startDate, laterDate))) return true;
               }
               return false;
             });
}

// The placeholders of 1003 and 1010 name the date field at its six layers
// ("$DatumW@-2@1@1@1@1.Wert$"); the texts as delivered had the layers and the ".Wert" suffix
// garbled into an address, which the controller could not replace. Keep the mended form.
void R_vopa_kttanzeigehh_3::rkz_KTTAnzeigeHH_1003(Controller& controller,
                                                  const ContextIndex& /*contextIndex*/) const {
  // The group is the whole person container of the new operator. Any value in it silences this
  // rule; from then on the rules on that person ask for salutation, name and address.
  dateWithoutItsGroup(controller, "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/KTTAnzeigeHH_1003",
                      "DatumW", "/Anzeige_der_KTT/GrundAnzeige/Wechsel/BetNeu/NNatPers",
                      {-2, 1, 1, 1, 1, 1}, "KTTAnzeigeHH_1003",
                      "Sie haben angegeben, dass ein Betreiberwechsel am $DatumW@-2@1@1@1@1.Wert$ "
                      "stattgefunden hat. Bitte geben Sie die persönlichen Angaben des neuen "
                      "Betreibers vollständig an.");
}

void R_vopa_kttanzeigehh_3::rkz_KTTAnzeigeHH_1010(Controller& controller,
                                                  const ContextIndex& /*contextIndex*/) const {
  // Here the group is the address itself, not NeuAnBet above it. This rule covers the empty
  // address, and rkz_StrAdr_vollstaendig_1 covers the same address once it has been started but
  // lacks postcode or town.
  dateWithoutItsGroup(
      controller, "/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet/KTTAnzeigeHH_1010", "DatumV",
      "/Anzeige_der_KTT/GrundAnzeige/Verlegung/NeuAnBet/InlandAdr", {-2, 1, 1, 1, 1, 1},
      "KTTAnzeigeHH_1010",
      "Sie haben angegeben, dass eine Betriebsverlegung am $DatumV@-2@1@1@1@1.Wert$ "
      "stattgefunden hat. Bitte geben Sie die neue vollständige Anschrift des "
      "Betriebes an.");
}

// A hint, per business: an address without house number.
void R_vopa_kttanzeigehh_3::rkz_KTTAnzeigeHH_1011(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  Controller& c = controller;
  // kHinweis in place of kFehler: a house number need not exist, as the text itself allows.
  RuleScope rule(c, "/Anzeige_der_KTT/BehBet/KTTAnzeigeHH_1011", kHinweis);
  if (!rule.bounded({-2, 1, 1, 1}, {kBusinesses}, contextIndex)) return;
  // A container takes one layer fewer than a field inside it: {-2, 1, -1} for the business, {-2,
  // 1, -1, 1} for its HNr. The -1 is at the same place in both, which ties the house number to the
  // business being tested.
  const RefList& business = rule.refs(container("/Anzeige_der_KTT/BehBet", {-2, 1, -1}));
  const RefList& houseNumber = rule.refs(field("HNr", {-2, 1, -1, 1}));
  rule.check("HNr", "KTTAnzeigeHH_1011",
             "Es wurden Angaben zu einer Anschrift gemacht, jedoch fehlt die Angabe einer "
             "Hausnummer. Sofern eine Hausnummer existiert, ergänzen Sie diese bitte.",
             [&](const IterationState& s) {
               // The first test looks at the business container as a whole and not at its address
               // fields alone. It also keeps unused occurrences out, which would otherwise all
               // lack a house number.
               return holds(c.isFilled(s, business)) && holds(c.isAbsent(s, houseNumber));
             });
}

}  // namespace vopa_kttanzeigehh_3
