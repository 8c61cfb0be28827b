// The bundled returns of VGNAnmeldungHH_2, run through lindmoor-host as a user runs them.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e/support/HostRun.h"
#include "tests/e2e/support/KttMeldungen.h"
#include "tests/e2e/support/ServedSchemas.h"

namespace vopa::e2e {
namespace {

// Checks the bundled example documents of one dataset in two ways. All four, the faulty one
// included, must be valid against the served schemas, so the findings expected later come from the
// dataset's rules and not from a broken structure. Table rows then drive host runs, each with its
// request flags, and pin the outcome down to the message text. Both tests take the dataset folder
// from one constant.
const char* const kDataset = "vgnanmeldunghh_2";
constexpr const char* kExamples[] = {"gueltig.xml", "mit-fehlern.xml", "nur-hinweise.xml",
                                     "mit-anhaengen.xml"};

TEST(VGNAnmeldungHHExamples, AreValidTransfersOfTheServedSchemas) {
  expectValidAgainstServedSchemas("VGNAnmeldungHH_2", kDataset,
                                  {kExamples, kExamples + std::size(kExamples)});
}

// Strings at namespace scope are built in the order they are written. The root must therefore stay
// above the tax prefix, and both above the finding lists that join them.
const std::string kRoot = "/VGNAnmeldungHH[1]";
const std::string kTaxes = kRoot + "/VGNAnmeldungHH_BerSteuer[1]";

const std::vector<Finding> kErrors = {
    {"Fehler", kRoot + "/VGNAnmeldungHH_Unterschrift[1]/Erklaerung[1]", "VGNAnmeld_1012",
     "Bitte bestätigen Sie dieses Feld."},
    {"Fehler", kRoot + "/VGNAnmeldungHH_PersAngaben[1]/NNatPers[1]/AnredeId[1]", "KT_A_NNNAT_001",
     "Bitte geben Sie Vorname und Name an."},
    {"Fehler", kTaxes + "/Kategorie1[1]/Steuer[1]", "VGNAnmeld_1301",
     "Die angegebene Steuer entspricht nicht dem berechneten Wert."},
    {"Fehler", kTaxes + "/Kategorie3[1]/AnzSpielgeraete[1]", "VGNAnmeld_1008",
     "Die Anzahl der Spielgeräte und die Steuer müssen gemeinsam angegeben werden."},
};

const std::vector<Finding> kHints = {
    {"Hinweis", kRoot + "/VGNAnmeldungHH_PersAngaben[1]/NNatPers[1]/Inlandsadresse[1]/Str[1]",
     "StrAdr_2",
     "Es wurden Angaben zu einer Inlandsanschrift gemacht, jedoch fehlen Angaben zur Straße "
     "beziehungsweise Hausnummer."},
};

// Result code, exit status and the exact findings of each bundled example; the request flags
// choose the rule kinds.
TEST(VGNAnmeldungHHExamples, GiveTheirResultCodeAndExactlyTheirFindings) {
  // A row holds the example, the request flags, the ticket, the result code, the exit status and
  // the findings. Errors end with status 1, while hints alone change the result code but keep
  // status 0. With --no-errors the faulty example ends in VOPA_OK and an empty list, so it must
  // not contain anything that raises a hint.
  const GoldenRun rows[] = {
      {"gueltig.xml", {}, "VGN-HH-2025-0003", "0 VOPA_OK", 0, {}},
      {"mit-fehlern.xml", {}, "VGN-HH-2025-0017", "610001002 VOPA_GLOBAL_PRUEF_FEHLER", 1,
       kErrors},
      {"mit-fehlern.xml", {"--no-errors"}, "VGN-HH-2025-0017", "0 VOPA_OK", 0, {}},
      {"nur-hinweise.xml", {}, "VGN-HH-2025-0021", "610001003 VOPA_GLOBAL_HINWEISE", 0, kHints},
      {"nur-hinweise.xml", {"--no-hints"}, "VGN-HH-2025-0021", "0 VOPA_OK", 0, {}},
      {"mit-anhaengen.xml",
       {},
       "VGN-HH-2025-0004",
       "610001003 VOPA_GLOBAL_HINWEISE",
       0,
       {{"Hinweis", "/Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateibezeichnung[1]", "Anhaenge_9",
         meldung::kAnhaenge9}}},
  };
  for (const GoldenRun& row : rows) expectGoldenRun(kDataset, row);
}

}  // namespace
}  // namespace vopa::e2e
