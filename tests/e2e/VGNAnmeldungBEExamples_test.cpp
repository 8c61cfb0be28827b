// The bundled returns of VGNAnmeldungBE_2, run through lindmoor-host as a user runs them.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e/support/HostRun.h"
#include "tests/e2e/support/KttMeldungen.h"
#include "tests/e2e/support/ServedSchemas.h"

namespace vopa::e2e {
namespace {

const char* const kDataset = "vgnanmeldungbe_2";
constexpr const char* kExamples[] = {"gueltig.xml", "mit-fehlern.xml", "nur-hinweise.xml"};

TEST(VGNAnmeldungBEExamples, AreValidTransfersOfTheServedSchemas) {
  expectValidAgainstServedSchemas("VGNAnmeldungBE_2", kDataset,
                                  {kExamples, kExamples + std::size(kExamples)});
}

const std::string kRoot = "/VGNAnmeldungBE[1]";

// The findings of mit-fehlern.xml in the order of the host list: the document-level rules, then
// those of the context VGNAnmeldungBE in list order, errors before hints.
const std::vector<Finding> kErrors = {
    {"Fehler", kRoot + "/Anmeldezeitraum[1]/Jahr[1]", "VGNAnmeldBE_1002",
     "Bitte tragen Sie das Jahr und den Monat ein."},
    {"Fehler", kRoot + "/Summe_BMG_U_W[1]/Summe_BMG_U1[1]", "VGNAnmeldBE_1340",
     "Die Summe der Beträge der Gerätekategorie U 1 stimmt nicht mit den Einzelangaben "
     "überein."},
    {"Fehler", kRoot + "/FeststellungBMG_G[1]/Geraetedaten_G[2]/Zulassungsnummer_G[1]",
     "VGNAnmeldBE_1007", "Bitte geben Sie die Zulassungsnummer ein."},
    {"Fehler", kRoot + "/Bestandsentwicklung_U_W[1]/Bestandsentwicklung_W1_EB[1]",
     "VGNAnmeldBE_1310",
     "Der Endbestand entspricht nicht der Berechnung aus Anfangsbestand plus Zugängen minus "
     "Abgängen."},
    {"Fehler", kRoot + "/Berechnung[1]/GeraetekategorieG[1]/ZWSumme_VGN_G1[1]", "VGNAnmeldBE_1320",
     "Die Zwischensumme der Vergnügungsteuer der Gerätekategorie G 1 wurde nicht korrekt "
     "ermittelt."},
};
const Finding kParticipantWithoutHouseNumber{
    "Hinweis", kRoot + "/Mitwirkung[1]/Allg_Angaben[1]/Inlandsadresse[1]/Str[1]", "StrAdr_2",
    meldung::kStrAdr2};

const std::vector<Finding> kHints = {
    {"Hinweis",
     kRoot + "/PersAngaben[1]/PersAngabenUeberschrift[1]/NNatPers[1]/Inlandsadresse[1]/Str[1]",
     "StrAdr_2", meldung::kStrAdr2},
    {"Hinweis", "/Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateibezeichnung[1]", "Anhaenge_9",
     meldung::kAnhaenge9},
};

// The counter print-outs of gueltig.xml are dated 30.06.2025: a test case's reference time late on
// that day leaves them in the past, one a day earlier puts all three in the future.
std::vector<std::string> testfallAm(const char* datum) {
  return {"--testfall", "--set", std::string("vopa.ixu2.test.datum=") + datum};
}
std::vector<Finding> printOutsInTheFuture() {
  std::vector<Finding> findings;
  for (int row = 1; row <= 3; ++row)
    findings.push_back({"Fehler",
                        kRoot + "/FeststellungBMG_G[1]/Geraetedaten_G[" + std::to_string(row) +
                            "]/Datum_ZAusdruck_G[1]",
                        "VGNAnmeldBE_1122",
                        "Das Datum des Zählwerksausdrucks liegt in der Zukunft."});
  return findings;
}

std::vector<Finding> withHint(std::vector<Finding> findings, const Finding& hint) {
  findings.push_back(hint);
  return findings;
}

// Result code, exit status and the exact findings of each bundled example; the request flags
// choose the rule kinds.
TEST(VGNAnmeldungBEExamples, GiveTheirResultCodeAndExactlyTheirFindings) {
  const GoldenRun rows[] = {
      {"gueltig.xml", {}, "VGN-2025-06-0001", "0 VOPA_OK", 0, {}},
      {"mit-fehlern.xml",
       {},
       "VGN-2025-07-0042",
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       1,
       withHint(kErrors, kParticipantWithoutHouseNumber)},
      {"mit-fehlern.xml",
       {"--no-hints"},
       "VGN-2025-07-0042",
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       1,
       kErrors},
      {"gueltig.xml", testfallAm("20250630235959"), "VGN-2025-06-0001", "0 VOPA_OK", 0, {}},
      {"gueltig.xml", testfallAm("20250629235959"), "VGN-2025-06-0001",
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER", 1, printOutsInTheFuture()},
      {"nur-hinweise.xml", {}, "VGN-2025-06-0002", "610001003 VOPA_GLOBAL_HINWEISE", 0, kHints},
      {"nur-hinweise.xml", {"--no-hints"}, "VGN-2025-06-0002", "0 VOPA_OK", 0, {}},
  };
  for (const GoldenRun& row : rows) expectGoldenRun(kDataset, row);
}

}  // namespace
}  // namespace vopa::e2e
