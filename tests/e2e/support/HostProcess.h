#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vopa::e2e {

// Whether strace can run here; the tests that watch or hold the system calls skip where it
// cannot.
bool haveStrace();

// strace with its options, for a host run under it: the leak check of a sanitizer build does not
// work under ptrace and is left out there.
std::vector<std::string> strace(const std::vector<std::string>& options);

// The command line of strace with its options, for a shell.
std::string straceLine(const std::vector<std::string>& options);

// Starts the host with the built plug-in, its output and log nowhere; answers its process id.
// `under` is a command line the host runs under (strace …), on the search path.
pid_t startHost(const std::vector<std::string>& arguments,
                const std::vector<std::string>& under = {});

// The wait status of the process, once it has ended.
int waitFor(pid_t pid);

// The host process that strace, started as `tracer`, runs; -1 before it runs.
pid_t tracedHost(pid_t tracer);

// Whether the process stands at the entry of one of the system calls (SYS_…), as strace holds
// it there.
bool standsAtCall(pid_t process, const std::vector<long>& calls);

// Whether the process holds a flock on the folder.
bool holdsLock(pid_t process, const std::filesystem::path& folder);

// Waits, a millisecond at a time and for at most 20 s, until `done` answers true.
bool waitUntil(const std::function<bool()>& done);

}  // namespace vopa::e2e
