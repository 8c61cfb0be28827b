/*
 * Compares each rewritten regular expression with the pattern it replaces, on generated texts.
 * shortTexts supplies every short combination of the rewrite's alphabet and longTexts adds long
 * runs; both expressions must give the same answer on each text. A second test pins the lookup
 * itself, which returns unlisted patterns unchanged.
 */
#include "kalvorrules/formats/MatchedPattern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kalvorrules/base/Regex.h"

namespace kalvorrules_54_0 {
namespace {

bool matches(const std::string& text, const Regex& regex) {
  return RegexMatcher(text, regex).matches();
}

// Every text of up to maxLength characters of the alphabet.
std::vector<std::string> shortTexts(std::string_view alphabet, std::size_t maxLength) {
  std::vector<std::string> texts{""};
  // The texts in [from, to) are those of the previous length, and each is extended by every
  // character. For "ab" and length 2 this gives "", a, b, aa, ab, ba, bb. The number grows by a
  // factor of the alphabet's size per step: three characters and length 10 already make 88573
  // texts.
  for (std::size_t from = 0, length = 1; length <= maxLength; ++length) {
    // The end is fixed before the loop, because push_back keeps enlarging the vector.
    const std::size_t to = texts.size();
    for (std::size_t i = from; i < to; ++i) {
      for (const char c : alphabet) texts.push_back(texts[i] + c);
    }
    from = to;
  }
  return texts;
}

// Every text of one to three runs, each of one character of the alphabet once or `run` times.
std::vector<std::string> longTexts(std::string_view alphabet, std::size_t run) {
  // Two pieces per character: an alphabet of two gives 4 pieces and 4 + 16 + 64 = 84 texts.
  std::vector<std::string> pieces;
  for (const char c : alphabet) {
    pieces.emplace_back(1, c);
    pieces.emplace_back(run, c);
  }
  std::vector<std::string> texts;
  for (const std::string& a : pieces) {
    texts.push_back(a);
    for (const std::string& b : pieces) {
      texts.push_back(a + b);
      for (const std::string& c : pieces) texts.push_back(a + b + c);
    }
  }
  return texts;
}

TEST(MatchedPattern, EveryRewriteAcceptsWhatItsPatternAccepts) {
  // With an empty list the loop below would pass without comparing anything.
  ASSERT_FALSE(patternRewrites().empty());
  for (const PatternRewrite& rewrite : patternRewrites()) {
    SCOPED_TRACE(std::string(rewrite.pattern));
    const Regex pattern{std::string(rewrite.pattern)};
    const Regex matched{std::string(rewrite.matched)};
    std::vector<std::string> texts = shortTexts(rewrite.alphabet, 10);
    const std::vector<std::string> runs = longTexts(rewrite.alphabet, 1500);
    texts.insert(texts.end(), runs.begin(), runs.end());
    std::size_t accepted = 0;
    for (const std::string& text : texts) {
      const bool expected = matches(text, pattern);
      accepted += expected ? 1 : 0;
      // Stops at the first difference and prints only 40 characters, since a text can be 4500
      // long.
      ASSERT_EQ(matches(text, matched), expected)
          << text.substr(0, 40) << " (" << text.size() << " characters)";
    }
    // Both sides accept some texts and refuse others, so the comparison tells something.
    EXPECT_GT(accepted, 0u);
    EXPECT_LT(accepted, texts.size());
  }
}

// The lookup goes by the exact pattern: one trailing space and it comes back as it was. In the
// rewrite, "12" matches as one digit plus \d+, and "1-2" as one digit, an empty \d*, the hyphen
// and \d+; a lone "1" fails in both forms.
TEST(MatchedPattern, OtherPatternsAreMatchedAsTheyStand) {
  const std::pair<std::string, std::string> cases[] = {
      {"\\d+-?\\d+", "\\d(?:\\d+|\\d*-\\d+)"},
      {"[0-9]+", "[0-9]+"},
      {"\\d+", "\\d+"},
      {"\\d+-?\\d+ ", "\\d+-?\\d+ "},
      {"", ""},
  };
  for (const auto& [pattern, matched] : cases) EXPECT_EQ(matchedPattern(pattern), matched);
}

}  // namespace
}  // namespace kalvorrules_54_0
