// lindmoor-host printing against another local user: an observer who would open the new PDF
// before it is narrowed, a folder moved or linked elsewhere while the run writes, a stop under a
// deep new --out, and a FIFO, a device or a socket at a PDF's name. The races are laid out with
// strace, which holds the run at one system call while the test changes the folders or stops
// the run there.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/support/HostProcess.h"
#include "tests/e2e/support/HostRun.h"

namespace vopa::e2e {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The mode of the test's folders: other users may enter them, as they may a shared folder.
constexpr fs::perms kEnterable = fs::perms::owner_all | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read |
                                 fs::perms::others_exec;

bool isWholePdf(const fs::path& file) {
  const std::string text = readFile(file.string());
  return fs::is_regular_file(fs::symlink_status(file)) && text.rfind("%PDF-", 0) == 0 &&
         text.find("%%EOF") != std::string::npos;
}

// strace tracing `calls` into `log` ("/dev/null" for nothing) and doing `inject` at each entry
// into one of them ("delay_enter=…", "signal=…"; "" nothing).
std::vector<std::string> straceAt(const std::string& calls, const std::string& inject,
                                  const std::string& log = "/dev/null") {
  std::vector<std::string> options = {"-o", log, "-e", "trace=" + calls};
  if (!inject.empty()) options.insert(options.end(), {"-e", "inject=" + calls + ":" + inject});
  return options;
}

// The mode a traced open gave the part file it made ("…part", O_…|O_CREAT|…, 0600); -1 when
// the trace made none.
int partFileCreationMode(const std::string& trace) {
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t flags = line.find("O_CREAT");
    if (line.find(".pdf.part\"") == std::string::npos || flags == std::string::npos) continue;
    const std::size_t mode = line.find(", 0", flags);
    if (mode == std::string::npos) return -1;
    return static_cast<int>(std::stol(line.substr(mode + 2), nullptr, 8));
  }
  return -1;
}

// A reprint over a PDF others may not read makes its part file, from the first moment, with no
// bit the earlier PDF lacks: no other user's process can open it before it is narrowed and keep
// reading the new PDF. The PDF ends with the earlier one's mode.
TEST(PrintIntoTheHeldFolder, MakesThePartFileNoMoreOpenThanThePdfItReplaces) {
  if (!haveStrace()) GTEST_SKIP() << "strace is not installed";
  const std::string valid = examplePath("gueltig.xml");
  for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0604)}) {
    SCOPED_TRACE(static_cast<int>(mode));
    const TempFolder folder("mode", kEnterable);
    fs::create_directories(folder.path() / "o");
    std::ofstream(folder.path() / "o" / "t.pdf") << "%PDF-1.5\n% printed before\n";
    fs::permissions(folder.path() / "o" / "t.pdf", mode);
    const fs::path trace = folder.path() / "calls.txt";
    HostStart start;
    start.umask = "022";
    start.wrapper = straceLine(straceAt("openat,open,creat", "", trace.string()));
    const HostRun run = runHostApart(
        {"print", "--out", (folder.path() / "o").string(), "--pdf-name", "t", valid}, start);
    ASSERT_EQ(run.status, 0) << run.output << run.errors;
    const int created = partFileCreationMode(readFile(trace.string()));
    ASSERT_GE(created, 0) << readFile(trace.string());
    EXPECT_EQ(created & ~static_cast<int>(mode), 0) << std::oct << created;
    EXPECT_EQ(fs::symlink_status(folder.path() / "o" / "t.pdf").permissions(), mode);
    EXPECT_TRUE(isWholePdf(folder.path() / "o" / "t.pdf"));
  }
}

