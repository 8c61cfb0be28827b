/*
 * Checks the printed form of the KTT example at three levels. Most tests use layOut(), which
 * parses the XML template and lays out the fixture's block into a PrintDocument whose header and
 * items are compared directly. The preview test goes on to render a PDF and extracts its text. The
 * last test works without the fixture and compares the template embedded in the binary with its
 * source file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <memory>
#include <string>
#include <vector>

#include "comp/vopaixu2/print/BasicIteratorAttendant.h"
#include "comp/vopaixu2/print/BlockVariableAttendant.h"
#include "comp/vopaixu2/print/PrintConditions.h"
#include "comp/vopaixu2/print/PrintDaten.h"
#include "comp/vopaixu2/print/PropertyPublisherAttendant.h"
#include "generated/kttanmeldunghh_3/XRValidator_vopa_kttanmeldunghh_3.h"
#include "host/print2/PdfRenderer.h"
#include "host/print2/PrintDriver.h"
#include "host/print2/PrintNames.h"
#include "host/sim/PrintParameters.h"
#include "host/sim/RequestFlags.h"
#include "host/sim/SteuernummerDefinitionen.h"
#include "lindmoor/LindmoorVorbereitung.h"
#include "resources/EmbeddedPrintTemplates.h"
#include "tests/comp/vopaixu2/print/PrintFixture.h"
#include "tests/host/print2/PdfText.h"

// The template of KTTAnmeldungHH_3 laid out by the stand-in engine over the plug-in's own print
// classes and the printable view of the valid example's block, as a print call runs them.
namespace vopa::print2 {
namespace {

using ::testing::HasSubstr;

const char* kTemplatePath = "resources/kttanmeldunghh_3/print/3_kttanmeldunghh.xml";

// The Nutzdaten of examples/kttanmeldunghh_3/gueltig.xml, read by the dataset's reader, with the
// receiver of its header.
std::unique_ptr<ixu2::IXUDaten> exampleBlock() {
  const std::string transfer = ixu2::testing::sourceFile("examples/kttanmeldunghh_3/gueltig.xml");
  // The blank after the name selects the opening tag that carries attributes. The cut runs through
  // the closing tag: with begin at 100 and the closing tag at 500, its 17 characters make the
  // length 417. If the opening tag is missing, substr throws.
  const std::size_t begin = transfer.find("<KTTAnmeldungHH ");
  const std::string end = "</KTTAnmeldungHH>";
  auto block =
      ixu2::testing::readKttBlock(transfer.substr(begin, transfer.find(end) + end.size() - begin));
  // The cut leaves the transfer header behind, so receiver and ticket are set by hand.
  block->setEmpfaengerId("F");
  block->setEmpfaenger("2210");
  block->setNutzdatenTicket("KTT-2025-Q1-0001");
  return block;
}

template <class T>
void put(ObjectFactory& factory, const std::string& name) {
  // The name is the key under which the factory finds the class, so it must match the spelling
  // used when the object is requested.
  factory.registerObjectAllocator(name, new ObjectAllocator<T>());
}

class KttPrintTemplateTest : public ::testing::Test {
 protected:
  KttPrintTemplateTest()
      : block_(exampleBlock()),
        parameters_(definitionen_),
        daten_(*block_, 0, 1, &validator_, &request_, "gueltig.pdf", &parameters_) {
    request_.transferHeader.data.datenart = "KTTAnmeldungHH";
    request_.transferHeader.data.version = "11";
    // daten_ was given the address of request_, so values filled in here are seen at layout. The
    // header test expects this time as 10.04.2025, 09:30:00.
    request_.transferHeader.data.sendezeitpunkt = "20250410093000";
    put<lindmoor::LindmoorVorbereitung>(factory_, "LindmoorVorbereitung");
    put<BasicIteratorAttendant>(factory_, "BasicIteratorAttendant");
    put<PropertyPublisherAttendant>(factory_, "PropertyPublisherAttendant");
    put<Bedingung_nichtFuerFABestimmt>(factory_, "Bedingung_nichtFuerFABestimmt");
    put<Bedingung_istVorschau>(factory_, "Bedingung_istVorschau");
    put<BlockVariableAttendant>(factory_, "BlockVariableAttendant");
  }

  PrintDocument layOut(std::int32_t mode) {
    // The template is parsed anew for each layout, so no state carries over between modes.
    return layOutBlock(parsePrintTemplate(ixu2::testing::sourceFile(kTemplatePath)), daten_,
                       factory_, mode);
  }

  // Members are initialised in the order declared here. daten_ takes the block, the validator, the
  // request and the parameters, and parameters_ takes definitionen_, so each must stay below what
  // it uses.
  vopa_kttanmeldunghh_3::XRValidator_vopa_kttanmeldunghh_3 validator_;
  std::unique_ptr<ixu2::IXUDaten> block_;
  hostsim::RequestFlags request_;
  hostsim::SteuernummerDefinitionen definitionen_;
  hostsim::PrintParameters parameters_;
  ixu2::PrintDaten daten_;
  ObjectFactory factory_;
};

std::string fieldValue(const PrintDocument& document, const std::string& label) {
  for (const PrintItem& item : document.items) {
    // The first match in document order wins when a label occurs more than once.
    if (item.kind == PrintItem::Kind::kField && item.text == label) return item.value;
  }
  // A readable marker makes a missing label show up in the failure message, where an empty string
  // could pass for an empty field.
  return "(kein Feld " + label + ")";
}

TEST_F(KttPrintTemplateTest, HeaderNamesTaxOfficeTaxNumberTaxpayerAndTransmission) {
  const PrintDocument document = layOut(kPrintModeLive);
  // ElementsAre fixes number and order of the lines, so the line holding a single blank is part of
  // the expectation.
  EXPECT_THAT(document.header, ::testing::ElementsAre(
                                   "gedruckt mit VOPA-Print 43.4.4/Lindmoor 43.4.4", " ",
                                   "Finanzamt: Hamburg für Verkehrsteuern und Grundbesitz",
                                   "Steuernummer: 10/523/84717 · Anmeldezeitraum: 1. Quartal 2025",
                                   "Steuerpflichtige(r): Hotel Elbblick GmbH",
                                   "Übermittelt am 10.04.2025 um 09:30:00 Uhr"));
}

TEST_F(KttPrintTemplateTest, FieldsPrintTheirFormattedValues) {
  const PrintDocument document = layOut(kPrintModeLive);
  // Values are expected as printed, with a point between thousands and a comma before the
  // decimals.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Steuernummer", "10/523/84717"},
      {"Anmeldezeitraum", "1. Quartal"},
      {"Kalenderjahr", "2025"},
      {"Übernachtungen insgesamt", "2.140"},
      {"Kultur- und Tourismustaxe insgesamt (EUR)", "3.672,00"},
  };
  for (const auto& [label, value] : expected) EXPECT_EQ(fieldValue(document, label), value);
  // The block text names the period the preparation exports.
  bool period = false;
  for (const PrintItem& item : document.items) {
    period = period || item.text == "Anmeldezeitraum: 1. Quartal 2025";
  }
  EXPECT_TRUE(period);
}

// The four amounts add up to 144,00 + 732,00 + 1.968,00 + 828,00 = 3.672,00, the total that the
// field test expects. Changing a band in the example therefore affects both tests. The lowest band
// shows a dash instead of an amount.
TEST_F(KttPrintTemplateTest, BandTableHoldsTheBandsOfTheBlockOnly) {
  const PrintDocument document = layOut(kPrintModeLive);
  std::vector<std::vector<std::string>> rows;
  for (const PrintItem& item : document.items) {
    // Each table overwrites the one before, so with several tables the last would be compared.
    if (item.kind == PrintItem::Kind::kTable) rows = item.rows;
  }
  EXPECT_THAT(rows, ::testing::ElementsAre(
                        ::testing::ElementsAre("bis 10,00 EUR", "60", "–"),
                        ::testing::ElementsAre("über 10,00 bis 25,00 EUR", "240", "144,00"),
                        ::testing::ElementsAre("über 25,00 bis 50,00 EUR", "610", "732,00"),
                        ::testing::ElementsAre("über 50,00 bis 100,00 EUR", "820", "1.968,00"),
                        ::testing::ElementsAre("über 100,00 bis 150,00 EUR", "230", "828,00")));
}

TEST_F(KttPrintTemplateTest, EachEstablishmentIsItsOwnSection) {
  const PrintDocument document = layOut(kPrintModeLive);
  std::vector<std::string> sections;
  for (const PrintItem& item : document.items) {
    // rfind with position 0 tests for a prefix. The blank at its end keeps out headings in which
    // the word merely continues.
    if (item.kind == PrintItem::Kind::kHeading && item.text.rfind("Betriebsstätte ", 0) == 0) {
      sections.push_back(item.text);
    }
  }
  EXPECT_THAT(sections, ::testing::ElementsAre("Betriebsstätte 1", "Betriebsstätte 2"));
  EXPECT_EQ(fieldValue(document, "Name"), "Lührs");
}

TEST_F(KttPrintTemplateTest, PreviewIsMarkedAndKeepsTheUmlauts) {
  // Only this test needs an external tool. The others inspect the PrintDocument and run without
  // it.
  if (!testing::havePdfTools()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const std::string text = testing::pdfText(renderPdf(layOut(kPrintModePreview)));
  EXPECT_THAT(text, HasSubstr("*** Vorschau ***"));
  EXPECT_THAT(text, HasSubstr("Diese Vorschau ist kein Ausdruck"));
  // A name from the example data, showing that umlauts survive rendering and text extraction.
  EXPECT_THAT(text, HasSubstr("Övelgönne"));
}

TEST(KttPrintTemplateResource, EmbeddedTemplateIsTheFileOfTheResources) {
  const resources::EmbeddedTables& embedded = resources::kttanmeldunghh_3::printTemplate;
  const std::string file = ixu2::testing::sourceFile(kTemplatePath);
  // Checked first and fatally, because this size determines the buffer for the decompression
  // below.
  ASSERT_EQ(embedded.inflatedSizes[0], file.size());
  std::string inflated(embedded.inflatedSizes[0], '\0');
  // uncompress reads this as the buffer's capacity and overwrites it with the number of bytes
  // written.
  uLongf length = embedded.inflatedSizes[0];
  ASSERT_EQ(::uncompress(reinterpret_cast<Bytef*>(inflated.data()), &length, embedded.data[0],
                         embedded.compressedSizes[0]),
            Z_OK);
  // Compares byte for byte, so an edit to the XML file fails here until the embedded data is
  // produced again.
  EXPECT_EQ(inflated, file);
  EXPECT_EQ(parsePrintTemplate(inflated).name, "3_kttanmeldunghh.xml");
  EXPECT_EQ(parsePrintTemplate(inflated).version, "3.1");
}

}  // namespace
}  // namespace vopa::print2
