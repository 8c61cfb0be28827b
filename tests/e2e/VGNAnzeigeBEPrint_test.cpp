// The notifications of VGNAnzeigeBE_3 printed through lindmoor-host with the embedded template
// and read back with pdftotext.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/support/HostRun.h"
#include "tests/e2e/support/PrintFixture.h"
#include "tests/host/print2/PdfText.h"

namespace vopa::e2e {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
namespace pdf = vopa::print2::testing;

// Prints notifications through the host and checks the text of the resulting PDF. Most tests use a
// bundled example as it is. The one for the adviser and the recipient builds its own document from
// the valid example, writes it to the output folder and calls the host itself, because the example
// has neither party. The template test reads the source file without printing.
class VGNAnzeigeBEPrintTest : public PrintFixture {
 protected:
  VGNAnzeigeBEPrintTest() : PrintFixture("vgnanzeigebe_3") {}
};

TEST_F(VGNAnzeigeBEPrintTest, ValidNotificationPrintsBothPartsWithTheirSitesAndStock) {
  const std::string text = printedText("gueltig.xml", "gueltig.pdf");
  for (const char* expected :
       {"gedruckt mit VOPA-Print 43.4.4/Lindmoor 43.4.4", "Steuernummer: 23/123/45670",
        "Anzeigende(r): Spielhallen Wedding GmbH", "Anzeige zur Spielautomatensteuer Berlin",
        "Allgemeine Angaben", "Anzeige der erstmaligen Aufnahme der Tätigkeit", "Bankverbindung",
        "Steuerliche Erfassung in den letzten drei Jahren", "Aufstellort 2", "Spielautomat 2",
        "Gerätebestandsentwicklung", "Gerätekategorie U 1", "info@spielhallen-wedding.de"}) {
    EXPECT_THAT(text, HasSubstr(expected));
  }
  // Each value must stand on the line of its label, so "Ja" and the tax number have to share the
  // row of "Umsatzsteuer". The last entry looks for column titles instead of values: all four must
  // fit on one line with "Kategorie".
  const std::vector<std::pair<std::string, std::vector<std::string>>> rows = {
      {"Firma  ", {"Spielhallen Wedding GmbH"}},
      {"Postleitzahl", {"13353"}},
      {"IBAN", {"DE02120300000000202051"}},
      {"Umsatzsteuer", {"Ja", "23/123/45670"}},
      {"Frühere selbständige", {"Nein"}},
      {"Bar Nettelbeck", {"1", "01.03.2025"}},
      {"Gerätebezeichnung", {"Merkur Triple"}},
      {"Zulassungsnummer  ", {"PTB 4711"}},
      // The stock table's first column is wide enough for its whole label.
      {"Kategorie  ", {"Bestand", "Anzeige", "Zugänge", "Abgänge"}},
  };
  for (const auto& [label, values] : rows) {
    const std::string line = pdf::lineOf(text, label);
    ASSERT_FALSE(line.empty()) << "no line " << label << " in\n" << text;
    for (const std::string& value : values) EXPECT_THAT(line, HasSubstr(value)) << line;
  }
  // The adviser and the recipient are absent from the valid example. The test that inserts them
  // relies on this, as it would otherwise find the headings of parties it did not add.
  for (const char* absent : {"Telefon 2", "Testfinanzamt", "Steuerliche Beratung",
                             "Empfangsvollmacht", "Anlage 1", "Vorschau"}) {
    EXPECT_THAT(text, Not(HasSubstr(absent)));
  }
}

TEST_F(VGNAnzeigeBEPrintTest, AttachmentsAreListedWithTheirNameAndType) {
  const std::string text = printedText("mit-anhaengen.xml", "mit-anhaengen.pdf");
  EXPECT_THAT(text, HasSubstr("Anlage 1"));
  EXPECT_THAT(pdf::lineOf(text, "Gewerbeerlaubnis"), HasSubstr("application/pdf"));
  EXPECT_THAT(pdf::lineOf(text, "Rückmeldung gewünscht"), HasSubstr("Ja"));
}

// The adviser and the authorised recipient are printed with every address and telephone field
// the notification gives for them, as the declarant is.
TEST_F(VGNAnzeigeBEPrintTest, AdviserAndRecipientKeepTheirAddressAdditionsAndTelephones) {
  // The five gaps are, in order, the firm, the house number addition, the address addition and the
  // two telephone numbers. Only the second telephone has an international prefix.
  const std::string party =
      "<AnredeId>5</AnredeId><Firmenname>%s</Firmenname><Inlandsadresse><Str>Weg</Str>"
      "<HausNr>3</HausNr><HausNrZu>%s</HausNrZu><AdressErg>%s</AdressErg><Plz>10115</Plz>"
      "<Ort>Berlin</Ort></Inlandsadresse><Kommunikation><Tel><NatVorw>30</NatVorw>"
      "<RufNr>%s</RufNr></Tel><Tel><IntVorw>+49</IntVorw><NatVorw>171</NatVorw>"
      "<RufNr>%s</RufNr></Tel></Kommunikation>";
  // Works on a fresh copy of the pattern and fills the first gap still open with each value in
  // turn: once "Beratung Nord" is in, the next gap found is that of the house number addition. The
  // number of values must match the gaps. One too few leaves a "%s" in the document, and one too
  // many makes replace throw, as find returns npos.
  const auto fill = [&party](std::vector<std::string> values) {
    std::string text = party;
    for (const std::string& value : values) text.replace(text.find("%s"), 2, value);
    return text;
  };
  std::string transfer = readFile(examplePath(folder_, "gueltig.xml"));
  // Replacing zero characters inserts the text in front of the closing tag, so both parties become
  // the last children of the general form. If the example lost this tag, replace would throw here.
  transfer.replace(transfer.find("</VGNAnzeigeAllgBE>"), 0,
                   "<Stl_beraten><Angaben_Beratung>" +
                       fill({"Beratung Nord", "b", "Aufgang B", "111222", "333444"}) +
                       "</Angaben_Beratung></Stl_beraten><Empfangsvollmacht>"
                       "<Angaben_EmpfVollmacht>" +
                       fill({"Empfang Süd", "c", "Aufgang C", "555666", "777888"}) +
                       "</Angaben_EmpfVollmacht></Empfangsvollmacht>");
  // An output stream does not create folders, so the folder must exist before the document is
  // written into it.
  std::filesystem::create_directories(out_);
  const std::string file = (out_ / "parteien.xml").string();
  // The stream is a temporary and closes at the end of this statement, so the file is complete
  // before the host reads it.
  std::ofstream(file) << transfer;
  const HostRun run = runHost({"print", "--out", out_.string(), file});
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string text = pdf::pdfFileText((out_ / "parteien.pdf").string());
  for (const auto& [block, values] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"Steuerliche Beratung", {"b", "Aufgang B", "111222", "333444"}},
           {"Empfangsvollmacht", {"c", "Aufgang C", "555666", "777888"}}}) {
    const std::size_t at = text.find(block);
    ASSERT_NE(at, std::string::npos) << block << " missing in\n" << text;
    // The declarant, the adviser and the recipient share the same labels, so the search starts at
    // the heading of the block. The two parties have different values, so a line taken from the
    // wrong one does not match.
    const std::string tail = text.substr(at);
    EXPECT_THAT(lineAfter(tail, block, "Hausnummerzusatz"), HasSubstr(values[0])) << block;
    EXPECT_THAT(lineAfter(tail, block, "Adressergänzung"), HasSubstr(values[1])) << block;
    EXPECT_THAT(lineAfter(tail, "Telefon 1", "Rufnummer"), HasSubstr(values[2])) << block;
    EXPECT_THAT(lineAfter(tail, "Telefon 2", "Rufnummer"), HasSubstr(values[3])) << block;
  }
}

// The template is the one the registration announces for the dataset.
TEST(VGNAnzeigeBEPrintTemplate, IsNamedAndVersionedAsRegistered) {
  const std::string file =
      readFile(std::string(LM_SOURCE_DIR) + "/resources/vgnanzeigebe_3/print/3_vgnanzeigebe.xml");
  EXPECT_THAT(file, HasSubstr("<vopaprint name=\"3_vgnanzeigebe.xml\" version=\"1.1\">"));
}

}  // namespace
}  // namespace vopa::e2e
