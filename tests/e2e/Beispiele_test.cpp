// The bundled transfer documents of the first dataset, run through lindmoor-host as a user runs
// them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/comp/vopaixu2/support/SchemaTestSupport.h"
#include "tests/e2e/support/HostRun.h"
#include "tests/e2e/support/KttMeldungen.h"

namespace vopa::e2e {
namespace {

constexpr const char* kBeispiele[] = {"gueltig.xml", "mit-fehlern.xml", "nur-hinweise.xml",
                                      "mit-anhaengen.xml"};

// The schemas the plug-in serves for the dataset, fetched through the host as its validating
// parser would, and a stand-in for the host's own header schema.
vopa::ixu2::testing::SchemaTexts servedSchemas() {
  vopa::ixu2::testing::SchemaTexts texts;
  for (const char* uri :
       {"vopa://th11/kalvor11_KTTAnmeldungHH_3_extern.xsd", "vopa://KTTAnmeldungHH-3.xsd",
        "vopa://KTTAnmeldungHH-3-Nutzdaten.xsd", "vopa://Anhaenge-simple-3.xsd"}) {
    const HostRun run = runHost({"--dataset", "KTTAnmeldungHH_3", "schema", uri});
    EXPECT_EQ(run.status, 0) << uri;
    texts[uri] = run.output;
  }
  texts["vopa://th11/kalvor11_header.xsd"] = vopa::ixu2::testing::hostHeaderStandIn();
  return texts;
}

TEST(Beispiele, AreValidTransfersOfTheServedSchemas) {
  const vopa::ixu2::testing::SchemaTexts schemas = servedSchemas();
  for (const char* beispiel : kBeispiele) {
    SCOPED_TRACE(beispiel);
    const std::string document = readFile(examplePath(beispiel));
    ASSERT_FALSE(document.empty());
    EXPECT_EQ(vopa::ixu2::testing::validateWithSchema(
                  schemas, "vopa://th11/kalvor11_KTTAnmeldungHH_3_extern.xsd", document),
              std::vector<std::string>{});
  }
}

// The findings of mit-fehlern.xml in the host list's order: the empty context first (the
// validation step reports it before the rules run), then the document-level rules, then the
// rules of the context Anmeldung_der_KTT, errors before hints.
const std::string kNutzdaten = "/Kalvor[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]";
const std::string kKommunikation =
    kNutzdaten + "/Anmeldung_der_KTT[1]/AnmPfl[1]/AllgemeineAngaben[1]/Kommunikation[1]";
const Finding kKontextLeer{"Fehler", kKommunikation, "kontextLeer",
                           "Der Kontext '" + kKommunikation + "' ist leer."};
const std::vector<Finding> kRegelfehler = {
    {"Fehler", "/Anmeldung_der_KTT[1]/StGesamt[1]/Hinweis[1]/Hinweis[1]", "KTTAnmeldHH_1312",
     meldung::kKttAnmeldHH1312},
    {"Fehler", "/Anmeldung_der_KTT[1]/AnZr[1]/Jahr[1]", "KTTAnmeldHH_1048",
     meldung::kKttAnmeldHH1048},
    {"Fehler", "/Anmeldung_der_KTT[1]/BehBet[1]/NichtNurNatuerlichePerson[1]/AnredeId[1]",
     "KT_A_NNNAT_004", meldung::kAnredeFehlt},
    {"Fehler", "/Anmeldung_der_KTT[1]/UeN[1]/Stpfl[1]", "KTTAnmeldHH_1301",
     meldung::kKttAnmeldHH1301},
    {"Fehler", "/Anmeldung_der_KTT[1]/Stpfl_UE_V3[1]/Stpfl_UE25_25[1]/SummeUE25[1]",
     "KTTAnmeldHH_1320", meldung::kBandSummeFalsch},
    {"Fehler", "/Anmeldung_der_KTT[1]/Stpfl_UE_V3[1]/Stpfl_UE25_50[1]/AnzUe[1]", "KTTAnmeldHH_1032",
     meldung::kBandUnvollstaendig},
    {"Fehler", "/Anmeldung_der_KTT[1]/StGesamt[1]/SteuerGesamt[1]", "KTTAnmeldHH_1311",
     meldung::kKttAnmeldHH1311},
};
const Finding kStrasseOhneHausnummer{
    "Hinweis", "/Anmeldung_der_KTT[1]/AnmPfl[1]/AllgemeineAngaben[1]/Inlandsadresse[1]/Str[1]",
    "StrAdr_2", meldung::kStrAdr2};

std::vector<Finding> joined(const Finding& first, const std::vector<Finding>& middle,
                            const std::vector<Finding>& last) {
  std::vector<Finding> all{first};
  all.insert(all.end(), middle.begin(), middle.end());
  all.insert(all.end(), last.begin(), last.end());
  return all;
}

// Result code, exit status and the exact findings of each bundled example; the request flags
// choose the rule kinds, the empty-context check runs whatever they say.
TEST(Beispiele, GiveTheirResultCodeAndExactlyTheirFindings) {
  const GoldenRun rows[] = {
      {"gueltig.xml", {}, "KTT-2025-Q1-0001", "0 VOPA_OK", 0, {}},
      {"nur-hinweise.xml",
       {},
       "KTT-2024-Q4-0417",
       "610001003 VOPA_GLOBAL_HINWEISE",
       0,
       {kStrasseOhneHausnummer,
        {"Hinweis",
         "/Anmeldung_der_KTT[1]/BehBet[1]/NichtNurNatuerlichePerson[1]/Inlandsadresse[1]/Str[1]",
         "StrAdr_2", meldung::kStrAdr2}}},
      {"nur-hinweise.xml", {"--no-hints"}, "KTT-2024-Q4-0417", "0 VOPA_OK", 0, {}},
      {"mit-fehlern.xml",
       {},
       "KTT-2024-Q3-0088",
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       1,
       joined(kKontextLeer, kRegelfehler, {kStrasseOhneHausnummer})},
      {"mit-fehlern.xml",
       {"--no-hints"},
       "KTT-2024-Q3-0088",
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       1,
       joined(kKontextLeer, kRegelfehler, {})},
      {"mit-fehlern.xml",
       {"--no-errors"},
       "KTT-2024-Q3-0088",
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       1,
       {kKontextLeer, kStrasseOhneHausnummer}},
      {"mit-anhaengen.xml",
       {},
       "KTT-2025-Q2-0123",
       "610001003 VOPA_GLOBAL_HINWEISE",
       0,
       {{"Hinweis", "/Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateibezeichnung[1]", "Anhaenge_9",
         meldung::kAnhaenge9}}},
  };
  for (const GoldenRun& row : rows) expectGoldenRun("kttanmeldunghh_3", row);
}

}  // namespace
}  // namespace vopa::e2e
