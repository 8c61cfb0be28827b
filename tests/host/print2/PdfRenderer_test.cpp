#include "host/print2/PdfRenderer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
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

// The item within as many titled parts.
PrintItem within(int depth, PrintItem item) {
  item.depth = depth;
  return item;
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

// The page (counted from 1) whose text holds the text; 0 for none.
std::size_t pageOf(const std::vector<std::string>& pages, const std::string& text) {
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (pages[i].find(text) != std::string::npos) return i + 1;
  }
  return 0;
}

// Wherever the fields before it leave a heading near the foot of a page, it goes to the page of
// the first line, field or table row that follows it; a group's table continued on a new page
// goes on under the group's title.
TEST_F(PdfRendererTest, AHeadingStaysWithWhatFollowsItAndAContinuedTableUnderItsGroup) {
  struct Follower {
    const char* name;
    PrintItem item;
    const char* first;  // the text of its first line
  };
  PrintItem table = item(PrintItem::Kind::kTable, "");
  table.columns = {{"Spalte", 0.5, false}, {"Wert", 0, true}};
  for (int i = 0; i < 70; ++i) table.rows.push_back({"Zeile " + std::to_string(i), "1"});
  const Follower followers[] = {
      {"a field", within(1, item(PrintItem::Kind::kField, "IBAN", "DE02120300000000202051")),
       "IBAN"},
      {"a paragraph", within(1, item(PrintItem::Kind::kParagraph, "Hinweis zur Anmeldung")),
       "Hinweis"},
      {"a table", within(1, table), "Zeile 0"},
  };
  for (const Follower& follower : followers) {
    // Fields and header lines of different heights move the heading through the last
    // 15 points of the first page in steps of a few points.
    for (int fields = 36; fields <= 42; ++fields) {
      for (int headerLines = 0; headerLines <= 3; ++headerLines) {
        SCOPED_TRACE(std::string(follower.name) + " after " + std::to_string(fields) +
                     " fields under " + std::to_string(headerLines) + " header lines");
        PrintDocument document;
        document.header.assign(headerLines, "Kopfzeile");
        for (int i = 0; i < fields; ++i) {
          document.items.push_back(item(PrintItem::Kind::kField, "Feld " + std::to_string(i), "x"));
        }
        document.items.push_back(item(PrintItem::Kind::kHeading, "Bankverbindung"));
        document.items.push_back(follower.item);
        const std::vector<std::string> pages =
            testing::pdfPages(testing::pdfText(renderPdf(document)));
        ASSERT_NE(pageOf(pages, "Bankverbindung"), 0u);
        EXPECT_EQ(pageOf(pages, "Bankverbindung"), pageOf(pages, follower.first));
        if (follower.item.kind == PrintItem::Kind::kTable && pages.size() > 1) {
          EXPECT_THAT(pages.back(), HasSubstr("Bankverbindung (Fortsetzung)"));
        }
      }
    }
  }
}

