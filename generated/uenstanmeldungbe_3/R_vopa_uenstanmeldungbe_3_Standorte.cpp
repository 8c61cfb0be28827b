// The locations ("/UENSTAnmeldungBE/BMG", up to 50): each complete in itself, its totals the sums
// of its counts, its values in the fields of the rate the return year calls for. Every rule
// visits each existing location up to the 50th, gated by the context index.

#include <initializer_list>

#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/uenstanmeldungbe_3/R_vopa_uenstanmeldungbe_3.h"

namespace vopa_uenstanmeldungbe_3 {

using kalvorrules_54_0::MainValidatorController;
using namespace vopa::generated;
using Test = PresenceRule::Test;

namespace {

// Path of the repeated container, passed where a rule asks whether the location as a whole is
// filled. Its reference has three entries, {-2, 1, -1}, one fewer than a field in it. The rule
// paths further down spell out the same prefix as literals, so changing this constant alone would
// leave them behind.
constexpr const char* kStandort = "/UENSTAnmeldungBE/BMG";
// The 50 caps the visited locations: a 51st passes these rules unchecked. Both standorte() and the
// descriptors for checkPresence and checkSum take the limit from here.
constexpr Bound kStandorte{1, 50};
// For a sum missing beside its count: rules 1008, 1108, 1208 and 1308.
constexpr const char* kSummeErsatz =
    "Bitte geben Sie die Summe der Ersatzbemessungsgrundlagen ein.";
// For the opposite case, a count missing beside its sum: rules 1009, 1109, 1209 and 1309. It
// speaks of the preceding entry instead of naming a field, so one text fits them all.
constexpr const char* kAnzahlZurAngabe =
    "Bitte geben Sie die Anzahl der Übernachtungen zur vorangegangenen Angabe ein.";

// The location iteration; false when the context index does not fit.
bool standorte(RuleScope& rule, const ContextIndex& kontextIndex) {
  // This list has plain ones where the field references carry -1 in the third place; the -1 stands
  // for the location being visited. A caller has to leave on false before it reaches rule.check.
  return rule.bounded({-2, 1, 1, 1}, {kStandorte}, kontextIndex);
}

// A field of the current location.
FieldReference amStandort(const char* feld) { return field(feld, {-2, 1, -1, 1}); }

// A filled location gives `fehlt` without its partner `gegeben`; reported on `fehlt`.
void ohnePartner(MainValidatorController& c, const ContextIndex& k, const char* pfad,
                 const char* regelId, const char* fehlt, const char* gegeben, const char* meldung) {
  // Tests three conditions together: the location is filled, `fehlt` is absent, `gegeben` is
  // present. The callers come in pairs with the fields swapped. With 12 in
  // BMG_Anzahl_UE_ohne_Aufwand and no BMG_Summe_UE_ohne_Aufwand, rule 1008 fires on the sum, while
  // 1009 stays silent because its `fehlt` is the count that was given. With both fields given, or
  // neither, the pair is silent. Both parameters are const char*, so swapped arguments compile and
  // turn the rule round.
  checkPresence(c, k,
                {pfad,
                 kFehler,
                 fehlt,
                 regelId,
                 meldung,
                 {-2, 1, 1, 1},
                 {kStandorte},
                 {{Test::isFilled, {{kStandort, {-2, 1, -1}}}},
                  {Test::isAbsent, {{fehlt, {-2, 1, -1, 1}}}},
                  {Test::isPresent, {{gegeben, {-2, 1, -1, 1}}}}}});
}

// A total without any single count (`totalGegeben`), or single counts without the total.
void gesamtzahlUndEinzelangaben(MainValidatorController& c, const ContextIndex& k, const char* pfad,
                                const char* regelId, const char* gesamt, bool totalGegeben,
                                std::initializer_list<PresenceRule::Ref> einzeln,
                                const char* meldung) {
  // The flag flips both conditions at once: true wants the total present and the whole list
  // absent, false wants the total absent and at least one count present. The two settings exclude
  // each other, and a total of 10 with a single count of 4 meets neither; whether the figures add
  // up is left to the checkSum rules. No test for a filled location is needed, since either
  // setting requires a field in it to be given.
  checkPresence(c, k,
                {pfad,
                 kFehler,
                 gesamt,
                 regelId,
                 meldung,
                 {-2, 1, 1, 1},
                 {kStandorte},
                 {{totalGegeben ? Test::isPresent : Test::isAbsent, {{gesamt, {-2, 1, -1, 1}}}},
                  {totalGegeben ? Test::isAbsent : Test::isAnyPresent, einzeln}}});
}

// The return year compared with 2025 by `op`, and any of the location's fields given.
void werteDesSteuersatzes(MainValidatorController& c, const ContextIndex& k, const char* pfad,
                          std::int32_t schwere, const char* regelId, int op,
                          std::initializer_list<const char*> felder, const char* meldung) {
  // Uses a RuleScope directly, because the condition compares a year and so goes beyond a list of
  // presence tests.
  RuleScope rule(c, pfad, schwere);
  if (!standorte(rule, k)) return;
  // The year belongs to the return and not to a location, hence fixed ones without -1: one value
  // decides for every location visited.
  const FieldReference jahr = field("Anm_Jahr", {-2, 1, 1, 1});
  // Built once before the check and reused for each location; the -1 inside the references makes
  // them follow the iteration.
  RefList felderL;
  for (const char* feld : felder) felderL.push_back(amStandort(feld));
  const RefList jahrL = refs(jahr);
  // The first name is the reported field, whichever one was filled: if just
  // BMG_Anzahl_UE_ohne_Aufwand_5 is given under rule 1053, the report goes to
  // BMG_Summe_UE_mit_Aufwand_5. The callers' order therefore matters, and the list must not be
  // empty, as dereferencing begin() would then be undefined.
  const char* gemeldet = *felder.begin();
  // Captures the locals by reference, so the lambda must not be kept beyond this call.
  rule.check(gemeldet, regelId, meldung, [&](const IterationState& s) {
    // Without a year nothing is reported and the date is not read. Rule 1068 has no such exit.
    if (!holds(c.isPresent(s, jahrL))) return false;
    const IXUDate datum = c.getDateValue(s, jahr);
    const IXURationalNumber kalenderjahr = c.getYear(datum);
    const IXURationalNumber grenze("2025");
    // The year stands on the left: with OP_GREATER_EQUAL 2025 qualifies and 2024 does not, with
    // OP_LESS it is the reverse, so the two operators split the years without gap or overlap. The
    // fields are queried just when the year fits, as && stops at the first false.
    return holds(c.compareNumbers(op, kalenderjahr, grenze)) && holds(c.isAnyPresent(s, felderL));
  });
}

}  // namespace

// One missing field is enough: a location with a name but no address is reported, on BMG_Name, and
// the text asks for both. The isFilled condition keeps an empty location from being asked for
// either.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1005(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  checkPresence(
      controller, contextIndex,
      {"/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1005",
       kFehler,
       "BMG_Name",
       "UENSTAnmeld_BE_1005",
       "Bitte geben Sie den Namen und die Anschrift des Standorts an.",
       {-2, 1, 1, 1},
       {kStandorte},
       {{Test::isFilled, {{kStandort, {-2, 1, -1}}}},
        {Test::isAnyAbsent, {{"BMG_Name", {-2, 1, -1, 1}}, {"BMG_Anschrift", {-2, 1, -1, 1}}}}}});
}

