#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vopa::xmllimits {

// How the parser decodes the bytes of a text into the UTF-16 units it hashes names in and counts
// columns by: as UTF-8 (UTF-16 projected to UTF-8 unit by unit reads the same), or in an 8-bit
// encoding each byte as the one unit the encoding's transcoder makes of it.
class Decoding {
 public:
  static Decoding utf8() { return Decoding(); }

  // The 8-bit encoding of the name as the parser's own transcoder decodes it. None where the
  // parser has no transcoder of the name, or where it decodes an ASCII byte as another
  // character, a byte beyond ASCII as an ASCII one or a byte as more than one unit: markup the
  // scan would not see where the parser does.
  static std::optional<Decoding> eightBit(std::string_view encoding);

  bool eightBitBytes() const { return eightBit_; }

  // The unit of a byte of an 8-bit text.
  char16_t unitOf(unsigned char byte) const { return units_[byte]; }

  // The bytes of an XML 1.1 line end beyond ASCII (U+0085, U+2028) at `at`, 0 where none stands
  // there: white space to the parser, never part of a name.
  std::size_t lineEndAt(std::string_view text, std::size_t at) const {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) return 0;
    if (eightBit_) return units_[byte] == 0x85 || units_[byte] == 0x2028 ? 1 : 0;
    if (byte == 0xC2) return text.substr(at, 2) == "\xC2\x85" ? 2 : 0;
    if (byte == 0xE2) return text.substr(at, 3) == "\xE2\x80\xA8" ? 3 : 0;
    return 0;
  }

 private:
  Decoding() = default;

  bool eightBit_ = false;
  std::array<char16_t, 256> units_{};
};

// The hash value Xerces gives the name (XMLString::hash before its modulus), over the UTF-16
// units the parser decodes it to: in UTF-8 a byte that begins no sequence counts as the Latin-1
// character it is.
std::uint64_t parserHash(std::string_view name, const Decoding& decoding = Decoding::utf8());

// A place of a text as the parser counts it, from 1: lines end at LF, CR and CR LF and, in
// XML 1.1, at NEL, LS and CR NEL; each UTF-16 unit of a line is one column. A byte-order mark of
// UTF-8 stands before the first.
struct Position {
  std::size_t line;
  std::size_t column;
};

Position positionOf(std::string_view text, std::size_t offset, const Decoding& decoding);

}  // namespace vopa::xmllimits
