// The bundled transfer documents of WTBAnmeldungHB_2, run through lindmoor-host as a user runs
// them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/comp/vopaixu2/support/SchemaTestSupport.h"
#include "tests/e2e/support/HostRun.h"
#include "tests/e2e/support/KttMeldungen.h"

namespace vopa::e2e {
namespace {

constexpr const char* kFolder = "wtbanmeldunghb_2";
constexpr const char* kExamples[] = {"gueltig.xml", "mit-fehlern.xml", "nur-hinweise.xml",
                                     "mit-anhaengen.xml"};

// Asks the host for the schema texts first and keys each by its URI, then validates the bundled
// documents against that map. The examples are not processed here, so this test covers their
// structure, while the golden test further down covers the findings.
TEST(WtbExamples, AreValidTransfersOfTheServedSchemas) {
  vopa::ixu2::testing::SchemaTexts schemas;
  for (const char* uri :
       {"vopa://th11/kalvor11_WTBAnmeldungHB_2_extern.xsd", "vopa://WTBAnmeldungHB-2.xsd",
        "vopa://WTBAnmeldungHB-2-Nutzdaten.xsd", "vopa://Anhaenge-simple-3.xsd"}) {
    // runHost merges standard error into the output, so what is stored below is everything the run
    // printed. A nonzero status names the URI in the failure.
    const HostRun run = runHost({"--dataset", "WTBAnmeldungHB_2", "schema", uri});
    EXPECT_EQ(run.status, 0) << uri;
    schemas[uri] = run.output;
  }
  // The header schema is not asked of the host; its text comes from the test support and has to be
  // in the map before the first validation.
  schemas["vopa://th11/kalvor11_header.xsd"] = vopa::ixu2::testing::hostHeaderStandIn();
  for (const char* example : kExamples) {
    SCOPED_TRACE(example);
    const std::string document = readFile(examplePath(kFolder, example));
    // readFile answers an empty string for a file it cannot open, so this tells a missing example
    // from an invalid one.
    ASSERT_FALSE(document.empty());
    // Comparing with an empty list, rather than asking whether the list is empty, makes a failure
    // print the strings that came back.
    EXPECT_EQ(vopa::ixu2::testing::validateWithSchema(
                  schemas, "vopa://th11/kalvor11_WTBAnmeldungHB_2_extern.xsd", document),
              std::vector<std::string>{});
  }
}

// These strings are built at start-up in the order they are defined, so kReturn must stand before
// kAddress, and both before the finding lists that extend them. kAddress becomes
// "/WTBAnmeldungHB[1]/Persoenliche_Angaben[1]/Adressangaben[1]".
const std::string kReturn = "/WTBAnmeldungHB[1]";
const std::string kAddress = kReturn + "/Persoenliche_Angaben[1]/Adressangaben[1]";
const std::string kSites = "/WTBAnmeldungHBA1[1]";

// The findings of mit-fehlern.xml in the order of the host list: the document-level rules, then
// those of the return and of its annex.
const std::vector<Finding> kErrors = {
    {"Fehler", kReturn + "/Besteuerungszeitraum[1]/Zeitraum[1]", "WTBAnmeld_HB_1002",
     "Bitte tragen Sie den Monat und das Jahr ein."},
    {"Fehler", kReturn + "/Anmeldung[1]/Anzahl_Bildschirme[1]", "WTBAnmeld_HB_1301",
     "Die Anzahl der Bildschirme auf der Anlage stimmt nicht mit der Anzahl der Bildschirme hier "
     "überein."},
    {"Fehler", kReturn + "/Anmeldung[1]/Wettbuerosteuer[1]", "WTBAnmeld_HB_1302",
     "Die zu entrichtende Wettbürosteuer muss mit der Summe der Eintragungen der Anlage "
     "übereinstimmen."},
    {"Fehler", kReturn + "/Besteuerungszeitraum[1]/Steuernummer[1]", "WTBAnmeld_HB_1010",
     "Es ist nur eine Abgabe mit einer Steuernummer vom Finanzamt Bremen möglich."},
    {"Fehler", kAddress + "/AnredeId[1]", "KT_A_NNNAT_001", "Bitte geben Sie Vorname und Name an."},
};
// Kept apart from kErrors because, with hints on, the hint on the house number stands between the
// two groups.
const std::vector<Finding> kSiteErrors = {
    {"Fehler", kSites + "/Aufstellorte[2]/Anschrift[1]", "WTBAnmeld_HB_1005",
     "Bitte geben Sie die Anschrift des Aufstellorts an."},
    {"Fehler", kSites + "/Aufstellorte[2]/Wettbuerosteuer[1]", "WTBAnmeld_HB_1303",
     "Die Summe der Wettbürosteuer stimmt nicht mit dem errechneten Wert überein."},
};
const Finding kNoHouseNumber{"Hinweis", kAddress + "/Inlandsadresse[1]/Str[1]", "StrAdr_2",
                             meldung::kStrAdr2};

// Takes the first list by value and grows that copy, so the shared constants stay unchanged for
// the next row.
std::vector<Finding> joined(std::vector<Finding> first, const std::vector<Finding>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Result code, exit status and the exact findings of each bundled example; the request flags
// choose the rule kinds.
TEST(WtbExamples, GiveTheirResultCodeAndExactlyTheirFindings) {
  // With hints, mit-fehlern.xml gives 5 + 1 + 2 = 8 findings; with --no-hints it gives 7 under the
  // same code and exit status. For nur-hinweise.xml the flag removes the single finding, and the
  // code changes from VOPA_GLOBAL_HINWEISE to VOPA_OK. Hints alone leave the exit status at 0.
  const GoldenRun rows[] = {
      {"gueltig.xml", {}, "WTB-2025-05-0001", "0 VOPA_OK", 0, {}},
      {"mit-fehlern.xml",
       {},
       "WTB-2025-04-0042",
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       1,
       joined(joined(kErrors, {kNoHouseNumber}), kSiteErrors)},
      {"mit-fehlern.xml",
       {"--no-hints"},
       "WTB-2025-04-0042",
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       1,
       joined(kErrors, kSiteErrors)},
      {"nur-hinweise.xml",
       {},
       "WTB-2025-06-0317",
       "610001003 VOPA_GLOBAL_HINWEISE",
       0,
       {kNoHouseNumber}},
      {"nur-hinweise.xml", {"--no-hints"}, "WTB-2025-06-0317", "0 VOPA_OK", 0, {}},
      {"mit-anhaengen.xml",
       {},
       "WTB-2025-05-0002",
       "610001003 VOPA_GLOBAL_HINWEISE",
       0,
       {{"Hinweis", "/Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateibezeichnung[1]", "Anhaenge_9",
         meldung::kAnhaenge9}}},
  };
  for (const GoldenRun& row : rows) expectGoldenRun(kFolder, row);
}

}  // namespace
}  // namespace vopa::e2e
