/*
 * Checks whole-text matching, group access and the pattern cache against tables of patterns, texts
 * and expected answers. A matcher is built from a text and a Regex, asked whether it matches, and
 * only then read for its groups. Where a matcher is a named variable, its text and Regex are named
 * objects that live at least as long. The cache tests compare addresses rather than patterns, to
 * show that equal patterns share one object, also across threads.
 */
#include "kalvorrules/base/Regex.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "kalvorrules/base/RegexCache.h"

namespace kalvorrules_54_0 {
namespace {

struct MatchCase {
  const char* pattern;
  // A std::string and not a C string, because one case holds a zero byte inside the text and needs
  // its length of 4 stated.
  std::string text;
  bool matches;
};

TEST(Regex, MatchesWholeTextOnly) {
  const MatchCase cases[] = {
      {"[0-9]{4}", "1234", true},
      {"[0-9]{4}", "12345", false},
      {"[0-9]{4}", "a1234", false},
      {"[0-9]{4}", "1234a", false},
      {"^[0-1][0-9]\\.[0-9]{2}$", "12.34", true},
      {"^[0-1][0-9]\\.[0-9]{2}$", "12.345", false},
      {"a|ab", "ab", true},  // end anchoring backtracks into the longer alternative
      {"(a|ab)(c|bcd)", "abcd", true},
      {"[0-9]*", "", true},
      {"Stra.e",
       "Stra\xC3\x9F"
       "e",
       true},                 // one code point, two bytes
      {".*", "\xE4", false},  // not UTF-8
      {".*", "ab\xC3", false},
      {"[A-Z]{2}", std::string("DE\0X", 4), false},
  };
  for (const MatchCase& c : cases) {
    const Regex regex(c.pattern);
    RegexMatcher matcher(c.text, regex);
    EXPECT_EQ(matcher.matches(), c.matches) << c.pattern << " / " << c.text;
    // A second call must give the same answer, so matching may not use up the matcher or resume
    // behind the first match.
    EXPECT_EQ(matcher.matches(), c.matches) << "asked again";
  }
}

TEST(Regex, GroupsOfAMatch) {
  const Regex regex("([0-9]{2})(x)?([0-9]{2})");
  const std::string text = "1234";
  RegexMatcher matcher(text, regex);
  ASSERT_TRUE(matcher.matches());
  EXPECT_EQ(matcher.group(0), "1234");
  EXPECT_EQ(matcher.group(1), "12");
  EXPECT_EQ(matcher.group(2), "");  // did not take part
  EXPECT_EQ(matcher.group(3), "34");
  EXPECT_EQ(matcher.group(5), "");  // no such group
}

TEST(Regex, InvalidPatternThrows) {
  // Two patterns leave a bracket open; the third starts with byte E4, which in UTF-8 needs two
  // continuation bytes but is followed by a plus sign. ADD_FAILURE, unlike FAIL, lets the
  // remaining patterns run.
  for (const std::string pattern : {"(", "[a-", "\xE4+"}) {
    try {
      Regex regex(pattern);
      ADD_FAILURE() << pattern;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "Pattern " + pattern + " nicht valide");
    }
  }
}

TEST(Regex, CopiesMatchIndependently) {
  Regex original("[a-z]+");
  const Regex copy(original);
  // Assigning a new pattern to the source must not reach the copy made before, which still matches
  // letters.
  original = Regex("[0-9]+");
  const std::string text = "abc";
  RegexMatcher matcher(text, copy);
  EXPECT_TRUE(matcher.matches());
  RegexMatcher other(text, original);
  EXPECT_FALSE(other.matches());
}

// A long text with a group per character needs more stack than compiled matching has; the
// answer must still be the interpreter's.
TEST(Regex, LongTextsMatchAsShortOnes) {
  const Regex regex("(a|b)*c");
  for (const std::size_t length : {10u, 100000u}) {
    const std::string text = std::string(length, 'a') + "c";
    EXPECT_TRUE(RegexMatcher(text, regex).matches()) << length;
    EXPECT_TRUE(RegexMatcher(text, Regex(regex)).matches()) << length;
    EXPECT_FALSE(RegexMatcher(std::string(length, 'a') + "d", regex).matches()) << length;
  }
}

TEST(RegexCache, ReturnsOneObjectPerPattern) {
  const Regex& first = getCachedRegex("[0-9]{3}");
  const Regex& second = getCachedRegex("[0-9]{3}");
  EXPECT_EQ(&first, &second);
  EXPECT_NE(&first, &getCachedRegex("[0-9]{4}"));
  const std::string text = "123";
  RegexMatcher matcher(text, first);
  EXPECT_TRUE(matcher.matches());
}

TEST(RegexCache, ThreadsShareOneEntry) {
  constexpr int kThreads = 8;
  // Sized before the threads start, so each thread writes its own element and no reallocation or
  // lock is involved. The elements are read only after every join.
  std::vector<const Regex*> seen(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&seen, i] { seen[i] = &getCachedRegex("[a-f]{2}[0-9]"); });
  }
  for (std::thread& t : threads) {
    t.join();
  }
  for (const Regex* regex : seen) {
    EXPECT_EQ(regex, seen.front());
  }
}

TEST(RegexCache, InvalidPatternIsNotCached) {
  EXPECT_THROW(getCachedRegex("(x"), std::runtime_error);
  // The repeated call shows that the failed first one left no entry behind that could be returned
  // now.
  EXPECT_THROW(getCachedRegex("(x"), std::runtime_error);
}

}  // namespace
}  // namespace kalvorrules_54_0
