#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kalvorrules_54_0 {

// The hashes of identifiers and index vectors: FNV-1a over bytes, numbers fed least significant
// byte first, so a hash is the same on every platform. Arithmetic wraps in 64 bits. Inline, as
// every lookup of an identifier computes one.

inline constexpr std::uint64_t kFnvOffsetBasis = 0xcbf29ce484222325ULL;
inline constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

// FNV-1a of the bytes of a text.
inline constexpr std::uint64_t hashBytes(std::string_view bytes) {
  std::uint64_t hash = kFnvOffsetBasis;
  for (char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
  return hash;
}

// FNV-1a of the 4 bytes of an int, least significant first, worked out byte by byte.
inline constexpr std::uint64_t hashIntBytes(std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  std::uint64_t hash = kFnvOffsetBasis;
  hash = (hash ^ (v & 0xffU)) * kFnvPrime;
  hash = (hash ^ ((v >> 8) & 0xffU)) * kFnvPrime;
  hash = (hash ^ ((v >> 16) & 0xffU)) * kFnvPrime;
  hash = (hash ^ (v >> 24)) * kFnvPrime;
  return hash;
}

// hashIntBytes of the indices an identifier carries (the negative markers and the first
// thousand occurrences), worked out at compile time: every identifier lookup hashes several.
struct SmallIntHashes {
  static constexpr std::int32_t kLowest = -8;
  static constexpr std::uint32_t kCount = 1024;
  std::uint64_t values[kCount];
};

inline constexpr SmallIntHashes makeSmallIntHashes() {
  SmallIntHashes table{};
  for (std::uint32_t i = 0; i < SmallIntHashes::kCount; ++i) {
    table.values[i] = hashIntBytes(static_cast<std::int32_t>(i) + SmallIntHashes::kLowest);
  }
  return table;
}

inline constexpr SmallIntHashes kSmallIntHashes = makeSmallIntHashes();

// FNV-1a of the 4 bytes of an int, least significant first.
inline constexpr std::uint64_t hashInt(std::int32_t value) {
  // Unsigned, so that the shift by the lowest entry cannot overflow.
  const std::uint32_t slot = static_cast<std::uint32_t>(value) -
                             static_cast<std::uint32_t>(SmallIntHashes::kLowest);
  if (slot < SmallIntHashes::kCount) return kSmallIntHashes.values[slot];
  return hashIntBytes(value);
}

// FNV-1a of the 8 bytes of a 64-bit value, least significant first.
inline constexpr std::uint64_t hashUint64(std::uint64_t value) {
  std::uint64_t hash = kFnvOffsetBasis;
  for (int i = 0; i < 8; ++i) hash = (hash ^ ((value >> (8 * i)) & 0xffU)) * kFnvPrime;
  return hash;
}

// seed XOR (h + 0x9e3779b9 + (seed << 6) + (seed >> 2)).
inline constexpr std::uint64_t hashCombine(std::uint64_t seed, std::uint64_t h) {
  return seed ^ (h + 0x9e3779b9ULL + (seed << 6) + (seed >> 2));
}

// Seed 0 combined with hashInt of each index in order.
inline constexpr std::uint64_t hashIndices(const std::vector<int>& indices) {
  std::uint64_t seed = 0;
  for (int index : indices) seed = hashCombine(seed, hashInt(index));
  return seed;
}

// Hash functor for index vectors in hash containers.
struct IndexVectorHash {
  std::size_t operator()(const std::vector<int>& indices) const {
    return static_cast<std::size_t>(hashIndices(indices));
  }
};

}  // namespace kalvorrules_54_0
