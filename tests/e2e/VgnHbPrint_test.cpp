#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/support/HostRun.h"
#include "tests/e2e/support/PrintFixture.h"

// The returns of VGNAnmeldungHB_2 printed through lindmoor-host, the plug-in's embedded template
// and the stand-in print engine, read back with pdftotext.
namespace vopa::e2e {
namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

class VgnHbPrintTest : public PrintFixture {
 protected:
  VgnHbPrintTest() : PrintFixture("vgnanmeldunghb_2") {}
};

// The text from the first line holding `anchor` on, up to the first line holding `end` after it.
std::string section(const std::string& text, const std::string& anchor, const std::string& end) {
  const std::size_t from = text.find(anchor);
  if (from == std::string::npos) return "";
  return text.substr(from, text.find(end, from + anchor.size()) - from);
}

TEST_F(VgnHbPrintTest, ValidReturnPrintsHeaderSumsAndEachScheduleWithItsDevices) {
  const std::string text = printedText("gueltig.xml", "gueltig.pdf");
  for (const char* expected :
       {"Finanzamt: Bremen", "Anmeldungszeitraum: März 2025",
        "Steuerpflichtige(r): Spielhalle am Wall GmbH", "Übermittelt am 10.04.2025 um 09:30:00 Uhr",
        "Anmeldung der Vergnügungssteuer Bremen", "buero@spielhalle-am-wall.de"}) {
    EXPECT_THAT(text, HasSubstr(expected));
  }
  // A telephone number prints as a table row under the column titles.
  EXPECT_THAT(text, ContainsRegex("Telefon 1\\s+Internationale Vorwahl\\s+Vorwahl\\s+"
                                  "Rufnummer\\s+0421\\s+1234567"));
  // The sums on the return, a table of the schedules stated and their total.
  const std::string sums = section(text, "Steuer in EUR", "Gesamtsumme");
  EXPECT_THAT(sums, HasSubstr("Anlage 1"));
  EXPECT_THAT(sums, HasSubstr("26,88"));
  EXPECT_THAT(sums, HasSubstr("800,00"));
  EXPECT_THAT(sums, Not(HasSubstr("Anlage 3")));
  // Schedule A1: one place, its two devices in order, then the schedule's total.
  const std::string a1 = section(text, "Anlage 1: Geldspielgeräte mit Zählwerk", "Anlage 2:");
  for (const char* expected : {"Aufstellort 1", "Am Wall 12, 28195 Bremen", "Gerät 1", "Z-1001",
                               "123,45", "24,69", "Gerät 2", "10,99", "2,19", "26,88"}) {
    EXPECT_THAT(a1, HasSubstr(expected));
  }
  EXPECT_LT(a1.find("Gerät 1"), a1.find("Gerät 2"));
  // Schedule A2: the devices' dates; the schedules not stated are left out.
  const std::string a2 = section(text, "Anlage 2:", "Seite 2 von 2");
  for (const char* expected :
       {"Faulenstraße 3, 28195 Bremen", "01.01.2025", "01.02.2025", "31.03.2025", "800,00"}) {
    EXPECT_THAT(a2, HasSubstr(expected));
  }
  EXPECT_THAT(text, Not(HasSubstr("Anlage 7: Musikautomaten")));
  EXPECT_THAT(text, Not(HasSubstr("Vorschau")));
}

TEST_F(VgnHbPrintTest, PreviewIsMarkedAndTheAttachmentIsListed) {
  const std::string text =
      printedText("mit-anhaengen.xml", "VGN-HB-2025-03-0002.pdf", {"--pdf-by-ticket", "--preview"});
  EXPECT_THAT(text, HasSubstr("*** Vorschau ***"));
  EXPECT_THAT(text, HasSubstr("Diese Vorschau ist kein Ausdruck"));
  const std::string attachments = section(text, "Anhang 1", "Diese Vorschau");
  EXPECT_THAT(attachments, HasSubstr("Geraeteliste Maerz 2025"));
  EXPECT_THAT(attachments, HasSubstr("application/pdf"));
  EXPECT_THAT(section(text, "Rückmeldung gewünscht", "\n"), HasSubstr("Ja"));
}

}  // namespace
}  // namespace vopa::e2e
