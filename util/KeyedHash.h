#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

namespace vopa::util {

// The hash of every table keyed by text that a transfer chooses (field paths, element names,
// values, tickets). An unkeyed hash such as std::hash, whose function and seed anyone can read,
// lets a sender work out in advance texts of one value and pile a transfer's keys into one
// chain. Here SipHash-1-3 under a key drawn once per process: without the key a sender cannot
// tell which texts share a value, and no seed-independent collisions of it are known, as they are
// of MurmurHash. A table whose keys a transfer does not choose needs none of this.
struct KeyedHashKey {
  std::uint64_t k0;
  std::uint64_t k1;
};

// A source of a key; throws when it has none to give.
using HashKeySource = KeyedHashKey (*)();

// Where processHashKey draws from, in order: std::random_device; getrandom(2); a key derived from
// the random bytes the kernel gives each process at its start (AT_RANDOM). A process without the
// device's source still hashes under a key of its own rather than refusing every transfer.
extern const std::array<HashKeySource, 3> kHashKeySources;

// The key of the first of the sources that gives one, its index in `taken` if given; rethrows the
// last failure when none does.
KeyedHashKey drawHashKey(std::span<const HashKeySource> sources, std::size_t* taken = nullptr);

// This process's key, drawn from kHashKeySources on the first call; throws when none gives one.
const KeyedHashKey& processHashKey();

// SipHash-1-3 of the bytes under the key.
inline std::uint64_t sipHash13(const KeyedHashKey& key, std::string_view bytes) {
  std::uint64_t v0 = key.k0 ^ 0x736f6d6570736575ULL;
  std::uint64_t v1 = key.k1 ^ 0x646f72616e646f6dULL;
  std::uint64_t v2 = key.k0 ^ 0x6c7967656e657261ULL;
  std::uint64_t v3 = key.k1 ^ 0x7465646279746573ULL;
  const auto rotl = [](std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); };
  const auto round = [&] {
    v0 += v1;
    v1 = rotl(v1, 13);
    v1 ^= v0;
    v0 = rotl(v0, 32);
    v2 += v3;
    v3 = rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = rotl(v1, 17);
    v1 ^= v2;
    v2 = rotl(v2, 32);
  };
  const char* at = bytes.data();
  const std::size_t blocks = bytes.size() / 8;
  for (std::size_t i = 0; i < blocks; ++i, at += 8) {
    std::uint64_t m;
    std::memcpy(&m, at, 8);  // little-endian, as the machines the library runs on
    v3 ^= m;
    round();
    v0 ^= m;
  }
  std::uint64_t last = static_cast<std::uint64_t>(bytes.size()) << 56;
  for (std::size_t i = 0; i < bytes.size() % 8; ++i) {
    last |= static_cast<std::uint64_t>(static_cast<unsigned char>(at[i])) << (8 * i);
  }
  v3 ^= last;
  round();
  v0 ^= last;
  v2 ^= 0xff;
  round();
  round();
  round();
  return v0 ^ v1 ^ v2 ^ v3;
}

// The hasher of such tables; transparent, so a view finds a key without a text of its own.
class KeyedHash {
 public:
  using is_transparent = void;
  KeyedHash() : key_(processHashKey()) {}
  std::size_t operator()(std::string_view text) const {
    return static_cast<std::size_t>(sipHash13(key_, text));
  }
  std::size_t operator()(const std::string& text) const { return (*this)(std::string_view(text)); }
  std::size_t operator()(const char* text) const { return (*this)(std::string_view(text)); }

 private:
  KeyedHashKey key_;
};

}  // namespace vopa::util
