#include "kalvorrules/formats/MatchedPattern.h"

namespace kalvorrules_54_0 {
namespace {

// "\d+-?\d+" splits a run of digits between its two quantifiers in every way there is, so a
// run that ends in another character costs the square of its length; the rewrite gives each
// digit one place.
constexpr PatternRewrite kRewrites[] = {
    {"\\d+-?\\d+", "\\d(?:\\d+|\\d*-\\d+)", "09-x"},
};

}  // namespace

std::span<const PatternRewrite> patternRewrites() { return kRewrites; }

std::string matchedPattern(const std::string& pattern) {
  for (const PatternRewrite& rewrite : kRewrites) {
    if (rewrite.pattern == pattern) return std::string(rewrite.matched);
  }
  return pattern;
}

}  // namespace kalvorrules_54_0
