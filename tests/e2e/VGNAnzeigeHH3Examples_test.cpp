// The bundled transfer documents of VGNAnzeigeHH_3, run through lindmoor-host as a user runs
// them.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e/support/HostRun.h"
#include "tests/e2e/support/KttMeldungen.h"
#include "tests/e2e/support/ServedSchemas.h"

namespace vopa::e2e {
namespace {

// Holds the example documents of one dataset to the served schemas and to exact host results. The
// path prefixes build on each other and feed two finding lists, one for errors and one for hints.
// The run table combines these lists with request flags, ticket, result code and exit status.
// Since the errors are listed in the host's order, a new rule that fires in the faulty example has
// to be entered at its proper place.
constexpr const char* kExamples[] = {"gueltig.xml", "mit-fehlern.xml", "nur-hinweise.xml",
                                     "mit-anhaengen.xml"};

TEST(VGNAnzeigeHH3Examples, AreValidTransfersOfTheServedSchemas) {
  expectValidAgainstServedSchemas("VGNAnzeigeHH_3", "vgnanzeigehh_3",
                                  {kExamples, kExamples + std::size(kExamples)});
}

// Path from the document root down to the form data. The paths of findings start at the form and
// leave it out, but the StrAdr_1 message quotes fields by their full path between dollar signs, so
// the expected text is put together from this prefix and the address path.
const std::string kData = "/Kalvor[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]";
// Base of the paths for the notifying party. The address prefix below extends it, so the two must
// keep their order, as must the lists that use them.
const std::string kNotifying =
    "/VGNAnzeigeHH[1]/VGNAnzeigeHH_PersAngaben[1]/Anzeigeverpflichteter[1]";
const std::string kAddress = kNotifying + "/NNatPers[1]/Inlandsadresse[1]";
// Prefix of the first device section, shared by the finding on the new total and the one on the
// device date.
const std::string kSection1 = "/VGNAnzeigeHH[1]/VGNAnzeigeHH_Spielgeraete1[1]";

// The findings of mit-fehlern.xml in the host list's order: the document-level rules, then the
// rules of the context VGNAnzeigeHH. The date rule names the device whose day lies before the
// previous notification.
const std::vector<Finding> kErrors = {
    {"Fehler", "/VGNAnzeigeHH[1]/TestFA[1]", "VGNAnzeigeHH_1307_vopa",
     "Bitte geben Sie das Finanzamt an."},
    {"Fehler", kNotifying + "/LfdNr[1]", "VGNAnzeigeHH_1002",
     "Bitte geben Sie die laufende Nummer dieser Anzeige an."},
    {"Fehler", kSection1 + "/Neuer_Gesamtbestand[1]/GesamtbestandNeu[1]", "VGNAnzeigeHH_1301",
     "Die Anzahl der Geräte im Gesamtbestand (neu) stimmt nicht mit der ermittelten Anzahl "
     "überein. (Gesamtbestand (alt) zuzüglich neu aufgestellter Geräte abzüglich entfernter "
     "Geräte)"},
    {"Fehler", kNotifying + "/IdNr[1]", "VGNAnzeigeHH_1003",
     "Handelt es sich bei dem / bei der Anzeigeverpflichteten um eine natürliche Person, so geben "
     "Sie bitte die Identifikationsnummer an."},
    {"Fehler", kNotifying + "/GebDatum[1]", "VGNAnzeigeHH_1004",
     "Handelt es sich bei dem / bei der Anzeigeverpflichteten um eine natürliche Person, so geben "
     "Sie bitte das Geburtsdatum an."},
    {"Fehler", kAddress + "/Plz[1]", "StrAdr_1",
     "Es wurden Angaben zu einer Inlandsanschrift gemacht. Folgende Felder müssen hier "
     "mindestens ausgefüllt sein: '$" +
         kData + kAddress + "/Plz[1]$', '$" + kData + kAddress + "/Ort[1]$'."},
    {"Fehler", "/VGNAnzeigeHH[1]/VGNAnzeigeHH_Unterschrift[1]/ErsteAufstellung[1]",
     "VGNAnzeigeHH_1037",
     "Sie haben in dem Abschnitt \"Unterschrift\" die erste Aufstellung/Übernahme/Umrüstung "
     "eines Gerätes erklärt. Diese Angaben widersprechen dem Eintrag für das Gerät unter "
     "\"Angaben zum Spielgerät\"."},
    {"Fehler", kSection1 + "/AngabenSpielgeraet[1]/Geraet[1]/Bezeichnung[1]", "VGNAnzeigeHH_1042",
     "Das Datum der vorangegangenen Anzeige liegt nach dem Aufstellungs- oder Entfernungstag des "
     "Gerätes 'Merkur Disc'."},
};
// The first hint points at the form of address of the person setting up the devices, the second at
// the street of the notifying party. The text of the second is a shared constant, as the same
// address rule also reports in other datasets.
const std::vector<Finding> kHints = {
    {"Hinweis",
     "/VGNAnzeigeHH[1]/VGNAnzeigeHH_PersAngaben[1]/Aufsteller[1]/NNatPers[1]/AnredeId[1]",
     "VGNAnzeigeHH_1025",
     "Wenn die persönlichen Angaben im Bereich Aufsteller(in) von den Angaben im Bereich "
     "Anzeigeverpflichtete(r) abweichen, so machen Sie bitte Angaben im Bereich Aufsteller(in)."},
    {"Hinweis", kAddress + "/Str[1]", "StrAdr_2", meldung::kStrAdr2},
};

// Result code, exit status and the exact findings of each bundled example; the request flags
// choose the rule kinds.
TEST(VGNAnzeigeHH3Examples, GiveTheirResultCodeAndExactlyTheirFindings) {
  // Hints leave the exit status at 0, so a caller that looks at the status alone cannot tell them
  // from a clean run; the result code can. The attachment example raises a hint of its own about
  // the file description, although its form data gives no further finding.
  const GoldenRun rows[] = {
      {"gueltig.xml", {}, "VGNA-2025-0001", "0 VOPA_OK", 0, {}},
      {"nur-hinweise.xml", {}, "VGNA-2025-0417", "610001003 VOPA_GLOBAL_HINWEISE", 0, kHints},
      {"nur-hinweise.xml", {"--no-hints"}, "VGNA-2025-0417", "0 VOPA_OK", 0, {}},
      {"mit-fehlern.xml", {}, "VGNA-2025-0088", "610001002 VOPA_GLOBAL_PRUEF_FEHLER", 1, kErrors},
      {"mit-fehlern.xml", {"--no-errors"}, "VGNA-2025-0088", "0 VOPA_OK", 0, {}},
      {"mit-anhaengen.xml",
       {},
       "VGNA-2025-0002",
       "610001003 VOPA_GLOBAL_HINWEISE",
       0,
       {{"Hinweis", "/Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateibezeichnung[1]", "Anhaenge_9",
         meldung::kAnhaenge9}}},
  };
  // The rows run in one test, and each carries its complete expectation, so none builds on the
  // outcome of another.
  for (const GoldenRun& row : rows) expectGoldenRun("vgnanzeigehh_3", row);
}

}  // namespace
}  // namespace vopa::e2e
