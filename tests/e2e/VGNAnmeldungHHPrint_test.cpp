// The returns of VGNAnmeldungHH_2 printed through lindmoor-host with the embedded template and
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

// Prints bundled returns to PDF through the host and searches the text read back from them. The
// fixture is bound to the dataset's folder, so a test names just the example, the output file and,
// where needed, extra flags. Labels are used to find a printed line, and the values are then
// expected on that same line. The last test prints nothing and reads the template file directly.
class VGNAnmeldungHHPrintTest : public PrintFixture {
 protected:
  VGNAnmeldungHHPrintTest() : PrintFixture("vgnanmeldunghh_2") {}
};

TEST_F(VGNAnmeldungHHPrintTest, ValidReturnPrintsHeaderPeriodPersonAndTheTaxTable) {
  const std::string text = printedText("gueltig.xml", "gueltig.pdf");
  // The period is expected twice: with a colon in the header, and as a heading with the month on
  // the line below it. The line breaks in the second string keep the header from satisfying it.
  for (const char* expected :
       {"gedruckt mit VOPA-Print 43.4.4/Lindmoor 43.4.4",
        "Finanzamt: Hamburg für Verkehrsteuern und Grundbesitz", "Steuernummer: 10/523/84717",
        "Anmeldungszeitraum: März 2025", "Steuerpflichtige(r): Spielhalle Elbblick GmbH",
        "Übermittelt am 10.04.2025 um 09:15:00 Uhr", "Anmeldung der Spielvergnügungsteuer Hamburg",
        "Anmeldungszeitraum\nMärz 2025\n", "Persönliche Angaben", "Berechnung der Steuer", "Telefon 1",
        "buchhaltung@spielhalle-elbblick.de"}) {
    EXPECT_THAT(text, HasSubstr(expected));
  }
  // A telephone number prints as a table row under the column titles.
  EXPECT_THAT(text, ContainsRegex("Telefon 1\\s+Internationale Vorwahl\\s+Vorwahl\\s+"
                                  "Rufnummer\\s+\\+49\\s+40\\s+3171234"));
  // Two spaces after a label such as "Summe" require the gap before the next column, so running
  // text with the same word does not match. The amounts belong together: 5 % of 1.234,56 is 61,728
  // and prints as 61,72, cut and not rounded; 3 devices at 80 EUR give 240,00; the sum is 301,72.
  const std::vector<std::pair<std::string, std::vector<std::string>>> rows = {
      {"Art der Anmeldung", {"erstmalige Anmeldung"}},
      {"Firma  ", {"Spielhalle Elbblick GmbH"}},
      {"Straße", {"Reeperbahn"}},
      {"Postleitzahl", {"20359"}},
      {"Kategorie 1 (5 %)", {"1.234,56", "2", "61,72"}},
      {"Kategorie 2 (80 EUR)", {"3", "240,00"}},
      {"Summe  ", {"301,72"}},
      {"Die Angaben sind vollständig", {"Ja"}},
  };
  for (const auto& [label, values] : rows) {
    const std::string line = pdf::lineOf(text, label);
    // Ends the test at a missing label and shows the whole text, instead of reporting each value
    // as missing from an empty line.
    ASSERT_FALSE(line.empty()) << "no line " << label << " in\n" << text;
    for (const std::string& value : values) EXPECT_THAT(line, HasSubstr(value)) << line;
  }
  // The categories without values print no row.
  for (const char* absent : {"Kategorie 3", "Kategorie 4", "Telefon 2", "Testfinanzamt", "Anlage 1",
                             "Vorschau", "Nicht für das Finanzamt bestimmt"}) {
    EXPECT_THAT(text, Not(HasSubstr(absent)));
  }
}

TEST_F(VGNAnmeldungHHPrintTest, AttachmentsAreListedWithTheirNameAndType) {
  const std::string text = printedText("mit-anhaengen.xml", "mit-anhaengen.pdf");
  EXPECT_THAT(text, HasSubstr("Anlage 1"));
  // Together with the line above, this pins the number of listed attachments to one.
  EXPECT_THAT(text, Not(HasSubstr("Anlage 2")));
  EXPECT_THAT(pdf::lineOf(text, "Geraeteliste Maerz 2025"), HasSubstr("application/pdf"));
  EXPECT_THAT(pdf::lineOf(text, "Rückmeldung gewünscht"), HasSubstr("Ja"));
}

TEST_F(VGNAnmeldungHHPrintTest, PreviewIsMarkedAndSaysItIsNoPrintOfTheReturn) {
  // The same example without the flag must not contain "Vorschau", as the first test checks, so
  // the mark is tied to --preview.
  const std::string text = printedText("gueltig.xml", "gueltig.pdf", {"--preview"});
  EXPECT_THAT(text, HasSubstr("*** Vorschau ***"));
  EXPECT_THAT(text, HasSubstr("Diese Vorschau ist kein Ausdruck der übermittelten Anmeldung."));
}

// The template is the one the registration announces for the dataset.
TEST(VGNAnmeldungHHPrintTemplate, IsNamedAndVersionedAsRegistered) {
  const std::string file = readFile(std::string(LM_SOURCE_DIR) +
                                    "/resources/vgnanmeldunghh_2/print/2_vgnanmeldunghh.xml");
  // Name and version are matched as one piece of the opening tag, so a new template version, or
  // even another attribute order, needs a change here too.
  EXPECT_THAT(file, HasSubstr("<vopaprint name=\"2_vgnanmeldunghh.xml\" version=\"2.3\">"));
}

}  // namespace
}  // namespace vopa::e2e