// A print stopped by SIGTERM while it writes under 70 new --out levels leaves neither its part
// file nor any level: the signal removes what the run made however deep it is. strace sends
// the signal as the run reserves the part file's size, the file made and the levels with it.
TEST(PrintIntoTheHeldFolder, AStopLeavesNothingUnderAnyNumberOfNewLevels) {
  if (!haveStrace()) GTEST_SKIP() << "strace is not installed";
  const struct rlimit noCore = {0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  const std::string valid = examplePath("gueltig.xml");
  const TempFolder folder("deep", kEnterable);
  fs::path out = folder.path() / "new";
  for (int level = 1; level < 70; ++level) out /= "l";
  const fs::path trace = folder.path() / "calls.txt";
  const pid_t tracer = startHost({"print", "--out", out.string(), valid},
                                 strace(straceAt("fallocate", "signal=SIGTERM", trace.string())));
  ASSERT_GT(tracer, 0);
  const int status = waitFor(tracer);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  EXPECT_THAT(readFile(trace.string()), HasSubstr("fallocate("));
  fs::remove(trace);
  EXPECT_THAT(entriesBelow(folder.path()), ::testing::IsEmpty());
}

// The --out folder moved or its path led elsewhere while the run writes: the PDF goes into the
// folder the run checked and holds, or nowhere, and no part file stays. strace holds the run at
// `heldCall` (after it holds the folder) while the test makes the swap.
struct SwapRow {
  const char* name;
  const char* out;  // below the test's folder
  bool outThere;    // else the run makes it
  std::string calls;
  std::vector<long> heldCall;
  std::function<void(const fs::path&)> swap;
  std::vector<std::string> after;  // below the test's folder
  const char* pdf;                 // where the PDF is, below the test's folder
};

TEST(PrintIntoTheHeldFolder, WritesIntoTheFolderItCheckedOrNowhere) {
  if (!haveStrace()) GTEST_SKIP() << "strace is not installed";
  if (!std::ifstream("/proc/locks")) GTEST_SKIP() << "/proc/locks cannot be read";
  const std::string valid = examplePath("gueltig.xml");
  const SwapRow rows[] = {
      {"--out moved aside and a link to another folder put at its path during the rename",
       "w/o",
       true,
       "rename,renameat,renameat2",
       {SYS_rename, SYS_renameat, SYS_renameat2},
       [](const fs::path& at) {
         fs::rename(at / "w" / "o", at / "w" / "o.orig");
         fs::create_directory_symlink("../far", at / "w" / "o");
       },
       {"far", "w", "w/o", "w/o.orig", "w/o.orig/t.pdf"},
       "w/o.orig/t.pdf"},
      {"a new middle level swapped for a link to another folder after the check",
       "w/m/o",
       false,
       "faccessat,faccessat2",
       {SYS_faccessat, SYS_faccessat2},
       [](const fs::path& at) {
         fs::create_directories(at / "far" / "o");
         fs::rename(at / "w" / "m", at / "w" / "m.orig");
         fs::create_directory_symlink("../far", at / "w" / "m");
       },
       {"far", "far/o", "w", "w/m", "w/m.orig", "w/m.orig/o", "w/m.orig/o/t.pdf"},
       "w/m.orig/o/t.pdf"},
  };
  for (const SwapRow& row : rows) {
    SCOPED_TRACE(row.name);
    // A machine too loaded to swap within the hold lets the run go on first: that round shows
    // nothing, and the next one tries again.
    bool swapped = false;
    for (int round = 0; round < 3 && !swapped; ++round) {
      const TempFolder folder("swap", kEnterable);
      fs::create_directories(folder.path() / "far");
      fs::create_directories(folder.path() / "w");
      const fs::path out = folder.path() / row.out;
      if (row.outThere) fs::create_directories(out);
      const pid_t tracer = startHost({"print", "--out", out.string(), "--pdf-name", "t", valid},
                                     strace(straceAt(row.calls, "delay_enter=3000000")));
      ASSERT_GT(tracer, 0);
      std::string seen;
      std::ifstream("/proc/" + std::to_string(tracer) + "/syscall") >> seen;
      if (seen.empty()) {
        waitFor(tracer);
        // Where the system keeps the calls of a process from others, nothing can be laid out.
        GTEST_SKIP() << "the system calls of a run cannot be seen here";
      }
      ASSERT_TRUE(waitUntil([&] {
        const pid_t host = tracedHost(tracer);
        return standsAtCall(host, row.heldCall) && holdsLock(host, out);
      }));
      row.swap(folder.path());
      // The run still stands where it was held: the swap came before the call went on.
      swapped = standsAtCall(tracedHost(tracer), row.heldCall);
      const int status = waitFor(tracer);
      if (!swapped) continue;
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
      EXPECT_EQ(entriesBelow(folder.path()), row.after);
      EXPECT_TRUE(isWholePdf(folder.path() / row.pdf));
    }
    if (!swapped) GTEST_SKIP() << "no swap came before the run went on";
  }
}

// A FIFO, a device or a socket at a PDF's name is no file a PDF replaces or is written into: the
// host refuses the print with its reason and opens nothing at the name, so that a FIFO's waiting
// reader is not woken and the device not opened.
struct StandingRow {
  const char* name;
  const char* kind;                           // as the reason line says it
  std::function<bool(const fs::path&)> make;  // false where it cannot be made here
  std::function<bool(const fs::path&)> stillThere;
  bool byTicket = false;
  bool needsRoot = false;  // a row that cannot be laid out without root is left out
};

TEST(PrintIntoTheHeldFolder, RefusesANameWhereNoFileStands) {
  const std::string valid = examplePath("gueltig.xml");
  const auto fifo = [](const fs::path& at) { return ::mkfifo(at.c_str(), 0644) == 0; };
  const auto isFifo = [](const fs::path& at) { return fs::is_fifo(fs::symlink_status(at)); };
  const StandingRow rows[] = {
      {"a FIFO", "a FIFO", fifo, isFifo},
      {"a FIFO at a ticket's name", "a FIFO", fifo, isFifo, true},
      {"a device (made by root only)", "a device",
       [](const fs::path& at) {
         return ::mknod(at.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;  // as /dev/null
       },
       [](const fs::path& at) { return fs::is_character_file(fs::symlink_status(at)); }, false,
       true},
      {"a socket", "a socket",
       [](const fs::path& at) {
         const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
         struct sockaddr_un address {};
         address.sun_family = AF_UNIX;
         std::strncpy(address.sun_path, at.c_str(), sizeof address.sun_path - 1);
         const bool bound =
             ::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
         ::close(listening);
         return bound;
       },
       [](const fs::path& at) { return fs::is_socket(fs::symlink_status(at)); }},
  };
  const bool tracing = haveStrace();
  for (const StandingRow& row : rows) {
    SCOPED_TRACE(row.name);
    const TempFolder folder("standing", kEnterable);
    const fs::path out = folder.path() / "o";
    fs::create_directories(out);
    const std::string file = row.byTicket ? "KTT-2025-Q1-0001.pdf" : "t.pdf";
    const fs::path at = out / file;
    if (!row.make(at)) {
      ASSERT_TRUE(row.needsRoot && ::geteuid() != 0) << std::strerror(errno);
      continue;
    }
    // A reader that waits at the FIFO; it would see a hang-up once a writer came and went.
    const int reader = fs::is_fifo(at) ? ::open(at.c_str(), O_RDONLY | O_NONBLOCK) : -1;
    const fs::path trace = folder.path() / "calls.txt";
    HostStart start;
    if (tracing) start.wrapper = straceLine(straceAt("%file,%desc", "", trace.string()));
    std::vector<std::string> arguments = {"print", "--out", out.string()};
    if (row.byTicket) {
      arguments.push_back("--pdf-by-ticket");
    } else {
      arguments.insert(arguments.end(), {"--pdf-name", "t"});
    }
    arguments.push_back(valid);
    const HostRun run = runHostApart(arguments, start);
    EXPECT_EQ(run.status, 2) << run.output << run.errors;
    EXPECT_THAT(run.errors, HasSubstr("lindmoor-host: cannot write the PDF '" + at.string() +
                                      "': " + row.kind + " stands at its name\n"));
    EXPECT_TRUE(row.stillThere(at));
    EXPECT_EQ(entriesBelow(out), std::vector<std::string>{file});
    if (reader >= 0) {
      struct pollfd waiting = {reader, POLLIN, 0};
      EXPECT_EQ(::poll(&waiting, 1, 0), 0) << waiting.revents;
      ::close(reader);
    }
    if (tracing) {
      std::istringstream calls(readFile(trace.string()));
      for (std::string call; std::getline(calls, call);) {
        const bool opens = call.find("open") != std::string::npos;
        EXPECT_FALSE(opens && call.find(file + "\"") != std::string::npos) << call;
      }
    }
  }
}

}  // namespace
}  // namespace vopa::e2e
