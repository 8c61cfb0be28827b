/*
 * Tests helpers that cut, measure and compare slash-separated paths. They work on plain text, so
 * the tables also fix the results for paths without a leading slash or with a trailing one.
 */
#include "kalvorrules/base/PathHelpers.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace kalvorrules_54_0 {
namespace {

TEST(PathHelpersTest, PrefixKeepsTheFirstKPlusOneElements) {
  // k counts from 0, so k = 1 keeps /P/Q of /P/Q/R/S. A k past the last element returns the whole
  // path.
  const struct {
    std::string path;
    int k;
    std::string prefix;
  } cases[] = {
      {"/P/Q/R/S", 0, "/P"},       {"/P/Q/R/S", 1, "/P/Q"}, {"/P/Q/R/S", 2, "/P/Q/R"},
      {"/P/Q/R/S", 3, "/P/Q/R/S"}, {"/P", 0, "/P"},         {"/P", 5, "/P"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pathPrefix(c.path, c.k), c.prefix) << c.path << " " << c.k;
  }
}

TEST(PathHelpersTest, DepthIsTheIndexPositionOfTheLastElement) {
  EXPECT_EQ(pathDepth("/P"), 0);
  EXPECT_EQ(pathDepth("/P/Q"), 1);
  EXPECT_EQ(pathDepth("/P/Q/R"), 2);
  EXPECT_EQ(withLeadingSlash("P/Q"), "/P/Q");
}

TEST(PathHelpersTest, BelowPathNeedsAnElementBoundary) {
  // /PQ/R starts with the text /P but is not below it, because no slash follows. A path is not
  // below itself.
  const struct {
    std::string path, other;
    bool below;
  } cases[] = {
      {"/P", "/PQ/R", false}, {"/P", "/P/R", true},    {"/P", "/P", false},
      {"/P/", "/P/R", true},  {"/P/Q", "/P/R", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isBelowPath(c.path, c.other), c.below) << c.path << " " << c.other;
  }
}

TEST(PathHelpersTest, FirstElementAndParentPath) {
  // The first character is skipped whether or not it is a slash, so AnredeId_2 gives nredeId_2.
  // The parent is cut at the last slash; without one the text stays whole.
  const struct {
    std::string path, first, parent;
  } cases[] = {
      {"/A/B", "A", "/A"},
      {"/A", "A", ""},
      {"/A/B/C", "A", "/A/B"},
      {"A", "", "A"},
      {"AnredeId_2", "nredeId_2", "AnredeId_2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(firstPathElement(c.path), c.first) << c.path;
    EXPECT_EQ(parentPath(c.path), c.parent) << c.path;
  }
  // An empty text has no first character to skip.
  EXPECT_THROW(firstPathElement(""), std::out_of_range);
}

TEST(PathHelpersTest, LastElementIsTheTextAfterTheLastSlash) {
  const struct {
    std::string path, last;
  } cases[] = {
      {"/Anmeldung_der_KTT/AnZr/Jahr", "Jahr"},
      {"/Anhaenge", "Anhaenge"},
      {"Jahr", "Jahr"},
      {"/A/", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(lastPathElement(c.path), c.last) << c.path;
}

}  // namespace
}  // namespace kalvorrules_54_0
