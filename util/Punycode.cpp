/*
 * Converts between UTF-8 text and Punycode, and wraps both directions for single labels marked by
 * the prefix "xn--". Both work on code points held in a vector and describe each non-ASCII one by
 * a delta, a variable-length number covering its value and its place. Encoder and decoder must
 * call adapt and threshold with the same values in the same order, or their digits no longer
 * match. Malformed input and 32-bit overflow end in a PunycodeException.
 */
#include "util/Punycode.h"

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "util/Utf8.h"

namespace vopa::util {
namespace {

using utf8str::PunycodeException;

// The parameters of RFC 3492, section 5.
constexpr std::uint32_t kBase = 36;
constexpr std::uint32_t kTMin = 1;
constexpr std::uint32_t kTMax = 26;
constexpr std::uint32_t kSkew = 38;
constexpr std::uint32_t kDamp = 700;
constexpr std::uint32_t kInitialBias = 72;
constexpr std::uint32_t kInitialN = 128;
constexpr char kDelimiter = '-';
constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();
constexpr std::string_view kAcePrefix = "xn--";

constexpr const char* kNonBasic = "Punycode decoding: Non-basic code points in source string";
constexpr const char* kInvalidSource = "Punycode decoding: Invalid source string";
constexpr const char* kDecodeOverflow = "Punycode decoding: Overflow";
constexpr const char* kEncodeOverflow = "Punycode encoding: Overflow";

// Sets the bias for the next delta from the size of the last one, damping the first much more
// strongly. The loop brings delta down to 455 or less. The count must not be zero; callers pass
// the length including the new code point.
std::uint32_t adapt(std::uint32_t delta, std::uint32_t count, bool first) {
  delta = first ? delta / kDamp : delta / 2;
  delta += delta / count;
  std::uint32_t k = 0;
  while (delta > ((kBase - kTMin) * kTMax) / 2) {
    delta /= kBase - kTMin;
    k += kBase;
  }
  return k + (kBase - kTMin + 1) * delta / (delta + kSkew);
}

// Compares against sums instead of subtracting first, because k - bias would wrap around while k
// is below bias, as with k 36 and the initial bias 72.
std::uint32_t threshold(std::uint32_t k, std::uint32_t bias) {
  if (k <= bias + kTMin) return kTMin;
  if (k >= bias + kTMax) return kTMax;
  return k - bias;
}

// The value of a Punycode digit, or kBase when the byte is none.
std::uint32_t digitValue(char c) {
  // Letters of either case stand for 0 to 25 and the characters 0 to 9 for 26 to 35.
  if (c >= '0' && c <= '9') return static_cast<std::uint32_t>(c - '0') + 26;
  if (c >= 'A' && c <= 'Z') return static_cast<std::uint32_t>(c - 'A');
  if (c >= 'a' && c <= 'z') return static_cast<std::uint32_t>(c - 'a');
  return kBase;
}

char digitChar(std::uint32_t digit) {
  return static_cast<char>(digit < 26 ? 'a' + digit : '0' + (digit - 26));
}

// A surrogate or a value beyond U+10FFFF has no well-formed UTF-8 form, so the Punycode text
// that gives it cannot be decoded.
void appendCodePoint(std::string& out, std::uint32_t cp) {
  if (cp >= 0xD800 && cp <= 0xDFFF) throw PunycodeException(kInvalidSource);
  if (!appendFullUtf8(out, cp)) throw PunycodeException(kInvalidSource);
}

}  // namespace

// Example: "bcher-kva" starts with the output "bcher"; k, v, a are 10, 21, 0 and give i = 10 + 21
// * 35 = 745. With length 6 that adds 124 to n, making 252 (U+00FC), and leaves position 1:
// "bücher".
std::string punycodeDecode(const std::string& punycode) {
  std::vector<std::uint32_t> output;
  const std::size_t delimiter = punycode.rfind(kDelimiter);
  std::size_t in = 0;
  // The last delimiter ends the basic code points only when there are some before it; a leading
  // one is then the first digit of the deltas, and no digit (RFC 3492, section 6.2).
  if (delimiter != std::string::npos && delimiter > 0) {
    for (std::size_t j = 0; j < delimiter; ++j) {
      const auto byte = static_cast<unsigned char>(punycode[j]);
      if (byte >= 0x80) throw PunycodeException(kNonBasic);
      output.push_back(byte);
    }
    in = delimiter + 1;
  }

  std::uint32_t n = kInitialN;
  std::uint32_t i = 0;
  std::uint32_t bias = kInitialBias;
  while (in < punycode.size()) {
    const std::uint32_t oldI = i;
    std::uint32_t w = 1;
    for (std::uint32_t k = kBase;; k += kBase) {
      if (in >= punycode.size()) throw PunycodeException(kInvalidSource);
      const std::uint32_t digit = digitValue(punycode[in++]);
      if (digit >= kBase) throw PunycodeException(kInvalidSource);
      // Checked by division before the sum is formed, so that i + digit * w stays within 32 bits;
      // the weight w is guarded the same way below.
      if (digit > (kMax - i) / w) throw PunycodeException(kDecodeOverflow);
      i += digit * w;
      const std::uint32_t t = threshold(k, bias);
      if (digit < t) break;
      if (w > kMax / (kBase - t)) throw PunycodeException(kDecodeOverflow);
      w *= kBase - t;
    }
    const auto length = static_cast<std::uint32_t>(output.size() + 1);
    // oldI is 0 only for the first delta, since i is at least 1 after an insertion.
    bias = adapt(i - oldI, length, oldI == 0);
    if (i / length > kMax - n) throw PunycodeException(kDecodeOverflow);
    // i counts through all positions of one code point before moving to the next: the quotient
    // raises n, the remainder is the place to insert.
    n += i / length;
    i %= length;
    output.insert(output.begin() + i, n);
    // The next delta counts from behind the inserted code point, which lets the same one follow
    // again.
    ++i;
  }

  std::string text;
  for (const std::uint32_t cp : output) appendCodePoint(text, cp);
  return text;
}

std::string punycodeEncode(const std::string& text) {
  std::vector<std::uint32_t> input;
  std::size_t position = 0;
  while (position < text.size()) input.push_back(nextCodePoint(position, text));

  std::string output;
  for (const std::uint32_t cp : input) {
    if (cp < 0x80) output += static_cast<char>(cp);
  }
  // The delimiter is written only after at least one basic code point, matching the decoder's test
  // for one that is not leading. Purely ASCII text also gets it: "abc" becomes "abc-".
  const auto basic = static_cast<std::uint32_t>(output.size());
  std::uint32_t h = basic;
  if (basic > 0) output += kDelimiter;

  std::uint32_t n = kInitialN;
  std::uint32_t delta = 0;
  std::uint32_t bias = kInitialBias;
  while (h < input.size()) {
    std::uint32_t m = kMax;
    // Finds the smallest code point not yet handled. There is one while h is below the input size,
    // as those below n are already in the output.
    for (const std::uint32_t cp : input) {
      if (cp >= n && cp < m) m = cp;
    }
    if (m - n > (kMax - delta) / (h + 1)) throw PunycodeException(kEncodeOverflow);
    // Skips the h + 1 possible places for each code point value between n and m.
    delta += (m - n) * (h + 1);
    n = m;
    for (const std::uint32_t cp : input) {
      if (cp < n) {
        if (delta == kMax) throw PunycodeException(kEncodeOverflow);
        // A smaller code point is already in the decoder's output, so passing it moves the
        // insertion place on by one.
        ++delta;
      }
      if (cp == n) {
        std::uint32_t q = delta;
        for (std::uint32_t k = kBase;; k += kBase) {
          const std::uint32_t t = threshold(k, bias);
          // A digit below the threshold ends the number, which is how the decoder knows where to
          // stop.
          if (q < t) break;
          output += digitChar(t + (q - t) % (kBase - t));
          q = (q - t) / (kBase - t);
        }
        output += digitChar(q);
        bias = adapt(delta, h + 1, h == basic);
        delta = 0;
        ++h;
      }
    }
    // Carries the count past the end of the text to the first place of the next value, in step
    // with n.
    ++delta;
    ++n;
  }
  return output;
}

std::string decodePunycodeLabel(const std::string& label) {
  if (label.compare(0, kAcePrefix.size(), kAcePrefix) != 0) return label;
  return punycodeDecode(label.substr(kAcePrefix.size()));
}

std::string encodePunycodeLabel(const std::string& label) {
  std::size_t position = 0;
  bool nonAscii = false;
  while (position < label.size() && !nonAscii) nonAscii = nextCodePoint(position, label) >= 0x80;
  // A purely ASCII label comes back as it is, upper case included; only labels that get encoded
  // are put in lower case.
  if (!nonAscii) return label;
  return std::string(kAcePrefix) + punycodeEncode(toLower(label));
}

}  // namespace vopa::util
