/*
 * Checks printed returns by the words found in their text, not by their layout. The fixture is
 * given the example folder once, and each test then turns one bundled document into text and
 * searches it. The first test covers a plain return with two sites, the second a preview with an
 * attachment. Where a value has to belong to a certain row, the search is narrowed to one line by
 * section and label.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/support/HostRun.h"
#include "tests/e2e/support/PrintFixture.h"

// The returns of WTBAnmeldungHB_2 printed through lindmoor-host, the plug-in's embedded template
// and the stand-in print engine, read back with pdftotext.
namespace vopa::e2e {
namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;
using ::testing::Not;

class WtbPrintTest : public PrintFixture {
 protected:
  WtbPrintTest() : PrintFixture("wtbanmeldunghb_2") {}
};

TEST_F(WtbPrintTest, ValidReturnPrintsItsHeaderFiguresAndSites) {
  const std::string text = printedText("gueltig.xml", "gueltig.pdf");
  for (const char* expected :
       {"Finanzamt: Bremen", "Steuernummer: 60 123 45672", "Anmeldungszeitraum: Mai 2025",
        "Steuerpflichtige(r): Wettstube Weser GmbH", "Übermittelt am 10.06.2025 um 09:15:00 Uhr",
        "Anmeldung der Wettbürosteuer Bremen", "Persönliche Angaben",
        "Am Wall", "buchhaltung@wettstube-weser.de", "Anlage A1: Aufstellorte"}) {
    EXPECT_THAT(text, HasSubstr(expected));
  }
  // A telephone number prints as a table row under the column titles.
  EXPECT_THAT(text, ContainsRegex("Telefon 1\\s+Internationale Vorwahl\\s+Vorwahl\\s+"
                                  "Rufnummer\\s+0421\\s+3344556"));
  // The figures agree with each other: the sites have 3 + 4 = 7 screens and 180 + 240 = 420 EUR,
  // which is 60 EUR a screen. A change to gueltig.xml has to keep these rows in step.
  const struct {
    const char* section;
    const char* label;
    std::vector<std::string> values;
  } rows[] = {
      {"Bildschirme und Wettbürosteuer", "Anzahl der Bildschirme", {"7"}},
      {"Bildschirme und Wettbürosteuer", "Wettbürosteuer (EUR)", {"420"}},
      {"Aufstellort 1", "Am Wall 12, 28195 Bremen", {"3", "180"}},
      {"Aufstellort 2", "Vor dem Steintor 40, 28203 Bremen", {"4", "240"}},
  };
  for (const auto& row : rows) {
    const std::string line = lineAfter(text, row.section, row.label);
    // Stops here when the row is not found, so the value checks below do not add failures that say
    // less.
    ASSERT_FALSE(line.empty()) << row.section << " / " << row.label;
    for (const std::string& value : row.values) {
      EXPECT_THAT(line, HasSubstr(value)) << row.section << " / " << row.label;
    }
  }
  // The example has two sites and is neither a correction nor a preview, so these headings must be
  // absent. The next test expects the preview mark and an attachment section, which shows that the
  // words do print when they apply.
  EXPECT_THAT(text, Not(HasSubstr("Aufstellort 3")));
  EXPECT_THAT(text, Not(HasSubstr("Berichtigte Anmeldung")));
  EXPECT_THAT(text, Not(HasSubstr("Anlage 1")));
  EXPECT_THAT(text, Not(HasSubstr("Vorschau")));
}

TEST_F(WtbPrintTest, PreviewIsMarkedAndTheAttachmentIsListed) {
  // The PDF name is the ticket of this example with .pdf added, to match --pdf-by-ticket; the test
  // above uses a name of its own.
  const std::string text =
      printedText("mit-anhaengen.xml", "WTB-2025-05-0002.pdf", {"--pdf-by-ticket", "--preview"});
  EXPECT_THAT(text, HasSubstr("*** Vorschau ***"));
  EXPECT_THAT(text, HasSubstr("Diese Vorschau ist kein Ausdruck"));
  EXPECT_THAT(lineAfter(text, "Anlage 1", "Bezeichnung"),
              HasSubstr("Mietvertrag Vor dem Steintor 40"));
  EXPECT_THAT(lineAfter(text, "Anlagen", "Rückmeldung gewünscht"), HasSubstr("Ja"));
}

}  // namespace
}  // namespace vopa::e2e
