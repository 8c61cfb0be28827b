// The bundled transfer documents of VGNAnmeldungHB_2, run through lindmoor-host as a user runs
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

// Checks the bundled returns of one dataset against the served schemas and against exact host
// results. The faulty return raises errors and a hint in one run, and the hint stands between two
// groups of errors in the host's list. The errors are therefore kept in two lists, which a helper
// joins with or without the hint. The run table uses these joined lists to show what a request
// flag leaves over.
constexpr const char* kFolder = "vgnanmeldunghb_2";
constexpr const char* kExamples[] = {"gueltig.xml", "mit-fehlern.xml", "nur-hinweise.xml",
                                     "mit-anhaengen.xml"};

TEST(VgnHbExamples, AreValidTransfersOfTheServedSchemas) {
  expectValidAgainstServedSchemas("VGNAnmeldungHB_2", kFolder,
                                  {kExamples, kExamples + std::size(kExamples)});
}

const std::string kRoot = "/VGNAnmeldungHB[1]";
// The street field to which the address hint is attached. It reads the root prefix while the
// program starts, so it has to stay below it.
const std::string kStreet =
    kRoot + "/Persoenliche_Angaben[1]/NichtNurNatuerlichePerson[1]/Inlandsadresse[1]/Str[1]";
// One place entry breaks two rules, the missing date and the missing address, so both findings
// carry this same path.
const std::string kA3Place = "/VGNAnmeldungHBA3[1]/GSG_ohne_Zaehlwerk_sonstig[1]/Aufstellort[1]";

// The errors of mit-fehlern.xml in the order of the host list.
const std::vector<Finding> kErrors = {
    {"Fehler", kRoot + "/TestFA[1]", "VGNAnmeld_HB_1053_vopa", "Bitte geben Sie das Finanzamt an."},
    {"Fehler", kRoot + "/Besteuerungszeitraum[1]/Angabe[1]", "VGNAnmeld_HB_1002",
     "Bitte tragen Sie den Monat und das Jahr ein."},
    {"Fehler", "/VGNAnmeldungHBA2[1]/Gesamtsumme[1]/Vergnuegungssteuer_Summe_A2[1]",
     "VGNAnmeld_HB_1312", "Die Summe der Einzelangaben entspricht nicht der Gesamtsumme."},
    {"Fehler", kRoot + "/Besteuerungszeitraum[1]/Steuernummer[1]", "VGNAnmeld_HB_1055",
     "Es ist nur eine Abgabe mit einer Steuernummer vom Finanzamt Bremen möglich."},
    {"Fehler", kRoot + "/Anmeldung[1]/Vergnuegungssteuer[1]/Gesamt[1]", "VGNAnmeld_HB_1308",
     "Die Summe der Vergnügungssteuer stimmt nicht mit den Einzelangaben überein."},
};
// Errors in the schedules that the host lists after the address hint. Here too the index matters:
// the wrong tax and the reversed dates are each on the second device.
const std::vector<Finding> kScheduleErrors = {
    {"Fehler", "/VGNAnmeldungHBA1[1]/GSG_mit_Zaehlwerk[1]/Geraet[2]/Vergnuegungssteuer_Geraet[1]",
     "VGNAnmeld_HB_1310", "Die Vergnügungssteuer je Gerät wurde nicht korrekt berechnet."},
    {"Fehler", "/VGNAnmeldungHBA2[1]/GSG_ohne_Zaehlwerk[1]/Geraet[2]/Aufstellung[1]",
     "VGNAnmeld_HB_1029",
     "Das Datum der Herausnahme kann nicht vor dem Datum der Aufstellung liegen."},
    {"Fehler", kA3Place, "VGNAnmeld_HB_1006",
     "Bitte machen Sie Angaben zum Datum der Aufstellung."},
    {"Fehler", kA3Place, "VGNAnmeld_HB_1048", "Bitte geben Sie die Anschrift des Aufstellorts an."},
};
// Expected from two examples, so it is kept apart from the error lists: alone for the hint
// example, and in the middle of the list for the faulty one.
const Finding kWithoutHouseNumber{"Hinweis", kStreet, "StrAdr_2", meldung::kStrAdr2};

// Takes the first list by value and appends to that copy, so the shared constants stay unchanged
// and calls can be nested. The inner call gives 5 errors and the hint, the outer one adds the 4
// schedule errors, 10 findings in all. With --no-hints the two error lists are joined directly,
// which gives 9.
std::vector<Finding> joined(std::vector<Finding> first, const std::vector<Finding>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Result code, exit status and the exact findings of each bundled example; the request flags
// choose the rule kinds.
TEST(VgnHbExamples, GiveTheirResultCodeAndExactlyTheirFindings) {
  // Turning hints off removes one finding from the faulty return but keeps its error code and
  // status 1. The same flag turns the hint example into VOPA_OK.
  const GoldenRun rows[] = {
      {"gueltig.xml", {}, "VGN-HB-2025-03-0001", "0 VOPA_OK", 0, {}},
      {"mit-fehlern.xml",
       {},
       "VGN-HB-2025-04-0007",
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       1,
       joined(joined(kErrors, {kWithoutHouseNumber}), kScheduleErrors)},
      {"mit-fehlern.xml",
       {"--no-hints"},
       "VGN-HB-2025-04-0007",
       "610001002 VOPA_GLOBAL_PRUEF_FEHLER",
       1,
       joined(kErrors, kScheduleErrors)},
      {"nur-hinweise.xml",
       {},
       "VGN-HB-2025-05-0012",
       "610001003 VOPA_GLOBAL_HINWEISE",
       0,
       {kWithoutHouseNumber}},
      {"nur-hinweise.xml", {"--no-hints"}, "VGN-HB-2025-05-0012", "0 VOPA_OK", 0, {}},
      {"mit-anhaengen.xml",
       {},
       "VGN-HB-2025-03-0002",
       "610001003 VOPA_GLOBAL_HINWEISE",
       0,
       {{"Hinweis", "/Anhaenge[1]/Anhaenge[1]/Anhang[1]/Dateibezeichnung[1]", "Anhaenge_9",
         meldung::kAnhaenge9}}},
  };
  for (const GoldenRun& row : rows) expectGoldenRun(kFolder, row);
}

}  // namespace
}  // namespace vopa::e2e
