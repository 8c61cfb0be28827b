/*
 * Checks how getDatasetProperty turns a German header key into a boost::any, with the
 * KTTAnmeldungHH definition as the sample. The key decides the type inside: std::string for texts,
 * char for the decimal separator, bool for the flags, nothing at all for VZ. Unsupported keys must
 * throw one fixed message.
 */
#include "generated/common/DatasetProperty.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "generated/kttanmeldunghh_3/MetaTabellen.h"

namespace vopa::generated {
namespace {

const kalvorrules_54_0::MetaDatenartDef& ktt() { return vopa_kttanmeldunghh_3::kDatenartDef; }

TEST(DatasetProperty, TextsCharacterAndFlagsOfTheHeader) {
  const struct {
    const char* key;
    const char* text;
  } texte[] = {
      {"Datenart", "KTTAnmeldungHH"}, {"AppVersion", "3"},    {"Version", "3.1"},
      {"Anwendung", "vopa"},          {"BranchUrsprung", ""},
  };
  for (const auto& row : texte) {
    SCOPED_TRACE(row.key);
    const boost::any value = getDatasetProperty(ktt(), row.key);
    // The type is asserted before the cast, since any_cast on another type would throw
    // bad_any_cast and not name the type found.
    ASSERT_EQ(value.type(), typeid(std::string));
    EXPECT_EQ(boost::any_cast<std::string>(value), row.text);
  }
  const boost::any trenner = getDatasetProperty(ktt(), "Dezimaltrenner");
  ASSERT_EQ(trenner.type(), typeid(char));
  EXPECT_EQ(boost::any_cast<char>(trenner), '.');
  const boost::any vzBasiert = getDatasetProperty(ktt(), "VZbasiert");
  ASSERT_EQ(vzBasiert.type(), typeid(bool));
  EXPECT_FALSE(boost::any_cast<bool>(vzBasiert));
  const boost::any b77 = getDatasetProperty(ktt(), "B77DV");
  ASSERT_EQ(b77.type(), typeid(bool));
  EXPECT_TRUE(boost::any_cast<bool>(b77));
  // VZ is a supported key without a value: an empty any, whereas "vz" must throw.
  EXPECT_TRUE(getDatasetProperty(ktt(), "VZ").empty());
}

TEST(DatasetProperty, MissingAppVersionIsAnEmptyText) {
  // A copy, so clearing the pointer leaves the shared definition intact for the other tests.
  kalvorrules_54_0::MetaDatenartDef ohne = ktt();
  ohne.appVersion = nullptr;
  EXPECT_EQ(boost::any_cast<std::string>(getDatasetProperty(ohne, "AppVersion")), "");
}

TEST(DatasetProperty, OtherKeysAreRefusedEvenIfTheyDifferOnlyInCase) {
  for (const char* key :
       {"vz", "datenart", "VZBasiert", "", "Datenart ", "Annotation", "DVLNamespace"}) {
    SCOPED_TRACE(key);
    try {
      getDatasetProperty(ktt(), key);
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Der Schlüssel wird nicht unterstützt!");
    }
  }
}

}  // namespace
}  // namespace vopa::generated
