#include "host/print2/PdfRenderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/host/print2/PdfText.h"

namespace vopa::print2 {
namespace {

using ::testing::HasSubstr;

PrintItem item(PrintItem::Kind kind, std::string text, std::string value = "") {
  PrintItem result;
  result.kind = kind;
  result.text = std::move(text);
  result.value = std::move(value);
  return result;
}

class PdfRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::havePdfTools()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  }
};

TEST_F(PdfRendererTest, WritesTheTextsWithTheirUmlauts) {
  PrintDocument document;
  document.title = "Probe";
  document.header = {"*** Vorschau ***", " "};
  document.items.push_back(item(PrintItem::Kind::kHeading, "Übernachtungen"));
  document.items.push_back(item(PrintItem::Kind::kParagraph, "Straße: Övelgönne, Lührs"));
  document.items.push_back(item(PrintItem::Kind::kField, "Größe", "1.968,00"));
  PrintItem table = item(PrintItem::Kind::kTable, "");
  table.columns = {{"Stufe", 0.5, false}, {"Anzahl", 0, true}};
  table.rows = {{"über 10,00 EUR", "240"}};
  document.items.push_back(table);

  const std::vector<unsigned char> pdf = renderPdf(document);
  ASSERT_GT(pdf.size(), 4u);
  EXPECT_EQ(std::string(pdf.begin(), pdf.begin() + 5), "%PDF-");
  const std::string text = testing::pdfText(pdf);
  for (const char* expected : {"*** Vorschau ***", "Übernachtungen", "Straße: Övelgönne, Lührs",
                               "Größe", "1.968,00", "über 10,00 EUR", "240", "Seite 1 von 1"}) {
    EXPECT_THAT(text, HasSubstr(expected));
  }
}

TEST_F(PdfRendererTest, LongBlocksBreakAcrossPagesWithTheHeaderOnEach) {
  PrintDocument document;
  document.header = {"Steuernummer 10/523/84717"};
  document.footer = {"Fußzeile"};
  std::string longText;
  for (int i = 0; i < 400; ++i) longText += "Wort" + std::to_string(i) + " ";
  document.items.push_back(item(PrintItem::Kind::kParagraph, longText));
  for (int i = 0; i < 80; ++i) {
    document.items.push_back(item(PrintItem::Kind::kField, "Feld " + std::to_string(i), "x"));
  }
  PrintItem table = item(PrintItem::Kind::kTable, "");
  table.columns = {{"Zeile", 0, false}};
  for (int i = 0; i < 90; ++i) table.rows.push_back({"Zeile " + std::to_string(i)});
  document.items.push_back(table);

  const std::vector<std::string> all = testing::pdfPages(testing::pdfText(renderPdf(document)));
  ASSERT_GE(all.size(), 4u);
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_THAT(all[i], HasSubstr("Steuernummer 10/523/84717")) << "page " << i + 1;
    EXPECT_THAT(all[i], HasSubstr("Fußzeile")) << "page " << i + 1;
    EXPECT_THAT(all[i],
                HasSubstr("Seite " + std::to_string(i + 1) + " von " + std::to_string(all.size())));
  }
  // Nothing is lost at the breaks, and a continued table repeats its column titles.
  const std::string text = testing::pdfText(renderPdf(document));
  EXPECT_THAT(text, HasSubstr("Wort0 "));
  EXPECT_THAT(text, HasSubstr("Wort399"));
  EXPECT_THAT(text, HasSubstr("Feld 79"));
  EXPECT_THAT(text, HasSubstr("Zeile 89"));
  std::size_t titles = 0;
  for (const std::string& page : all)
    titles +=
        page.find("Zeile\n") != std::string::npos || page.find("Zeile \n") != std::string::npos;
  EXPECT_GE(titles, 2u);
}

}  // namespace
}  // namespace vopa::print2
