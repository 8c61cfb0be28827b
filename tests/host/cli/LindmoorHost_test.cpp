#include "host/cli/LindmoorHost.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/sim/PrintableText.h"
#include "tests/host/TransferText.h"

namespace vopa::hostcli {
namespace {

using vopa::hostsim::testing::transferText;

// Transfer files in a temporary folder, and the host run in-process on the test plug-in.
class LindmoorHostTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const std::string& path : files_) std::remove(path.c_str());
  }

  std::string file(const std::string& name, const std::string& content) {
    const std::string path =
        ::testing::TempDir() + "host_" + std::to_string(::getpid()) + "_" + name;
    std::ofstream(path, std::ios::binary) << content;
    files_.push_back(path);
    return path;
  }

  int run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--plugin", LM_TESTPLUGIN_PATH, "--log-level", "5"});
    out_.str("");
    err_.str("");
    return runLindmoorHost(arguments, out_, err_);
  }

  std::ostringstream out_;
  std::ostringstream err_;
  std::vector<std::string> files_;
};

TEST_F(LindmoorHostTest, ExitStatusFollowsProcessResult) {
  struct Row {
    std::vector<std::string> tickets;
    std::vector<std::string> options;
    int status;
    const char* line;
  };
  const Row rows[] = {
      {{"T1"}, {}, kExitSuccess, "process: 0 VOPA_OK\n"},
      {{"T1", "T2-hinweis"},
       {},
       kExitSuccess,
       "Hinweis\tT2-hinweis\tFeld\tR_H1\tHinweis zum Block T2-hinweis\n"},
      {{"T1-fehler", "T2-hinweis"},
       {},
       kExitPruefFehler,
       "process: 610001002 VOPA_GLOBAL_PRUEF_FEHLER\nFehler\tT1-fehler\tFeld\tR_F1\t"},
      {{"T1"},
       {"--set", "test.code=610001032"},
       kExitFailure,
       "process: 610001032 VOPA_GLOBAL_INTERNER_FEHLER\n"},
  };
  for (const Row& row : rows) {
    std::vector<std::string> arguments = row.options;
    arguments.push_back("process");
    arguments.push_back(file("transfer.xml", transferText("TestDatenart", row.tickets)));
    EXPECT_EQ(run(arguments), row.status) << row.line;
    EXPECT_NE(out_.str().find(row.line), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("readNutzdaten: 0 VOPA_OK\n"), std::string::npos) << out_.str();
  }
}

TEST_F(LindmoorHostTest, ReadListsTheBlocksThePluginRead) {
  const std::string transfer = file("transfer.xml", transferText("TestDatenart", {"T1", "T2"}));
  EXPECT_EQ(run({"read", transfer}), kExitSuccess);
  EXPECT_EQ(out_.str(),
            "dataset: TestDatenart_1\nreadNutzdaten: 0 VOPA_OK\nTestNutzdaten  2 Bloecke\n");
  const std::string noDataPart = file("nodata.xml",
                                      "<Kalvor><TransferHeader><DatenArt>TestDatenart</DatenArt>"
                                      "</TransferHeader></Kalvor>");
  EXPECT_EQ(run({"read", noDataPart}), kExitFailure);
  EXPECT_EQ(out_.str(),
            "dataset: TestDatenart_1\nreadNutzdaten: 610301252 VOPA_IO_DATENTEILNOTFOUND\n");
}

// A value from the document is printed with its control characters escaped, so one result is
// always one line and no line can be forged.
TEST_F(LindmoorHostTest, PrintsEveryFindingOnOneLine) {
  const std::string ticket = "T1-hinweis\nFehler\tT9\tFeld\tR_F9\tgefaelscht\r\x1b[2J\\";
  const std::string transfer = file("forged.xml", transferText("TestDatenart", {ticket}));
  EXPECT_EQ(run({"process", transfer}), kExitSuccess) << err_.str();
  const std::string escaped = "T1-hinweis\\nFehler\\tT9\\tFeld\\tR_F9\\tgefaelscht\\r\\x1b[2J\\";
  EXPECT_EQ(out_.str(),
            "dataset: TestDatenart_1\nreadNutzdaten: 0 VOPA_OK\n"
            "process: 610001003 VOPA_GLOBAL_HINWEISE\nHinweis\t" +
                escaped + "\tFeld\tR_H1\tHinweis zum Block " + escaped + "\n");
}

TEST(PrintableText, EscapesWhatCouldBreakOrForgeALine) {
  const struct {
    std::string text;
    const char* printed;
  } rows[] = {
      {"Stra\xC3\237e 1", "Stra\xC3\237e 1"},
      {"a\nb\rc\td", "a\\nb\\rc\\td"},
      {std::string("\0\x07\x7F", 3), "\\x00\\x07\\x7f"},
      {"\xC2\x85\xC2\x9B\xC2\xA0", "\\u0085\\u009b\xC2\xA0"},
      {"C:\\n", "C:\\n"},
      {"a\\b\\\\c", "a\\b\\\\c"},
  };
  for (const auto& row : rows) EXPECT_EQ(vopa::hostsim::printable(row.text), row.printed);
}

TEST_F(LindmoorHostTest, SettingsFileFeedsTheServices) {
  const std::string settings = file("settings.txt", "# Einstellungen\ntest.code = 610001019\n");
  const std::string transfer = file("transfer.xml", transferText("TestDatenart", {"T1"}));
  EXPECT_EQ(run({"--settings", settings, "process", transfer}), kExitFailure);
  EXPECT_NE(out_.str().find("610001019 VOPA_GLOBAL_ECHTFALL_NICHT_ERLAUBT"), std::string::npos);
  EXPECT_EQ(run({"--settings", settings, "--set", "test.code=0", "process", transfer}),
            kExitSuccess);
}