// The absent field comes first in the call and is also the reported one, so the report leads to
// the empty field.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1008(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  ohnePartner(controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1008",
              "UENSTAnmeld_BE_1008", "BMG_Summe_UE_ohne_Aufwand", "BMG_Anzahl_UE_ohne_Aufwand",
              kSummeErsatz);
}

// Reverse of 1008; together they make sum and count all-or-nothing.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1009(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  ohnePartner(controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1009",
              "UENSTAnmeld_BE_1009", "BMG_Anzahl_UE_ohne_Aufwand", "BMG_Summe_UE_ohne_Aufwand",
              kAnzahlZurAngabe);
}

// The _5 fields form pairs of their own, since a sum at one rate does not make up for a count at
// the other. BMG_Summe_UE_ohne_Aufwand beside BMG_Anzahl_UE_ohne_Aufwand_5, with the other two
// missing, triggers both 1009 and this rule.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1108(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  ohnePartner(controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1108",
              "UENSTAnmeld_BE_1108", "BMG_Summe_UE_ohne_Aufwand_5", "BMG_Anzahl_UE_ohne_Aufwand_5",
              kSummeErsatz);
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1109(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  ohnePartner(controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1109",
              "UENSTAnmeld_BE_1109", "BMG_Anzahl_UE_ohne_Aufwand_5", "BMG_Summe_UE_ohne_Aufwand_5",
              kAnzahlZurAngabe);
}

