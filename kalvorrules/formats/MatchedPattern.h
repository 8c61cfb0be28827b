#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kalvorrules_54_0 {

// A format's pattern as the field tables give it and the equivalent text that is matched in its
// place: the same values match, but the matcher cannot backtrack beyond linear on a long one.
struct PatternRewrite {
  std::string_view pattern;
  std::string_view matched;
  // Characters that tell the two apart if anything does, for the tests.
  std::string_view alphabet;
};

// Every rewrite, each pattern once.
std::span<const PatternRewrite> patternRewrites();

// The text to match in place of pattern: its rewrite, else the pattern itself.
std::string matchedPattern(const std::string& pattern);

}  // namespace kalvorrules_54_0
