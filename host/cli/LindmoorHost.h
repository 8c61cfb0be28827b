#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vopa::hostcli {

// Exit statuses of the command-line host.
inline constexpr int kExitSuccess = 0;      // success, or only hints
inline constexpr int kExitPruefFehler = 1;  // plausibility errors
inline constexpr int kExitFailure = 2;      // bad input, unreadable files, any other code

// Runs the command-line host on the arguments after the program name, writing results to out
// and messages to err; answers the exit status. Xerces must be initialised by the caller.
int runLindmoorHost(const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err);

}  // namespace vopa::hostcli
