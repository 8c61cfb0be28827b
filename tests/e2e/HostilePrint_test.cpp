// Print and its settings under values a hostile sender or user would choose, through
// lindmoor-host, the real plug-in and the stand-in print engine: every run ends in sound PDFs or
// a clear refusal, never in a replaced PDF, a hang or a page lost to one value.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/support/HostRun.h"
#include "tests/e2e/support/PrintFixture.h"
#include "tests/host/print2/PdfText.h"
#include "tests/host/print2/TemplateText.h"

namespace vopa::e2e {
namespace {

namespace fs = std::filesystem;
namespace pdf = vopa::print2::testing;
using ::testing::HasSubstr;

constexpr const char* kOk = "print: 0 VOPA_OK\n";
constexpr const char* kCollision = "print: 610501004 VOPA_PRINT_UNGUELTIGER_DATEI_PFAD\n";

// A value of n Georgian letters without a blank, a script no form text uses, so that every one
// of its letters found in a PDF's text comes from the value.
std::string letters(std::size_t n) {
  static const char* const kCycle[] = {"ა", "ბ", "გ", "დ", "ე", "ვ", "ზ", "თ", "ი", "კ"};
  std::string value;
  for (std::size_t i = 0; i < n; ++i) value += kCycle[i % 10];
  return value;
}

// The Georgian letters and Arabic-Indic digits of a PDF's text, in their order, the text of
// each page before its first "…" (the ellipsized header) left out.
std::string valueCharacters(const std::string& text) {
  std::string found;
  for (const std::string& page : pdf::pdfPages(text)) {
    const std::size_t ellipsis = page.find("…");
    const std::size_t from = ellipsis == std::string::npos ? 0 : ellipsis;
    for (std::size_t at = from; at + 1 < page.size(); ++at) {
      const auto lead = static_cast<unsigned char>(page[at]);
      const auto next = static_cast<unsigned char>(page[at + 1]);
      if (lead == 0xE1 && next == 0x83 && at + 2 < page.size()) {
        found.append(page, at, 3);
        at += 2;
      } else if (lead == 0xD9 && next >= 0xA0 && next <= 0xA9) {
        found.append(page, at, 2);
        at += 1;
      }
    }
  }
  return found;
}

std::string arabicIndicDigits(std::size_t n) {
  std::string digits;
  for (std::size_t i = 0; i < n; ++i) {
    digits += "\xD9";
    digits += static_cast<char>(0xA0 + (i * 7 + 1) % 10);
  }
  return digits;
}

// The text with the content of the first element `tag` replaced; unchanged when it lacks one.
std::string withElement(std::string text, const std::string& tag, const std::string& content) {
  const std::size_t open = text.find("<" + tag + ">");
  const std::size_t close = text.find("</" + tag + ">", open);
  if (open == std::string::npos || close == std::string::npos) return text;
  const std::size_t from = open + tag.size() + 2;
  return text.replace(from, close - from, content);
}

// The transfer with its one Nutzdatenblock repeated once per ticket.
std::string withTickets(const std::string& text, const std::vector<std::string>& tickets) {
  const std::size_t open = text.find("<Nutzdatenblock>");
  const std::size_t close =
      text.find("</Nutzdatenblock>") + std::string("</Nutzdatenblock>").size();
  const std::string block = text.substr(open, close - open);
  std::string blocks;
  for (const std::string& ticket : tickets) blocks += withElement(block, "NutzdatenTicket", ticket);
  return text.substr(0, open) + blocks + text.substr(close);
}

struct HostileRow {
  const char* name;
  const char* folder;  // the dataset's examples, gueltig.xml changed by `transfer`
  std::function<std::string(const std::string&)> transfer;
  std::vector<std::string> options;  // "<out>" stands for the output folder
  const char* printLine;             // the host's line of the print call (or of the refusal)
  int status;                        // the host's exit status
  std::set<std::string> pdfs;        // the files in the output folder afterwards
  std::size_t pages;                 // of the first of them
  std::vector<std::string> body;     // texts of the form its PDF holds
  std::string value;                 // the value that PDF holds whole; "" for none
  std::string log = {};              // a message the host's output holds; "" for none
};

class HostilePrintTest : public PrintFixture {
 protected:
  HostilePrintTest() : PrintFixture("") {}

