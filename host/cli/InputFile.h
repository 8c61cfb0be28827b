#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace vopa::hostcli {

// The most the host reads of one file: far above the largest transfer a host hands over, far
// below what would exhaust the address space.
inline constexpr std::uint64_t kMaxInputFileBytes = std::uint64_t{1} << 30;

// The system's text for an errno value ("No such file or directory").
std::string systemReason(int error);

// A file the host does not take; the message names the file and says why.
class UnreadableFile final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole content of the regular file at path, of at most kMaxInputFileBytes bytes; `what`
// names the file in the message ("transfer file"). Throws UnreadableFile with the system's reason
// ("No such file or directory", "Is a directory", ...) or the limit the file breaks.
std::string readInputFile(const std::string& path, const std::string& what);

}  // namespace vopa::hostcli