// A field, table or text after a sub-part stands where the content before the sub-part stands,
// not set in as the sub-part's content is: it belongs to the parent, not to the sub-part.
TEST_F(PdfRendererTest, WhatFollowsASubPartStandsWithTheContentOfItsParent) {
  PrintItem devices = item(PrintItem::Kind::kTable, "");
  devices.columns = {{"Kategorie", 0.5, false}, {"Bestand", 0, true}};
  devices.rows = {{"U1", "3"}};
  struct Case {
    const char* name;
    std::vector<PrintItem> subPart;  // a heading and its content
    const char* inside;              // the first word of the sub-part's content
    PrintItem after;
  };
  const Case cases[] = {
      {"fields of a repeat",
       {within(1, item(PrintItem::Kind::kHeading, "Telefon 1")),
        within(2, item(PrintItem::Kind::kField, "Rufnummer", "8899100"))},
       "Rufnummer",
       within(1, item(PrintItem::Kind::kField, "E-Mail", "info@elbblick.de"))},
      {"a sub-table",
       {within(1, item(PrintItem::Kind::kHeading, "Gerät 2")), within(2, devices)},
       "U1",
       within(1, item(PrintItem::Kind::kField, "Gesamtbestand", "12"))},
      {"a text after a sub-part's table",
       {within(1, item(PrintItem::Kind::kHeading, "Gerät 2")), within(2, devices)},
       "U1",
       within(1, item(PrintItem::Kind::kParagraph, "Gesamtbestand laut Anzeige"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrintDocument document;
    document.items.push_back(item(PrintItem::Kind::kHeading, "Betreiber"));
    document.items.push_back(within(1, item(PrintItem::Kind::kField, "Straße", "Elbchaussee")));
    document.items.insert(document.items.end(), c.subPart.begin(), c.subPart.end());
    document.items.push_back(c.after);
    const std::vector<testing::PdfWord> words = testing::pdfWords(renderPdf(document));
    const testing::PdfWord* before = testing::findWord(words, "Straße");
    const testing::PdfWord* inside = testing::findWord(words, c.inside);
    const testing::PdfWord* after = testing::findWord(words, "Gesamtbestand");
    if (after == nullptr) after = testing::findWord(words, "E-Mail");
    ASSERT_TRUE(before != nullptr && inside != nullptr && after != nullptr);
    EXPECT_GE(inside->xMin, before->xMin + 8);
    EXPECT_NEAR(after->xMin, before->xMin, 0.5);
    EXPECT_GT(after->yMin, inside->yMax);
  }
}

// A part whose content goes on over a page break goes on under the headings of every part still
// open, outermost first, each marked as continued and set in as it was; a part closed before
// the break is not repeated.
TEST_F(PdfRendererTest, APartContinuedOnANewPageGoesOnUnderItsOpenHeadings) {
  PrintItem rows = item(PrintItem::Kind::kTable, "");
  rows.columns = {{"Laufende Nummer", 0.5, false}, {"Saldo", 0, true}};
  for (int i = 0; i < 70; ++i) rows.rows.push_back({"Ausdruck " + std::to_string(i), "1,00"});
  struct Case {
    const char* name;
    std::vector<PrintItem> content;  // of "Gerät 2"
    const char* firstOnPage2;        // its first line on the second page starts so
  };
  std::vector<PrintItem> fields;
  for (int i = 0; i < 70; ++i) {
    fields.push_back(within(
        2, item(PrintItem::Kind::kField, "Ausdruck " + std::to_string(i), std::to_string(i))));
  }
  const Case cases[] = {
      {"fields", fields, "Ausdruck "},
      {"a table", {within(2, rows)}, "Laufende Nummer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrintDocument document;
    document.header = {"Kopfzeile"};
    document.items.push_back(item(PrintItem::Kind::kHeading, "Erster Teil"));
    document.items.push_back(within(1, item(PrintItem::Kind::kField, "Vorher", "x")));
    document.items.push_back(item(PrintItem::Kind::kHeading, "Geräte U und W"));
    document.items.push_back(within(1, item(PrintItem::Kind::kHeading, "Gerät 2")));
    document.items.insert(document.items.end(), c.content.begin(), c.content.end());
    // The closed "Gerät 2" is not repeated over the summary's fields.
    for (int i = 0; i < 80; ++i) {
      document.items.push_back(
          within(1, item(PrintItem::Kind::kField, "Summe " + std::to_string(i), "0,00")));
    }
    const std::vector<unsigned char> pdf = renderPdf(document);
    const std::vector<std::string> pages = testing::pdfPages(testing::pdfText(pdf));
    ASSERT_GE(pages.size(), 3u);
    const std::vector<std::string> second = testing::linesAfter(pages[1], "Kopfzeile");
    ASSERT_GE(second.size(), 3u);
    EXPECT_EQ(second[0], "Geräte U und W (Fortsetzung)");
    EXPECT_EQ(second[1], "Gerät 2 (Fortsetzung)");
    EXPECT_THAT(second[2], ::testing::StartsWith(c.firstOnPage2));
    const std::vector<std::string> third = testing::linesAfter(pages.back(), "Kopfzeile");
    ASSERT_GE(third.size(), 2u);
    EXPECT_EQ(third[0], "Geräte U und W (Fortsetzung)");
    EXPECT_THAT(third[1], ::testing::StartsWith("Summe "));
    EXPECT_THAT(testing::pdfText(pdf), ::testing::Not(HasSubstr("Erster Teil (Fortsetzung)")));
    // Each continued heading stands where its part's heading stands.
    const std::vector<testing::PdfWord> words = testing::pdfWords(pdf);
    for (const char* heading : {"Geräte", "Gerät"}) {
      const testing::PdfWord* first = testing::findWord(words, heading, 1);
      const testing::PdfWord* again = testing::findWord(words, heading, 2);
      ASSERT_TRUE(first != nullptr && again != nullptr) << heading;
      EXPECT_NEAR(again->xMin, first->xMin, 0.5) << heading;
    }
  }
}

// A table's columns are at least as wide as the longest number each holds and the longest word
// of its title, so that neither breaks, and two columns' texts keep a gap between them: a
// right-aligned count does not run into the date beside it.
TEST_F(PdfRendererTest, NumbersNeverBreakAndColumnsKeepAGap) {
  struct Case {
    const char* name;
    std::vector<TableColumn> columns;
    std::vector<std::string> row;
    bool titlesFit;  // else the numbers take the room their titles' words need
  };
  const Case cases[] = {
      {"amounts of twelve digits",
       {{"Spielgeräte", 0.34, false},
        {"Spieleinsatz in EUR", 0, true},
        {"Anzahl der Geräte", 0, true},
        {"Steuer in EUR", 0, true}},
       {"Kategorie 1 (5 %)", "999.999.999.999,99", "9999", "49.999.999.999,99"},
       true},
      {"two amounts in narrow columns",
       {{"Gerätekategorie", 0.4, false},
        {"Bemessungsgrundlage", 0, true},
        {"Steuersatz", 0, true},
        {"Steuer in EUR", 0, true}},
       {"G1", "999.999.999.999,99", "25 %", "99.999.999.999,99"},
       false},
      {"a count beside a date",
       {{"Name und Anschrift", 0.64, false},
        {"Geräte", 0.12, true},
        {"Erste Aufstellung", 0.24, false}},
       {"Spielhalle", "2", "01.03.2025"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrintDocument document;
    document.items.push_back(item(PrintItem::Kind::kHeading, "Berechnung der Steuer"));
    PrintItem table = within(1, item(PrintItem::Kind::kTable, ""));
    table.columns = c.columns;
    table.rows = {c.row};
    document.items.push_back(table);
    const std::vector<testing::PdfWord> words = testing::pdfWords(renderPdf(document));
    const testing::PdfWord* previous = nullptr;
    for (const std::string& cell : c.row) {
      // A number is one word on one line; a title's word too.
      const std::string last = cell.substr(cell.rfind(' ') + 1);
      const testing::PdfWord* word = testing::findWord(words, last);
      ASSERT_NE(word, nullptr) << cell;
      if (previous != nullptr) {
        EXPECT_GE(word->xMin - previous->xMax, 7.5) << cell;
      }
      previous = word;
    }
    for (const TableColumn& column : c.columns) {
      if (!c.titlesFit) break;
      const std::string first = column.label.substr(0, column.label.find(' '));
      EXPECT_NE(testing::findWord(words, first), nullptr) << column.label;
    }
  }
}

// A header line that a long value fills takes two lines at most; the ellipsis shows the cut and
// the form's body still starts on the first page.
TEST_F(PdfRendererTest, ALongHeaderLineIsEllipsizedAfterTwoLines) {
  PrintDocument document;
  std::string breaks;
  for (int i = 0; i < 300; ++i) breaks += "Zeile\n";
  document.header = {"Betreiber(in): " + std::string(10000, 'W'), breaks,
                     "Steuernummer 10/523/84717"};
  document.items.push_back(item(PrintItem::Kind::kHeading, "Anmeldung"));
  document.items.push_back(item(PrintItem::Kind::kField, "Finanzamt", "Marzahn-Hellersdorf"));
  const std::vector<std::string> pages = testing::pdfPages(testing::pdfText(renderPdf(document)));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_THAT(pages[0], HasSubstr("…\nSteuernummer 10/523/84717"));
  EXPECT_THAT(pages[0], HasSubstr("Marzahn-Hellersdorf"));
}

// A value far longer than a page, with and without blanks, in a field, a table cell and a block
// text: every character is printed, over as many pages as it takes, each one within them.
TEST_F(PdfRendererTest, AValueTallerThanAPageGoesOnOverTheNextPagesWhole) {
  for (const bool blanks : {false, true}) {
    SCOPED_TRACE(blanks ? "with blanks" : "without blanks");
    std::string value;
    // Letters none of the form's own texts hold.
    for (int i = 0; i < 20000; ++i) value += blanks && i % 9 == 8 ? ' ' : "PQVWXYZ"[i % 7];
    PrintDocument document;
    document.items.push_back(item(PrintItem::Kind::kField, "Name", value));
    PrintItem table = item(PrintItem::Kind::kTable, "");
    table.columns = {{"Stufe", 0.5, false}, {"Anzahl", 0, true}};
    table.rows = {{"bis 10,00 EUR", value}, {"Summe", "zuletzt"}};
    document.items.push_back(table);
    document.items.push_back(item(PrintItem::Kind::kParagraph, value));
    const std::string text = testing::pdfText(renderPdf(document));
    std::string letters;
    for (const char c : text) {
      if (std::string_view("PQVWXYZ").find(c) != std::string_view::npos) letters += c;
    }
    std::string expected;
    for (const char c : value) {
      if (c != ' ') expected += c;
    }
    EXPECT_EQ(letters, expected + expected + expected);
    EXPECT_THAT(text, HasSubstr("zuletzt"));
  }
}

// The first page of the PDF as a grey image of 24 dots per inch, row by row, one byte a dot
// (0 black); empty when pdftoppm cannot make it.
std::vector<std::vector<unsigned char>> firstPageImage(const std::vector<unsigned char>& pdf) {
  const std::string base = ::testing::TempDir() + "lm-clip-" + std::to_string(::getpid());
  {
    std::ofstream out(base + ".pdf", std::ios::binary);
    out.write(reinterpret_cast<const char*>(pdf.data()), static_cast<std::streamsize>(pdf.size()));
  }
  const std::string pgm =
      testing::commandOutput("pdftoppm -r 24 -gray -f 1 -l 1 '" + base + ".pdf'");
  std::remove((base + ".pdf").c_str());
  std::istringstream in(pgm);
  std::string magic;
  int width = 0;
  int height = 0;
  int maximum = 0;
  in >> magic >> width >> height >> maximum;
  in.get();
  std::vector<std::vector<unsigned char>> rows;
  if (magic != "P5" || width <= 0 || height <= 0) return rows;
  for (int y = 0; y < height; ++y) {
    std::vector<unsigned char> row(static_cast<std::size_t>(width));
    in.read(reinterpret_cast<char*>(row.data()), width);
    rows.push_back(std::move(row));
  }
  return rows;
}

// A letter under thousands of combining marks draws within its own line, not over the page
// above it (the top margin here, the field standing first).
TEST_F(PdfRendererTest, ALineWithAHeapOfCombiningMarksStaysInItsBox) {
  for (const char* where : {"field", "paragraph"}) {
    SCOPED_TRACE(where);
    std::string heap = "Z";
    for (int i = 0; i < 3000; ++i) heap += "\xCC\x81";  // U+0301
    PrintDocument document;
    document.items.push_back(std::string(where) == "field"
                                 ? item(PrintItem::Kind::kField, "Name", heap)
                                 : item(PrintItem::Kind::kParagraph, heap));
    const auto image = firstPageImage(renderPdf(document));
    ASSERT_GT(image.size(), 20u);
    // The body starts 1.5 cm (14 dots) below the top edge.
    for (std::size_t y = 0; y < 12; ++y) {
      EXPECT_EQ(*std::min_element(image[y].begin(), image[y].end()), 255) << "row " << y;
    }
  }
}

}  // namespace
}  // namespace vopa::print2
