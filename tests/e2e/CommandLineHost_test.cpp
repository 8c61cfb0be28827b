// lindmoor-host as a user meets it: started without --plugin or from a copied folder, given a
// dataset that does not fit the transfer, asked for a transform, handed a file it cannot read,
// printing into a folder that is not there yet or cannot take a PDF, and run from a script that
// reads its exit status and its standard output, which may not reach its end.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/XMLString.hpp>

#include "tests/e2e/support/HostProcess.h"
#include "tests/e2e/support/HostRun.h"
#include "tests/e2e/support/ParsedXml.h"
#include "tests/support/TransferGenerator.h"
#include "util/Base64.h"

namespace vopa::e2e {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr const char* kPluginFile = "libcheckLindmoor.so";
constexpr const char* kAllDatasets =
    "KTTAnmeldungHH_3, KTTAnzeigeHH_3, UENSTAnmeldungBE_3, UENSTAnzeigeBE_3, VGNAnmeldungBE_2, "
    "VGNAnmeldungHB_2, VGNAnmeldungHH_2, VGNAnzeigeBE_3, VGNAnzeigeHH_3, WTBAnmeldungHB_2";

fs::path copyInto(const fs::path& file, const fs::path& folder) {
  fs::create_directories(folder);
  const fs::path copy = folder / file.filename();
  fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
  return copy;
}

// The plug-in line a registration run starts with.
std::string pluginLine(const fs::path& plugin) { return "plug-in: " + plugin.string() + "\n"; }

struct LookupRow {
  const char* name;
  // Lays out the folder; answers the host to start and the plug-in it should load ("" none).
  std::function<std::pair<fs::path, fs::path>(const fs::path&)> layOut;
  bool withVariable;  // LINDMOOR_PLUGIN names the build tree's plug-in
};

TEST(CommandLineHost, FindsThePluginWithoutBeingToldWhere) {
  const fs::path builtHost = fs::canonical(LM_HOST_PATH);
  const fs::path builtPlugin = fs::canonical(LM_PLUGIN_PATH);
  // Where the build tree keeps the plug-in, seen from the host's folder ("../plugin").
  const fs::path treeFolder = fs::relative(builtPlugin.parent_path(), builtHost.parent_path());
  const LookupRow rows[] = {
      {"the build tree's host finds the build tree's plug-in",
       [&](const fs::path&) {
         return std::pair{builtHost, builtPlugin};
       },
       false},
      {"a copy of the host finds the copy of the plug-in beside it",
       [&](const fs::path& folder) {
         return std::pair{copyInto(builtHost, folder), copyInto(builtPlugin, folder)};
       },
       false},
      {"a copy of the host finds the plug-in where a build tree keeps it",
       [&](const fs::path& folder) {
         return std::pair{copyInto(builtHost, folder / "bin"),
                          copyInto(builtPlugin, (folder / "bin" / treeFolder).lexically_normal())};
       },
       false},
      {"the plug-in beside the host comes before the build tree's folder",
       [&](const fs::path& folder) {
         copyInto(builtPlugin, (folder / "bin" / treeFolder).lexically_normal());
         return std::pair{copyInto(builtHost, folder / "bin"),
                          copyInto(builtPlugin, folder / "bin")};
       },
       false},
      {"LINDMOOR_PLUGIN comes before the plug-in beside the host",
       [&](const fs::path& folder) {
         copyInto(builtPlugin, folder);
         return std::pair{copyInto(builtHost, folder), builtPlugin};
       },
       true},
      {"a host alone asks the loader, which knows no plug-in",
       [&](const fs::path& folder) {
         return std::pair{copyInto(builtHost, folder / "bin"), fs::path()};
       },
       false},
  };
  for (const LookupRow& row : rows) {
    SCOPED_TRACE(row.name);
    const TempFolder folder("lookup");
    const auto [host, plugin] = row.layOut(fs::canonical(folder.path()));
    const std::string variable = row.withVariable ? builtPlugin.string() : "";
    const HostRun registration = runHostAsUser(host.string(), variable, {"registration"});
    if (plugin.empty()) {
      // The places looked at, and how to name a plug-in.
      const fs::path folder = host.parent_path();
      EXPECT_EQ(registration.status, 2);
      EXPECT_THAT(registration.output,
                  HasSubstr(std::string("lindmoor-host: cannot load plug-in '") + kPluginFile));
      EXPECT_THAT(registration.output, HasSubstr("\n  " + (folder / kPluginFile).string() +
                                                 " (the host's own folder)\n"));
      EXPECT_THAT(
          registration.output,
          HasSubstr("\n  " + (folder / treeFolder / kPluginFile).lexically_normal().string() +
                    " (the build tree's plug-in folder)\n"));
      EXPECT_THAT(registration.output, HasSubstr("\n  the loader's search path"));
      EXPECT_THAT(registration.output, HasSubstr("--plugin PATH or the variable LINDMOOR_PLUGIN"));
      continue;
    }
    EXPECT_EQ(registration.status, 0) << registration.output;
    EXPECT_EQ(registration.output.rfind(pluginLine(plugin), 0), 0u) << registration.output;
    const HostRun process =
        runHostAsUser(host.string(), variable, {"process", examplePath("gueltig.xml")});
    EXPECT_EQ(process.status, 0) << process.output;
    EXPECT_THAT(process.output, HasSubstr("process: 0 VOPA_OK\n"));
  }
}

// The libraries of ours a folder with the host needs beside it; the PDF renderer is loaded by
// the first print only.
constexpr const char* kHostLibraries[] = {"liblindmoor-hostsim.so", "liblindmoor-pdfrenderer.so"};

// A folder with the host, its libraries and the plug-in runs wherever it is copied: the loader
// takes every library of ours from that folder and looks for none in the build tree, so the
// build tree may as well be gone.
TEST(CommandLineHost, RunsFromACopiedFolderWithoutTheBuildTree) {
  const fs::path builtHost = fs::canonical(LM_HOST_PATH);
  const fs::path builtPlugin = fs::canonical(LM_PLUGIN_PATH);
  const TempFolder copied("copied");
  const fs::path folder = fs::canonical(copied.path());
  const fs::path host = copyInto(builtHost, folder);
  for (const char* library : kHostLibraries) copyInto(builtHost.parent_path() / library, folder);
  copyInto(builtPlugin, folder);
  const fs::path out = folder / "pdf";
  const struct {
    std::vector<std::string> arguments;
    const char* line;
    std::vector<const char*> loaded;
  } rows[] = {
      {{"process", examplePath("gueltig.xml")},
       "process: 0 VOPA_OK\n",
       {"liblindmoor-hostsim.so", kPluginFile}},
      {{"print", "--out", out.string(), examplePath("gueltig.xml")},
       "print: 0 VOPA_OK\n",
       {"liblindmoor-hostsim.so", kPluginFile, "liblindmoor-pdfrenderer.so"}},
  };
  const std::vector<std::string> ours = {kHostLibraries[0], kHostLibraries[1], kPluginFile};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.arguments.front());
    const HostRun run = runHostWithLoaderReport(host.string(), row.arguments);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr(row.line));
    // The loader's lines about our libraries: where it looked for each, what it loaded.
    std::string report;
    std::istringstream lines(run.errors);
    for (std::string line; std::getline(lines, line);) {
      const auto names = [&](const std::string& library) {
        return line.find("/" + library) != std::string::npos;
      };
      if (std::any_of(ours.begin(), ours.end(), names)) report += line + "\n";
    }
    for (const char* library : row.loaded) {
      EXPECT_THAT(report, HasSubstr("calling init: " + (folder / library).string() + "\n"));
    }
    for (const fs::path& built : {builtHost.parent_path(), builtPlugin.parent_path()}) {
      EXPECT_THAT(report, Not(HasSubstr(built.string() + "/"))) << "looked into the build tree";
    }
  }
}

