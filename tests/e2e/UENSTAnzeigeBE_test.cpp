// The bundled notifications of UENSTAnzeigeBE_3, run through lindmoor-host as a user runs them.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e/support/HostRun.h"
#include "tests/e2e/support/KttMeldungen.h"
#include "tests/e2e/support/ServedSchemas.h"

namespace vopa::e2e {
namespace {

// Checks the example files of one dataset in two separate ways: against the schemas, and by a host
// run whose code, exit status and findings are compared with a table. The expected findings are
// constants at namespace scope that the table rows copy. The tests supply only data and leave
// running and comparing to the support helpers.
const char* const kDataset = "uenstanzeigebe_3";
// Feeds the schema test only. A file added here is validated, but its findings stay unchecked
// until it also gets a row in the table of the second test.
constexpr const char* kBeispiele[] = {"gueltig.xml", "mit-fehlern.xml", "nur-hinweise.xml",
                                      "mit-anhaengen.xml"};

TEST(UENSTAnzeigeBEBeispiele, AreValidTransfersOfTheServedSchemas) {
  expectValidAgainstServedSchemas("UENSTAnzeigeBE_3", kDataset,
                                  {kBeispiele, kBeispiele + std::size(kBeispiele)});
}

// kA must stay above kObjekt and the finding lists: constants of one source file are initialised
// from top to bottom, and each of these is built from the ones before it.
const std::string kA = "/UENSTAnzeigeBE[1]";
const std::string kObjekt = kA + "/AllgAngaben[1]/Belegenheit[1]";

// One field can break several rules, as AnredeId does with 001 and 005, and each gives its own
// entry. Adjacent literals join without a separator, so the space that ends a piece is part of the
// message.
const std::vector<Finding> kFehler = {
    {"Fehler", kA + "/TestFA[1]", "UENSTAnzeige_BE_1020_vopa", "Bitte geben Sie das Finanzamt an."},
    {"Fehler", kObjekt + "/Adressdaten[1]/AnredeId[1]", "KT_A_NNNAT_001",
     "Bitte geben Sie Vorname und Name an."},
    {"Fehler", kObjekt + "/Adressdaten[1]/AnredeId[1]", "KT_A_NNNAT_005",
     "Bitte geben Sie entweder den Firmennamen oder den Vornamen und Namen an."},
    {"Fehler", kA + "/StlBeratung[1]/Beratung_j_n[1]", "UENSTAnzeige_BE_1026",
     "Sie haben angegeben, dass Sie steuerlich beraten sind. Es fehlen jedoch weitere Angaben."},
    {"Fehler", kA + "/Bankverbindung[1]/Bankverbindung[1]/IBAN[1]", "KT_A_IBAN_BIC_002",
     "Bei Angabe einer IBAN eines inländischen Geldinstituts darf keine BIC angegeben werden."},
    {"Fehler", kA + "/Anzeige_Betreiber[1]/Besteuerungszeitraum[1]/Anzahl_Betten[1]",
     "UENSTAnzeige_BE_1016",
     "Sie haben als Besteuerungszeitraum das Kalendervierteljahr angegeben, die Anzahl der Betten "
     "beträgt jedoch 10 oder mehr Betten."},
    {"Fehler", kA + "/Anzeige_Betreiber[1]/Ende[1]/Ende_Datum[1]", "UENSTAnzeige_BE_1019",
     "Das Datum des Endes der Übernachtungsmöglichkeit liegt vor dem Datum des Beginns."},
};

const std::vector<Finding> kHinweise = {
    {"Hinweis", kObjekt + "/Str[1]", "UENSTAnzeige_BE_1022",
     "Es wurden Angaben zu der Anschrift des Objekts gemacht, jedoch fehlen Angaben zur Straße "
     "beziehungsweise Hausnummer."},
    {"Hinweis", kObjekt + "/Plz[1]", "UENSTAnzeige_BE_1024",
     "Sie haben möglicherweise bei \"Belegenheit des Objekts\" die Postleitzahl einer Gemeinde "
     "außerhalb Berlins eingegeben. Bitte überprüfen Sie Ihre Angaben."},
};

// Result code, exit status and the exact findings of each bundled example; the request flags
// choose the rule kinds.
TEST(UENSTAnzeigeBEBeispiele, GiveTheirResultCodeAndExactlyTheirFindings) {
  // The runs with a flag also prove what a file does not contain: mit-fehlern.xml comes out empty
  // under --no-errors, so it raises no hints, and nur-hinweise.xml under --no-hints, so it raises
  // no errors.
  const GoldenRun rows[] = {
      {"gueltig.xml", {}, "UENST-ANZ-2025-0007", "0 VOPA_OK", 0, {}},
      {"mit-fehlern.xml",
       {},
       "UENST-ANZ-2025-0031",
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       1,
       kFehler},
      {"mit-fehlern.xml", {"--no-errors"}, "UENST-ANZ-2025-0031", "0 VOPA_OK", 0, {}},
      {"nur-hinweise.xml",
       {},
       "UENST-ANZ-2025-0044",
       "610001003 VOPA_GLOBAL_HINWEISE",
       0,
       kHinweise},
      {"nur-hinweise.xml", {"--no-hints"}, "UENST-ANZ-2025-0044", "0 VOPA_OK", 0, {}},
      {"mit-anhaengen.xml",
       {},
       "UENST-ANZ-2025-0008",
       "610001003 VOPA_GLOBAL_HINWEISE",
       0,
       {{"Hinweis", "/Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateibezeichnung[1]", "Anhaenge_9",
         meldung::kAnhaenge9}}},
  };
  for (const GoldenRun& row : rows) expectGoldenRun(kDataset, row);
}

}  // namespace
}  // namespace vopa::e2e
