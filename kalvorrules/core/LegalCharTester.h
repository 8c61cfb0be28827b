#pragma once

#include <array>
#include <string>

#include "kalvorrules/base/IMetaDataValidierung.h"
#include "kalvorrules/base/ZeichenSequenzBaum.h"

namespace kalvorrules_54_0 {

// Tests a value against the characters a dataset allows: single code points from its ranges and
// whole sequences from its sequence tree. Borrows both from the metadata, which outlives it.
class LegalCharTester {
 public:
  // ranges may be a pair of nulls; deactivated only counts when there are neither ranges nor
  // sequences.
  LegalCharTester(IMetaDataValidierung::ZeichenBereiche ranges, const ZeichenSequenzBaum& sequences,
                  bool deactivated);
  virtual ~LegalCharTester() = default;

  // Every character of the UTF-8 text is allowed; a malformed sequence never is. The empty text
  // is legal.
  bool isLegal(const std::string& text) const;

 private:
  bool inRanges(std::int32_t codepoint) const;

  IMetaDataValidierung::ZeichenBereiche ranges_;
  const ZeichenSequenzBaum* sequences_;
  bool deactivated_;
  // The ranges' verdict on each ASCII code point, read from them once.
  std::array<bool, 128> asciiInRanges_{};
};

}  // namespace kalvorrules_54_0
