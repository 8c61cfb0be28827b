/*
 * Checks how settings take in key=value text, single overrides and direct sets, and how the typed
 * getters report a hit, an unknown key or a value they cannot convert through their return code.
 */
#include "host/sim/Settings.h"

#include <gtest/gtest.h>

#include <string>

namespace vopa::hostsim {
namespace {

using vopa::plugin2::iface::kSettingFound;
using vopa::plugin2::iface::kSettingNotConvertible;
using vopa::plugin2::iface::kSettingUnknown;

// Blanks and the carriage return around a key and value are cut while inner blanks stay; the first
// = splits, so mit keeps gleich=zeichen, and leer= stores an empty text.
TEST(Settings, ReadsAssignmentsSkippingCommentsAndBlankLines) {
  Settings settings;
  settings.loadText("# comment\n\n  a.b = eins zwei \r\nleer=\nmit=gleich=zeichen\n", "s");
  EXPECT_EQ(settings.values(), (std::map<std::string, std::string>{
                                   {"a.b", "eins zwei"}, {"leer", ""}, {"mit", "gleich=zeichen"}}));
}

// The valid first line is dropped along with the bad one: a text is taken in whole or not at all.
// Line numbers in the error count from 1.
TEST(Settings, RejectsLineWithoutAssignmentAndKeepsNothing) {
  Settings settings;
  try {
    settings.loadText("gut=1\nschlecht\n", "settings file 's.txt'");
    FAIL() << "no error";
  } catch (const SettingsError& e) {
    EXPECT_STREQ(e.what(), "settings file 's.txt', line 2: expected key=value, got 'schlecht'");
  }
  EXPECT_TRUE(settings.values().empty());
}

TEST(Settings, RejectsEmptyKey) {
  Settings settings;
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
    // Starts as true, so a stored false shows as a write, and ja or an empty text shows as none.
    bool value = true;
    EXPECT_EQ(settings.getBool("b", value), row.code) << row.stored;
    EXPECT_EQ(value, row.value) << row.stored;
  }
}

}  // namespace
}  // namespace vopa::hostsim
