/*
 * Runs the plausibility rules and structural checks on the attachments part, plus a
 * mandatory-field check that datasets can use for fields of their own. Each function opens a
 * RuleScope with its path and severity, sets the levels to walk with fixed or bounded, builds its
 * references, and hands over a condition that is true when the data is wrong or the hint is due.
 * Rules on the group or the reply part use fixed and ignore the context index. Rules that judge
 * attachments one by one pass it to bounded and end when that returns false. The functions share
 * constants and two helpers but keep no state between calls.
 */
#include "generated/common/AttachmentRules.h"

#include "generated/common/RuleToolkit.h"
#include "kalvorrules/core/RuntimeController.h"

namespace vopa::generated::attachment_rules {
namespace {

// Every attachment rule starts at the first occurrence of each level.
const std::vector<int> kUntergrenzen{-2, 1, 1, 1, 1};
// The "Anhang" level (path level 2) and its metadata maximum.
constexpr Bound kAnhaenge{2, 20};
// Template entry of the "Anhang" level, where a uniqueness group begins.
constexpr int kAnhangEintrag = 3;

// Adjacent literals are joined without a separator, so each piece except the last must end in a
// space or two words run together in the notice.
const char* const kVerarbeitungHinweis =
    "Ihre Anhänge werden auf den Servern der Finanzverwaltung automatisiert auf schadhafte Inhalte "
    "(zum Beispiel Viren, Trojaner, et cetera) geprüft. Zudem werden zum Schutz der Systeme in der "
    "Finanzverwaltung aktive Inhalte (zum Beispiel interaktive Elemente, Schaltflächen, sich "
    "selbständig aktualisierende Texte) aus allen Anhängen entfernt. Sollte einer Ihrer Anhänge "
    "bei der Prüfung als schadhaft identifiziert werden, wird dieser gelöscht und gelangt nicht "
    "zur Bearbeitung in das Finanzamt. Weitere Anhänge, die nicht als schadhaft identifiziert "
    "wurden, werden nicht gelöscht. Jede Löschung eines Anhangs wird im System der "
    "Finanzverwaltung dokumentiert und der zuständige Bearbeiter im Finanzamt erhält die "
    "Information, dass der Anhang gelöscht wurde. Die Finanzverwaltung kann daraufhin nochmals mit "
    "Ihnen in Kontakt treten und den Anhang beispielsweise postalisch anfordern. Eine "
    "Kontaktaufnahme von Ihrer Seite ist daher nicht erforderlich und führt zu keiner "
    "Beschleunigung des Prozesses. Die Löschung eines Anhangs oder die Entfernung aktiver Elemente "
    "hat keine Auswirkung auf den Inhalt des Formulars. Vermeiden Sie in den Anhängen zusätzliche "
    "Anträge zu stellen, Einspruch einzulegen oder sonstige fristwahrende Dokumente zu "
    "übermitteln, da diese wegen einer gegebenenfalls erforderlichen Löschung nicht zur "
    "Bearbeitung in das Finanzamt gelangen und daher nicht fristwahrend sein können. Eine sichere "
    "Fristwahrung kann nur erreicht werden, wenn sich der zusätzliche Antrag/Einspruch et cetera "
    "aus dem elektronischen Formular ergibt. Da digitale Dokumente änderbar sind, stellen sie "
    "lediglich ein Mittel der Glaubhaftmachung dar. Bitte verwahren Sie daher weiterhin das "
    "Original.";

// The presence family, fixed form: the attachments group is filled and secondTest holds for
// one of its parts; at most one report.
template <typename SecondTest>
void gruppeUndTeil(RuleScope& rule, const char* teilPfad, Layers teilLayers,
                   SecondTest&& secondTest, const char* reportedField, const char* ruleId,
                   const char* message) {
  MainValidatorController& c = rule.controller();
  // With fixed there is no walk over attachment numbers. A part that may repeat has to be covered
  // by its own layers, such as range(1, 20) from the callers, which is what keeps this to one
  // report for the whole group.
  rule.fixed(kUntergrenzen);
  const FieldReference gruppe = container("/Anhaenge/Anhaenge", {-2, 1, 1});
  const FieldReference teil = container(teilPfad, teilLayers);
  const RefList& gruppeL = rule.refs(gruppe);
  const RefList& teilL = rule.refs(teil);
  // The group test comes first and short-circuits, so a transfer without an attachments group
  // yields neither an error nor a hint. The reported field is independent of the tested part,
  // because the tests look at containers while a report needs a field to point at.
  rule.check(reportedField, ruleId, message, [&](const IterationState& s) {
    return holds(c.isFilled(s, gruppeL)) && holds(secondTest(s, teilL));
  });
}

// The "_req" family over the rule's template: an existing container without its mandatory
// field, which is also the reported field.
void pflichtfeld(RuleScope& rule, const char* behaelterPfad, Layers behaelterLayers,
                 const char* feldName, Layers feldLayers) {
  // The caller must have called fixed or bounded on the rule before this point, since no levels
  // are set here. Container and field layers have to agree on their common levels, otherwise the
  // field of one occurrence would be tested against the container of another.
  MainValidatorController& c = rule.controller();
  const FieldReference behaelter = container(behaelterPfad, behaelterLayers);
  const FieldReference pflicht = field(feldName, feldLayers);
  const RefList& behaelterL = rule.refs(behaelter);
  const RefList& pflichtL = rule.refs(pflicht);
  // A missing container is no error here: the check asks for the field only inside a container
  // that is filled. An attachment with just a type lacks its designation and is reported, while an
  // attachment number that was not sent is passed over.
  rule.checkMandatory(feldName, [&](const IterationState& s) {
    return holds(c.isFilled(s, behaelterL)) && holds(c.isAbsent(s, pflichtL));
  });
}

}  // namespace

void dateitypbeschraenkung(Controller& c, const ContextIndex& contextIndex, const char* rulePath) {
  RuleScope rule(c, rulePath, kFehler);
  // The attachment level is walked up to its maximum of 20, narrowed by the context index. On
  // false there is nothing to evaluate, and the rule ends before any reference is built.
  if (!rule.bounded(kUntergrenzen, {kAnhaenge}, contextIndex)) return;
  // The -1 leaves the attachment number open, so the reference follows the state under evaluation,
  // where the group-wide rules name range(1, 20) instead.
  const FieldReference dateityp = field("Dateityp", {-2, 1, 1, -1, 1});
  const RefList& dateitypL = rule.refs(dateityp);
  rule.check("Dateityp", "Anhaenge_16",
             "Aktuell werden nur Anhänge vom Dateityp \"application/pdf\" unterstützt.",
             [&](const IterationState& s) {
               // The value is read only after the presence test. An attachment without a type is
               // therefore not reported here but by vkDateitypPflicht. With "image/png" the
               // comparison holds and the rule reports; with "application/pdf" it does not.
               if (!holds(c.isPresent(s, dateitypL))) return false;
               const IXUString wert = c.getStringValue(s, dateityp);
               return holds(c.compareStrings(OP_NOT_EQUAL, wert, std::string("application/pdf")));
             });
}

void bezeichnungEindeutig(Controller& c, const ContextIndex& /*contextIndex*/) {
  RuleScope rule(c, "/Anhaenge/Anhaenge/Bezeichnung_eindeutig", kFehler);
  rule.fixed(kUntergrenzen);
  // Both references span attachments 1 to 20 at once, because a duplicate can only be seen by
  // comparing designations across attachments. The range must match the maximum in kAnhaenge, or
  // later attachments would escape the comparison.
  const FieldReference anhaenge = container("/Anhaenge/Anhaenge/Anhang", {-2, 1, 1, range(1, 20)});
  const FieldReference bezeichnungen = field("Dateibezeichnung", {-2, 1, 1, range(1, 20), 1});
  const RefList& anhaengeL = rule.refs(anhaenge);
  const RefList& bezeichnungenL = rule.refs(bezeichnungen);
  rule.check("Dateibezeichnung", "Anhaenge_1",
             "Die Bezeichnung des Anhangs muss innerhalb einer Datenlieferung eindeutig sein.",
             [&](const IterationState& s) {
               // The outcome is a single report for the whole group, however many designations
               // repeat. vkDateibezeichnungEindeutig looks at the same field attachment by
               // attachment and files formal errors instead.
               return holds(c.isAnyFilled(s, anhaengeL)) &&
                      holds(c.hasDuplicates(s, bezeichnungenL));
             });
}

void mindestensEinAnhang(Controller& c, const ContextIndex& /*contextIndex*/) {
  RuleScope rule(c, "/Anhaenge/Anhaenge/Mindestens_ein_Anhang", kFehler);
  // isEmpty is asked about the whole range, so one filled attachment among the 20 is enough to
  // satisfy the rule. The error is placed on the content field although the test concerns the
  // attachment container.
  gruppeUndTeil(
      rule, "/Anhaenge/Anhaenge/Anhang", {-2, 1, 1, range(1, 20)},
      [&](const IterationState& s, const RefList& teil) { return c.isEmpty(s, teil); },
      "Dateiinhalt", "Anhaenge_2",
      "Werden Anhänge verwendet, so müssen die vollständigen Daten zu mindestens einem Anhang "
      "angegeben werden.");
}

void rueckmeldungErforderlich(Controller& c, const ContextIndex& /*contextIndex*/) {
  RuleScope rule(c, "/Anhaenge/Anhaenge/Rueckmeldung_erforderlich", kFehler);
  // This tests the reply container, not the field inside it. A reply part that exists but lacks
  // its field is left to vkRueckmeldungGewuenschtPflicht and rueckmeldungIstNichtTrue.
  gruppeUndTeil(
      rule, "/Anhaenge/Anhaenge/Rueckmeldung", {-2, 1, 1, 1},
      [&](const IterationState& s, const RefList& teil) { return c.isEmpty(s, teil); },
      "RueckmeldungGewuenscht", "Anhaenge_15",
      "Die Verwendung von Anhängen erfordert Angaben zur Rückmeldung.");
}

void verarbeitungAnhaengeHinweis(Controller& c, const ContextIndex& /*contextIndex*/) {
  // The scope is opened with kHinweis where the other rules use kFehler, so a match is filed as a
  // hint and not as an error. The test is the counterpart of mindestensEinAnhang: isAnyFilled
  // instead of isEmpty over the same range.
  RuleScope rule(c, "/Anhaenge/Anhaenge/Verarbeitung_Anhaenge_HW", kHinweis);
  gruppeUndTeil(
      rule, "/Anhaenge/Anhaenge/Anhang", {-2, 1, 1, range(1, 20)},
      [&](const IterationState& s, const RefList& teil) { return c.isAnyFilled(s, teil); },
      "Dateibezeichnung", "Anhaenge_9", kVerarbeitungHinweis);
}

void dateigroesseGesamtUeberschritten(Controller& c, const ContextIndex& /*contextIndex*/) {
  RuleScope rule(c, "/Anhaenge/Anhaenge/Dateigroesse_Anhaenge_Gesamt_ueberschritten", kFehler);
  rule.fixed(kUntergrenzen);
  const FieldReference groessen = field("Dateigroesse", {-2, 1, 1, range(1, 20), 1});
  const RefList& groessenL = rule.refs(groessen);
  rule.check("Dateigroesse", "Anhaenge_11",
             "Die gesamte Dateigröße aller Anhänge übersteigt die maximal zulässige gesamte "
             "Dateigröße von 38,7 MB (38.700.000 Byte).",
             [&](const IterationState& s) {
               // Without any size there is nothing to add up, and the rule ends before the sum is
               // formed.
               if (!holds(c.isAnyPresent(s, groessenL))) return false;
               const IXURationalNumber grenze("38700000");
               const IXURationalNumber summe = c.sum(s, groessenL);
               // The limit itself is still allowed. Four attachments of 10000000 bytes each pass
               // the single-file rule but add up to 40000000, which is above 38700000 and is
               // reported; a total of exactly 38700000 is not.
               return holds(c.compareNumbers(OP_GREATER, summe, grenze));
             });
}

void dateieigenschaftenGemeinsam(Controller& c, const ContextIndex& contextIndex) {
  RuleScope rule(c, "/Anhaenge/Anhaenge/Anhang/Dateieigenschaften_gemeinsam_vopa", kFehler);
  if (!rule.bounded(kUntergrenzen, {kAnhaenge}, contextIndex)) return;
  const FieldReference anhang = container("/Anhaenge/Anhaenge/Anhang", {-2, 1, 1, -1});
  const FieldReference bezeichnung = field("Dateibezeichnung", {-2, 1, 1, -1, 1});
  const FieldReference typ = field("Dateityp", {-2, 1, 1, -1, 1});
  const FieldReference inhalt = field("Dateiinhalt", {-2, 1, 1, -1, 1});
  const RefList& anhangL = rule.refs(anhang);
  // The three fields go into one list so that isPartiallyFilled judges them as a set. Adding a
  // field here makes it part of the all-or-none condition.
  const RefList& felderL = rule.refs(bezeichnung, typ, inhalt);
  rule.check("Dateibezeichnung", "Anhaenge_3",
             "Die Felder Bezeichnung, Dateityp und Inhalt müssen gemeinsam angegeben werden.",
             [&](const IterationState& s) {
               // Designation and type without content are reported. An attachment that has only a
               // size is filled, yet none of the three fields is, so this rule stays silent and
               // the two mandatory-field checks report it.
               return holds(c.isFilled(s, anhangL)) && holds(c.isPartiallyFilled(s, felderL));
             });
}

void dateigroesseEinzelnUeberschritten(Controller& c, const ContextIndex& contextIndex) {
  RuleScope rule(c, "/Anhaenge/Anhaenge/Anhang/Dateigroesse_einzelner_Anhang_ueberschritten",
                 kFehler);
  if (!rule.bounded(kUntergrenzen, {kAnhaenge}, contextIndex)) return;
  const FieldReference groesse = field("Dateigroesse", {-2, 1, 1, -1, 1});
  const RefList& groesseL = rule.refs(groesse);
  rule.check("Dateigroesse", "Anhaenge_10",
             "Die Dateigröße des Anhangs übersteigt die maximal zulässige Dateigröße von 10 MiB "
             "(10.485.760 Byte).",
             [&](const IterationState& s) {
               if (!holds(c.isPresent(s, groesseL))) return false;
               // The limit is 10 * 1024 * 1024 = 10485760 bytes, and the number in the message
               // must change with it. A file of exactly that size passes; 10485761 is reported.
               const IXURationalNumber grenze("10485760");
               const IXURationalNumber wert = c.getNumberValue(s, groesse);
               return holds(c.compareNumbers(OP_GREATER, wert, grenze));
             });
}

void rueckmeldungIstNichtTrue(Controller& c, const ContextIndex& /*contextIndex*/) {
  RuleScope rule(c, "/Anhaenge/Rueckmeldung_ist_nicht_True", kFehler);
  rule.fixed(kUntergrenzen);
  const FieldReference anhaenge = container("/Anhaenge", {-2, 1});
  const FieldReference gewuenscht = field("RueckmeldungGewuenscht", {-2, 1, 1, 1, 1});
  const RefList& gewuenschtL = rule.refs(gewuenscht);
  rule.check("RueckmeldungGewuenscht", "Anhaenge_21",
             "Bei dieser Datenart ist die automatische Kalvor-Rückmeldung verpflichtend.",
             [&](const IterationState& s) {
               // The outer part "/Anhaenge" is tested for existence, not the inner group for being
               // filled as in the other rules. A transfer without attachments needs no reply
               // request.
               if (!holds(c.containerExists("Anhaenge", 1, -2, s, anhaenge))) return false;
               if (holds(c.isPresent(s, gewuenschtL))) {
                 const IXUString wert = c.getStringValue(s, gewuenscht);
                 if (holds(c.compareStrings(OP_NOT_EQUAL, wert, std::string("true")))) return true;
               }
               // Reached when the field is missing or holds "true". Only the missing field is
               // reported, so "false" is caught by the comparison above, no field by this line,
               // and "true" passes.
               return holds(c.isAbsent(s, gewuenschtL));
             });
}

void vkRueckmeldungGewuenschtPflicht(Controller& c, const ContextIndex& /*contextIndex*/) {
  vkPflichtfeld(c, "/Anhaenge/Anhaenge/Rueckmeldung/vk_vkRueckmeldungGewuenscht_req",
                "/Anhaenge/Anhaenge/Rueckmeldung", {-2, 1, 1, 1}, "RueckmeldungGewuenscht",
                {-2, 1, 1, 1, 1});
}

void vkPflichtfeld(Controller& c, const char* rulePath, const char* behaelterPfad,
                   Layers behaelterLayers, const char* feldName, Layers feldLayers) {
  RuleScope rule(c, rulePath, kFehler);
  // The levels are derived from the field's own layers, so template and reference cannot drift
  // apart. As nothing is walked, the layers must name single occurrences, not -1 or a range.
  rule.fixed(templateOf(feldLayers));
  pflichtfeld(rule, behaelterPfad, behaelterLayers, feldName, feldLayers);
}

void vkDateibezeichnungPflicht(Controller& c, const ContextIndex& contextIndex) {
  RuleScope rule(c, "/Anhaenge/Anhaenge/Anhang/vk_vkDateibezeichnung_req", kFehler);
  // Walking the attachment level gives each attachment its own check, so two attachments without a
  // designation lead to two formal errors.
  if (!rule.bounded(kUntergrenzen, {kAnhaenge}, contextIndex)) return;
  pflichtfeld(rule, "/Anhaenge/Anhaenge/Anhang", {-2, 1, 1, -1}, "Dateibezeichnung",
              {-2, 1, 1, -1, 1});
}

void vkDateitypPflicht(Controller& c, const ContextIndex& contextIndex) {
  RuleScope rule(c, "/Anhaenge/Anhaenge/Anhang/vk_vkDateityp_req", kFehler);
  if (!rule.bounded(kUntergrenzen, {kAnhaenge}, contextIndex)) return;
  pflichtfeld(rule, "/Anhaenge/Anhaenge/Anhang", {-2, 1, 1, -1}, "Dateityp", {-2, 1, 1, -1, 1});
}

void vkDateibezeichnungEindeutig(Controller& c, const ContextIndex& contextIndex) {
  RuleScope rule(c, "/Anhaenge/Anhaenge/vk_vkAnhang_vk_grp_Dateibezeichnung_unq", kFehler);
  if (!rule.bounded(kUntergrenzen, {kAnhaenge}, contextIndex)) return;
  const FieldReference bezeichnung = field("Dateibezeichnung", {-2, 1, 1, -1, 1});
  // The group starts at entry 3 of {-2, 1, 1, 1, 1}, counted from zero. That is the same level
  // kAnhaenge calls path level 2, as the template has the root entry in front. Designations are
  // thus compared across the attachments of one group.
  rule.checkUnique("Dateibezeichnung", refs(bezeichnung), kAnhangEintrag);
}

}  // namespace vopa::generated::attachment_rules
