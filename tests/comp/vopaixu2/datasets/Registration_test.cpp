/*
 * Checks how a validator's answers become the properties a dataset is registered with, and the
 * label text that lists the datasets. Answers are pulled through a callback from key to
 * boost::any, so the first test feeds hand-made answers and the second the real ones of each
 * dataset. Whole maps are compared, which makes a surplus property fail just as an absent one
 * does.
 */
#include "comp/vopaixu2/datasets/Registration.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "comp/vopaixu2/datasets/DatasetUnits.h"
#include "comp/vopaixu2/datasets/ValidatorProperties.h"

namespace vopa::ixu2 {
namespace {

using plugin2::iface::PropertyMap;

// A validator that answers the given values and throws for any other key.
ValidatorPropertySource answering(std::map<std::string, boost::any> answers) {
  // The map is captured by value because the returned callback outlives the parameter.
  return [answers](const std::string& key) {
    const auto it = answers.find(key);
    if (it == answers.end()) throw std::runtime_error("Der Schlüssel wird nicht unterstützt!");
    return it->second;
  };
}

TEST(BuildRegistrationProperties, TakesOnlyNonEmptyTextAnswers) {
  const std::string s = "x";
  struct Row {
    const char* what;
    std::map<std::string, boost::any> answers;
    PropertyMap expected;
  };
  // The validator's "Version" ends up as "Label-Information", while the registered "Version" comes
  // from "AppVersion": 3.1 and 3 in the first row. With "VZbasiert" true, "VZ" is registered as
  // "Veranlagungszeitraum" instead. An empty string, a char or an empty any yields no property,
  // and a "VZbasiert" that is text selects neither of the two. The runtime version is present in
  // each row.
  const Row rows[] = {
      {"not VZ-based",
       {{"Version", std::string("3.1")},
        {"Datenart", std::string("D")},
        {"VZbasiert", false},
        {"AppVersion", std::string("3")}},
       {{"Datenart", "D"},
        {"IXU Runtime-Version", "54_0"},
        {"Label-Information", "3.1"},
        {"Version", "3"}}},
      {"VZ-based",
       {{"Version", std::string("1.0")},
        {"Datenart", std::string("D")},
        {"VZbasiert", true},
        {"VZ", std::string("2025")}},
       {{"Datenart", "D"},
        {"IXU Runtime-Version", "54_0"},
        {"Label-Information", "1.0"},
        {"Veranlagungszeitraum", "2025"}}},
      {"empty and non-text answers",
       {{"Version", std::string()}, {"Datenart", 'D'}, {"VZbasiert", true}, {"VZ", boost::any()}},
       {{"IXU Runtime-Version", "54_0"}}},
      {"VZbasiert not a boolean",
       {{"Version", std::string("2")},
        {"Datenart", std::string("D")},
        {"VZbasiert", std::string("false")}},
       {{"Datenart", "D"}, {"IXU Runtime-Version", "54_0"}, {"Label-Information", "2"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(buildRegistrationProperties(answering(row.answers)), row.expected);
  }
}

TEST(BuildRegistrationProperties, ValidatorKeysOfEveryDatasetAreSupported) {
  for (const DatasetUnit* unit : kRegistrationOrder) {
    SCOPED_TRACE(unit->name);
    const PropertyMap map = buildRegistrationProperties(
        [unit](const std::string& key) { return getValidatorProperty(*unit, key); });
    // The absence of "Veranlagungszeitraum" here is part of the expectation for each dataset.
    const PropertyMap expected = {{"Datenart", std::string(unit->datenart)},
                                  {"IXU Runtime-Version", "54_0"},
                                  {"Label-Information", std::string(unit->version)},
                                  {"Version", std::string(unit->generation)}};
    EXPECT_EQ(map, expected);
    // "VZ" is a known key without a value and answers an empty any; only a key that is not known
    // throws.
    EXPECT_TRUE(getValidatorProperty(*unit, "VZ").empty());
    EXPECT_THROW(getValidatorProperty(*unit, "Unbekannt"), std::runtime_error);
  }
}

TEST(PluginLabelText, JoinsTheTenLinesInLabelOrderOnce) {
  const std::string& text = pluginLabelText();
  // Equal addresses show that repeated calls hand out the same string instead of building a new
  // one.
  EXPECT_EQ(&text, &pluginLabelText());
  // The order is spelled out and not derived from kRegistrationOrder, so a new or moved dataset
  // has to be entered here too. The last line also ends in a line break.
  EXPECT_EQ(text,
            "3;VGNAnzeigeHH;3.3;;;3.3;;\n"
            "2;WTBAnmeldungHB;3.0;;;3.0;;\n"
            "3;VGNAnzeigeBE;1.1;;;1.1;;\n"
            "2;VGNAnmeldungHH;2.3;;;2.3;;\n"
            "2;VGNAnmeldungHB;5.0;;;5.0;;\n"
            "2;VGNAnmeldungBE;5.2;;;5.2;;\n"
            "3;UENSTAnzeigeBE;1.1;;;1.1;;\n"
            "3;UENSTAnmeldungBE;1.3;;;1.3;;\n"
            "3;KTTAnzeigeHH;1.5;;;1.5;;\n"
            "3;KTTAnmeldungHH;3.1;;;3.1;;\n");
}

}  // namespace
}  // namespace vopa::ixu2