// A plug-in that was named is the one the host loads or fails on, with the one line that says
// why: it was not looked for anywhere else.
TEST(CommandLineHost, ANamedPluginThatIsMissingFailsInOneLine) {
  const TempFolder folder("named");
  const fs::path host = copyInto(fs::canonical(LM_HOST_PATH), folder.path());
  const std::string missing = (folder.path() / "nowhere" / kPluginFile).string();
  const struct {
    const char* name;
    std::string variable;
    std::vector<std::string> arguments;
  } rows[] = {
      {"by --plugin", "", {"--plugin", missing, "registration"}},
      {"by LINDMOOR_PLUGIN", missing, {"registration"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const HostRun run = runHostAsUser(host.string(), row.variable, row.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output.rfind("lindmoor-host: cannot load plug-in '" + missing + "': ", 0), 0u)
        << run.output;
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line: " << run.output;
  }
}

TEST(CommandLineHost, HelpSaysWhereThePluginIsLookedFor) {
  const HostRun help = runHost({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.output, HasSubstr("the first found of:\n"
                                     "                         $LINDMOOR_PLUGIN; " +
                                     std::string(kPluginFile) +
                                     " in the host's own\n"
                                     "                         folder; the same in ../plugin"));
  EXPECT_THAT(help.output, HasSubstr("the loader's search path\n"));
  EXPECT_THAT(help.output, HasSubstr("regular file of at most\n1 GB (1073741824 bytes)"));
  EXPECT_THAT(help.output,
              HasSubstr("--pdf-name NAME        print: the PDF's file name in the --out folder, "
                        "without a\n                         folder part or \"..\"; of several "
                        "blocks each gets it with\n                         \"%t\" replaced"));
  EXPECT_THAT(help.output, HasSubstr("or standard output\ncould not be written;"));
}

// A dataset named against the transfer's DatenArt is refused with one line before the plug-in
// reads anything or the host writes anything: no result line, no PDF, no --out folder.
TEST(CommandLineHost, RefusesADatasetThatContradictsTheTransfer) {
  const struct {
    const char* command;
    const char* dataset;
    const char* folder;
    const char* line;
  } rows[] = {
      {"process", "KTTAnzeigeHH_3", "kttanmeldunghh_3",
       "--dataset KTTAnzeigeHH_3 is of the DatenArt 'KTTAnzeigeHH', but the transfer's header "
       "names the DatenArt 'KTTAnmeldungHH'"},
      {"print", "KTTAnzeigeHH_3", "kttanmeldunghh_3",
       "--dataset KTTAnzeigeHH_3 is of the DatenArt 'KTTAnzeigeHH', but the transfer's header "
       "names the DatenArt 'KTTAnmeldungHH'"},
      {"transform", "VGNAnzeigeBE_3", "uenstanzeigebe_3",
       "--dataset VGNAnzeigeBE_3 is of the DatenArt 'VGNAnzeigeBE', but the transfer's header "
       "names the DatenArt 'UENSTAnzeigeBE'"},
      {"read", "WTBAnmeldungHB_2", "vgnanmeldunghb_2",
       "--dataset WTBAnmeldungHB_2 is of the DatenArt 'WTBAnmeldungHB', but the transfer's header "
       "names the DatenArt 'VGNAnmeldungHB'"},
      {"process", "KTTAnmeldungHH_2", "kttanmeldunghh_3",
       "the plug-in registers no dataset 'KTTAnmeldungHH_2'; its datasets are "},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.command) + " --dataset " + row.dataset);
    const TempFolder folder("mismatch");
    const fs::path out = folder.path() / "pdf";
    const HostRun run = runHost({"--out", out.string(), "--dataset", row.dataset, row.command,
                                 examplePath(row.folder, "gueltig.xml")});
    EXPECT_EQ(run.status, 2);
    const std::string expected = std::string("lindmoor-host: ") + row.line;
    EXPECT_EQ(run.output.rfind(expected, 0), 0u) << run.output;
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line: " << run.output;
    EXPECT_FALSE(fs::exists(out));
  }
  const HostRun unknown = runHost({"--dataset", "Fehlt_1", "schema"});
  EXPECT_EQ(unknown.output, std::string("lindmoor-host: the plug-in registers no dataset "
                                        "'Fehlt_1'; its datasets are ") +
                                kAllDatasets + "\n");
  EXPECT_EQ(
      runHost({"--dataset", "KTTAnmeldungHH_3", "process", examplePath("gueltig.xml")}).status, 0);
}

std::string childText(const xercesc::DOMElement& parent, const std::string& name) {
  const auto found = children(parent, name);
  return found.size() == 1 ? text(found.front()->getTextContent()) : "";
}

// The transform of a transfer of several blocks is one document that an XML parser reads: the
// transfer with its header, and in its data part each block with its PDF.
TEST(CommandLineHost, TransformWritesOneWellFormedTransfer) {
  const struct {
    const char* folder;
    const char* datenart;
  } rows[] = {{"kttanmeldunghh_3", "KTTAnmeldungHH"}, {"vgnanmeldunghb_2", "VGNAnmeldungHB"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.folder);
    const TempFile transfer(
        std::string(row.folder) + "-3.xml",
        lm_test::makeSammelTransfer(readFile(examplePath(row.folder, "gueltig.xml")), 3, "T"));
    const HostRun run = runHostForDocument({"transform", transfer.path()});
    ASSERT_EQ(run.status, 0) << run.output.substr(0, 400);
    EXPECT_EQ(run.output.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u);

    xercesc::XercesDOMParser parser;
    const xercesc::DOMElement* kalvor = parseDocument(parser, run.output);
    ASSERT_NE(kalvor, nullptr);
    EXPECT_EQ(text(kalvor->getLocalName()), "Kalvor");
    const auto header = children(*kalvor, "TransferHeader");
    ASSERT_EQ(header.size(), 1u);
    EXPECT_EQ(childText(*header.front(), "DatenArt"), row.datenart);
    const auto datenTeil = children(*kalvor, "DatenTeil");
    ASSERT_EQ(datenTeil.size(), 1u);
    const auto blocks = children(*datenTeil.front(), "Nutzdatenblock");
    ASSERT_EQ(blocks.size(), 3u);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      const auto nutzdatenHeader = children(*blocks[i], "NutzdatenHeader");
      ASSERT_EQ(nutzdatenHeader.size(), 1u);
      EXPECT_EQ(childText(*nutzdatenHeader.front(), "NutzdatenTicket"),
                "T-000" + std::to_string(i + 1));
      const auto nutzdaten = children(*blocks[i], "Nutzdaten");
      ASSERT_EQ(nutzdaten.size(), 1u);
      const std::string pdf = util::base64Decode(childText(*nutzdaten.front(), "Pdf"));
      EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u) << "block " << i + 1;
    }
  }
}

// A transfer or settings file the host does not read is named with the system's reason, at once
// and with exit status 2. One that is no XML the host can read is told so, without a hint to
// name its dataset: the plug-in would refuse it too.
TEST(CommandLineHost, SaysWhyAFileCannotBeRead) {
  const TempFolder folder("unreadable");
  const TempFile empty("empty.xml", "");
  const TempFile cutOff("cut-off.xml", "<?xml version=\"1.0\"?>\n<Kalvor><Transfer");
  // Little-endian UTF-16 after its byte-order mark.
  std::string wide = "\xFF\xFE";
  for (const char c : std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Kalvor/>")) {
    wide += c;
    wide += '\0';
  }
  const TempFile utf16("utf-16.xml", wide);
  const auto notXml = [](const TempFile& file, const std::string& why) {
    return "transfer file '" + file.path() + "' is not well-formed XML (" + why + ")";
  };
  const fs::path fifo = folder.path() / "fifo.xml";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Sparse: one byte beyond the limit costs no disk.
  const fs::path huge = folder.path() / "huge.xml";
  std::ofstream(huge).close();
  fs::resize_file(huge, (std::uintmax_t{1} << 30) + 1);
  const std::string valid = examplePath("gueltig.xml");
  const struct {
    std::vector<std::string> arguments;
    std::string line;
  } rows[] = {
      {{"process", "/nonexistent/transfer.xml"},
       "cannot read transfer file '/nonexistent/transfer.xml': No such file or directory"},
      {{"print", folder.path().string()},
       "cannot read transfer file '" + folder.path().string() + "': Is a directory"},
      {{"process", "/dev/zero"}, "cannot read transfer file '/dev/zero': not a regular file"},
      {{"transform", fifo.string()},
       "cannot read transfer file '" + fifo.string() + "': not a regular file"},
      {{"process", huge.string()},
       "cannot read transfer file '" + huge.string() +
           "': larger than the 1 GB (1073741824 bytes) the host reads"},
      // Regular and of size 0, but no file to read from its start.
      {{"process", "/proc/self/mem"},
       "cannot read transfer file '/proc/self/mem': Input/output error"},
      {{"--settings", "/nonexistent/settings.txt", "process", valid},
       "cannot read settings file '/nonexistent/settings.txt': No such file or directory"},
      {{"--settings", "/dev/zero", "process", valid},
       "cannot read settings file '/dev/zero': not a regular file"},
      {{"process", empty.path()}, notXml(empty, "line 1, column 1: invalid document structure")},
      {{"print", cutOff.path()}, notXml(cutOff, "line 2, column 18: unexpected end of input")},
      {{"transform", utf16.path()},
       notXml(utf16,
              "line 1, column 1: the transfer is UTF-16LE by its first bytes but declares the "
              "encoding 'UTF-8'; the host reads it only where it declares UTF-16 or UTF-16LE")},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const HostRun run = runHost(row.arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, "lindmoor-host: " + row.line + "\n");
  }
}

// Root reads any file whatever its mode, so the case has no meaning for root and is skipped.
TEST(CommandLineHost, SaysWhenATransferMayNotBeRead) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may read every file";
  const TempFolder folder("denied");
  const fs::path locked = folder.path() / "locked.xml";
  fs::copy_file(examplePath("gueltig.xml"), locked);
  fs::permissions(locked, fs::perms::none);
  const HostRun run = runHost({"process", locked.string()});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.output, "lindmoor-host: cannot read transfer file '" + locked.string() +
                            "': Permission denied\n");
}

