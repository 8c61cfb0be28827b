/*
 * Checks a store of text properties in which the first value for a key stays. infoOf gets the
 * service the way a dataset creates it, already filled, while the last test starts with an empty
 * one and fills it itself.
 */
#include "comp/vopaixu2/services/ProcessingInfoService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "comp/vopaixu2/datasets/DatasetUnits.h"
#include "comp/vopaixu2/datasets/ServiceGetters.h"
#include "tests/comp/vopaixu2/support/TestContext.h"

namespace vopa::ixu2 {
namespace {

using plugin2::iface::IProcessingInfoService;

// The context passes to the service, which deletes it; a given flag has to outlive the result.
std::unique_ptr<IProcessingInfoService> infoOf(const DatasetUnit& unit, bool* deleted = nullptr) {
  return std::unique_ptr<IProcessingInfoService>(
      createProcessingInfoService(unit, new testing::TestContext(deleted)));
}

// Shows a failed lookup as "false:untouched", which also proves that the out parameter was not
// written.
std::string answer(const IProcessingInfoService& info, const std::string& key) {
  std::string value = "untouched";
  return info.get(key, value) ? value : "false:" + value;
}

TEST(ProcessingInfoService, AnswersTheFirstValueOfEveryKeyOfTheDatasetList) {
  for (const DatasetUnit* unit : kRegistrationOrder) {
    SCOPED_TRACE(unit->name);
    const auto info = infoOf(*unit);
    const bool uenst = unit == &kUENSTAnmeldungBE3;
    EXPECT_EQ(answer(*info, "allowMultipleData"), uenst ? "1" : "4294967295");
    EXPECT_EQ(answer(*info, "isBetaVersion"), "false");
    EXPECT_EQ(answer(*info, "datenArt"), unit->datenart);
    // The first own property of each dataset has to be its verfahren, so the order of that list
    // matters.
    EXPECT_EQ(answer(*info, "verfahren"), unit->ownProperties[0].value);
    EXPECT_EQ(answer(*info, "allowPrinting"), "true");
    EXPECT_EQ(answer(*info, "allowNonAuthenticatedTransmission"), "false");
    // This list has no receiver, although the list used for DataProcessingInfo answers 'F'. Keys
    // are case-sensitive, as the next check shows.
    EXPECT_EQ(answer(*info, "validReceiver"), "false:untouched");
    EXPECT_EQ(answer(*info, "AllowPrinting"), "false:untouched");
  }
}

// An unknown key can still be added, but only once: "T" stays and the later "F" is ignored.
TEST(ProcessingInfoService, SetNeverReplacesAValue) {
  const auto info = infoOf(kKTTAnmeldungHH3);
  info->set("allowPrinting", "false");
  info->set("validReceiver", "T");
  info->set("validReceiver", "F");
  EXPECT_EQ(answer(*info, "allowPrinting"), "true");
  EXPECT_EQ(answer(*info, "validReceiver"), "T");
}

TEST(ProcessingInfoService, StartsEmptyAndDeletesItsContext) {
  bool deleted = false;
  {
    // The inner scope ends the life of the service before the flag is checked. An empty key is an
    // ordinary key.
    ProcessingInfoService info(new testing::TestContext(&deleted));
    EXPECT_EQ(answer(info, "isBetaVersion"), "false:untouched");
    fillProcessingInfo(info, {{"k", "1"}, {"k", "2"}, {"", "empty key"}});
    EXPECT_EQ(answer(info, "k"), "1");
    EXPECT_EQ(answer(info, ""), "empty key");
  }
  EXPECT_TRUE(deleted);
}

}  // namespace
}  // namespace vopa::ixu2
