// The declarant's tax office and the choice of notification, and the general notification: its
// grounds, the bank account's completeness, the earlier tax registrations and the sites. Only the
// four site rules read the context index; the others see one state.

#include <string>

#include "generated/common/PresenceRules.h"
#include "generated/common/RuleToolkit.h"
#include "generated/common/TaxOfficeRules.h"
#include "generated/vgnanzeigebe_3/R_vopa_vgnanzeigebe_3.h"

namespace vopa_vgnanzeigebe_3 {

using namespace vopa::generated;
using Test = PresenceRule::Test;

namespace {

// The general notification as the document-level rules test its existence.
constexpr PresenceRule::Ref kAllgemein = {"/VGNAnzeigeAllgBE", {-2, 1}};
// Fields of a registration group and of a site entry: root, VGNAnzeigeAllgBE, section, group.
constexpr Layers kGroupField = {-2, 1, 1, 1, 1};
// The site entries "/VGNAnzeigeAllgBE/Aufstellorte_Hinweise/Angaben_Aufstellorte", level 2.
constexpr Bound kSites{2, 50};

// An earlier tax registration answered with the literal ("1" yes, "2" no) and its tax number
// passing the test (absent after yes, present after no).
using TaxNumberTest = ConditionResult (kalvorrules_54_0::RuntimeController::*)(
    const IterationState&, const RefList&) const;
// Six rules share this body. The test arrives as a pointer to a const member function of the
// controller, so one function serves both directions: tax number missing after yes, tax number
// given after no. The reported field is a separate parameter because it is not the tax number in
// every rule.
void answerAndTaxNumber(Controller& c, const char* rulePath, const char* ruleId, const char* answer,
                        const char* taxNumber, const char* literal, TaxNumberTest test,
                        const char* reportedField, const char* message) {
  RuleScope rule(c, rulePath, kFehler);
  // Fixed occurrences and no bound: none of the registration groups repeats, so the test sees one
  // state and the context index is not needed.
  rule.fixed(templateOf(kGroupField));
  const FieldReference yesNo = field(answer, kGroupField);
  const FieldReference number = field(taxNumber, kGroupField);
  // The answer and the number get separate lists because they are tested separately; in one list,
  // isPresent could not require the answer while the number is missing.
  const RefList& yesNoL = rule.refs(yesNo);
  const RefList& numberL = rule.refs(number);
  rule.check(reportedField, ruleId, message, [&](const IterationState& s) {
    // Without an answer the rule stays silent, and the value is read only after this test. The
    // missing answer is reported by rules 1003, 1005 and 1007 instead, so one omission does not
    // produce two messages.
    if (fails(c.isPresent(s, yesNoL))) return false;
    const IXUString value = c.getStringValue(s, yesNo);
    // The literal is compared first, and && skips the tax number test if it does not match. For
    // rule 1004 the answer "1" with no number returns true and is reported; the answer "2" with no
    // number stops at the comparison. The parentheses around c.*test are required, because the
    // call would otherwise bind before the member access.
    return holds(c.compareStrings(OP_EQUAL, value, std::string(literal))) &&
           holds((c.*test)(s, numberL));
  });
}

// A field of every site entry that exists: the entry filled and the field absent.
void siteField(Controller& c, const ContextIndex& contextIndex, const char* rulePath,
               const char* ruleId, const char* fieldName, const char* message) {
  // The -1 in the layers stands for the entry being visited, and kSites limits the visit to the 50
  // entries the container table allows. The isFilled step comes with the absence test because a
  // field of an entry that was never made is absent too. The entry is named with four layers, its
  // field with five.
  checkPresence(
      c, contextIndex,
      {.path = rulePath,
       .severity = kFehler,
       .reportedField = fieldName,
       .ruleId = ruleId,
       .message = message,
       .occurrences = {-2, 1, 1, 1, 1},
       .bounds = {kSites},
       .steps = {
           {Test::isFilled,
            {{"/VGNAnzeigeAllgBE/Aufstellorte_Hinweise/Angaben_Aufstellorte", {-2, 1, 1, -1}}}},
           {Test::isAbsent, {{fieldName, {-2, 1, 1, -1, 1}}}}}});
}

}  // namespace

// --- The declarant and the choice of notification ---

void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigeBE_1015_vopa(Controller& controller,
                                                       const ContextIndex& /*contextIndex*/) const {
  // The suffix _vopa belongs to the rule name, so it appears in the path and in the rule number as
  // well as in the method name. No context index is handed on, since the tax office stands once
  // under the declarant.
  tax_office_rules::exactlyOneTaxOffice(controller, "/VGNAnzeigeAngBE/VGNAnzeigeBE_1015_vopa",
                                        "VGNAnzeigeBE_1015_vopa", "Finanzamt");
}

void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigeBE_1016(Controller& controller,
                                                  const ContextIndex& /*contextIndex*/) const {
  // The number is passed as text, and unlike in rule 1015 the field name is not an argument here.
  tax_office_rules::taxOfficeOtherThan(controller, "/VGNAnzeigeAngBE/VGNAnzeigeBE_1016",
                                       "VGNAnzeigeBE_1016", "1123");
}

void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigeBE_1017(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  // The tested section and the reported field lie on different levels: three layers for
  // AllgAngaben, four for AnredeId_2 inside it. The message thus points at a field in the very
  // section found empty. No existingRoot is given, so the rule does not depend on which
  // notification the document contains.
  checkPresence(controller, contextIndex,
                {.path = "/VGNAnzeigeAngBE/VGNAnzeigeBE_1017",
                 .severity = kFehler,
                 .reportedField = "AnredeId_2",
                 .ruleId = "VGNAnzeigeBE_1017",
                 .message = "Bitte machen Sie als Aufstellerin / Aufsteller oder Inhaberin / "
                            "Inhaber des Aufstellorts die erforderlichen allgemeinen Angaben.",
                 .occurrences = {-2, 1, 1, 1},
                 .bounds = {},
                 .steps = {{Test::isEmpty, {{"/VGNAnzeigeAngBE/AllgAngaben", {-2, 1, 1}}}}}});
}

// A tax office without either notification.
void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigeBE_1019(Controller& controller,
                                                  const ContextIndex& /*contextIndex*/) const {
  Controller& c = controller;
  RuleScope rule(c, "/VGNAnzeigeAngBE/VGNAnzeigeBE_1019", kFehler);
  // One state is enough: Finanzamt sits directly below the declarant's root, and the two
  // notifications are roots of their own that occur once.
  rule.fixed({-2, 1, 1});
  const FieldReference finanzamt = field("Finanzamt", {-2, 1, 1});
  // The two roots are container references with two layers and are not put into a list. Their
  // names appear again without the leading slash in the test below, so a renamed root has to
  // change in both places.
  const FieldReference allgemein = container("/VGNAnzeigeAllgBE", {-2, 1});
  const FieldReference paragraph8 = container("/VGNAnzeigeParag8BE", {-2, 1});
  const RefList& finanzamtL = rule.refs(finanzamt);
  rule.check("Finanzamt", "VGNAnzeigeBE_1019",
             "Bitte machen Sie Angaben zu einer der Anzeigen: \"Anzeige der erstmaligen Aufnahme "
             "der Tätigkeit als Aufstellerin / Aufsteller von Spielautomaten\" oder \"Anzeige bei "
             "Übernahme, Bestandsveränderung und endgültiger Entfernung von Spielautomaten\".",
             [&](const IterationState& s) {
               // All three conditions must hold, and && stops at the first that does not. A tax
               // office with no notification is reported; a tax office with either notification,
               // or with both, passes. Without a tax office the rule is silent, whatever else is
               // missing.
               return holds(c.isPresent(s, finanzamtL)) &&
                      holds(c.isContainerMissing("VGNAnzeigeAllgBE", 1, -2, s, allgemein)) &&
                      holds(c.isContainerMissing("VGNAnzeigeParag8BE", 1, -2, s, paragraph8));
             });
}

void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigeBE_1024(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  // GebDat lies directly in AllgAngaben, which occurs once, so four layers and no bounds suffice,
  // in contrast to the date of a site entry in rule 1023.
  checkNotInFuture(controller, contextIndex,
                   {.path = "/VGNAnzeigeAngBE/AllgAngaben/VGNAnzeigeBE_1024",
                    .ruleId = "VGNAnzeigeBE_1024",
                    .message = "Das Geburtsdatum darf nicht in der Zukunft liegen.",
                    .occurrences = {-2, 1, 1, 1},
                    .bounds = {},
                    .date = {"GebDat", {-2, 1, 1, 1}}});
}

// --- The general notification, tested from the document level once it exists ---

void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigeBE_1001(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  // One test covers two mistakes: no answer and both answers. Aufsteller_ja alone or Inhaber_ja
  // alone passes. Because the case of no answer also applies to a document without the general
  // notification, existingRoot is needed to keep the rule quiet there.
  checkPresence(controller, contextIndex,
                {.path = "/VGNAnzeigeAllgBE/Grund_der_Anzeige/VGNAnzeigeBE_1001",
                 .severity = kFehler,
                 .reportedField = "Aufsteller_ja",
                 .ruleId = "VGNAnzeigeBE_1001",
                 .message = "Bitte geben Sie an, ob Sie die erste Aufstellung eines oder mehrerer "
                            "Spielautomaten entweder als Aufstellerin / Aufsteller oder als "
                            "Inhaberin / Inhaber anzeigen.",
                 .occurrences = {-2, 1, 1, 1},
                 .bounds = {},
                 .steps = {{Test::isNotExactlyOnePresent,
                            {{"Aufsteller_ja", {-2, 1, 1, 1}}, {"Inhaber_ja", {-2, 1, 1, 1}}}}},
                 .existingRoot = kAllgemein});
}

// Rules 1003, 1005 and 1007 require the yes or no answer of one registration group each, and the
// matching tax number rules take over once an answer is there. An unanswered
// Est_Kst_erfasst_ja_nein is reported here, while rules 1004 and 1020 stay silent. The group
// itself need not exist, since the only precondition is the root in kAllgemein.
void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigeBE_1003(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  checkPresence(
      controller, contextIndex,
      {.path = "/VGNAnzeigeAllgBE/Ang_steuerl_Erfassung/Est_Kst_erfasst/VGNAnzeigeBE_1003",
       .severity = kFehler,
       .reportedField = "Est_Kst_erfasst_ja_nein",
       .ruleId = "VGNAnzeigeBE_1003",
       .message = "Bitte geben Sie an, ob Sie in den letzten drei Jahren für Zwecke der "
                  "Einkommensteuer oder Körperschaftsteuer steuerlich erfasst waren.",
       .occurrences = {-2, 1, 1, 1, 1},
       .bounds = {},
       .steps = {{Test::isAbsent, {{"Est_Kst_erfasst_ja_nein", kGroupField}}}},
       .existingRoot = kAllgemein});
}

// The same test for Ust_erfasst; its follow-up rules are 1006 for a missing tax number and 1021
// for a superfluous one.
void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigeBE_1005(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  checkPresence(controller, contextIndex,
                {.path = "/VGNAnzeigeAllgBE/Ang_steuerl_Erfassung/Ust_erfasst/VGNAnzeigeBE_1005",
                 .severity = kFehler,
                 .reportedField = "Ust_erfasst_ja_nein",
                 .ruleId = "VGNAnzeigeBE_1005",
                 .message = "Bitte geben Sie an, ob Sie in den letzten drei Jahren für Zwecke der "
                            "Umsatzsteuer steuerlich erfasst waren.",
                 .occurrences = {-2, 1, 1, 1, 1},
                 .bounds = {},
                 .steps = {{Test::isAbsent, {{"Ust_erfasst_ja_nein", kGroupField}}}},
                 .existingRoot = kAllgemein});
}

void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigeBE_1007(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  // The path is split into two literals that the compiler joins, so the slash at the end of the
  // first part must stay. The follow-up rules of this group are 1008 and 1022.
  checkPresence(
      controller, contextIndex,
      {.path = "/VGNAnzeigeAllgBE/Ang_steuerl_Erfassung/Ehem_selbstaendig_Aufsteller/"
               "VGNAnzeigeBE_1007",
       .severity = kFehler,
       .reportedField = "Ehem_selbstaendig_Aufsteller_ja_nein",
       .ruleId = "VGNAnzeigeBE_1007",
       .message = "Bitte geben Sie an, ob Sie in der Vergangenheit bereits eine selbständige "
                  "Tätigkeit als Aufstellerin / Aufsteller ausgeübt haben.",
       .occurrences = {-2, 1, 1, 1, 1},
       .bounds = {},
       .steps = {{Test::isAbsent, {{"Ehem_selbstaendig_Aufsteller_ja_nein", kGroupField}}}},
       .existingRoot = kAllgemein});
}

// Reported on the name of the first site entry, inside the section it finds missing.
void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigeBE_1018(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  // Closes the gap left by the site rules, which report on existing entries only: with the section
  // empty they have nothing to test, and this rule is the one that asks for the sites. Bounds stay
  // empty because the section occurs once, although the reported field lies inside a repeating
  // entry.
  checkPresence(
      controller, contextIndex,
      {.path = "/VGNAnzeigeAllgBE/VGNAnzeigeBE_1018",
       .severity = kFehler,
       .reportedField = "Name_Adresse_Aufstellort",
       .ruleId = "VGNAnzeigeBE_1018",
       .message = "Bitte machen Sie Angaben zu allen Aufstellorten der "
                  "Geldgewinnspielgeräte.",
       .occurrences = {-2, 1, 1, 1, 1},
       .bounds = {},
       .steps = {{Test::isEmpty, {{"/VGNAnzeigeAllgBE/Aufstellorte_Hinweise", {-2, 1, 1}}}}},
       .existingRoot = kAllgemein});
}

// --- The general notification's own list ---

void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigeBE_1002(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  // The first step limits the rule to a section that has been started, so leaving out the bank
  // account altogether is accepted and no existingRoot is needed. IBAN uses five layers because it
  // lies in the inner Bankverbindung, while Institut and Kto_Inhaber lie one level higher. One
  // missing field is enough: with IBAN and Institut given but no Kto_Inhaber the rule reports, and
  // it does so on Institut. The severity is kHinweis, not the kFehler of the neighbouring presence
  // rules.
  checkPresence(
      controller, contextIndex,
      {.path = "/VGNAnzeigeAllgBE/Bankverbindung/VGNAnzeigeBE_1002",
       .severity = kHinweis,
       .reportedField = "Institut",
       .ruleId = "VGNAnzeigeBE_1002",
       .message = "Sie haben Angaben zur Bankverbindung gemacht. Es müssen mindestens der "
                  "Kontoinhaber, die IBAN und der Name der Bank angegeben werden.",
       .occurrences = {-2, 1, 1, 1},
       .bounds = {},
       .steps = {{Test::isFilled, {{"/VGNAnzeigeAllgBE/Bankverbindung", {-2, 1, 1}}}},
                 {Test::isAnyAbsent,
                  {{"IBAN", kGroupField},
                   {"Institut", {-2, 1, 1, 1}},
                   {"Kto_Inhaber", {-2, 1, 1, 1}}}}}});
}

// Generates a complete method from one key, so method name, rule number and the end of the path
// cannot drift apart: VGNAnzeigeBE_1004 gives rkz_VGNAnzeigeBE_1004 and a path ending in
// Est_Kst_erfasst/VGNAnzeigeBE_1004. The group has to be a string literal because it is joined to
// its neighbours, whereas test is a bare member name that is placed behind the controller class.
// The methods must still be declared in the class.
#define LM_TAX_NUMBER_RULE(key, group, answer, taxNumber, literal, test, reported, message)   \
  void R_vopa_vgnanzeigebe_3::rkz_##key(Controller& controller, const ContextIndex&) const {  \
    answerAndTaxNumber(controller, "/VGNAnzeigeAllgBE/Ang_steuerl_Erfassung/" group "/" #key, \
                       #key, answer, taxNumber, literal,                                      \
                       &kalvorrules_54_0::RuntimeController::test, reported, message);        \
  }

