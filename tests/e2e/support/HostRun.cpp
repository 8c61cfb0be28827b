/*
 * Runs the host through the shell and turns what it prints into values a test can compare. The
 * runHost variants differ in how the plug-in is named and where standard error goes; they all
 * build on runCommand, which composes the command line, reads the pipe to its end and takes the
 * exit status. processTransfer builds on runHost and splits the output into codes, tickets and
 * findings, which expectGoldenRun then checks against a row. Temporary files and folders carry the
 * process id in their names, so test processes running side by side do not share them.
 */
#include "tests/e2e/support/HostRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>

namespace vopa::e2e {
namespace {

// Arguments come from the tests themselves; single quotes keep the shell from reading them.
std::string quoted(const std::string& argument) {
  std::string text = "'";
  for (char c : argument) {
    // A single quote cannot stand inside single quotes, so the text is closed, an escaped quote
    // added and the text opened again: it's becomes 'it'\''s'.
    if (c == '\'') {
      text += "'\\''";
    } else {
      text += c;
    }
  }
  return text + "'";
}

// Answers one part more than there are tabs, so empty columns are kept: "a\t\tb" gives "a", "" and
// "b", and an empty line gives one empty part.
std::vector<std::string> splitAtTabs(const std::string& line) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
    parts.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  parts.push_back(line.substr(start));
  return parts;
}

std::string after(const std::string& line, const std::string& prefix) {
  // rfind from position 0 can match just at the start of the line. The result is empty both
  // without the prefix and when nothing follows it.
  return line.rfind(prefix, 0) == 0 ? line.substr(prefix.size()) : std::string();
}

// Where a run's standard error goes: into the output with standard output, nowhere, or into
// the run's errors.
enum class ErrorStream { kMerged, kDropped, kApart };

// The user nobody's ids.
constexpr const char* kWithoutRoot = "setpriv --reuid=65534 --regid=65534 --clear-groups ";

// Runs the host command line with its log lines silenced and the given arguments.
HostRun runCommand(const std::string& host, const std::vector<std::string>& arguments,
                   ErrorStream errorStream = ErrorStream::kMerged, const HostStart& start = {}) {
  // The order matters: cd, ulimit and umask are shell built-ins that act on the shell itself and
  // are inherited by what it starts, so they come first, joined by && so that a failing one keeps
  // the host from running. The change of user and the wrapper are prefixes of the host command and
  // must stand directly before it.
  std::string command;
  if (!start.workingFolder.empty()) command += "cd " + quoted(start.workingFolder) + " && ";
  if (start.fileSizeLimit > 0)
    command += "ulimit -f " + std::to_string(start.fileSizeLimit) + " && ";
  if (!start.umask.empty()) command += "umask " + start.umask + " && ";
  // setpriv needs root to change the user; without root the run already has a user whom folder
  // modes can refuse.
  if (start.withoutRoot && ::geteuid() == 0) command += kWithoutRoot;
  if (!start.wrapper.empty()) command += start.wrapper + " ";
  command += host + " --log-level 5";
  for (const std::string& argument : arguments) command += " " + quoted(argument);
  // Standard output is redirected before standard error, because 2>&1 copies the place standard
  // output points to at that moment.
  switch (start.output) {
    case OutputTo::kTest:
      break;
    case OutputTo::kFullDevice:
      command += " >/dev/full";
      break;
    case OutputTo::kClosed:
      command += " >&-";
      break;
  }
  // Log lines are silenced, so the error stream holds only what the host writes there itself.
  static int runs = 0;
  // The process id and a running number keep the error files of several runs in one test apart.
  const std::string errorFile = errorStream != ErrorStream::kApart
                                    ? std::string()
                                    : ::testing::TempDir() + "e2e_" + std::to_string(::getpid()) +
                                          "_stderr_" + std::to_string(++runs);
  switch (errorStream) {
    case ErrorStream::kMerged:
      command += " 2>&1";
      break;
    case ErrorStream::kDropped:
      command += " 2>/dev/null";
      break;
    case ErrorStream::kApart:
      command += " 2>" + quoted(errorFile);
      break;
  }
  HostRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  // If the shell cannot be started, the caller gets the default status of -1 and empty texts.
  if (pipe == nullptr) return run;
  char buffer[4096];
  // Reads to the end before closing; a host that still had output to write would otherwise block
  // or be ended by a broken pipe.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    run.output.append(buffer, n);
  }
  const int status = ::pclose(pipe);
  // pclose gives a wait status, not the exit code: an exit with 1 arrives as 256 and is unpacked
  // to 1. An end by signal becomes -1.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (errorStream == ErrorStream::kApart) {
    // The file is complete only now that pclose has waited for the command.
    run.errors = readFile(errorFile);
    std::remove(errorFile.c_str());
  }
  return run;
}

