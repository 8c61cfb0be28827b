// The notifications of KTTAnzeigeHH_3 printed through lindmoor-host with the embedded template
// and read back with pdftotext.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/support/HostRun.h"
#include "tests/e2e/support/PrintFixture.h"
#include "tests/host/print2/PdfText.h"

namespace vopa::e2e {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
namespace pdf = vopa::print2::testing;

// Prints two of the bundled examples and checks the text read back from each PDF. Each test calls
// printedText once and makes all its checks on that string: for wording that must appear, for
// wording that must not, and, through lineOf, for a value standing on the line of its label. The
// fixture hands this folder name to its base class.
constexpr const char* kFolder = "kttanzeigehh_3";

class KTTAnzeigeHH3PrintTest : public PrintFixture {
 protected:
  KTTAnzeigeHH3PrintTest() : PrintFixture(kFolder) {}
};

TEST_F(KTTAnzeigeHH3PrintTest, ValidNotificationPrintsHeaderEstablishmentOperatorAndReason) {
  const std::string text = printedText("gueltig.xml", "gueltig.pdf");
  for (const char* expected :
       {"gedruckt mit VOPA-Print 43.4.4/Lindmoor 43.4.4",
        "Finanzamt: Hamburg für Verkehrsteuern und Grundbesitz", "Steuernummer: 10/523/84717",
        "Betreiber(in): Hotel Elbblick GmbH", "Übermittelt am 03.03.2025 um 08:15:00 Uhr",
        "Anzeige zur Kultur- und Tourismustaxe Hamburg", "Grund der Anzeige"}) {
    EXPECT_THAT(text, HasSubstr(expected));
  }
  // The establishment's table: one row per value it holds, label and value side by side.
  EXPECT_THAT(text, HasSubstr("Betriebsstätte 1"));
  // Together with the check above, this pins the number of establishments printed to one.
  EXPECT_THAT(text, Not(HasSubstr("Betriebsstätte 2")));
  // The two spaces after a label are part of the text searched for, so the word must be followed
  // by a gap, as before a table's value column.
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"Bezeichnung", "Gästehaus Elbblick"},
      {"Straße  ", "Große Elbstraße"},
      {"Hausnummer  ", "145"},
      {"Postleitzahl  ", "22767"}};
  // A search of the whole text would also accept a value printed beside the wrong label, such as
  // 145 in another row.
  for (const auto& [label, value] : rows) EXPECT_THAT(pdf::lineOf(text, label), HasSubstr(value));
  EXPECT_THAT(text, Not(HasSubstr("Namensfortsetzung")));
  // The operator with the first of its telephone numbers.
  for (const char* expected : {"Elbchaussee", "22763", "Hamburg", "Telefon 1", "8899100",
                               "buchhaltung@hotel-elbblick.de"}) {
    EXPECT_THAT(text, HasSubstr(expected));
  }
  EXPECT_THAT(text, Not(HasSubstr("Telefon 2")));
  EXPECT_THAT(pdf::lineOf(text, "Beginn der Tätigkeit am"), HasSubstr("01.03.2025"));
  // The start of the activity is the reason expected above, so the wording of the other reasons
  // must be missing, as must an attachment entry.
  for (const char* absent : {"Ende der Tätigkeit", "Wechsel der Betreiberin", "Verlegung",
                             "Anlage 1", "Vorschau", "Nicht für das Finanzamt bestimmt"}) {
    EXPECT_THAT(text, Not(HasSubstr(absent)));
  }
}

TEST_F(KTTAnzeigeHH3PrintTest, AttachmentsAreListedWithTheirNameAndType) {
  const std::string text = printedText("mit-anhaengen.xml", "mit-anhaengen.pdf");
  EXPECT_THAT(text, HasSubstr("Anlage 1"));
  EXPECT_THAT(text, Not(HasSubstr("Anlage 2")));
  // The type must stand on the line of the attachment's name, not just somewhere in the PDF.
  EXPECT_THAT(pdf::lineOf(text, "Pachtvertrag Gästehaus Elbblick"), HasSubstr("application/pdf"));
  EXPECT_THAT(pdf::lineOf(text, "Rückmeldung gewünscht"), HasSubstr("Ja"));
}

}  // namespace
}  // namespace vopa::e2e
