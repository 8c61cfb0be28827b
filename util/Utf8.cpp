#include "util/Utf8.h"

#include <algorithm>
#include <ostream>

namespace vopa::util {
namespace {

constexpr bool isTwoByteLead(unsigned char b) { return b >= 0xC0 && b <= 0xDF; }
constexpr bool isThreeByteLead(unsigned char b) { return b >= 0xE0 && b <= 0xEF; }
constexpr bool isContinuation(unsigned char b) { return b >= 0x80 && b <= 0xBF; }

unsigned char byteAt(std::string_view text, std::size_t i) {
  return static_cast<unsigned char>(text[i]);
}

// Shared by toLower and toUpper: `from` is the category whose rows are mapped.
std::string mapCase(std::string_view text, CharCategory from) {
  std::string out;
  out.reserve(text.size());
  CodePoint previous = kNoCodePoint;
  std::size_t position = 0;
  while (position < text.size()) {
    const std::size_t start = position;
    CodePoint value = nextCodePoint(position, text);
    // A byte that does not decode moves by one; U+FFFF itself is a three-byte sequence.
    if (value == kNoCodePoint && position == start + 1) {
      // Keep the byte visible as 0xFF00 + b, the way a sign-extended char reads.
      value =
          static_cast<CodePoint>(static_cast<std::int16_t>(static_cast<signed char>(text[start])));
      position = start + 1;
    }
    if (from == kUppercaseLetter && value == 0x030C && previous == 'j') {
      out.pop_back();  // "j" with a combining caron has a precomposed form
      value = 0x01F0;
    } else if (from == kLowercaseLetter && value == 0x01F0) {
      out += 'J';  // no precomposed upper-case form exists
      value = 0x030C;
    } else if (value <= 0x20AC) {
      const CharInfo& info = lookupCharInfo(value);
      if (info.category == from && info.caseMapping != 0) {
        value = info.caseMapping;
      }
    }
    appendUtf8(out, value);
    previous = value;
  }
  return out;
}

}  // namespace

CodePoint nextCodePoint(std::size_t& position, std::string_view text) {
  if (position >= text.size()) {
    position = kNoPosition;
    return kNoCodePoint;
  }
  const unsigned char lead = byteAt(text, position);
  if (lead < 0x80) {
    ++position;
    return lead;
  }
  std::size_t continuations = 0;
  std::uint32_t value = 0;
  if (isTwoByteLead(lead)) {
    continuations = 1;
    value = lead & 0x1Fu;
  } else if (isThreeByteLead(lead)) {
    continuations = 2;
    value = lead & 0x0Fu;
  } else {
    ++position;
    return kNoCodePoint;
  }
  if (text.size() - position <= continuations) {
    ++position;
    return kNoCodePoint;
  }
  for (std::size_t k = 1; k <= continuations; ++k) {
    const unsigned char b = byteAt(text, position + k);
    if (!isContinuation(b)) {
      ++position;
      return kNoCodePoint;
    }
    value = (value << 6) | (b & 0x3Fu);
  }
  position += continuations + 1;
  return static_cast<CodePoint>(value);
}

std::size_t nextCharPosition(std::size_t position, std::string_view text) {
  if (position >= text.size()) {
    return kNoPosition;
  }
  const unsigned char lead = byteAt(text, position);
  std::size_t length = 1;
  if (isTwoByteLead(lead)) {
    length = 2;
  } else if (isThreeByteLead(lead)) {
    length = 3;
  }
  return std::min(position + length, text.size());
}

std::size_t previousCharPosition(std::size_t position, std::string_view text) {
  if (text.empty()) {
    return kNoPosition;
  }
  const std::size_t p = std::min(position, text.size());
  if (p == 0) {
    return kNoPosition;
  }
  if (p <= 1 || byteAt(text, p - 1) < 0x80) {
    return p - 1;
  }
  if (isTwoByteLead(byteAt(text, p - 2))) {
    return p - 2;
  }
  if (p <= 2) {
    return p - 1;
  }
  if (isThreeByteLead(byteAt(text, p - 3))) {
    return p - 3;
  }
  return p - 1;
}

std::size_t charCount(std::string_view text) {
  std::size_t count = 0;
  std::size_t position = 0;
  while (position < text.size()) {
    if (nextCodePoint(position, text) == kNoCodePoint) {
      return text.size();
    }
    ++count;
  }
  return count;
}

bool isUtf8(std::string_view text) {
  std::size_t expected = 0;
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (expected > 0) {
      if (!isContinuation(b)) {
        return false;
      }
      --expected;
    } else if (b < 0x80) {
      continue;
    } else if (isTwoByteLead(b)) {
      expected = 1;
    } else if (isThreeByteLead(b)) {
      expected = 2;
    } else {
      return false;
    }
  }
  return expected == 0;
}

void appendUtf8(std::string& out, CodePoint codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

bool appendFullUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp <= 0x10FFFF) {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    return false;
  }
  return true;
}

std::ostream& writeUtf8(std::ostream& out, CodePoint codePoint) {
  std::string bytes;
  appendUtf8(bytes, codePoint);
  return out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string toLower(std::string_view text) { return mapCase(text, kUppercaseLetter); }

std::string toUpper(std::string_view text) { return mapCase(text, kLowercaseLetter); }

}  // namespace vopa::util
