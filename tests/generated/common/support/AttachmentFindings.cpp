/*
 * Supplies both ends of an attachment test: the path and value pairs to feed to a validator and
 * the findings to compare its answer with. The expected side rests on one constant table keyed by
 * rule id, which serves both the id set and the finding lookup, so an entry added there shows up
 * in both. The input side does not use the table. The functions change no shared state and can be
 * called in whatever order a test needs.
 */
#include "tests/generated/common/support/AttachmentFindings.h"

#include <map>

namespace vopa::generated::testing {

namespace {

// Writes the index only from the second occurrence on: ("Anhang", 1) gives "Anhang", ("Anhang", 2)
// gives "Anhang[2]".
std::string occurrence(const std::string& element, int n) {
  return n == 1 ? element : element + "[" + std::to_string(n) + "]";
}

struct Rule {
  const char* path;  // null: the dataset's file-type rule path
  const char* message;
  bool error;
};

// The compiler joins these pieces with nothing in between, so each piece but the last ends in the
// space that separates it from the next. Losing one would run two words together and change the
// expected message.
constexpr const char* kNotice9Text =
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

// Anhaenge_16 is the one entry with a null path, because its path differs by dataset, and
// Anhaenge_9 is the one entry that is a hint and not an error. The order of the entries here has
// no effect, since the map sorts by id.
const std::map<std::string, Rule> kRules = {
    {"Anhaenge_16",
     {nullptr, "Aktuell werden nur Anhänge vom Dateityp \"application/pdf\" unterstützt.", true}},
    {"Anhaenge_1",
     {"/Anhaenge/Anhaenge/Bezeichnung_eindeutig",
      "Die Bezeichnung des Anhangs muss innerhalb einer Datenlieferung eindeutig sein.", true}},
    {"Anhaenge_2",
     {"/Anhaenge/Anhaenge/Mindestens_ein_Anhang",
      "Werden Anhänge verwendet, so müssen die vollständigen Daten zu mindestens einem Anhang "
      "angegeben werden.",
      true}},
    {"Anhaenge_15",
     {"/Anhaenge/Anhaenge/Rueckmeldung_erforderlich",
      "Die Verwendung von Anhängen erfordert Angaben zur Rückmeldung.", true}},
    {"Anhaenge_11",
     {"/Anhaenge/Anhaenge/Dateigroesse_Anhaenge_Gesamt_ueberschritten",
      "Die gesamte Dateigröße aller Anhänge übersteigt die maximal zulässige gesamte Dateigröße "
      "von 38,7 MB (38.700.000 Byte).",
      true}},
    {"Anhaenge_3",
     {"/Anhaenge/Anhaenge/Anhang/Dateieigenschaften_gemeinsam_vopa",
      "Die Felder Bezeichnung, Dateityp und Inhalt müssen gemeinsam angegeben werden.", true}},
    {"Anhaenge_10",
     {"/Anhaenge/Anhaenge/Anhang/Dateigroesse_einzelner_Anhang_ueberschritten",
      "Die Dateigröße des Anhangs übersteigt die maximal zulässige Dateigröße von 10 MiB "
      "(10.485.760 Byte).",
      true}},
    {"Anhaenge_9", {"/Anhaenge/Anhaenge/Verarbeitung_Anhaenge_HW", kNotice9Text, false}},
    {"Anhaenge_21",
     {"/Anhaenge/Rueckmeldung_ist_nicht_True",
      "Bei dieser Datenart ist die automatische Kalvor-Rückmeldung verpflichtend.", true}},
};

}  // namespace

Values replyRequested() {
  return {{"/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht", "true"}};
}

Values attachment(int n, const std::string& name, const std::string& type,
                  const std::string& content, const std::string& size) {
  // The index is written for the first attachment too, so n = 1 gives ".../Anhang[1]/Dateityp"
  // here, while attachmentField(1, "Dateityp") gives ".../Anhang/Dateityp". Input paths and
  // expected paths are therefore not interchangeable as text.
  const std::string path = "/Anhaenge/Anhaenge/Anhang[" + std::to_string(n) + "]/";
  Values values;
  // An empty argument leaves the field out altogether, which is how a test describes an incomplete
  // attachment: (2, "A", "", "", "") yields the single pair for Anhang[2]/Dateibezeichnung. A
  // field that is present with an empty value cannot be expressed this way.
  if (!name.empty()) values.push_back({path + "Dateibezeichnung", name});
  if (!type.empty()) values.push_back({path + "Dateityp", type});
  if (!content.empty()) values.push_back({path + "Dateiinhalt", content});
  if (!size.empty()) values.push_back({path + "Dateigroesse", size});
  return values;
}

std::string attachmentField(int n, const std::string& name) {
  return "/Anhaenge/Anhaenge/" + occurrence("Anhang", n) + "/" + name;
}

// The ids come out in text order, not number order: Anhaenge_10 stands before Anhaenge_2.
std::set<std::string> attachmentRuleIds() {
  std::set<std::string> ids;
  for (const auto& [id, rule] : kRules) ids.insert(id);
  return ids;
}

Finding attachmentFinding(const std::string& ruleId, const std::string& field,
                          const std::string& fileTypeRulePath) {
  const Rule& rule = kRules.at(ruleId);
  // The caller's path is used only where the table holds null; for the other ids it is ignored, so
  // a test can pass the same path whatever the rule.
  return {rule.path != nullptr ? rule.path : fileTypeRulePath, ruleId, field, rule.message,
          rule.error};
}

}  // namespace vopa::generated::testing
