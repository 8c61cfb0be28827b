/*
 * Supplies two tables of attachment inputs with the findings a validator run should give for them.
 * Small builders join attachments and the reply part into one set of values, and each table pairs
 * such sets with expectations. The first table expects full findings, whose path, message and
 * severity are looked up in one rule map, and it leaves out what the structural checks file. The
 * second expects short strings and includes the structural findings. Both tables probe the same
 * two size limits, 10485760 bytes for one attachment and 38700000 for all together, so a changed
 * limit touches both.
 */
#include "tests/generated/common/support/AttachmentCases.h"

#include <map>

namespace vopa::generated::testing {
namespace {

// Serves both as the key under which the request is stored and as the field on which Anhaenge_15
// and Anhaenge_21 are expected.
const std::string kRequested = "/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht";
const char* const kFileTypeId = "Anhaenge_16";

// The pieces join into one string with nothing between them, so the space at the end of a piece is
// part of the expected message.
const char* const kNotice =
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

// Rule path, message and severity of each rule id; the file-type rule's path is the dataset's.
struct Rule {
  // Null for the file-type rule alone. attachmentFinding must not turn it into a string and takes
  // the caller's path instead.
  const char* path;
  const char* message;
  // True for an error, false for a hint; only Anhaenge_9 is a hint.
  bool isError;
};
// The one source for attachmentRuleIds and attachmentFinding: a rule added here joins the id set
// by itself, and a changed message changes each full finding built from it. The short strings of
// attachmentStructureCases are written out separately and have to be kept in step by hand.
const std::map<std::string, Rule> kRules = {
    {kFileTypeId,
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
    {"Anhaenge_9", {"/Anhaenge/Anhaenge/Verarbeitung_Anhaenge_HW", kNotice, false}},
    {"Anhaenge_21",
     {"/Anhaenge/Rueckmeldung_ist_nicht_True",
      "Bei dieser Datenart ist die automatische Kalvor-Rückmeldung verpflichtend.", true}},
};

// Built from kRequested, so it has to stay below it: objects of one file at namespace scope are
// initialised in the order they stand. The value is lower case on purpose of the rules' input,
// since "True" is refused by the formal check.
const Values kReply{{kRequested, "true"}};

// The number goes into the name, so several of these never repeat a designation. The content is
// the same short text for any size: the size cases work through the size value alone and need no
// large content.
Values pdf(int n, const std::string& size) {
  return attachment(n, "Beleg" + std::to_string(n) + ".pdf", "application/pdf", "JVBERi0=", size);
}

// The reply part and attachments 1 to count, each of the size, the last of the size plus extra.
Values pdfs(int count, long size, long extra) {
  // Starting from the reply part keeps Anhaenge_15 and Anhaenge_21 out of the size cases.
  Values values = kReply;
  for (int n = 1; n <= count; ++n) {
    // Only the last attachment gets the extra bytes. pdfs(20, 1935000, 0) makes 20 * 1935000 =
    // 38700000, exactly the total limit; with extra 1 the twentieth has 1935001 and the sum is one
    // byte above it.
    values = values + pdf(n, std::to_string(n == count ? size + extra : size));
  }
  return values;
}

}  // namespace

std::set<std::string> attachmentRuleIds() {
  std::set<std::string> ids;
  for (const auto& [id, rule] : kRules) ids.insert(id);
  return ids;
}

Finding attachmentFinding(const std::string& ruleId, const std::string& field,
                          const std::string& fileTypeRulePath) {
  // An id that is not in the map throws std::out_of_range, so a mistyped id in a case fails at
  // once instead of giving an empty finding.
  const Rule& rule = kRules.at(ruleId);
  // The condition compares the text of the ids, and only the chosen branch is converted to a
  // string, so the null path of the file-type rule is never read.
  return {ruleId == kFileTypeId ? fileTypeRulePath : rule.path, ruleId, field, rule.message,
          rule.isError};
}

// GoogleTest finds this overload through the namespace of the type and prints the case name where
// it would otherwise print the whole row.
void PrintTo(const AttachmentCase& row, std::ostream* out) { *out << row.name; }

std::vector<AttachmentCase> attachmentCases(const std::string& fileTypeRulePath) {
  // Binds the dataset's path so that the rows need only id and field. It holds the path by
  // reference, which is enough because it is not used after the function returns.
  const auto finding = [&](const char* id, const std::string& field) {
    return attachmentFinding(id, field, fileTypeRulePath);
  };
  // Expected once per run and on the first attachment, however many there are. The row with reply
  // data but no attachment does not expect it.
  const Finding notice = finding("Anhaenge_9", attachmentField(1, "Dateibezeichnung"));
  // The total is also reported on the first attachment, even where the last one carries the byte
  // too many.
  const Finding sizeTotal = finding("Anhaenge_11", attachmentField(1, "Dateigroesse"));
  // Each expected list stands in filing order, with the notice last. A row meant for one limit has
  // to stay within the other: 10485760 + 10485761 = 20971521 is far below the total, so only
  // Anhaenge_10 appears, while four of 10485760 make 41943040 with none above its own limit, so
  // only Anhaenge_11 does.
  return {
      {"no attachments part", {}, {}},
      {"one attachment of 10485760 bytes", kReply + pdf(1, "10485760"), {notice}},
      {"one attachment of 10485761 bytes",
       kReply + pdf(1, "10485761"),
       {finding("Anhaenge_10", attachmentField(1, "Dateigroesse")), notice}},
      {"the second of two attachments one byte above 10485760",
       kReply + pdf(1, "10485760") + pdf(2, "10485761"),
       {finding("Anhaenge_10", attachmentField(2, "Dateigroesse")), notice}},
      {"twenty attachments of 38700000 bytes together", pdfs(20, 1935000, 0), {notice}},
      {"twenty attachments of 38700001 bytes together", pdfs(20, 1935000, 1), {sizeTotal, notice}},
      {"four attachments of 10485760 bytes", pdfs(4, 10485760, 0), {sizeTotal, notice}},
      {"type in capitals",
       kReply + attachment(1, "a.pdf", "application/PDF", "QUJD", "3"),
       {finding(kFileTypeId, attachmentField(1, "Dateityp")), notice}},
      {"the second attachment an image",
       kReply + pdf(1, "3") + attachment(2, "b.png", "image/png", "QUJD", "3"),
       {finding(kFileTypeId, attachmentField(2, "Dateityp")), notice}},
      // The structural check on the missing type makes it not applicable for the rules.
      {"an attachment without type", kReply + attachment(1, "a.pdf", "", "QUJD", "3"), {notice}},
      {"an attachment without content",
       kReply + attachment(1, "a.pdf", "application/pdf", "", "3"),
       {finding("Anhaenge_3", attachmentField(1, "Dateibezeichnung")), notice}},
      {"names that differ in case only",
       kReply + attachment(1, "A.pdf", "application/pdf", "QUJD", "3") +
           attachment(2, "a.pdf", "application/pdf", "QUJD", "3"),
       {notice}},
      {"reply data but no attachment",
       kReply,
       {finding("Anhaenge_2", attachmentField(1, "Dateiinhalt"))}},
      {"attachments without the reply data",
       pdf(1, "3"),
       {finding("Anhaenge_21", kRequested), finding("Anhaenge_15", kRequested), notice}},
      {"reply request false",
       with(pdf(1, "3"), kRequested, "false"),
       {finding("Anhaenge_21", kRequested), notice}},
  };
}

void PrintTo(const AttachmentStructureCase& row, std::ostream* out) { *out << row.name; }

namespace {

// Attachment n with those of name and type that are not empty, a short content and the size.
Values filed(int n, const std::string& name, const std::string& type,
             const std::string& size = "9") {
  // An empty name or type leaves that field out, which is how the rows reach the mandatory checks.
  // The content is always given; rows that need it missing call attachment directly.
  return attachment(n, name, type, "JVBERi0xLjQK", size);
}
Values beleg(int n, const std::string& size = "9") {
  // Numbered names keep the uniqueness check quiet when several are joined.
  return filed(n, "Beleg" + std::to_string(n) + ".pdf", "application/pdf", size);
}
// Attachments 1 to count of the size each, the last of `last`.
Values belege(int count, const std::string& size, const std::string& last) {
  // Starts empty, unlike pdfs, so the rows add the reply part themselves.
  Values values;
  // Here the last size replaces the common one and is not added to it: belege(20, "2000000",
  // "700000") makes 19 * 2000000 + 700000 = 38700000, exactly the total limit.
  for (int n = 1; n <= count; ++n) values = values + beleg(n, n == count ? last : size);
  return values;
}

}  // namespace

std::vector<AttachmentStructureCase> attachmentStructureCases() {
  // Three attachments of this size make 31457280 bytes, which leaves 7242720 up to the total of
  // 38700000. The rows with 7242721 are therefore one byte above it, while no single attachment
  // exceeds its own limit.
  const std::string limit = "10485760";
  const auto at = [](int n, const char* field) { return attachmentField(n, field); };
  // The short form is a letter for the severity, H for a hint and F for an error, then the rule id
  // and the field. The notice names the designation of attachment 1 even in the rows where that
  // designation is missing.
  const std::string notice = "H Anhaenge_9 " + at(1, "Dateibezeichnung");
  const std::string requested = "F Anhaenge_21 " + kRequested;
  // Expected only where the reply part is missing altogether. A request of "false" gives
  // Anhaenge_21 alone, and a reply part without the request gives the mandatory finding instead of
  // both.
  const std::string required = "F Anhaenge_15 " + kRequested;
  const std::string total = "F Anhaenge_11 " + at(1, "Dateigroesse");
  // The id belongs to a structural check and has no entry in kRules. A missing type is reported
  // this way and not by Anhaenge_3, which the rows expect where the content is missing; with only
  // a designation given, both appear.
  const auto mandatory = [&](int n, const char* field) {
    return "F mandatoryField " + at(n, field);
  };
  // Each holder of a repeated name gets its own finding, the first included: the names a, b, a
  // give unique(1) and unique(3). Names are compared with their letter case, so "a" and "A" do not
  // clash.
  const auto unique = [&](int n) { return "F uniqueIndex " + at(n, "Dateibezeichnung"); };
  // Order counts only in rows that end in true. The row without a reply part lists Anhaenge_15
  // before Anhaenge_21, the reverse of attachmentCases, and may do so because it leaves the flag
  // at false. Set the flag only after putting the findings in filing order.
  return {
      {"one complete attachment", beleg(1) + kReply, {notice}},
      {"two complete attachments", beleg(1) + beleg(2) + kReply, {notice}},
      {"size at the limit", beleg(1, limit) + kReply, {notice}},
      {"one byte above the limit",
       beleg(1, "10485761") + kReply,
       {"F Anhaenge_10 " + at(1, "Dateigroesse"), notice}},
      {"total at the limit",
       beleg(1, limit) + beleg(2, limit) + beleg(3, limit) + beleg(4, "7242720") + kReply,
       {notice}},
      // Once, on the first attachment, whichever is the larger.
      {"total one byte above by the first",
       beleg(1, "7242721") + beleg(2, limit) + beleg(3, limit) + beleg(4, limit) + kReply,
       {total, notice}},
      {"total one byte above by the last",
       beleg(1, limit) + beleg(2, limit) + beleg(3, limit) + beleg(4, "7242721") + kReply,
       {total, notice}},
      {"twenty of 2000000 with the last of 700000: exactly at the total",
       belege(20, "2000000", "700000") + kReply,
       {notice}},
      {"twenty of 2000000 with the last of 700001",
       belege(20, "2000000", "700001") + kReply,
       {total, notice}},
      {"twenty of 2000000", belege(20, "2000000", "2000000") + kReply, {total, notice}},
      {"type in capitals",
       attachment(1, "Beleg.pdf", "application/PDF", "JVBERi0xLjQK", "9") + kReply,
       {"F Anhaenge_16 " + at(1, "Dateityp"), notice}},
      {"type in other letter case",
       filed(1, "a.pdf", "Application/PDF") + kReply,
       {"F Anhaenge_16 " + at(1, "Dateityp"), notice}},
      {"type with a capital",
       attachment(1, "A.pdf", "Application/pdf", "QUJD", "3") + kReply,
       {"F Anhaenge_16 " + at(1, "Dateityp"), notice}},
      {"not a pdf",
       filed(1, "Bild.png", "image/png") + kReply,
       {"F Anhaenge_16 " + at(1, "Dateityp"), notice}},
      // The mandatory check only: the missing type makes the attachment not applicable.
      {"type missing",
       filed(1, "Beleg.pdf", "") + kReply,
       {mandatory(1, "Dateityp"), notice},
       true},
      {"content and size missing",
       attachment(1, "Beleg.pdf", "application/pdf", "", "") + kReply,
       {"F Anhaenge_3 " + at(1, "Dateibezeichnung"), notice}},
      {"content missing",
       attachment(1, "a.pdf", "application/pdf", "", "9") + kReply,
       {"F Anhaenge_3 " + at(1, "Dateibezeichnung"), notice}},
      {"designation only",
       attachment(1, "A.pdf", "", "", "") + kReply,
       {"F Anhaenge_3 " + at(1, "Dateibezeichnung"), mandatory(1, "Dateityp"), notice}},
      {"an attachment without a name",
       filed(1, "", "application/pdf") + kReply,
       {mandatory(1, "Dateibezeichnung"), notice}},
      // Two attachments without a name are no duplicates.
      {"two without a name",
       kReply + attachment(1, "", "application/pdf", "QUJD", "3") +
           attachment(2, "", "application/pdf", "QUJD", "3"),
       {mandatory(1, "Dateibezeichnung"), mandatory(2, "Dateibezeichnung"), notice},
       true},
      // The uniqueness check marks every repeated name, so Anhaenge_1 sees none of them.
      {"same designation twice",
       kReply + attachment(1, "a", "application/pdf", "QUJD", "3") +
           attachment(2, "a", "application/pdf", "QUJD", "3"),
       {unique(1), unique(2), notice},
       true},
      {"three alike",
       kReply + attachment(1, "a", "application/pdf", "QUJD", "3") +
           attachment(2, "a", "application/pdf", "QUJD", "3") +
           attachment(3, "a", "application/pdf", "QUJD", "3"),
       {unique(1), unique(2), unique(3), notice},
       true},
      {"names a, b, a",
       filed(1, "a", "application/pdf") + filed(2, "b", "application/pdf") +
           filed(3, "a", "application/pdf") + kReply,
       {unique(1), unique(3), notice}},
      {"three equal designations, and one differing only in case",
       attachment(1, "B.pdf", "application/pdf", "QUJD", "3") +
           attachment(2, "b.pdf", "application/pdf", "QUJD", "3") +
           attachment(3, "B.pdf", "application/pdf", "QUJD", "3") +
           attachment(4, "B.pdf", "application/pdf", "QUJD", "3") + kReply,
       {unique(1), unique(3), unique(4), notice}},
      {"names alike but for case",
       filed(1, "a", "application/pdf") + filed(2, "A", "application/pdf") + kReply,
       {notice}},
      {"reply request false", beleg(1) + Values{{kRequested, "false"}}, {requested, notice}},
      // The formal check refuses the value, so the rule sees it neither present nor absent.
      {"reply request True",
       beleg(1) + Values{{kRequested, "True"}},
       {"F feldJaNeinFalsch " + kRequested, notice}},
      // Excluded by its mandatory check, the request is neither present nor absent for the rule.
      {"reply part without the request",
       beleg(1) + Values{{"/Anhaenge/Anhaenge/Rueckmeldung/EmailRueckmeldung", "info@example.org"}},
       {"F mandatoryField " + kRequested, notice}},
      {"reply part without the request before the attachment",
       Values{{"/Anhaenge/Anhaenge/Rueckmeldung/EmailRueckmeldung", "info@example.org"}} +
           attachment(1, "a", "application/pdf", "QUJD", "3"),
       {"F mandatoryField " + kRequested, notice},
       true},
      {"reply part with its key only",
       beleg(1) + Values{{"/Anhaenge/Anhaenge/Rueckmeldung/SchluesselRueckmeldung", "K1"}},
       {"F mandatoryField " + kRequested, notice}},
      {"no reply part", beleg(1), {required, requested, notice}},
      {"reply part without an attachment", kReply, {"F Anhaenge_2 " + at(1, "Dateiinhalt")}},
      {"no attachments part", {}, {}},
  };
}

}  // namespace vopa::generated::testing
