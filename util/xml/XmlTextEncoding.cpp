#include "util/xml/XmlTextEncoding.h"

#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vopa::util::xml {

namespace {

// The declaration stands at the very start; its longest sensible form fits well in this.
constexpr std::size_t kDeclarationWindow = 256;

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The byte order a document's first bytes show, for the encodings that are not ASCII-based.
std::string encodingFromFirstBytes(std::string_view text) {
  using namespace std::string_view_literals;
  if (startsWith(text, "\x00\x00\xFE\xFF"sv) || startsWith(text, "\xFF\xFE\x00\x00"sv)) {
    return "UTF-32";
  }
  if (startsWith(text, "\xFE\xFF"sv) || startsWith(text, "\xFF\xFE"sv)) return "UTF-16";
  if (startsWith(text, "\x00<\x00?"sv)) return "UTF-16BE";
  if (startsWith(text, "<\x00?\x00"sv)) return "UTF-16LE";
  return {};
}

}  // namespace

FirstBytes firstBytes(std::string_view text) {
  using namespace std::string_view_literals;
  if (startsWith(text, "\x00\x00\xFE\xFF"sv) || startsWith(text, "\xFF\xFE\x00\x00"sv) ||
      startsWith(text, "\x00\x00\x00<"sv) || startsWith(text, "<\x00\x00\x00"sv)) {
    return FirstBytes::kUcs4;
  }
  if (startsWith(text, "\xFF\xFE"sv) || startsWith(text, "<\x00?\x00"sv)) {
    return FirstBytes::kUtf16Little;
  }
  if (startsWith(text, "\xFE\xFF"sv) || startsWith(text, "\x00<\x00?"sv)) {
    return FirstBytes::kUtf16Big;
  }
  if (startsWith(text, "\x4C\x6F\xA7\x94"sv)) return FirstBytes::kEbcdic;
  if (text.substr(0, 4).find('\0') != std::string_view::npos) return FirstBytes::kUntold;
  return FirstBytes::kAsciiBased;
}

std::string_view familyName(FirstBytes first) {
  switch (first) {
    case FirstBytes::kUtf16Little:
      return "UTF-16LE";
    case FirstBytes::kUtf16Big:
      return "UTF-16BE";
    case FirstBytes::kUcs4:
      return "UCS-4";
    case FirstBytes::kEbcdic:
      return "EBCDIC";
    default:
      return {};
  }
}

std::string declaredEncoding(std::string_view head) {
  if (!startsWith(head, "<?xml")) return {};
  const std::size_t end = head.find("?>");
  const std::string_view declaration = head.substr(0, end);
  const std::size_t name = declaration.find("encoding");
  if (name == std::string_view::npos) return {};
  std::size_t pos = declaration.find_first_of("\"'", name);
  if (pos == std::string_view::npos) return {};
  const char quote = declaration[pos];
  const std::size_t close = declaration.find(quote, pos + 1);
  if (close == std::string_view::npos) return {};
  return std::string(declaration.substr(pos + 1, close - pos - 1));
}

std::string announcedEncoding(std::string_view text) {
  const std::string byFirstBytes = encodingFromFirstBytes(text);
  std::string head;
  const std::string_view window = text.substr(0, kDeclarationWindow);
  if (byFirstBytes.empty()) {
    head = window.starts_with("\xEF\xBB\xBF") ? window.substr(3) : window;
  } else {
    // The declaration of a wide encoding is ASCII with zero bytes between: drop the marks and
    // the zeros and read it as ASCII.
    for (const char c : window) {
      const auto b = static_cast<unsigned char>(c);
      if (b != 0 && b < 0x80) head += c;
    }
  }
  std::string declared = declaredEncoding(head);
  return declared.empty() ? byFirstBytes : declared;
}

namespace {

// The name without surrounding white space, in capitals.
std::string upperName(std::string_view name) {
  const std::size_t begin = name.find_first_not_of(" \t\r\n");
  if (begin == std::string_view::npos) return {};
  name = name.substr(begin, name.find_last_not_of(" \t\r\n") + 1 - begin);
  std::string upper;
  for (const char c : name) upper += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return upper;
}

}  // namespace

bool isUtf8Encoding(std::string_view name) {
  const std::string upper = upperName(name);
  return upper == "UTF-8" || upper == "UTF8";
}

bool isSingleByteEncoding(std::string_view name) {
  const std::string upper = upperName(name);
  for (const std::string_view start :
       {"ISO-8859-", "ISO8859-", "ISO_8859-", "LATIN", "WINDOWS-125", "CP125"}) {
    if (std::string_view(upper).starts_with(start)) return true;
  }
  return false;
}

namespace {

// The length of the well-formed UTF-8 sequence at `i` (overlong forms and surrogates are not);
// 0 when there is none.
std::size_t sequenceLength(std::string_view text, std::size_t i) {
  const auto b = static_cast<unsigned char>(text[i]);
  if (b < 0x80) return 1;
  std::size_t length = 0;
  std::uint32_t min = 0;
  std::uint32_t cp = 0;
  if (b >= 0xC2 && b <= 0xDF) {
    length = 2, min = 0x80, cp = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    length = 3, min = 0x800, cp = b & 0x0F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    length = 4, min = 0x10000, cp = b & 0x07;
  } else {
    return 0;
  }
  for (std::size_t k = 1; k < length; ++k) {
    const auto c = i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
    if ((c & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (c & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

// The offset of the first byte that begins no well-formed sequence; npos when there is none.
// Many ASCII bytes at a time, as most of a document is.
std::size_t firstFault(std::string_view text) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
#if defined(__SSE2__)
    if (i + 32 <= n) {
      const auto* at = reinterpret_cast<const __m128i*>(text.data() + i);
      if (_mm_movemask_epi8(_mm_or_si128(_mm_loadu_si128(at), _mm_loadu_si128(at + 1))) == 0) {
        i += 32;
        continue;
      }
    }
#endif
    if (i + sizeof(std::uint64_t) <= n) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + i, sizeof word);
      if ((word & kHighBits) == 0) {
        i += sizeof word;
        continue;
      }
    }
    const std::size_t length = sequenceLength(text, i);
    if (length == 0) return i;
    i += length;
  }
  return std::string_view::npos;
}

}  // namespace

std::optional<Utf8Fault> findUtf8Fault(std::string_view text) {
  const std::size_t fault = firstFault(text);
  if (fault == std::string_view::npos) return std::nullopt;
  // The text before the fault is well-formed: count its lines and characters.
  Utf8Fault at;
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < fault; i += sequenceLength(text, i)) {
    const auto b = static_cast<unsigned char>(text[i]);
    // Line ends as the parser counts them: LF, CR, and CR LF as one.
    if (b == '\n' || (b == '\r' && (i + 1 >= n || text[i + 1] != '\n'))) {
      ++at.line;
      at.column = 1;
    } else if (b != '\r') {
      ++at.column;
    }
  }
  at.offset = fault;
  return at;
}

}  // namespace vopa::util::xml