// The year plays no part in the partner rules; whether a rate fits the year is decided in 1053 and
// 1054.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1208(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  ohnePartner(controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1208",
              "UENSTAnmeld_BE_1208", "BMG_Summe_UE_mit_Aufwand", "BMG_Anzahl_UE_mit_Aufwand",
              kSummeErsatz);
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1209(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  ohnePartner(controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1209",
              "UENSTAnmeld_BE_1209", "BMG_Anzahl_UE_mit_Aufwand", "BMG_Summe_UE_mit_Aufwand",
              kAnzahlZurAngabe);
}

void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1308(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  ohnePartner(controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1308",
              "UENSTAnmeld_BE_1308", "BMG_Summe_UE_mit_Aufwand_5", "BMG_Anzahl_UE_mit_Aufwand_5",
              kSummeErsatz);
}

// Both names need the _5. Without it on the count, a location correctly filled at that rate would
// be reported for lacking the other rate's count.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1309(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  ohnePartner(controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1309",
              "UENSTAnmeld_BE_1309", "BMG_Anzahl_UE_mit_Aufwand_5", "BMG_Summe_UE_mit_Aufwand_5",
              kAnzahlZurAngabe);
}

// Plain and _5 counts both enter the sum, whatever the year. With 3 and 4 in the two plain counts
// and 2 in BMG_Anzahl_UE_berufl the expected total is 7, as the latter is not in this list. The
// descriptor takes no severity; the id follows the path directly.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1010(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  checkSum(controller, contextIndex,
           {"/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1010",
            "UENSTAnmeld_BE_1010",
            "Bitte geben Sie die korrekte Gesamtanzahl der steuerpflichtigen Übernachtungen ein.",
            {-2, 1, 1, 1},
            {kStandorte},
            {"BMG_Anzahl_stpfl_UE_gesamt", {-2, 1, -1, 1}},
            {Test::isFilled, {{kStandort, {-2, 1, -1}}}},
            {{"BMG_Anzahl_UE_mit_Aufwand", {-2, 1, -1, 1}},
             {"BMG_Anzahl_UE_ohne_Aufwand", {-2, 1, -1, 1}},
             {"BMG_Anzahl_UE_mit_Aufwand_5", {-2, 1, -1, 1}},
             {"BMG_Anzahl_UE_ohne_Aufwand_5", {-2, 1, -1, 1}}}});
}

// Adds BMG_Anzahl_UE_berufl as a fifth summand: the figures 3, 4 and 2 give 9 here against 7 in
// 1010.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1012(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  checkSum(controller, contextIndex,
           {"/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1012",
            "UENSTAnmeld_BE_1012",
            "Bitte geben Sie die korrekte Gesamtanzahl aller Übernachtungen ein.",
            {-2, 1, 1, 1},
            {kStandorte},
            {"BMG_Gesamtzahl_UE", {-2, 1, -1, 1}},
            {Test::isFilled, {{kStandort, {-2, 1, -1}}}},
            {{"BMG_Anzahl_UE_mit_Aufwand", {-2, 1, -1, 1}},
             {"BMG_Anzahl_UE_ohne_Aufwand", {-2, 1, -1, 1}},
             {"BMG_Anzahl_UE_berufl", {-2, 1, -1, 1}},
             {"BMG_Anzahl_UE_mit_Aufwand_5", {-2, 1, -1, 1}},
             {"BMG_Anzahl_UE_ohne_Aufwand_5", {-2, 1, -1, 1}}}});
}

