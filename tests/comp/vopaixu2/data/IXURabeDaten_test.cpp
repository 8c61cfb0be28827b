#include "comp/vopaixu2/data/IXURabeDaten.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vopa::ixu2 {
namespace {

IXURabeDaten filled() {
  IXURabeDaten rabe;
  rabe.setRabeId("R1");
  rabe.setVerifikationsId("V1");
  rabe.addWert(IXUIdentifier("/B", {1}), "ref-b");
  rabe.addWert(IXUIdentifier("/A", {2}), "ref-a");
  return rabe;
}

TEST(IXURabeDaten, StoresReferenzIdsByIdentifierAndWalksThemInKeyOrder) {
  IXURabeDaten rabe = filled();
  rabe.addWert(IXUIdentifier("/A", {2}), "ref-a2");
  EXPECT_EQ(rabe.getWert(IXUIdentifier("/A", {2})), "ref-a2");
  EXPECT_EQ(rabe.getWert(IXUIdentifier("/A", {3})), "");
  std::vector<std::string> walked;
  for (auto it = rabe.createIterator(); it->hasNext(); it->next()) {
    walked.push_back(it->getIdentifier()->getName() + "=" + it->getWert());
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"/A=ref-a2", "/B=ref-b"}));
  EXPECT_EQ(rabe.countReferenzIds(), 2u);
}

TEST(IXURabeDaten, IsEmptyOnlyWithoutIdsAndReferenzIds) {
  EXPECT_TRUE(IXURabeDaten().isEmpty());
  IXURabeDaten rabe = filled();
  EXPECT_FALSE(rabe.isEmpty());
  rabe.clearReferenzIds();
  EXPECT_EQ(rabe.countReferenzIds(), 0u);
  EXPECT_EQ(rabe.getRabeId(), "R1");
  EXPECT_FALSE(rabe.isEmpty());
  rabe.setRabeId("");
  rabe.setVerifikationsId("");
  EXPECT_TRUE(rabe.isEmpty());
}

TEST(IXURabeDaten, AssignmentReplacesEverything) {
  IXURabeDaten target;
  target.addWert(IXUIdentifier("/C", {1}), "old");
  target = filled();
  EXPECT_EQ(target.getRabeId(), "R1");
  EXPECT_EQ(target.getVerifikationsId(), "V1");
  EXPECT_EQ(target.countReferenzIds(), 2u);
  EXPECT_EQ(target.getWert(IXUIdentifier("/C", {1})), "");
  IXURabeDaten& self = target;
  target = self;
  EXPECT_EQ(target.countReferenzIds(), 2u);
}

}  // namespace
}  // namespace vopa::ixu2
