#include "host/print2/PdfTargets.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace vopa::print2 {
namespace {

namespace fs = std::filesystem;

// A folder of the test's own as the working folder, left again with the object.
class InOwnFolder final {
 public:
  explicit InOwnFolder(const std::string& name)
      : before_(fs::current_path()),
        path_(fs::temp_directory_path() /
              ("lm-targets-" + std::to_string(::getpid()) + "-" + name)) {
    fs::remove_all(path_);
    fs::create_directories(path_ / "o" / "sub");
    fs::current_path(path_);
  }
  ~InOwnFolder() {
    fs::current_path(before_);
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  InOwnFolder(const InOwnFolder&) = delete;
  InOwnFolder& operator=(const InOwnFolder&) = delete;

 private:
  fs::path before_;
  fs::path path_;
};

// The file of each PDF name as the plug-in hands it over: a name of one level in the folder,
// or refused; the path is the one the engine writes and the host names.
TEST(PdfTargets, PlacesEachNameInTheFolderOrRefusesIt) {
  const InOwnFolder folder("places");
  const struct {
    const char* folder;
    const char* name;
    const char* path;
    bool refused;
  } rows[] = {
      {"o", "T-1", "o/T-1.pdf", false},
      {"o", "o/x.pdf", "o/x.pdf", false},
      {"o/", "o/x.PDF", "o/x.PDF", false},
      {"", "x", "x.pdf", false},
      {".", "./x.pdf", "./x.pdf", false},
      // As the plug-in splits a pattern: the same folder spelt otherwise.
      {"o/./sub", "o\\.\\sub\\x.pdf", "o/./sub/x.pdf", false},
      {"o", "o/sub/../x.pdf", "o/sub/../x.pdf", false},
      {"o", "o/..\\..\\up.pdf", "o/../../up.pdf", true},
      {"o", "o/sub\\x.pdf", "o/sub/x.pdf", true},
      {"o", "..\\up", "../up.pdf", true},
      {"o", "/elsewhere/abs", "/elsewhere/abs.pdf", true},
      {"x\\y", "x\\y\\g.pdf", "x/y/g.pdf", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.folder) + " " + row.name);
    const PdfTargets targets(row.folder);
    const PdfTargets::Target target = targets.of(row.name);
    EXPECT_EQ(target.path, row.path);
    EXPECT_EQ(!target.refusal.empty(), row.refused) << target.refusal;
  }
}

// The transfer itself, also through a hard link, is never a PDF's file; a link to it is, as
// the link is replaced.
TEST(PdfTargets, NeverTakesTheTransferForAPdf) {
  const InOwnFolder folder("transfer");
  std::ofstream("o/t.pdf") << "<transfer/>";
  fs::create_hard_link("o/t.pdf", "o/hard.pdf");
  fs::create_symlink("t.pdf", "o/soft.pdf");
  const PdfTargets targets("o", "o/t.pdf");
  EXPECT_EQ(targets.requestedName(""), "o/t.pdf");
  EXPECT_EQ(
      targets.of("t").refusal,
      "cannot write the PDF 'o/t.pdf': it is the transfer file 'o/t.pdf', which a print keeps");
  EXPECT_FALSE(targets.of("hard").refusal.empty());
  EXPECT_TRUE(targets.of("soft").refusal.empty());
  EXPECT_FALSE(targets.write(targets.of("hard"), {'%', 'P'}).empty());
  std::ifstream kept("o/t.pdf");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "<transfer/>");
}

// The checks ask the system only; what they find at the name stays as it was.
TEST(PdfTargets, ChecksWithoutTouchingTheName) {
  const InOwnFolder folder("checks");
  fs::create_symlink("nowhere", "o/dangling.pdf");
  fs::create_symlink("sub", "o/to-folder.pdf");
  const PdfTargets targets("o");
  EXPECT_EQ(targets.whyNotWritable(targets.of("new")), "");
  EXPECT_FALSE(fs::exists(fs::symlink_status("o/new.pdf")));
  EXPECT_EQ(targets.whyNotWritable(targets.of("dangling")),
            "cannot write the PDF 'o/dangling.pdf': a link that leads nowhere stands at its name");
  EXPECT_FALSE(targets.standsAt(targets.of("to-folder")));
  EXPECT_EQ(targets.whyNotWritable(targets.of("to-folder")), "");
  EXPECT_EQ(targets.whyNotWritable(targets.of("sub")), "");  // sub.pdf: nothing there
  fs::create_directory("o/dir.pdf");
  EXPECT_TRUE(targets.standsAt(targets.of("dir")));
  EXPECT_EQ(targets.whyNotWritable(targets.of("dir")),
            "cannot write the PDF 'o/dir.pdf': Is a directory");
  // The dangling link is refused by the write too, and stays.
  EXPECT_FALSE(targets.write(targets.of("dangling"), {'%'}).empty());
  EXPECT_EQ(fs::read_symlink("o/dangling.pdf"), "nowhere");
  // The live link is replaced; the folder it led to stays empty.
  EXPECT_EQ(targets.write(targets.of("to-folder"), {'%', 'P', 'D', 'F'}), "");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("o/to-folder.pdf")));
  EXPECT_TRUE(fs::is_empty("o/sub"));
}

// A FIFO or a socket that stands at the name when the PDF is written, after the checks, is
// neither opened nor replaced: the write answers why and the thing stays.
TEST(PdfTargets, WritesNothingWhereNoFileStands) {
  const InOwnFolder folder("standing");
  ASSERT_EQ(::mkfifo("o/fifo.pdf", 0644), 0);
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  struct sockaddr_un address {};
  address.sun_family = AF_UNIX;
  std::string("o/socket.pdf").copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(listening);
  const PdfTargets targets("o");
  const struct {
    const char* name;
    const char* reason;
    fs::file_type type;
  } rows[] = {
      {"fifo", "cannot write the PDF 'o/fifo.pdf': a FIFO stands at its name", fs::file_type::fifo},
      {"socket", "cannot write the PDF 'o/socket.pdf': a socket stands at its name",
       fs::file_type::socket},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(targets.whyNotWritable(targets.of(row.name)), row.reason);
    EXPECT_EQ(targets.write(targets.of(row.name), {'%', 'P', 'D', 'F'}), row.reason);
    EXPECT_EQ(fs::symlink_status(std::string("o/") + row.name + ".pdf").type(), row.type);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator("o"), fs::directory_iterator()), 3);
}

// Given the folder it holds, every step goes through it: a folder moved away after the check
// takes the PDF, not what stands at its path then.
TEST(PdfTargets, WritesIntoTheFolderItHolds) {
  const InOwnFolder folder("held");
  const int held = ::open("o", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  const PdfTargets targets("o", "", held);
  const PdfTargets::Target target = targets.of("x");
  EXPECT_EQ(targets.whyNotWritable(target), "");
  fs::rename("o", "moved");
  fs::create_directory_symlink("sub", "o");
  fs::create_directory("sub");
  EXPECT_EQ(targets.write(target, {'%', 'P', 'D', 'F'}), "");
  ::close(held);
  EXPECT_TRUE(fs::is_regular_file("moved/x.pdf"));
  EXPECT_TRUE(fs::is_empty("sub"));
  EXPECT_EQ(std::distance(fs::directory_iterator("moved"), fs::directory_iterator()), 2);
}

}  // namespace
}  // namespace vopa::print2
