#include "util/digest/MD5.h"

#include <cstring>

namespace vopa::digest {
namespace {

constexpr std::uint32_t kShift[64] = {
    7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
    14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
    4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21,
};

// floor(abs(sin(i + 1)) * 2^32), the table T of RFC 1321.
constexpr std::uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

constexpr std::uint32_t rotateLeft(std::uint32_t x, std::uint32_t n) {
  return (x << n) | (x >> (32 - n));
}

void storeLittleEndian(std::uint32_t value, std::uint8_t* out) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

MD5::MD5()
    : count_{0, 0}, state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, buffer_{}, digest_{} {}

MD5::~MD5() = default;

void MD5::transform(const std::uint8_t block[64]) {
  std::uint32_t x[16];
  for (int i = 0; i < 16; ++i) {
    x[i] = static_cast<std::uint32_t>(block[4 * i]) |
           (static_cast<std::uint32_t>(block[4 * i + 1]) << 8) |
           (static_cast<std::uint32_t>(block[4 * i + 2]) << 16) |
           (static_cast<std::uint32_t>(block[4 * i + 3]) << 24);
  }
  std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
  for (int i = 0; i < 64; ++i) {
    std::uint32_t f = 0;
    int g = 0;
    if (i < 16) {
      f = (b & c) | (~b & d);
      g = i;
    } else if (i < 32) {
      f = (b & d) | (c & ~d);
      g = (5 * i + 1) % 16;
    } else if (i < 48) {
      f = b ^ c ^ d;
      g = (3 * i + 5) % 16;
    } else {
      f = c ^ (b | ~d);
      g = (7 * i) % 16;
    }
    const std::uint32_t rotated = b + rotateLeft(a + f + kSine[i] + x[g], kShift[i]);
    a = d;
    d = c;
    c = b;
    b = rotated;
  }
  state_[0] += a;
  state_[1] += b;
  state_[2] += c;
  state_[3] += d;
}

void MD5::append(const std::uint8_t* input, std::size_t length) {
  std::size_t index = (count_[0] >> 3) & 0x3F;
  const auto bits = static_cast<std::uint64_t>(length) << 3;
  const std::uint32_t low = count_[0] + static_cast<std::uint32_t>(bits);
  count_[1] += static_cast<std::uint32_t>(bits >> 32) + (low < count_[0] ? 1 : 0);
  count_[0] = low;

  std::size_t i = 0;
  const std::size_t room = 64 - index;
  if (length >= room) {
    std::memcpy(buffer_ + index, input, room);
    transform(buffer_);
    for (i = room; i + 63 < length; i += 64) transform(input + i);
    index = 0;
  }
  if (length > i) std::memcpy(buffer_ + index, input + i, length - i);
}

const std::uint8_t* MD5::digest() {
  const std::uint32_t bits[2] = {count_[0], count_[1]};
  static constexpr std::uint8_t kPadding[64] = {0x80};
  const std::size_t index = (count_[0] >> 3) & 0x3F;
  append(kPadding, index < 56 ? 56 - index : 120 - index);

  // The length goes into the last block only, not into the running buffer.
  std::uint8_t block[64];
  std::memcpy(block, buffer_, 56);
  storeLittleEndian(bits[0], block + 56);
  storeLittleEndian(bits[1], block + 60);
  transform(block);
  for (int i = 0; i < 4; ++i) storeLittleEndian(state_[i], digest_ + 4 * i);
  return digest_;
}

const std::uint8_t* MD5::update(const void* buffer, std::size_t offset, std::size_t length) {
  append(static_cast<const std::uint8_t*>(buffer) + offset, length);
  return digest();
}

bool operator==(const MD5& a, const MD5& b) {
  return std::memcmp(a.digest_, b.digest_, sizeof a.digest_) == 0;
}

}  // namespace vopa::digest