// The list repeats the summands of 1010 and has to change with them. If a count were added there
// but not here, a total backed by that count alone would be reported as lacking its details.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1022(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  gesamtzahlUndEinzelangaben(
      controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1022", "UENSTAnmeld_BE_1022",
      "BMG_Anzahl_stpfl_UE_gesamt", true,
      {{"BMG_Anzahl_UE_mit_Aufwand", {-2, 1, -1, 1}},
       {"BMG_Anzahl_UE_ohne_Aufwand", {-2, 1, -1, 1}},
       {"BMG_Anzahl_UE_mit_Aufwand_5", {-2, 1, -1, 1}},
       {"BMG_Anzahl_UE_ohne_Aufwand_5", {-2, 1, -1, 1}}},
      "Es wurde die Gesamtanzahl der steuerpflichtigen Übernachtungen eingegeben, jedoch nicht "
      "die Einzelangaben.");
}

// A location with nothing but BMG_Anzahl_UE_berufl does not trigger this rule, because that count
// is no part of the taxable total.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1023(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  gesamtzahlUndEinzelangaben(
      controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1023", "UENSTAnmeld_BE_1023",
      "BMG_Anzahl_stpfl_UE_gesamt", false,
      {{"BMG_Anzahl_UE_mit_Aufwand", {-2, 1, -1, 1}},
       {"BMG_Anzahl_UE_ohne_Aufwand", {-2, 1, -1, 1}},
       {"BMG_Anzahl_UE_mit_Aufwand_5", {-2, 1, -1, 1}},
       {"BMG_Anzahl_UE_ohne_Aufwand_5", {-2, 1, -1, 1}}},
      "Es wurden Einzelangaben gemacht, es fehlt jedoch die Gesamtanzahl der steuerpflichtigen "
      "Übernachtungen.");
}

// BMG_Anzahl_UE_berufl counts as a detail here, so a total of 2 with 2 in that field passes. The
// list matches the summands of 1012.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1024(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  gesamtzahlUndEinzelangaben(
      controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1024", "UENSTAnmeld_BE_1024",
      "BMG_Gesamtzahl_UE", true,
      {{"BMG_Anzahl_UE_mit_Aufwand", {-2, 1, -1, 1}},
       {"BMG_Anzahl_UE_ohne_Aufwand", {-2, 1, -1, 1}},
       {"BMG_Anzahl_UE_berufl", {-2, 1, -1, 1}},
       {"BMG_Anzahl_UE_mit_Aufwand_5", {-2, 1, -1, 1}},
       {"BMG_Anzahl_UE_ohne_Aufwand_5", {-2, 1, -1, 1}}},
      "Es wurde die Gesamtanzahl aller Übernachtungen eingegeben, jedoch nicht die "
      "Einzelangaben.");
}

// Catches the location with BMG_Anzahl_UE_berufl alone that 1023 lets pass. With
// BMG_Anzahl_UE_mit_Aufwand alone and no totals both rules fire, one for each missing total.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1025(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  gesamtzahlUndEinzelangaben(
      controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1025", "UENSTAnmeld_BE_1025",
      "BMG_Gesamtzahl_UE", false,
      {{"BMG_Anzahl_UE_mit_Aufwand", {-2, 1, -1, 1}},
       {"BMG_Anzahl_UE_ohne_Aufwand", {-2, 1, -1, 1}},
       {"BMG_Anzahl_UE_berufl", {-2, 1, -1, 1}},
       {"BMG_Anzahl_UE_mit_Aufwand_5", {-2, 1, -1, 1}},
       {"BMG_Anzahl_UE_ohne_Aufwand_5", {-2, 1, -1, 1}}},
      "Es wurden Einzelangaben gemacht, es fehlt jedoch die Gesamtanzahl aller Übernachtungen.");
}

