#pragma once

#include <array>
#include <cstdint>

namespace vopa::util {

// Major class of a general category, as in the Unicode Character Database.
enum CharGroup : std::int32_t {
  kLetter = 0,
  kMark = 1,
  kNumber = 2,
  kPunctuation = 3,
  kSymbol = 4,
  kSeparator = 5,
  kOther = 6,
  kNoGroup = 22,  // empty row
};

// General category. Only the two letter cases and kNoCategory carry fixed numbers that the
// case mappings rely on.
enum CharCategory : std::int32_t {
  kControl = 0,
  kFormat,
  kPrivateUse,
  kSurrogate,
  kModifierLetter,
  kOtherLetter,
  kUppercaseLetter = 6,
  kLowercaseLetter = 7,
  kTitlecaseLetter,
  kNonspacingMark,
  kSpacingMark,
  kEnclosingMark,
  kDecimalNumber,
  kLetterNumber,
  kOtherNumber,
  kConnectorPunctuation,
  kDashPunctuation,
  kOpenPunctuation,
  kClosePunctuation,
  kInitialPunctuation,
  kFinalPunctuation,
  kOtherPunctuation,
  kNoCategory = 22,  // empty row
  kMathSymbol,
  kCurrencySymbol,
  kModifierSymbol,
  kOtherSymbol,
  kSpaceSeparator,
  kLineSeparator,
  kParagraphSeparator,
};

// One row of the built-in character table. A default-constructed row is an empty row.
struct CharInfo {
  std::uint16_t codePoint = 0xFFFF;
  std::int32_t group = kNoGroup;
  std::int32_t category = kNoCategory;
  std::uint16_t latin9 = 0;                     // byte in ISO 8859-15, or 0
  std::uint8_t permitted = 0;                   // 1 when the code point belongs to VDM-ZulZeich
  std::uint16_t caseMapping = 0;                // simple case partner, or 0
  std::array<std::uint8_t, 6> decomposition{};  // canonical decomposition in UTF-8, zero-padded
};

// The table row of a code point; an empty row (code point 0xFFFF) when the table lacks it.
// The reference stays valid for the life of the process.
const CharInfo& lookupCharInfo(std::uint16_t codePoint);

// Diagnostic: writes the row index of every code point up to U+20AC to standard output, "ffff"
// for code points the table lacks.
void dumpCharIndex();

}  // namespace vopa::util
