// The notifications of VGNAnzeigeHH_3 printed through lindmoor-host with the embedded template
// and read back with pdftotext.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/support/HostRun.h"
#include "tests/e2e/support/PrintFixture.h"
#include "tests/host/print2/PdfText.h"

namespace vopa::e2e {
namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;
namespace pdf = vopa::print2::testing;

class VGNAnzeigeHH3PrintTest : public PrintFixture {
 protected:
  VGNAnzeigeHH3PrintTest() : PrintFixture("vgnanzeigehh_3") {}
};

// The header carries the tax number the preparation formats from the dataset's own field.
TEST_F(VGNAnzeigeHH3PrintTest, ValidNotificationPrintsHeaderPartiesSignatureAndDevices) {
  const std::string text = printedText("gueltig.xml", "gueltig.pdf");
  for (const char* expected :
       {"gedruckt mit VOPA-Print 43.4.4/Lindmoor 43.4.4",
        "Finanzamt: Hamburg für Verkehrsteuern und Grundbesitz", "Steuernummer: 10/523/84717",
        "Anzeigeverpflichtete(r): Spielhalle Reeperbahn GmbH",
        "Übermittelt am 05.03.2025 um 09:15:00 Uhr", "Anzeigeverpflichtete(r)", "Aufsteller(in)",
        "Unterschrift", "Spielgeräte, Abschnitt 1",
        "Angaben zu den Spielgeräten am Aufstellort 1"}) {
    EXPECT_THAT(text, HasSubstr(expected));
  }
  // A telephone number prints as a table row under the column titles.
  EXPECT_THAT(text, ContainsRegex("Telefon 1\\s+Internationale Vorwahl\\s+Vorwahl\\s+"
                                  "Rufnummer\\s+\\+49\\s+40\\s+3191234"));
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"Laufende Nummer der Anzeige", "4"},
      {"Betriebsstättenfinanzamt  ", "Hamburg-Mitte"},
      {"Anzeige als Aufsteller(in)", "Ja"},
      {"Anschrift des Aufstellorts", "Reeperbahn 36"},
      {"Bezeichnung  ", "Merkur Disc"},
      {"Erste Aufstellung  ", "Ja"},
      {"Aufstellungstag", "01.03.2025"},
      {"Gesamtbestand (neu)", "12"},
      // The approval number prints as written, without the thousands separator of a count.
      {"Zulassungsnummer  ", "4711"}};
  for (const auto& [label, value] : rows) EXPECT_THAT(pdf::lineOf(text, label), HasSubstr(value));
  // One table per device of the entry; nothing of the empty second section or the attachments.
  EXPECT_THAT(text, HasSubstr("Gerät 2"));
  EXPECT_THAT(text, HasSubstr("Novo Star"));
  for (const char* absent :
       {"Gerät 3", "Aufstellort 2", "Spielgeräte, Abschnitt 2", "Testfinanzamt",
        "Anlage 1", "Vorschau", "Nicht für das Finanzamt bestimmt"}) {
    EXPECT_THAT(text, Not(HasSubstr(absent)));
  }
}

TEST_F(VGNAnzeigeHH3PrintTest, AttachmentsAreListedWithTheirNameAndType) {
  const std::string text = printedText("mit-anhaengen.xml", "mit-anhaengen.pdf");
  EXPECT_THAT(text, HasSubstr("Anlage 1"));
  EXPECT_THAT(text, Not(HasSubstr("Anlage 2")));
  EXPECT_THAT(pdf::lineOf(text, "Aufstellvertrag Merkur Disc"), HasSubstr("application/pdf"));
  EXPECT_THAT(pdf::lineOf(text, "Rückmeldung gewünscht"), HasSubstr("Ja"));
}

}  // namespace
}  // namespace vopa::e2e
