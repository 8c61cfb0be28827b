/*
 * Starts the host as a child process, optionally under strace, and watches it from outside through
 * /proc. A test starts a process, polls one of the observers with waitUntil until the host has
 * reached the wanted state, and collects the child with waitFor. The observers answer false or -1
 * while the process is not yet there, so they can be polled from the moment of the start.
 */
#include "tests/e2e/support/HostProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vopa::e2e {

// Runs a real trace instead of looking for the program, since strace may be installed where
// tracing is not permitted.
bool haveStrace() { return std::system("strace -o /dev/null true >/dev/null 2>&1") == 0; }

std::vector<std::string> strace(const std::vector<std::string>& options) {
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  // The leak setting goes last because a later sanitizer option overrides an earlier one. With
  // ASAN_OPTIONS unset the value is just ":detect_leaks=0".
  std::vector<std::string> command = {
      "strace", "-f", "-qq", "-E",
      std::string("ASAN_OPTIONS=") + (sanitizer != nullptr ? sanitizer : "") + ":detect_leaks=0"};
  command.insert(command.end(), options.begin(), options.end());
  return command;
}

std::string straceLine(const std::vector<std::string>& options) {
  std::string line;
  // Each word gets its own single quotes and a space before it except the first, as in 'strace'
  // '-f' '-qq'.
  for (const std::string& word : strace(options)) line += (line.empty() ? "'" : " '") + word + "'";
  return line;
}

pid_t startHost(const std::vector<std::string>& arguments, const std::vector<std::string>& under) {
  // The wrapper's words come first, so argv[0] is strace when one is given and the host otherwise.
  std::vector<std::string> all = under;
  for (const char* argument : {LM_HOST_PATH, "--plugin", LM_PLUGIN_PATH, "--log-level", "5"}) {
    all.push_back(argument);
  }
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // argv points into the strings of `all`, which must not change until the spawn has been made.
  for (std::string& argument : all) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  // posix_spawnp returns its error instead of setting errno; a failed start is answered as -1.
  if (::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int waitFor(pid_t pid) {
  int status = 0;
  // A signal can interrupt the wait before the child has ended, so it is repeated.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

pid_t tracedHost(pid_t tracer) {
  std::ifstream children("/proc/" + std::to_string(tracer) + "/task/" + std::to_string(tracer) +
                         "/children");
  pid_t child = -1;
  children >> child;
  // An empty list of children makes the read fail, which gives -1.
  return children ? child : -1;
}

bool standsAtCall(pid_t process, const std::vector<long>& calls) {
  // "264 0x3 …" while the process waits in or at a call, "running" else.
  std::ifstream now("/proc/" + std::to_string(process) + "/syscall");
  // The word "running" does not parse as a number, so the stream fails and the answer is false.
  long call = -1;
  now >> call;
  return now && std::find(calls.begin(), calls.end(), call) != calls.end();
}

bool holdsLock(pid_t process, const std::filesystem::path& folder) {
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0) return false;
  std::ifstream locks("/proc/locks");
  // "1: FLOCK  ADVISORY  READ  1234 08:01:5678 0 EOF"
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string number, kind, advisory, mode, where;
    pid_t holder = -1;
    fields >> number >> kind >> advisory >> mode >> holder >> where;
    // The inode is what follows the last colon: "08:01:5678" gives "5678".
    const std::size_t colon = where.rfind(':');
    if (kind == "FLOCK" && holder == process && colon != std::string::npos &&
        where.substr(colon + 1) == std::to_string(status.st_ino)) {
      return true;
    }
  }
  return false;
}

bool waitUntil(const std::function<bool()>& done) {
  for (int waited = 0; waited < 20000; ++waited) {
    if (done()) return true;
    ::usleep(1000);
  }
  // One last look after the final sleep, so a state reached during it still counts.
  return done();
}

}  // namespace vopa::e2e
