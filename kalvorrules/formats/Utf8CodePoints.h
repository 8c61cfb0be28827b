#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace kalvorrules_54_0 {

// One decoded UTF-8 sequence; codepoint is meaningful only when valid.
struct Utf8Codepoint {
  bool valid;
  std::int32_t codepoint;
};

// Decodes the sequence at position (RFC 3629: no overlong forms, surrogates or values above
// U+10FFFF) and moves position past it. At or past the end: invalid, position becomes SIZE_MAX.
// A truncated multi-byte sequence is invalid and leaves position unchanged.
Utf8Codepoint nextUtf8Codepoint(const std::string& text, std::size_t& position);

// The number of code points; the byte length when the text is not well-formed UTF-8.
std::size_t countUtf8Characters(const std::string& text);

// Code points [start, start + count) re-encoded; the first invalid sequence, wherever it lies,
// appends U+FFFD and ends the walk.
std::string utf8Substring(const std::string& text, std::size_t start, std::size_t count);

// Writes the code point as UTF-8.
void appendUtf8Codepoint(std::ostream& out, std::int32_t codepoint);

}  // namespace kalvorrules_54_0
