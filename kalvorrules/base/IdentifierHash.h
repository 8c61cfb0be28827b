#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kalvorrules_54_0 {

// The hashes of identifiers and index vectors: FNV-1a over bytes, numbers fed least significant
// byte first, so a hash is the same on every platform. Arithmetic wraps in 64 bits.

// FNV-1a of the bytes of a text.
std::uint64_t hashBytes(std::string_view bytes);

// FNV-1a of the 4 bytes of an int, least significant first.
std::uint64_t hashInt(std::int32_t value);

// FNV-1a of the 8 bytes of a 64-bit value, least significant first.
std::uint64_t hashUint64(std::uint64_t value);

// seed XOR (h + 0x9e3779b9 + (seed << 6) + (seed >> 2)).
std::uint64_t hashCombine(std::uint64_t seed, std::uint64_t h);

// Seed 0 combined with hashInt of each index in order.
std::uint64_t hashIndices(const std::vector<int>& indices);

// Hash functor for index vectors in hash containers.
struct IndexVectorHash {
  std::size_t operator()(const std::vector<int>& indices) const {
    return static_cast<std::size_t>(hashIndices(indices));
  }
};

}  // namespace kalvorrules_54_0