  void expectRow(const HostileRow& row) {
    SCOPED_TRACE(row.name);
    fs::create_directories(out_);
    const TempFile transfer("hostile.xml",
                            row.transfer(readFile(examplePath(row.folder, "gueltig.xml"))));
    std::vector<std::string> arguments = {"print", "--out", out_.string()};
    for (const std::string& option : row.options) {
      arguments.push_back(option == "<out>" ? out_.string() : option);
    }
    arguments.push_back(transfer.path());
    const HostRun run = runHost(arguments);
    EXPECT_THAT(run.output, HasSubstr(row.printLine));
    EXPECT_EQ(run.status, row.status);
    if (!row.log.empty()) {
      EXPECT_THAT(run.output, HasSubstr(row.log));
    }
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(out_)) {
      files.insert(entry.path().filename().string());
    }
    // "hostile.pdf" stands for the PDF named after the transfer file.
    std::set<std::string> expected;
    for (const std::string& name : row.pdfs) {
      expected.insert(name == "hostile.pdf" ? fs::path(transfer.path()).stem().string() + ".pdf"
                                            : name);
    }
    EXPECT_EQ(files, expected) << run.output;
    if (!expected.empty()) {
      const std::string text = pdf::pdfFileText((out_ / *expected.begin()).string());
      EXPECT_EQ(pdf::pdfPages(text).size(), row.pages);
      for (const std::string& expected : row.body) {
        EXPECT_THAT(text, HasSubstr(expected));
      }
      if (!row.value.empty()) {
        EXPECT_EQ(valueCharacters(text), row.value);
      }
    }
    fs::remove_all(out_);
  }
};

TEST_F(HostilePrintTest, TicketsWhosePdfsWouldBeOneFileNeverReplaceAPdf) {
  const auto tickets = [](std::vector<std::string> list) {
    return [list](const std::string& text) { return withTickets(text, list); };
  };
  const std::vector<std::string> body = {"Anmeldung der Kultur- und Tourismustaxe Hamburg",
                                         "Übernachtungen"};
  const HostileRow rows[] = {
      {"letters the code page lacks under header version 11",
       "kttanmeldunghh_3",
       tickets({"T-Ω", "T-Ж"}),
       {"--pdf-name", "Erkl.pdf"},
       kCollision,
       2,
       {"Erkl_T-_.pdf"},
       2,
       body,
       ""},
      {"division slash beside fullwidth solidus",
       "kttanmeldunghh_3",
       tickets({"x∕y", "x／y"}),
       {"--pdf-name", "Erkl.pdf"},
       kCollision,
       2,
       {"Erkl_x_y.pdf"},
       2,
       body,
       ""},
      {"a ticket and the same with the extension",
       "kttanmeldunghh_3",
       tickets({"x", "x.pdf"}),
       {"--pdf-by-ticket"},
       kCollision,
       2,
       {"x.pdf"},
       2,
       body,
       ""},
      {"the protocol's name beside an empty ticket",
       "kttanmeldunghh_3",
       tickets({"Uebertragungsprotokoll", ""}),
       {"--pdf-by-ticket"},
       kCollision,
       2,
       {"Uebertragungsprotokoll.pdf"},
       2,
       body,
       ""},
      // Invisible in a file list, so refused in a ticket that names a file.
      {"a line separator in a ticket",
       "kttanmeldunghh_3",
       tickets({"a\u2028b", "c"}),
       {"--pdf-by-ticket"},
       "process: 610301107 VOPA_IO_READER_FORMALE_FEHLER\n",
       2,
       {},
       0,
       {},
       ""},
      {"a direction override in a ticket",
       "kttanmeldunghh_3",
       tickets({"T1", "\u202Efdp.exe"}),
       {"--pdf-name", "Erkl.pdf"},
       "process: 610301107 VOPA_IO_READER_FORMALE_FEHLER\n",
       2,
       {},
       0,
       {},
       ""},
      {"tickets that differ only in what the code page keeps",
       "kttanmeldunghh_3",
       tickets({"T-Ä", "T-Ö"}),
       {"--pdf-name", "Erkl.pdf"},
       kOk,
       0,
       {"Erkl_T-\xC4.pdf", "Erkl_T-\xD6.pdf"},
       2,
       body,
       ""},
  };
  for (const HostileRow& row : rows) expectRow(row);
}

const std::vector<std::string> kKttBody = {"Anmeldung der Kultur- und Tourismustaxe Hamburg",
                                           "Übernachtungen"};
const std::vector<std::string> kUenstBody = {"Anmeldung der Übernachtungsteuer Berlin",
                                             "Berechnung der Übernachtungsteuer",
                                             "Sonstige Angaben"};

// A setting that names no file to read (a device without end, a FIFO no one writes, a sparse
// file of 3 GB, a file of size 0 whose read fails) is logged and the embedded template prints,
// at once.
TEST_F(HostilePrintTest, TemplateSettingsThatNameNoReadableTemplatePrintTheEmbeddedOne) {
  const fs::path folder =
      fs::temp_directory_path() / ("lm-hostile-template-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const std::string fifo = (folder / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string sparse = (folder / "gross.xml").string();
  std::ofstream(sparse) << "<?xml version=\"1.0\"?><vopaprint/>";
  fs::resize_file(sparse, 3ULL << 30);
  const auto unchanged = [](const std::string& text) { return text; };
  const auto setting = [](const std::string& path) {
    return std::vector<std::string>{"--set", "vopa.print.druckvorlage=" + path};
  };
  const HostileRow rows[] = {
      {"/dev/zero",
       "kttanmeldunghh_3",
       unchanged,
       setting("/dev/zero"),
       kOk,
       0,
       {"hostile.pdf"},
       2,
       kKttBody,
       ""},
      {"/dev/urandom",
       "kttanmeldunghh_3",
       unchanged,
       setting("/dev/urandom"),
       kOk,
       0,
       {"hostile.pdf"},
       2,
       kKttBody,
       ""},
      {"a FIFO",
       "kttanmeldunghh_3",
       unchanged,
       setting(fifo),
       kOk,
       0,
       {"hostile.pdf"},
       2,
       kKttBody,
       ""},
      {"a sparse file of 3 GB",
       "kttanmeldunghh_3",
       unchanged,
       setting(sparse),
       kOk,
       0,
       {"hostile.pdf"},
       2,
       kKttBody,
       ""},
      // A regular file of size 0 whose every read fails with EIO.
      {"/proc/self/mem",
       "kttanmeldunghh_3",
       unchanged,
       setting("/proc/self/mem"),
       kOk,
       0,
       {"hostile.pdf"},
       2,
       kKttBody,
       ""},
  };
  for (const HostileRow& row : rows) expectRow(row);
  fs::remove_all(folder);
}

// The template in UTF-16 after a byte-order mark, declared so.
std::string utf16Template(std::string text) {
  const std::string utf8 = "encoding=\"UTF-8\"";
  const std::size_t declaration = text.find(utf8);
  if (declaration != std::string::npos) {
    text.replace(declaration, utf8.size(), "encoding=\"UTF-16\"");
  }
  return pdf::utf16(text);
}

// The template with `attributes` on its root and `children` empty layouts in it.
std::string withRoot(const std::string& text, const std::string& attributes, int children) {
  std::string result = text;
  const std::size_t root = result.find("<vopaprint") + std::string("<vopaprint").size();
  result.insert(root, attributes);
  std::string layouts;
  for (int i = 0; i < children; ++i) layouts += "<layout/>";
  result.insert(result.find(">", root) + 1, layouts);
  return result;
}

// `count` attributes `<name>0`, `<name>1`, ... of the value.
std::string numbered(int count, const std::string& name, const std::string& value) {
  std::string attributes;
  for (int i = 0; i < count; ++i) {
    attributes += " " + name + std::to_string(i) + "=\"" + value + "\"";
  }
  return attributes;
}

// The template is read in UTF-8 only: one in another encoding is refused before the parse,
// where the scan of its markup would have read its bytes as ASCII and seen none or not all of
// its attributes. The bundled template read from a file prints as the embedded one does.
TEST_F(HostilePrintTest, TemplatesInAnotherEncodingAreRefusedBeforeTheParse) {
  const std::string bundled = readFile(std::string(LM_SOURCE_DIR) +
                                       "/resources/kttanmeldunghh_3/print/3_kttanmeldunghh.xml");
  ASSERT_FALSE(bundled.empty());
  const fs::path folder =
      fs::temp_directory_path() / ("lm-hostile-encoding-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const auto setting = [&folder](const std::string& name, const std::string& text) {
    const std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return std::vector<std::string>{"--log-level", "4", "--set", "vopa.print.druckvorlage=" + path};
  };
  const auto unchanged = [](const std::string& text) { return text; };
  constexpr const char* kRefused = "print: 610501007 VOPA_PRINT_INITIALISIERUNG_FEHLERHAFT\n";
  const HostileRow rows[] = {
      {"the bundled template from a file",
       "kttanmeldunghh_3",
       unchanged,
       setting("bundled.xml", bundled),
       kOk,
       0,
       {"hostile.pdf"},
       2,
       kKttBody,
       ""},
      {"the bundled template in UTF-16",
       "kttanmeldunghh_3",
       unchanged,
       setting("utf16.xml", utf16Template(bundled)),
       kRefused,
       2,
       {},
       0,
       {},
       "",
       "Druckvorlage: Falsches Encoding \"UTF-16\". Erwartetes Encoding ist \"UTF-8\""},
      // In UTF-16 "Ģ" (U+0122) is the bytes of '"' and 0x01: read as ASCII, every "=" stands
      // inside quotes.
      {"300 attributes with hidden \"=\" on the root in UTF-16",
       "kttanmeldunghh_3",
       unchanged,
       setting("hidden.xml", utf16Template(withRoot(bundled, numbered(300, "Ģ", "Ģ"), 0))),
       kRefused,
       2,
       {},
       0,
       {},
       "",
       "Druckvorlage: Falsches Encoding \"UTF-16\". Erwartetes Encoding ist \"UTF-8\""},
      {"100,000 hidden namespace declarations over 300,000 children in UTF-16",
       "kttanmeldunghh_3",
       unchanged,
       setting("declarations.xml",
               utf16Template(withRoot(bundled, numbered(100000, "xmlns:Ģ", "Ģ"), 300000))),
       kRefused,
       2,
       {},
       0,
       {},
       "",
       "Druckvorlage: Falsches Encoding \"UTF-16\". Erwartetes Encoding ist \"UTF-8\""},
      {"100,000 namespace declarations over 300,000 children in IBM037",
       "kttanmeldunghh_3",
       unchanged,
       setting("ebcdic.xml", pdf::ebcdic(withRoot("<?xml version=\"1.0\" encoding=\"IBM037\"?>\n"
                                                  "<vopaprint name=\"e.xml\"><page/></vopaprint>",
                                                  numbered(100000, "xmlns:p", "u"), 300000))),
       kRefused,
       2,
       {},
       0,
       {},
       "",
       "Druckvorlage: Falsches Encoding \"EBCDIC\""},
      {"a zero byte",
       "kttanmeldunghh_3",
       unchanged,
       setting("zero.xml", std::string(1, '\0')),
       kRefused,
       2,
       {},
       0,
       {},
       "",
       "Druckvorlage: kein XML in einem erkennbaren Encoding"},
  };
  for (const HostileRow& row : rows) expectRow(row);
  fs::remove_all(folder);
}

// Long values and values that look like template text: the form's body prints around them, the
// whole value is found in the PDF, and nothing of the data is read as template. The rules find
// each such value wrong, so the print ends with the exit status of plausibility errors.
TEST_F(HostilePrintTest, LongAndTemplateLikeValuesPrintWholeAndAsTheyStand) {
  const auto element = [](const char* tag, std::string content) {
    return [tag, content](const std::string& text) { return withElement(text, tag, content); };
  };
  std::string marks = "Z";
  for (int i = 0; i < 3000; ++i) marks += "\xCC\x81";  // U+0301 on one letter
  const HostileRow rows[] = {
      // The page header repeats the operator's name: at most two lines of it per page.
      {"a name of 10,000 letters without blanks",
       "uenstanmeldungbe_3",
       element("Firmenname", letters(10000)),
       {},
       kOk,
       1,
       {"hostile.pdf"},
       9,
       kUenstBody,
       letters(10000)},
      {"a name of 100,000 letters without blanks",
       "uenstanmeldungbe_3",
       element("Firmenname", letters(100000)),
       {},
       kOk,
       1,
       {"hostile.pdf"},
       67,
       kUenstBody,
       letters(100000)},
      // A field taller than a page goes on over the next pages; its group's table follows
      // under the group's title marked as continued.
      {"a field of 10,000 letters",
       "uenstanmeldungbe_3",
       element("BMG_Name", letters(10000)),
       {},
       kOk,
       1,
       {"hostile.pdf"},
       9,
       {"Beherbergungsstätte 1 (Fortsetzung)", "Berechnung der Übernachtungsteuer"},
       letters(10000)},
      {"a table cell of 6,000 digits",
       "kttanmeldunghh_3",
       element("AnzUe", arabicIndicDigits(6000)),
       {},
       kOk,
       1,
       {"hostile.pdf"},
       12,
       {"Steuerpflichtige Übernachtungen nach Preisstufen\n(ab 2025) (Fortsetzung)",
        "Anmeldung der Kultur- und Tourismustaxe Hamburg"},
       arabicIndicDigits(6000)},
      {"3,000 combining marks on one letter",
       "uenstanmeldungbe_3",
       element("BMG_Name", marks),
       {},
       kOk,
       1,
       {"hostile.pdf"},
       2,
       kUenstBody,
       ""},
      {"template syntax in a value the block text shows",
       "kttanmeldunghh_3",
       element("Jahr", "${export.meta.programmversion}"),
       {},
       kOk,
       1,
       {"hostile.pdf"},
       2,
       {"Anmeldezeitraum: 1. Quartal ${export.meta.programmversion}"},
       ""},
  };
  for (const HostileRow& row : rows) expectRow(row);
}

// Digits of another script in an integer field are grouped by characters, never split inside
// one; the rules find them wrong, so the print ends with the exit status of plausibility errors.
TEST_F(HostilePrintTest, DigitsOutsideAsciiPrintWhole) {
  const auto element = [](const char* tag, std::string content) {
    return [tag, content](const std::string& text) { return withElement(text, tag, content); };
  };
  const std::string digits = "\xD9\xA1\xD9\xA4\xD9\xA4";  // 144
  const HostileRow rows[] = {
      {"AnzUe",
       "kttanmeldunghh_3",
       element("AnzUe", digits),
       {},
       kOk,
       1,
       {"hostile.pdf"},
       2,
       {"bis 10,00 EUR", digits},
       digits},
      {"AnzUe of four digits",
       "kttanmeldunghh_3",
       element("AnzUe", digits + "\xD9\xA4"),
       {},
       kOk,
       1,
       {"hostile.pdf"},
       2,
       {"\xD9\xA1.\xD9\xA4\xD9\xA4\xD9\xA4"},
       ""},
      {"HNr",
       "kttanzeigehh_3",
       element("HNr", digits),
       {},
       kOk,
       1,
       {"hostile.pdf"},
       1,
       {digits},
       digits},
      {"Anzahl_Betten",
       "uenstanzeigebe_3",
       element("Anzahl_Betten", digits),
       {},
       kOk,
       1,
       {"hostile.pdf"},
       2,
       {digits},
       digits},
  };
  for (const HostileRow& row : rows) expectRow(row);
}

}  // namespace
}  // namespace vopa::e2e