// Literal and test form a pair: "1" goes with isAbsent in rules 1004, 1006 and 1008, "2" with
// isPresent in rules 1020, 1021 and 1022. Since an answer cannot equal both literals, at most one
// rule of each pair, such as 1004 and 1020, can report. The use needs no semicolon, as it expands
// to a function definition.
LM_TAX_NUMBER_RULE(VGNAnzeigeBE_1004, "Est_Kst_erfasst", "Est_Kst_erfasst_ja_nein", "Est_Kst_StNr",
                   "1", isAbsent, "Est_Kst_StNr",
                   "Sie waren für Zwecke der Einkommensteuer oder Körperschaftsteuer steuerlich "
                   "erfasst. Bitte geben Sie die Steuernummer an.")
LM_TAX_NUMBER_RULE(VGNAnzeigeBE_1006, "Ust_erfasst", "Ust_erfasst_ja_nein", "Ust_StNr", "1",
                   isAbsent, "Ust_StNr",
                   "Sie waren für Zwecke der Umsatzsteuer steuerlich erfasst. Bitte geben Sie die "
                   "Steuernummer an.")
// Reported on the answer, not on the tax number.
LM_TAX_NUMBER_RULE(VGNAnzeigeBE_1008, "Ehem_selbstaendig_Aufsteller",
                   "Ehem_selbstaendig_Aufsteller_ja_nein", "Ehem_selbstaendig_Aufsteller_StNr", "1",
                   isAbsent, "Ehem_selbstaendig_Aufsteller_ja_nein",
                   "Sie haben bereits eine selbständige Tätigkeit als Aufstellerin / Aufsteller "
                   "ausgeübt. Bitte geben Sie die Steuernummer an.")
