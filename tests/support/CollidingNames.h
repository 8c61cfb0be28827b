#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace lm_test {

// The XML parser's hash value of a name of one byte per character, before its modulus.
inline std::uint64_t byteParserHash(const std::string& name) {
  std::uint64_t hash = name.empty() ? 0 : static_cast<unsigned char>(name[0]);
  for (std::size_t c = 1; c < name.size(); ++c) {
    hash = hash * 38 + (hash >> 24) + static_cast<unsigned char>(name[c]);
  }
  return hash;
}

// `count` distinct names of one hash value of the XML parser: `start` and blocks, each `one` or
// `other` ("az" or "bT": the second unit 38 below the first's, after one above), which leave the
// parser's hash as it is from any value but a rare few.
inline std::vector<std::string> collidingNames(int count, const std::string& start,
                                               const std::string& one = "az",
                                               const std::string& other = "bT") {
  int blocks = 0;
  while ((1 << blocks) < count) ++blocks;
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    std::string name = start;
    for (int b = blocks - 1; b >= 0; --b) name += ((i >> b) & 1) != 0 ? other : one;
    names.push_back(name);
  }
  return names;
}

// `count` distinct names: `start` and a number.
inline std::vector<std::string> plainNames(int count, const std::string& start) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) names.push_back(start + std::to_string(i));
  return names;
}

// `count` distinct names of distinct hash values of the XML parser, all of one value modulo
// `modulus`, as a table of that size chains them: `start`, four letters and a fixed run, and
// one CJK character (U+4E00 to U+9FFF) that brings the value to the residue. At most 26^4
// tries, of which about 20,992 in `modulus` succeed.
inline std::vector<std::string> chainedNames(int count, std::uint64_t modulus,
                                             const std::string& start) {
  std::vector<std::string> names;
  for (int i = 0; static_cast<int>(names.size()) < count && i < 26 * 26 * 26 * 26; ++i) {
    std::string name = start;
    for (int k = 0, rest = i; k < 4; ++k, rest /= 26) name += static_cast<char>('a' + rest % 26);
    name += "qwertyuiop";
    const std::uint64_t hash = byteParserHash(name);
    const std::uint64_t next = hash * 38 + (hash >> 24);
    // The least code unit from U+4E00 on that makes the value 7 modulo `modulus`.
    const std::uint64_t need = (7 + modulus - next % modulus) % modulus;
    const std::uint64_t code =
        need >= 0x4E00 ? need : need + (0x4E00 - need + modulus - 1) / modulus * modulus;
    if (code > 0x9FFF) continue;
    name += static_cast<char>(0xE0 | (code >> 12));
    name += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    name += static_cast<char>(0x80 | (code & 0x3F));
    names.push_back(name);
  }
  return names;
}

// libstdc++'s std::hash of a text: MurmurHash64A with a fixed seed, the text's length mixed into
// the start, each 8-byte block mixed into the state.
namespace murmur {
constexpr std::uint64_t kMul = 0xc6a4a7935bd1e995ULL;
constexpr std::uint64_t kSeed = 0xc70f6907ULL;
constexpr std::uint64_t inverse(std::uint64_t odd) {
  std::uint64_t x = odd;  // right in 3 bits; each step doubles them
  for (int i = 0; i < 5; ++i) x *= 2 - odd * x;
  return x;
}
constexpr std::uint64_t kMulInverse = inverse(kMul);
inline std::uint64_t shiftMix(std::uint64_t v) { return v ^ (v >> 47); }  // its own inverse
inline std::uint64_t mixed(std::uint64_t block) { return shiftMix(block * kMul) * kMul; }
inline std::uint64_t unmixed(std::uint64_t value) {
  return shiftMix(value * kMulInverse) * kMulInverse;
}
inline std::uint64_t load(const char* bytes) {
  std::uint64_t block;
  std::memcpy(&block, bytes, 8);
  return block;
}
inline std::uint64_t afterBlock(std::uint64_t state, std::uint64_t block) {
  return (state ^ mixed(block)) * kMul;
}
}  // namespace murmur

// A binary tree of element names whose leaf paths, each `prefix` and one of the two pairs of
// nested elements per level below the aligning element, all have one std::hash value: each level
// is 16 bytes ("/" 3 letters "/" 11 letters and digits), and its second pair is solved so that it
// leaves the hash's state as the first does. The plain twin has names of the same lengths that
// collide in nothing.
struct CollidingTree {
  std::string prefix;
  std::string align;  // the element that brings the levels onto 8-byte blocks
  std::vector<std::array<std::pair<std::string, std::string>, 2>> levels;