// The --out folder is there once a PDF is written into it, its levels made as mkdir -p makes
// them; a print that writes none leaves no folder it made behind, nor removes anything that was
// there: a folder, or a link that leads nowhere in place of the folder or of a level above it.
TEST(CommandLineHost, LeavesNoEmptyFolderAfterAFailedPrint) {
  // A ticket that names a file may hold no character a file list hides.
  std::string lineSeparator = readFile(examplePath("gueltig.xml"));
  lineSeparator.replace(lineSeparator.find("KTT-2025-Q1-0001"), 16, "a\u2028b");
  const TempFile refused("line-separator.xml", lineSeparator);
  const std::string valid = examplePath("gueltig.xml");
  enum class Before { kNothing, kFolders, kLinkToNowhere };  // in place of neu/
  const struct {
    const char* name;
    const char* out;  // below the test's folder
    std::vector<std::string> arguments;
    Before before;
    const char* line;
    int status;
    bool foldersAfter;
  } rows[] = {
      {"printed", "neu/pdf", {valid}, Before::kNothing, "print: 0 VOPA_OK\n", 0, true},
      {"refused by the processing",
       "neu/pdf",
       {"--pdf-by-ticket", refused.path()},
       Before::kNothing,
       "process: 610301107 VOPA_IO_READER_FORMALE_FEHLER\n",
       2,
       false},
      {"refused by the print engine",
       "neu/pdf",
       {"--set", "vopa.print.druckvorlage=<?xml version=\"1.0\"?><druck/>", valid},
       Before::kNothing,
       "print: 610501007 VOPA_PRINT_INITIALISIERUNG_FEHLERHAFT\n",
       2,
       false},
      {"refused, into a folder that was there",
       "neu/pdf",
       {"--pdf-by-ticket", refused.path()},
       Before::kFolders,
       "process: 610301107 VOPA_IO_READER_FORMALE_FEHLER\n",
       2,
       true},
      {"into a link that leads nowhere",
       "neu",
       {valid},
       Before::kLinkToNowhere,
       "process: 610501004 VOPA_PRINT_UNGUELTIGER_DATEI_PFAD\n",
       2,
       false},
      {"below a link that leads nowhere",
       "neu/pdf",
       {valid},
       Before::kLinkToNowhere,
       "process: 610501004 VOPA_PRINT_UNGUELTIGER_DATEI_PFAD\n",
       2,
       false},
      // The levels of a/./b and a/../b are made as mkdir -p makes them.
      {"printed through neu/.",
       "neu/./pdf",
       {valid},
       Before::kNothing,
       "print: 0 VOPA_OK\n",
       0,
       true},
      {"refused by the print engine, through neu/.",
       "neu/./pdf",
       {"--set", "vopa.print.druckvorlage=<?xml version=\"1.0\"?><druck/>", valid},
       Before::kNothing,
       "print: 610501007 VOPA_PRINT_INITIALISIERUNG_FEHLERHAFT\n",
       2,
       false},
      {"printed through neu/..",
       "neu/../pdf",
       {valid},
       Before::kNothing,
       "print: 0 VOPA_OK\n",
       0,
       true},
      {"refused by the processing, through neu/..",
       "neu/../pdf",
       {"--pdf-by-ticket", refused.path()},
       Before::kNothing,
       "process: 610301107 VOPA_IO_READER_FORMALE_FEHLER\n",
       2,
       false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const TempFolder folder("out");
    const fs::path out = folder.path() / row.out;
    const fs::path neu = folder.path() / "neu";
    if (row.before == Before::kFolders) fs::create_directories(out);
    if (row.before == Before::kLinkToNowhere) fs::create_symlink("nowhere", neu);
    std::vector<std::string> arguments = {"print", "--out", out.string()};
    arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
    const HostRun run = runHost(arguments);
    EXPECT_EQ(run.status, row.status) << run.output;
    EXPECT_THAT(run.output, HasSubstr(row.line));
    if (row.before == Before::kLinkToNowhere) {
      EXPECT_TRUE(fs::is_symlink(neu));
      EXPECT_EQ(fs::read_symlink(neu), "nowhere");
      EXPECT_FALSE(fs::exists(folder.path() / "nowhere"));
      continue;
    }
    EXPECT_EQ(fs::exists(out.lexically_normal()), row.foldersAfter);
    EXPECT_EQ(fs::exists(neu), row.foldersAfter);
  }
}

// Whether the text holds the line, whole.
bool holdsLine(const std::string& text, const std::string& line) {
  return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

// What stands at work/o/gueltig.pdf, the PDF's name, before a run of SaysWhyARunFailed.
enum class AtThePdf { kNothing, kEarlierPdf, kLinkOutside, kLinkToNowhere };

constexpr const char* kEarlierPdf = "%PDF-1.5\n% printed before\n";

struct FailedRun {
  const char* name;
  std::vector<std::string> arguments;
  OutputTo output;
  int status;
  // Whole lines of standard error; where standard output does not reach the test, all of it.
  std::vector<std::string> errorLines;
  std::vector<std::string> outputLines;  // whole lines of standard output
  std::vector<std::string> written;      // below the folder
  AtThePdf before = AtThePdf::kNothing;
  int fileSizeLimit = 0;  // ulimit -f of the run, 0 none
  bool withoutRoot = false;
};

std::string joinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Runs the row in work/ of a folder that also holds a read-only folder, a file and a link that
// leads nowhere, and expects it to write nothing in it but the row's files.
void expectFailedRun(const FailedRun& row) {
  SCOPED_TRACE(row.name);
  const TempFolder folder("failed");
  // Open to the user nobody, whatever the umask, but for the read-only folder.
  fs::create_directories(folder.path() / "work" / "sub");
  std::ofstream(folder.path() / "afile").close();
  fs::create_symlink("nowhere", folder.path() / "link");
  fs::create_directory(folder.path() / "ro");
  const auto open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                    fs::perms::others_read | fs::perms::others_exec;
  for (const char* level : {"", "work", "work/sub"}) fs::permissions(folder.path() / level, open);
  fs::permissions(folder.path() / "ro", open & ~fs::perms::owner_write);
  const fs::path pdf = folder.path() / "work" / "o" / "gueltig.pdf";
  if (row.before != AtThePdf::kNothing) fs::create_directories(pdf.parent_path());
  switch (row.before) {
    case AtThePdf::kNothing:
      break;
    case AtThePdf::kEarlierPdf:
      std::ofstream(pdf, std::ios::binary) << kEarlierPdf;
      break;
    case AtThePdf::kLinkOutside:
      fs::create_symlink("../../afile", pdf);
      break;
    case AtThePdf::kLinkToNowhere:
      fs::create_symlink("../../nowhere", pdf);
      break;
  }

  const HostStart start{row.output, row.withoutRoot, (folder.path() / "work").string(),
                        row.fileSizeLimit, ""};
  const HostRun run = runHostApart(row.arguments, start);
  EXPECT_EQ(run.status, row.status) << run.output << run.errors;
  if (row.output == OutputTo::kTest) {
    for (const std::string& line : row.errorLines) {
      EXPECT_TRUE(holdsLine(run.errors, line)) << line << "\n--- standard error:\n" << run.errors;
    }
    for (const std::string& line : row.outputLines) {
      EXPECT_TRUE(holdsLine(run.output, line)) << line << "\n--- standard output:\n" << run.output;
    }
  } else {
    // The failure is said once, and what could not be written went nowhere else.
    EXPECT_EQ(run.errors, joinedLines(row.errorLines));
  }
  std::vector<std::string> expected = {"afile", "link", "ro", "work", "work/sub"};
  expected.insert(expected.end(), row.written.begin(), row.written.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(entriesBelow(folder.path()), expected);
  EXPECT_EQ(fs::file_size(folder.path() / "afile"), 0u);
  EXPECT_EQ(fs::read_symlink(folder.path() / "link"), "nowhere");
  switch (row.before) {
    case AtThePdf::kNothing:
      break;
    case AtThePdf::kEarlierPdf:
      EXPECT_EQ(readFile(pdf.string()), kEarlierPdf);
      break;
    case AtThePdf::kLinkOutside:
      EXPECT_FALSE(fs::is_symlink(pdf));
      EXPECT_EQ(readFile(pdf.string()).rfind("%PDF-", 0), 0u);
      break;
    case AtThePdf::kLinkToNowhere:
      EXPECT_EQ(fs::read_symlink(pdf), "../../nowhere");
      break;
  }
  fs::permissions(folder.path() / "ro", open);
}

// The German line of the plug-in's write check when it cannot make the PDF's file.
std::string notCreated(const std::string& pdf) {
  return "[ERROR] PDF-Datei fuer Ausdruck kann nicht angelegt werden: " + pdf;
}

constexpr const char* kRefusedByTheCheck = "process: 610501004 VOPA_PRINT_UNGUELTIGER_DATEI_PFAD";

// A script is told when the host could not do what it was asked, and why: exit status 2 and a
// line on standard error when the output did not reach its end, when --pdf-name would leave the
// --out folder, when the folder or the PDF's name cannot take the PDF, when the PDF cannot be
// written whole, and when the file is no transfer. A PDF that is not written whole leaves what
// stood at its name as it was, and one that is replaces it, a link too, not what it leads to.
TEST(CommandLineHost, SaysWhyARunFailed) {
  const std::string valid = examplePath("gueltig.xml");
  const TempFile noTransfer("no-transfer.xml", "<a/>");
  const TempFile noDatenArt("no-datenart.xml",
                            "<Kalvor><TransferHeader version=\"11\"><Testmerker>700000004"
                            "</Testmerker></TransferHeader><DatenTeil/></Kalvor>");
  const TempFile twoBlocks("two-blocks.xml", lm_test::makeSammelTransfer(readFile(valid), 2, "T"));
  const std::string fullDisk =
      "lindmoor-host: cannot write standard output: No space left on device";
  const std::string closed = "lindmoor-host: cannot write standard output: Bad file descriptor";
  // What a transform reports on standard error before it writes the document.
  const std::vector<std::string> transformed = {"dataset: KTTAnmeldungHH_3",
                                                "readNutzdaten: 0 VOPA_OK", "process: 0 VOPA_OK",
                                                "transformNutzdaten: 0 VOPA_OK"};
  const auto plus = [](std::vector<std::string> lines, const std::string& line) {
    lines.push_back(line);
    return lines;
  };
  const auto refusedName = [](const std::string& name) {
    return "lindmoor-host: --pdf-name names a file in the --out folder, without a folder part or "
           "\"..\", got '" +
           name + "'";
  };
  const auto notATransfer = [](const TempFile& file) {
    return "lindmoor-host: transfer file '" + file.path() +
           "' is no transfer: it has no TransferHeader with a DatenArt; name the dataset with "
           "--dataset to hand it over";
  };
  const std::string longName = std::string(296, 'n') + ".pdf";
  const FailedRun rows[] = {
      {"transform into a full disk",
       {"transform", valid},
       OutputTo::kFullDevice,
       2,
       plus(transformed, fullDisk),
       {},
       {}},
      {"transform into a closed output",
       {"transform", valid},
       OutputTo::kClosed,
       2,
       plus(transformed, closed),
       {},
       {}},
      {"process into a full disk",
       {"process", valid},
       OutputTo::kFullDevice,
       2,
       {fullDisk},
       {},
       {}},
      {"process into a closed output", {"process", valid}, OutputTo::kClosed, 2, {closed}, {}, {}},
      {"process with errors into a full disk",
       {"process", examplePath("mit-fehlern.xml")},
       OutputTo::kFullDevice,
       2,
       {fullDisk},
       {},
       {}},
      {"registration into a full disk",
       {"registration"},
       OutputTo::kFullDevice,
       2,
       {fullDisk},
       {},
       {}},
      {"schema into a closed output",
       {"--dataset", "KTTAnmeldungHH_3", "schema"},
       OutputTo::kClosed,
       2,
       {closed},
       {},
       {}},
      {"select-list into a full disk",
       {"--dataset", "KTTAnmeldungHH_3", "select-list"},
       OutputTo::kFullDevice,
       2,
       {fullDisk},
       {},
       {}},
      {"help into a closed output", {"--help"}, OutputTo::kClosed, 2, {closed}, {}, {}},
      {"print into a closed output writes the PDF but not its list",
       {"print", "--out", "o", valid},
       OutputTo::kClosed,
       2,
       {closed},
       {},
       {"work/o", "work/o/gueltig.pdf"}},
      {"--pdf-name above --out",
       {"print", "--out", "o", "--pdf-name", "../x.pdf", valid},
       OutputTo::kTest,
       2,
       {refusedName("../x.pdf"), "(see lindmoor-host --help)"},
       {},
       {}},
      {"--pdf-name in a folder of its own",
       {"print", "--out", "o", "--pdf-name", "sub/x.pdf", valid},
       OutputTo::kTest,
       2,
       {refusedName("sub/x.pdf"), "(see lindmoor-host --help)"},
       {},
       {}},
      {"--pdf-name with a backslash",
       {"print", "--pdf-name", "..\\x.pdf", valid},
       OutputTo::kTest,
       2,
       // Printed as written, as every name the host prints.
       {refusedName("..\\x.pdf"), "(see lindmoor-host --help)"},
       {},
       {}},
      {"--out with a backslash, which the plug-in reads as a folder",
       {"--log-level", "4", "print", "--out", "x\\y", valid},
       OutputTo::kTest,
       2,
       {notCreated("x/y/gueltig.pdf"),
        "lindmoor-host: cannot write the PDF 'x/y/gueltig.pdf': it lies outside the --out folder "
        "'x\\y'"},
       {kRefusedByTheCheck},
       {}},
      {"a missing transfer with a backslash",
       {"print", "a\\b.xml"},
       OutputTo::kTest,
       2,
       {"lindmoor-host: cannot read transfer file 'a\\b.xml': No such file or directory"},
       {},
       {}},
      {"--pdf-name ..",
       {"print", "--pdf-name", "..", valid},
       OutputTo::kTest,
       2,
       {refusedName(".."), "(see lindmoor-host --help)"},
       {},
       {}},
      {"--pdf-name is a file in --out",
       {"print", "--out", "o", "--pdf-name", "x.pdf", valid},
       OutputTo::kTest,
       0,
       {},
       {"print: 0 VOPA_OK", "pdf: o/x.pdf"},
       {"work/o", "work/o/x.pdf"}},
      {"--pdf-name is a file in the working folder without --out",
       {"print", "--pdf-name", "x.pdf", valid},
       OutputTo::kTest,
       0,
       {},
       {"print: 0 VOPA_OK", "pdf: ./x.pdf"},
       {"work/x.pdf"}},
      {"--pdf-name with %t for each block",
       {"print", "--out", "o", "--pdf-name", "x-%t.pdf", twoBlocks.path()},
       OutputTo::kTest,
       0,
       {},
       {"print: 0 VOPA_OK", "pdf: o/x-T-0001.pdf", "pdf: o/x-T-0002.pdf"},
       {"work/o", "work/o/x-T-0001.pdf", "work/o/x-T-0002.pdf"}},
      {"--pdf-name of 300 characters",
       {"--log-level", "4", "print", "--out", "o", "--pdf-name", longName, valid},
       OutputTo::kTest,
       2,
       {notCreated("o/" + longName),
        "lindmoor-host: cannot write the PDF 'o/" + longName + "': File name too long"},
       {kRefusedByTheCheck},
       {}},
      {"print over a PDF beyond the file size limit",
       {"--log-level", "4", "print", "--out", "o", valid},
       OutputTo::kTest,
       2,
       {"[ERROR] PDF-Datei kann nicht geschrieben werden: o/gueltig.pdf",
        "lindmoor-host: cannot write the PDF 'o/gueltig.pdf': File too large"},
       {"process: 0 VOPA_OK", "print: 610501004 VOPA_PRINT_UNGUELTIGER_DATEI_PFAD"},
       {"work/o", "work/o/gueltig.pdf"},
       AtThePdf::kEarlierPdf,
       8},
      {"print over a link at the PDF's name that leads out of --out",
       {"print", "--out", "o", valid},
       OutputTo::kTest,
       0,
       {},
       {"print: 0 VOPA_OK", "pdf: o/gueltig.pdf"},
       {"work/o", "work/o/gueltig.pdf"},
       AtThePdf::kLinkOutside},
      {"print over a link at the PDF's name that leads nowhere",
       {"--log-level", "4", "print", "--out", "o", valid},
       OutputTo::kTest,
       2,
       {notCreated("o/gueltig.pdf"),
        "lindmoor-host: cannot write the PDF 'o/gueltig.pdf': a link that leads nowhere stands at "
        "its name"},
       {kRefusedByTheCheck},
       {"work/o", "work/o/gueltig.pdf"},
       AtThePdf::kLinkToNowhere},
      {"print into a file",
       {"--log-level", "4", "print", "--out", "../afile", valid},
       OutputTo::kTest,
       2,
       {notCreated("../afile/gueltig.pdf"),
        "lindmoor-host: cannot write a PDF into the folder '../afile': Not a directory"},
       {kRefusedByTheCheck},
       {}},
      {"print into a link that leads nowhere",
       {"--log-level", "4", "print", "--out", "../link", valid},
       OutputTo::kTest,
       2,
       {notCreated("../link/gueltig.pdf"),
        "lindmoor-host: cannot write a PDF into the folder '../link': No such file or directory"},
       {kRefusedByTheCheck},
       {}},
      {"print below a link that leads nowhere",
       {"--log-level", "4", "print", "--out", "../link/pdf", valid},
       OutputTo::kTest,
       2,
       {notCreated("../link/pdf/gueltig.pdf"),
        "lindmoor-host: cannot make the folder '../link/pdf': No such file or directory"},
       {kRefusedByTheCheck},
       {}},
      {"process of <a/>",
       {"process", noTransfer.path()},
       OutputTo::kTest,
       2,
       {notATransfer(noTransfer)},
       {},
       {}},
      {"print of <a/>",
       {"print", "--out", "o", noTransfer.path()},
       OutputTo::kTest,
       2,
       {notATransfer(noTransfer)},
       {},
       {}},
      {"transform of a header without DatenArt",
       {"transform", noDatenArt.path()},
       OutputTo::kTest,
       2,
       {notATransfer(noDatenArt)},
       {},
       {}},
  };
  for (const FailedRun& row : rows) expectFailedRun(row);
}

// Root writes into every folder whatever its mode, so the run is the user nobody's; without a
// user that can run the host the case is skipped.
TEST(CommandLineHost, SaysWhyAReadOnlyFolderTakesNoPdf) {
  if (!canRunWithoutRoot()) GTEST_SKIP() << "the user nobody cannot run the host";
  expectFailedRun({"print into a read-only folder",
                   {"--log-level", "4", "print", "--out", "../ro", examplePath("gueltig.xml")},
                   OutputTo::kTest,
                   2,
                   {notCreated("../ro/gueltig.pdf"),
                    "lindmoor-host: cannot write a PDF into the folder '../ro': Permission denied"},
                   {kRefusedByTheCheck},
                   {},
                   AtThePdf::kNothing,
                   0,
                   true});
}

// A print in a prepared folder: what the row lays out in the folder before, the run in it, and
// what it expects of the folder after.
struct ReprintRow {
  const char* name;
  std::function<void(const fs::path&)> layOut;
  std::vector<std::string> arguments;
  int status;
  std::vector<std::string> errorLines;  // whole lines of standard error
  std::function<void(const fs::path&)> expectAfter;
  bool processed = true;  // the processing ran
  int fileSizeLimit = 0;  // ulimit -f of the run, 0 none
  std::string umask;      // the run's umask, "" the runner's
};

bool isPdf(const fs::path& file) {
  return fs::is_regular_file(fs::symlink_status(file)) &&
         readFile(file.string()).rfind("%PDF-", 0) == 0 && readFile(file.string()) != kEarlierPdf;
}

void writeEarlierPdf(const fs::path& file, fs::perms mode) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << kEarlierPdf;
  fs::permissions(file, mode);
}

void expectReprint(const ReprintRow& row, bool withoutRoot) {
  SCOPED_TRACE(row.name);
  const TempFolder folder("reprint");
  fs::permissions(folder.path(), fs::perms::all);
  row.layOut(folder.path());
  HostStart start;
  start.withoutRoot = withoutRoot;
  start.workingFolder = folder.path().string();
  start.fileSizeLimit = row.fileSizeLimit;
  start.umask = row.umask;
  const HostRun run = runHostApart(row.arguments, start);
  EXPECT_EQ(run.status, row.status) << run.output << run.errors;
  for (const std::string& line : row.errorLines) {
    EXPECT_TRUE(holdsLine(run.errors, line)) << line << "\n--- standard error:\n" << run.errors;
  }
  EXPECT_EQ(run.output.find("process: ") != std::string::npos, row.processed) << run.output;
  row.expectAfter(folder.path());
  std::vector<std::string> left;
  for (const std::string& entry : entriesBelow(folder.path())) {
    if (entry.find(".lindmoor-") != std::string::npos) left.push_back(entry);
  }
  EXPECT_THAT(left, ::testing::IsEmpty());
  fs::permissions(folder.path(), fs::perms::all, fs::perm_options::add);
  for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
    if (entry.is_directory() && !entry.is_symlink()) {
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
    }
  }
}

// A reprint changes the PDF's content and nothing a user relies on, and every check and reason
// is about the file the print writes: the PDF name with ".pdf", each block's own name, each
// ticket's name.
TEST(CommandLineHost, AReprintKeepsWhatItReplacesAndChecksTheFileItWrites) {
  const std::string valid = examplePath("gueltig.xml");
  const TempFile twoBlocks("two.xml", lm_test::makeSammelTransfer(readFile(valid), 2, "T"));
  const auto linkToNowhere = [](const char* at) {
    return [at](const fs::path& folder) {
      fs::create_directories((folder / at).parent_path());
      fs::create_symlink("nowhere", folder / at);
    };
  };
  const auto linkStays = [](const char* at) {
    return [at](const fs::path& folder) {
      EXPECT_EQ(fs::read_symlink(folder / at), "nowhere");
      EXPECT_FALSE(fs::exists(folder / "o" / "nowhere"));
    };
  };
  const std::string danglingReport =
      "lindmoor-host: cannot write the PDF 'o/report.pdf': a link that leads nowhere stands at "
      "its name";
  const ReprintRow rows[] = {
      // Under a umask of its own each, so that neither passes on the runner's umask alone.
      {"a reprint over a PDF only its owner may read, umask 022",
       [](const fs::path& folder) {
         writeEarlierPdf(folder / "o" / "gueltig.pdf",
                         fs::perms::owner_read | fs::perms::owner_write);
       },
       {"print", "--out", "o", valid},
       0,
       {},
       [](const fs::path& folder) {
         const fs::path pdf = folder / "o" / "gueltig.pdf";
         EXPECT_TRUE(isPdf(pdf));
         EXPECT_EQ(fs::status(pdf).permissions(), fs::perms::owner_read | fs::perms::owner_write);
       },
       true,
       0,
       "022"},
      {"a reprint over a PDF all may read, umask 077",
       [](const fs::path& folder) {
         writeEarlierPdf(folder / "o" / "gueltig.pdf",
                         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                             fs::perms::others_read);
       },
       {"print", "--out", "o", valid},
       0,
       {},
       [](const fs::path& folder) {
         const fs::path pdf = folder / "o" / "gueltig.pdf";
         EXPECT_TRUE(isPdf(pdf));
         EXPECT_EQ(fs::status(pdf).permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                      fs::perms::group_read |
                                                      fs::perms::others_read);
       },
       true,
       0,
       "077"},
      {"a live link to a folder at the PDF's name",
       [](const fs::path& folder) {
         fs::create_directories(folder / "o");
         fs::create_directories(folder / "a folder");
         fs::create_directory_symlink("../a folder", folder / "o" / "gueltig.pdf");
       },
       {"print", "--out", "o", valid},
       0,
       {},
       [](const fs::path& folder) {
         EXPECT_TRUE(isPdf(folder / "o" / "gueltig.pdf"));
         EXPECT_TRUE(fs::is_empty(folder / "a folder"));
       }},
      {"--pdf-name report beside a folder report",
       [](const fs::path& folder) { fs::create_directories(folder / "o" / "report"); },
       {"print", "--out", "o", "--pdf-name", "report", valid},
       0,
       {},
       [](const fs::path& folder) {
         EXPECT_TRUE(isPdf(folder / "o" / "report.pdf"));
         EXPECT_TRUE(fs::is_directory(folder / "o" / "report"));
       }},
      {"--pdf-name report beside a read-only file report",
       [](const fs::path& folder) { writeEarlierPdf(folder / "o" / "report", fs::perms::none); },
       {"print", "--out", "o", "--pdf-name", "report", valid},
       0,
       {},
       [](const fs::path& folder) {
         EXPECT_TRUE(isPdf(folder / "o" / "report.pdf"));
         EXPECT_EQ(fs::file_size(folder / "o" / "report"), std::string(kEarlierPdf).size());
       }},
      {"a link that leads nowhere at report.pdf, --pdf-name report",
       linkToNowhere("o/report.pdf"),
       {"--log-level", "4", "print", "--out", "o", "--pdf-name", "report", valid},
       2,
       {notCreated("o/report.pdf"), danglingReport},
       linkStays("o/report.pdf")},
      {"a link that leads nowhere at report.pdf, --pdf-name report.pdf",
       linkToNowhere("o/report.pdf"),
       {"--log-level", "4", "print", "--out", "o", "--pdf-name", "report.pdf", valid},
       2,
       {notCreated("o/report.pdf"), danglingReport},
       linkStays("o/report.pdf")},
      {
          "a link that leads nowhere at a ticket's name",
          linkToNowhere("o/KTT-2025-Q1-0001.pdf"),
          {"print", "--pdf-by-ticket", "--out", "o", valid},
          2,
          {"lindmoor-host: cannot write the PDF 'o/KTT-2025-Q1-0001.pdf': a link that leads "
           "nowhere "
           "stands at its name"},
          linkStays("o/KTT-2025-Q1-0001.pdf"),
      },
      {"a folder at the second block's name",
       [](const fs::path& folder) { fs::create_directories(folder / "o" / "two_T-0002.pdf"); },
       {"--log-level", "4", "print", "--out", "o", "--pdf-name", "two", twoBlocks.path()},
       2,
       {"[ERROR] PDF-Datei fuer Ausdruck kann nicht beschrieben werden: o/two_T-0002.pdf",
        "lindmoor-host: cannot write the PDF 'o/two_T-0002.pdf': Is a directory"},
       [](const fs::path& folder) {
         EXPECT_TRUE(fs::is_directory(folder / "o" / "two_T-0002.pdf"));
         EXPECT_FALSE(fs::exists(folder / "o" / "two_T-0001.pdf"));
       }},
      {"a link that leads nowhere at the first block's name",
       linkToNowhere("o/two_T-0001.pdf"),
       {"print", "--out", "o", "--pdf-name", "two.pdf", twoBlocks.path()},
       2,
       {"lindmoor-host: cannot write the PDF 'o/two_T-0001.pdf': a link that leads nowhere stands "
        "at its name"},
       linkStays("o/two_T-0001.pdf")},
  };
  for (const ReprintRow& row : rows) expectReprint(row, false);
}

// Root writes into every folder whatever its mode, so these runs are the user nobody's.
TEST(CommandLineHost, AFolderThatTakesNoNewFileKeepsItsWritablePdf) {
  if (!canRunWithoutRoot()) GTEST_SKIP() << "the user nobody cannot run the host";
  const std::string valid = examplePath("gueltig.xml");
  // Beyond the file size limit of 20 blocks the new PDF is not, the earlier one is.
  const std::string largerEarlierPdf = kEarlierPdf + std::string(20000, 'x');
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec;
  const ReprintRow rows[] = {
      {"a writable PDF in a read-only folder",
       [&](const fs::path& folder) {
         writeEarlierPdf(folder / "ro" / "gueltig.pdf", fs::perms::all & ~fs::perms::owner_exec &
                                                            ~fs::perms::group_exec &
                                                            ~fs::perms::others_exec);
         fs::permissions(folder / "ro", readOnly);
       },
       {"print", "--out", "ro", valid},
       0,
       {},
       [](const fs::path& folder) { EXPECT_TRUE(isPdf(folder / "ro" / "gueltig.pdf")); }},
      // The size is reserved before the first byte of the earlier PDF is overwritten.
      {"a writable PDF in a read-only folder, the new one beyond the size limit",
       [&](const fs::path& folder) {
         writeEarlierPdf(folder / "ro" / "gueltig.pdf", fs::perms::all);
         std::ofstream(folder / "ro" / "gueltig.pdf", std::ios::binary) << largerEarlierPdf;
         fs::permissions(folder / "ro", readOnly);
       },
       {"print", "--out", "ro", valid},
       2,
       {"lindmoor-host: cannot write the PDF 'ro/gueltig.pdf': File too large"},
       [&](const fs::path& folder) {
         EXPECT_EQ(readFile((folder / "ro" / "gueltig.pdf").string()), largerEarlierPdf);
       },
       true,
       20},
      // The link is replaced, so the folder decides, not the file the link leads to.
      {"a live link to a read-only file",
       [&](const fs::path& folder) {
         fs::create_directories(folder / "o");
         fs::permissions(folder / "o", fs::perms::all);
         std::ofstream(folder / "kept.txt") << "kept";
         fs::permissions(folder / "kept.txt", fs::perms::owner_read | fs::perms::others_read);
         fs::create_symlink("../kept.txt", folder / "o" / "gueltig.pdf");
       },
       {"print", "--out", "o", valid},
       0,
       {},
       [](const fs::path& folder) {
         EXPECT_TRUE(isPdf(folder / "o" / "gueltig.pdf"));
         EXPECT_EQ(readFile((folder / "kept.txt").string()), "kept");
       }},
      {"a live link to a writable file in a read-only folder",
       [&](const fs::path& folder) {
         fs::create_directories(folder / "ro");
         std::ofstream(folder / "kept.txt") << "kept";
         fs::permissions(folder / "kept.txt", fs::perms::all & ~fs::perms::owner_exec &
                                                  ~fs::perms::group_exec & ~fs::perms::others_exec);
         fs::create_symlink("../kept.txt", folder / "ro" / "gueltig.pdf");
         fs::permissions(folder / "ro", readOnly);
       },
       {"--log-level", "4", "print", "--out", "ro", valid},
       2,
       {notCreated("ro/gueltig.pdf"),
        "lindmoor-host: cannot write a PDF into the folder 'ro': Permission denied"},
       [](const fs::path& folder) {
         EXPECT_EQ(fs::read_symlink(folder / "ro" / "gueltig.pdf"), "../kept.txt");
         EXPECT_EQ(readFile((folder / "kept.txt").string()), "kept");
       }},
      {
          "PDFs after their tickets below a read-only folder",
          [&](const fs::path& folder) {
            fs::create_directory(folder / "ro");
            fs::permissions(folder / "ro", readOnly);
          },
          {"print", "--pdf-by-ticket", "--out", "ro/new", valid},
          2,
          {"lindmoor-host: cannot make the folder 'ro/new': Permission denied"},
          [](const fs::path& folder) { EXPECT_TRUE(fs::is_empty(folder / "ro")); },
      },
  };
  for (const ReprintRow& row : rows) expectReprint(row, true);
}

// The transfer with every NutzdatenTicket replaced by `ticket`.
std::string withTicket(std::string transfer, const std::string& ticket) {
  const std::string open = "<NutzdatenTicket>";
  const std::string close = "</NutzdatenTicket>";
  for (std::size_t at = transfer.find(open); at != std::string::npos;
       at = transfer.find(open, at + open.size())) {
    const std::size_t end = transfer.find(close, at);
    transfer.replace(at + open.size(), end - at - open.size(), ticket);
  }
  return transfer;
}

void writeText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// A PDF goes into --out and nowhere else, under a name of one level, and never over its own
// transfer: a name made of the transfer's (its backslashes are folders to the plug-in) or of a
// ticket that would lead out of the folder makes, changes and removes nothing outside it.
TEST(CommandLineHost, APdfGoesIntoItsOutFolderAndNeverOverItsTransfer) {
  const std::string validText = readFile(examplePath("gueltig.xml"));
  const std::string twoBlocks = lm_test::makeSammelTransfer(validText, 2, "T");
  const std::string upName = "..\\..\\..\\up3.xml";
  const std::string patternName = "q\\..\\m3.xml";
  const auto onlyThese = [](std::vector<std::string> entries) {
    return [entries](const fs::path& folder) { EXPECT_EQ(entriesBelow(folder), entries); };
  };
  const ReprintRow rows[] = {
      {"a transfer's name whose backslashes lead out of --out",
       [&](const fs::path& folder) {
         writeText(folder / "sub" / upName, validText);
         writeText(folder / "up3.pdf", "old");
       },
       {"--log-level", "4", "print", "--out", "w/o/p", "sub/" + upName},
       2,
       {notCreated("w/o/p/../../../up3.pdf"),
        "lindmoor-host: cannot write the PDF 'w/o/p/../../../up3.pdf': it lies outside the --out "
        "folder 'w/o/p'"},
       [&](const fs::path& folder) {
         EXPECT_EQ(entriesBelow(folder),
                   (std::vector<std::string>{"sub", "sub/" + upName, "up3.pdf"}));
         EXPECT_EQ(readFile((folder / "up3.pdf").string()), "old");
       }},
      {"several blocks named after a transfer whose backslashes lead out of --out",
       [&](const fs::path& folder) {
         writeText(folder / patternName, twoBlocks);
         writeText(folder / "m3_T-0001.pdf", "old");
       },
       {"print", "--out", "o/q", patternName},
       2,
       {"lindmoor-host: cannot write the PDF 'o/q/q/../m3_T-0001.pdf': it lies outside the --out "
        "folder 'o/q'"},
       [&](const fs::path& folder) {
         EXPECT_EQ(entriesBelow(folder), (std::vector<std::string>{"m3_T-0001.pdf", patternName}));
         EXPECT_EQ(readFile((folder / "m3_T-0001.pdf").string()), "old");
       }},
      {"a transfer named as its own PDF",
       [&](const fs::path& folder) { writeText(folder / "ret.pdf", validText); },
       {"--log-level", "4", "print", "ret.pdf"},
       2,
       {"[ERROR] PDF-Datei fuer Ausdruck kann nicht beschrieben werden: ./ret.pdf",
        "lindmoor-host: cannot write the PDF './ret.pdf': it is the transfer file 'ret.pdf', "
        "which a print keeps"},
       [&](const fs::path& folder) {
         EXPECT_EQ(readFile((folder / "ret.pdf").string()), validText);
         EXPECT_EQ(entriesBelow(folder), std::vector<std::string>{"ret.pdf"});
       }},
      {"a hard link to the transfer at the PDF's name",
       [&](const fs::path& folder) {
         writeText(folder / "t.xml", validText);
         fs::create_directories(folder / "o");
         fs::create_hard_link(folder / "t.xml", folder / "o" / "t.pdf");
       },
       {"print", "--out", "o", "t.xml"},
       2,
       {"lindmoor-host: cannot write the PDF 'o/t.pdf': it is the transfer file 't.xml', which a "
        "print keeps"},
       [&](const fs::path& folder) {
         EXPECT_EQ(readFile((folder / "t.xml").string()), validText);
       }},
      // The plug-in's own line names what it refuses as written, backslash and all.
      {"a ticket that leads out of --out",
       [&](const fs::path& folder) {
         writeText(folder / "up.xml", withTicket(validText, "../up"));
       },
       {"--log-level", "4", "print", "--pdf-by-ticket", "--out", "o", "up.xml"},
       2,
       {"process: 610301107 VOPA_IO_READER_FORMALE_FEHLER",
        "[ERROR] Nutzdatentickets, die Teil eines Dateinamens werden, duerfen keine Zeichen "
        "enthalten, die in Dateinamen nicht zulaessig sind. Unzulaessig: <>?\":|\\/*, "
        "Steuerzeichen und \"..\""},
       onlyThese({"up.xml"})},
      {"an absolute ticket",
       [&](const fs::path& folder) {
         writeText(folder / "abs.xml", withTicket(validText, (folder / "abs").string()));
       },
       {"print", "--pdf-by-ticket", "--out", "o", "abs.xml"},
       2,
       {},
       onlyThese({"abs.xml"})},
  };
  for (ReprintRow row : rows) {
    // The process line goes to standard output; the plug-in's to standard error.
    std::vector<std::string> errors;
    for (const std::string& line : row.errorLines) {
      if (line.rfind("process: ", 0) != 0) errors.push_back(line);
    }
    row.errorLines = errors;
    expectReprint(row, false);
  }
}

// A FIFO at the PDF's name is never opened for writing: that would wake the reader waiting at it
// and hand it an end of file, told here by a hang-up once that writer has gone. The print is
// refused and the FIFO stays.
TEST(CommandLineHost, AFifoAtThePdfsNameWakesNoReader) {
  const TempFolder folder("fifo-pdf");
  const fs::path pdf = folder.path() / "gueltig.pdf";
  ASSERT_EQ(::mkfifo(pdf.c_str(), 0600), 0);
  const int reader = ::open(pdf.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  const HostRun run =
      runHostApart({"print", "--out", folder.path().string(), examplePath("gueltig.xml")});
  EXPECT_EQ(run.status, 2) << run.output << run.errors;
  struct pollfd waiting = {reader, POLLIN, 0};
  EXPECT_EQ(::poll(&waiting, 1, 0), 0) << waiting.revents;
  ::close(reader);
  EXPECT_TRUE(fs::is_fifo(pdf));
  EXPECT_EQ(entriesBelow(folder.path()), (std::vector<std::string>{"gueltig.pdf"}));
}

// A ticket the plug-in refuses names no file: no system call of the run looks one up, neither
// outside --out nor in it.
TEST(CommandLineHost, ATicketThePluginRefusesIsNeverLookedFor) {
  if (!haveStrace()) GTEST_SKIP() << "strace is not installed";
  const std::string validText = readFile(examplePath("gueltig.xml"));
  const TempFolder folder("refused-tickets");
  const std::string absolute = (folder.path() / "abs").string();
  for (const std::string& ticket : {std::string("../up"), absolute, std::string("a/b")}) {
    SCOPED_TRACE(ticket);
    const fs::path transfer = folder.path() / "t.xml";
    writeText(transfer, withTicket(validText, ticket));
    const fs::path calls = folder.path() / "calls.txt";
    HostStart start;
    start.workingFolder = folder.path().string();
    start.wrapper = straceLine({"-e", "trace=%file,%desc", "-o", calls.string()});
    const HostRun run = runHostApart({"print", "--pdf-by-ticket", "--out", "o", "t.xml"}, start);
    EXPECT_EQ(run.status, 2) << run.output << run.errors;
    const std::string traced = readFile(calls.string());
    EXPECT_NE(traced.find("\"t.xml\""), std::string::npos);
    for (const std::string& name : {ticket + ".pdf", std::string("up.pdf"), std::string("b.pdf")}) {
      EXPECT_EQ(traced.find(name), std::string::npos) << name;
    }
    fs::remove(calls);
    fs::remove(transfer);
    EXPECT_THAT(entriesBelow(folder.path()), ::testing::IsEmpty());
  }
}

// The valid example with a name of 100,000 letters: a PDF of some hundred pages, whose write
// lasts long enough to be caught.
std::string longNameTransfer() {
  std::string longName = readFile(examplePath("gueltig.xml"));
  const std::size_t name = longName.find("<Name>");
  if (name != std::string::npos) longName.insert(name + 6, std::string(100000, 'x'));
  return longName;
}

// No core file of a run ended by a signal that dumps one lands in a test's folder.
void withoutCoreFiles() {
  const struct rlimit none = {0, 0};
  ::setrlimit(RLIMIT_CORE, &none);
}

// A print stopped by a signal while it writes its PDF leaves neither the hidden file it wrote
// into nor the --out level it made, and ends as that signal ends a process.
TEST(CommandLineHost, APrintStoppedWhileItWritesLeavesNothingOfItsOwn) {
  const TempFile transfer("long-name.xml", longNameTransfer());
  withoutCoreFiles();
  // Every signal that ends a process and may be caught; SIGPIPE as a print into a closed pipe
  // gets it.
  for (const int signal :
       {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM}) {
    SCOPED_TRACE(signal);
    bool caught = false;
    for (int round = 0; round < 10 && !caught; ++round) {
      const TempFolder folder("stopped");
      const fs::path out = folder.path() / "new";
      const pid_t host = startHost({"print", "--out", out.string(), transfer.path()});
      ASSERT_GT(host, 0);
      for (int status = 0; !caught && ::waitpid(host, &status, WNOHANG) == 0;) {
        std::error_code none;
        for (auto it = fs::directory_iterator(out, none); it != fs::directory_iterator();
             it.increment(none)) {
          if (it->path().filename().string().rfind(".lindmoor-", 0) == 0) {
            ::kill(host, signal);
            caught = true;
            break;
          }
        }
        if (caught) {
          const int status = waitFor(host);
          // The write may have ended between the look and the signal: the PDF is whole then,
          // the run ended by the signal or, ended before it, with the 1 of the finding its long
          // name gives, and the round caught nothing.
          std::error_code none;
          bool whole = false;
          for (auto it = fs::directory_iterator(out, none); it != fs::directory_iterator();
               it.increment(none)) {
            whole = whole || it->path().extension() == ".pdf";
          }
          if (whole) {
            EXPECT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == signal) ||
                        (WIFEXITED(status) && WEXITSTATUS(status) == 1))
                << status;
            caught = false;
            break;
          }
          ASSERT_TRUE(WIFSIGNALED(status)) << status;
          EXPECT_EQ(WTERMSIG(status), signal);
          EXPECT_FALSE(fs::exists(out));
          EXPECT_THAT(entriesBelow(folder.path()), ::testing::IsEmpty());
        }
      }
      if (!caught) waitFor(host);
    }
    if (!caught) GTEST_SKIP() << "no write stood long enough to be caught";
  }
}

