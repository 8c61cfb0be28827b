#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "util/CharInfo.h"

// UTF-8 texts are handled as sequences of 16-bit code points: one-, two- and three-byte
// sequences decode, four-byte sequences never do. Positions are byte offsets.
namespace vopa::util {

using CodePoint = std::uint16_t;

// Marks a missing code point: the end of the text, or a byte that does not decode.
inline constexpr CodePoint kNoCodePoint = 0xFFFF;

// Marks a missing position ("none", or "end of text" where an operation says so).
inline constexpr std::size_t kNoPosition = std::string_view::npos;

// The code point at `position`, moving `position` past it. A byte that does not decode yields
// kNoCodePoint and moves by one byte; at or past the end `position` becomes kNoPosition.
CodePoint nextCodePoint(std::size_t& position, std::string_view text);

// The position after the code point starting at `position`, judged by its first byte (at most
// the text's length); kNoPosition when `position` is not inside the text.
std::size_t nextCharPosition(std::size_t position, std::string_view text);

// The start of the code point before `position` (kNoPosition stands for the end of the text);
// kNoPosition for position 0 or an empty text.
std::size_t previousCharPosition(std::size_t position, std::string_view text);

// Number of code points; the byte length when any sequence does not decode.
std::size_t charCount(std::string_view text);

// True when the text is made only of well-formed one- to three-byte sequences.
bool isUtf8(std::string_view text);

// Writes the code point as one to three UTF-8 bytes.
std::ostream& writeUtf8(std::ostream& out, CodePoint codePoint);

// Appends the code point to `out` in the form writeUtf8 writes.
void appendUtf8(std::string& out, CodePoint codePoint);

// Appends a full code point as one to four UTF-8 bytes, for the callers that meet code points
// beyond the 16-bit range. Surrogates are written like any other value (the result is then not
// well-formed). False, appending nothing, beyond U+10FFFF, where no UTF-8 form exists.
bool appendFullUtf8(std::string& out, std::uint32_t codePoint);

// Maps the letters of the character table to lower case; "j" followed by U+030C becomes U+01F0,
// and a byte b that does not decode comes out as the UTF-8 form of 0xFF00 + b.
std::string toLower(std::string_view text);

// Maps the letters of the character table to upper case; U+01F0 becomes "J" followed by U+030C,
// and a byte b that does not decode comes out as the UTF-8 form of 0xFF00 + b.
std::string toUpper(std::string_view text);

constexpr bool isAsciiDigit(CodePoint c) { return c >= '0' && c <= '9'; }
constexpr bool isAsciiLetter(CodePoint c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
constexpr bool isAsciiAlnum(CodePoint c) { return isAsciiDigit(c) || isAsciiLetter(c); }

}  // namespace vopa::util