TEST_F(LindmoorHostTest, BadInputGivesMessageAndStatusTwo) {
  const std::string wellFormed = file("ok.xml", transferText("TestDatenart", {"T1"}));
  const std::string otherDatenart = file("other.xml", transferText("Andere", {"T1"}));
  const std::string broken = file("broken.xml", "<Kalvor><TransferHeader>");
  const std::string noDataPart = file("nodata.xml",
                                      "<Kalvor><TransferHeader><DatenArt>TestDatenart</DatenArt>"
                                      "</TransferHeader></Kalvor>");
  const std::string badSettings = file("bad.txt", "ohne Gleichheitszeichen\n");
  struct Row {
    std::vector<std::string> arguments;
    const char* message;
  };
  const Row rows[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"frobnicate"}, "unknown command 'frobnicate'"},
      {{"process"}, "process needs the transfer file"},
      {{"read"}, "read needs the transfer file"},
      {{"process", wellFormed, "zwei"}, "too many arguments"},
      {{"--log-level", "9"}, "--log-level expects a number from 0 to 5"},
      {{"--mode", "13", "schema"}, "--mode expects a number from 11 to 12"},
      {{"--dataset"}, "--dataset needs a value"},
      {{"process", "/nonexistent/transfer.xml"},
       "cannot read transfer file '/nonexistent/transfer.xml': No such file or directory\n"},
      {{"--settings", "/nonexistent/settings.txt"},
       "cannot read settings file '/nonexistent/settings.txt': No such file or directory\n"},
      {{"--settings", badSettings}, "line 1: expected key=value"},
      {{"--set", "ohne"}, "expected key=value"},
      {{"--plugin", "/nonexistent/libcheckLindmoor.so"}, "cannot load plug-in"},
      {{"process", broken}, "is not well-formed XML"},
      {{"process", otherDatenart}, "no dataset of the DatenArt 'Andere'"},
      {{"--dataset", "Fehlt_1", "select-list"},
       "registers no dataset 'Fehlt_1'; its datasets are TestDatenart_1\n"},
      {{"--dataset", "TestDatenart_1", "process", otherDatenart},
       "--dataset TestDatenart_1 is of the DatenArt 'TestDatenart', but the transfer's header "
       "names the DatenArt 'Andere'\n"},
      {{"select-list", "Unbekannt"}, "610001008 VOPA_GLOBAL_KEINE_DATEN_VORHANDEN"},
      {{"schema", "vopa://fehlt.xsd"}, "knows no schema 'vopa://fehlt.xsd'"},
      {{"--set", "test.code=bad_alloc", "process", wellFormed}, "lindmoor-host: out of memory\n"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(run(row.arguments), kExitFailure) << row.message;
    EXPECT_NE(err_.str().find(row.message), std::string::npos)
        << row.message << " / " << err_.str();
  }
  EXPECT_EQ(run({"process", noDataPart}), kExitFailure);
  EXPECT_NE(out_.str().find("readNutzdaten: 610301252 VOPA_IO_DATENTEILNOTFOUND"),
            std::string::npos)
      << out_.str();
}

TEST_F(LindmoorHostTest, DumpsRegistration) {
  ASSERT_EQ(run({}), kExitSuccess) << err_.str();
  const std::string dump = out_.str();
  for (const char* part :
       {"versions: \"1, 0, 0, 0\" \"2026, 1, 0, 0\" \"42.0.0.0\"\n", "types: 2\n",
        "  TestDatenart_1  type 2 (data processing)  "
        "vopa_plugin_get_dataprocessing_service_testdatenart_1\n"
        "    Datenart = \"TestDatenart\"\n",
        "    IXU Paketbezeichnung = \"\"\n", "labels:\n  1;TestDatenart;1.0;;;1.0;;\n"}) {
    EXPECT_NE(dump.find(part), std::string::npos) << part;
  }
}

TEST_F(LindmoorHostTest, AnswersSelectListsAndSchemas) {
  ASSERT_EQ(run({"select-list"}), kExitSuccess) << err_.str();
  EXPECT_NE(out_.str().find("<ListenElement>rot</ListenElement>"), std::string::npos);
  ASSERT_EQ(run({"--mode", "12", "schema"}), kExitSuccess) << err_.str();
  EXPECT_NE(out_.str().find("mode: 12\n"), std::string::npos) << out_.str();
  EXPECT_NE(out_.str().find("root Nutzdaten schema: vopa://TestDatenart-1.xsd\n"),
            std::string::npos);
  EXPECT_NE(out_.str().find("root base schema: (none)\n"), std::string::npos);
  ASSERT_EQ(run({"schema", "vopa://TestDatenart-1.xsd"}), kExitSuccess) << err_.str();
  EXPECT_EQ(out_.str().rfind("<?xml", 0), 0u) << out_.str();
  EXPECT_NE(out_.str().find("<xs:element name=\"TestDatenart\"/>"), std::string::npos);
}

TEST_F(LindmoorHostTest, ExecutableReportsBadInputWithStatusTwo) {
  const std::string binary = std::string(LM_BINARY_DIR) + "/host/lindmoor-host";
  const std::string command =
      binary + " --plugin " + LM_TESTPLUGIN_PATH + " process /nonexistent/transfer.xml 2>/dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kExitFailure);
  const int help = std::system((binary + " --help >/dev/null").c_str());
  ASSERT_TRUE(WIFEXITED(help));
  EXPECT_EQ(WEXITSTATUS(help), kExitSuccess);
}

}  // namespace
}  // namespace vopa::hostcli