  std::size_t leaves() const { return std::size_t{1} << levels.size(); }
  // The path of leaf i, whose bits from the highest level down pick each level's pair.
  std::string path(std::size_t leaf) const {
    std::string out = prefix + "/" + align;
    for (std::size_t l = 0; l < levels.size(); ++l) {
      const auto& pair = levels[l][(leaf >> (levels.size() - 1 - l)) & 1];
      out += "/" + pair.first + "/" + pair.second;
    }
    return out;
  }
  // The tree as nested elements below the aligning one, each leaf holding `text`.
  std::string xml(const std::string& text) const {
    std::string out = "<" + align + ">";
    appendLevel(0, text, out);
    return out + "</" + align + ">";
  }

 private:
  void appendLevel(std::size_t l, const std::string& text, std::string& out) const {
    if (l == levels.size()) {
      out += text;
      return;
    }
    for (const auto& [outer, inner] : levels[l]) {
      out += "<" + outer + "><" + inner + ">";
      appendLevel(l + 1, text, out);
      out += "</" + inner + "></" + outer + ">";
    }
  }
};

inline CollidingTree collidingTree(const std::string& prefix, int levels, bool plain = false) {
  CollidingTree tree;
  tree.prefix = prefix;
  const std::size_t pad = (8 - (prefix.size() + 1) % 8) % 8;
  tree.align = std::string(pad == 0 ? 8 : pad, 'T');
  const std::string aligned = prefix + "/" + tree.align;
  const std::size_t length = aligned.size() + 16 * static_cast<std::size_t>(levels);
  std::uint64_t state = murmur::kSeed ^ (length * murmur::kMul);
  for (std::size_t at = 0; at < aligned.size(); at += 8) {
    state = murmur::afterBlock(state, murmur::load(aligned.data() + at));
  }
  const auto letter = [](std::uint64_t n) { return static_cast<char>('a' + n % 26); };
  const auto nameChar = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  };
  for (int l = 0; l < levels; ++l) {
    const auto level = static_cast<std::uint64_t>(l);
    const std::string tag{letter(level), letter(level / 26)};
    const std::pair<std::string, std::string> first{"P" + tag, "Q" + tag + "Vorgabe1"};
    const std::string text = "/" + first.first + "/" + first.second;
    const std::uint64_t target = murmur::afterBlock(
        murmur::afterBlock(state, murmur::load(text.data())), murmur::load(text.data() + 8));
    std::pair<std::string, std::string> second{"R" + tag, "S" + tag + "Andere12"};
    // The outer name's letters and the inner's first three tried in turn, the inner's last
    // eight bytes solved, until they are letters and digits.
    for (std::uint64_t n = 0; !plain; ++n) {
      const std::string head = "/R" + std::string{letter(n), letter(n / 26)} + "/S" +
                               std::string{letter(n / 676), letter(n / 17576)};
      const std::uint64_t afterHead = murmur::afterBlock(state, murmur::load(head.data()));
      const std::uint64_t block = murmur::unmixed((target * murmur::kMulInverse) ^ afterHead);
      char bytes[8];
      std::memcpy(bytes, &block, 8);
      bool fits = true;
      for (const char c : bytes) fits = fits && nameChar(c);
      if (!fits) continue;
      second = {head.substr(1, 3), head.substr(5, 3) + std::string(bytes, 8)};
      break;
    }
    tree.levels.push_back({first, second});
    state = target;
  }
  return tree;
}

// Up to `count` distinct ASCII names of distinct hash values of the XML parser, all of the first
// one's value modulo `modulus`: `start` and four letters. Of the 26^4 tries about 456,976 in
// `modulus` succeed.
inline std::vector<std::string> residueNames(int count, std::uint64_t modulus,
                                             const std::string& start) {
  std::vector<std::string> names;
  std::uint64_t residue = 0;
  for (int i = 0; static_cast<int>(names.size()) < count && i < 26 * 26 * 26 * 26; ++i) {
    std::string name = start;
    for (int k = 0, rest = i; k < 4; ++k, rest /= 26) name += static_cast<char>('a' + rest % 26);
    const std::uint64_t hash = byteParserHash(name);
    if (names.empty()) residue = hash % modulus;
    if (hash % modulus == residue) names.push_back(name);
  }
  return names;
}

}  // namespace lm_test