// A hint: values at the 5 % rate from 2025 on.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1053(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // Stays below an error because, by its own text, the 5 % rate can still apply under a
  // transitional rule. BMG_Summe_UE_mit_Aufwand_5 filled for 2025 gives the hint, for 2024
  // nothing.
  werteDesSteuersatzes(controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1053",
                       kHinweis, "UENSTAnmeld_BE_1053", OP_GREATER_EQUAL,
                       {"BMG_Summe_UE_mit_Aufwand_5", "BMG_Anzahl_UE_mit_Aufwand_5",
                        "BMG_Summe_UE_ohne_Aufwand_5", "BMG_Anzahl_UE_ohne_Aufwand_5"},
                       "Der Steuersatz in Höhe von 5 % kommt nur in Frage, soweit die "
                       "Übergangsregelung gemäß § 12 Abs. 2 bzw. 3 ÜnStG Anwendung findet.");
}

// Values at the current rate up to 2024.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1054(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // An error, as the text allows no exception for the earlier years. A location with values at
  // both rates is reported here for 2024, and for 2025 gets the hint from 1053 instead.
  werteDesSteuersatzes(controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1054",
                       kFehler, "UENSTAnmeld_BE_1054", OP_LESS,
                       {"BMG_Summe_UE_mit_Aufwand", "BMG_Anzahl_UE_mit_Aufwand",
                        "BMG_Summe_UE_ohne_Aufwand", "BMG_Anzahl_UE_ohne_Aufwand"},
                       "Der von Ihnen ausgewählte Anmeldungszeitraum betrifft das Jahr 2024 oder "
                       "früher. Hier galt der Steuersatz i. H. v. 5 %.");
}

// A filled location without a sum of tax bases of the year's rate. The year is not tested for
// presence: an absent year counts as before 2025.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1068(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // Two conditions can lead to a report: from 2025 on any of the four sums satisfies the rule,
  // before that just the two _5 sums do. BMG_Summe_UE_mit_Aufwand alone is thus enough for 2025
  // but is reported for 2024.
  RuleScope rule(controller, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1068", kFehler);
  if (!standorte(rule, contextIndex)) return;
  const FieldReference standort = container(kStandort, {-2, 1, -1});
  const FieldReference mit = amStandort("BMG_Summe_UE_mit_Aufwand");
  const FieldReference ohne = amStandort("BMG_Summe_UE_ohne_Aufwand");
  const FieldReference mit5 = amStandort("BMG_Summe_UE_mit_Aufwand_5");
  const FieldReference ohne5 = amStandort("BMG_Summe_UE_ohne_Aufwand_5");
  const FieldReference jahr = field("Anm_Jahr", {-2, 1, 1, 1});
  const RefList standortL = refs(standort);
  const RefList alleSummenL = refs(mit, ohne, mit5, ohne5);
  // A subset of alleSummenL: if all four sums are absent, these two are as well, and the
  // fall-through in the check relies on that.
  const RefList summen5L = refs(mit5, ohne5);
  rule.check("BMG_Summe_UE_mit_Aufwand", "UENSTAnmeld_BE_1068",
             "Es wurden keine Angaben zur Summe der Bemessungsgrundlagen gemacht.",
             [&](const IterationState& s) {
               if (!holds(controller.isFilled(s, standortL))) return false;
               // With a list, isAbsent asks that none of its fields is given. If all sums are
               // missing but the year is before 2025, control drops out of this block; the next
               // test then passes too and the last comparison makes the report.
               if (holds(controller.isAbsent(s, alleSummenL))) {
                 const IXUDate datum = controller.getDateValue(s, jahr);
                 const IXURationalNumber kalenderjahr = controller.getYear(datum);
                 const IXURationalNumber grenze("2025");
                 if (holds(controller.compareNumbers(OP_GREATER_EQUAL, kalenderjahr, grenze)))
                   return true;
               }
               // One _5 sum ends the check without a report, whatever the year.
               if (!holds(controller.isAbsent(s, summen5L))) return false;
               // Read again because the values above are local to the inner block, which is
               // skipped as soon as one of the four sums is given.
               const IXUDate datum = controller.getDateValue(s, jahr);
               const IXURationalNumber kalenderjahr = controller.getYear(datum);
               const IXURationalNumber grenze("2025");
               // For 2025 with a plain sum and no _5 sum this is false, so nothing is reported;
               // the same entries for 2024 give true.
               return holds(controller.compareNumbers(OP_LESS, kalenderjahr, grenze));
             });
}

}  // namespace vopa_uenstanmeldungbe_3
