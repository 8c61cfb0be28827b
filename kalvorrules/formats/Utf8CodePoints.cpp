/*
 * Decodes, counts, cuts and writes UTF-8 text by code point. nextUtf8Codepoint is the strict
 * decoder that moves a caller's byte position forward; counting and cutting loop over it and stop
 * at the first invalid sequence. encodeUtf8 is the way back to bytes for both writers.
 */
#include "kalvorrules/formats/Utf8CodePoints.h"

#include <limits>

namespace kalvorrules_54_0 {

namespace {

// Serves as the position after the end of a text and as an end index that means no limit.
constexpr std::size_t kEnde = std::numeric_limits<std::size_t>::max();

// The leading one bits of a first byte give the sequence length: 0xE2 is 11100010, so 3. The bound
// of 8 ends the loop for 0xFF.
int leadingOnes(unsigned char byte) {
  int n = 0;
  while (n < 8 && (byte & (0x80u >> n)) != 0) {
    ++n;
  }
  return n;
}

// Lets the decoder reject overlong forms: C0 80 decodes to 0, which needs one byte but took two.
std::size_t shortestLength(std::int32_t codepoint) {
  if (codepoint < 0x80) return 1;
  if (codepoint < 0x800) return 2;
  if (codepoint < 0x10000) return 3;
  return 4;
}

// The UTF-8 bytes of the code point into bytes (room for four); their number.
std::size_t encodeUtf8(std::uint32_t cp, char* bytes) {
  if (cp < 0x80) {
    bytes[0] = static_cast<char>(cp);
    return 1;
  }
  if (cp < 0x800) {
    // For U+00E9 the upper bits give 0xC3 and the lower six give 0xA9.
    bytes[0] = static_cast<char>(0xC0 | (cp >> 6));
    bytes[1] = static_cast<char>(0x80 | (cp & 0x3F));
    return 2;
  }
  if (cp <= 0xFFFF) {
    bytes[0] = static_cast<char>(0xE0 | (cp >> 12));
    bytes[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    bytes[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return 3;
  }
  bytes[0] = static_cast<char>(0xF0 | (cp >> 18));
  bytes[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
  bytes[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  bytes[3] = static_cast<char>(0x80 | (cp & 0x3F));
  return 4;
}

}  // namespace

Utf8Codepoint nextUtf8Codepoint(const std::string& text, std::size_t& position) {
  if (position >= text.size()) {
    position = kEnde;
    return {false, 0};
  }
  const auto lead = static_cast<unsigned char>(text[position]);
  const int n = leadingOnes(lead);
  if (n == 0) {
    ++position;
    return {true, lead};
  }
  // One leading bit marks a continuation byte with no lead, and more than four is no UTF-8 lead.
  // Just this byte is skipped.
  if (n == 1 || n > 4) {
    ++position;
    return {false, 0};
  }
  const auto length = static_cast<std::size_t>(n);
  // A sequence cut off by the end of the text leaves position where it is, so a loop must stop on
  // an invalid result or it would not advance.
  if (text.size() - position < length) {
    return {false, 0};
  }
  // Keeps the payload bits of the lead. For E2 82 AC the mask is 0x0F and leaves 2; the next bytes
  // make it 130 and then 8364, which is U+20AC.
  std::int32_t codepoint = lead & (0xFF >> (n + 1));
  bool valid = true;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[position + i]);
    if ((next & 0xC0) != 0x80) {
      // The loop goes on after a bad byte, so position still moves by the full announced length.
      valid = false;
    }
    codepoint = (codepoint << 6) | (next & 0x3F);
  }
  position += length;
  // Surrogates and values above U+10FFFF are invalid even when well formed, such as F4 90 80 80,
  // which decodes to 0x110000.
  valid = valid && shortestLength(codepoint) == length &&
          !(codepoint >= 0xD800 && codepoint <= 0xDFFF) && codepoint <= 0x10FFFF;
  return {valid, codepoint};
}

std::size_t countUtf8Characters(const std::string& text) {
  std::size_t count = 0;
  std::size_t position = 0;
  while (position < text.size()) {
    // Most values are ASCII: a byte below 0x80 is a code point of its own.
    if (static_cast<unsigned char>(text[position]) < 0x80) {
      ++position;
    } else if (!nextUtf8Codepoint(text, position).valid) {
      // Malformed text is measured in bytes as a whole, dropping the count so far.
      return text.size();
    }
    ++count;
  }
  return count;
}

std::string utf8Substring(const std::string& text, std::size_t start, std::size_t count) {
  // Compares before adding, so a huge count means up to the end instead of wrapping around.
  const std::size_t end = count > kEnde - start ? kEnde : start + count;
  // Into the text itself: a stream costs more to set up than most substrings to copy.
  std::string out;
  char bytes[4];
  std::size_t position = 0;
  for (std::size_t index = 0; position < text.size() && index < end; ++index) {
    const Utf8Codepoint decoded = nextUtf8Codepoint(text, position);
    if (!decoded.valid) {
      // One replacement character stands for the bad sequence and everything after it, even when
      // it lies before start.
      out.append(bytes, encodeUtf8(0xFFFD, bytes));
      break;
    }
    if (index >= start) {
      out.append(bytes, encodeUtf8(static_cast<std::uint32_t>(decoded.codepoint), bytes));
    }
  }
  return out;
}

void appendUtf8Codepoint(std::ostream& out, std::int32_t codepoint) {
  char bytes[4];
  out.write(bytes, static_cast<std::streamsize>(
                       encodeUtf8(static_cast<std::uint32_t>(codepoint), bytes)));
}

}  // namespace kalvorrules_54_0
