#include "host/print2/PdfTargets.h"

#include <gtest/gtest.h>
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
        path_(fs::temp_directory_path() / ("lm-targets-" + std::to_string(::getpid()) + "-" + name)) {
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
  EXPECT_EQ(targets.of("t").refusal,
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
  EXPECT_EQ(targets.whyNotWritable(targets.of("dir")), "cannot write the PDF 'o/dir.pdf': Is a directory");
  // The dangling link is refused by the write too, and stays.
  EXPECT_FALSE(targets.write(targets.of("dangling"), {'%'}).empty());
  EXPECT_EQ(fs::read_symlink("o/dangling.pdf"), "nowhere");
  // The live link is replaced; the folder it led to stays empty.
  EXPECT_EQ(targets.write(targets.of("to-folder"), {'%', 'P', 'D', 'F'}), "");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("o/to-folder.pdf")));
  EXPECT_TRUE(fs::is_empty("o/sub"));
}

}  // namespace
}  // namespace vopa::print2
