#include "kalvorrules/base/DatenImpl.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kalvorrules_54_0 {
namespace {

using Ext = RtExternalIdentifier;

TEST(DatenImplTest, PfadWritesRootAndOneIndexPerPart) {
  const struct {
    Ext id;
    std::string pfad;
  } cases[] = {
      {Ext("Anmeldung/Zeile", 2, 5, 1), "/[1]/Anmeldung[2]/Zeile[5]"},
      {Ext("Anmeldung/Zeile", 2, 5, -2), "/[]/Anmeldung[2]/Zeile[5]"},
      {Ext("/A/B", 2, 5, 1), "/[1]/[2]/A[]/B[5]"},  // one part more than indices
      {Ext("A/B/C", {1, 2, 3}, 4), "/[4]/A[1]/B[2]/C[3]"},
      {Ext("Name", {3}, 1), "/[1]/Name[3]"},
      {Ext("A/B/C", {1, 3}, 1), "/[1]/A[1]/B[]/C[3]"},
      {Ext("A/", {1, 2}, 1), "/[1]/A[1]/[2]"},  // trailing "/": an empty last part
      {Ext("", {1}, 1), "/[1]/[1]"},
      {Ext("A/B", {}, 1), "/[1]/A[]/B[]"},  // no indices: empty brackets, no crash
  };
  DatenImpl daten;
  for (const auto& c : cases) {
    EXPECT_EQ(daten.getPfad(c.id), c.pfad) << c.id.getName();
  }
}

TEST(DatenImplTest, FirstValueWinsAndRootIndexSeparatesEntries) {
  DatenImpl daten;
  daten.addWert(Ext("/A/B", 1, 1, 1), "erster");
  daten.addWert(Ext("/A/B", 1, 1, 1), "zweiter");
  daten.addWert(Ext("/A/B", 1, 1, 2), "andere Wurzel");
  EXPECT_EQ(daten.getWert(Ext("/A/B", 1, 1, 1)), "erster");
  EXPECT_EQ(daten.getWert(Ext("/A/B", 1, 1, 2)), "andere Wurzel");
  EXPECT_EQ(daten.getWert(Ext("/A/B", 1, 1, -2)), "");
}

TEST(DatenImplTest, EmptySetReadsEmptyAndIteratesNothing) {
  DatenImpl daten;
  EXPECT_EQ(daten.getWert(Ext("/A", {1}, 1)), "");
  EXPECT_FALSE(daten.createIterator()->hasNext());
}

TEST(DatenImplTest, IteratesInIdentifierOrderNotInsertionOrder) {
  DatenImpl daten;
  daten.addWert(Ext("/B", {1}, 1), "b");
  daten.addWert(Ext("/AA", {2}, 1), "aa2");
  daten.addWert(Ext("/AA", {1}, 1), "aa1");
  daten.addWert(Ext("/AA", {1}, -2), "aa-root");

  std::vector<std::pair<std::string, std::string>> seen;
  for (auto it = daten.createIterator(); it->hasNext(); it->next()) {
    const IIdentifier* id = it->getIdentifier();
    seen.emplace_back(daten.getPfad(*id), it->getWert());
  }
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"/[]/[1]/AA[1]", "aa-root"}, {"/[1]/[1]/AA[1]", "aa1"},
      {"/[1]/[2]/AA[2]", "aa2"},    {"/[1]/[1]/B[1]", "b"}};
  EXPECT_EQ(seen, expected);
}

TEST(DatenImplTest, IteratorSurvivesLaterInsertions) {
  DatenImpl daten;
  daten.addWert(Ext("/B", {1}, 1), "b");
  auto it = daten.createIterator();
  daten.addWert(Ext("/C", {1}, 1), "c");
  ASSERT_TRUE(it->hasNext());
  EXPECT_EQ(it->getWert(), "b");
  it->next();
  ASSERT_TRUE(it->hasNext());
  EXPECT_EQ(it->getWert(), "c");
  it->next();
  EXPECT_FALSE(it->hasNext());
}

}  // namespace
}  // namespace kalvorrules_54_0
