/*
 * Checks a path type that keeps Windows syntax on a Linux file system and turns forward slashes
 * into backslashes as text comes in. The first tests work on text alone: joining, splitting,
 * cutting, extensions and the kind of root. The later ones go to the system through a scratch
 * directory, the current directory, /proc and the addresses of loaded modules, and expect failures
 * as VopaException with an exact code and message. Tests that change the current directory put it
 * back, since the whole process shares it.
 */
#include "util/FilePath.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "util/exception/VopaException.h"

namespace vopa::util {
namespace {

using exception::VopaException;

// Our paths keep Windows syntax; this is how the system's own directories come back.
std::string asFilePathText(std::string native) {
  std::replace(native.begin(), native.end(), '/', '\\');
  return native;
}

TEST(FilePathTest, ForwardSlashesBecomeBackslashes) {
  EXPECT_EQ(FilePath("a/b\\e/").string(), "a\\b\\e\\");
  EXPECT_EQ(FilePath(std::string("x/y")), "x\\y");
  // A null pointer counts as empty text, here and in assign below.
  EXPECT_EQ(FilePath(static_cast<const char*>(nullptr)).string(), "");
  FilePath path;
  path = "c/d";
  EXPECT_EQ(path, "c\\d");
  path.assign(static_cast<const char*>(nullptr));
  EXPECT_EQ(path, "");
  path += "e/f";
  path += '/';
  EXPECT_EQ(path, "e\\f\\");
  EXPECT_STREQ(path.c_str(), "e\\f\\");
}

struct JoinCase {
  const char* left;
  const char* right;
  const char* joined;
};

TEST(FilePathJoinTest, InsertsOneSeparatorAtMost) {
  // A separator goes in when neither side has one, but two that are there both stay: "D:\dir\" and
  // "\file" give a double backslash. A right side that starts at the root does not replace the
  // left one, unlike in std::filesystem::path. An empty side adds nothing.
  const JoinCase cases[] = {{"D:\\dir", "file", "D:\\dir\\file"},
                            {"D:\\dir\\", "\\file", "D:\\dir\\\\file"},
                            {"D:\\dir\\", "file", "D:\\dir\\file"},
                            {"D:\\dir", "\\file", "D:\\dir\\file"},
                            {"", "x", "x"},
                            {"x", "", "x"},
                            {"a", "b/c", "a\\b\\c"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(&c - cases));
    const FilePath left(c.left);
    EXPECT_EQ((left / c.right).string(), c.joined);
    EXPECT_EQ((left / FilePath(c.right)).string(), c.joined);
    EXPECT_EQ((left / std::string(c.right)).string(), c.joined);
  }
}

TEST(FilePathTest, PlusAppendsWithoutSeparator) {
  EXPECT_EQ(FilePath("dir") + "x", "dirx");
  EXPECT_EQ(FilePath("dir") + FilePath("x"), "dirx");
  EXPECT_EQ(FilePath("dir") + std::string("x/"), "dirx\\");
  EXPECT_EQ(FilePath("dir") + '_', "dir_");
}

TEST(FilePathTest, ComparesBytesExactly) {
  // Case counts, in the drive letter too. Slashes are already converted, so "D:/Dir" equals
  // "D:\Dir".
  EXPECT_NE(FilePath("D:\\Dir"), FilePath("D:\\dir"));
  EXPECT_NE(FilePath("D:\\Dir"), "d:\\Dir");
  EXPECT_EQ(FilePath("D:/Dir"), std::string("D:\\Dir"));
  std::ostringstream out;
  out << FilePath("a/b");
  EXPECT_EQ(out.str(), "a\\b");
}

struct SplitCase {
  const char* path;
  const char* directory;
  const char* stem;
  const char* extension;
};

TEST(FilePathSplitTest, SplitsDirectoryStemAndExtension) {
  // The directory loses its trailing separator unless it is a root such as "D:\". A path ending in
  // a separator has the stem ".", except a bare root, whose stem is empty. The extension starts at
  // the last dot of the last component, so "dir.x\a" has none and ".profile" is all extension, but
  // ".." is a stem.
  const SplitCase cases[] = {{"D:\\dir\\file.txt", "D:\\dir", "file", ".txt"},
                             {"D:\\file.txt", "D:\\", "file", ".txt"},
                             {"D:\\dir\\", "D:\\dir", ".", ""},
                             {"D:\\", "D:\\", "", ""},
                             {"x.y.z", "", "x.y", ".z"},
                             {"..", "", "..", ""},
                             {"file", "", "file", ""},
                             {".profile", "", "", ".profile"},
                             {"dir.x\\a", "dir.x", "a", ""},
                             {"\\file", "\\", "file", ""},
                             {"D:file.c", "D:", "file", ".c"},
                             {"\\\\server\\share\\f.pdf", "\\\\server\\share", "f", ".pdf"},
                             {"", "", "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(&c - cases));
    const FilePath path(c.path);
    // Filled beforehand so that an output which split leaves untouched is noticed.
    FilePath directory("old"), stem("old"), extension("old");
    path.split(directory, stem, extension);
    EXPECT_EQ(directory.string(), c.directory);
    EXPECT_EQ(stem.string(), c.stem);
    EXPECT_EQ(extension.string(), c.extension);
    EXPECT_EQ(path.stem().string(), c.stem);
    EXPECT_EQ(path.extension().string(), c.extension);
    EXPECT_EQ(path.filename().string(), std::string(c.stem) + c.extension);
  }
}

TEST(FilePathTest, BuildsPdfNameFromTicket) {
  FilePath directory, stem, extension;
  FilePath("D:\\out\\druck.pdf").split(directory, stem, extension);
  FilePath result = directory;
  // Assignments group from the right: stem first becomes "druck_T.pdf", then it is joined to the
  // directory.
  result /= stem += std::string("_T") + extension.string();
  EXPECT_EQ(result, "D:\\out\\druck_T.pdf");
}

struct RemoveCase {
  const char* path;
  const char* parent;
};

TEST(FilePathRemoveFileNameTest, CutsTheLastComponent) {
  // The share is the root of a network path: cutting the file leaves the separator after the
  // share, where split drops it, and the share itself is not cut. For "D:x" the colon goes as
  // well.
  const RemoveCase cases[] = {{"D:\\dir\\file.txt", "D:\\dir"},
                              {"D:\\file.txt", "D:\\"},
                              {"D:\\dir\\", "D:\\dir"},
                              {"\\\\server\\share\\file", "\\\\server\\share\\"},
                              {"\\\\server\\share", "\\\\server\\share"},
                              {"file.txt", ""},
                              {"\\file", "\\"},
                              {"", ""},
                              {"a\\b", "a"},
                              {"D:x", "D"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(&c - cases));
    FilePath path(c.path);
    // parentPath must leave path as it is, or the removeFileName after it would cut a second
    // component.
    EXPECT_EQ(path.parentPath().string(), c.parent);
    EXPECT_EQ(path.removeFileName().string(), c.parent);
  }
}

struct ExtensionCase {
  const char* path;
  const char* newExtension;
  const char* result;
  std::ptrdiff_t position;  // of the original path's extension
};

TEST(FilePathReplaceExtensionTest, ReplacesOrAppends) {
  // The dot is supplied when the new extension lacks it, and an empty one just removes the old.
  // ".." has no extension, so ".x" is appended to "d\.." and three dots stand in a row.
  const ExtensionCase cases[] = {{"a.txt", "pdf", "a.pdf", 1},
                                 {"a", ".pdf", "a.pdf", -1},
                                 {"dir.x\\a", "pdf", "dir.x\\a.pdf", -1},
                                 {"a.txt", "", "a", 1},
                                 {"d\\..", "x", "d\\...x", -1},
                                 {".profile", "x", ".x", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(&c - cases));
    FilePath path(c.path);
    EXPECT_EQ(path.extensionPosition(), c.position);
    EXPECT_EQ(path.replaceExtension(c.newExtension).string(), c.result);
  }
}

struct KindCase {
  const char* path;
  PathKind kind;
};

TEST(FilePathKindTest, ClassifiesTheRoot) {
  // Absolute needs a letter, a colon and a separator, or two backslashes with a name behind them.
  // "D:x" depends on the current directory of the drive and "\x" on the current drive, so both are
  // relative. The byte 0xC4 is no drive letter.
  const KindCase cases[] = {{"\\\\?\\D:\\x", PathKind::EXTENDED_OR_DEVICE},
                            {"\\\\.\\COM1", PathKind::EXTENDED_OR_DEVICE},
                            {"\\\\server\\s", PathKind::UNC},
                            {"D:\\", PathKind::DRIVE_ABSOLUTE},
                            {"z:/x", PathKind::DRIVE_ABSOLUTE},
                            {"D:", PathKind::RELATIVE},
                            {"D:x", PathKind::RELATIVE},
                            {"x", PathKind::RELATIVE},
                            {"\\x", PathKind::RELATIVE},
                            {"\\\\", PathKind::RELATIVE},
                            {"1:\\x", PathKind::RELATIVE},
                            {"\xc4:\\x", PathKind::RELATIVE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(&c - cases));
    const FilePath path(c.path);
    EXPECT_EQ(path.pathKind(), c.kind);
    EXPECT_EQ(path.isAbsolute(), c.kind != PathKind::RELATIVE);
  }
}

TEST(FilePathTest, LibraryFileNameAddsDll) { EXPECT_EQ(libraryFileName("abc"), "abc.dll"); }

// A scratch directory of the test's own, removed afterwards.
class FileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's in place, so the name has to be a writable array.
    char name[] = "/tmp/filepath_test_XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    dir_ = name;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  FilePath path(const std::string& relative) const { return FilePath(dir_ + "/" + relative); }

  std::string dir_;
};

TEST_F(FileSystemTest, StatusOfFilesDirectoriesAndMissingPaths) {
  std::ofstream(dir_ + "/file.txt") << "x";
  EXPECT_EQ(getFileStatus(path("file.txt")), FileStatus::REGULAR_FILE);
  EXPECT_EQ(getFileStatus(FilePath(dir_)), FileStatus::DIRECTORY);
  EXPECT_EQ(getFileStatus(path("missing.txt")), FileStatus::NOT_FOUND);
  EXPECT_EQ(getFileStatus(path("missing\\deeper\\x")), FileStatus::NOT_FOUND);
  // A name below a regular file, and one of 300 characters where Linux allows 255, fail with other
  // system errors than a missing file, yet also count as not found.
  EXPECT_EQ(getFileStatus(path("file.txt\\below")), FileStatus::NOT_FOUND);
  EXPECT_EQ(getFileStatus(path(std::string(300, 'n'))), FileStatus::NOT_FOUND);
  EXPECT_TRUE(fileExists(path("file.txt")));
  EXPECT_FALSE(fileExists(path("missing.txt")));
}

TEST_F(FileSystemTest, LongPathsGiveTheSameAnswers) {
  // Each step adds 41 characters until the path exceeds 400, well over the classic Windows limit
  // of 260, while the single names stay short enough for the system.
  std::string deep = dir_;
  while (deep.size() <= 400) deep += "/" + std::string(40, 'd');
  std::filesystem::create_directories(deep);
  std::ofstream(deep + "/file.txt") << "x";
  ASSERT_GT(FilePath(deep).string().size(), 260u);
  EXPECT_EQ(getFileStatus(FilePath(deep)), FileStatus::DIRECTORY);
  EXPECT_EQ(getFileStatus(FilePath(deep + "/file.txt")), FileStatus::REGULAR_FILE);
  EXPECT_EQ(getFileStatus(FilePath(deep + "/missing")), FileStatus::NOT_FOUND);
}

TEST_F(FileSystemTest, UnreadableAttributesThrow) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every directory";
  std::filesystem::create_directory(dir_ + "/closed");
  // Without search permission on the directory, the attributes of a name in it cannot be read,
  // which must not pass for not found. The message carries 5, not Linux's errno 13.
  std::filesystem::permissions(dir_ + "/closed", std::filesystem::perms::none);
  const FilePath inside = path("closed/file");
  try {
    getFileStatus(inside);
    FAIL() << "no exception";
  } catch (const VopaException& e) {
    EXPECT_EQ(e.getErrorCode(), 610001053);
    EXPECT_EQ(e.getMessage(), "Die Dateiattribute von " + inside.string() +
                                  " konnten nicht gelesen werden, Systemfehlercode 5");
  }
  // TearDown has to open the directory to delete it.
  std::filesystem::permissions(dir_ + "/closed", std::filesystem::perms::owner_all);
}

TEST_F(FileSystemTest, SymlinkLoopThrows) {
  // The link names itself, so following it never reaches a file. The system reports a loop, which
  // must not pass for a missing path.
  std::filesystem::create_symlink(dir_ + "/loop", dir_ + "/loop");
  const FilePath loop = path("loop");
  try {
    getFileStatus(loop);
    FAIL() << "no exception";
  } catch (const VopaException& e) {
    EXPECT_EQ(e.getErrorCode(), 610001053);
    EXPECT_EQ(e.getMessage(), "Die Dateiattribute von " + loop.string() +
                                  " konnten nicht gelesen werden, Systemfehlercode 1921");
  }
}

TEST_F(FileSystemTest, CanonicalResolvesDotsAgainstTheCurrentDirectory) {
  const std::string before = std::filesystem::current_path();
  std::filesystem::current_path(dir_);
  // Asked from the system, not taken from dir_, because /tmp may itself be a link.
  const std::string cwd = asFilePathText(std::filesystem::current_path());
  EXPECT_EQ(getCurrentDirectory().string(), cwd);
  EXPECT_EQ(FilePath(SpecialDirectory::CURRENT_DIRECTORY).string(), cwd);
  EXPECT_EQ(FilePath::canonical(FilePath()).string(), cwd);
  // a and b do not exist: the dots are resolved on the text alone. In the check after this one the
  // second .. stops at the root, and the final separator stays.
  EXPECT_EQ(FilePath::canonical(FilePath("a\\.\\b\\..\\c")).string(), cwd + "\\a\\c");
  EXPECT_EQ(FilePath::canonical(FilePath("\\x\\..\\..\\y\\")).string(), "\\y\\");
  // TearDown deletes the scratch directory, and later tests need a current directory that exists.
  std::filesystem::current_path(before);
}

TEST_F(FileSystemTest, RemovedCurrentDirectoryCannotBeNamed) {
  const std::string before = std::filesystem::current_path();
  std::filesystem::create_directory(dir_ + "/gone");
  std::filesystem::current_path(dir_ + "/gone");
  // Linux lets a process's current directory be removed; asking for its name then fails.
  std::filesystem::remove(dir_ + "/gone");
  try {
    getCurrentDirectory();
    // FAIL would return here and skip restoring the current directory below.
    ADD_FAILURE() << "no exception";
  } catch (const VopaException& e) {
    EXPECT_EQ(e.getErrorCode(), 610001014);
    EXPECT_STREQ(e.what(),
                 "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln, Systemfehlercode 2");
  }
  std::filesystem::current_path(before);
}

TEST(FilePathSystemTest, CanonicalRefusesWhatCannotBeAPath) {
  // The length 3 keeps the zero byte in the string, and the 55 below does the same for the
  // expected message; without them both would end at the zero.
  const FilePath withZero(std::string("a\0b", 3));
  try {
    FilePath::canonical(withZero);
    FAIL() << "no exception";
  } catch (const VopaException& e) {
    EXPECT_EQ(e.getErrorCode(), 610001053);
    EXPECT_EQ(e.getMessage(), std::string("Der Dateipfad von \"a\0b\" konnte nicht kanonisiert "
                                          "werden",
                                          55));
  }
}

TEST(FilePathSystemTest, TempDirectoryEndsWithSeparator) {
  const std::string temp = getTempDirectory().string();
  ASSERT_FALSE(temp.empty());
  EXPECT_EQ(temp.back(), '\\');
  EXPECT_EQ(FilePath(SpecialDirectory::TEMP_DIRECTORY).string(), temp);
  EXPECT_EQ(getFileStatus(FilePath(temp)), FileStatus::DIRECTORY);
  EXPECT_EQ(FilePath(static_cast<SpecialDirectory>(7)).string(), "");
}

TEST(FilePathSystemTest, WidePathsCarryTheExtendedPrefix) {
  const std::u16string wide = FilePath::toWidePath(FilePath("\\t\xc3\xa4st\\..\\f\xc3\xbc"));
  EXPECT_EQ(wide, u"\\\\?\\\\f\u00fc");
  EXPECT_EQ(fromWidePath(wide.c_str()), "\\\\?\\\\f\xc3\xbc");
  EXPECT_EQ(fromWidePath(nullptr), "");
}

TEST(FilePathSystemTest, ConversionFailuresThrow) {
  // The byte 0xFF occurs in no valid UTF-8 text.
  const FilePath invalid("\\bad\xff");
  try {
    FilePath::toWidePath(invalid);
    FAIL() << "no exception";
  } catch (const VopaException& e) {
    EXPECT_EQ(e.getErrorCode(), 610001001);
    EXPECT_EQ(e.getMessage(),
              "Fehler bei der Pfadkonvertierung von \\bad\xff nach UTF-16, Systemfehlercode 1113");
  }
  // 0xD800 opens a surrogate pair that b does not complete. The closing 0 marks the end, as no
  // length is passed.
  const char16_t unpaired[] = {u'a', 0xD800, u'b', 0};
  try {
    fromWidePath(unpaired);
    FAIL() << "no exception";
  } catch (const VopaException& e) {
    EXPECT_EQ(e.getErrorCode(), 610001014);
    EXPECT_EQ(e.getMessage(),
              "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind");
  }
}

TEST(FilePathSystemTest, ModulePathsNameTheRunningExecutable) {
  const std::string executable =
      asFilePathText(std::filesystem::read_symlink("/proc/self/exe").string());
  EXPECT_EQ(getExecutablePath().string(), executable);
  // The library is linked statically into the test, so "this library" is the executable.
  EXPECT_EQ(getModulePath(nullptr).string(), executable);
  // Static storage lies in the executable's image; an object on the stack would belong to no
  // module.
  static const int local = 0;
  EXPECT_EQ(getModulePath(&local).string(), executable);
  EXPECT_EQ(getModuleDirectory(nullptr).string(), FilePath(executable).parentPath().string());
}

TEST(FilePathSystemTest, ModuleOfASharedLibrary) {
  // abort lives in the C library, so this needs libc to be linked dynamically.
  const FilePath module = getModulePath(reinterpret_cast<const void*>(&std::abort));
  EXPECT_NE(module.string().find("libc"), std::string::npos) << module;
  EXPECT_EQ(getFileStatus(module), FileStatus::REGULAR_FILE);
}

TEST(FilePathSystemTest, AddressOutsideEveryModuleGivesTheEmptyPath) {
  // Linux normally keeps the first page unmapped, so no module contains address 16.
  EXPECT_EQ(getModulePath(reinterpret_cast<const void*>(16)).string(), "");
}

}  // namespace
}  // namespace vopa::util
