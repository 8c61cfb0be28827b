#pragma once

// One run of another program from a benchmark, timed from outside.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

namespace lm_bench {

// Wall time of one run of a program with its output discarded; negative when it does not start
// or exits with a status other than those accepted. maxResident, when given, receives the run's
// peak resident size in bytes.
inline double processSeconds(const std::vector<std::string>& arguments, int highestAcceptedStatus,
                             double* maxResident = nullptr) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return -1;
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  if (maxResident != nullptr) *maxResident = static_cast<double>(usage.ru_maxrss) * 1024;
  const bool accepted = WIFEXITED(status) && WEXITSTATUS(status) <= highestAcceptedStatus;
  return accepted ? took.count() : -1;
}

}  // namespace lm_bench
