#include "kalvorrules/meta/EBilanzNamen.h"

#include <gtest/gtest.h>

namespace kalvorrules_54_0 {
namespace {

TEST(EBilanzNamen, TranslatesBetweenSubstitutesAndPointsAndColons) {
  const struct {
    const char* substituted;
    const char* pointColon;
  } faelle[] = {
      {"/xbrl/de-gaap-ci__cobs__ptass", "/xbrl/de-gaap-ci:bs.ass"},
      {"/a__co__pt__co", "/a:.:"},
      {"/Anmeldung/AnZr/Jahr", "/Anmeldung/AnZr/Jahr"},
      {"", ""},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(toPointColonName(f.substituted), f.pointColon) << f.substituted;
    EXPECT_EQ(toSubstitutedName(f.pointColon), f.substituted) << f.pointColon;
  }
  // Each pass runs once over the text: a substitute that a replacement only completes stays.
  EXPECT_EQ(toPointColonName("___copt"), "_:pt");
  EXPECT_EQ(toPointColonName("__c__ptoo"), "__c.oo");
}

}  // namespace
}  // namespace kalvorrules_54_0
