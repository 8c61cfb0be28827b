/*
 * Converts bytes to Base64, optionally with CRLF line breaks, and back again, skipping CR and LF.
 * The string encoders size their output and then use the pointer version, while the decoders pass
 * groups of four characters to one GroupDecoder per call. A wrong number of characters throws in
 * all decoders. A bad character throws too, except in the overload that returns bool, which
 * reports false and restores the output.
 */
#include "util/Base64.h"

#include <array>
#include <stdexcept>

namespace vopa::util {
namespace {

// "=" sits at index 64, right after the 64 data characters, so padding goes through the same
// tables as data.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
constexpr std::uint8_t kPad = 64;
constexpr std::uint8_t kInvalid = 255;

constexpr std::array<std::uint8_t, 128> makeReverseTable() {
  std::array<std::uint8_t, 128> table{};
  for (auto& entry : table) entry = kInvalid;
  for (std::uint8_t i = 0; i <= kPad; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  return table;
}

constexpr std::array<std::uint8_t, 128> kReverse = makeReverseTable();

constexpr const char* kInvalidParameter = "Invalid parameter";
constexpr const char* kBadSize = "Invalid source, size is not a multiple of 4";
constexpr const char* kBadCharacter = "Invalid source, character outside the base64 alphabet";

std::uint8_t reverseOf(char c) {
  const auto code = static_cast<unsigned char>(c);
  // The unsigned cast keeps bytes from 0x80 up from becoming negative indexes; they lie beyond the
  // 128 entries and count as invalid.
  return code < kReverse.size() ? kReverse[code] : kInvalid;
}

bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

// Decodes groups of four characters, one at a time, and refuses what RFC 4648 does not
// allow: characters outside the alphabet, and padding anywhere but at the end.
class GroupDecoder {
 public:
  // Writes the group's bytes to out[0..2] and returns how many count (1 to 3), or 0 when
  // the group is invalid here.
  int decode(const char* group, std::uint8_t* out) {
    if (padded_) return 0;  // data after a padded group
    std::uint8_t v[4];
    for (int i = 0; i < 4; ++i) {
      v[i] = reverseOf(group[i]);
      if (v[i] == kInvalid) return 0;
    }
    int count = 3;
    // "QQ==" gives count 1 and "QUI=" gives 2. The loop below then checks the first count + 1
    // values, so "Q=Q=" fails at its second character and "QQ=Q" at its third.
    if (v[3] == kPad) {
      count = v[2] == kPad ? 1 : 2;
      padded_ = true;
    }
    for (int i = 0; i < 4 - (3 - count); ++i) {
      if (v[i] == kPad) return 0;  // "=" before the end of the group's data
    }
    // All three bytes are written whatever count says, so out needs room for three; those beyond
    // count are meaningless. "QQ==" has the values 16 and 16 in front, which give 65, the letter
    // A.
    out[0] = static_cast<std::uint8_t>((v[0] << 2) | (v[1] >> 4));
    out[1] = static_cast<std::uint8_t>((v[1] << 4) | (v[2] >> 2));
    out[2] = static_cast<std::uint8_t>((v[2] << 6) | v[3]);
    return count;
  }

 private:
  bool padded_ = false;
};

}  // namespace

std::uint64_t base64EncodedLength(std::uint64_t length, int lineLength) {
  // Rounds up to whole groups: 4 bytes need 8 characters.
  const std::uint64_t chars = 4 * ((length + 2) / 3);
  if (lineLength <= 0) return chars;
  // A full last line gets a break as well: 57 bytes at line length 76 make 76 + 2 = 78.
  return chars + 2 * (chars / static_cast<std::uint64_t>(lineLength));
}

std::uint64_t base64Encode(char* out, const void* input, std::uint64_t length, int lineLength) {
  if (out == nullptr || input == nullptr) throw std::runtime_error(kInvalidParameter);
  const auto* in = static_cast<const std::uint8_t*>(input);
  int column = 0;
  auto put = [&](std::uint8_t index) {
    *out++ = kAlphabet[index];
    // Must break at the same places base64EncodedLength counts, or the buffer sized by it would
    // not fit.
    if (lineLength > 0 && ++column == lineLength) {
      *out++ = '\r';
      *out++ = '\n';
      column = 0;
    }
  };
  std::uint64_t i = 0;
  for (; i + 3 <= length; i += 3) {
    put(in[i] >> 2);
    put(((in[i] & 0x03) << 4) | (in[i + 1] >> 4));
    put(((in[i + 1] & 0x0f) << 2) | (in[i + 2] >> 6));
    put(in[i + 2] & 0x3f);
  }
  // Two bytes left are 16 bits, so the third character carries two zero bits at its end; a single
  // byte fills two characters with four zero bits.
  if (length - i == 2) {
    put(in[i] >> 2);
    put(((in[i] & 0x03) << 4) | (in[i + 1] >> 4));
    put((in[i + 1] & 0x0f) << 2);
    put(kPad);
  } else if (length - i == 1) {
    put(in[i] >> 2);
    put((in[i] & 0x03) << 4);
    put(kPad);
    put(kPad);
  }
  // Counts the Base64 characters without line breaks, so it can be less than what was written to
  // out.
  return 4 * ((length + 2) / 3);
}

std::string base64Encode(const std::string& input, int lineLength) {
  std::string output;
  base64Encode(input, output, lineLength);
  return output;
}

std::uint64_t base64Encode(const std::string& input, std::string& output, int lineLength) {
  output.resize(base64EncodedLength(input.size(), lineLength));
  // data() of an empty string is still a valid pointer.
  return base64Encode(output.data(), input.data(), input.size(), lineLength);
}

std::uint64_t base64DecodedLength(std::uint64_t length) {
  if (length % 4 != 0) throw std::runtime_error(kBadSize);
  // Treats padding as data and is therefore an upper limit: "QQ==" gives 3 but decodes to one
  // byte.
  return 3 * (length / 4);
}

std::string base64Decode(const std::string& input) {
  std::string output;
  if (!base64Decode(input, output)) throw std::runtime_error(kBadCharacter);
  return output;
}

bool base64Decode(const std::string& input, std::string& output) {
  // Decoded bytes are appended, so this marks where the caller's own content ends.
  const std::size_t before = output.size();
  output.reserve(before + input.size());
  GroupDecoder decoder;
  bool valid = true;
  char group[4];
  int filled = 0;
  for (const char c : input) {
    if (isLineBreak(c)) continue;
    group[filled++] = c;
    if (filled < 4) continue;
    filled = 0;
    std::uint8_t bytes[3];
    // After the first bad group the decoder is no longer called; the loop only goes on counting
    // characters.
    const int count = valid ? decoder.decode(group, bytes) : 0;
    if (count == 0) {
      valid = false;  // keep reading: a bad length still reports as such
      continue;
    }
    output.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(count));
  }
  if (filled != 0) throw std::runtime_error(kBadSize);
  // Drops the groups decoded before the bad one and keeps what the caller had.
  if (!valid) output.resize(before);
  return valid;
}

std::uint64_t base64Decode(std::uint8_t* out, const char* input, std::uint64_t length) {
  if (out == nullptr || input == nullptr) throw std::runtime_error(kInvalidParameter);
  std::string stripped;
  stripped.reserve(length);
  for (std::uint64_t i = 0; i < length; ++i) {
    if (!isLineBreak(input[i])) stripped.push_back(input[i]);
  }
  // Checked on the text without line breaks and before anything is written to out.
  if (stripped.size() % 4 != 0) throw std::runtime_error(kBadSize);
  GroupDecoder decoder;
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < stripped.size(); i += 4) {
    // Each group writes three bytes, so out needs 3 bytes per group even where padding makes the
    // total smaller.
    const int count = decoder.decode(stripped.data() + i, out + total);
    if (count == 0) throw std::runtime_error(kBadCharacter);
    total += static_cast<std::uint64_t>(count);
  }
  return total;
}

}  // namespace vopa::util
