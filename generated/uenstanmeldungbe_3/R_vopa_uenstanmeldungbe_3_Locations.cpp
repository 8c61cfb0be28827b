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

// Container path of one location. It takes three indexes, {-2, 1, -1}, while a field inside it
// takes a fourth; -1 in the third place stands for the location currently visited.
constexpr const char* kLocation = "/UENSTAnmeldungBE/BMG";
// The one bound shared by every location rule below. Rule 1050, which asks for at least one
// location, spells the same 1 to 50 as its own range, so a change of the limit has to be made in
// both places.
constexpr Bound kLocations{1, 50};
// Used by the four rules that miss a sum (1008, 1108, 1208, 1308); kCountMissing serves their four
// mirror rules, so rewording either text changes four messages.
constexpr const char* kSumMissing = "Bitte geben Sie die Summe der Ersatzbemessungsgrundlagen ein.";
constexpr const char* kCountMissing =
    "Bitte geben Sie die Anzahl der Übernachtungen zur vorangegangenen Angabe ein.";

// The location iteration; false when the context index does not fit.
bool eachLocation(RuleScope& rule, const ContextIndex& contextIndex) {
  // The result has to be tested before a check is registered: both callers return at once on
  // false, so a location outside the context index yields no message.
  return rule.bounded({-2, 1, 1, 1}, {kLocations}, contextIndex);
}

// A field of the current location.
FieldReference atLocation(const char* name) { return field(name, {-2, 1, -1, 1}); }

// A filled location gives `missing` without its partner `given`; reported on `missing`.
void withoutPartner(MainValidatorController& c, const ContextIndex& k, const char* path,
                    const char* ruleId, const char* missing, const char* given,
                    const char* message) {
  // All three conditions must hold for the same location, since each carries -1 in the third
  // place. `missing` is both the tested and the reported field, so swapping `missing` and `given`
  // gives the mirror rule. With both fields given, or neither, the rule stays silent.
  checkPresence(c, k,
                {path,
                 kFehler,
                 missing,
                 ruleId,
                 message,
                 {-2, 1, 1, 1},
                 {kLocations},
                 {{Test::isFilled, {{kLocation, {-2, 1, -1}}}},
                  {Test::isAbsent, {{missing, {-2, 1, -1, 1}}}},
                  {Test::isPresent, {{given, {-2, 1, -1, 1}}}}}});
}

// A total without any single count (`totalGiven`), or single counts without the total.
void totalAndSingleCounts(MainValidatorController& c, const ContextIndex& k, const char* path,
                          const char* ruleId, const char* total, bool totalGiven,
                          std::initializer_list<PresenceRule::Ref> singleCounts,
                          const char* message) {
  // No separate test for a filled location is needed, because either form requires at least one
  // field of the location to be present. `totalGiven` flips both conditions together: total
  // present and all counts absent, or total absent and one count or more present.
  checkPresence(c, k,
                {path,
                 kFehler,
                 total,
                 ruleId,
                 message,
                 {-2, 1, 1, 1},
                 {kLocations},
                 {{totalGiven ? Test::isPresent : Test::isAbsent, {{total, {-2, 1, -1, 1}}}},
                  {totalGiven ? Test::isAbsent : Test::isAnyPresent, singleCounts}}});
}

// The return year compared with 2025 by `op`, and any of the location's fields given.
void valuesOfTheRate(MainValidatorController& c, const ContextIndex& k, const char* path,
                     std::int32_t severity, const char* ruleId, int op,
                     std::initializer_list<const char*> names, const char* message) {
  // Shared by 1053 and 1054, which differ in severity, comparison and field list. The year is a
  // single field of the whole return with fixed indexes, while the value fields follow the current
  // location.
  RuleScope rule(c, path, severity);
  if (!eachLocation(rule, k)) return;
  const FieldReference year = field("Anm_Jahr", {-2, 1, 1, 1});
  // The number of names varies by caller, so the list is filled in a loop. The check captures it
  // by reference, as it does the other locals, so it has to be evaluated before this method
  // returns.
  RefList fieldsL;
  for (const char* name : names) fieldsL.push_back(atLocation(name));
  const RefList& yearL = rule.refs(year);
  // The first name decides where the message appears, even if another field of the list triggered
  // it. The order of `names` therefore matters, and an empty list is not allowed because its first
  // element is read here.
  const char* reported = *names.begin();
  rule.check(reported, ruleId, message, [&](const IterationState& s) {
    // Without a year neither rate rule speaks; rule 1001 reports the missing year. The test also
    // comes before the date is read, so no year is derived from an absent field.
    if (!holds(c.isPresent(s, yearL))) return false;
    const IXUDate date = c.getDateValue(s, year);
    const IXURationalNumber calendarYear = c.getYear(date);
    const IXURationalNumber limit("2025");
    // One given field is enough, be it a sum or a count. Example with OP_LESS: 2024 compared with
    // 2025 holds, so a lone count triggers the rule; for 2025 the comparison fails and the fields
    // no longer matter.
    return holds(c.compareNumbers(op, calendarYear, limit)) && holds(c.isAnyPresent(s, fieldsL));
  });
}

}  // namespace

