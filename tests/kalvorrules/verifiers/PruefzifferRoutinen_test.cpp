/*
 * Tests the arithmetic and parsing helpers for check digits: splitting text into digits,
 * remainders of long decimal strings, digit sums, the ISO 7064 scheme and strict integer reading.
 */
#include "kalvorrules/verifiers/PruefzifferRoutinen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kalvorrules_54_0 {
namespace {

TEST(PruefzifferRoutinen, DigitVectorIsEmptyAsSoonAsOneCharacterIsNoDigit) {
  // An empty vector stands both for empty text and for text with a bad character, so callers
  // cannot tell the two apart from the result.
  EXPECT_EQ(parseDigitVector("0190"), (std::vector<int>{0, 1, 9, 0}));
  EXPECT_TRUE(parseDigitVector("").empty());
  EXPECT_TRUE(parseDigitVector("12a").empty());
  EXPECT_TRUE(parseDigitVector("+12").empty());
  EXPECT_TRUE(parseDigitVector("1 2").empty());
}

TEST(PruefzifferRoutinen, DecimalStringModuloWorksBeyondEveryIntegerType) {
  EXPECT_EQ(decimalStringModulo("", 97), 0);
  EXPECT_EQ(decimalStringModulo("96", 97), 96);
  EXPECT_EQ(decimalStringModulo("97", 97), 0);
  // The rearranged digits of DE89370400440532013000: 370400440532013000131489.
  EXPECT_EQ(decimalStringModulo("370400440532013000131489", 97), 1);
  EXPECT_THROW(decimalStringModulo("12x", 97), std::invalid_argument);
}

TEST(PruefzifferRoutinen, DoubledDigitSumIsTheDigitSumOfTwiceTheDigit) {
  for (int d = 0; d <= 9; ++d) {
    // For example, 7 doubles to 14, whose digits add up to 5.
    EXPECT_EQ(doubledDigitSum(d), (2 * d) / 10 + (2 * d) % 10) << d;
  }
}

TEST(PruefzifferRoutinen, Iso7064Mod11_10) {
  struct Fall {
    std::string ziffern;
    int pruefziffer;
  };
  // The product starts at 10. Each digit is added modulo 10, with 0 counting as 10, then the sum
  // is doubled modulo 11. For 12345678 the products run 2, 8, 2, 1, 1, 3, 9, 3, and 11 - 3 gives
  // 8. A final product of 1 would give 10, which is written as 0.
  const Fall faelle[] = {
      {"12345678", 8},    // German VAT id 123456788
      {"1234567890", 3},  // Croatian 12345678903
      {"8609574271", 9},
      {"4711234567", 0},  // final product 1
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(iso7064Mod11_10Pruefziffer(parseDigitVector(f.ziffern), f.ziffern.size()),
              f.pruefziffer)
        << f.ziffern;
  }
}

TEST(PruefzifferRoutinen, StrictReadingAcceptsOneSignAndDigitsWithinRange) {
  struct Fall {
    std::string text;
    std::optional<std::int32_t> wert;
  };
  // The negative limit reaches one further than the positive one, so the sign has to be taken into
  // account before the range is judged.
  const Fall faelle[] = {
      {"0012", 12},
      {"+7", 7},
      {"-7", -7},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1a", std::nullopt},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(readInt32(f.text), f.wert) << f.text;
  }
  EXPECT_EQ(readInt64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(readInt64("-9223372036854775808"), INT64_MIN);
  // One above the maximum gives no value; it neither wraps around nor saturates.
  EXPECT_EQ(readInt64("9223372036854775808"), std::nullopt);
}

}  // namespace
}  // namespace kalvorrules_54_0
