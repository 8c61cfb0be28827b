#include "util/Conversion.h"

#include <gtest/gtest.h>

#include <boost/lexical_cast.hpp>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <typeinfo>

namespace vopa::util {
namespace {

TEST(ConversionTest, IntegersToText) {
  EXPECT_EQ(toString(-7), "-7");
  EXPECT_EQ(toString(static_cast<short>(-32768)), "-32768");
  EXPECT_EQ(toString(static_cast<unsigned short>(65535)), "65535");
  EXPECT_EQ(toString(4294967295u), "4294967295");
  EXPECT_EQ(toString(-9223372036854775807L - 1), "-9223372036854775808");
  EXPECT_EQ(toString(18446744073709551615UL), "18446744073709551615");
  EXPECT_EQ(toString(1234567LL), "1234567");
  EXPECT_EQ(toString(0ULL), "0");
  EXPECT_EQ(toString(true), "true");
  EXPECT_EQ(toString(false), "false");
  EXPECT_EQ(toString(reinterpret_cast<const void*>(0x1f)), "0x1f");
}

TEST(ConversionTest, FloatingPointToTextWithDecimalComma) {
  const std::pair<double, std::string_view> doubles[] = {
      {2.5, "2,5"},   {-0.25, "-0,25"},   {1.0 / 3, "0,3333333333333"},       {1e20, "1e+20"},
      {100.0, "100"}, {0.0001, "0,0001"}, {1234567890123.4, "1234567890123"},
  };
  for (const auto& [value, expected] : doubles) {
    EXPECT_EQ(toString(value), expected) << value;
  }
  const std::pair<float, std::string_view> floats[] = {
      {-0.25f, "-0,25"},
      {1.0f / 3, "0,3333"},
      {12345.0f, "1,234e+04"},
      {0.1f, "0,1"},
  };
  for (const auto& [value, expected] : floats) {
    EXPECT_EQ(toString(value), expected) << value;
  }
}

TEST(ConversionTest, HexTextHasTwoDigitsPerByte) {
  EXPECT_EQ(toHexString(static_cast<unsigned char>(10), false), "0a");
  EXPECT_EQ(toHexString(static_cast<unsigned char>(255), true), "FF");
  EXPECT_EQ(toHexString(static_cast<unsigned short>(10), false), "000a");
  EXPECT_EQ(toHexString(255u, true), "000000FF");
  EXPECT_EQ(toHexString(0xDEADBEEFu, false), "deadbeef");
  EXPECT_EQ(toHexString(static_cast<ULong>(1), false), "00000001");
  EXPECT_EQ(toHexString(1ULL, false), "0000000000000001");
  EXPECT_EQ(toHexString(static_cast<std::uint64_t>(0xABCDEF), true), "0000000000ABCDEF");
  EXPECT_EQ(toHexString(~0ULL, true), "FFFFFFFFFFFFFFFF");
}

TEST(ConversionTest, ToBoolReadsGermanAndEnglishWords) {
  const std::pair<std::string_view, bool> cases[] = {
      {"JA", true}, {"TRUE", true},  {"OK", true},     {"yes", true}, {"1", true},
      {"0", false}, {"Nein", false}, {"FALSE", false}, {"no", false},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(toBool(text), expected) << text;
    EXPECT_EQ(isTrue(text), expected) << text;
  }
  for (const std::string_view bad : {" true", "y", "wahr", "", "ja "}) {
    EXPECT_THROW(toBool(bad), boost::bad_lexical_cast) << bad;
    EXPECT_FALSE(isTrue(bad)) << bad;
  }
  EXPECT_TRUE(toBool("x", true));
  EXPECT_FALSE(toBool("x", false));
  EXPECT_FALSE(toBool("nein", true));
  EXPECT_TRUE(isTrue("Yes"));
}

TEST(ConversionTest, ToDoubleAcceptsCommaOrPoint) {
  const std::pair<std::string_view, double> cases[] = {
      {" -,5 ", -0.5}, {"+3", 3},    {"1e3", 1000}, {"1,5", 1.5},     {"1.5", 1.5},
      {"- 2", -2},     {"0012", 12}, {"-", -0.0},   {"1,5e-1", 0.15},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_DOUBLE_EQ(toDouble(text), expected) << text;
    EXPECT_FLOAT_EQ(toFloat(text), static_cast<float>(expected)) << text;
  }
  for (const std::string_view bad :
       {"1e", "1e+", "", "  ", "nan", "inf", "abc", "1.000,5", "1 5", "1e400"}) {
    EXPECT_THROW(toDouble(bad), boost::bad_lexical_cast) << bad;
  }
  EXPECT_THROW(toFloat("1e39"), boost::bad_lexical_cast);
  EXPECT_EQ(toDouble("abc", 7), 7);
  EXPECT_EQ(toFloat("abc", 7.5f), 7.5f);
  EXPECT_EQ(toDouble("2,5", 7), 2.5);
}

TEST(ConversionTest, FailuresNameSourceAndTarget) {
  try {
    toDouble("x");
    FAIL();
  } catch (const boost::bad_lexical_cast& e) {
    EXPECT_EQ(e.source_type(), typeid(std::string));
    EXPECT_EQ(e.target_type(), typeid(double));
  }
  try {
    toUInt("-1");
    FAIL();
  } catch (const boost::bad_lexical_cast& e) {
    EXPECT_EQ(e.source_type(), typeid(std::string));
    EXPECT_EQ(e.target_type(), typeid(unsigned int));
  }
  try {
    toBool("x");
    FAIL();
  } catch (const boost::bad_lexical_cast& e) {
    EXPECT_EQ(e.target_type(), typeid(bool));
  }
}

TEST(ConversionTest, ToIntegerAcceptsOnlySignAndDigits) {
  EXPECT_EQ(toInt("+12"), 12);
  EXPECT_EQ(toInt("-2147483648"), std::numeric_limits<int>::min());
  EXPECT_EQ(toLong("2147483647"), 2147483647);
  EXPECT_EQ(toLongLong("-9223372036854775808"), std::numeric_limits<long long>::min());
  EXPECT_EQ(toUInt("4294967295"), 4294967295u);
  EXPECT_EQ(toUInt("+5"), 5u);
  EXPECT_EQ(toULongLong("+18446744073709551615"), std::numeric_limits<unsigned long long>::max());

  using Convert = std::function<void(std::string_view)>;
  const std::pair<const char*, Convert> conversions[] = {
      {"toInt", [](std::string_view t) { toInt(t); }},
      {"toLong", [](std::string_view t) { toLong(t); }},
      {"toLongLong", [](std::string_view t) { toLongLong(t); }},
      {"toUInt", [](std::string_view t) { toUInt(t); }},
      {"toULongLong", [](std::string_view t) { toULongLong(t); }},
  };
  for (const auto& [name, convert] : conversions) {
    for (const std::string_view bad : {" 1", "1 ", "", "1,0", "1.0", "0x1", "+", "1e3"}) {
      EXPECT_THROW(convert(bad), boost::bad_lexical_cast) << name << " '" << bad << "'";
    }
  }
  EXPECT_THROW(toInt("2147483648"), boost::bad_lexical_cast);
  EXPECT_THROW(toLong("-2147483649"), boost::bad_lexical_cast);
  EXPECT_THROW(toLongLong("9223372036854775808"), boost::bad_lexical_cast);
  for (const std::string_view negative : {"-0", "  -3", "-1"}) {
    EXPECT_THROW(toUInt(negative), boost::bad_lexical_cast) << negative;
    EXPECT_THROW(toULongLong(negative), boost::bad_lexical_cast) << negative;
  }
  EXPECT_THROW(toUInt("4294967296"), boost::bad_lexical_cast);
  EXPECT_THROW(toULongLong("18446744073709551616"), boost::bad_lexical_cast);

  EXPECT_EQ(toInt("x", -1), -1);
  EXPECT_EQ(toLong("12", -1), 12);
  EXPECT_EQ(toLongLong("", 5), 5);
  EXPECT_EQ(toUInt("-3", 9u), 9u);
  EXPECT_EQ(toULongLong("7", 9u), 7u);
}

TEST(ConversionTest, ParseFloatIsStrict) {
  EXPECT_DOUBLE_EQ(parseFloat<double>("-1.25"), -1.25);
  EXPECT_FLOAT_EQ(parseFloat<float>("+2.5e1"), 25.0f);
  for (const std::string_view bad : {"", ".5", " 1", "1 ", "1,5", "x"}) {
    EXPECT_THROW(parseFloat<double>(bad), boost::bad_lexical_cast) << bad;
    EXPECT_THROW(parseFloat<float>(bad), boost::bad_lexical_cast) << bad;
  }
}

}  // namespace
}  // namespace vopa::util