// The rounds of a test of two runs side by side: `ordinary`, or LM_PRINT_ROUNDS for a longer
// trial by hand.
int rounds(int ordinary) {
  const char* asked = std::getenv("LM_PRINT_ROUNDS");
  return asked != nullptr && std::atoi(asked) > 0 ? std::atoi(asked) : ordinary;
}

// Two prints into the same new --out, one failing: the failing one may remove the folder it
// made only while nothing of the other is in it, and the valid one always gets its PDF.
TEST(CommandLineHost, APrintBesideAFailingOneAlwaysGetsItsPdf) {
  const std::string valid = examplePath("gueltig.xml");
  const int all = rounds(10);
  for (int round = 0; round < all; ++round) {
    SCOPED_TRACE(round);
    const TempFolder folder("side-by-side");
    const fs::path out = folder.path() / "new";
    const pid_t failing = startHost({"--set", "vopa.print.druckvorlage=<?xml version=\"1.0\"?><x/>",
                                     "print", "--out", out.string(), "--pdf-name", "a", valid});
    const pid_t printing = startHost({"print", "--out", out.string(), "--pdf-name", "b", valid});
    ASSERT_GT(failing, 0);
    ASSERT_GT(printing, 0);
    const int printed = waitFor(printing);
    const int failed = waitFor(failing);
    ASSERT_TRUE(WIFEXITED(printed));
    EXPECT_EQ(WEXITSTATUS(printed), 0);
    EXPECT_TRUE(WIFEXITED(failed) && WEXITSTATUS(failed) == 2);
    EXPECT_EQ(entriesBelow(folder.path()), (std::vector<std::string>{"new", "new/b.pdf"}));
  }
}

