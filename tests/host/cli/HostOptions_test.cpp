#include "host/cli/HostOptions.h"

#include <gtest/gtest.h>

namespace vopa::hostcli {
namespace {

TEST(HostOptions, DefaultsToRegistrationWithFallbackPlugin) {
  const HostOptions options = parseHostOptions({}, "libcheckLindmoor.so");
  EXPECT_EQ(options.command, Command::kRegistration);
  EXPECT_EQ(options.pluginPath, "libcheckLindmoor.so");
  EXPECT_FALSE(options.pluginNamed);
  EXPECT_TRUE(options.hinweiseGewuenscht);
  EXPECT_TRUE(options.fehlerGewuenscht);
  EXPECT_FALSE(options.testfall);
  EXPECT_EQ(options.mode, 11);
}

TEST(HostOptions, ReadsOptionsAnywhereAroundTheCommand) {
  const HostOptions options = parseHostOptions(
      {"--no-hints", "process", "t.xml", "--testfall", "--set", "a=1", "--set", "b=2", "--dataset",
       "KTTAnmeldungHH_3", "--no-errors", "--plugin", "p.so", "--log-level", "0"},
      "fallback.so");
  EXPECT_EQ(options.command, Command::kProcess);
  EXPECT_EQ(options.argument, "t.xml");
  EXPECT_FALSE(options.hinweiseGewuenscht);
  EXPECT_FALSE(options.fehlerGewuenscht);
  EXPECT_TRUE(options.testfall);
  EXPECT_EQ(options.settingOverrides, (std::vector<std::string>{"a=1", "b=2"}));
  EXPECT_EQ(options.dataset, "KTTAnmeldungHH_3");
  EXPECT_EQ(options.pluginPath, "p.so");
  EXPECT_TRUE(options.pluginNamed);
  EXPECT_EQ(options.logLevel, 0);
}

TEST(HostOptions, ReadsThePrintRequest) {
  const HostOptions options =
      parseHostOptions({"print", "--preview", "--out", "pdf", "t.xml", "--pdf-name", "Erkl.pdf",
                        "--pdf-by-ticket", "--footer", "Fuß"},
                       "x");
  EXPECT_EQ(options.command, Command::kPrint);
  EXPECT_EQ(options.argument, "t.xml");
  EXPECT_TRUE(options.vorschau);
  EXPECT_EQ(options.outputDirectory, "pdf");
  EXPECT_EQ(options.pdfName, "Erkl.pdf");
  EXPECT_TRUE(options.pdfNachTicket);
  EXPECT_EQ(options.fusstext, "Fuß");
  EXPECT_EQ(parseHostOptions({"transform", "t.xml"}, "x").command, Command::kTransform);
  EXPECT_EQ(parseHostOptions({"print", "t.xml"}, "x").outputDirectory, ".");
}

TEST(HostOptions, HelpWinsOverEverythingAfterIt) {
  EXPECT_EQ(parseHostOptions({"--help", "--bogus"}, "x").command, Command::kHelp);
  EXPECT_EQ(parseHostOptions({"help"}, "x").command, Command::kHelp);
}

TEST(HostOptions, RejectsEmptyPluginPath) {
  EXPECT_THROW(parseHostOptions({"--plugin", ""}, "x"), UsageError);
  EXPECT_THROW(parseHostOptions({"--log-level", "1x"}, "x"), UsageError);
  EXPECT_THROW(parseHostOptions({"registration", "extra"}, "x"), UsageError);
  EXPECT_THROW(parseHostOptions({"print"}, "x"), UsageError);
  EXPECT_THROW(parseHostOptions({"transform"}, "x"), UsageError);
  EXPECT_THROW(parseHostOptions({"print", "t.xml", "--out"}, "x"), UsageError);
}

}  // namespace
}  // namespace vopa::hostcli
