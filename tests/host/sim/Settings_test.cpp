#include "host/sim/Settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace vopa::hostsim {
namespace {

using vopa::plugin2::iface::kSettingFound;
using vopa::plugin2::iface::kSettingNotConvertible;
using vopa::plugin2::iface::kSettingUnknown;

class SettingsFile : public ::testing::Test {
 protected:
  void TearDown() override { std::remove(path_.c_str()); }
  const std::string& write(const std::string& content) {
    std::ofstream(path_, std::ios::binary) << content;
    return path_;
  }
  std::string path_ = ::testing::TempDir() + "settings_" + std::to_string(::getpid()) + ".txt";
};

TEST_F(SettingsFile, ReadsAssignmentsSkippingCommentsAndBlankLines) {
  Settings settings;
  settings.loadFile(write("# comment\n\n  a.b = eins zwei \r\nleer=\nmit=gleich=zeichen\n"));
  EXPECT_EQ(settings.values(), (std::map<std::string, std::string>{
                                   {"a.b", "eins zwei"}, {"leer", ""}, {"mit", "gleich=zeichen"}}));
}

TEST_F(SettingsFile, RejectsLineWithoutAssignmentAndKeepsNothing) {
  Settings settings;
  try {
    settings.loadFile(write("gut=1\nschlecht\n"));
    FAIL() << "no error";
  } catch (const SettingsError& e) {
    EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(settings.values().empty());
}

TEST(Settings, RejectsUnreadableFileAndEmptyKey) {
  Settings settings;
  EXPECT_THROW(settings.loadFile("/nonexistent/settings.txt"), SettingsError);
  EXPECT_THROW(settings.override("=wert"), SettingsError);
  EXPECT_THROW(settings.override("ohne"), SettingsError);
}

TEST(Settings, OverrideReplacesFileValue) {
  Settings settings;
  settings.set("k", "alt");
  settings.override("k=neu");
  std::string value;
  EXPECT_EQ(settings.getString("k", value), kSettingFound);
  EXPECT_EQ(value, "neu");
}

TEST(Settings, UnknownKeyLeavesValueUntouched) {
  Settings settings;
  std::string text = "vorher";
  bool flag = true;
  EXPECT_EQ(settings.getString("fehlt", text), kSettingUnknown);
  EXPECT_EQ(settings.getBool("fehlt", flag), kSettingUnknown);
  EXPECT_EQ(text, "vorher");
  EXPECT_TRUE(flag);
}

TEST(Settings, ReadsBooleans) {
  struct Row {
    const char* stored;
    int code;
    bool value;
  };
  const Row rows[] = {{"true", kSettingFound, true},        {"1", kSettingFound, true},
                      {"false", kSettingFound, false},      {"0", kSettingFound, false},
                      {"ja", kSettingNotConvertible, true}, {"", kSettingNotConvertible, true}};
  for (const Row& row : rows) {
    Settings settings;
    settings.set("b", row.stored);
    bool value = true;
    EXPECT_EQ(settings.getBool("b", value), row.code) << row.stored;
    EXPECT_EQ(value, row.value) << row.stored;
  }
}

}  // namespace
}  // namespace vopa::hostsim
