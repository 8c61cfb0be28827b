/*
 * Checks which page template a print run uses and how the blocks of a transfer become PDF files.
 * The template tests deflate a known text, pass the stream to getPageDescription with a simulated
 * host, and compare the text, the result and the log. The createPdfs tests share a fixture:
 * giveBlocks fills the transfer, the request flags choose the naming, and FilePrinter records each
 * call before it writes a tiny file. A run is then judged by its code, the recorded calls, the
 * files on disk and the log lines of a given level. Table rows build their own folder and log, so
 * that one row's files and lines do not count for the next.
 */
#include "comp/vopaixu2/print/PrintUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "comp/vopaixu2/data/IXUNutzdatenListe.h"
#include "generated/kttanmeldunghh_3/XRValidator_vopa_kttanmeldunghh_3.h"
#include "host/iface/FactoryFunc.h"
#include "host/iface/SettingKeys.h"
#include "host/print2/ObjectFactory.h"
#include "host/sim/HostEnvironment.h"
#include "host/sim/RequestFlags.h"
#include "host/sim/Transfer.h"
#include "tests/comp/vopaixu2/print/PrintFixture.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"
#include "tests/comp/vopaixu2/support/FakeValidator.h"

namespace vopa::ixu2 {
namespace {

namespace fs = std::filesystem;
namespace iface = plugin2::iface;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Differs from kExternal in the name attribute alone, so comparing the result tells which of the
// two templates was used.
const std::string kEmbedded = "<?xml version=\"1.0\"?><vopaprint name=\"eingebettet\"/>";
const std::string kExternal = "<?xml version=\"1.0\"?><vopaprint name=\"extern\"/>";
// Expected on level 2 exactly in the rows where the setting supplies the template, whether as XML
// text or through a file.
const std::string kExternalLine =
    "vopa::ixu2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet";
const std::string kPathLine =
    "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. "
    "Interpretiere sie als Dateipfad.";

// Makes a zlib stream in one call: compressBound gives the upper limit for the output, so the
// buffer is large enough. length goes in as the capacity and comes back as the bytes written,
// hence the resize; without it the stream would end in unused zero bytes.
std::vector<unsigned char> deflate(const std::string& text) {
  uLongf length = ::compressBound(text.size());
  std::vector<unsigned char> out(length);
  ::compress(out.data(), &length, reinterpret_cast<const Bytef*>(text.data()), text.size());
  out.resize(length);
  return out;
}

// A folder of its own under the temp directory, removed afterwards.
struct TempFolder {
  // The process id keeps parallel test processes apart, but all instances within one process share
  // the same path. A second instance therefore empties the folder of the first, and its destructor
  // takes that folder away. The loops below rely on this being harmless: remove_all on a path that
  // is already gone does nothing.
  TempFolder() : path(fs::temp_directory_path() / ("lm-print-" + std::to_string(::getpid()))) {
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempFolder() { fs::remove_all(path); }
  // Returns the full path, ready to be used as a setting. The stream is a temporary, so it is
  // flushed and closed at the end of its statement, before the caller sees the path.
  std::string file(const std::string& name, const std::string& content) const {
    const fs::path p = path / name;
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
  }
  // Every file below the folder, relative to it.
  std::set<std::string> files() const {
    // A set, because the order of a directory walk is unspecified. Subfolders show up only through
    // the files in them: out/Erkl_T1.pdf is listed, an empty out is not.
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
      if (entry.is_regular_file()) found.insert(fs::relative(entry.path(), path).string());
    }
    return found;
  }
  fs::path path;
};

// The setting's value ("none": not set), what the host offers, and what comes out.
struct PageCase {
  const char* name;
  // A function rather than a text, since most rows need the path of a folder that exists only once
  // the loop has built it, and many create their file there.
  std::function<std::string(const TempFolder&)> setting;  // returns "none" for no setting
  bool fileSystemOffered;
  std::string expected;
  // Compared as a whole and in order with the level-2 lines, so an extra line fails the row as
  // well.
  std::vector<std::string> infoLines;
  std::vector<std::string> warningLines;  // the level-3 and level-4 lines
};

TEST(PrintUtils, PageDescriptionIsTheExternalTemplateElseTheEmbeddedOne) {
  // Begins with the quote that closes the path in the message, so a row writes the opening words
  // and the path and appends this.
  const std::string fallback =
      "\" ist weder eine XML-Druckvorlage noch eine lesbare Datei mit Inhalt: Es wird die "
      "eingebettete Druckvorlage verwendet";
  const PageCase cases[] = {
      {"no setting",
       [](const TempFolder&) { return std::string("none"); },
       true,
       kEmbedded,
       {},
       {}},
      {"empty setting", [](const TempFolder&) { return std::string(); }, true, kEmbedded, {}, {}},
      {"XML anywhere in the setting",
       [](const TempFolder&) { return "  Vorlage: " + kExternal; },
       true,
       "  Vorlage: " + kExternal,
       {kExternalLine},
       {}},
      {"path to a readable file",
       [](const TempFolder& t) { return t.file("vorlage.xml", kExternal); },
       true,
       kExternal,
       {kPathLine, kExternalLine},
       {}},
      {"path naming no file",
       [](const TempFolder& t) { return (t.path / "fehlt.xml").string(); },
       true,
       kEmbedded,
       {},
       {"Die in den Einstellungen uebergebene Druckvorlage \"<folder>/fehlt.xml" + fallback}},
      {"path naming a folder",
       [](const TempFolder& t) { return t.path.string(); },
       true,
       kEmbedded,
       {},
       {"Die in den Einstellungen uebergebene Druckvorlage \"<folder>" + fallback}},
      {"path to an empty file",
       [](const TempFolder& t) { return t.file("leer.xml", ""); },
       true,
       kEmbedded,
       {kPathLine},
       {"Die in den Einstellungen uebergebene Druckvorlage \"<folder>/leer.xml" + fallback}},
      // Not read at all: a device or a FIFO never ends or blocks, a huge file exhausts memory.
      {"path to a device without end",
       [](const TempFolder&) { return std::string("/dev/zero"); },
       true,
       kEmbedded,
       {kPathLine},
       {"Die Druckvorlage \"/dev/zero\" ist keine regulaere Datei und wird nicht gelesen",
        "Die in den Einstellungen uebergebene Druckvorlage \"/dev/zero" + fallback}},
      {"path to a FIFO",
       [](const TempFolder& t) {
         const std::string fifo = (t.path / "fifo").string();
         ::mkfifo(fifo.c_str(), 0600);
         return fifo;
       },
       true,
       kEmbedded,
       {kPathLine},
       {"Die Druckvorlage \"<folder>/fifo\" ist keine regulaere Datei und wird nicht gelesen",
        "Die in den Einstellungen uebergebene Druckvorlage \"<folder>/fifo" + fallback}},
      {"path to a sparse file of 3 GB",
       [](const TempFolder& t) {
         const std::string file = t.file("gross.xml", kExternal);
         // Extends the file to 3 * 2^30 = 3221225472 bytes, the number in the expected warning,
         // without writing that much data. The file still starts with a valid template, so its
         // size alone rules it out. The ULL is needed because 3 << 30 does not fit into a 32-bit
         // int.
         fs::resize_file(file, 3ULL << 30);
         return file;
       },
       true,
       kEmbedded,
       {kPathLine},
       {"Die Druckvorlage \"<folder>/gross.xml\" ist mit 3221225472 Bytes groesser als die "
        "erlaubten 16777216 Bytes und wird nicht gelesen",
        "Die in den Einstellungen uebergebene Druckvorlage \"<folder>/gross.xml" + fallback}},
      {"path to a file of the largest size read",
       [](const TempFolder& t) {
         // Pads the template with blanks to exactly 16 << 20 = 16777216 bytes, the limit named in
         // the row above. The limit itself is still read; only a larger file is turned down.
         return t.file("grenze.xml", kExternal + std::string((16 << 20) - kExternal.size(), ' '));
       },
       true,
       kExternal + std::string((16 << 20) - kExternal.size(), ' '),
       {kPathLine, kExternalLine},
       {}},
      {"path without file system",
       [](const TempFolder& t) { return t.file("v.xml", kExternal); },
       false,
       kEmbedded,
       {},
       {"Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden",
        "Die in den Einstellungen uebergebene Druckvorlage \"<folder>/v.xml" + fallback}},
  };
  const std::vector<unsigned char> stream = deflate(kEmbedded);
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    hostsim::HostEnvironment environment;
    // The offer and the setting are in place before the context is created, and the log starts
    // after it, so the expected lines are those of getPageDescription and not of the set-up.
    environment.setOffered(iface::kFactoryFileSystem, c.fileSystemOffered);
    const std::string setting = c.setting(folder);
    if (setting != "none") environment.settings().set(iface::kSettingDruckvorlage, setting);
    const auto context = environment.createContext();
    testing::CapturedLog log;
    // Starts with a text that no row expects, so a call that leaves the output untouched or
    // appends to it is noticed.
    std::string description = "vorher";
    // True in every row: an unusable setting is reported in the log, yet the embedded template
    // still makes the call a success.
    EXPECT_TRUE(PrintUtils::getPageDescription(
        context.get(), stream.data(), static_cast<std::uint32_t>(stream.size()),
        static_cast<std::uint32_t>(kEmbedded.size()), description));
    EXPECT_EQ(description, c.expected);
    EXPECT_EQ(log.lines(2), c.infoLines);
    std::vector<std::string> warnings;
    // Without an argument, lines() gives every level, each line starting with its level digit and
    // a blank; substr(2) cuts these off. Collecting both levels in one pass keeps the order in
    // which they were logged.
    for (const std::string& line : log.lines()) {
      if (line[0] == '3' || line[0] == '4') warnings.push_back(line.substr(2));
    }
    // The folder's path changes with the process id, so it is replaced by the fixed mark used in
    // the table. Lines about /dev/zero do not contain it and stay as they are.
    for (std::string& line : warnings) {
      const std::string root = folder.path.string();
      if (const auto at = line.find(root); at != std::string::npos) {
        line.replace(at, root.size(), "<folder>");
      }
    }
    EXPECT_EQ(warnings, c.warningLines);
  }
}

// Without the settings object there is no external template to ask for. This is logged on level 4,
// but the call falls back to the embedded text and still returns true.
TEST(PrintUtils, PageDescriptionWithoutHostSettingsIsTheEmbeddedTemplate) {
  hostsim::HostEnvironment environment;
  environment.setOffered(iface::kFactorySettings, false);
  const auto context = environment.createContext();
  const std::vector<unsigned char> stream = deflate(kEmbedded);
  testing::CapturedLog log;
  std::string description;
  EXPECT_TRUE(PrintUtils::getPageDescription(
      context.get(), stream.data(), static_cast<std::uint32_t>(stream.size()),
      static_cast<std::uint32_t>(kEmbedded.size()), description));
  EXPECT_EQ(description, kEmbedded);
  EXPECT_THAT(log.lines(4), ElementsAre("Kann Objekt fuer VOPA-Einstellungen nicht instanziieren"));
}

// The inflated text is exactly what the stream holds; a stored size that does not match it, or
// a broken stream, is a failure.
TEST(PrintUtils, EmbeddedTemplateIsInflatedToTheLengthTheStreamHolds) {
  struct InflateCase {
    const char* name;
    std::vector<unsigned char> stream;
    // Passed on as the size the text should have after inflating; it is compared with what the
    // stream really yields.
    std::uint32_t inflatedSize;
    bool ok;
    std::string expected;
  };
  std::vector<unsigned char> broken = deflate(kEmbedded);
  // Flips all bits of one byte in the middle, behind the stream's header. How much text comes out
  // before the damage is noticed is left open, so the checks at the end ask only for a failure and
  // for no more text than the original.
  broken[broken.size() / 2] ^= 0xFF;
  // kEmbedded has 52 bytes. A stored size of 152 fails although the whole text is delivered, and a
  // stored size of 10 fails with the first ten bytes, "<?xml vers". The output can thus be filled
  // on failure, and a caller has to go by the result and not by the text.
  const InflateCase cases[] = {
      {"exact", deflate(kEmbedded), static_cast<std::uint32_t>(kEmbedded.size()), true, kEmbedded},
      {"stored size too large", deflate(kEmbedded),
       static_cast<std::uint32_t>(kEmbedded.size() + 100), false, kEmbedded},
      {"stored size too small", deflate(kEmbedded), 10, false, kEmbedded.substr(0, 10)},
      {"no stream", {}, 0, false, ""},
  };
  // No template setting is made here, so each call goes straight to the embedded stream.
  hostsim::HostEnvironment environment;
  const auto context = environment.createContext();
  for (const InflateCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string description;
    EXPECT_EQ(PrintUtils::getPageDescription(context.get(), c.stream.data(),
                                             static_cast<std::uint32_t>(c.stream.size()),
                                             c.inflatedSize, description),
              c.ok);
    EXPECT_EQ(description, c.expected);
  }
  std::string description;
  EXPECT_FALSE(PrintUtils::getPageDescription(
      context.get(), broken.data(), static_cast<std::uint32_t>(broken.size()),
      static_cast<std::uint32_t>(kEmbedded.size()), description));
  EXPECT_LE(description.size(), kEmbedded.size());
}

// What the host's print call saw of one block.
struct PrintedBlock {
  // Counts from zero: the second of two blocks records index 1 and count 2.
  int index;
  int count;
  std::string pdfName;
  bool mehrereBloecke;
  std::string pageDescription;
};

// A printer that writes "PDF" into the file the block's view names (either separator), below
// its root only, unless the hook answers a code or throws.
class FilePrinter final : public iface::IPrinter {
 public:
  // Records the call before asking the hook, so a block that fails or throws is counted in calls
  // but leaves no file. The tests use this difference to tell a block that failed in the printer
  // from one refused before it got there.
  iface::ResultCode print(iface::ITransfer&, iface::IPrintDaten& daten, print2::ObjectFactory&,
                          const PropertyList&, const std::string& pageDescription,
                          bool mehrereBloecke, std::vector<unsigned char>* pdf, bool) override {
    calls.push_back({daten.getBlockIndex(), daten.getBlockCount(), daten.getPdfName(),
                     mehrereBloecke, pageDescription});
    // createPdfs prints into files, so no buffer for the PDF bytes may be handed over.
    EXPECT_EQ(pdf, nullptr);
    if (hook) {
      // A code other than 0 ends the call before the file is written; 0 goes on as if there were
      // no hook.
      const iface::ResultCode code = hook(daten.getBlockIndex());
      if (code != 0) return code;
    }
    std::string name = daten.getPdfName();
    // On a system with "/" as separator, a backslash would become part of the file name instead of
    // naming a folder.
    std::replace(name.begin(), name.end(), '\\', '/');
    fs::path file(name);
    // A name without a folder lands in the test's folder, never in the working directory.
    if (file.is_relative()) file = root / file;
    std::ofstream(file, std::ios::binary) << "PDF";
    return 0;
  }

