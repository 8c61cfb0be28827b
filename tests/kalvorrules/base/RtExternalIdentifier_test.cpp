/*
 * Pins down the ordering, equality and copying of external identifiers. In the ordering the name
 * decides first, then the root index, then the index vector, and each case differs so that a later
 * criterion would give the opposite answer or none. Copies are taken both through the interface
 * and by cloning.
 */
#include "kalvorrules/base/RtExternalIdentifier.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace kalvorrules_54_0 {
namespace {

using Ext = RtExternalIdentifier;

TEST(RtExternalIdentifierTest, OrdersByNameBytesThenRootThenIndices) {
  const struct {
    Ext a;
    Ext b;
  } cases[] = {
      {Ext("/AA", {1}, 1), Ext("/B", {1}, 1)},            // bytes decide, not length
      {Ext("/A", {9}, 9), Ext("/AB", {1}, 1)},            // a prefix name comes first
      {Ext("/B", {1}, 1), Ext("/\xC4", {1}, 1)},          // bytes compare unsigned
      {Ext("/A", {9}, -2), Ext("/A", {1}, 1)},            // root index, signed
      {Ext("/A", {1, 2}, 1), Ext("/A", {1, 3}, 1)},       // then indices
      {Ext("/A", {1}, 1), Ext("/A", {1, 0}, 1)},          // a prefix vector comes first
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(c.a < c.b) << c.a.getName() << " vs " << c.b.getName();
    // The reverse comparison guards the strict ordering that sorted containers rely on.
    EXPECT_FALSE(c.b < c.a) << c.a.getName() << " vs " << c.b.getName();
    EXPECT_FALSE(c.a == c.b);
  }
}

TEST(RtExternalIdentifierTest, EqualityNeedsNameRootAndIndices) {
  // In the constructor with three numbers the last one is the root index, so 1, 2, 3 means indices
  // {1, 2} under root 3.
  EXPECT_TRUE(Ext("/A", 1, 2, 3) == Ext("/A", std::vector<int>{1, 2}, 3));
  EXPECT_FALSE(Ext("/A", 1, 2, 3) == Ext("/A", 1, 2, -2));
  EXPECT_FALSE(Ext("/A", 1, 2, 3) == Ext("/A", std::vector<int>{1}, 3));
}

TEST(RtExternalIdentifierTest, CopiesAnyIdentifierAndClonesItsOwnClass) {
  Ext original("/A/B", {2, 5}, 1);
  const IIdentifier& asInterface = original;
  // The argument has the static type of the interface, so this uses the conversion from any
  // identifier, not the copy constructor.
  Ext copy(asInterface);
  EXPECT_TRUE(copy == original);

  std::unique_ptr<IIdentifier> clone = original.clone();
  ASSERT_NE(dynamic_cast<Ext*>(clone.get()), nullptr);
  // Changing the original after cloning proves that the clone keeps its own root index 1 and
  // indices {2, 5}.
  original.setRootIndex(7);
  original.setIndizes({3});
  EXPECT_EQ(clone->getRootIndex(), 1);
  EXPECT_EQ(clone->getIndizes(), (std::vector<int>{2, 5}));
  EXPECT_EQ(original.getRootIndex(), 7);
}

}  // namespace
}  // namespace kalvorrules_54_0
