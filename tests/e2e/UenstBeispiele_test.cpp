// The bundled transfer documents of UENSTAnmeldungBE_3, run through lindmoor-host as a user runs
// them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/comp/vopaixu2/support/SchemaTestSupport.h"
#include "tests/e2e/support/HostRun.h"
#include "tests/e2e/support/KttMeldungen.h"

namespace vopa::e2e {
namespace {

// Validates the example returns against schemas fetched from the host itself, then runs each
// return and compares its outcome with a table. The schema test collects the texts in a map keyed
// by URI and has to fill it completely before the first validation. The table test builds its
// expectations from shared constants, so one hint or error list serves several rows.
constexpr const char* kOrdner = "uenstanmeldungbe_3";
constexpr const char* kBeispiele[] = {"gueltig.xml", "mit-fehlern.xml", "nur-hinweise.xml",
                                      "mit-anhaengen.xml"};

TEST(UenstBeispiele, AreValidTransfersOfTheServedSchemas) {
  vopa::ixu2::testing::SchemaTexts schemas;
  // The served texts are requested one by one. A failed request is reported with its URI and the
  // loop goes on, so one run shows every schema that the host does not deliver.
  for (const char* uri :
       {"vopa://th11/kalvor11_UENSTAnmeldungBE_3_extern.xsd", "vopa://UENSTAnmeldungBE-3.xsd",
        "vopa://UENSTAnmeldungBE-3-Nutzdaten.xsd", "vopa://Anhaenge-simple-3.xsd"}) {
    const HostRun run = runHost({"--dataset", "UENSTAnmeldungBE_3", "schema", uri});
    EXPECT_EQ(run.status, 0) << uri;
    schemas[uri] = run.output;
  }
  // The host is not asked for the header schema; the test support supplies a text for it under the
  // header's own URI.
  schemas["vopa://th11/kalvor11_header.xsd"] = vopa::ixu2::testing::hostHeaderStandIn();
  for (const char* beispiel : kBeispiele) {
    SCOPED_TRACE(beispiel);
    const std::string document = readFile(examplePath(kOrdner, beispiel));
    // Stops the test here, so that an example that could not be read shows up as such and not as a
    // schema error.
    ASSERT_FALSE(document.empty());
    // Comparing with an empty list, instead of asking for empty(), makes a failure print the
    // returned messages.
    EXPECT_EQ(vopa::ixu2::testing::validateWithSchema(
                  schemas, "vopa://th11/kalvor11_UENSTAnmeldungBE_3_extern.xsd", document),
              std::vector<std::string>{});
  }
}

// Has to precede kBetrieb and the findings, which are built from it during the same top-to-bottom
// initialisation.
const std::string kRoot = "/UENSTAnmeldungBE[1]";
const std::string kBetrieb = kRoot + "/Beherbergungsbetrieb[1]/NichtNurNatuerlichePerson[1]";

// The findings of mit-fehlern.xml in the order of the host list: the document-level rules, then
// those of the context UENSTAnmeldungBE, errors before hints.
const std::vector<Finding> kFehler = {
    {"Fehler", kRoot + "/TestFA[1]", "UENSTAnmeld_BE_1044_vopa",
     "Bitte geben Sie das Finanzamt an."},
    {"Fehler", kRoot + "/StNr[1]/Steuernummer[1]", "UENSTAnmeld_BE_1045",
     "Es ist nur eine Abgabe mit einer Steuernummer vom Finanzamt Marzahn-Hellersdorf möglich."},
    {"Fehler", kRoot + "/BMG[2]/BMG_Name[1]", "UENSTAnmeld_BE_1005",
     "Bitte geben Sie den Namen und die Anschrift des Standorts an."},
    {"Fehler", kRoot + "/BMG[1]/BMG_Summe_UE_mit_Aufwand[1]", "UENSTAnmeld_BE_1054",
     "Der von Ihnen ausgewählte Anmeldungszeitraum betrifft das Jahr 2024 oder früher. Hier galt "
     "der Steuersatz i. H. v. 5 %."},
    {"Fehler", kRoot + "/BMG[1]/BMG_Summe_UE_mit_Aufwand[1]", "UENSTAnmeld_BE_1068",
     "Es wurden keine Angaben zur Summe der Bemessungsgrundlagen gemacht."},
    {"Fehler", kRoot + "/Berechnung_UENST[1]/Berechnung_Par4_Abs1[1]/Summe_BMG_Par4_Abs1[1]",
     "UENSTAnmeld_BE_1013", "Bitte geben Sie die korrekte Summe ein."},
    {"Fehler",
     kRoot + "/Berechnung_UENST[1]/Berechnung_Par4_Abs1[1]/ZwSumme_Par4_Abs1[1]/"
             "Summe_BMGxSteuersatz_Par4_Abs1[1]",
     "UENSTAnmeld_BE_1061", "Bitte geben Sie die korrekte Summe ein."},
    {"Fehler", kRoot + "/SonstigeAngaben[1]/Mitwirkung[1]", "UENSTAnmeld_BE_1049",
     "Sie haben angegeben, dass eine dritte Person an der Ausfertigung der Anmeldung mitgewirkt "
     "hat. Es fehlen jedoch Angaben dazu."},
};
// Expected from two examples: last after the errors of mit-fehlern.xml, and first among the hints
// of nur-hinweise.xml.
const Finding kOhneHausnummer{"Hinweis", kBetrieb + "/Inlandsadresse[1]/Str[1]", "StrAdr_2",
                              meldung::kStrAdr2};

// Takes the list by value, so the push_back changes a copy and kFehler stays usable for the
// --no-hints row. The hint goes to the end because errors come before hints.
std::vector<Finding> mitHinweis(std::vector<Finding> findings, const Finding& hinweis) {
  findings.push_back(hinweis);
  return findings;
}

// Result code, exit status and the exact findings of each bundled example; the request flags
// choose the rule kinds.
TEST(UenstBeispiele, GiveTheirResultCodeAndExactlyTheirFindings) {
  // Errors decide the code: mit-fehlern.xml gives 610001002 and status 1 with or without its hint.
  // Hints alone give 610001003 but still status 0, and with --no-hints the same file ends in 0
  // VOPA_OK.
  const GoldenRun rows[] = {
      {"gueltig.xml", {}, "UENST-2025-Q2-0001", "0 VOPA_OK", 0, {}},
      {"mit-fehlern.xml",
       {},
       "UENST-2024-Q3-0042",
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       1,
       mitHinweis(kFehler, kOhneHausnummer)},
      {"mit-fehlern.xml",
       {"--no-hints"},
       "UENST-2024-Q3-0042",
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       1,
       kFehler},
      {"nur-hinweise.xml",
       {},
       "UENST-2025-Q1-0317",
       "610001003 VOPA_GLOBAL_HINWEISE",
       0,
       {kOhneHausnummer,
        {"Hinweis", kRoot + "/BMG[1]/BMG_Summe_UE_mit_Aufwand_5[1]", "UENSTAnmeld_BE_1053",
         "Der Steuersatz in Höhe von 5 % kommt nur in Frage, soweit die Übergangsregelung gemäß "
         "§ 12 Abs. 2 bzw. 3 ÜnStG Anwendung findet."},
        {"Hinweis", kRoot + "/SonstigeAngaben[1]/Adressdaten[1]/Auslandsadresse[1]/Str[1]",
         "AuslAdr_2",
         "Es wurden Angaben zu einer Auslandsanschrift gemacht, jedoch fehlen Angaben zur Straße "
         "beziehungsweise Hausnummer."}}},
      {"nur-hinweise.xml", {"--no-hints"}, "UENST-2025-Q1-0317", "0 VOPA_OK", 0, {}},
      {"mit-anhaengen.xml",
       {},
       "UENST-2025-Q2-0002",
       "610001003 VOPA_GLOBAL_HINWEISE",
       0,
       {{"Hinweis", "/Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateibezeichnung[1]", "Anhaenge_9",
         meldung::kAnhaenge9}}},
  };
  // A fatal assertion inside the helper would leave only the helper, so the remaining rows still
  // run.
  for (const GoldenRun& row : rows) expectGoldenRun(kOrdner, row);
}

}  // namespace
}  // namespace vopa::e2e
