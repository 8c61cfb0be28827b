#include "util/KeyedHash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/CollidingNames.h"

namespace vopa::util {
namespace {

// arguments: the probe's, "" for none.
std::string probeOutput(const std::string& arguments = "") {
  FILE* pipe = ::popen((std::string(LM_KEYED_HASH_PROBE) + " " + arguments).c_str(), "r");
  if (pipe == nullptr) return {};
  std::string out;
  char buffer[64];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  ::pclose(pipe);
  return out;
}

// A sender who knows the hash could choose the texts of one value; the key of each process is
// its own.
TEST(KeyedHash, EachProcessHashesUnderItsOwnKey) {
  const std::string first = probeOutput();
  const std::string second = probeOutput();
  ASSERT_FALSE(first.empty());
  EXPECT_NE(first, second);
}

// Paths built to share one std::hash value spread under the keyed hash, and a path keeps its
// value within the process, whichever hasher asks.
TEST(KeyedHash, PathsOfOneStdHashValueSpread) {
  const lm_test::CollidingTree tree = lm_test::collidingTree("/A", 4);
  std::set<std::size_t> plain;
  std::set<std::size_t> keyed;
  for (std::size_t leaf = 0; leaf < tree.leaves(); ++leaf) {
    const std::string path = tree.path(leaf);
    plain.insert(std::hash<std::string>{}(path));
    keyed.insert(KeyedHash()(path));
    EXPECT_EQ(KeyedHash()(path), KeyedHash()(std::string_view(path)));
  }
  EXPECT_EQ(plain.size(), 1u);
  EXPECT_EQ(keyed.size(), tree.leaves());
}

// Every byte of a text and its length count, so texts that differ only in a tail byte or in
// trailing zero bytes differ.
TEST(KeyedHash, EveryByteAndTheLengthCount) {
  const KeyedHash hash;
  const std::string base = "/Nutzdaten/Feld1";
  const std::string texts[] = {base,
                               base + "2",
                               base.substr(0, 15) + "2",
                               base + std::string(1, '\0'),
                               std::string(8, '\0'),
                               std::string(7, '\0'),
                               ""};
  std::set<std::size_t> values;
  for (const std::string& text : texts) values.insert(hash(text));
  EXPECT_EQ(values.size(), std::size(texts));
}

// The reference vectors of SipHash-1-3: key 00 01 ... 0f, and for each length n < 64 the message
// 00 01 ... n-1, so that every tail length meets zero to seven whole words.
TEST(KeyedHash, MatchesTheReferenceVectors) {
  constexpr std::uint64_t kVectors[] = {
      0xabac0158050fc4dcULL, 0xc9f49bf37d57ca93ULL, 0x82cb9b024dc7d44dULL, 0x8bf80ab8e7ddf7fbULL,
      0xcf75576088d38328ULL, 0xdef9d52f49533b67ULL, 0xc50d2b50c59f22a7ULL, 0xd3927d989bb11140ULL,
      0x369095118d299a8eULL, 0x25a48eb36c063de4ULL, 0x79de85ee92ff097fULL, 0x70c118c1f94dc352ULL,
      0x78a384b157b4d9a2ULL, 0x306f760c1229ffa7ULL, 0x605aa111c0f95d34ULL, 0xd320d86d2a519956ULL,
      0xcc4fdd1a7d908b66ULL, 0x9cf2689063dbd80cULL, 0x8ffc389cb473e63eULL, 0xf21f9de58d297d1cULL,
      0xc0dc2f46a6cce040ULL, 0xb992abfe2b45f844ULL, 0x7ffe7b9ba320872eULL, 0x525a0e7fdae6c123ULL,
      0xf464aeb267349c8cULL, 0x45cd5928705b0979ULL, 0x3a3e35e3ca9913a5ULL, 0xa91dc74e4ade3b35ULL,
      0xfb0bed02ef6cd00dULL, 0x88d93cb44ab1e1f4ULL, 0x540f11d643c5e663ULL, 0x2370dd1f8c21d1bcULL,
      0x81157b6c16a7b60dULL, 0x4d54b9e57a8ff9bfULL, 0x759f12781f2a753eULL, 0xcea1a3bebf186b91ULL,
      0x2cf508d3ada26206ULL, 0xb6101c2da3c33057ULL, 0xb3f47496ae3a36a1ULL, 0x626b57547b108392ULL,
      0xc1d2363299e41531ULL, 0x667cc1923f1ad944ULL, 0x65704ffec8138825ULL, 0x24f280d1c28949a6ULL,
      0xc2ca1cedfaf8876bULL, 0xc2164bfc9f042196ULL, 0xa16e9c9368b1d623ULL, 0x49fb169c8b5114fdULL,
      0x9f3143f8df074c46ULL, 0xc6fdaf2412cc86b3ULL, 0x7eaf49d10a52098fULL, 0x1cf313559d292f9aULL,
      0xc44a30dda2f41f12ULL, 0x36fae98943a71ed0ULL, 0x318fb34c73f0bce6ULL, 0xa27abf3670a7e980ULL,
      0xb4bcc0db243c6d75ULL, 0x23f8d852fdb71513ULL, 0x8f035f4da67d8a08ULL, 0xd89cd0e5b7e8f148ULL,
      0xf6f4e6bcf7a644eeULL, 0xaec59ad80f1837f2ULL, 0xc3b2f6154b6694e0ULL, 0x9d199062b7bbb3a8ULL,
  };
  const KeyedHashKey key{0x0706050403020100ULL, 0x0f0e0d0c0b0a0908ULL};
  std::string message;
  for (const std::uint64_t expected : kVectors) {
    EXPECT_EQ(sipHash13(key, message), expected) << message.size() << " bytes";
    message.push_back(static_cast<char>(message.size()));
  }
}

KeyedHashKey failingSource() { throw std::runtime_error("no source"); }
KeyedHashKey firstSource() { return {1, 2}; }
KeyedHashKey secondSource() { return {3, 4}; }

// The key is the first source's that gives one; without any there is none.
TEST(KeyedHash, TakesTheKeyOfTheFirstSourceThatGivesOne) {
  struct Case {
    std::vector<HashKeySource> sources;
    std::optional<std::uint64_t> k0;
  };
  const Case cases[] = {
      {{firstSource, secondSource}, 1},
      {{failingSource, secondSource}, 3},
      {{failingSource, failingSource, firstSource}, 1},
      {{failingSource, failingSource}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sources.size());
    if (c.k0) {
      EXPECT_EQ(drawHashKey(c.sources).k0, *c.k0);
    } else {
      EXPECT_THROW(drawHashKey(c.sources), std::runtime_error);
    }
  }
}

// Where std::random_device throws, getrandom(2) gives the key, and where that fails as well the
// bytes of the process start do: each process still hashes under a key of its own.
TEST(KeyedHash, EachProcessHasAKeyOfItsOwnWhereItsFirstSourcesFail) {
  for (const char* failing : {"1", "2"}) {
    SCOPED_TRACE(failing);
    const std::string first = probeOutput(failing);
    const std::string second = probeOutput(failing);
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second);
    // The source taken is the one after those that failed.
    EXPECT_EQ(first.substr(first.find(' ') + 1), std::string(failing) + "\n");
  }
  std::size_t taken = 0;
  const HashKeySource afterTheDevice[] = {failingSource, kHashKeySources[1], kHashKeySources[2]};
  const KeyedHashKey one = drawHashKey(afterTheDevice, &taken);
  EXPECT_EQ(taken, 1u);
  EXPECT_NE(drawHashKey(afterTheDevice).k0, one.k0);
}

}  // namespace
}  // namespace vopa::util
