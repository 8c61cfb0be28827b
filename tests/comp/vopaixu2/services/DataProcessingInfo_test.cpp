/*
 * Reads typed settings out of lists of string pairs and checks what each getter answers when a
 * value is absent or unreadable. The getters differ in this: one has a default but throws on bad
 * text, one falls back to a fixed character, and one reports through a flag.
 */
#include "comp/vopaixu2/services/DataProcessingInfo.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

#include "comp/vopaixu2/datasets/DatasetPropertyLists.h"
#include "comp/vopaixu2/datasets/DatasetUnits.h"

namespace vopa::ixu2 {
namespace {

// The default list holds 4294967295, the largest 32-bit unsigned value, so a signed type would not
// do. Of two pairs with the same key the first counts: 7, not 9.
TEST(DataProcessingInfo, AllowMultipleDataDefaultsToOne) {
  struct Case {
    const char* name;
    PropertyList list;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {"no pair", {{"verfahren", "KalvorAnmeldung"}}, 1},
      {"default list", getDefaultProperties(), 4294967295U},
      {"UENSTAnmeldungBE_3", datasetPropertyList(kUENSTAnmeldungBE3), 1},
      {"first pair wins", {{"allowMultipleData", "7"}, {"allowMultipleData", "9"}}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(getAllowMultipleData(DataProcessingInfo(c.list)), c.expected);
  }
}

// The default of 1 covers only an absent pair. Unreadable text reaches the caller as an exception.
TEST(DataProcessingInfo, AllowMultipleDataThatIsNoNumberFails) {
  const DataProcessingInfo info(PropertyList{{"allowMultipleData", "viele"}});
  EXPECT_THROW(getAllowMultipleData(info), boost::bad_lexical_cast);
}

TEST(DataProcessingInfo, ValidReceiverIsTheFirstCharacterOrF) {
  for (const DatasetUnit* unit : kRegistrationOrder) {
    SCOPED_TRACE(unit->name);
    EXPECT_EQ(getValidReceiver(DataProcessingInfo(dataProcessingPropertyList(*unit))), 'F');
  }
  // An empty value has no first character and is treated like an absent one. Longer text is cut to
  // its first letter without a check, so "Land" gives 'L'.
  EXPECT_EQ(getValidReceiver(DataProcessingInfo(PropertyList{{"validReceiver", ""}})), 'F');
  EXPECT_EQ(getValidReceiver(DataProcessingInfo(PropertyList{{"validReceiver", "Land"}})), 'L');
}

TEST(DataProcessingInfo, NumberPropertyTellsWhetherItFoundANumber) {
  struct Case {
    PropertyList list;
    std::uint32_t value;
    bool found;
  };
  const Case cases[] = {
      {{{"x", "12"}}, 12, true},
      {{{"y", "12"}}, 0, false},
      {{{"x", "zwoelf"}}, 0, false},
      {{{"x", "-1"}}, 0, false},
  };
  for (const Case& c : cases) {
    // Starts with the opposite of the expected flag, so that a call which does not write it fails.
    bool found = !c.found;
    EXPECT_EQ(getNumberProperty(DataProcessingInfo(c.list), "x", found), c.value);
    EXPECT_EQ(found, c.found);
  }
}

}  // namespace
}  // namespace vopa::ixu2
