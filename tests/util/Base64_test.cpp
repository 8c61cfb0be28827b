#include "util/Base64.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace vopa::util {
namespace {

struct Rfc4648Case {
  const char* plain;
  const char* encoded;
};

// The test vectors of RFC 4648, section 10.
TEST(Base64VectorTest, EncodesAndDecodesEveryForm) {
  const Rfc4648Case cases[] = {{"", ""},
                               {"f", "Zg=="},
                               {"fo", "Zm8="},
                               {"foo", "Zm9v"},
                               {"foob", "Zm9vYg=="},
                               {"fooba", "Zm9vYmE="},
                               {"foobar", "Zm9vYmFy"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(&c - cases));
    const std::string plain = c.plain;
    const std::string encoded = c.encoded;
    EXPECT_EQ(base64Encode(plain, 0), encoded);
    EXPECT_EQ(base64EncodedLength(plain.size(), 0), encoded.size());

    EXPECT_EQ(base64Decode(encoded), plain);
    std::string appended = "pre";
    EXPECT_TRUE(base64Decode(encoded, appended));
    EXPECT_EQ(appended, "pre" + plain);

    std::vector<std::uint8_t> raw(base64DecodedLength(encoded.size()) + 1);
    const auto count = base64Decode(raw.data(), encoded.data(), encoded.size());
    EXPECT_EQ(std::string(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(count)), plain);
  }
}

TEST(Base64Test, EncodesEveryByteValue) {
  std::string all;
  for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
  EXPECT_EQ(base64Decode(base64Encode(all, 0)), all);
  EXPECT_EQ(base64Encode("\xff\xfe", 0), "//4=");
  EXPECT_EQ(base64Encode("\xfb\xef", 0), "++8=");
}

struct LineCase {
  const char* plain;
  int lineLength;
  const char* encoded;
};

TEST(Base64LineTest, BreaksAfterEveryFullLine) {
  const LineCase cases[] = {{"abc", 4, "YWJj\r\n"},
                            {"abcd", 4, "YWJj\r\nZA==\r\n"},
                            {"abcd", 6, "YWJjZA\r\n=="},
                            {"abc", 5, "YWJj"},
                            {"abc", -4, "YWJj"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(&c - cases));
    const std::string plain = c.plain;
    const std::string expected = c.encoded;
    EXPECT_EQ(base64Encode(plain, c.lineLength), expected);
    EXPECT_EQ(base64EncodedLength(plain.size(), c.lineLength), expected.size());
    EXPECT_EQ(base64Decode(expected), plain);
  }
}

TEST(Base64Test, BufferFormCountsCharactersWithoutBreaks) {
  char buffer[6];
  EXPECT_EQ(base64Encode(buffer, "abc", 3, 4), 4u);
  EXPECT_EQ(std::string(buffer, 6), "YWJj\r\n");
  std::string output = "old content";
  EXPECT_EQ(base64Encode("abc", output, 4), 4u);
  EXPECT_EQ(output, "YWJj\r\n");
}

TEST(Base64Test, NullPointersAreRefused) {
  char out[8];
  std::uint8_t bytes[8];
  EXPECT_THROW(base64Encode(nullptr, "a", 1, 0), std::runtime_error);
  EXPECT_THROW(base64Encode(out, nullptr, 1, 0), std::runtime_error);
  EXPECT_THROW(base64Decode(nullptr, "YQ==", 4), std::runtime_error);
  try {
    base64Decode(bytes, nullptr, 4);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Invalid parameter");
  }
}

TEST(Base64Test, SkipsLineBreaksWhileDecoding) {
  EXPECT_EQ(base64Decode("YW\r\nJj"), "abc");
  EXPECT_EQ(base64Decode("\nY\rW\r\nJ\nj\n"), "abc");
  std::uint8_t bytes[3];
  EXPECT_EQ(base64Decode(bytes, "YW\r\nJj", 6), 3u);
}

struct BadSizeCase {
  const char* encoded;
};

// A blank is a character like any other and counts towards the length.
TEST(Base64BadSizeTest, EveryDecoderRefusesTheLength) {
  const BadSizeCase cases[] = {{"YWJ"}, {"YW Jj"}, {"Y"}, {"YWJjZ\r\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(&c - cases));
    const std::string encoded = c.encoded;
    const char* message = "Invalid source, size is not a multiple of 4";
    std::string output;
    std::vector<std::uint8_t> raw(encoded.size() + 3);
    try {
      base64Decode(encoded, output);
      FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), message);
    }
    EXPECT_THROW(base64Decode(encoded), std::runtime_error);
    EXPECT_THROW(base64Decode(raw.data(), encoded.data(), encoded.size()), std::runtime_error);
  }
}

TEST(Base64Test, DecodedLengthRequiresGroupsOfFour) {
  EXPECT_EQ(base64DecodedLength(8), 6u);
  EXPECT_EQ(base64DecodedLength(0), 0u);
  EXPECT_THROW(base64DecodedLength(5), std::runtime_error);
}

TEST(Base64Test, BytesOfCompleteGroupsStayWhenTheLengthIsBad) {
  std::string output;
  EXPECT_THROW(base64Decode("YWJjZ", output), std::runtime_error);
  EXPECT_EQ(output, "abc");
}

// Characters outside the alphabet (blank, tab, bytes above 127) and "=" anywhere but at
// the end of the data.
TEST(Base64InvalidTest, EveryDecoderRefusesAndProducesNothing) {
  const char* const cases[] = {"YW Jj Jj", "YWJj\tWJj", "YW\x80j", "YW\xffj", "YQ==YWJj", "Y===",
                               "====",     "YQ=j",      "=WJj",    "YWJ-",    "YWJ_"};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(&c - cases));
    const std::string encoded = c;
    std::string output = "kept";
    EXPECT_FALSE(base64Decode(encoded, output));
    EXPECT_EQ(output, "kept");
    EXPECT_THROW(base64Decode(encoded), std::runtime_error);
    std::vector<std::uint8_t> raw(encoded.size());
    EXPECT_THROW(base64Decode(raw.data(), encoded.data(), encoded.size()), std::runtime_error);
  }
}

}  // namespace
}  // namespace vopa::util
