/*
 * Pins the order and duplicate rules of property lists: creation puts the beta flag in front,
 * appending keeps repeated keys, and lookup returns the first match. Because of this, the order in
 * which lists are joined decides which value wins.
 */
#include "comp/vopaixu2/frame/PropertyList.h"

#include <gtest/gtest.h>

namespace vopa::ixu2 {
namespace {

TEST(PropertyList, CreatePutsBetaFlagFirstAndDropsOwnBetaFlags) {
  // Only the caller's beta flags are dropped, whatever their value; the repeated "a" survives
  // twice and in order.
  constexpr PropertyPair own[] = {
      {"isBetaVersion", "true"}, {"a", "1"}, {"isBetaVersion", "x"}, {"a", "2"}};
  const PropertyList expected = {{"isBetaVersion", "false"}, {"a", "1"}, {"a", "2"}};
  EXPECT_EQ(createPropertyList(own), expected);
  EXPECT_EQ(createPropertyList({}), (PropertyList{{"isBetaVersion", "false"}}));
}

TEST(PropertyList, DefaultsInTheirFixedOrder) {
  const PropertyList expected = {
      {"isBetaVersion", "false"},
      {"allowNonAuthenticatedTransmission", "false"},
      {"allowAuthenticatedTransmission", "true"},
      {"allowPrinting", "true"},
      {"transformNutzdaten", "true"},
      {"allowTransportSchluessel", "false"},
      {"validateXmlFull", "true"},
      {"allowMultipleData", "4294967295"},
  };
  EXPECT_EQ(getDefaultProperties(), expected);
  EXPECT_EQ(&getDefaultProperties(), &getDefaultProperties());
}

TEST(PropertyList, FindTakesTheFirstPairOfAKey) {
  const PropertyList list =
      appendPropertyLists({{"k", "first"}, {"x", ""}}, {{"k", "second"}, {"y", "1"}});
  // Joining does not merge the two "k" pairs, so the later one stays in the list but is hidden
  // from lookup.
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(*findProperty(list, "k"), "first");
  // A key with an empty value still gives a valid pointer; null means that the key is absent, and
  // keys are case-sensitive.
  EXPECT_EQ(*findProperty(list, "x"), "");
  EXPECT_EQ(*findProperty(list, "y"), "1");
  EXPECT_EQ(findProperty(list, "K"), nullptr);
}

}  // namespace
}  // namespace vopa::ixu2
