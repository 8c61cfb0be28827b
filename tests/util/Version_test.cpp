#include "util/Version.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace vopa::util {
namespace {

struct ParseCase {
  const char* text;
  const char* printed;
};

TEST(VersionParseTest, ReadsDigitRuns) {
  const ParseCase cases[] = {{"2026, 43, 4, 4", "2026, 43, 4, 4"},
                             {"42.0.0.0", "42, 0, 0, 0"},
                             {"1.2", "1, 2, 0, 0"},
                             {"-5", "5, 0, 0, 0"},
                             {"1.2.3.4.5", "1, 2, 3, 4"},
                             {"1, 40000, 3", "1, 0, 0, 0"},
                             {"7, 70000, 8", "7, 0, 0, 0"},
                             {"32767", "32767, 0, 0, 0"},
                             {"32768.1", ""},
                             {"v1b2", "1, 2, 0, 0"},
                             {"abc", ""},
                             {"", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(&c - cases));
    EXPECT_EQ(Version(c.text).toString(), c.printed);
  }
}

TEST(VersionTest, NullTextAndDefaultAreEmpty) {
  EXPECT_EQ(Version(static_cast<const char*>(nullptr)).toString(), "");
  EXPECT_EQ(Version().toString(), "");
  EXPECT_EQ(Version(0, 0, 0, 1).toString(), "0, 0, 0, 1");
}

TEST(VersionTest, ComparesPartByPart) {
  EXPECT_GT(Version("2026, 43, 4, 4"), Version("43, 4, 4, 0"));
  EXPECT_GT(Version("1.10"), Version("1.9"));
  EXPECT_LT(Version(1, 2, 3, 4), Version(1, 2, 4, 0));
  EXPECT_EQ(Version("1.2.3.4.5"), Version("1.2.3.4"));
  EXPECT_NE(Version("1.2.3.4"), Version("1.2.3.5"));
  EXPECT_LE(Version("1.2"), Version(1, 2, 0, 0));
  EXPECT_GE(Version("1.2"), Version(1, 2, 0, 0));
  // Parts compare as signed numbers.
  EXPECT_LT(Version(-1, 0, 0, 0), Version(0, 0, 0, 0));
}

TEST(VersionTest, SettersReplaceOnePart) {
  Version version;
  version.setFirst(4);
  version.setSecond(3);
  version.setThird(2);
  version.setFourth(1);
  std::ostringstream out;
  out << version;
  EXPECT_EQ(out.str(), "4, 3, 2, 1");
}

TEST(VersionTest, FixedVersions) {
  EXPECT_EQ(getFileVersion()->toString(), "2026, 43, 4, 4");
  EXPECT_EQ(getProductVersion()->toString(), "43, 4, 4, 0");
  EXPECT_EQ(getApiVersionText(), "42.0.0.0");
}

}  // namespace
}  // namespace vopa::util
