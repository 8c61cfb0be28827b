/*
 * Turns the bytes of a text into the UTF-16 units Xerces would see, so that name hashes and
 * positions agree with the parser's. An 8-bit encoding is probed once, byte by byte, into a table
 * of 256 units that hashing and line counting then look up; UTF-8 is decoded on the way and leaves
 * the table unused. Malformed UTF-8 does not make hashing fail: the byte that begins no full
 * sequence is taken alone as a Latin-1 character. The probe needs Xerces initialised, as it goes
 * through the platform's transcoding service.
 */
#include "util/platform/xmllimits/Decoding.h"

#include <memory>
#include <string>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLException.hpp>

namespace vopa::xmllimits {
namespace {

// The length of the UTF-8 sequence at `at` and its code point; a byte that begins none counts
// as the Latin-1 character it is.
std::size_t decodeUtf8(std::string_view text, std::size_t at, std::uint32_t& code) {
  const auto b = static_cast<unsigned char>(text[at]);
  const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  if (b < 0x80 || length == 1 || at + length > text.size()) {
    code = b;
    return 1;
  }
  // The mask keeps the payload bits of the first byte: five, four or three for lengths 2, 3 and 4.
  // E2 80 A8 starts at 2, becomes 0x80 after the second byte and 0x2028 after the third.
  code = b & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) {
    const auto c = static_cast<unsigned char>(text[at + i]);
    if ((c & 0xC0) != 0x80) {
      // Only the first byte is used up here, so the byte that broke the sequence is decoded afresh
      // by the next call.
      code = b;
      return 1;
    }
    code = (code << 6) | (c & 0x3F);
  }
  return length;
}

// Whether the text's XML declaration names version 1.1, whose line ends beyond ASCII the parser
// counts as line ends.
bool declaresVersion11(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (!text.starts_with("<?xml")) return false;
  const std::string_view declaration = text.substr(0, text.find("?>"));
  const std::size_t version = declaration.find("version");
  if (version == std::string_view::npos) return false;
  const std::size_t quote = declaration.find_first_of("\"'", version);
  return quote != std::string_view::npos && declaration.substr(quote + 1, 3) == "1.1";
}

}  // namespace

std::optional<Decoding> Decoding::eightBit(std::string_view encoding) {
  using namespace xercesc;
  if (XMLPlatformUtils::fgTransService == nullptr || encoding.empty()) return std::nullopt;
  const std::u16string name(encoding.begin(), encoding.end());
  XMLTransService::Codes result = XMLTransService::Ok;
  // The parser asks the same service for the encoding it reads in.
  const std::unique_ptr<XMLTranscoder> transcoder(
      XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
          reinterpret_cast<const XMLCh*>(name.c_str()), result, 16,
          XMLPlatformUtils::fgMemoryManager));
  if (!transcoder || result != XMLTransService::Ok) return std::nullopt;
  Decoding decoding;
  decoding.eightBit_ = true;
  for (unsigned value = 0; value < 256; ++value) {
    const auto byte = static_cast<XMLByte>(value);
    XMLCh units[4] = {};
    unsigned char sizes[4] = {};
    XMLSize_t eaten = 0;
    XMLSize_t made = 0;
    try {
      made = transcoder->transcodeFrom(&byte, 1, units, 4, eaten, sizes);
    } catch (const XMLException&) {
      made = 0;
    }
    if (made == 0 && value >= 0x80) {
      // A byte the encoding has no character for: the parser stops at it.
      decoding.units_[value] = 0xFFFD;
      continue;
    }
    // An ASCII byte with no character also ends here, since the case above spares only bytes from
    // 0x80 on.
    if (made != 1 || eaten != 1) return std::nullopt;
    // The scan looks for markup in raw bytes, so "<" must be 0x3C and no other byte may decode to
    // it.
    if (value < 0x80 ? units[0] != value : units[0] < 0x80) return std::nullopt;
    decoding.units_[value] = static_cast<char16_t>(units[0]);
  }
  return decoding;
}

std::uint64_t parserHash(std::string_view name, const Decoding& decoding) {
  std::uint64_t hash = 0;
  bool first = true;
  const auto add = [&](std::uint32_t unit) {
    // For "ab" the hash is 97, then 97 * 38 + 0 + 98 = 3784.
    hash = first ? unit : hash * 38 + (hash >> 24) + unit;
    first = false;
  };
  if (decoding.eightBitBytes()) {
    for (const char c : name) add(decoding.unitOf(static_cast<unsigned char>(c)));
    return hash;
  }
  for (std::size_t i = 0; i < name.size();) {
    const auto b = static_cast<unsigned char>(name[i]);
    if (b < 0x80) {
      add(b);
      ++i;
      continue;
    }
    std::uint32_t code = 0;
    i += decodeUtf8(name, i, code);
    if (code >= 0x10000) {
      // A surrogate pair is hashed as two units: 0x1F600 leaves 0xF600, which gives 0xD83D and
      // 0xDE00.
      code -= 0x10000;
      add(0xD800 + (code >> 10));
      add(0xDC00 + (code & 0x3FF));
    } else {
      add(code);
    }
  }
  return hash;
}

Position positionOf(std::string_view text, std::size_t offset, const Decoding& decoding) {
  Position position{1, 1};
  const bool version11 = declaresVersion11(text);
  const std::size_t begin = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  const auto newLine = [&] {
    ++position.line;
    position.column = 1;
  };
  for (std::size_t i = begin; i < offset && i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b == '\n') {
      newLine();
    } else if (b == '\r') {
      // CR LF, and in XML 1.1 CR NEL, are one line end, counted at their second part.
      const bool pair = i + 1 < text.size() &&
                        (text[i + 1] == '\n' ||
                         (version11 && decoding.lineEndAt(text, i + 1) > 0 &&
                          (decoding.eightBitBytes()
                               ? decoding.unitOf(static_cast<unsigned char>(text[i + 1])) == 0x85
                               : text[i + 1] == '\xC2')));
      // A CR before its partner leaves line and column alone; the partner is then met as a line
      // end of its own.
      if (!pair) newLine();
    } else if (b < 0x80) {
      ++position.column;
    } else if (const std::size_t length = version11 ? decoding.lineEndAt(text, i) : 0) {
      newLine();
      // The loop's own step passes the last byte.
      i += length - 1;
    } else if (decoding.eightBitBytes()) {
      ++position.column;
    } else if ((b & 0xC0) != 0x80) {
      // A character beyond U+FFFF is two units.
      position.column += b >= 0xF0 ? 2 : 1;
    }
  }
  return position;
}

}  // namespace vopa::xmllimits