// A run stopped by a signal beside a valid one in the same new --out: the stopped one removes
// the folder it made only where no other run holds it, and the valid one always gets its PDF.
TEST(CommandLineHost, APrintBesideAStoppedOneAlwaysGetsItsPdf) {
  const std::string valid = examplePath("gueltig.xml");
  const TempFile transfer("long-name.xml", longNameTransfer());
  const int all = rounds(10);
  for (int round = 0; round < all; ++round) {
    SCOPED_TRACE(round);
    const TempFolder folder("beside-stopped");
    const fs::path out = folder.path() / "new";
    const pid_t stopped =
        startHost({"print", "--out", out.string(), "--pdf-name", "a", transfer.path()});
    const pid_t printing = startHost({"print", "--out", out.string(), "--pdf-name", "b", valid});
    ASSERT_GT(stopped, 0);
    ASSERT_GT(printing, 0);
    for (int status = 0; !fs::exists(out) && ::waitpid(stopped, &status, WNOHANG) == 0;) {
      ::usleep(1000);
    }
    ::kill(stopped, SIGTERM);
    const int printed = waitFor(printing);
    waitFor(stopped);
    EXPECT_TRUE(WIFEXITED(printed) && WEXITSTATUS(printed) == 0) << printed;
    std::vector<std::string> entries = entriesBelow(folder.path());
    // The stopped run may have ended before the signal.
    entries.erase(std::remove(entries.begin(), entries.end(), "new/a.pdf"), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"new", "new/b.pdf"}));
  }
}