LM_TAX_NUMBER_RULE(VGNAnzeigeBE_1020, "Est_Kst_erfasst", "Est_Kst_erfasst_ja_nein", "Est_Kst_StNr",
                   "2", isPresent, "Est_Kst_StNr",
                   "Sie waren für Zwecke der Einkommensteuer oder Körperschaftsteuer steuerlich "
                   "nicht erfasst, haben aber trotzdem eine Steuernummer angegeben. Bitte "
                   "korrigieren Sie Ihre Angaben.")
LM_TAX_NUMBER_RULE(VGNAnzeigeBE_1021, "Ust_erfasst", "Ust_erfasst_ja_nein", "Ust_StNr", "2",
                   isPresent, "Ust_StNr",
                   "Sie waren für Zwecke der Umsatzsteuer steuerlich nicht erfasst, haben aber "
                   "trotzdem eine Steuernummer angegeben. Bitte korrigieren Sie Ihre Angaben.")
LM_TAX_NUMBER_RULE(VGNAnzeigeBE_1022, "Ehem_selbstaendig_Aufsteller",
                   "Ehem_selbstaendig_Aufsteller_ja_nein", "Ehem_selbstaendig_Aufsteller_StNr", "2",
                   isPresent, "Ehem_selbstaendig_Aufsteller_StNr",
                   "Sie haben keine selbständige Tätigkeit als Aufstellerin / Aufsteller ausgeübt, "
                   "haben aber trotzdem eine Steuernummer angegeben. Bitte korrigieren Sie Ihre "
                   "Angaben.")