std::vector<std::string> withBuiltPlugin(const std::vector<std::string>& arguments) {
  std::vector<std::string> all = {"--plugin", LM_PLUGIN_PATH};
  all.insert(all.end(), arguments.begin(), arguments.end());
  return all;
}

}  // namespace

// gtest uses this to print findings when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Finding& finding) {
  return out << "{" << finding.art << ", \"" << finding.feld << "\", \"" << finding.regelId
             << "\", \"" << finding.text << "\"}";
}

HostRun runHost(const std::vector<std::string>& arguments) {
  return runCommand(quoted(LM_HOST_PATH), withBuiltPlugin(arguments));
}

HostRun runHostForDocument(const std::vector<std::string>& arguments) {
  return runCommand(quoted(LM_HOST_PATH), withBuiltPlugin(arguments), ErrorStream::kDropped);
}

HostRun runHostApart(const std::vector<std::string>& arguments, const HostStart& start) {
  // Here the arguments go on without --plugin, so the environment variable is what names the
  // plug-in.
  if (!start.pluginVariable.empty()) {
    return runCommand(
        "env LINDMOOR_PLUGIN=" + quoted(start.pluginVariable) + " " + quoted(LM_HOST_PATH),
        arguments, ErrorStream::kApart, start);
  }
  return runCommand(quoted(LM_HOST_PATH), withBuiltPlugin(arguments), ErrorStream::kApart, start);
}

HostRun runHostTracingWrites(const std::string& traceFile,
                             const std::vector<std::string>& arguments) {
  // LeakSanitizer cannot run under a tracer: a sanitizer build's run would end in its failure.
  return runCommand("ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" strace -f -e trace=write -o " +
                        quoted(traceFile) + " " + quoted(LM_HOST_PATH),
                    withBuiltPlugin(arguments), ErrorStream::kApart);
}

bool canRunWithoutRoot() {
  if (::geteuid() != 0) return true;
  // Uses the same setpriv prefix as the real run, so a missing setpriv makes the answer false just
  // as an unreadable file does.
  const std::string probe = std::string(kWithoutRoot) + "test -x " + quoted(LM_HOST_PATH) +
                            " -a -r " + quoted(LM_PLUGIN_PATH) + " -a -r " +
                            quoted(examplePath("gueltig.xml"));
  return std::system(probe.c_str()) == 0;
}

HostRun runHostAsUser(const std::string& host, const std::string& pluginVariable,
                      const std::vector<std::string>& arguments) {
  // Both variables are removed in the empty case, so settings of the test runner do not reach the
  // host. With a plug-in named, LD_LIBRARY_PATH stays as it is.
  const std::string environment = pluginVariable.empty()
                                      ? "env -u LINDMOOR_PLUGIN -u LD_LIBRARY_PATH "
                                      : "env LINDMOOR_PLUGIN=" + quoted(pluginVariable) + " ";
  return runCommand(environment + quoted(host), arguments);
}

HostRun runHostWithLoaderReport(const std::string& host,
                                const std::vector<std::string>& arguments) {
  // The loader writes its report to standard error, so that stream is kept apart from the host's
  // own output.
  return runCommand("env -u LINDMOOR_PLUGIN -u LD_LIBRARY_PATH LD_DEBUG=libs " + quoted(host),
                    arguments, ErrorStream::kApart);
}

