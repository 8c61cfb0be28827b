#include "util/xml/XPath.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>

namespace vopa::util::xml {
namespace {

XPathStep el(std::string name, std::int64_t position = -1) {
  return XPathStep{std::move(name), position, XPATH_ELEMENT};
}
XPathStep at(std::string name) { return XPathStep{std::move(name), -1, XPATH_ATTRIBUTE}; }
XPathStep any() { return XPathStep{{}, -1, XPATH_DESCENDANT}; }

TEST(XPathTest, ParsesPathSyntax) {
  const struct {
    const char* text;
    XPathSteps expected;
  } cases[] = {
      {"", {}},
      {"/", {}},
      {"a/", {el("a")}},
      {"/a/b", {el("a"), el("b")}},
      {"a/b", {el("a"), el("b")}},
      {"//a", {any(), el("a")}},
      {"a//b", {el("a"), any(), el("b")}},
      {"//", {any()}},
      {"a//", {el("a"), any()}},
      {"a[3]x", {el("a", 3)}},
      {"a[", {el("a[")}},
      {"a]", {el("a]")}},
      {"Empfaenger[1]/@id", {el("Empfaenger", 1), at("id")}},
      {"*/@", {el("*"), at("")}},
      {"a[-2]", {el("a", -2)}},
  };
  for (const auto& c : cases) EXPECT_EQ(parseXPath(c.text), c.expected) << c.text;
}

TEST(XPathTest, PositionThatIsNoIntegerThrowsConversionError) {
  EXPECT_THROW(parseXPath("a[x]"), boost::bad_lexical_cast);
  EXPECT_THROW(parseXPathStep("a[]"), boost::bad_lexical_cast);
}

TEST(XPathTest, FormatsSteps) {
  EXPECT_EQ(formatXPath({el("a", 2), at("id")}), "/a[2]/@id");
  EXPECT_EQ(formatXPath({any(), el("b")}), "///b");
  EXPECT_EQ(formatXPath({}), "");
}

TEST(XPathTest, MatchesRequestAgainstCurrentPath) {
  const struct {
    const char* request;
    XPathSteps current;
    int expected;
  } cases[] = {
      {"//b", {el("b", 1)}, XPATH_FULL_MATCH},
      {"//b", {el("a", 1), el("b", 1)}, XPATH_FULL_MATCH},
      {"//b", {el("a", 1), el("x", 1), el("b", 2)}, XPATH_FULL_MATCH},
      {"//b", {el("a", 1)}, XPATH_NO_MATCH},
      {"//b", {el("b", 1), el("c", 1)}, XPATH_DESCEND},
      {"a//", {el("a", 1), el("b", 1)}, XPATH_FULL_MATCH},
      {"a//", {el("a", 1), el("b", 1), el("x", 1)}, XPATH_FULL_MATCH},
      {"a//", {el("a", 1)}, XPATH_NO_MATCH},
      {"a//c", {el("a", 1), el("b", 1), el("c", 1)}, XPATH_FULL_MATCH},
      {"a//c", {el("a", 1), el("c", 1), el("d", 1)}, XPATH_DESCEND},
      {"a", {el("a", 1), el("b", 1)}, XPATH_DESCEND},
      {"a/b", {el("a", 1)}, XPATH_NO_MATCH},
      {"x", {el("a", 1), el("b", 1)}, XPATH_NO_MATCH},
      {"a[2]", {el("a", 1)}, XPATH_NO_MATCH},
      {"a[2]", {el("a", 2)}, XPATH_FULL_MATCH},
      {"a[0]", {el("a", 1)}, XPATH_NO_MATCH},
      {"a[-1]", {el("a", 1)}, XPATH_FULL_MATCH},  // -1 is "any position"
      {"a[-2]", {el("a", 1)}, XPATH_NO_MATCH},
      {"*", {el("a", 1)}, XPATH_NO_MATCH},
      {"*", {el("*", 1)}, XPATH_FULL_MATCH},
      {"A", {el("a", 1)}, XPATH_NO_MATCH},
      {"a/@id", {el("a", 1), at("id")}, XPATH_FULL_MATCH},
      {"a/id", {el("a", 1), at("id")}, XPATH_NO_MATCH},
      {"a/@id", {el("a", 1), el("id", 1)}, XPATH_NO_MATCH},
      {"/", {el("a", 1)}, XPATH_DESCEND},
      {"/", {}, XPATH_FULL_MATCH},
      {"a", {}, XPATH_NO_MATCH},
      {"NutzdatenHeader/Empfaenger[1]/@id",
       {el("NutzdatenHeader", 1), el("Empfaenger", 1), at("id")},
       XPATH_FULL_MATCH},
      {"NutzdatenHeader/Empfaenger[1]/@id",
       {el("NutzdatenHeader", 1), el("Empfaenger", 2), at("id")},
       XPATH_NO_MATCH},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(matchXPath(parseXPath(c.request), c.current), c.expected)
        << c.request << " against " << formatXPath(c.current);
  }
}

TEST(XPathTest, DescendantStepInCurrentPathMatchesSymmetrically) {
  EXPECT_EQ(matchXPath({el("a"), el("b")}, {any(), el("b", 1)}), XPATH_FULL_MATCH);
}

TEST(XPathTest, MatchesAcrossSeveralDescendantStepsInDeepPath) {
  XPathSteps deep(5000, el("x", 1));
  deep.push_back(el("y", 1));
  EXPECT_EQ(matchXPath(parseXPath("//x//x//x//y"), deep), XPATH_FULL_MATCH);
  EXPECT_EQ(matchXPath(parseXPath("//x//z//x//y"), deep), XPATH_NO_MATCH);
}

}  // namespace
}  // namespace vopa::util::xml
