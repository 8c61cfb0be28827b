#include "util/xml/XmlQuery.h"

#include <gtest/gtest.h>

namespace vopa::util::xml {
namespace {

TEST(XmlQueryTest, ConstructorsBuildRootsAndRequests) {
  const XmlQuery root;
  EXPECT_EQ(root.getPath(), "/");
  EXPECT_EQ(root.getMaxHits(), XmlQuery::kUnlimited);
  EXPECT_TRUE(root.getChildren().empty());

  const XmlQuery limited("a/b", 2);
  EXPECT_EQ(limited.getMaxHits(), 2u);
  EXPECT_EQ(XmlQuery("a", -1).getMaxHits(), XmlQuery::kUnlimited);

  const XmlQuery single("x/y");
  ASSERT_EQ(single.getChildren().size(), 1u);
  EXPECT_EQ(single.getPath(), "/");
  EXPECT_EQ(single.getChildren()[0].getPath(), "x/y");
  EXPECT_EQ(single.getChildren()[0].getMaxHits(), XmlQuery::kUnlimited);

  const XmlQuery wrapped = XmlQuery::rootOf(limited);
  ASSERT_EQ(wrapped.getChildren().size(), 1u);
  EXPECT_EQ(wrapped.getChildren()[0].getPath(), "a/b");
  EXPECT_EQ(wrapped.getChildren()[0].getMaxHits(), 2u);
}

TEST(XmlQueryTest, AddCopiesSubtreeAndReturnsIndex) {
  XmlQuery block("Nutzdatenblock", -1);
  EXPECT_EQ(block.add(XmlQuery("NutzdatenHeader", -1)), 0);
  EXPECT_EQ(block.add(XmlQuery("Nutzdaten", -1)), 1);
  XmlQuery root;
  EXPECT_EQ(root.add(block), 0);
  block.add(XmlQuery("later", 1));  // the copy in root stays as it was
  const XmlQuery copy = root;
  ASSERT_EQ(copy.getChildren().size(), 1u);
  ASSERT_EQ(copy.getChildren()[0].getChildren().size(), 2u);
  EXPECT_EQ(copy.getChildren()[0].getChildren()[1].getPath(), "Nutzdaten");
}

}  // namespace
}  // namespace vopa::util::xml