// Whether the process has ended; it stays to be waited for.
bool hasEnded(pid_t process) {
  siginfo_t ended{};
  return ::waitid(P_PID, static_cast<id_t>(process), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 ||
         ended.si_pid == process;
}

// The stops by SIGSTOP that strace wrote into `calls` so far.
std::size_t stopsIn(const fs::path& calls) {
  const std::string told = readFile(calls.string());
  std::size_t stops = 0;
  for (std::size_t at = told.find("--- stopped by SIGSTOP ---"); at != std::string::npos;
       at = told.find("--- stopped by SIGSTOP ---", at + 1)) {
    ++stops;
  }
  return stops;
}

// Two prints of one name into one folder, the one whole while the other stands between its
// steps at the name: no step of the other removes or spoils the PDF the one wrote, and each run
// gets the PDF. Laid out with strace, which stops the other after each call that opens or
// removes a file at the name; the one runs at its first stop. A check that made a file at the
// name and removed it again would remove the PDF written in between.
TEST(CommandLineHost, TwoPrintsOfOneNameIntoOneFolderEachGetThePdf) {
  if (!haveStrace()) GTEST_SKIP() << "strace is not installed";
  const std::string valid = examplePath("gueltig.xml");
  const TempFolder folder("one-name");
  const TempFolder traces("one-name-calls");
  const fs::path out = folder.path() / "o";
  fs::create_directories(out);
  const fs::path pdf = out / "same.pdf";
  const std::vector<std::string> arguments = {"print",      "--out", out.string(),
                                              "--pdf-name", "same",  valid};
  const std::string stopping =
      "creat,open,openat,openat2,unlink,unlinkat,rename,renameat,renameat2";
  const fs::path calls = traces.path() / "calls.txt";
  const pid_t stopped = startHost(
      arguments, strace({"-o", calls.string(), "-P", pdf.string(), "-e", "trace=" + stopping, "-e",
                         "inject=" + stopping + ":signal=SIGSTOP"}));
  ASSERT_GT(stopped, 0);
  waitUntil([&] { return stopsIn(calls) > 0 || hasEnded(stopped); });
  const pid_t one = startHost(arguments);
  ASSERT_GT(one, 0);
  const int whole = waitFor(one);
  EXPECT_TRUE(WIFEXITED(whole) && WEXITSTATUS(whole) == 0) << whole;
  // Until the other run renames its own PDF to the name, the one's stands there.
  std::size_t continued = 0;
  bool renamed = false;
  const bool ended = waitUntil([&] {
    const std::size_t stops = stopsIn(calls);
    const pid_t host = tracedHost(stopped);
    if (stops > continued && host > 0) {
      renamed = renamed || readFile(calls.string()).find("rename") != std::string::npos;
      if (!renamed) {
        EXPECT_TRUE(isPdf(pdf)) << "stop " << stops;
      }
      if (::kill(host, SIGCONT) == 0) continued = stops;
    }
    return hasEnded(stopped);
  });
  if (!ended && tracedHost(stopped) > 0) ::kill(tracedHost(stopped), SIGKILL);
  const int status = waitFor(stopped);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(entriesBelow(folder.path()), (std::vector<std::string>{"o", "o/same.pdf"}));
  EXPECT_TRUE(isPdf(pdf));
}

// The race of a stopped run beside a valid one, laid out with strace: the stopped run has made
// the new --out and waits before it holds it; the valid one holds it and waits before its check.
// Stopped then, the first removes the folder only when it ignores the second's hold, and the
// second then fails.
TEST(CommandLineHost, AStoppedPrintLeavesTheFolderAnotherRunHolds) {
  if (!haveStrace()) GTEST_SKIP() << "strace is not installed";
  if (!std::ifstream("/proc/locks")) GTEST_SKIP() << "/proc/locks cannot be read";
  const std::string valid = examplePath("gueltig.xml");
  const TempFolder folder("held");
  const fs::path out = folder.path() / "new";
  const auto delayed = [](const char* calls, const char* microseconds) {
    return strace({"-o", "/dev/null", "-e", std::string("trace=") + calls, "-e",
                   std::string("inject=") + calls + ":delay_enter=" + microseconds});
  };
  const pid_t stopped = startHost({"print", "--out", out.string(), "--pdf-name", "a", valid},
                                  delayed("fsync", "2000000"));
  ASSERT_GT(stopped, 0);
  ASSERT_TRUE(waitUntil([&] { return fs::exists(out); }));
  const pid_t printing = startHost({"print", "--out", out.string(), "--pdf-name", "b", valid},
                                   delayed("faccessat,faccessat2", "4000000"));
  ASSERT_GT(printing, 0);
  ASSERT_TRUE(waitUntil([&] { return holdsLock(tracedHost(printing), out); }));
  ASSERT_EQ(::kill(tracedHost(stopped), SIGTERM), 0);
  const int stop = waitFor(stopped);
  EXPECT_TRUE(WIFSIGNALED(stop) && WTERMSIG(stop) == SIGTERM) << stop;
  const int printed = waitFor(printing);
  EXPECT_TRUE(WIFEXITED(printed) && WEXITSTATUS(printed) == 0) << printed;
  EXPECT_EQ(entriesBelow(folder.path()), (std::vector<std::string>{"new", "new/b.pdf"}));
}

// A plug-in named by a bare file name is the file in the working folder, not one the loader
// finds on its search path.
TEST(CommandLineHost, TakesABarePluginNameForAFileInTheWorkingFolder) {
  const TempFolder folder("bare");
  copyInto(fs::canonical(LM_PLUGIN_PATH), folder.path());
  fs::rename(folder.path() / kPluginFile, folder.path() / "mine.so");
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    const char* variable;
  } rows[] = {
      {"--plugin", {"--plugin", "mine.so", "registration"}, ""},
      {"LINDMOOR_PLUGIN", {"registration"}, "mine.so"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    HostStart start;
    start.workingFolder = folder.path().string();
    start.pluginVariable = row.variable;
    const HostRun run = runHostApart(row.arguments, start);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.output.rfind("plug-in: ./mine.so\n", 0), 0u) << run.output;
  }
}