// One missing part is enough, so a location with a name but no address fails too, and the message
// still goes to the name. The first condition keeps locations that are not filled out of the rule.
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
       {kLocations},
       {{Test::isFilled, {{kLocation, {-2, 1, -1}}}},
        {Test::isAnyAbsent, {{"BMG_Name", {-2, 1, -1, 1}}, {"BMG_Anschrift", {-2, 1, -1, 1}}}}}});
}

// Together with 1009 this makes sum and count of BMG_..._UE_ohne_Aufwand an all-or-nothing pair:
// 12 nights without a sum are reported here, a sum without nights by 1009.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1008(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  withoutPartner(controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1008",
                 "UENSTAnmeld_BE_1008", "BMG_Summe_UE_ohne_Aufwand", "BMG_Anzahl_UE_ohne_Aufwand",
                 kSumMissing);
}

// The two field names are swapped against 1008, which moves the message to the count. At most one
// of the two rules can fire for a location.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1009(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  withoutPartner(controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1009",
                 "UENSTAnmeld_BE_1009", "BMG_Anzahl_UE_ohne_Aufwand", "BMG_Summe_UE_ohne_Aufwand",
                 kCountMissing);
}

// The fields ending in _5 form a pair of their own. A complete pair without that ending does not
// make up for a _5 count whose sum is missing.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1108(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  withoutPartner(controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1108",
                 "UENSTAnmeld_BE_1108", "BMG_Summe_UE_ohne_Aufwand_5",
                 "BMG_Anzahl_UE_ohne_Aufwand_5", kSumMissing);
}

// Mirror of 1108: the _5 sum is given and its count is absent, so the message goes to the count.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1109(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  withoutPartner(controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1109",
                 "UENSTAnmeld_BE_1109", "BMG_Anzahl_UE_ohne_Aufwand_5",
                 "BMG_Summe_UE_ohne_Aufwand_5", kCountMissing);
}

// The same pairing for BMG_..._UE_mit_Aufwand. It is tested apart from the fields named
// ohne_Aufwand, so one location can draw a message from each pair.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1208(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  withoutPartner(controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1208",
                 "UENSTAnmeld_BE_1208", "BMG_Summe_UE_mit_Aufwand", "BMG_Anzahl_UE_mit_Aufwand",
                 kSumMissing);
}

// Mirror of 1208. Only presence is compared here, not whether the sum is plausible for the number
// of nights.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1209(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  withoutPartner(controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1209",
                 "UENSTAnmeld_BE_1209", "BMG_Anzahl_UE_mit_Aufwand", "BMG_Summe_UE_mit_Aufwand",
                 kCountMissing);
}

// Last of the four pairs. A new pair of sum and count needs two such rules, and its count also has
// to join the lists of the total rules below.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1308(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  withoutPartner(controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1308",
                 "UENSTAnmeld_BE_1308", "BMG_Summe_UE_mit_Aufwand_5", "BMG_Anzahl_UE_mit_Aufwand_5",
                 kSumMissing);
}

// Mirror of 1308, reported on the _5 count.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1309(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  withoutPartner(controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1309",
                 "UENSTAnmeld_BE_1309", "BMG_Anzahl_UE_mit_Aufwand_5", "BMG_Summe_UE_mit_Aufwand_5",
                 kCountMissing);
}

