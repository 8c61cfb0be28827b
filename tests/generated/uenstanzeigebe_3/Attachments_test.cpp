// The attachment rules of the notification, through checkAll of the real validator: the shared
// family with this dataset's file-type rule path.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/generated/uenstanzeigebe_3/support/DatasetTestSupport.h"

namespace vopa_uenstanzeigebe_3::testing {
namespace {

const std::string kGewuenscht = "/Anhaenge/Anhaenge/Rueckmeldung/RueckmeldungGewuenscht";
const Values kRueckmeldung{{kGewuenscht, "true"}};

const char* const kHinweis9 =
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

// Rule path, message and severity of each rule id of the family.
struct Regel {
  const char* pfad;
  const char* meldung;
  bool fehler;
};
const std::map<std::string, Regel> kRegeln = {
    {"Anhaenge_16",
     {"/Anhaenge/Dateitypbeschraenkung_Anh_UENSTAnzeigeBE",
      "Aktuell werden nur Anhänge vom Dateityp \"application/pdf\" unterstützt.", true}},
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
    {"Anhaenge_9", {"/Anhaenge/Anhaenge/Verarbeitung_Anhaenge_HW", kHinweis9, false}},
    {"Anhaenge_21",
     {"/Anhaenge/Rueckmeldung_ist_nicht_True",
      "Bei dieser Datenart ist die automatische Kalvor-Rückmeldung verpflichtend.", true}},
};

std::set<std::string> familie() {
  std::set<std::string> ids;
  for (const auto& [id, regel] : kRegeln) ids.insert(id);
  return ids;
}

// The finding of a rule of the family on a field.
Finding befund(const std::string& id, const std::string& feld) {
  const Regel& regel = kRegeln.at(id);
  return {regel.pfad, id, feld, regel.meldung, regel.fehler};
}

const Finding kNotice = befund("Anhaenge_9", attachmentField(1, "Dateibezeichnung"));

Values pdf(int n, const std::string& groesse) {
  return attachment(n, "Beleg" + std::to_string(n) + ".pdf", "application/pdf",
                    "JVBERi0=", groesse);
}

// Attachments 1 to count, each of the size, the last of the size plus extra.
Values pdfs(int count, long groesse, long extra) {
  Values values = kRueckmeldung;
  for (int n = 1; n <= count; ++n) {
    values = values + pdf(n, std::to_string(n == count ? groesse + extra : groesse));
  }
  return values;
}

struct Fall {
  const char* name;
  Values werte;
  std::vector<Finding> erwartet;
};
void PrintTo(const Fall& fall, std::ostream* out) { *out << fall.name; }

class AnhaengeUENSTAnzeigeBE : public ::testing::TestWithParam<Fall> {};

// Errors and hints requested: the family's findings in the order the lists file them.
TEST_P(AnhaengeUENSTAnzeigeBE, ReportsExactlyTheFamilysFindings) {
  EXPECT_EQ(findingsOf(Support::check(validNotification() + GetParam().werte), familie()),
            GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AnhaengeUENSTAnzeigeBE,
    ::testing::Values(
        Fall{"no attachments part", {}, {}},
        Fall{"one attachment of 10485760 bytes", kRueckmeldung + pdf(1, "10485760"), {kNotice}},
        Fall{"one attachment of 10485761 bytes",
             kRueckmeldung + pdf(1, "10485761"),
             {befund("Anhaenge_10", attachmentField(1, "Dateigroesse")), kNotice}},
        Fall{"twenty attachments of 38700000 bytes together", pdfs(20, 1935000, 0), {kNotice}},
        Fall{"twenty attachments of 38700001 bytes together",
             pdfs(20, 1935000, 1),
             {befund("Anhaenge_11", attachmentField(1, "Dateigroesse")), kNotice}},
        Fall{"four attachments of 10485760 bytes",
             pdfs(4, 10485760, 0),
             {befund("Anhaenge_11", attachmentField(1, "Dateigroesse")), kNotice}},
        Fall{"type in capitals",
             kRueckmeldung + attachment(1, "a.pdf", "application/PDF", "QUJD", "3"),
             {befund("Anhaenge_16", attachmentField(1, "Dateityp")), kNotice}},
        Fall{"the second attachment an image",
             kRueckmeldung + pdf(1, "3") + attachment(2, "b.png", "image/png", "QUJD", "3"),
             {befund("Anhaenge_16", attachmentField(2, "Dateityp")), kNotice}},
        // The structural check on the missing type makes it not applicable for the rules.
        Fall{"an attachment without type",
             kRueckmeldung + attachment(1, "a.pdf", "", "QUJD", "3"),
             {kNotice}},
        Fall{"an attachment without content",
             kRueckmeldung + attachment(1, "a.pdf", "application/pdf", "", "3"),
             {befund("Anhaenge_3", attachmentField(1, "Dateibezeichnung")), kNotice}},
        Fall{"names that differ in case only",
             kRueckmeldung + attachment(1, "A.pdf", "application/pdf", "QUJD", "3") +
                 attachment(2, "a.pdf", "application/pdf", "QUJD", "3"),
             {kNotice}},
        Fall{"reply data but no attachment",
             kRueckmeldung,
             {befund("Anhaenge_2", attachmentField(1, "Dateiinhalt"))}},
        Fall{"attachments without the reply data",
             pdf(1, "3"),
             {befund("Anhaenge_21", kGewuenscht), befund("Anhaenge_15", kGewuenscht), kNotice}},
        Fall{"reply request false",
             with(pdf(1, "3"), kGewuenscht, "false"),
             {befund("Anhaenge_21", kGewuenscht), kNotice}}));

// The notice is a hint: a hints-only run gives it alone, an errors-only run never.
TEST(AnhaengeUENSTAnzeigeBE, TheNoticeRunsWithTheHintsOnly) {
  const Values werte =
      validNotification() + kRueckmeldung + attachment(1, "a.png", "image/png", "QUJD", "3");
  EXPECT_EQ(findingsOf(Support::check(werte, 1), familie()), std::vector<Finding>{kNotice});
  EXPECT_EQ(findingsOf(Support::check(werte, 0), familie()),
            std::vector<Finding>{befund("Anhaenge_16", attachmentField(1, "Dateityp"))});
}

// Two equal names never reach the uniqueness rule through a transfer: the structural check makes
// both not applicable first. Run after the formal check but without the structural checks, the
// rule gives one finding on the first attachment's name, however many repeat.
class NurBezeichnungEindeutig final : public kalvorrules_54_0::IValidatorIntern {
 public:
  void runVkRegeln(vopa::generated::Controller&) const override {}
  void runRegeln(vopa::generated::Controller& controller,
                 const kalvorrules_54_0::ValidationParameters&) const override {
    vopa::generated::attachment_rules::bezeichnungEindeutig(controller, {1});
  }
};

TEST(AnhaengeUENSTAnzeigeBE, EqualNamesGiveOneFindingWithoutTheStructuralCheck) {
  const struct {
    std::vector<std::string> namen;
    std::vector<Finding> erwartet;
  } rows[] = {
      {{"a", "b"}, {}},
      {{"a", "a"}, {befund("Anhaenge_1", attachmentField(1, "Dateibezeichnung"))}},
      {{"a", "b", "a", "a"}, {befund("Anhaenge_1", attachmentField(1, "Dateibezeichnung"))}},
      {{"a", "A"}, {}},
  };
  const NurBezeichnungEindeutig regel;
  for (const auto& row : rows) {
    Values werte = kRueckmeldung;
    for (std::size_t n = 0; n < row.namen.size(); ++n) {
      werte =
          werte + attachment(static_cast<int>(n) + 1, row.namen[n], "application/pdf", "QUJD", "3");
    }
    const auto& meta = *Meta_vopa_uenstanzeigebe_3::instance()->getMetaDataValidierung();
    EXPECT_EQ(findingsOf(checkRuleSet(regel, meta, werte), familie()), row.erwartet)
        << ::testing::PrintToString(row.namen);
  }
  // Through checkAll the structural check reports both and the rule stays silent.
  const Values doppelt = kRueckmeldung + attachment(1, "a", "application/pdf", "QUJD", "3") +
                         attachment(2, "a", "application/pdf", "QUJD", "3");
  EXPECT_THAT(briefFindings(Support::check(validNotification() + doppelt)),
              ::testing::ElementsAre("F uniqueIndex " + attachmentField(1, "Dateibezeichnung"),
                                     "F uniqueIndex " + attachmentField(2, "Dateibezeichnung"),
                                     "H Anhaenge_9 " + attachmentField(1, "Dateibezeichnung")));
}

}  // namespace
}  // namespace vopa_uenstanzeigebe_3::testing
