#include "util/CharInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace vopa::util {
namespace {

TEST(CharInfoTest, HoldsTheListedRepertoire) {
  int held = 0;
  int permitted = 0;
  int upperMapped = 0;
  int lowerMapped = 0;
  for (std::uint32_t c = 0; c < 0xFFFF; ++c) {
    const CharInfo& info = lookupCharInfo(static_cast<std::uint16_t>(c));
    if (info.codePoint != c) {
      EXPECT_EQ(info.codePoint, 0xFFFF) << c;
      EXPECT_EQ(info.category, kNoCategory) << c;
      continue;
    }
    ++held;
    permitted += info.permitted;
    upperMapped += info.category == kUppercaseLetter && info.caseMapping != 0;
    lowerMapped += info.category == kLowercaseLetter && info.caseMapping != 0;
  }
  EXPECT_EQ(held, 781);
  EXPECT_EQ(permitted, 186);
  EXPECT_EQ(upperMapped, 230);
  EXPECT_EQ(lowerMapped, 234);
}

TEST(CharInfoTest, RowsCarryCaseLatin9AndPermission) {
  struct Case {
    std::uint16_t codePoint;
    std::int32_t category;
    std::uint16_t caseMapping;
    std::uint16_t latin9;
    std::uint8_t permitted;
  };
  const Case cases[] = {
      {0x0041, kUppercaseLetter, 0x0061, 0x41, 1},
      {0x00E4, kLowercaseLetter, 0x00C4, 0xE4, 1},
      {0x00A0, kSpaceSeparator, 0, 0xA0, 0},
      {0x0009, kControl, 0, 0x09, 0},
      {0x0160, kUppercaseLetter, 0x0161, 0xA6, 1},
      {0x0141, kUppercaseLetter, 0x0142, 0, 0},
      {0x1E9E, kUppercaseLetter, 0x00DF, 0, 0},
      {0x20AC, kCurrencySymbol, 0, 0xA4, 1},
      {0x2265, kMathSymbol, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const CharInfo& info = lookupCharInfo(c.codePoint);
    EXPECT_EQ(info.codePoint, c.codePoint);
    EXPECT_EQ(info.category, c.category) << c.codePoint;
    EXPECT_EQ(info.caseMapping, c.caseMapping) << c.codePoint;
    EXPECT_EQ(info.latin9, c.latin9) << c.codePoint;
    EXPECT_EQ(info.permitted, c.permitted) << c.codePoint;
  }
  const auto& a = lookupCharInfo(0x00C4).decomposition;
  EXPECT_EQ(std::string(a.begin(), a.begin() + 3), "A\xCC\x88");
}

TEST(CharInfoTest, DumpListsRowIndexesUpToTheEuroSign) {
  testing::internal::CaptureStdout();
  dumpCharIndex();
  const std::string dump = testing::internal::GetCapturedStdout();
  const std::string first16 =
      "0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff, "
      "0xffff, 0x0009, 0x000a, 0xffff, 0xffff, 0x000d, 0xffff, 0xffff, \n";
  EXPECT_EQ(dump.substr(0, first16.size()), first16);
  EXPECT_EQ(dump.size(), (0x20ACu + 1) * 8 + (0x20ACu + 1) / 16);  // one value per code point
  const std::size_t atU0212 = 0x212 * 8 + 0x212 / 16;              // the first row found by search
  EXPECT_EQ(dump.substr(atU0212, 8), "0x0200, ");
}

}  // namespace
}  // namespace vopa::util