// The expected total adds four counts, with and without the _5 ending, because a location may
// carry values in both sets. BMG_Anzahl_UE_berufl is left out on purpose of the total's meaning:
// with counts of 10, 4, 0 and 0 the total is 14, whatever that field holds.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1010(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  checkSum(controller, contextIndex,
           {"/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1010",
            "UENSTAnmeld_BE_1010",
            "Bitte geben Sie die korrekte Gesamtanzahl der steuerpflichtigen Übernachtungen ein.",
            {-2, 1, 1, 1},
            {kLocations},
            {"BMG_Anzahl_stpfl_UE_gesamt", {-2, 1, -1, 1}},
            {Test::isFilled, {{kLocation, {-2, 1, -1}}}},
            {{"BMG_Anzahl_UE_mit_Aufwand", {-2, 1, -1, 1}},
             {"BMG_Anzahl_UE_ohne_Aufwand", {-2, 1, -1, 1}},
             {"BMG_Anzahl_UE_mit_Aufwand_5", {-2, 1, -1, 1}},
             {"BMG_Anzahl_UE_ohne_Aufwand_5", {-2, 1, -1, 1}}}});
}

// Adds the same four counts as 1010 plus BMG_Anzahl_UE_berufl. With 14 from those four and 3 here,
// the expected total is 17, so the two totals differ by exactly this fifth count.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1012(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  checkSum(controller, contextIndex,
           {"/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1012",
            "UENSTAnmeld_BE_1012",
            "Bitte geben Sie die korrekte Gesamtanzahl aller Übernachtungen ein.",
            {-2, 1, 1, 1},
            {kLocations},
            {"BMG_Gesamtzahl_UE", {-2, 1, -1, 1}},
            {Test::isFilled, {{kLocation, {-2, 1, -1}}}},
            {{"BMG_Anzahl_UE_mit_Aufwand", {-2, 1, -1, 1}},
             {"BMG_Anzahl_UE_ohne_Aufwand", {-2, 1, -1, 1}},
             {"BMG_Anzahl_UE_berufl", {-2, 1, -1, 1}},
             {"BMG_Anzahl_UE_mit_Aufwand_5", {-2, 1, -1, 1}},
             {"BMG_Anzahl_UE_ohne_Aufwand_5", {-2, 1, -1, 1}}}});
}

// Uses the four counts that 1010 adds up, and the two lists have to stay the same. If one count
// were missing here, a location giving only that count and the total would be reported wrongly.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1022(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  totalAndSingleCounts(
      controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1022", "UENSTAnmeld_BE_1022",
      "BMG_Anzahl_stpfl_UE_gesamt", true,
      {{"BMG_Anzahl_UE_mit_Aufwand", {-2, 1, -1, 1}},
       {"BMG_Anzahl_UE_ohne_Aufwand", {-2, 1, -1, 1}},
       {"BMG_Anzahl_UE_mit_Aufwand_5", {-2, 1, -1, 1}},
       {"BMG_Anzahl_UE_ohne_Aufwand_5", {-2, 1, -1, 1}}},
      "Es wurde die Gesamtanzahl der steuerpflichtigen Übernachtungen eingegeben, jedoch nicht "
      "die Einzelangaben.");
}

// Counterpart of 1022 with the same fields: one count is enough to demand the total. A location
// with neither total nor counts passes both rules.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1023(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  totalAndSingleCounts(
      controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1023", "UENSTAnmeld_BE_1023",
      "BMG_Anzahl_stpfl_UE_gesamt", false,
      {{"BMG_Anzahl_UE_mit_Aufwand", {-2, 1, -1, 1}},
       {"BMG_Anzahl_UE_ohne_Aufwand", {-2, 1, -1, 1}},
       {"BMG_Anzahl_UE_mit_Aufwand_5", {-2, 1, -1, 1}},
       {"BMG_Anzahl_UE_ohne_Aufwand_5", {-2, 1, -1, 1}}},
      "Es wurden Einzelangaben gemacht, es fehlt jedoch die Gesamtanzahl der steuerpflichtigen "
      "Übernachtungen.");
}

// BMG_Anzahl_UE_berufl belongs to this list as it does to the sum in 1012: a location with only
// that count and the overall total is complete for this rule.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1024(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  totalAndSingleCounts(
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

