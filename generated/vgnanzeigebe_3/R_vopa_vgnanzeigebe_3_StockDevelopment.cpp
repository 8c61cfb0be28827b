// The stock development of the notification under paragraph 8, one entry per device category:
// each entry complete and computed right, visited up to the 8 the metadata allows, and its
// categories matched against those of the sites through filters on the category.

#include <array>
#include <initializer_list>

#include "generated/common/CodeFilter.h"
#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/vgnanzeigebe_3/R_vopa_vgnanzeigebe_3.h"

namespace vopa_vgnanzeigebe_3 {

using namespace vopa::generated;
using Test = PresenceRule::Test;

namespace {

// Checks the stock entries singly, against each other and against the sites. Plain presence rules
// are step lists that entryRule passes to checkPresence; the arithmetic and category rules open a
// RuleScope, set its occurrence with bounded or fixed, build their reference lists and then run a
// predicate whose true result means a report. The comparison with the sites goes through the
// namespace-wide filter arrays: references are built with pointers to them, and a FilterBinding is
// created before the check runs. The rules divide the cases between them, so that a missing or
// negative value is reported by one rule and skipped by the other.
#define LM_STOCK "/VGNAnzeigeParag8BE/Geraetebestandsentwicklung"

// The entries: level 1 below the part, at most 8.
constexpr Bound kEntries{1, 8};
// A field of the current entry.
constexpr Layers kEntryField = {-2, 1, -1, 1};
// The current entry.
constexpr PresenceRule::Ref kEntry = {LM_STOCK, {-2, 1, -1}};

// The category field of the site a filter tests.
constexpr Layers kSiteField = {-2, 1, 1, -1, 1};

// The device categories "1" to "8", in the order the rules try them.
constexpr std::array<const char*, 8> kCategories = {"1", "2", "3", "4", "5", "6", "7", "8"};

// Per category k the filters that pass a site of category k and an entry of category k.
CodeFilter kSiteOfCategory[8] = {{"GKategorie", kSiteField, "1"}, {"GKategorie", kSiteField, "2"},
                                 {"GKategorie", kSiteField, "3"}, {"GKategorie", kSiteField, "4"},
                                 {"GKategorie", kSiteField, "5"}, {"GKategorie", kSiteField, "6"},
                                 {"GKategorie", kSiteField, "7"}, {"GKategorie", kSiteField, "8"}};
// Separate from the site filters because the category field has another name here and lies one
// level higher. Index k has to stand for the same category in both arrays and in kCategories;
// index 2, for example, is "3" in all three.
CodeFilter kEntryOfCategory[8] = {
    {"Geraetekategorie", kEntryField, "1"}, {"Geraetekategorie", kEntryField, "2"},
    {"Geraetekategorie", kEntryField, "3"}, {"Geraetekategorie", kEntryField, "4"},
    {"Geraetekategorie", kEntryField, "5"}, {"Geraetekategorie", kEntryField, "6"},
    {"Geraetekategorie", kEntryField, "7"}, {"Geraetekategorie", kEntryField, "8"}};

// The sites of category k, 1 to 100; the entries of category k, 1 to 8.
FieldReference sitesOfCategory(std::size_t k) {
  // The range takes the place of the -1 in kSiteField, so the reference spans all hundred sites
  // and the filter narrows them to one category. The pointer refers to the namespace-scope array
  // and stays valid after the function returns. k is zero-based and must be below 8; it is not
  // checked.
  return field("GKategorie", {-2, 1, 1, range(1, 100), 1}, &kSiteOfCategory[k]);
}
FieldReference entriesOfCategory(std::size_t k) {
  // The upper limit 8 is the same as in kEntries and in the duplicate rule's range; all three have
  // to change together.
  return field("Geraetekategorie", {-2, 1, range(1, 8), 1}, &kEntryOfCategory[k]);
}

// Holds what the presence rules on an entry have in common: error severity, the occurrence
// template and the bound. The caller's brace list lives until the end of the call, so the steps
// can be handed on here but must not be kept for later.
void entryRule(Controller& c, const ContextIndex& contextIndex, const char* rulePath,
               const char* ruleId, const char* reportedField, const char* message,
               std::initializer_list<PresenceRule::Step> steps) {
  checkPresence(c, contextIndex,
                {.path = rulePath,
                 .severity = kFehler,
                 .reportedField = reportedField,
                 .ruleId = ruleId,
                 .message = message,
                 .occurrences = {-2, 1, 1, 1},
                 .bounds = {kEntries},
                 .steps = steps});
}

// The entry's previous stock plus additions minus removals; an absent one counts as the missing
// number (value 0).
IXURationalNumber computedStock(const Controller& c, const IterationState& s,
                                const FieldReference& previous, const FieldReference& additions,
                                const FieldReference& removals) {
  // Previous stock 10, additions 3 and removals 5 give 13 and then 8. With the previous stock
  // absent the same movements give 0 + 3 - 5 = -2, so callers have to expect a negative result.
  const IXURationalNumber previousValue = c.getNumberValue(s, previous);
  const IXURationalNumber additionsValue = c.getNumberValue(s, additions);
  const IXURationalNumber sum = previousValue.add(additionsValue);
  const IXURationalNumber removalsValue = c.getNumberValue(s, removals);
  return sum.subtract(removalsValue);
}

}  // namespace

void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1120(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  // The step on the entry itself comes first, so that an entry without any data is not asked for a
  // category. The other step-list rules start the same way.
  entryRule(controller, contextIndex, LM_STOCK "/VGNAnzeigePara8BE_1120", "VGNAnzeigePara8BE_1120",
            "Geraetekategorie", "Bitte geben Sie die Gerätekategorie an.",
            {{Test::isFilled, {kEntry}}, {Test::isAbsent, {{"Geraetekategorie", kEntryField}}}});
}

void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1123(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  // Previous stock and its date belong together: a stock of 12 without a date is reported, while
  // leaving both out is accepted. The report is attached to the stock even when that is the field
  // given. In the placeholders, e stands where kEntryField has -1.
  entryRule(controller, contextIndex, LM_STOCK "/VGNAnzeigePara8BE_1123", "VGNAnzeigePara8BE_1123",
            "Anzeige_Gesamtbestand",
            "Die Felder '$Anzeige_Gesamtbestand@-2@1@e@1$' und '$Anzeige_vom@-2@1@e@1$' sind "
            "gemeinsam anzugeben.",
            {{Test::isFilled, {kEntry}},
             {Test::isPartiallyFilled,
              {{"Anzeige_Gesamtbestand", kEntryField}, {"Anzeige_vom", kEntryField}}}});
}

void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1124(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  // Applies only when a previous stock is given. Both movements stand in one isAbsent step, so
  // either of them is enough, and a 0 entered explicitly counts as an answer.
  entryRule(controller, contextIndex, LM_STOCK "/VGNAnzeigePara8BE_1124", "VGNAnzeigePara8BE_1124",
            "Zugaenge",
            "Bitte geben Sie die Zugänge beziehungsweise die Abgänge an (gegebenenfalls mit 0).",
            {{Test::isFilled, {kEntry}},
             {Test::isPresent, {{"Anzeige_Gesamtbestand", kEntryField}}},
             {Test::isAbsent, {{"Zugaenge", kEntryField}, {"Abgaenge", kEntryField}}}});
}

void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1125(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  // Required in every filled entry, whether or not there are movements. The comparison in 1301
  // skips an absent total and relies on this rule to report it.
  entryRule(controller, contextIndex, LM_STOCK "/VGNAnzeigePara8BE_1125", "VGNAnzeigePara8BE_1125",
            "Gesamtbestand", "Bitte geben Sie den Gesamtbestand nach aktueller Anzeige an.",
            {{Test::isFilled, {kEntry}}, {Test::isAbsent, {{"Gesamtbestand", kEntryField}}}});
}

void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1126(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  Controller& c = controller;
  RuleScope rule(c, LM_STOCK "/VGNAnzeigePara8BE_1126", kFehler);
  // When bounded returns false, the rule ends before any reference is built or checked.
  if (!rule.bounded({-2, 1, 1, 1}, {kEntries}, contextIndex)) return;
  // The predicate below captures these references by reference, so they have to stay in scope
  // until rule.check has returned.
  const FieldReference previous = field("Anzeige_Gesamtbestand", kEntryField);
  const FieldReference additions = field("Zugaenge", kEntryField);
  const FieldReference removals = field("Abgaenge", kEntryField);
  const RefList& allL = rule.refs(previous, additions, removals);
  rule.check("Anzeige_Gesamtbestand", "VGNAnzeigePara8BE_1126",
             "Die Anzahl der Geräte im Gesamtbestand (Gesamtbestand gemäß vorangegangener Anzeige "
             "+ Zugänge - Abgänge) kann nicht negativ sein. Bitte überprüfen Sie Ihre Eingaben.",
             [&](const IterationState& s) {
               // One of the three numbers is enough to go on. Removals of 2 alone give 0 + 0 - 2 =
               // -2 and are reported, although no previous stock was entered.
               if (fails(c.isAnyPresent(s, allL))) return false;
               const IXURationalNumber stock = computedStock(c, s, previous, additions, removals);
               const IXURationalNumber zero("0");
               // The comparison is strict: previous stock 5 with removals 5 gives 0 and passes,
               // removals 7 give -2 and are reported.
               return holds(c.compareNumbers(OP_LESS, stock, zero));
             });
}

// A negative computed stock is left to the rule above.
void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1301(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  Controller& c = controller;
  RuleScope rule(c, LM_STOCK "/VGNAnzeigePara8BE_1301", kFehler);
  if (!rule.bounded({-2, 1, 1, 1}, {kEntries}, contextIndex)) return;
  const FieldReference total = field("Gesamtbestand", kEntryField);
  const FieldReference additions = field("Zugaenge", kEntryField);
  const FieldReference removals = field("Abgaenge", kEntryField);
  const FieldReference previous = field("Anzeige_Gesamtbestand", kEntryField);
  // Two lists because the demands differ: the total itself must be present, but only one of the
  // movements.
  const RefList& totalL = rule.refs(total);
  const RefList& movementsL = rule.refs(additions, removals);
  rule.check("Gesamtbestand", "VGNAnzeigePara8BE_1301",
             "Der Gesamtbestand nach aktueller Anzeige ist nicht korrekt. Er ermittelt sich wie "
             "folgt: Gesamtbestand gemäß vorangegangener Anzeige + Zugänge - Abgänge.",
             [&](const IterationState& s) {
               // A previous stock without any movement is not compared here, since 1124 already
               // asks for the movements. The previous stock is not required: additions 3 and a
               // total of 3 agree, as the absent stock counts as 0.
               if (fails(c.isPresent(s, totalL)) || fails(c.isAnyPresent(s, movementsL))) {
                 return false;
               }
               const IXURationalNumber stock = computedStock(c, s, previous, additions, removals);
               const IXURationalNumber zero("0");
               // With previous stock 5 and removals 7 the result is -2, and only 1126 reports it.
               // Without this exit the user would get a second error for the same input, as a
               // total of 0 also differs from -2.
               if (fails(c.compareNumbers(OP_GREATER_EQUAL, stock, zero))) return false;
               const IXURationalNumber totalValue = c.getNumberValue(s, total);
               const IXURationalNumber recomputed =
                   computedStock(c, s, previous, additions, removals);
               // Previous stock 10, additions 4 and removals 3 make 11: a total of 11 passes, 12
               // is reported.
               return holds(c.compareNumbers(OP_NOT_EQUAL, totalValue, recomputed));
             });
}

void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1128(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  // Uses the same template and bound as the other entry rules, but has no step on the entry, only
  // the date field to test.
  checkNotInFuture(controller, contextIndex,
                   {.path = LM_STOCK "/VGNAnzeigePara8BE_1128",
                    .ruleId = "VGNAnzeigePara8BE_1128",
                    .message = "Der Datum der vorangegangenen Anzeige darf nicht in der Zukunft "
                               "liegen.",
                    .occurrences = {-2, 1, 1, 1},
                    .bounds = {kEntries},
                    .date = {"Anzeige_vom", kEntryField}});
}

void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1127(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  Controller& c = controller;
  // The path lies directly under the part, not under LM_STOCK, because the rule judges all entries
  // together. For the same reason the context index is unused and the occurrence fixed.
  RuleScope rule(c, "/VGNAnzeigeParag8BE/VGNAnzeigePara8BE_1127", kFehler);
  rule.fixed({-2, 1, 1, 1});
  // Built without a filter, so the list covers the categories of all eight possible entries.
  // Categories 2, 5 and 2 contain a duplicate and lead to one report at the fixed occurrence, not
  // one at each of the entries concerned.
  const RefList& categoriesL = rule.refs(field("Geraetekategorie", {-2, 1, range(1, 8), 1}));
  rule.check("Geraetekategorie", "VGNAnzeigePara8BE_1127",
             "Eine oder mehrere Gerätekategorien wurden mehrfach angegeben. Bitte überprüfen Sie "
             "Ihre Angaben.",
             [&](const IterationState& s) { return holds(c.hasDuplicates(s, categoriesL)); });
}

// A category chosen in an entry that no site of the 100 carries.
void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1121(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  Controller& c = controller;
  RuleScope rule(c, LM_STOCK "/VGNAnzeigePara8BE_1121", kFehler);
  if (!rule.bounded({-2, 1, 1, 1}, {kEntries}, contextIndex)) return;
  const FieldReference entryCategory = field("Geraetekategorie", kEntryField);
  std::array<RefList, 8> sitesOf;
  // One list per category, prepared before the check so that the predicate only has to pick the
  // one at index k.
  for (std::size_t k = 0; k < kCategories.size(); ++k) sitesOf[k] = refs(sitesOfCategory(k));
  // Has to be a named object: it then lives until the member returns, whereas an unnamed temporary
  // would be destroyed before rule.check runs.
  const FilterBinding filters(c);
  const RefList& entryCategoryL = rule.refs(entryCategory);
  rule.check("Geraetekategorie", "VGNAnzeigePara8BE_1121",
             "Bitte prüfen Sie die ausgewählte Gerätekategorie. Unter \"Angaben zu den "
             "Aufstellorten sowie den Spielautomaten\" wurde diese Gerätekategorie nicht erklärt.",
             [&](const IterationState& s) {
               for (std::size_t k = 0; k < kCategories.size(); ++k) {
                 // An entry without a category passes every turn of the loop this way and ends in
                 // false; 1120 reports it.
                 if (fails(c.isPresent(s, entryCategoryL))) continue;
                 const IXUString category = c.getStringValue(s, entryCategory);
                 // The codes are all different, so at most one k gets past this comparison. A
                 // category outside "1" to "8" matches none and is not reported here.
                 if (fails(c.compareStrings(OP_EQUAL, category, std::string(kCategories[k])))) {
                   continue;
                 }
                 // For an entry of category "3" k is 2, and sitesOf[2] is filtered to sites of
                 // category "3". If none is found, the entry names a category that was not
                 // declared at any site.
                 if (holds(c.isAbsent(s, sitesOf[k]))) return true;
               }
               return false;
             });
}

// A category carried by a site without an entry; several such categories give one report.
void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1122(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  Controller& c = controller;
  // The missing entry has no occurrence of its own to report on, so the rule runs for the part as
  // a whole and uses a fixed occurrence.
  RuleScope rule(c, "/VGNAnzeigeParag8BE/VGNAnzeigePara8BE_1122", kFehler);
  rule.fixed({-2, 1, 1, 1});
  std::array<RefList, 8> sitesOf;
  std::array<RefList, 8> entriesOf;
  for (std::size_t k = 0; k < kCategories.size(); ++k) {
    // Both lists of index k are filtered to the same category, which is what makes them comparable
    // in the predicate.
    sitesOf[k] = refs(sitesOfCategory(k));
    entriesOf[k] = refs(entriesOfCategory(k));
  }
  const FilterBinding filters(c);
  rule.check("Geraetekategorie", "VGNAnzeigePara8BE_1122",
             "Für eine oder mehrere erklärte Gerätekategorie(n) wurden keine Angaben zur "
             "Gerätebestandsentwicklung gemacht. Bitte überprüfen Sie Ihre Angaben.",
             [&](const IterationState& s) {
               for (std::size_t k = 0; k < kCategories.size(); ++k) {
                 // The reverse of 1121. A single site of category "4" without an entry of category
                 // "4" makes both conditions true at k = 3. A category with neither sites nor
                 // entries fails the first condition and is passed over.
                 if (holds(c.isAnyPresent(s, sitesOf[k])) && holds(c.isAbsent(s, entriesOf[k]))) {
                   // Leaves at the first category found; since the message names none, the
                   // remaining ones would add nothing.
                   return true;
                 }
               }
               return false;
             });
}

#undef LM_STOCK

}  // namespace vopa_vgnanzeigebe_3