  // Must be set before a run whose names are relative; names with a full path ignore it.
  fs::path root;
  std::function<iface::ResultCode(int)> hook;
  std::vector<PrintedBlock> calls;
};

// A transfer of n copies of the fixture return with the given tickets, printed with the
// dataset's validator.
class CreatePdfsTest : public ::testing::Test {
 protected:
  CreatePdfsTest() { printer_.root = folder_.path; }
  // Replaces the whole list, with one block per ticket in the given order. An empty vector gives a
  // list without blocks, which createPdfs treats differently from a transfer that has no list at
  // all.
  void giveBlocks(const std::vector<std::string>& tickets) {
    auto blocks = std::make_unique<IXUNutzdatenListe>();
    for (const std::string& ticket : tickets) {
      auto block = testing::kttBlock({"Beleg 1"});
      block->setNutzdatenTicket(ticket);
      blocks->append(std::move(block));
    }
    transfer_.setNutzdaten(std::move(blocks));
  }
  // Only firstBlockOnly varies here; the naming of the files comes from flags(), which has to be
  // set before the call.
  iface::ResultCode createPdfs(bool firstBlockOnly = false) {
    return PrintUtils::createPdfs(nullptr, transfer_, printer_, factory_, nullptr, properties_,
                                  "<vopaprint/>", validator_, firstBlockOnly, false);
  }
  // In call order, including blocks for which the printer wrote no file.
  std::vector<std::string> printedNames() const {
    std::vector<std::string> names;
    for (const auto& call : printer_.calls) names.push_back(call.pdfName);
    return names;
  }
  hostsim::RequestFlags& flags() { return transfer_.getRequestFlags(); }

