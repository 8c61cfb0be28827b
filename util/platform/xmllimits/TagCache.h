#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace vopa::xmllimits {

// The bytes of start tags already counted in the scan, so that a tag written again costs a look
// at its bytes only: each place holds the last two tags that came to it. Made per scan, as
// anything the plug-in keeps per thread would keep it loaded while the thread lives.
class TagCache {
 public:
  // Whether the tag's bytes were counted in this scan. At least 32 bytes of the text stand
  // from `bytes` on.
  [[gnu::always_inline]] bool has(const char* bytes, std::size_t length) const {
    const Key key = keyOf(bytes, length);
    const Entry* const set = &entries_[place(key)];
    for (int way = 0; way < 2; ++way) {
      const Entry& entry = set[way];
      if (entry.bytes != nullptr && entry.head == key.head && entry.tail == key.tail &&
          entry.length == length && (length <= 16 || sameMiddle(entry.bytes, bytes, length))) {
        return true;
      }
    }
    return false;
  }

  void put(const char* bytes, std::size_t length) {
    const Key key = keyOf(bytes, length);
    // Two places per key: a tag seen again and again keeps its place against one other.
    Entry* const set = &entries_[place(key)];
    set[1] = set[0];
    set[0] = Entry{bytes, key.head, key.tail, length};
  }

 private:
  static constexpr int kBits = 10;
  struct Entry {
    const char* bytes;  // null where no tag came yet
    std::uint64_t head;
    std::uint64_t tail;
    std::size_t length;
  };
  struct Key {
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
    std::size_t length = 0;
  };

  // Whether the bytes between the first and the last eight are the same: in words where they are
  // few, as most tags are short. At least 32 bytes stand from either on.
  [[gnu::always_inline]] static bool sameMiddle(const char* one, const char* other,
                                                std::size_t length) {
    if (length > 32) return std::memcmp(one + 8, other + 8, length - 16) == 0;
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    std::memcpy(&a, one + 8, 8);
    std::memcpy(&b, other + 8, 8);
    if (a != b) return false;
    if (length <= 24) return true;
    std::memcpy(&a, one + 16, 8);
    std::memcpy(&b, other + 16, 8);
    return a == b;
  }

  [[gnu::always_inline]] static Key keyOf(const char* bytes, std::size_t length) {
    Key key;
    key.length = length;
    std::memcpy(&key.head, bytes, 8);
    if (length < 8) {
      key.head &= (std::uint64_t{1} << (8 * length)) - 1;
    } else {
      std::memcpy(&key.tail, bytes + length - 8, 8);
    }
    return key;
  }

  // The first of the key's two places.
  static std::size_t place(const Key& key) {
    const std::size_t at = static_cast<std::size_t>(
        ((key.head ^ key.length) * 0x9E3779B97F4A7C15ULL ^ key.tail * 0xC2B2AE3D27D4EB4FULL) >>
        (64 - kBits));
    return at & ~std::size_t{1};
  }

  std::vector<Entry> entries_ = std::vector<Entry>(std::size_t{1} << kBits);
};

// From `from` on, past the end tags and the start tags that the cache holds: the bulk of an
// ordinary text. Answers the "<" of the first other markup, or npos.
std::size_t passKnownTags(std::string_view text, std::size_t from, const TagCache& cache);

}  // namespace vopa::xmllimits
