// The notification under paragraph 8: its grounds and its block of sites, tested from the
// document level once the part exists, and every site with its device, approval numbers, days
// and handover, visited up to the 100 the metadata allows.

#include <initializer_list>

#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/vgnanzeigebe_3/R_vopa_vgnanzeigebe_3.h"

namespace vopa_vgnanzeigebe_3 {

using namespace vopa::generated;
using Test = PresenceRule::Test;

namespace {

// A macro and not a constant, because the rules below join it to their own name by literal
// concatenation: LM_SITE "/VGNAnzeigePara8BE_1103" becomes one string at compile time. The path
// has to match the row of the container table that allows 100 entries.
#define LM_SITE "/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte/AngabeAufstellort"

// A field of the current site.
constexpr Layers kSiteField = {-2, 1, 1, -1, 1};
// The current site, as the site rules test it.
constexpr PresenceRule::Ref kSite = {LM_SITE, {-2, 1, 1, -1}};

// A document-level rule on the paragraph 8 part: its test once the part exists, reported on the
// first ground.
void groundsRule(Controller& c, const ContextIndex& contextIndex, const char* rulePath,
                 const char* ruleId, const char* message, PresenceRule::Step test) {
  // existingRoot keeps these rules silent while the paragraph 8 part is missing. Without it a
  // document holding just the general notification would meet the absence tests of rule 1101 and
  // be reported. Bounds are empty because no layer repeats, so there is a single state to test.
  // The reported field is fixed here, which is why rule 1107 reports on a ground although it tests
  // the block of sites.
  checkPresence(c, contextIndex,
                {.path = rulePath,
                 .severity = kFehler,
                 .reportedField = "Aufsteller_Uebernahme_ja",
                 .ruleId = ruleId,
                 .message = message,
                 .occurrences = {-2, 1, 1, 1, 1},
                 .bounds = {},
                 .steps = {test},
                 .existingRoot = {"/VGNAnzeigeParag8BE", {-2, 1}}});
}

// A site rule: its presence tests for every existing site, the context index narrowing them.
void siteRule(Controller& c, const ContextIndex& contextIndex, const char* rulePath,
              const char* ruleId, const char* reportedField, const char* message,
              std::initializer_list<PresenceRule::Step> steps) {
  // The bound {2, 100} names the repeating container by its zero-based depth: VGNAnzeigeParag8BE
  // is 0, Bezeichnung_Aufstellorte 1, AngabeAufstellort 2. The -1 in kSiteField and kSite stands
  // for the site being visited, so for the third site a field is read at -2, 1, 1, 3, 1. No
  // existingRoot is given, so the steps themselves have to establish that a site exists. The array
  // behind the initializer list lives until the caller's statement ends, so the steps must be used
  // up within this call.
  checkPresence(c, contextIndex,
                {.path = rulePath,
                 .severity = kFehler,
                 .reportedField = reportedField,
                 .ruleId = ruleId,
                 .message = message,
                 .occurrences = {-2, 1, 1, 1, 1},
                 .bounds = {{2, 100}},
                 .steps = steps});
}

// A site's mandatory field: the site exists and the field is absent.
void siteField(Controller& c, const ContextIndex& contextIndex, const char* rulePath,
               const char* ruleId, const char* fieldName, const char* message) {
  // The steps must hold together for a report. Absence alone would also be true of a site that was
  // never entered, so the site has to be filled first. The field name serves twice, as the field
  // tested and as the field the message is attached to.
  siteRule(c, contextIndex, rulePath, ruleId, fieldName, message,
           {{Test::isFilled, {kSite}}, {Test::isAbsent, {{fieldName, kSiteField}}}});
}

// A day of the site after the reference day.
void siteDayInTheFuture(Controller& c, const ContextIndex& contextIndex, const char* rulePath,
                        const char* ruleId, const char* day, const char* message) {
  // Takes the same occurrences and site bound as siteRule, so both kinds of rule visit the same
  // sites. There is no step for the site's existence and no severity here; the rule consists of
  // the date and its layers.
  checkNotInFuture(c, contextIndex,
                   {.path = rulePath,
                    .ruleId = ruleId,
                    .message = message,
                    .occurrences = {-2, 1, 1, 1, 1},
                    .bounds = {{2, 100}},
                    .date = {day, kSiteField}});
}

}  // namespace

// --- The grounds and the block of sites ---

void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1101(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  // isAbsent over four references holds only if all four are missing, so a single ground is enough
  // to pass. With just Inhaber_Entfernung_ja given the rule stays silent. Too many grounds are the
  // subject of rule 1109, not of this one.
  groundsRule(controller, contextIndex,
              "/VGNAnzeigeParag8BE/Grund_der_Anzeige/VGNAnzeigePara8BE_1101",
              "VGNAnzeigePara8BE_1101",
              "Bitte geben Sie als Aufstellerin / Aufsteller oder als Inhaberin / Inhaber "
              "mindestens einen Grund der Anzeige an.",
              {Test::isAbsent,
               {{"Aufsteller_Uebernahme_ja", {-2, 1, 1, 1, 1}},
                {"Aufsteller_Entfernung_ja", {-2, 1, 1, 1, 1}},
                {"Inhaber_Uebernahme_ja", {-2, 1, 1, 1, 1}},
                {"Inhaber_Entfernung_ja", {-2, 1, 1, 1, 1}}}});
}

// Complements the site rules further down: those report on sites that exist, so a part without a
// single site would pass them all. The block itself is tested, hence three layers, one for the
// document and one for each of the two containers on the path.
void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1107(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  groundsRule(controller, contextIndex, "/VGNAnzeigeParag8BE/VGNAnzeigePara8BE_1107",
              "VGNAnzeigePara8BE_1107",
              "Bitte machen Sie mindestens eine Eingabe bei den Angaben zu den Aufstellorten "
              "sowie den Spielautomaten.",
              {Test::isEmpty, {{"/VGNAnzeigeParag8BE/Bezeichnung_Aufstellorte", {-2, 1, 1}}}});
}

// Holds when both sections are filled. One filled section passes, and so do two empty ones, which
// leaves the missing ground to rule 1101. The references name containers by full path and carry
// four layers, one fewer than the fields in rule 1101.
void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1109(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  groundsRule(controller, contextIndex,
              "/VGNAnzeigeParag8BE/Grund_der_Anzeige/VGNAnzeigePara8BE_1109",
              "VGNAnzeigePara8BE_1109",
              "Bitte nehmen Sie eine Eingabe nur als Aufsteller oder Inhaber bei dem Grund der "
              "Anzeige vor.",
              {Test::isFilled,
               {{"/VGNAnzeigeParag8BE/Grund_der_Anzeige/Abschnitt_Aufsteller", {-2, 1, 1, 1}},
                {"/VGNAnzeigeParag8BE/Grund_der_Anzeige/Abschnitt_Inhaber", {-2, 1, 1, 1}}}});
}

// --- Every site ---

void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1103(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  // First of four mandatory fields that share siteField. Each is tested on its own, so a site with
  // nothing but Aufstellort filled is reported three times, by rules 1103, 1105 and 1106.
  siteField(controller, contextIndex, LM_SITE "/VGNAnzeigePara8BE_1103", "VGNAnzeigePara8BE_1103",
            "GKategorie", "Bitte nehmen Sie eine Eingabe zur Gerätekategorie vor.");
}

void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1104(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  siteField(controller, contextIndex, LM_SITE "/VGNAnzeigePara8BE_1104", "VGNAnzeigePara8BE_1104",
            "Aufstellort", "Bitte nehmen Sie eine Eingabe zum Aufstellort vor.");
}

void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1105(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  siteField(controller, contextIndex, LM_SITE "/VGNAnzeigePara8BE_1105", "VGNAnzeigePara8BE_1105",
            "Geraetebezeichnung", "Bitte geben Sie die Gerätebezeichnung an.");
}

// Zulassungsnummer_aktuell is required of every existing site, whether or not Zulassungsnummer_alt
// is given; the old number decides only which of the rules from 1111 to 1115 can apply.
void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1106(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  siteField(controller, contextIndex, LM_SITE "/VGNAnzeigePara8BE_1106", "VGNAnzeigePara8BE_1106",
            "Zulassungsnummer_aktuell", "Bitte geben Sie die Zulassungsnummer an.");
}

// Rules 1111 to 1114 start from an absent Zulassungsnummer_alt and rule 1115 from a present one,
// so a site can never be reported by both groups. This rule holds when Uebergabe_ja and
// Weitervermietung_ja are present together; either one alone passes. Their presence already
// implies that the site exists, so no step with kSite is needed.
void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1111(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  siteRule(
      controller, contextIndex, LM_SITE "/VGNAnzeigePara8BE_1111", "VGNAnzeigePara8BE_1111",
      "Uebergabe_ja",
      "Bitte geben Sie an, ob der Spielautomat übergeben oder weitervermietet wurde. Beide "
      "Angaben gleichzeitig sind nicht möglich.",
      {{Test::isAbsent, {{"Zulassungsnummer_alt", kSiteField}}},
       {Test::isPresent, {{"Uebergabe_ja", kSiteField}, {"Weitervermietung_ja", kSiteField}}}});
}

// isAnyPresent is what sets this apart from rule 1111: one of the two answers is enough to make
// Anschrift_Uebernehmender mandatory. With both answers given and no address, rules 1111 and 1112
// both hold for the same site, reported on different fields. With neither answer the address is
// not asked for.
void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1112(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  siteRule(
      controller, contextIndex, LM_SITE "/VGNAnzeigePara8BE_1112", "VGNAnzeigePara8BE_1112",
      "Anschrift_Uebernehmender",
      "Sie haben angegeben, dass eine Übergabe beziehungsweise eine Weitervermietung "
      "vorliegt. Bitte geben Sie noch den Namen und die Anschrift der / des Übernehmenden "
      "beziehungsweise Mieterin / Mieters an.",
      {{Test::isAbsent, {{"Zulassungsnummer_alt", kSiteField}}},
       {Test::isAnyPresent, {{"Uebergabe_ja", kSiteField}, {"Weitervermietung_ja", kSiteField}}},
       {Test::isAbsent, {{"Anschrift_Uebernehmender", kSiteField}}}});
}

// The pair Tag_Aufstellung and Tag_Entfernung is handled like the pair in rule 1111: the rule
// holds when both days are present. The case of neither day belongs to rule 1114, so at most one
// of the two rules reports on a site.
void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1113(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  siteRule(controller, contextIndex, LM_SITE "/VGNAnzeigePara8BE_1113", "VGNAnzeigePara8BE_1113",
           "Tag_Aufstellung",
           "Bitte geben Sie an, ob der Spielautomat erstmalig aufgestellt oder entfernt wurde. "
           "Beide Angaben gleichzeitig sind nicht möglich.",
           {{Test::isAbsent, {{"Zulassungsnummer_alt", kSiteField}}},
            {Test::isPresent, {{"Tag_Aufstellung", kSiteField}, {"Tag_Entfernung", kSiteField}}}});
}

// Apart from kSite this rule consists of absence tests, which a site that was never entered would
// also meet. The isFilled step is therefore essential; without it the untouched entries among the
// 100 could be reported. Example: a filled site without an old number and without either day is
// reported, and one day of either kind silences the rule.
void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1114(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  siteRule(controller, contextIndex, LM_SITE "/VGNAnzeigePara8BE_1114", "VGNAnzeigePara8BE_1114",
           "Tag_Aufstellung",
           "Mit dieser Anzeige erklären Sie die Übernahme beziehungsweise die endgültige "
           "Entfernung eines Spielautomaten. Bitte geben Sie noch den Tag der ersten Aufstellung "
           "beziehungsweise den Tag der endgültigen Entfernung an.",
           {{Test::isFilled, {kSite}},
            {Test::isAbsent, {{"Zulassungsnummer_alt", kSiteField}}},
            {Test::isAbsent, {{"Tag_Aufstellung", kSiteField}, {"Tag_Entfernung", kSiteField}}}});
}

// The reverse of rules 1111 to 1114: once Zulassungsnummer_alt is present, any one of the six
// fields is enough for a report. Old number plus Tag_Entfernung is reported, the old number alone
// is not. The message names the same six fields in placeholders whose layers follow kSiteField,
// with e in place of -1, so a field added to the test has to be added to the text as well.
void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1115(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  siteRule(controller, contextIndex, LM_SITE "/VGNAnzeigePara8BE_1115", "VGNAnzeigePara8BE_1115",
           "Zulassungsnummer_alt",
           "Sie haben die alte Zulassungsnummer angegeben. Im Falle der Umrüstung mit neuer "
           "Zulassungsnummer sind keine Eingaben zu folgenden Feldern zu machen: "
           "'$Tag_Aufstellung@-2@1@1@e@1$', '$Tag_Entfernung@-2@1@1@e@1$', "
           "'$Uebergabe_ja@-2@1@1@e@1$', '$Weitervermietung_ja@-2@1@1@e@1$', "
           "'$Anschrift_Uebernehmender@-2@1@1@e@1$' und '$StNr_Uebernehmender@-2@1@1@e@1$'.",
           {{Test::isPresent, {{"Zulassungsnummer_alt", kSiteField}}},
            {Test::isAnyPresent,
             {{"Tag_Aufstellung", kSiteField},
              {"Tag_Entfernung", kSiteField},
              {"Uebergabe_ja", kSiteField},
              {"Weitervermietung_ja", kSiteField},
              {"Anschrift_Uebernehmender", kSiteField},
              {"StNr_Uebernehmender", kSiteField}}}});
}

// Runs independently of the old approval number and of rule 1113, so a site with both days in the
// future can be reported by rules 1113, 1116 and 1118 together.
void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1116(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  siteDayInTheFuture(controller, contextIndex, LM_SITE "/VGNAnzeigePara8BE_1116",
                     "VGNAnzeigePara8BE_1116", "Tag_Aufstellung",
                     "Der Tag der ersten Aufstellung darf nicht in der Zukunft liegen.");
}

// Equal byte for byte; letter case counts.
void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1117(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  // Written out by hand because it compares two values, which the presence steps of siteRule do
  // not express. Path, severity, occurrences and bound are nevertheless the same as there, so this
  // rule visits the same sites.
  Controller& c = controller;
  RuleScope rule(c, LM_SITE "/VGNAnzeigePara8BE_1117", kFehler);
  // When bounded returns false the method leaves before check is reached, so nothing is reported.
  if (!rule.bounded({-2, 1, 1, 1, 1}, {Bound{2, 100}}, contextIndex)) return;
  const FieldReference aktuell = field("Zulassungsnummer_aktuell", kSiteField);
  const FieldReference alt = field("Zulassungsnummer_alt", kSiteField);
  // Both references go into one list so that a single isPresent call covers the two numbers.
  const RefList& beideL = rule.refs(aktuell, alt);
  rule.check("Zulassungsnummer_aktuell", "VGNAnzeigePara8BE_1117",
             "Die aktuelle Zulassungsnummer ist identisch mit der alten Zulassungsnummer. Bitte "
             "korrigieren Sie ihre Angaben.",
             [&](const IterationState& s) {
               // The test returns true when the rule is violated. If either number is missing
               // there is nothing to compare and the site passes, so the values are read only
               // after the presence test. The same number in both fields is reported; numbers
               // differing in one character are not. The lambda captures the locals by reference
               // and therefore must not outlive this method.
               if (fails(c.isPresent(s, beideL))) return false;
               const IXUString aktuellerWert = c.getStringValue(s, aktuell);
               const IXUString alterWert = c.getStringValue(s, alt);
               return holds(c.compareStrings(OP_EQUAL, aktuellerWert, alterWert));
             });
}

// The counterpart of rule 1116 for the other day. Only the path, the rule number, the field and
// the text differ, so a change to how days are tested belongs in siteDayInTheFuture.
void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigePara8BE_1118(Controller& controller,
                                                       const ContextIndex& contextIndex) const {
  siteDayInTheFuture(controller, contextIndex, LM_SITE "/VGNAnzeigePara8BE_1118",
                     "VGNAnzeigePara8BE_1118", "Tag_Entfernung",
                     "Der Tag der Entfernung darf nicht in der Zukunft liegen.");
}

#undef LM_SITE

}  // namespace vopa_vgnanzeigebe_3
