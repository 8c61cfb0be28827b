#include "kalvorrules/base/IdentifierHash.h"

namespace kalvorrules_54_0 {
namespace {

constexpr std::uint64_t kFnvOffsetBasis = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

std::uint64_t fnvLittleEndian(std::uint64_t value, int byteCount) {
  std::uint64_t hash = kFnvOffsetBasis;
  for (int i = 0; i < byteCount; ++i) {
    hash = (hash ^ ((value >> (8 * i)) & 0xffU)) * kFnvPrime;
  }
  return hash;
}

}  // namespace

std::uint64_t hashBytes(std::string_view bytes) {
  std::uint64_t hash = kFnvOffsetBasis;
  for (char c : bytes) {
    hash = (hash ^ static_cast<unsigned char>(c)) * kFnvPrime;
  }
  return hash;
}

std::uint64_t hashInt(std::int32_t value) {
  return fnvLittleEndian(static_cast<std::uint32_t>(value), 4);
}

std::uint64_t hashUint64(std::uint64_t value) { return fnvLittleEndian(value, 8); }

std::uint64_t hashCombine(std::uint64_t seed, std::uint64_t h) {
  return seed ^ (h + 0x9e3779b9ULL + (seed << 6) + (seed >> 2));
}

std::uint64_t hashIndices(const std::vector<int>& indices) {
  std::uint64_t seed = 0;
  for (int index : indices) seed = hashCombine(seed, hashInt(index));
  return seed;
}

}  // namespace kalvorrules_54_0
