// How the printed forms of the datasets are laid out: read back with pdftotext, the word
// positions with its -bbox output, from PDFs lindmoor-host prints with the embedded templates.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/support/HostRun.h"
#include "tests/e2e/support/PrintFixture.h"
#include "tests/host/print2/PdfText.h"

namespace vopa::e2e {
namespace {

using ::testing::StartsWith;
namespace pdf = vopa::print2::testing;

class PrintLayoutTest : public PrintFixture {
 protected:
  PrintLayoutTest() : PrintFixture("") {}

  // Prints the transfer file and answers the path of its one PDF; "" after a run that did not
  // end with the status, 1 for a transfer with plausibility errors.
  std::string printFile(const std::string& transfer, const std::string& pdfName, int status = 0) {
    const HostRun run = runHost({"print", "--out", out_.string(), "--pdf-name", pdfName, transfer});
    EXPECT_EQ(run.status, status) << run.output;
    return run.status == status ? (out_ / pdfName).string() : "";
  }

  std::string printExample(const std::string& folder, const std::string& example = "gueltig.xml") {
    return printFile(examplePath(folder, example), folder + ".pdf");
  }
};

// A field after a repeated group or a sub-table stands with the fields of the group's parent,
// left of the group's content: it does not read as part of the group.
TEST_F(PrintLayoutTest, AFieldAfterAGroupStandsWithItsParent) {
  struct Case {
    const char* folder;
    const char* inside;  // a word of the group's content
    const char* after;   // the first word of the field after it
    const char* before;  // a field of the parent before the group; "" for none
  };
  const Case cases[] = {
      {"kttanzeigehh_3", "Rufnummer", "E-Mail", "Ort"},
      {"vgnanzeigebe_3", "Rufnummer", "E-Mail", "Straße"},
      {"vgnanmeldunghb_2", "Zulassungsnummer", "Summe", ""},
      {"vgnanzeigehh_3", "Bezeichnung", "Gesamtbestand", "Laufende"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::vector<pdf::PdfWord> words = pdf::pdfFileWords(printExample(c.folder));
    const pdf::PdfWord* inside = pdf::findWord(words, c.inside);
    ASSERT_NE(inside, nullptr);
    // The first of the words after the group's content.
    const pdf::PdfWord* after = nullptr;
    for (const pdf::PdfWord& word : words) {
      if (word.text == c.after && (word.page > inside->page || word.yMin > inside->yMax)) {
        after = &word;
        break;
      }
    }
    ASSERT_NE(after, nullptr);
    EXPECT_LE(after->xMin + 8, inside->xMin);
    if (*c.before != '\0') {
      const pdf::PdfWord* before = pdf::findWord(words, c.before);
      ASSERT_NE(before, nullptr);
      EXPECT_NEAR(after->xMin, before->xMin, 0.5);
    }
  }
}

// A group continued on a new page goes on under its headings marked as continued, and a small
// group moves to the next page whole: the bank account's IBAN, a device section's running number
// and a device of the U and W section do not stand at the top of a page without their headings.
TEST_F(PrintLayoutTest, AGroupContinuedOnANewPageRepeatsItsHeadings) {
  struct Case {
    const char* folder;
    std::size_t page;                // from 1
    std::vector<std::string> lines;  // the page's first lines start so
  };
  const Case cases[] = {
      // The bank account and the devices are small groups, moved to the next page whole; the
      // device sections and the sites go on under their headings.
      {"uenstanzeigebe_3", 2, {"Bankverbindung", "Geldinstitut"}},
      {"vgnanzeigehh_3", 2, {"Spielgeräte, Abschnitt 1 (Fortsetzung)", "Laufende Nummer"}},
      {"vgnanmeldungbe_2",
       2,
       {"Geldgewinnspielautomaten (Gerätekategorie G)", "(Fortsetzung)", "Gerät 2", "Aufstellort"}},
      {"vgnanmeldungbe_2",
       3,
       {"Unterhaltungs- und Warengewinnspielautomaten", "(Gerätekategorien U und W)", "Gerät 1",
        "Aufstellort"}},
      {"vgnanmeldunghb_2",
       2,
       {"Anlage 1: Geldspielgeräte mit Zählwerk", "(Fortsetzung)", "Aufstellort 1 (Fortsetzung)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + " page " + std::to_string(c.page));
    const std::string file = printExample(c.folder);
    const std::vector<std::string> pages = pdf::pdfPages(pdf::pdfFileText(file));
    ASSERT_GE(pages.size(), c.page);
    const std::vector<std::string> lines = pdf::linesAfter(pages[c.page - 1], "Übermittelt am");
    ASSERT_GE(lines.size(), c.lines.size()) << pages[c.page - 1];
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_THAT(lines[i], StartsWith(c.lines[i])) << pages[c.page - 1];
    }
    // The continued heading stands where the heading itself stood, the last time its first word
    // stands on the pages before.
    const std::vector<pdf::PdfWord> words = pdf::pdfFileWords(file);
    const std::string first = c.lines.front().substr(0, c.lines.front().find(' '));
    const pdf::PdfWord* again = pdf::findWord(words, first, static_cast<int>(c.page));
    const pdf::PdfWord* heading = nullptr;
    for (const pdf::PdfWord& word : words) {
      if (word.text == first && word.page < static_cast<int>(c.page)) heading = &word;
    }
    ASSERT_NE(again, nullptr);
    if (heading != nullptr) {
      EXPECT_NEAR(again->xMin, heading->xMin, 0.5);
    }
  }
}

// An amount of the twelve digits before the decimal comma its format allows prints whole in
// the tax table, and a count keeps its distance from the date in the next column.
TEST_F(PrintLayoutTest, NumbersPrintWholeAndApartFromTheNextColumn) {
  std::string transfer = readFile(examplePath("vgnanmeldunghh_2", "gueltig.xml"));
  for (const auto& [from, to] : {std::pair<std::string, std::string>{
                                     "<Spieleinsatz>1234.56<", "<Spieleinsatz>999999999999.99<"},
                                 {"<Steuer>61.72<", "<Steuer>49999999999.99<"}}) {
    ASSERT_NE(transfer.find(from), std::string::npos) << from;
    transfer.replace(transfer.find(from), from.size(), to);
  }
  // The taxes no longer add up: a plausibility error, and the print all the same.
  const TempFile longest("hoechstbetraege.xml", transfer);
  const std::vector<pdf::PdfWord> amounts =
      pdf::pdfFileWords(printFile(longest.path(), "hoechstbetraege.pdf", 1));
  for (const char* amount : {"999.999.999.999,99", "49.999.999.999,99"}) {
    EXPECT_NE(pdf::findWord(amounts, amount), nullptr) << amount;
  }

  const std::vector<pdf::PdfWord> sites = pdf::pdfFileWords(printExample("vgnanzeigebe_3"));
  for (const pdf::PdfWord& date : sites) {
    if (date.text != "01.03.2025") continue;
    for (const pdf::PdfWord& count : sites) {
      const bool besideIt = count.page == date.page && std::abs(count.yMin - date.yMin) < 1 &&
                            count.xMax <= date.xMin && count.xMax > date.xMin - 30;
      if (besideIt) {
        EXPECT_GE(date.xMin - count.xMax, 7.5) << count.text << " " << date.text;
      }
    }
  }
}

// The PDF's title, which a viewer's title bar and a document archive show, is the form's title
// and the block's ticket.
TEST_F(PrintLayoutTest, ThePdfTitleIsTheFormsTitleAndTheTicket) {
  struct Case {
    const char* folder;
    const char* title;
  };
  const Case cases[] = {
      {"kttanmeldunghh_3",
       "Anmeldung der Kultur- und Tourismustaxe Hamburg – Nutzdatenticket KTT-2025-Q1-0001"},
      {"kttanzeigehh_3",
       "Anzeige zur Kultur- und Tourismustaxe Hamburg – Nutzdatenticket KTTA-2025-0001"},
      {"uenstanmeldungbe_3",
       "Anmeldung der Übernachtungsteuer Berlin – Nutzdatenticket UENST-2025-Q2-0001"},
      {"uenstanzeigebe_3",
       "Anzeige zur Übernachtungsteuer Berlin – Nutzdatenticket UENST-ANZ-2025-0007"},
      {"vgnanmeldungbe_2",
       "Anmeldung der Vergnügungsteuer Berlin – Nutzdatenticket VGN-2025-06-0001"},
      {"vgnanmeldunghb_2",
       "Anmeldung der Vergnügungssteuer Bremen – Nutzdatenticket VGN-HB-2025-03-0001"},
      {"vgnanmeldunghh_2",
       "Anmeldung der Spielvergnügungsteuer Hamburg – Nutzdatenticket VGN-HH-2025-0003"},
      {"vgnanzeigebe_3",
       "Anzeige zur Spielautomatensteuer Berlin – Nutzdatenticket VGN-ANZ-2025-0012"},
      {"vgnanzeigehh_3",
       "Anzeige zur Vergnügungsteuer Hamburg (Spielgeräte) – Nutzdatenticket VGNA-2025-0001"},
      {"wtbanmeldunghb_2",
       "Anmeldung der Wettbürosteuer Bremen – Nutzdatenticket WTB-2025-05-0001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::string file = printExample(c.folder);
    ASSERT_FALSE(file.empty());
    const std::string line = pdf::lineOf(pdf::commandOutput("pdfinfo '" + file + "'"), "Title:");
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.substr(line.find_first_not_of(' ', 6)), c.title);
  }
}

}  // namespace
}  // namespace vopa::e2e
