#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace vopa::xmllimits {

// What the parser's namespace stack compares at each start tag: for the element's name and for
// each prefixed attribute's it looks from the innermost open element outwards through every
// declaration in force (the levels without one it passes at a look each, at most 257). Counted
// for every stretch of the text, from any tag to any later one: at most 8 per character of the
// stretch and twice what the deepest nest of declarations costs alone. So the bound holds for
// any part cut from the text as well, whose tags have no more declarations around them than in
// the whole.
class DeclarationWalk {
 public:
  // The start tag at `open` with `resolved` names to resolve and `declarations` of its own;
  // false where the stretch ending with it walks beyond the bound.
  [[gnu::always_inline]] bool start(std::size_t open, std::uint32_t resolved,
                                    std::uint32_t declarations, bool empty) {
    const std::uint64_t credit = kStepsPerByte * (open - last_);
    last_ = open;
    stretch_ = stretch_ > credit ? stretch_ - credit : 0;
    stretch_ += static_cast<std::uint64_t>(resolved) * (1 + inForce_ + declarations);
    if (stretch_ > kAllowance) return false;
    if (!empty) {
      ++depth_;
      if (declarations > 0) {
        declaring_.push_back(Level{depth_, declarations});
        inForce_ += declarations;
      }
    }
    return true;
  }

  [[gnu::always_inline]] void end() {
    if (depth_ > 0) --depth_;
    while (!declaring_.empty() && declaring_.back().depth > depth_) {
      inForce_ -= declaring_.back().declarations;
      declaring_.pop_back();
    }
  }

  // The most steps any stretch of the text has walked beyond its own 8 per byte, so far.
  std::uint64_t stretch() const { return stretch_; }

  static constexpr std::uint64_t kStepsPerByte = 8;
  static constexpr std::uint64_t kAllowance = 2 * 256 * (256 + 256);

 private:
  struct Level {
    std::size_t depth;
    std::uint32_t declarations;
  };
  std::vector<Level> declaring_;
  std::size_t depth_ = 0;
  std::uint64_t inForce_ = 0;
  std::uint64_t stretch_ = 0;
  std::size_t last_ = 0;
};

// The bytes of start tags already counted in the scan, so that a tag written again costs a look
// at its bytes only: each place holds the last two tags that came to it. Made per scan, as
// anything the plug-in keeps per thread would keep it loaded while the thread lives.
class TagCache {
 public:
  // What a start tag brings to the namespace walk.
  struct Walk {
    std::uint32_t resolved = 1;  // the element's name and its prefixed attributes
    std::uint32_t declarations = 0;
  };

  // The tag's walk where its bytes were counted in this scan, else null. At least 32 bytes of the
  // text stand from `bytes` on.
  [[gnu::always_inline]] const Walk* find(const char* bytes, std::size_t length) const {
    const Key key = keyOf(bytes, length);
    const Entry* const set = &entries_[place(key)];
    for (int way = 0; way < 2; ++way) {
      const Entry& entry = set[way];
      if (entry.bytes != nullptr && entry.head == key.head && entry.tail == key.tail &&
          entry.length == length && (length <= 16 || sameMiddle(entry.bytes, bytes, length))) {
        return &entry.walk;
      }
    }
    return nullptr;
  }

  // A tag without attributes.
  void put(const char* bytes, std::size_t length) { put(bytes, length, Walk()); }

  void put(const char* bytes, std::size_t length, Walk walk) {
    const Key key = keyOf(bytes, length);
    // Two places per key: a tag seen again and again keeps its place against one other.
    Entry* const set = &entries_[place(key)];
    set[1] = set[0];
    set[0] = Entry{bytes, key.head, key.tail, length, walk};
  }

 private:
  static constexpr int kBits = 10;
  struct Entry {
    const char* bytes;  // null where no tag came yet
    std::uint64_t head;
    std::uint64_t tail;
    std::size_t length;
    Walk walk;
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

// From `from` on, past the end tags and the start tags that the cache holds, each counted in the
// walk: the bulk of an ordinary text. Answers the "<" of the first other markup, or of a known
// start tag beyond the walk's bound, or npos.
std::size_t passKnownTags(std::string_view text, std::size_t from, const TagCache& cache,
                          DeclarationWalk& walk);

}  // namespace vopa::xmllimits
