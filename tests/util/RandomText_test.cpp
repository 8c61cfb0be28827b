/*
 * Checks the integer and text draws made from a std::mt19937. Engines with a fixed seed repeat the
 * same sequence on each run, so a failure can be reproduced; only the engine of createRandomEngine
 * is not seeded here, and its test looks at the length alone.
 */
#include "util/RandomText.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace vopa::util {
namespace {

TEST(RandomIntTest, RefusesAnEmptyInterval) {
  std::mt19937 engine(1);
  // The upper bound is exclusive, so equal bounds are empty too. From 0 to INT32_MIN the unsigned
  // difference is 2^31, which would pass for a width unless the bounds themselves are compared.
  for (const auto& [min, max] : {std::pair{5, 5}, std::pair{5, 3}, std::pair{0, INT32_MIN}}) {
    try {
      randomInt(engine, min, max);
      ADD_FAILURE() << min << " " << max;
    } catch (const std::range_error& e) {
      EXPECT_STREQ(e.what(),
                   "Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    }
  }
}

TEST(RandomIntTest, CoversTheHalfOpenInterval) {
  std::mt19937 engine(42);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int value = randomInt(engine, -3, 3);
    ASSERT_GE(value, -3);
    ASSERT_LT(value, 3);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 6u);
  for (int i = 0; i < 100; ++i) {
    // The width here is 2^32 - 1, more than an int can hold.
    const int wide = randomInt(engine, INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
    EXPECT_EQ(randomInt(engine, 7, 8), 7);
  }
}

TEST(RandomIntTest, IsTheMultiplyAndShiftOfTheEngine) {
  std::mt19937 engine(5);
  // Both engines must stay in step, so the second comparison also shows that the first draw took
  // exactly one output. For the range 16, (x * 16) >> 32 equals x >> 28.
  std::mt19937 copy(5);
  // A power-of-two range never rejects: the value is the top bits of the output.
  EXPECT_EQ(randomInt(engine, 0, 16), static_cast<int>(copy() >> 28));
  EXPECT_EQ(randomNonNegative(engine), copy() >> 1);
}

TEST(RandomStringTest, UsesTheAlphabetAndKeepsTheLength) {
  std::mt19937 engine(3);
  for (int i = 0; i < 200; ++i) {
    const std::string text = randomString(engine, 5);
    ASSERT_EQ(text.size(), 5u);
    EXPECT_EQ(text.find_first_not_of("123456789ABCDEFGHIJKLMNPQRSTUVWXYZ"), std::string::npos)
        << text;
  }
  EXPECT_EQ(randomString(engine, 0), "");
}

TEST(RandomStringTest, AvoidsTheExcludedTexts) {
  std::mt19937 engine(11);
  const std::set<std::string> excluded = {"A", "AB", "1", ""};
  for (int i = 0; i < 300; ++i) {
    const std::string text = randomString(engine, 3, excluded);
    ASSERT_EQ(text.size(), 3u);
    // An excluded text may not occur anywhere inside the result; comparing whole texts would not
    // do, as no excluded one has three characters.
    EXPECT_EQ(text.find('A'), std::string::npos) << text;
    EXPECT_EQ(text.find('1'), std::string::npos) << text;
  }
}

TEST(RandomSeedTest, FreshEngineDrawsTexts) {
  std::mt19937 engine = createRandomEngine();
  EXPECT_EQ(randomString(engine, 8).size(), 8u);
}

}  // namespace
}  // namespace vopa::util
