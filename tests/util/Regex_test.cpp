/*
 * Checks pattern compilation and the matcher that walks a subject, exposing groups and the text
 * around the current match. A search starts with findFirst and goes on with find, and the
 * accessors describe the last successful match.
 */
#include "util/Regex.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace vopa::util {
namespace {

// Group 1 is the name between the dollar sign and .Wert; its class shuts out dots and dollar
// signs, so one match cannot run into the next placeholder.
constexpr const char* kValuePlaceholder = "\\$([^{.\\$]+)\\.Wert\\$";
constexpr const char* kAnyPlaceholder = "(?:\\$[^{.\\$]+.Wert\\$|\\$#[^{.\\$]+\\$)";

TEST(RegexTest, InvalidPatternThrows) {
  try {
    // The pattern is compiled in the constructor, so a bad one fails here, before any matcher
    // exists.
    Regex regex("a(", true);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Pattern a( nicht valide");
  }
}

TEST(RegexMatcherTest, FindsGroupsPrefixAndSuffix) {
  const Regex regex(kValuePlaceholder, true);
  const std::string subject = "x$Name.Wert$y";
  RegexMatcher matcher(regex, subject);
  ASSERT_TRUE(matcher.findFirst());
  EXPECT_EQ(matcher.group(0), "$Name.Wert$");
  EXPECT_EQ(matcher.group(1), "Name");
  // The pattern has one group; asking for a higher number gives an empty text and does not throw.
  EXPECT_EQ(matcher.group(2), "");
  EXPECT_EQ(matcher.prefix(), "x");
  EXPECT_EQ(matcher.suffix(), "y");

  // A search that finds nothing more leaves the previous match in place, so prefix, suffix and
  // groups stay readable.
  EXPECT_FALSE(matcher.find());
  EXPECT_EQ(matcher.prefix(), "x");
  EXPECT_EQ(matcher.suffix(), "y");
  EXPECT_EQ(matcher.group(1), "Name");
}

TEST(RegexMatcherTest, GroupThatDidNotTakePartIsEmpty) {
  const Regex regex("(a)|(b)", false);
  const std::string subject = "b";
  RegexMatcher matcher(regex, subject);
  ASSERT_TRUE(matcher.findFirst());
  EXPECT_EQ(matcher.group(1), "");
  EXPECT_EQ(matcher.group(2), "b");
}

TEST(RegexMatcherTest, PrefixRunsFromThePreviousMatch) {
  const Regex regex(kAnyPlaceholder, true);
  const std::string subject = "a$X.Wert$b$#N$c";
  RegexMatcher matcher(regex, subject);
  ASSERT_TRUE(matcher.findFirst());
  EXPECT_EQ(matcher.group(0), "$X.Wert$");
  ASSERT_TRUE(matcher.find());
  EXPECT_EQ(matcher.group(0), "$#N$");
  // After find the prefix begins where the previous match ended, not at the start of the subject.
  EXPECT_EQ(matcher.prefix(), "b");
  EXPECT_EQ(matcher.suffix(), "c");
}

TEST(RegexMatcherTest, MatchesNeedsTheFirstMatchToCoverAll) {
  const std::string subject = "ab";
  const Regex alternatives("a|ab", false);
  const Regex whole("ab", false);
  RegexMatcher first(alternatives, subject);
  RegexMatcher second(whole, subject);
  // The first alternative matches only the a, and matches does not go back to try the longer one.
  EXPECT_FALSE(first.matches());
  EXPECT_TRUE(second.matches());
}

TEST(RegexMatcherTest, ReplacingTheSubjectOneMatchAtATime) {
  const Regex regex(kValuePlaceholder, true);
  std::string text = "$A.Wert$ und $B.Wert$";
  RegexMatcher matcher(regex, text);
  while (matcher.findFirst()) {
    // The matcher reads text itself, so each pass must restart with findFirst on the changed
    // string: first "<A> und $B.Wert$", then "<A> und <B>", where nothing matches and the loop
    // ends. A replacement that formed a placeholder again would keep it running.
    text = matcher.prefix() + "<" + matcher.group(1) + ">" + matcher.suffix();
  }
  EXPECT_EQ(text, "<A> und <B>");
}

TEST(RegexMatcherTest, SearchesTheWholeSubjectAndRefusesBadUtf8) {
  const Regex regex("b", true);
  // The explicit length keeps the bytes after the zero, which a plain literal would lose.
  const std::string withZero("a\0b", 3);
  RegexMatcher matcher(regex, withZero);
  ASSERT_TRUE(matcher.findFirst());
  EXPECT_EQ(matcher.prefix(), std::string("a\0", 2));

  const std::string invalid =
      "\xff"
      "b";
  RegexMatcher refused(regex, invalid);
  EXPECT_FALSE(refused.findFirst());
}

TEST(RegexTest, UnicodeVersionLooksLikeAVersion) {
  EXPECT_THAT(getUnicodeVersion(), ::testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
}

}  // namespace
}  // namespace vopa::util
