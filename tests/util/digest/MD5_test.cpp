/*
 * Checks the MD5 class against known digests, comparing lowercase hex text that a helper makes
 * from the 16 raw bytes. Each test builds its own object, because finalising changes the state
 * that later calls start from.
 */
#include "util/digest/MD5.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace vopa::digest {
namespace {

std::string hex(const std::uint8_t* digest) {
  std::string text;
  // Two hex digits and the terminating null that snprintf writes; %02x keeps a leading zero, so
  // byte 0x0c gives "0c".
  char pair[3];
  for (int i = 0; i < 16; ++i) {
    std::snprintf(pair, sizeof pair, "%02x", digest[i]);
    text += pair;
  }
  return text;
}

struct VectorCase {
  const char* message;
  const char* digest;
};

// The test suite of RFC 1321, appendix A.5.
constexpr VectorCase kRfc1321[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
     "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

TEST(MD5Test, OneUpdateGivesTheRfcDigest) {
  for (const auto& c : kRfc1321) {
    SCOPED_TRACE(c.message);
    const std::string message = c.message;
    MD5 md5;
    EXPECT_EQ(hex(md5.update(message.data(), 0, message.size())), c.digest);
  }
}

TEST(MD5Test, DigestOfNothingOnANewObject) {
  MD5 md5;
  EXPECT_EQ(hex(md5.digest()), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(MD5Test, UpdateStartsAtTheOffset) {
  const std::string buffer = "xabcy";
  MD5 md5;
  // Offset 1 and length 3 select "abc" from "xabcy", hence the RFC digest of "abc".
  EXPECT_EQ(hex(md5.update(buffer.data(), 1, 3)), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(MD5Test, FinalisingChainsInsteadOfResetting) {
  MD5 md5;
  // The bytes become a string before the next digest() call, so the comparison doesn't depend on
  // what the returned pointer shows later.
  const std::string first = hex(md5.digest());
  const std::string second = hex(md5.digest());
  EXPECT_NE(first, second);
  // The same history gives the same chained values.
  MD5 again;
  // Stands for the first call on md5; without it the next value would equal first, not second.
  again.digest();
  EXPECT_EQ(hex(again.digest()), second);
  EXPECT_TRUE(md5 == again);
  again.update("x", 0, 1);
  EXPECT_TRUE(md5 != again);
}

}  // namespace
}  // namespace vopa::digest
