// The bundled notifications of UENSTAnzeigeBE_3 printed through lindmoor-host with the plug-in's
// embedded template, and read back with pdftotext.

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

const char* const kDataset = "uenstanzeigebe_3";

class UenstAnzeigePrintTest : public PrintFixture {
 protected:
  UenstAnzeigePrintTest() : PrintFixture(kDataset) {}
};

// A row of the printed text: the label that starts it and the values that follow on its line.
struct PrintedRow {
  const char* label;
  std::vector<const char*> values;
};

void expectRows(const std::string& text, const std::vector<PrintedRow>& rows) {
  for (const PrintedRow& row : rows) {
    const std::string line = pdf::lineOf(text, row.label);
    ASSERT_FALSE(line.empty()) << "no line " << row.label << " in\n" << text;
    for (const char* value : row.values) EXPECT_THAT(line, HasSubstr(value)) << line;
  }
}

TEST_F(UenstAnzeigePrintTest, ValidNotificationPrintsHeaderOperatorPeriodAndTables) {
  const std::string text = printedText("gueltig.xml", "gueltig.pdf");
  // The header on every page: the tax office, the tax number in display form, the operator.
  std::vector<std::string> pages;
  for (std::size_t at = 0, next; at < text.size(); at = next + 1) {
    next = text.find('\f', at);
    if (next == std::string::npos) next = text.size();
    if (text.find_first_not_of(" \n", at) < next) pages.push_back(text.substr(at, next - at));
  }
  ASSERT_EQ(pages.size(), 2u) << text;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    for (const char* expected :
         {"gedruckt mit VOPA-Print 43.4.4/Lindmoor 43.4.4", "Finanzamt: Marzahn-Hellersdorf",
          "Steuernummer: 33/123/45679", "Betreiber(in): Pension am Biesdorfer Schloss GmbH",
          "Übermittelt am 14.02.2025 um 09:30:00 Uhr"}) {
      EXPECT_THAT(pages[i], HasSubstr(expected)) << "page " << i + 1;
    }
    EXPECT_THAT(pages[i], HasSubstr("Seite " + std::to_string(i + 1) + " von 2"));
  }
  EXPECT_THAT(text, Not(HasSubstr("1133012345679")));
  expectRows(text, {
                       {"Steuernummer  ", {"33/123/45679"}},
                       {"Finanzamt  ", {"Marzahn-Hellersdorf"}},
                       {"Firma  ", {"Pension am Biesdorfer Schloss GmbH"}},
                       {"E-Mail  ", {"empfang@pension-biesdorf.de"}},
                       {"Steuerlich beraten", {"Ja"}},
                       {"Vorname", {"Katrin"}},
                       {"Name  ", {"Lehmann"}},
                       {"Straße  ", {"Alt-Biesdorf"}},
                       {"IBAN", {"DE02120300000000202051"}},
                       {"Beginn am", {"01.04.2025"}},
                   });
  // The telephone numbers, a repeated group, as a table under the operator.
  EXPECT_THAT(text, HasSubstr("Telefon 1"));
  EXPECT_THAT(text, Not(HasSubstr("Telefon 2")));
  expectRows(text, {{"+49", {"30", "5143300"}}});
  // The tax period: only the chosen row, with the beds.
  EXPECT_THAT(text, HasSubstr("Besteuerungszeitraum"));
  expectRows(text, {{"Kalendermonat", {"Ja"}}, {"Anzahl der Betten", {"18"}}});
  EXPECT_THAT(text, Not(HasSubstr("Kalendervierteljahr")));
  EXPECT_THAT(text, Not(HasSubstr("Empfangsvollmacht")));
  EXPECT_THAT(text, Not(HasSubstr("Anlagen")));
  EXPECT_THAT(text, Not(HasSubstr("Vorschau")));
}

TEST_F(UenstAnzeigePrintTest, AttachmentsPrintAsATableOfTheirOwn) {
  const std::string text =
      printedText("mit-anhaengen.xml", "UENST-ANZ-2025-0008.pdf", {"--pdf-by-ticket"});
  EXPECT_THAT(text, HasSubstr("Anlagen"));
  EXPECT_THAT(text, HasSubstr("Anlage 1"));
  EXPECT_THAT(text, Not(HasSubstr("Anlage 2")));
  expectRows(text, {{"Gewerbeanmeldung Pension", {"application/pdf", "218"}},
                    {"Rückmeldung gewünscht", {"Ja"}},
                    {"E-Mail für die Rückmeldung", {"empfang@pension-biesdorf.de"}}});
  // Outside the reply request's block the page's "jaWert" still holds.
  expectRows(text, {{"Steuerlich beraten", {"Ja"}}});
}

TEST_F(UenstAnzeigePrintTest, PreviewIsMarkedAndSaysItIsNoPrintOfTheNotification) {
  const std::string text = printedText("gueltig.xml", "gueltig.pdf", {"--preview"});
  EXPECT_THAT(text, HasSubstr("*** Vorschau ***"));
  EXPECT_THAT(text, HasSubstr("Diese Vorschau ist kein Ausdruck der übermittelten Anzeige."));
}

// The template is the one the registration announces for the dataset.
TEST(UenstAnzeigePrintTemplate, IsNamedAndVersionedAsRegistered) {
  const std::string file = readFile(std::string(LM_SOURCE_DIR) +
                                    "/resources/uenstanzeigebe_3/print/3_uenstanzeigebe.xml");
  EXPECT_THAT(file, HasSubstr("<vopaprint name=\"3_uenstanzeigebe.xml\" version=\"1.1\">"));
}

}  // namespace
}  // namespace vopa::e2e