  // Declared first, so it is built before the other members and destroyed after them.
  testing::CapturedLog log_;
  TempFolder folder_;
  vopa_kttanmeldunghh_3::XRValidator_vopa_kttanmeldunghh_3 validator_;
  hostsim::Transfer transfer_{""};
  FilePrinter printer_;
  print2::ObjectFactory factory_;
  PropertyList properties_{{"verfahren", "KalvorAnmeldung"}};
};

TEST_F(CreatePdfsTest, PrintsEveryBlockIntoTheFileItsNamingGives) {
  // FilePrinter opens the file without creating folders, so out has to exist beforehand or nothing
  // would appear on disk.
  fs::create_directories(folder_.path / "out");
  flags().pdfName = (folder_.path / "out" / "Erkl.pdf").string();
  giveBlocks({"T1", "T2"});
  EXPECT_EQ(createPdfs(), 0);
  // With several blocks the ticket goes in front of the extension: Erkl.pdf and T1 give
  // Erkl_T1.pdf.
  EXPECT_EQ(folder_.files(), (std::set<std::string>{"out/Erkl_T1.pdf", "out/Erkl_T2.pdf"}));
  ASSERT_EQ(printer_.calls.size(), 2u);
  EXPECT_EQ(printer_.calls[1].index, 1);
  EXPECT_EQ(printer_.calls[1].count, 2);
  EXPECT_TRUE(printer_.calls[1].mehrereBloecke);
  EXPECT_EQ(printer_.calls[1].pageDescription, "<vopaprint/>");
  EXPECT_THAT(log_.lines(2), ElementsAre("Beginne PDF-Erstellung von 2 Nutzdatenbloecken",
                                         "Beende PDF-Erstellung: Keine Fehler"));
  // The level-1 lines show that the blocks run strictly one after another: block 0 is finished
  // before block 1 begins.
  EXPECT_THAT(log_.lines(1), ElementsAre("Beginn PDF-Erstellung des 0-ten Nutzdatenblocks",
                                         "Beende PDF-Erstellung des 0-ten Nutzdatenblocks: "
                                         "Keine Fehler",
                                         "Beginn PDF-Erstellung des 1-ten Nutzdatenblocks",
                                         "Beende PDF-Erstellung des 1-ten Nutzdatenblocks: "
                                         "Keine Fehler"));
}

TEST_F(CreatePdfsTest, OneBlockKeepsTheRequestedNameAndFirstBlockOnlyPrintsOne) {
  // "%t" is no placeholder. A single block gets the requested name letter for letter, without its
  // ticket.
  flags().pdfName = (folder_.path / "x_%t.pdf").string();
  giveBlocks({"T1"});
  EXPECT_EQ(createPdfs(), 0);
  EXPECT_EQ(folder_.files(), std::set<std::string>{"x_%t.pdf"});
  EXPECT_FALSE(printer_.calls.at(0).mehrereBloecke);

  giveBlocks({"T1", "T2", "T3"});
  // The printer keeps its records across runs, so they are cleared for the second one. The log is
  // not cleared, which is why the last check looks for its line among others.
  printer_.calls.clear();
  EXPECT_EQ(createPdfs(true), 0);
  // With firstBlockOnly, the first of three blocks is named like a single one: no ticket is added.
  EXPECT_THAT(printedNames(), ElementsAre(flags().pdfName));
  EXPECT_THAT(log_.lines(2), Contains("Druck erfolgt nur fuer den ersten von 3 Nutzdatenbloecken"));
}

TEST_F(CreatePdfsTest, TenBlocksWithTheThirdFailingPrintTwoAndAnswerItsCode) {
  flags().pdfName = (folder_.path / "Erkl.pdf").string();
  std::vector<std::string> tickets;
  for (int i = 1; i <= 10; ++i) tickets.push_back("T" + std::to_string(i));
  giveBlocks(tickets);
  // Index 2 is the third block. T1 and T2 are written, the third call is recorded without a file,
  // and the remaining seven blocks never reach the printer, which makes three calls and two files.
  printer_.hook = [](int block) { return block == 2 ? 610501004 : 0; };
  EXPECT_EQ(createPdfs(), 610501004);
  EXPECT_EQ(folder_.files(), (std::set<std::string>{"Erkl_T1.pdf", "Erkl_T2.pdf"}));
  EXPECT_EQ(printer_.calls.size(), 3u);
  EXPECT_THAT(log_.lines(4), ElementsAre("Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = "
                                         "VOPA_PRINT_UNGUELTIGER_DATEI_PFAD"));
  // The closing line is written on failure too, with a different ending.
  EXPECT_EQ(log_.lines(2).back(), "Beende PDF-Erstellung: Fehler sind aufgetreten");
}

TEST_F(CreatePdfsTest, AnExceptionOfThePrinterEndsTheRunWithUnknown) {
  flags().pdfName = (folder_.path / "Erkl.pdf").string();
  giveBlocks({"T1", "T2"});
  // Thrown for the first block already, so T2 is not tried. The exception's text goes to the log
  // and the host gets a plain code.
  printer_.hook = [](int) -> iface::ResultCode { throw std::runtime_error("Seite kaputt"); };
  EXPECT_EQ(createPdfs(), 610001001);
  EXPECT_EQ(printer_.calls.size(), 1u);
  EXPECT_THAT(log_.lines(4),
              ElementsAre("Es wurde eine Ausnahme beim Druck erzeugt und gefangen: Seite kaputt"));
}

// A block that cannot be re-numbered for print fails there, after the blocks before it, with
// no exception reaching the host.
TEST_F(CreatePdfsTest, AnExceptionWhileBuildingTheBlocksViewFailsThatBlock) {
  // The index field is typed "Zahl", so the value "zehn" of the second block cannot be
  // re-numbered. T1 is printed by then, and T3 is not reached although its value is a number.
  testing::IndexFeldMetadata metadata({"Zahl", {}, ""});
  testing::FakeValidator validator(&metadata);
  // Built by hand, because giveBlocks gives all blocks the same value "Beleg 1".
  auto blocks = std::make_unique<IXUNutzdatenListe>();
  for (const auto& [ticket, beleg] : std::vector<std::pair<std::string, std::string>>{
           {"T1", "10"}, {"T2", "zehn"}, {"T3", "3"}}) {
    auto block = testing::kttBlock({beleg});
    block->setNutzdatenTicket(ticket);
    blocks->append(std::move(block));
  }
  transfer_.setNutzdaten(std::move(blocks));
  flags().pdfName = (folder_.path / "Erkl.pdf").string();
  iface::ResultCode code = 0;
  // The assignment sits inside the macro so that the code can be checked afterwards; had the call
  // thrown, the initial 0 would remain and the next check would fail as well.
  EXPECT_NO_THROW(code =
                      PrintUtils::createPdfs(nullptr, transfer_, printer_, factory_, nullptr,
                                             properties_, "<vopaprint/>", validator, false, false));
  EXPECT_EQ(code, 610001001);
  EXPECT_EQ(folder_.files(), std::set<std::string>{"Erkl_T1.pdf"});
  EXPECT_THAT(log_.lines(4),
              Contains(HasSubstr("Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ")));
}

struct HostileCase {
  const char* name;
  bool nachTicket;
  // The offending ticket has to be the last one: the test expects the printer to be called for all
  // blocks but one.
  std::vector<std::string> tickets;
};

// A ticket that would put a file outside the requested folder is refused before anything of its
// block is printed, in every naming that uses the ticket.
TEST_F(CreatePdfsTest, RejectsTicketWithPathSeparatorAndWritesNothingOutside) {
  // The NUL row passes the length 3, since a string built from the bare literal would end at the
  // NUL and be an ordinary "a".
  const HostileCase cases[] = {
      {"several blocks, parent", false, {"T1", "../x"}},
      {"several blocks, separator", false, {"T1", "a/b"}},
      {"several blocks, drive", false, {"T1", "C:x"}},
      {"several blocks, backslash", false, {"T1", "a\\b"}},
      {"several blocks, NUL", false, {"T1", std::string("a\0b", 3)}},
      {"after tickets, one block", true, {"../x"}},
      {"after tickets, several blocks", true, {"T1", "a/b"}},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    fs::create_directories(folder.path / "out");
    flags().pdfName = (folder.path / "out" / "Erkl.pdf").string();
    flags().pdfNachTicketBenannt = c.nachTicket;
    giveBlocks(c.tickets);
    printer_.calls.clear();
    testing::CapturedLog log;
    EXPECT_EQ(createPdfs(), 610001001);
    EXPECT_EQ(printer_.calls.size(), c.tickets.size() - 1);
    // Naming after tickets does not use the Erkl pattern, so those rows are judged by the calls
    // and the log.
    if (!c.nachTicket) {
      EXPECT_EQ(folder.files(), std::set<std::string>{"out/Erkl_T1.pdf"});
    }
    EXPECT_THAT(log.lines(4), ElementsAre(HasSubstr("\" kann nicht Teil eines PDF-Dateinamens "
                                                    "werden. Unzulaessig: ")));
  }
}

struct CollisionCase {
  const char* name;
  // Joined to the row's folder for pattern naming, but passed as a bare name for ticket naming,
  // whose files are then placed through the printer's root.
  const char* pdfName;
  bool nachTicket;
  // Selects transfer header version 11 instead of 10. In the rows, letters outside the code page
  // become "_" only with it, so two tickets that differ in one such letter both give Erkl_T-_.pdf;
  // with version 10 they stay two files.
  bool th11;
  std::vector<std::string> tickets;
  std::set<std::string> files;  // what the folder holds afterwards
  bool lastRefused;             // the last block is refused, else all print
};

// Two tickets that differ yet give one file: the later block is refused with its line before
// anything of it is printed, so that no PDF replaces another one.
TEST_F(CreatePdfsTest, RefusesTheLaterOfTwoBlocksWhosePdfsWouldBeOneFile) {
  // A missing extension counts as ".pdf": ticket "x" writes the file x, yet "x.pdf" after it is
  // refused. An empty ticket counts as "Uebertragungsprotokoll". The tickets a.pdf, b, a show that
  // a block is compared with all earlier ones, not just the previous one. Names differing in case
  // are two files, so those rows need a temp folder on a case-sensitive file system.
  const CollisionCase cases[] = {
      {"letters the code page lacks",
       "Erkl.pdf",
       false,
       true,
       {"T-\xCE\xA9", "T-\xD0\x96"},
       {"Erkl_T-_.pdf"},
       true},
      {"division and fullwidth slash",
       "Erkl.pdf",
       false,
       true,
       {"x\xE2\x88\x95y", "x\xEF\xBC\x8Fy"},
       {"Erkl_x_y.pdf"},
       true},
      {"the same letters without code page",
       "Erkl.pdf",
       false,
       false,
       {"T-\xCE\xA9", "T-\xD0\x96"},
       {"Erkl_T-\xCE\xA9.pdf", "Erkl_T-\xD0\x96.pdf"},
       false},
      {"after tickets, the extension added", "Erkl.pdf", true, false, {"x", "x.pdf"}, {"x"}, true},
      {"after tickets, the extension in capitals",
       "Erkl.pdf",
       true,
       false,
       {"x.PDF", "x.pdf"},
       {"x.PDF", "x.pdf"},
       false},
      {"after tickets, an empty ticket",
       "Erkl.pdf",
       true,
       false,
       {"Uebertragungsprotokoll", "T2", ""},
       {"Uebertragungsprotokoll", "T2"},
       true},
      {"a pattern without extension",
       "Erkl",
       false,
       false,
       {"a.pdf", "b", "a"},
       {"Erkl_a.pdf", "Erkl_b"},
       true},
      {"a pattern whose tickets differ in case",
       "Erkl.pdf",
       false,
       false,
       {"a", "A"},
       {"Erkl_a.pdf", "Erkl_A.pdf"},
       false},
  };

  for (const CollisionCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    // Set again for each row, so that relative names land in the folder whose files are compared.
    printer_.root = folder.path;
    flags().pdfName = c.nachTicket ? c.pdfName : (folder.path / c.pdfName).string();
    flags().pdfNachTicketBenannt = c.nachTicket;
    flags().transferHeader.data.version = c.th11 ? "11" : "10";
    giveBlocks(c.tickets);
    printer_.calls.clear();
    testing::CapturedLog log;
    const iface::ResultCode code = createPdfs();
    EXPECT_EQ(folder.files(), c.files);
    if (!c.lastRefused) {
      EXPECT_EQ(code, 0);
      EXPECT_EQ(printer_.calls.size(), c.tickets.size());
      EXPECT_THAT(log.lines(4), IsEmpty());
      continue;
    }
    // A clash of names answers the code logged elsewhere as VOPA_PRINT_UNGUELTIGER_DATEI_PFAD,
    // unlike a ticket with forbidden characters, which gives 610001001.
    EXPECT_EQ(code, 610501004);
    // The refused block never reaches the printer, while the blocks before it keep their files.
    EXPECT_EQ(printer_.calls.size(), c.tickets.size() - 1);
    EXPECT_THAT(log.lines(4),
                ElementsAre(AllOf(HasSubstr("Das PDF des Nutzdatenblocks mit dem Nutzdatenticket "
                                            "\"" +
                                            c.tickets.back() + "\" ergaebe dieselbe Datei"),
                                  HasSubstr("Der Block wird nicht gedruckt, damit kein PDF "
                                            "ueberschrieben wird"))));
    EXPECT_EQ(log.lines(2).back(), "Beende PDF-Erstellung: Fehler sind aufgetreten");
  }
}

// A transfer without a block list is an error, whereas a list with no blocks is a successful run
// that prints nothing. The log is checked between the two calls, while it holds only the first
// one's lines.
TEST_F(CreatePdfsTest, ForeignBlockListIsRefused) {
  EXPECT_EQ(createPdfs(), 610001001);
  EXPECT_THAT(log_.lines(4), ElementsAre("Keine Nutzdaten vorhanden"));
  giveBlocks({});
  EXPECT_EQ(createPdfs(), 0);
  EXPECT_THAT(printer_.calls, IsEmpty());
}

// The print view maker may fail to deliver; that block fails with a line, never a crash.
TEST(PrintUtils, AMissingPrintViewFailsTheBlock) {
  testing::CapturedLog log;
  hostsim::Transfer transfer("");
  FilePrinter printer;
  print2::ObjectFactory factory;
  const auto noView = [] { return std::unique_ptr<iface::IPrintDaten>(); };
  // Calls printBlock directly, since the view maker is one of its arguments. The index 4 serves
  // only to show up in the message; without a view the printer is not called.
  EXPECT_EQ(
      PrintUtils::printBlock(4, noView, transfer, printer, factory, {}, "", false, nullptr, false),
      610001001);
  EXPECT_THAT(printer.calls, IsEmpty());
  EXPECT_THAT(
      log.lines(4),
      ElementsAre("Die Druckdaten des 4-ten Nutzdatenblocks konnten nicht erstellt werden"));
}

}  // namespace
}  // namespace vopa::ixu2
