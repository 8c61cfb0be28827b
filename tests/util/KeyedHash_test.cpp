#include "util/KeyedHash.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>

#include "tests/support/CollidingNames.h"

namespace vopa::util {
namespace {

std::string probeOutput() {
  FILE* pipe = ::popen(LM_KEYED_HASH_PROBE, "r");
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

}  // namespace
}  // namespace vopa::util