ProcessRun processTransfer(const std::string& path, const std::vector<std::string>& options) {
  // The options go before the word "process", the transfer file after it.
  std::vector<std::string> arguments = options;
  arguments.push_back("process");
  arguments.push_back(path);
  ProcessRun run;
  run.host = runHost(arguments);
  std::istringstream lines(run.host.output);
  for (std::string line; std::getline(lines, line);) {
    // Lines with none of these starts are skipped. The tab is part of the match, so a message that
    // merely begins with "Fehler" is not taken for a record.
    if (line.rfind("readNutzdaten: ", 0) == 0) {
      run.readCode = after(line, "readNutzdaten: ");
    } else if (line.rfind("process: ", 0) == 0) {
      run.processCode = after(line, "process: ");
    } else if (line.rfind("Fehler\t", 0) == 0 || line.rfind("Hinweis\t", 0) == 0) {
      const std::vector<std::string> parts = splitAtTabs(line);
      // A record has the columns kind, ticket, field, rule and text, and the ticket goes to its
      // own list. A line with another count fails the test and adds to neither list, so tickets
      // and findings keep the same length and order.
      if (parts.size() != 5) {
        ADD_FAILURE() << "result line of " << parts.size() << " columns: " << line;
        continue;
      }
      run.tickets.push_back(parts[1]);
      run.findings.push_back({parts[0], parts[2], parts[3], parts[4]});
    }
  }
  return run;
}

std::string examplePath(const std::string& name) { return examplePath("kttanmeldunghh_3", name); }

std::string examplePath(const std::string& folder, const std::string& name) {
  return std::string(LM_SOURCE_DIR) + "/examples/" + folder + "/" + name;
}

void expectGoldenRun(const std::string& folder, const GoldenRun& row) {
  // The trace shows the example and its first option, as in "mit-fehlern.xml --no-hints", which
  // tells rows of the same file apart.
  SCOPED_TRACE(std::string(row.beispiel) + (row.options.empty() ? "" : " " + row.options[0]));
  const ProcessRun run = processTransfer(examplePath(folder, row.beispiel), row.options);
  EXPECT_EQ(run.readCode, "0 VOPA_OK") << run.host.output;
  EXPECT_EQ(run.processCode, row.processCode);
  EXPECT_EQ(run.host.status, row.status);
  EXPECT_EQ(run.findings, row.findings);
  // Expects the row's ticket once for each expected finding; a row without findings expects no
  // tickets.
  EXPECT_EQ(run.tickets, std::vector<std::string>(row.findings.size(), row.ticket));
}

std::string readFile(const std::string& path) {
  // Binary mode keeps the bytes as they are, which matters for documents and PDFs alike.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TempFile::TempFile(const std::string& name, const std::string& content)
    : path_(::testing::TempDir() + "e2e_" + std::to_string(::getpid()) + "_" + name) {
  // The stream is a temporary that closes at the end of this statement, so the content is written
  // out before the constructor returns.
  std::ofstream(path_, std::ios::binary) << content;
}

TempFile::~TempFile() { std::remove(path_.c_str()); }

TempFolder::TempFolder(const std::string& name, std::optional<std::filesystem::perms> mode)
    : path_(std::filesystem::temp_directory_path() /
            ("lm-cli-" + std::to_string(::getpid()) + "-" + name)) {
  // Clears what an earlier process with the same id may have left, so the folder starts empty.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
  // Set in a separate step because the umask limits the mode a new folder gets.
  if (mode) std::filesystem::permissions(path_, *mode);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The overload with an error code does not throw for file system errors, which would end the
  // program from a destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> entriesBelow(const std::filesystem::path& folder) {
  std::vector<std::string> entries;
  for (auto it = std::filesystem::recursive_directory_iterator(folder);
       it != std::filesystem::recursive_directory_iterator(); ++it) {
    entries.push_back(it->path().lexically_relative(folder).string());
  }
  // Directory iteration has no fixed order; sorting lets tests compare with a written list.
  std::sort(entries.begin(), entries.end());
  return entries;
}

}  // namespace vopa::e2e
