#include "kalvorrules/core/LegalCharTester.h"

#include <algorithm>

#include "kalvorrules/base/ZeichenBereich.h"
#include "kalvorrules/formats/Utf8CodePoints.h"

namespace kalvorrules_54_0 {
namespace {

// Without a repertoire every character of the Basic Multilingual Plane is allowed.
constexpr std::int32_t kFirstBeyondBmp = 0x10000;

}  // namespace

LegalCharTester::LegalCharTester(IMetaDataValidierung::ZeichenBereiche ranges,
                                 const ZeichenSequenzBaum& sequences, bool deactivated)
    : ranges_(ranges), sequences_(&sequences), deactivated_(deactivated) {
  for (const ZeichenBereich* range = ranges_.first; range != ranges_.second; ++range) {
    for (std::int32_t c = std::max(range->first, 0); c <= std::min(range->last, 127); ++c) {
      asciiInRanges_[static_cast<std::size_t>(c)] = true;
    }
  }
}

bool LegalCharTester::inRanges(std::int32_t codepoint) const {
  // The first range that ends at or after the code point is the only one that can hold it.
  const ZeichenBereich* it = std::lower_bound(
      ranges_.first, ranges_.second, codepoint,
      [](const ZeichenBereich& range, std::int32_t cp) { return range.last < cp; });
  return it != ranges_.second && it->first <= codepoint;
}

bool LegalCharTester::isLegal(const std::string& text) const {
  const bool noRanges = ranges_.first == ranges_.second;
  if (noRanges && sequences_->kinder.empty()) {
    if (deactivated_) return true;
    std::size_t p = 0;
    while (p < text.size()) {
      const Utf8Codepoint c = nextUtf8Codepoint(text, p);
      if (!c.valid || c.codepoint >= kFirstBeyondBmp) return false;
    }
    return true;
  }
  if (sequences_->kinder.empty()) {
    // Ranges only: a single byte below 0x80 is its own code point.
    std::size_t p = 0;
    while (p < text.size()) {
      const auto byte = static_cast<unsigned char>(text[p]);
      if (byte < 0x80) {
        if (!asciiInRanges_[byte]) return false;
        ++p;
        continue;
      }
      const Utf8Codepoint c = nextUtf8Codepoint(text, p);
      if (!c.valid || !inRanges(c.codepoint)) return false;
    }
    return true;
  }
  std::size_t p = 0;
  while (p < text.size()) {
    // The longest path of the tree that the text follows from p.
    const ZeichenSequenzBaum* node = sequences_;
    std::size_t behindMatch = p;
    std::size_t q = p;
    while (q < text.size() && !node->kinder.empty()) {
      const Utf8Codepoint c = nextUtf8Codepoint(text, q);
      if (!c.valid) return false;
      auto child = node->kinder.find(c.codepoint);
      if (child == node->kinder.end()) break;
      node = &child->second;
      behindMatch = q;
    }
    if (node->sequenzEnde && behindMatch > p) {
      p = behindMatch;
      continue;
    }
    const Utf8Codepoint c = nextUtf8Codepoint(text, p);
    if (!c.valid || !inRanges(c.codepoint)) return false;
  }
  return true;
}

}  // namespace kalvorrules_54_0
