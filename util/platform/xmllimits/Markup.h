#pragma once

// The pieces of markup the scan walks over, in the bytes of a text whose markup is ASCII. Those
// the walk over an ordinary text runs at every tag are inline.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "util/platform/XmlLimits.h"
#include "util/platform/xmllimits/Decoding.h"

namespace vopa::xmllimits {

inline constexpr std::size_t npos = std::string_view::npos;

inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

inline bool isNameByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == ':' || c == '.' || c == '-' || static_cast<unsigned char>(c) >= 0x80;
}

// How many characters two names agree in from their start: what the parser compares of them.
inline std::size_t agreeing(std::string_view a, std::string_view b) {
  const std::size_t shorter = std::min(a.size(), b.size());
  return static_cast<std::size_t>(
      std::mismatch(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(shorter), b.begin()).first -
      a.begin());
}

// Just past `marker` from `from` on, or npos.
inline std::size_t pastMarker(std::string_view text, std::size_t from, std::string_view marker) {
  const std::size_t found = text.find(marker, from);
  return found == npos ? found : found + marker.size();
}

// The excess of the message at `offset`, placed as the parser counts.
AttributeExcess excessAt(std::string_view text, std::size_t offset, std::string message,
                         const Decoding& decoding, bool inDocumentType = false);

// Just past the processing instruction, comment, CDATA section or declaration at `at` in the
// content of a text, or npos.
std::size_t skipMarkup(std::string_view text, std::size_t at);

// The end of the name at `at`: at white space of any kind the parser knows (XML 1.1 line ends
// among it), markup or the end of a reference.
inline std::size_t nameEnd(std::string_view text, std::size_t at, const Decoding& decoding) {
  std::size_t end = at;
  while (end < text.size()) {
    const char c = text[end];
    if (isSpace(c) || c == '/' || c == '>' || c == '=' || c == '"' || c == '\'' || c == '<' ||
        c == ';' || c == '&' || c == '%') {
      break;
    }
    if (static_cast<unsigned char>(c) >= 0x80 && decoding.lineEndAt(text, end) > 0) break;
    ++end;
  }
  return end;
}

// The end of the run of name bytes at `at`, which stops at the line ends beyond ASCII as
// nameEnd does.
inline std::size_t nameRunEnd(std::string_view text, std::size_t at, const Decoding& decoding) {
  std::size_t end = at;
  while (end < text.size() && isNameByte(text[end]) &&
         (static_cast<unsigned char>(text[end]) < 0x80 || decoding.lineEndAt(text, end) == 0)) {
    ++end;
  }
  return end;
}

// A literal with every character reference replaced, also those that replaced references form
// with what stands around them: the parser replaces one level of them each time an entity's
// text is read again, so this holds every markup character and every name any of those levels
// can show. Linear: each replacement takes characters away for good.
std::string withReferencesReplaced(std::string_view literal);

// Whether the "=" at `at` may end the name of a namespace declaration: the text back to the
// value, tag or "=" before it holds "xmlns". It holds the name and the white space around it,
// of whatever kind the parser takes for white space, so an attribute's count never depends on
// what separates it.
bool declaresBefore(std::string_view text, std::size_t at);

// The first "<" from `from` on, or npos.
inline std::size_t findOpen(std::string_view text, std::size_t from) {
#if defined(__SSE2__)
  const char* const data = text.data();
  const __m128i open = _mm_set1_epi8('<');
  for (; from + 16 <= text.size(); from += 16) {
    const int found = _mm_movemask_epi8(
        _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + from)), open));
    if (found != 0)
      return from + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(found)));
  }
#endif
  return text.find('<', from);
}

// The first ">" or "=" from `at` on within the next 32 bytes, which stand in the text; 32 where
// there is none.
[[gnu::always_inline]] inline std::size_t firstCloseOrEquals(const char* at) {
#if defined(__SSE2__)
  const __m128i close = _mm_set1_epi8('>');
  const __m128i equals = _mm_set1_epi8('=');
  const auto part = [&](int n) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * n));
    return static_cast<unsigned>(_mm_movemask_epi8(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, close), _mm_cmpeq_epi8(bytes, equals))));
  };
  const unsigned first = part(0);
  if (first != 0) return static_cast<std::size_t>(__builtin_ctz(first));
  const unsigned second = part(1);
  return second == 0 ? 32 : 16 + static_cast<std::size_t>(__builtin_ctz(second));
#else
  std::size_t i = 0;
  while (i < 32 && at[i] != '>' && at[i] != '=') ++i;
  return i;
#endif
}

// The ">" of the start tag at `at`, past the values of its attributes; npos where it has none.
inline std::size_t tagEnd(std::string_view text, std::size_t at) {
  const char* const data = text.data();
  std::size_t i = at + 1;
#if defined(__SSE2__)
  const __m128i close = _mm_set1_epi8('>');
  const __m128i open = _mm_set1_epi8('<');
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i apostrophe = _mm_set1_epi8('\'');
  while (i + 16 <= text.size()) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    const unsigned found = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(bytes, close), _mm_cmpeq_epi8(bytes, open)),
        _mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, apostrophe)))));
    if (found == 0) {
      i += 16;
      continue;
    }
    i += static_cast<std::size_t>(__builtin_ctz(found));
    const char c = data[i];
    if (c == '>') return i;
    if (c == '<') return npos;
    i = text.find(c, i + 1);
    if (i == npos) return npos;
    ++i;
  }
#endif
  for (; i < text.size(); ++i) {
    const char c = data[i];
    if (c == '>') return i;
    if (c == '<') return npos;
    if (c == '"' || c == '\'') {
      i = text.find(c, i + 1);
      if (i == npos) return npos;
    }
  }
  return npos;
}

}  // namespace vopa::xmllimits