// A location whose only count is BMG_Anzahl_UE_berufl needs this total but not the taxable one,
// because 1023 does not look at that field.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1025(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  totalAndSingleCounts(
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
  // Only a hint, since the message itself names a transitional provision under which 5 % may still
  // apply. The comparison includes 2025, and 1054 takes the years below it, so no year meets both
  // rules.
  valuesOfTheRate(controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1053", kHinweis,
                  "UENSTAnmeld_BE_1053", OP_GREATER_EQUAL,
                  {"BMG_Summe_UE_mit_Aufwand_5", "BMG_Anzahl_UE_mit_Aufwand_5",
                   "BMG_Summe_UE_ohne_Aufwand_5", "BMG_Anzahl_UE_ohne_Aufwand_5"},
                  "Der Steuersatz in Höhe von 5 % kommt nur in Frage, soweit die "
                  "Übergangsregelung gemäß § 12 Abs. 2 bzw. 3 ÜnStG Anwendung findet.");
}

// Values at the current rate up to 2024.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1054(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // An error, unlike 1053. It concerns the fields without the _5 ending; for 2024 a value in any
  // of the four is reported, on BMG_Summe_UE_mit_Aufwand.
  valuesOfTheRate(controller, contextIndex, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1054", kFehler,
                  "UENSTAnmeld_BE_1054", OP_LESS,
                  {"BMG_Summe_UE_mit_Aufwand", "BMG_Anzahl_UE_mit_Aufwand",
                   "BMG_Summe_UE_ohne_Aufwand", "BMG_Anzahl_UE_ohne_Aufwand"},
                  "Der von Ihnen ausgewählte Anmeldungszeitraum betrifft das Jahr 2024 oder "
                  "früher. Hier galt der Steuersatz i. H. v. 5 %.");
}

// A filled location without a sum of tax bases of the year's rate. The year is not tested for
// presence: an absent year counts as before 2025.
void R_vopa_uenstanmeldungbe_3::rkz_UENSTAnmeld_BE_1068(Controller& controller,
                                                        const ContextIndex& contextIndex) const {
  // Written out rather than passed to a shared form because which sums count depends on the year:
  // before 2025 only the _5 sums do, from 2025 on any of the four.
  RuleScope rule(controller, "/UENSTAnmeldungBE/BMG/UENSTAnmeld_BE_1068", kFehler);
  if (!eachLocation(rule, contextIndex)) return;
  const FieldReference location = container(kLocation, {-2, 1, -1});
  const FieldReference withExpense = atLocation("BMG_Summe_UE_mit_Aufwand");
  const FieldReference withoutExpense = atLocation("BMG_Summe_UE_ohne_Aufwand");
  const FieldReference withExpense5 = atLocation("BMG_Summe_UE_mit_Aufwand_5");
  const FieldReference withoutExpense5 = atLocation("BMG_Summe_UE_ohne_Aufwand_5");
  const FieldReference year = field("Anm_Jahr", {-2, 1, 1, 1});
  const RefList& locationL = rule.refs(location);
  // The four sums serve the years from 2025 on, so a _5 sum alone satisfies the rule there; 1053
  // then adds its hint.
  const RefList& allSumsL = rule.refs(withExpense, withoutExpense, withExpense5, withoutExpense5);
  const RefList& sums5L = rule.refs(withExpense5, withoutExpense5);
  rule.check("BMG_Summe_UE_mit_Aufwand", "UENSTAnmeld_BE_1068",
             "Es wurden keine Angaben zur Summe der Bemessungsgrundlagen gemacht.",
             [&](const IterationState& s) {
               if (!holds(controller.isFilled(s, locationL))) return false;
               // Years from 2025 on are decided here. For 2025 with no sum the rule fires; for
               // 2024 with no sum the comparison fails and control goes on to the test of the _5
               // sums.
               if (holds(controller.isAbsent(s, allSumsL))) {
                 const IXUDate date = controller.getDateValue(s, year);
                 const IXURationalNumber calendarYear = controller.getYear(date);
                 const IXURationalNumber limit("2025");
                 if (holds(controller.compareNumbers(OP_GREATER_EQUAL, calendarYear, limit)))
                   return true;
               }
               // Example: year 2024 and only BMG_Summe_UE_mit_Aufwand given. The four sums are not
               // all absent, so the block above is skipped; both _5 sums are absent and 2024 is
               // below 2025, so the rule fires, alongside 1054. With the year 2025 the last
               // comparison fails and the location passes.
               if (!holds(controller.isAbsent(s, sums5L))) return false;
               const IXUDate date = controller.getDateValue(s, year);
               const IXURationalNumber calendarYear = controller.getYear(date);
               const IXURationalNumber limit("2025");
               return holds(controller.compareNumbers(OP_LESS, calendarYear, limit));
             });
}

}  // namespace vopa_uenstanmeldungbe_3
