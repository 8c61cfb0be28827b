/*
 * Prints two example returns to PDF and checks the text read back from them. The first test looks
 * up table rows by heading and label, then makes sure that unused rows, rates and sections are
 * absent. The second prints a return with attachments as a preview, with the PDF named by its
 * ticket. Both get the whole document as one string from the fixture, so the checks depend on the
 * order in which headings and rows appear in that text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/support/HostRun.h"
#include "tests/e2e/support/PrintFixture.h"
#include "tests/host/print2/PdfText.h"

// The returns of UENSTAnmeldungBE_3 printed through lindmoor-host, the plug-in's embedded
// template and the stand-in print engine, read back with pdftotext.
namespace vopa::e2e {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
namespace pdf = vopa::print2::testing;

constexpr const char* kOrdner = "uenstanmeldungbe_3";

class UenstPrintTest : public PrintFixture {
 protected:
  UenstPrintTest() : PrintFixture(kOrdner) {}
};

struct Row {
  // Needed because labels repeat: "Bezeichnung" stands under both accommodations, and "mit
  // Aufwand, Steuersatz 7,5 %" under each of them and again in the computation.
  const char* section;  // the heading the row follows
  const char* label;
  std::vector<std::string> values;
};

TEST_F(UenstPrintTest, ValidReturnPrintsItsHeaderAccommodationsAndComputation) {
  const std::string text = printedText("gueltig.xml", "gueltig.pdf");
  for (const char* expected :
       {"Steuernummer: 33/123/45679", "Finanzamt: Marzahn-Hellersdorf",
        "Anmeldezeitraum: 2. Quartal 2025", "Betreiber(in): Hotel am Spreeufer GmbH",
        "Übermittelt am 08.07.2025 um 10:15:00 Uhr", "Anmeldung der Übernachtungsteuer Berlin",
        "erstmalige Anmeldung", "Hellersdorfer Straße", "buchhaltung@spreeufer.de"}) {
    EXPECT_THAT(text, HasSubstr(expected));
  }
  // Each accommodation is its own section with its table; the block's totals follow.
  const std::vector<Row> rows = {
      {"Beherbergungsstätte 1", "Bezeichnung", {"Hotel am Spreeufer"}},
      {"Beherbergungsstätte 1", "Anschrift", {"Hellersdorfer Straße 12, 12627 Berlin"}},
      {"Beherbergungsstätte 1", "mit Aufwand, Steuersatz 7,5 %", {"240", "24.000,00"}},
      {"Beherbergungsstätte 1", "ohne Aufwand, Steuersatz 7,5 %", {"30", "1.500,00"}},
      {"Beherbergungsstätte 1", "steuerpflichtig insgesamt", {"270"}},
      {"Beherbergungsstätte 1", "beruflich bedingt", {"60"}},
      {"Beherbergungsstätte 1", "Übernachtungen insgesamt", {"330"}},
      {"Beherbergungsstätte 2", "Bezeichnung", {"Gästehaus Kaulsdorf"}},
      {"Beherbergungsstätte 2", "Anschrift", {"Dorfstraße 3, 12621 Berlin"}},
      {"Beherbergungsstätte 2", "mit Aufwand, Steuersatz 7,5 %", {"110", "6.050,50"}},
      {"Beherbergungsstätte 2", "steuerpflichtig insgesamt", {"110"}},
      {"Beherbergungsstätte 2", "beruflich bedingt", {"15"}},
      {"Beherbergungsstätte 2", "Übernachtungen insgesamt", {"125"}},
      {"Berechnung der Übernachtungsteuer",
       "mit Aufwand, Steuersatz 7,5 %",
       {"30.050,50", "2.253,78"}},
      {"Berechnung der Übernachtungsteuer",
       "ohne Aufwand, Steuersatz 7,5 %",
       {"1.500,00", "112,50"}},
      {"Zu entrichtende Übernachtungsteuer", "Übernachtungsteuer (EUR)", {"2.366,28"}},
      {"Statistische Angaben", "steuerpflichtig", {"380"}},
      {"Statistische Angaben", "beruflich bedingt", {"75"}},
      {"Statistische Angaben", "insgesamt", {"455"}},
      {"Statistische Angaben", "Bettengrenze überschritten", {"Ja"}},
      {"Sonstige Angaben", "Mitwirkung einer dritten Person", {"Nein"}},
  };
  // The expected figures hang together, so a changed example means changing several rows. The
  // bases 24.000,00 and 6.050,50 add up to 30.050,50; 7,5 % of that is 2.253,7875, printed as
  // 2.253,78, so the fraction is cut off and not rounded up. With 112,50 the tax is 2.366,28. The
  // nights 270 and 110 give 380, and with the 75 on business 455.
  for (const Row& row : rows) {
    const std::string line = lineAfter(text, row.section, row.label);
    // Ends the test at the first missing row and names its heading and label; a wrong value in a
    // row that was found lets the loop go on.
    ASSERT_FALSE(line.empty()) << row.section << " / " << row.label;
    for (const std::string& value : row.values) {
      EXPECT_THAT(line, HasSubstr(value)) << row.section << " / " << row.label;
    }
  }
  // Rows the accommodations leave empty, and the 5 % rate the return does not use, are not
  // printed.
  const std::size_t second = text.find("Beherbergungsstätte 2");
  // Searches only from the second accommodation up to the computation, since "ohne Aufwand" is
  // rightly printed in the first accommodation and in the computation.
  EXPECT_THAT(text.substr(second, text.find("Berechnung der Übernachtungsteuer") - second),
              Not(HasSubstr("ohne Aufwand")));
  // Cannot match the rows that are printed, because "Steuersatz 7,5 %" has the 7 right after the
  // space.
  EXPECT_THAT(text, Not(HasSubstr("Steuersatz 5 %")));
  EXPECT_THAT(text, Not(HasSubstr("Beherbergungsstätte 3")));
  EXPECT_THAT(text, Not(HasSubstr("Vorschau")));
}

TEST_F(UenstPrintTest, PreviewIsMarkedAndAttachmentsAreListed) {
  // With --pdf-by-ticket the PDF is expected under the ticket UENST-2025-Q2-0002, not under the
  // name of the example.
  const std::string text =
      printedText("mit-anhaengen.xml", "UENST-2025-Q2-0002.pdf", {"--pdf-by-ticket", "--preview"});
  EXPECT_THAT(text, HasSubstr("*** Vorschau ***"));
  EXPECT_THAT(text, HasSubstr("Diese Vorschau ist kein Ausdruck"));
  EXPECT_THAT(lineAfter(text, "Anlage 1", "Bezeichnung"),
              HasSubstr("Belegungsliste 2. Quartal 2025"));
  EXPECT_THAT(lineAfter(text, "Anlage 2", "Bezeichnung"), HasSubstr("Preisliste 2025"));
  EXPECT_THAT(lineAfter(text, "Anlagen", "E-Mail für die Rückmeldung"),
              HasSubstr("buchhaltung@spreeufer.de"));
  // The reply request's "true" is yes by its block's own "jaWert", the statistics' "1" by the
  // page's.
  EXPECT_THAT(lineAfter(text, "Anlagen", "Rückmeldung gewünscht"), HasSubstr("Ja"));
  EXPECT_THAT(lineAfter(text, "Statistische Angaben", "Bettengrenze überschritten"),
              HasSubstr("Ja"));
}

}  // namespace
}  // namespace vopa::e2e
