#pragma once

#include <cstdint>
#include <string>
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