#undef LM_TAX_NUMBER_RULE

// --- The sites, every existing entry up to 50 ---

void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigeBE_1010(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  // Rules 1010 to 1012 check the three mandatory fields of an entry separately, so an entry with
  // only the name filled is reported by rules 1011 and 1012.
  siteField(controller, contextIndex,
            "/VGNAnzeigeAllgBE/Aufstellorte_Hinweise/Angaben_Aufstellorte/VGNAnzeigeBE_1010",
            "VGNAnzeigeBE_1010", "Name_Adresse_Aufstellort",
            "Bitte nehmen Sie eine Eingabe zum Aufstellort vor.");
}

void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigeBE_1011(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  siteField(controller, contextIndex,
            "/VGNAnzeigeAllgBE/Aufstellorte_Hinweise/Angaben_Aufstellorte/VGNAnzeigeBE_1011",
            "VGNAnzeigeBE_1011", "Anzahl_Geraete", "Bitte geben Sie die Anzahl der Geräte an.");
}

// Asks only that the day is there; whether it lies in the future is tested by rule 1023 on the
// same field.
void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigeBE_1012(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  siteField(controller, contextIndex,
            "/VGNAnzeigeAllgBE/Aufstellorte_Hinweise/Angaben_Aufstellorte/VGNAnzeigeBE_1012",
            "VGNAnzeigeBE_1012", "Datum_Aufstellung",
            "Bitte geben Sie den Tag der ersten Aufstellung an.");
}

void R_vopa_vgnanzeigebe_3::rkz_VGNAnzeigeBE_1023(Controller& controller,
                                                  const ContextIndex& contextIndex) const {
  // Shares kSites with siteField, so a changed limit reaches the mandatory fields and this date
  // together; it has to agree with the 50 in the container table. The date carries -1 in the layer
  // of the entry and is therefore read from the entry being visited, not from the first one.
  checkNotInFuture(
      controller, contextIndex,
      {.path = "/VGNAnzeigeAllgBE/Aufstellorte_Hinweise/Angaben_Aufstellorte/VGNAnzeigeBE_1023",
       .ruleId = "VGNAnzeigeBE_1023",
       .message = "Der Tag der ersten Aufstellung darf nicht in der Zukunft liegen.",
       .occurrences = {-2, 1, 1, 1, 1},
       .bounds = {kSites},
       .date = {"Datum_Aufstellung", {-2, 1, 1, -1, 1}}});
}

}  // namespace vopa_vgnanzeigebe_3
