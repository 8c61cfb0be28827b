/*
 * Exercises three free functions through tables and repeated draws: mapping a receiver to its
 * Land, drawing a random three-character text, and computing the decoded length of Base64 input.
 * The mapping changes its arguments and the transfer header together, so its test compares both
 * sides after every call; the other two only return a value.
 */
#include "comp/vopaixu2/print/FreeOperations.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "comp/vopaixu2/frame/ResultCodes.h"
#include "tests/comp/vopaixu2/support/PipelineFixture.h"

namespace vopa::ixu2 {
namespace {

using testing::PipelineFixture;

// Input value and kind, the expected code, and what the two in-out arguments and the header hold
// afterwards.
struct EmpfaengerLandCase {
  std::string wert;
  std::string id;
  ResultCode code;
  std::string wertAfter;
  std::string idAfter;
  // The header as it is left; "-" for untouched.
  std::string headerWert;
  std::string headerId;
};

TEST(MapEmpfaengerToLand, AddressesTheHeaderToTheLandOfTheReceiver) {
  // Only kind "F" is translated, by the first two digits: 2207 and a bare 22 both give HH. The
  // kind " F" with a leading blank is not "F", so its value stays 2207 while the kind still
  // becomes L.
  const EmpfaengerLandCase cases[] = {
      {"2207", "F", kVopaOk, "HH", "L", "HH", "L"},
      {"1113", "F", kVopaOk, "BE", "L", "BE", "L"},
      {"22", "F", kVopaOk, "HH", "L", "HH", "L"},
      // No state has the number 2 or 0: value and kind are emptied, the header stays.
      {"2", "F", kVopaGlobalBufaNrUnbekannt, "", "", "-", "-"},
      {"XX07", "F", kVopaGlobalBufaNrUnbekannt, "", "", "-", "-"},
      {"", "F", kVopaGlobalBufaNrUnbekannt, "", "", "-", "-"},
      {"0007", "F", kVopaGlobalBufaNrUnbekannt, "", "", "-", "-"},
      // Any other kind keeps its value, unknown or not.
      {"HH", "L", kVopaOk, "HH", "L", "HH", "L"},
      {"2207", " F", kVopaOk, "2207", "L", "2207", "L"},
      {"OP", "O", kVopaOk, "OP", "L", "OP", "L"},
      {"", "", kVopaOk, "", "L", "", "L"},
  };
  for (const auto& c : cases) {
    PipelineFixture f;
    // Marks both header fields, so the failing rows can show that the header was not written.
    f.flags().header.setEmpfaenger("-");
    f.flags().header.setEmpfaengerId("-");
    std::string wert = c.wert;
    std::string id = c.id;
    EXPECT_EQ(mapEmpfaengerToLand(f.transfer, wert, id, f.defdaten), c.code)
        << c.id << "/" << c.wert;
    EXPECT_EQ(wert, c.wertAfter) << c.id << "/" << c.wert;
    EXPECT_EQ(id, c.idAfter) << c.id << "/" << c.wert;
    EXPECT_EQ(f.flags().header.getEmpfaenger(), c.headerWert) << c.id << "/" << c.wert;
    EXPECT_EQ(f.flags().header.getEmpfaengerId(), c.headerId) << c.id << "/" << c.wert;
  }
}

TEST(RandomText3, IsThreeCharactersWithoutAnExcludedText) {
  // Leaves only "1" and "2" of the alphabet, and no "12".
  std::set<std::string> excluded = {"12"};
  for (const char c : std::string("3456789ABCDEFGHIJKLMNPQRSTUVWXYZ")) excluded.insert({c});
  for (int i = 0; i < 50; ++i) {
    const std::string text = randomText3(excluded);
    ASSERT_EQ(text.size(), 3u);
    // An excluded text may not appear anywhere inside the result. Of the eight texts made of 1 and
    // 2, the ban on "12" leaves these four.
    EXPECT_TRUE(text == "111" || text == "211" || text == "221" || text == "222") << text;
  }
  for (int i = 0; i < 50; ++i) {
    const std::string text = randomText3({});
    ASSERT_EQ(text.size(), 3u);
    EXPECT_EQ(text.find_first_not_of("123456789ABCDEFGHIJKLMNPQRSTUVWXYZ"), std::string::npos)
        << text;
  }
}

struct Base64LengthCase {
  const char* bytes;
  std::size_t length;
  std::uint64_t expected;
};

TEST(Base64DecodedLength, CountsThreeBytesPerFourAlphabetCharacters) {
  // Padding, white space and bytes outside the alphabet are skipped, and the rest is rounded down:
  // QUJDRA== has six characters, 6 * 3 / 4 = 4. A null pointer gives 0 even with a length of 8.
  const Base64LengthCase cases[] = {
      {"", 0, 0},
      {nullptr, 8, 0},
      {"QUJD", 0, 0},
      {"QUJD", 4, 3},
      {"QUJDRA==", 8, 4},
      {"QUJDREVGR0g=", 12, 8},
      {"QUJD\r\nRA==\r\n", 12, 4},
      {"QU JD\t", 6, 3},
      {"QQ==", 4, 1},
      {"Q", 1, 0},
      {"+/+/", 4, 3},
      {"====", 4, 0},
      {"\xc3\xa4QUJD", 6, 3},
      // Only the given length counts.
      {"QUJDRA==", 4, 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(base64DecodedLength(c.bytes, c.length), c.expected)
        << (c.bytes == nullptr ? "null" : c.bytes) << " " << c.length;
  }
}

}  // namespace
}  // namespace vopa::ixu2
