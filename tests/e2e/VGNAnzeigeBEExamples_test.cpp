// The bundled notifications of VGNAnzeigeBE_3, run through lindmoor-host as a user runs them.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e/support/HostRun.h"
#include "tests/e2e/support/KttMeldungen.h"
#include "tests/e2e/support/ServedSchemas.h"

namespace vopa::e2e {
namespace {

// Runs the bundled notifications of one dataset through a schema check and through the host, and
// compares what the host reports with fixed lists. The notification consists of several forms, so
// the finding paths start at different form roots. One table covers plain runs and runs with a
// rule kind switched off. A changed example, rule or message text therefore has to be matched in
// the lists here.
const char* const kDataset = "vgnanzeigebe_3";
// The array is handed over as a begin and end pointer, so a name added here joins the schema check
// by itself. The host runs have their own table and need a row of their own.
constexpr const char* kExamples[] = {"gueltig.xml", "mit-fehlern.xml", "nur-hinweise.xml",
                                     "mit-anhaengen.xml"};

TEST(VGNAnzeigeBEExamples, AreValidTransfersOfTheServedSchemas) {
  expectValidAgainstServedSchemas("VGNAnzeigeBE_3", kDataset,
                                  {kExamples, kExamples + std::size(kExamples)});
}

// The two forms in which the errors lie. The address hint belongs to a third form and spells out
// its path.
const std::string kGeneral = "/VGNAnzeigeAllgBE[1]";
const std::string kParagraph8 = "/VGNAnzeigeParag8BE[1]";

// Indexes in the paths count from 1, so Angaben_Aufstellorte[2] is the second site listed.
// Neighbouring string literals are joined without a separator, so the space at the end of a
// literal is part of the message and must survive any new line wrapping.
const std::vector<Finding> kErrors = {
    {"Fehler", kGeneral + "/Grund_der_Anzeige[1]/Aufsteller_ja[1]", "VGNAnzeigeBE_1001",
     "Bitte geben Sie an, ob Sie die erste Aufstellung eines oder mehrerer Spielautomaten "
     "entweder als Aufstellerin / Aufsteller oder als Inhaberin / Inhaber anzeigen."},
    {"Fehler", kGeneral + "/Bankverbindung[1]/Bankverbindung[1]/IBAN[1]", "KT_A_IBAN_BIC_002",
     "Bei Angabe einer IBAN eines inländischen Geldinstituts darf keine BIC angegeben werden."},
    {"Fehler", kGeneral + "/Ang_steuerl_Erfassung[1]/Est_Kst_erfasst[1]/Est_Kst_StNr[1]",
     "VGNAnzeigeBE_1004",
     "Sie waren für Zwecke der Einkommensteuer oder Körperschaftsteuer steuerlich erfasst. Bitte "
     "geben Sie die Steuernummer an."},
    {"Fehler", kGeneral + "/Aufstellorte_Hinweise[1]/Angaben_Aufstellorte[2]/Anzahl_Geraete[1]",
     "VGNAnzeigeBE_1011", "Bitte geben Sie die Anzahl der Geräte an."},
    {"Fehler",
     kParagraph8 + "/Bezeichnung_Aufstellorte[1]/AngabeAufstellort[1]/Tag_Aufstellung[1]",
     "VGNAnzeigePara8BE_1113",
     "Bitte geben Sie an, ob der Spielautomat erstmalig aufgestellt oder entfernt wurde. Beide "
     "Angaben gleichzeitig sind nicht möglich."},
    {"Fehler", kParagraph8 + "/Geraetebestandsentwicklung[1]/Gesamtbestand[1]",
     "VGNAnzeigePara8BE_1301",
     "Der Gesamtbestand nach aktueller Anzeige ist nicht korrekt. Er ermittelt sich wie folgt: "
     "Gesamtbestand gemäß vorangegangener Anzeige + Zugänge - Abgänge."},
};

const std::vector<Finding> kHints = {
    {"Hinweis", "/VGNAnzeigeAngBE[1]/AllgAngaben[1]/Inlandsadresse[1]/Str[1]", "StrAdr_2",
     "Es wurden Angaben zu einer Inlandsanschrift gemacht, jedoch fehlen Angaben zur Straße "
     "beziehungsweise Hausnummer."},
    {"Hinweis", kGeneral + "/Bankverbindung[1]/Institut[1]", "VGNAnzeigeBE_1002",
     "Sie haben Angaben zur Bankverbindung gemacht. Es müssen mindestens der Kontoinhaber, die "
     "IBAN und der Name der Bank angegeben werden."},
};

// Result code, exit status and the exact findings of each bundled example; the request flags
// choose the rule kinds.
TEST(VGNAnzeigeBEExamples, GiveTheirResultCodeAndExactlyTheirFindings) {
  // The faulty and the hint example each run twice with the same ticket, once plainly and once
  // with their rule kind turned off. The second run must come back as VOPA_OK with no findings,
  // which shows that the flag removes the findings from the list and from the result code alike.
  const GoldenRun rows[] = {
      {"gueltig.xml", {}, "VGN-ANZ-2025-0012", "0 VOPA_OK", 0, {}},
      {"mit-fehlern.xml", {}, "VGN-ANZ-2025-0031", "610001002 VOPA_GLOBAL_PRUEF_FEHLER", 1,
       kErrors},
      {"mit-fehlern.xml", {"--no-errors"}, "VGN-ANZ-2025-0031", "0 VOPA_OK", 0, {}},
      {"nur-hinweise.xml", {}, "VGN-ANZ-2025-0044", "610001003 VOPA_GLOBAL_HINWEISE", 0, kHints},
      {"nur-hinweise.xml", {"--no-hints"}, "VGN-ANZ-2025-0044", "0 VOPA_OK", 0, {}},
      {"mit-anhaengen.xml",
       {},
       "VGN-ANZ-2025-0013",
       "610001003 VOPA_GLOBAL_HINWEISE",
       0,
       {{"Hinweis", "/Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateibezeichnung[1]", "Anhaenge_9",
         meldung::kAnhaenge9}}},
  };
  for (const GoldenRun& row : rows) expectGoldenRun(kDataset, row);
}

}  // namespace
}  // namespace vopa::e2e
