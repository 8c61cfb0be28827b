#include "host/sim/PosixFileSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace vopa::hostsim {
namespace {

using vopa::plugin2::iface::kFileExists;
using vopa::plugin2::iface::kFileWritable;

class PosixFileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { std::remove(path_.c_str()); }
  void TearDown() override {
    ::chmod(path_.c_str(), 0644);
    std::remove(path_.c_str());
  }
  std::string path_ = ::testing::TempDir() + "fs_" + std::to_string(::getpid()) + ".pdf";
};

// The write check's create and remove are answered by asking the system: nothing is made or
// removed at the name, so a file another run puts there meanwhile stays.
TEST_F(PosixFileSystemTest, AnswersCreateAndRemoveWithoutTouchingTheName) {
  PosixFileSystem fs;
  fs.setPath(path_);
  EXPECT_EQ(fs.getPath(), path_);
  EXPECT_FALSE(fs.test(kFileExists));
  ASSERT_TRUE(fs.create());
  EXPECT_FALSE(fs.test(kFileExists));
  std::ofstream(path_) << "another run's PDF";
  EXPECT_TRUE(fs.remove());
  EXPECT_FALSE(fs.remove());
  EXPECT_TRUE(fs.test(kFileExists));
  EXPECT_TRUE(fs.test(kFileWritable));
  EXPECT_FALSE(fs.test(7));
  EXPECT_FALSE(fs.create());  // exists already
  std::ifstream kept(path_);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "another run's PDF");
}

TEST_F(PosixFileSystemTest, ReportsReadOnlyFileAsNotWritable) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
  std::ofstream(path_) << "x";
  ::chmod(path_.c_str(), 0444);
  PosixFileSystem fs;
  fs.setPath(path_);
  EXPECT_TRUE(fs.test(kFileExists));
  EXPECT_FALSE(fs.test(kFileWritable));
}

TEST_F(PosixFileSystemTest, ReadsWholeFile) {
  std::ofstream(path_, std::ios::binary) << "<?xml?>\n\0zwei";
  PosixFileSystem fs;
  std::string content = "alt";
  fs.setPath(path_ + ".fehlt");
  EXPECT_FALSE(fs.read(content));
  EXPECT_EQ(content, "alt");
  fs.setPath(path_);
  ASSERT_TRUE(fs.read(content));
  EXPECT_EQ(content, "<?xml?>\n");
}

// Paths that open but give no text: the read answers false and leaves the content as it was.
TEST(PosixFileSystem, FailedReadAnswersFalse) {
  const std::string folder = ::testing::TempDir();
  for (const std::string& path : {std::string("/proc/self/mem"), folder}) {
    SCOPED_TRACE(path);
    PosixFileSystem fs;
    fs.setPath(path);
    std::string content = "alt";
    bool answer = true;
    EXPECT_NO_THROW(answer = fs.read(content));
    EXPECT_FALSE(answer);
    EXPECT_EQ(content, "alt");
  }
}

TEST(PosixFileSystem, EmptyPathIsNothing) {
  PosixFileSystem fs;
  EXPECT_FALSE(fs.test(kFileExists));
  EXPECT_FALSE(fs.create());
  EXPECT_FALSE(fs.remove());
  std::string content = "alt";
  EXPECT_FALSE(fs.read(content));
}

}  // namespace
}  // namespace vopa::hostsim
