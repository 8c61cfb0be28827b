#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Template texts in the encodings a template is refused in.
namespace vopa::print2::testing {

// The UTF-8 text (of the Basic Multilingual Plane) in UTF-16, little-endian, after a byte-order
// mark or without one. "Ģ" (U+0122) is there the bytes of '"' and 0x01.
inline std::string utf16(const std::string& text, bool byteOrderMark = true) {
  std::string wide = byteOrderMark ? "\xFF\xFE" : "";
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
    std::uint32_t code = length == 1 ? lead : lead & (length == 2 ? 0x1F : 0x0F);
    for (std::size_t k = 1; k < length; ++k) {
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    wide += static_cast<char>(code & 0xFF);
    wide += static_cast<char>(code >> 8);
    i += length;
  }
  return wide;
}

// The text in EBCDIC (code page 037): its letters, digits, blanks, line ends and markup
// characters.
inline std::string ebcdic(const std::string& text) {
  const std::string from =
      "\n <?>=\"-.:/0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const std::string to =
      "\x25\x40\x4C\x6F\x6E\x7E\x7F\x60\x4B\x7A\x61\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9"
      "\x81\x82\x83\x84\x85\x86\x87\x88\x89\x91\x92\x93\x94\x95\x96\x97\x98\x99"
      "\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xD1"
      "\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9";
  std::string bytes;
  for (const char c : text) bytes += to.at(from.find(c));
  return bytes;
}

}  // namespace vopa::print2::testing
