// The bundled transfer documents of KTTAnzeigeHH_3, run through lindmoor-host as a user runs
// them.

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e/support/HostRun.h"
#include "tests/e2e/support/KttMeldungen.h"
#include "tests/e2e/support/ServedSchemas.h"

namespace vopa::e2e {
namespace {

// Checks four example documents against the served schemas and against a table of expected codes,
// exit statuses and findings, then splices a forbidden element into one of them. The path
// constants build on one another and feed the expected findings, so changing one prefix changes
// several rows. These strings and lists are initialised in the order they are defined, so
// kOperator must stay above kForeign, and both above the lists that use them. A new example needs
// its name here for the schema check and a row of its own in the table.
constexpr const char* kExamples[] = {"gueltig.xml", "mit-fehlern.xml", "nur-hinweise.xml",
                                     "mit-anhaengen.xml"};

// mit-fehlern.xml belongs here too: its errors are breaches of rules, not of the schema, so it
// must pass this check like the others.
TEST(KTTAnzeigeHH3Examples, AreValidTransfersOfTheServedSchemas) {
  // The two pointers bound the whole array, here four names, so a name added to kExamples is
  // checked without a change here.
  expectValidAgainstServedSchemas("KTTAnzeigeHH_3", "kttanzeigehh_3",
                                  {kExamples, kExamples + std::size(kExamples)});
}

// Stands before a path only inside the AuslAdr_1 text, which quotes full paths between dollar
// signs. The location of a finding starts below this prefix, at /Anzeige_der_KTT[1] or
// /Anhaenge[1].
const std::string kData = "/Kalvor[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]";
const std::string kOperator = "/Anzeige_der_KTT[1]/Betreiber[1]/NNatPers[1]";
const std::string kForeign = kOperator + "/Auslandsadresse[1]";

// The findings of mit-fehlern.xml in the host list's order: the document-level rules, then the
// rules of the context Anzeige_der_KTT, errors before hints.
const std::vector<Finding> kErrors = {
    {"Fehler", "/Anzeige_der_KTT[1]/TestFA[1]", "KTTAnzeigeHH_1006_vopa",
     "Bitte geben Sie das Finanzamt an."},
    {"Fehler", kOperator + "/Inlandsadresse[1]/Str[1]", "KT_A_NNNAT_003",
     "Bitte geben Sie eine Inlandsadresse oder eine Auslandsadresse an."},
    {"Fehler", "/Anzeige_der_KTT[1]/StNr[1]", "KTTAnzeigeHH_1008",
     "Bitte geben Sie eine korrekte Steuernummer an. Erlaubt sind nur Steuernummern des "
     "Finanzamts \"Hamburg für Verkehrsteuern und Grundbesitz\"."},
    {"Fehler", "/Anzeige_der_KTT[1]/BehBet[1]/Name[1]", "KTTAnzeigeHH_1002",
     "Bitte geben Sie Ihre persönlichen Angaben vollständig an, bestehend aus Anrede, Name, "
     "Straße und Postleitzahl."},
    {"Fehler", "/Anzeige_der_KTT[1]/BehBet[1]/Name[1]", "KTTAnzeigeHH_1012",
     "Bitte geben Sie Vorname und Name des Beherbergungsbetriebs an."},
    {"Fehler", kOperator + "/AnredeId[1]", "KT_A_NNNAT_001",
     "Bitte geben Sie Vorname und Name an."},
    {"Fehler", kForeign + "/AuslPlz[1]", "AuslAdr_1",
     "Es wurden Angaben zu einer Auslandsanschrift gemacht. Folgende Felder müssen hier "
     "mindestens ausgefüllt sein: '$" +
         kData + kForeign + "/AuslPlz[1]$', '$" + kData + kForeign + "/Ort[1]$', '$" + kData +
         kForeign + "/StaatId[1]$'."},
    {"Fehler", "/Anzeige_der_KTT[1]/GrundAnzeige[1]/Beginn[1]/DatumT[1]", "KTTAnzeigeHH_1013",
     "Das Datum der Tätigkeitsaufnahme darf nicht nach dem Datum der Beendigung der Tätigkeit, "
     "des Betreiberwechsels oder der Betriebsverlegung liegen, falls eine zusammengefasste "
     "Meldung gemacht wird."},
    {"Fehler", "/Anzeige_der_KTT[1]/GrundAnzeige[1]/Wechsel[1]/DatumW[1]", "KTTAnzeigeHH_1003",
     "Sie haben angegeben, dass ein Betreiberwechsel am 01.04.2025 stattgefunden hat. Bitte "
     "geben Sie die persönlichen Angaben des neuen Betreibers vollständig an."},
};
// Kept apart from kErrors so that the three runs of mit-fehlern.xml can expect the errors with
// this hint, the errors alone, or this hint alone.
const Finding kForeignStreet{"Hinweis", kForeign + "/Str[1]", "AuslAdr_2",
                             "Es wurden Angaben zu einer Auslandsanschrift gemacht, jedoch fehlen "
                             "Angaben zur Straße beziehungsweise Hausnummer."};
const std::vector<Finding> kHints = {
    {"Hinweis", "/Anzeige_der_KTT[1]/BehBet[1]/HNr[1]", "KTTAnzeigeHH_1011",
     "Es wurden Angaben zu einer Anschrift gemacht, jedoch fehlt die Angabe einer Hausnummer. "
     "Sofern eine Hausnummer existiert, ergänzen Sie diese bitte."},
    {"Hinweis", kOperator + "/Inlandsadresse[1]/Str[1]", "StrAdr_2", meldung::kStrAdr2},
};

// Takes the list by value, so kErrors itself stays unchanged for the --no-hints row. The hint goes
// last because errors come before hints: nine errors and one hint give ten findings.
std::vector<Finding> withHint(std::vector<Finding> findings, const Finding& hint) {
  findings.push_back(hint);
  return findings;
}

// Result code, exit status and the exact findings of each bundled example; the request flags
// choose the rule kinds.
TEST(KTTAnzeigeHH3Examples, GiveTheirResultCodeAndExactlyTheirFindings) {
  // Hints alone leave the exit status at 0, while a reported error makes it 1. The code follows
  // the rule kinds that ran, not the document: with --no-errors, mit-fehlern.xml ends with the
  // hint code and status 0.
  const GoldenRun rows[] = {
      {"gueltig.xml", {}, "KTTA-2025-0001", "0 VOPA_OK", 0, {}},
      {"nur-hinweise.xml", {}, "KTTA-2025-0417", "610001003 VOPA_GLOBAL_HINWEISE", 0, kHints},
      {"nur-hinweise.xml", {"--no-hints"}, "KTTA-2025-0417", "0 VOPA_OK", 0, {}},
      {"mit-fehlern.xml",
       {},
       "KTTA-2025-0088",
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       1,
       withHint(kErrors, kForeignStreet)},
      {"mit-fehlern.xml",
       {"--no-hints"},
       "KTTA-2025-0088",
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       1,
       kErrors},
      {"mit-fehlern.xml",
       {"--no-errors"},
       "KTTA-2025-0088",
       "610001003 VOPA_GLOBAL_HINWEISE",
       0,
       {kForeignStreet}},
      {"mit-anhaengen.xml",
       {},
       "KTTA-2025-0002",
       "610001003 VOPA_GLOBAL_HINWEISE",
       0,
       {{"Hinweis", "/Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateibezeichnung[1]", "Anhaenge_9",
         meldung::kAnhaenge9}}},
  };
  for (const GoldenRun& row : rows) expectGoldenRun("kttanzeigehh_3", row);
}

// The attachment size is the plug-in's to compute: a transfer that carries it is refused before
// any rule runs.
TEST(KTTAnzeigeHH3Examples, ATransferCarryingTheAttachmentSizeIsRefused) {
  std::string document = readFile(examplePath("kttanzeigehh_3", "mit-anhaengen.xml"));
  const std::string type = "<Dateityp>application/pdf</Dateityp>";
  // Without the check below, a missing element would go unnoticed: npos plus the 36 characters of
  // the element wraps round to 35, and the insert would land near the start of the document.
  const std::size_t at = document.find(type);
  ASSERT_NE(at, std::string::npos);
  // Puts the size directly behind the closing tag of the first matching type. The edit is made on
  // the string in memory, so the bundled example keeps its content.
  document.insert(at + type.size(), "<Dateigroesse>348</Dateigroesse>");
  const TempFile transfer("kttanzeigehh-mit-groesse.xml", document);
  const ProcessRun run = processTransfer(transfer.path());
  // Reading and processing report separate codes: the altered document still reads without error,
  // and the refusal comes from processing. Status 2 sets it apart from the 1 of a document with
  // rule errors.
  EXPECT_EQ(run.readCode, "0 VOPA_OK");
  EXPECT_EQ(run.processCode, "610301106 VOPA_IO_READER_UNERWARTETE_ELEMENTE");
  EXPECT_EQ(run.host.status, 2);
  EXPECT_TRUE(run.findings.empty());
}

}  // namespace
}  // namespace vopa::e2e
