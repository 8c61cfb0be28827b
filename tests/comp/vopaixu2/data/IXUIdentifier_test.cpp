#include "comp/vopaixu2/data/IXUIdentifier.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "kalvorrules/base/RtExternalIdentifier.h"

namespace vopa::ixu2 {
namespace {

using kalvorrules_54_0::RtExternalIdentifier;
using ::testing::ElementsAre;

constexpr const char* kIndexCheck = "Es muss immer mindestens ein Index angegeben werden";

void expectIdentifier(const IXUIdentifier& id, const std::string& name, std::vector<int> indices,
                      int root) {
  EXPECT_EQ(id.getName(), name);
  EXPECT_EQ(id.getIndizes(), indices);
  EXPECT_EQ(id.getRootIndex(), root);
}

TEST(IXUIdentifier, ConstructorsFillNameIndicesAndRoot) {
  expectIdentifier(IXUIdentifier(), "", {1, 1}, -2);
  expectIdentifier(IXUIdentifier("/A/B/C/D"), "/A/B/C/D", {1, 1}, -2);
  expectIdentifier(IXUIdentifier("/A/F", {3}), "/A/F", {3}, -2);
  expectIdentifier(IXUIdentifier("/A/F", {2, 4}, 7), "/A/F", {2, 4}, 7);
  const RtExternalIdentifier rt("/A/F", {2, -5}, 3);
  expectIdentifier(IXUIdentifier(rt), "/A/F", {2, -5}, 3);
  expectIdentifier(IXUIdentifier(&rt), "/A/F", {2, -5}, 3);
  expectIdentifier(IXUIdentifier(static_cast<const kalvorrules_54_0::IIdentifier*>(nullptr)), "",
                   {1, 1}, -2);
}

// Copies own their parts, moves take them along, and what is left behind has the default name
// and indices, whether the parts were the identifier's own or shared.
TEST(IXUIdentifier, CopiesAndMovesKeepTheirParts) {
  auto name = std::make_unique<std::string>("/A/F");
  auto indices = std::make_unique<std::vector<int>>(std::vector<int>{2, 4});
  const std::function<IXUIdentifier()> makers[] = {
      [&] {
        return IXUIdentifier(IXUIdentifier::SharedName{name.get(), indices.get()}, 7);
      },
      [] {
        return IXUIdentifier("/A/F", {2, 4}, 7);
      },
  };
  for (const auto& make : makers) {
    IXUIdentifier source = make();
    IXUIdentifier moved(std::move(source));
    expectIdentifier(moved, "/A/F", {2, 4}, 7);
    expectIdentifier(source, "", {1, 1}, 7);
    IXUIdentifier assigned("/X");
    assigned = std::move(moved);
    expectIdentifier(assigned, "/A/F", {2, 4}, 7);
    expectIdentifier(moved, "", {1, 1}, 7);
    IXUIdentifier copied("/Y", {9});
    copied = assigned;
    expectIdentifier(copied, "/A/F", {2, 4}, 7);
  }
  const IXUIdentifier sharing = makers[0]();
  const IXUIdentifier copied = sharing;
  name.reset();
  indices.reset();
  expectIdentifier(copied, "/A/F", {2, 4}, 7);
}

TEST(IXUIdentifier, CheckingConstructorsRefuseAnEmptyIndexSequence) {
  const RtExternalIdentifier leer("/A/F", std::vector<int>{}, -2);
  auto expectRefused = [](auto make) {
    try {
      make();
      ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), kIndexCheck);
    }
  };
  expectRefused([] { IXUIdentifier("/A", {}); });
  expectRefused([] { IXUIdentifier("/A", {}, 1); });
  expectRefused([&] { IXUIdentifier{leer}; });
  expectRefused([&] { IXUIdentifier{&leer}; });
}

TEST(IXUIdentifier, CloneIsAnEqualIdentifierOfTheSameClass) {
  const IXUIdentifier id("/A/F", {2, 4}, 7);
  const auto clone = id.clone();
  const auto* copy = dynamic_cast<const IXUIdentifier*>(clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(*copy, id);
}

TEST(IXUIdentifier, IndexLieferungIsOneSharedDefaultText) {
  const IXUIdentifier a("/A", {1});
  const IXUIdentifier b("/B", {2}, 4);
  EXPECT_EQ(a.getIndexLieferung(), "DEFAULT");
  EXPECT_EQ(&a.getIndexLieferung(), &b.getIndexLieferung());
}

TEST(IXUIdentifier, PrintViewAnswersTheSameMembers) {
  const IXUIdentifier id("/A/F", {2, 4}, 7);
  const plugin2::iface::IPrintIdentifier& print = id;
  EXPECT_EQ(&print.getName(), &id.getName());
  EXPECT_THAT(print.getIndizes(), ElementsAre(2, 4));
  EXPECT_EQ(print.getRootIndex(), 7);
}

struct OrderCase {
  IXUIdentifier smaller;
  IXUIdentifier larger;
};

TEST(IXUIdentifier, OrdersByNameThenRootIndexThenIndices) {
  const OrderCase cases[] = {
      {IXUIdentifier("/A", {1}), IXUIdentifier("/A/B", {1})},
      {IXUIdentifier("/A/B", {9}), IXUIdentifier("/B", {1})},
      {IXUIdentifier("/A", {1}), IXUIdentifier("/B", {1})},
      {IXUIdentifier("/A", {9, 9}, 1), IXUIdentifier("/A", {1}, 2)},
      {IXUIdentifier("/A", {1, 2}), IXUIdentifier("/A", {1, 2, 1})},
      {IXUIdentifier("/A", {1, 2, 1}), IXUIdentifier("/A", {2})},
      {IXUIdentifier("/A", {1}), IXUIdentifier("/A", {1, 1})},
      // Bytes compare unsigned: a UTF-8 umlaut comes after every ASCII letter.
      {IXUIdentifier("/Z", {1}), IXUIdentifier("/\xC3\xA4", {1})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.smaller.getName() + " < " + c.larger.getName());
    EXPECT_TRUE(c.smaller < c.larger);
    EXPECT_FALSE(c.larger < c.smaller);
    EXPECT_FALSE(c.smaller == c.larger);
    // The same order against identifiers of another class, as a map of values looks them up.
    const RtExternalIdentifier foreign(c.larger.getName(), c.larger.getIndizes(),
                                       c.larger.getRootIndex());
    const IdentifierOrder order;
    EXPECT_TRUE(order(c.smaller, foreign));
    EXPECT_FALSE(order(foreign, c.smaller));
    EXPECT_FALSE(order(c.larger, foreign));
    EXPECT_FALSE(order(foreign, c.larger));
  }
}

TEST(IXUIdentifier, EqualIdentifiersAreOneMapKey) {
  std::map<IXUIdentifier, std::string> map;
  map[IXUIdentifier("/A/F", {2, 4}, 7)] = "first";
  map[IXUIdentifier(RtExternalIdentifier("/A/F", {2, 4}, 7))] = "second";
  ASSERT_EQ(map.size(), 1u);
  EXPECT_EQ(map.begin()->second, "second");
}

}  // namespace
}  // namespace vopa::ixu2
