// The returns of VGNAnmeldungBE_2 printed through lindmoor-host with the embedded template and
// read back with pdftotext.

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

// Prints two example returns and searches the text of the PDF for headings, table rows and column
// titles, and for text that must not appear. A last test reads the template file directly and
// needs no print run. The fixture gets the dataset once in its constructor, so the tests name only
// the example, the PDF and extra flags.
class VGNAnmeldungBEPrintTest : public PrintFixture {
 protected:
  VGNAnmeldungBEPrintTest() : PrintFixture("vgnanmeldungbe_2") {}
};

TEST_F(VGNAnmeldungBEPrintTest, ValidReturnPrintsItsHeaderDevicesStocksAndComputation) {
  const std::string text = printedText("gueltig.xml", "gueltig.pdf");
  for (const char* expected :
       {"Finanzamt: Wedding", "Steuernummer: 23/123/45689",
        "Steuerpflichtige(r): Spielhalle am Leopoldplatz GmbH",
        "Anmeldung der Vergnügungsteuer Berlin", "Geldgewinnspielautomaten (Gerätekategorie G)",
        "Gerät 3", "Gerätebestandsentwicklung U und W", "Berechnung der Vergnügungsteuer W",
        "buchhaltung@leopoldplatz.de"}) {
    EXPECT_THAT(text, HasSubstr(expected));
  }
  // A telephone number prints as a table row under the column titles.
  EXPECT_THAT(text, ContainsRegex("Telefon 1\\s+Internationale Vorwahl\\s+Vorwahl\\s+"
                                  "Rufnummer\\s+030\\s+4567890"));
  // Rows are found by label alone, without a heading, so each label has to identify its row by
  // itself. The sums 717,75 and 460,17 make 1.177,92; the total of 1.484,70 therefore includes
  // another 306,78 that no row here checks.
  const std::vector<std::pair<std::string, std::vector<std::string>>> rows = {
      {"Kalenderjahr", {"2025"}}, {"Positiver Saldo 1 (EUR)", {"1.250,40"}},
      {"G 3 (EUR)", {"400,01"}},  {"Summe G", {"717,75"}},
      {"Summe U", {"460,17"}},    {"Vergnügungsteuer (EUR)", {"1.484,70"}},
  };
  for (const auto& [label, values] : rows) {
    const std::string line = pdf::lineOf(text, label);
    // Shows the whole printed text on failure, since a missing label may only be worded or broken
    // differently there.
    ASSERT_FALSE(line.empty()) << "no line " << label << " in\n" << text;
    for (const std::string& value : values) EXPECT_THAT(line, HasSubstr(value)) << line;
  }
  // The stock and computation tables give each column title room for the whole word.
  for (const char* title : {"Gerätekategorie\\s+Anfangsbestand\\s", "Endbestand\\s",
                            "Bemessungsgrundlage\\s+Steuersatz\\s"}) {
    // The white space required after each title makes the match fail when a word is split or runs
    // into its neighbour.
    EXPECT_THAT(text, ContainsRegex(title));
  }
  // "Vorschau" belongs in this list because the run has no --preview flag; the preview test below
  // expects that very word.
  for (const char* absent : {"Testfinanzamt", "Angaben zur mitwirkenden Person", "Anlage 1",
                             "Vorschau", "Nicht für das Finanzamt bestimmt"}) {
    EXPECT_THAT(text, Not(HasSubstr(absent)));
  }
}

TEST_F(VGNAnmeldungBEPrintTest, TheCorrectedReturnListsItsAttachment) {
  const std::string text = printedText("nur-hinweise.xml", "nur-hinweise.pdf");
  EXPECT_THAT(pdf::lineOf(text, "Berichtigte Anmeldung"), HasSubstr("Ja"));
  EXPECT_THAT(text, HasSubstr("Anlage 1"));
  // Together with the line before, this pins the number of listed attachments to one.
  EXPECT_THAT(text, Not(HasSubstr("Anlage 2")));
  EXPECT_THAT(pdf::lineOf(text, "Rückmeldung gewünscht"), HasSubstr("Ja"));
}

TEST_F(VGNAnmeldungBEPrintTest, PreviewIsMarkedAndSaysItIsNoPrintOfTheReturn) {
  const std::string text = printedText("gueltig.xml", "gueltig.pdf", {"--preview"});
  EXPECT_THAT(text, HasSubstr("*** Vorschau ***"));
  EXPECT_THAT(text, HasSubstr("Diese Vorschau ist kein Ausdruck der übermittelten Anmeldung."));
}

// The template is the one the registration announces for the dataset.
TEST(VGNAnmeldungBEPrintTemplate, IsNamedAndVersionedAsRegistered) {
  // Reads the template from the source tree, not from the host, so this checks the file and not
  // the embedded copy.
  const std::string file = readFile(std::string(LM_SOURCE_DIR) +
                                    "/resources/vgnanmeldungbe_2/print/2_vgnanmeldungbe.xml");
  // Name and version are matched as one piece of text, so a new version number, or even a
  // different order of the attributes, has to be followed here.
  EXPECT_THAT(file, HasSubstr("<vopaprint name=\"2_vgnanmeldungbe.xml\" version=\"5.2\">"));
}

}  // namespace
}  // namespace vopa::e2e
