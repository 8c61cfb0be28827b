#include "kalvorrules/core/ValidationParameters.h"

#include <gtest/gtest.h>

#include "kalvorrules/base/GermanLocalTime.h"

namespace kalvorrules_54_0 {
namespace {

TEST(ValidationParametersTest, DefaultsRunEverythingAgainstGermanNow) {
  const boost::posix_time::ptime before = germanLocalNow();
  const ValidationParameters parameter;
  const boost::posix_time::ptime after = germanLocalNow();

  EXPECT_EQ(parameter.defdatenSteuernummer, nullptr);
  EXPECT_EQ(parameter.modus, 2);
  EXPECT_EQ(parameter.getRegelart(), 3);
  EXPECT_EQ(parameter.darstellungsInformation.get("DezimalTrenner"), "null");
  EXPECT_LE(before, parameter.referenzzeit);
  EXPECT_LE(parameter.referenzzeit, after);
}

}  // namespace
}  // namespace kalvorrules_54_0