// The result records of a report, in its order.
std::vector<std::string> findingLines(const std::string& report) {
  std::vector<std::string> lines;
  std::istringstream in(report);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("Fehler\t", 0) == 0 || line.rfind("Hinweis\t", 0) == 0) lines.push_back(line);
  }
  return lines;
}

// A script may trust what print and transform answer: the exit status as process gives it, 1
// for plausibility errors even though the PDFs or the document are written, 2 for a failure; a
// transform's standard output is its document alone, its report goes to standard error, and a
// transform that writes no document writes nothing there.
TEST(CommandLineHost, PrintAndTransformAnswerAsProcessDoes) {
  const TempFolder folder("scripted");
  const std::string valid = examplePath("gueltig.xml");
  const std::string withErrors = examplePath("mit-fehlern.xml");
  // Three blocks, the third with an element the block writer refuses to write back.
  std::string threeBlocks = lm_test::makeSammelTransfer(readFile(valid), 3, "T");
  const std::size_t jahr = threeBlocks.find("<Jahr>2025</Jahr>", threeBlocks.find("T-0003"));
  ASSERT_NE(jahr, std::string::npos);
  threeBlocks.replace(jahr, 17, "<Jahrr>2025</Jahrr>");
  const TempFile misspelt("jahrr-3.xml", threeBlocks);
  const ProcessRun processed = processTransfer(withErrors);
  ASSERT_EQ(processed.host.status, 1);
  const std::vector<std::string> findings = findingLines(processed.host.output);
  ASSERT_EQ(std::count_if(findings.begin(), findings.end(),
                          [](const std::string& line) { return line.rfind("Fehler", 0) == 0; }),
            8);

  enum class Output { kDocument, kPdfList, kNothing };
  const std::string out = (folder.path() / "pdf").string();
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    Output output;
    const char* reportBegins;
    const char* resultLine;  // the line that says how the run ended
    bool findingsOfProcess;
  } rows[] = {
      {"transform of a return with errors",
       {"transform", withErrors},
       1,
       Output::kDocument,
       "dataset: KTTAnmeldungHH_3\nreadNutzdaten: 0 VOPA_OK\n",
       "transformNutzdaten: 0 VOPA_OK\n",
       true},
      {"transform of a valid return",
       {"transform", valid},
       0,
       Output::kDocument,
       "dataset: KTTAnmeldungHH_3\nreadNutzdaten: 0 VOPA_OK\nprocess: 0 VOPA_OK\n",
       "transformNutzdaten: 0 VOPA_OK\n",
       false},
      {"transform whose third block the writer refuses",
       {"transform", misspelt.path()},
       2,
       Output::kNothing,
       "dataset: KTTAnmeldungHH_3\nreadNutzdaten: 0 VOPA_OK\n",
       "transformNutzdaten: 610001032 VOPA_GLOBAL_INTERNER_FEHLER\n",
       false},
      {"transform of a file that is not there",
       {"transform", "/nonexistent/transfer.xml"},
       2,
       Output::kNothing,
       "lindmoor-host: cannot read transfer file '/nonexistent/transfer.xml'",
       "lindmoor-host: cannot read transfer file '/nonexistent/transfer.xml': No such file or "
       "directory\n",
       false},
      {"print of a return with errors",
       {"print", "--out", out, withErrors},
       1,
       Output::kPdfList,
       "dataset: KTTAnmeldungHH_3\nreadNutzdaten: 0 VOPA_OK\n",
       "print: 0 VOPA_OK\n",
       true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const HostRun run = runHostApart(row.arguments);
    EXPECT_EQ(run.status, row.status) << run.errors;
    // The report of a print is its output; that of a transform goes beside the document.
    const std::string& report = row.output == Output::kPdfList ? run.output : run.errors;
    EXPECT_EQ(report.rfind(row.reportBegins, 0), 0u) << report;
    EXPECT_THAT(report, HasSubstr(row.resultLine));
    if (row.findingsOfProcess) {
      EXPECT_EQ(findingLines(report), findings);
    }
    switch (row.output) {
      case Output::kDocument: {
        xercesc::XercesDOMParser parser;
        const xercesc::DOMElement* kalvor = parseDocument(parser, run.output);
        ASSERT_NE(kalvor, nullptr);
        EXPECT_EQ(text(kalvor->getLocalName()), "Kalvor");
        EXPECT_EQ(run.errors.find("<?xml"), std::string::npos);
        break;
      }
      case Output::kPdfList: {
        const std::string pdf = (fs::path(out) / "mit-fehlern.pdf").string();
        EXPECT_THAT(run.output, HasSubstr("print: 0 VOPA_OK\npdf: " + pdf + "\n"));
        EXPECT_EQ(readFile(pdf).rfind("%PDF-", 0), 0u);
        break;
      }
      case Output::kNothing:
        EXPECT_EQ(run.output, "");
        break;
    }
  }
}

}  // namespace
}  // namespace vopa::e2e
