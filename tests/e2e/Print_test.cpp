/*
 * Runs lindmoor-host on example returns of one dataset and checks the exit status, the reported
 * result and the text of the PDF. The print tests find the PDF in out_, under the name the run's
 * options lead to, while the transform test cuts it out of the host's output and decodes it in
 * memory. A run has to end with the expected status before its PDF is read, so a failed run shows
 * its own output instead of a later error about missing text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/support/HostRun.h"
#include "tests/e2e/support/PrintFixture.h"
#include "tests/host/print2/PdfText.h"
#include "util/Base64.h"

// Printing the bundled returns through lindmoor-host, the plug-in and the stand-in print engine,
// and reading the PDFs back with pdftotext.
namespace vopa::e2e {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
namespace pdf = vopa::print2::testing;

class PrintTest : public PrintFixture {
 protected:
  // Names the dataset's folder once, so that the tests pass only the file name of an example.
  PrintTest() : PrintFixture("kttanmeldunghh_3") {}
};

TEST_F(PrintTest, ValidReturnPrintsItsHeaderPeriodAndEveryBand) {
  const HostRun run = print("gueltig.xml");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string file = (out_ / "gueltig.pdf").string();
  EXPECT_THAT(run.output, HasSubstr("print: 0 VOPA_OK\npdf: " + file + "\n"));
  const std::string text = pdf::pdfFileText(file);
  for (const char* expected :
       {"Steuernummer: 10/523/84717", "Finanzamt: Hamburg für Verkehrsteuern und Grundbesitz",
        "Anmeldezeitraum: 1. Quartal 2025", "Steuerpflichtige(r): Hotel Elbblick GmbH",
        "Übermittelt am 10.04.2025 um 09:30:00 Uhr",
        "gedruckt mit VOPA-Print 43.4.4/Lindmoor 43.4.4", "Greta", "Lührs", "Övelgönne",
        "3.672,00"}) {
    EXPECT_THAT(text, HasSubstr(expected));
  }
  // Each band's row: its price band, the count and the tax.
  const std::vector<std::vector<std::string>> bands = {
      {"bis 10,00 EUR", "60"},
      {"über 10,00 bis 25,00 EUR", "240", "144,00"},
      {"über 25,00 bis 50,00 EUR", "610", "732,00"},
      {"über 50,00 bis 100,00 EUR", "820", "1.968,00"},
      {"über 100,00 bis 150,00 EUR", "230", "828,00"}};
  // The first entry of a band finds its row and the others must stand on that same line, so a
  // right amount in another band's row does not count. The four taxes listed, 144 + 732 + 1,968 +
  // 828, make the 3.672,00 expected above.
  for (const auto& band : bands) {
    const std::size_t row = text.find(band[0]);
    ASSERT_NE(row, std::string::npos) << band[0];
    // On a last line without a newline find gives npos, and substr then takes the rest of the
    // text.
    const std::string line = text.substr(row, text.find('\n', row) - row);
    for (std::size_t i = 1; i < band.size(); ++i) EXPECT_THAT(line, HasSubstr(band[i])) << line;
  }
  EXPECT_THAT(text, Not(HasSubstr("Vorschau")));
}

TEST_F(PrintTest, PreviewIsMarkedOnEveryPage) {
  const HostRun run = print("gueltig.xml", {"--preview"});
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<std::string> all =
      pdf::pdfPages(pdf::pdfFileText((out_ / "gueltig.pdf").string()));
  // Without a page the loop below would check nothing and the test would pass.
  ASSERT_FALSE(all.empty());
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_THAT(all[i], HasSubstr("*** Vorschau ***")) << "page " << i + 1;
    EXPECT_THAT(all[i], HasSubstr("Steuernummer: 10/523/84717")) << "page " << i + 1;
  }
}

TEST_F(PrintTest, PdfsAreNamedAfterTheTicketsOnRequestAndListTheAttachments) {
  const HostRun run = print("mit-anhaengen.xml", {"--pdf-by-ticket"});
  ASSERT_EQ(run.status, 0) << run.output;
  // The name comes from the ticket, not from mit-anhaengen.xml.
  const std::string file = (out_ / "KTT-2025-Q2-0123.pdf").string();
  EXPECT_THAT(run.output, HasSubstr("pdf: " + file + "\n"));
  const std::string text = pdf::pdfFileText(file);
  EXPECT_THAT(text, HasSubstr("Anlage 1"));
  EXPECT_THAT(text, HasSubstr("Aufstellung Suiten 2. Quartal 2025"));
  EXPECT_THAT(text, HasSubstr("Preisliste Suiten"));
  // The reply request's "true" is yes by its block's own "jaWert"; the hint outside that block
  // still answers to the page's "1".
  EXPECT_THAT(pdf::lineOf(text, "Rückmeldung gewünscht"), HasSubstr("Ja"));
  EXPECT_THAT(pdf::lineOf(text, "Hinweis zur Anmeldung"), HasSubstr("Ja"));
}

TEST_F(PrintTest, TransformWritesEachBlockWithItsPdf) {
  const HostRun run = runHostForDocument({"transform", examplePath("gueltig.xml")});
  ASSERT_EQ(run.status, 0) << run.output;
  const std::size_t open = run.output.find("<Pdf>");
  const std::size_t close = run.output.find("</Pdf>");
  ASSERT_NE(open, std::string::npos) << run.output.substr(0, 400);
  ASSERT_NE(close, std::string::npos);
  // The search starts at the first closing tag, so it meets only a second PDF.
  EXPECT_EQ(run.output.find("<Pdf>", close), std::string::npos) << "one block, one PDF";
  EXPECT_THAT(run.output, HasSubstr("<NutzdatenTicket>KTT-2025-Q1-0001</NutzdatenTicket>"));
  // The 5 is the length of "<Pdf>": with open at 100 and close at 120, the 15 characters from 105
  // on are decoded.
  const std::string bytes = util::base64Decode(run.output.substr(open + 5, close - open - 5));
  // Searching backwards from position 0 can match only there, so this tests how the bytes begin.
  ASSERT_EQ(bytes.rfind("%PDF-", 0), 0u);
  const std::string text = pdf::pdfText(std::vector<unsigned char>(bytes.begin(), bytes.end()));
  EXPECT_THAT(text, HasSubstr("Steuernummer: 10/523/84717"));
  EXPECT_THAT(text, HasSubstr("1.968,00"));
  EXPECT_THAT(text, Not(HasSubstr("Nicht für das Finanzamt bestimmt")));
}

TEST_F(PrintTest, AnExternalTemplateThatIsNoTemplateFailsThePrint) {
  // The value is well-formed XML, so it is its content that has to be refused as a template.
  const HostRun run =
      print("gueltig.xml", {"--set", "vopa.print.druckvorlage=<?xml version=\"1.0\"?><druck/>"});
  EXPECT_EQ(run.status, 2);
  EXPECT_THAT(run.output, HasSubstr("print: 610501007 VOPA_PRINT_INITIALISIERUNG_FEHLERHAFT"));
  // A failed print must not leave a file under the name a successful one would use.
  EXPECT_FALSE(std::filesystem::exists(out_ / "gueltig.pdf"));
}

}  // namespace
}  // namespace vopa::e2e
