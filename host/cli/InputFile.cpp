#include "host/cli/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "host/sim/PosixFileSystem.h"

namespace vopa::hostcli {
namespace {

class Descriptor final {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::string systemReason(int error) { return std::generic_category().message(error); }

std::string readInputFile(const std::string& path, const std::string& what) {
  const auto refused = [&](const std::string& why) {
    return UnreadableFile("cannot read " + what + " '" + path + "': " + why);
  };
  const std::string tooLarge = "larger than the " + std::to_string(kMaxInputFileBytes >> 30) +
                               " GB (" + std::to_string(kMaxInputFileBytes) +
                               " bytes) the host reads";
  const auto requireRegularFile = [&](const struct stat& status) {
    if (S_ISDIR(status.st_mode)) throw refused(systemReason(EISDIR));
    if (!S_ISREG(status.st_mode)) throw refused("not a regular file");
    if (static_cast<std::uint64_t>(status.st_size) > kMaxInputFileBytes) throw refused(tooLarge);
  };
  // Whatever is no regular file is refused before it is opened: opening a device or a FIFO can
  // wait or act. Opened non-blocking all the same, and tested again on what was opened, since the
  // name can change in between.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) throw refused(systemReason(errno));
  requireRegularFile(status);
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.get() < 0) throw refused(systemReason(errno));
  if (::fstat(file.get(), &status) != 0) throw refused(systemReason(errno));
  requireRegularFile(status);
  // Room for the whole file at once: grown by doubling, the text could take nearly twice the
  // transfer's size for the whole run.
  std::string content;
  content.reserve(static_cast<std::size_t>(status.st_size));
  // The size is only a hint: a file can grow while it is read, and files under /proc give 0.
  const int error =
      vopa::hostsim::readToEnd(file.get(), content, static_cast<std::size_t>(kMaxInputFileBytes));
  if (error == EFBIG) throw refused(tooLarge);
  if (error != 0) throw refused(systemReason(error));
  return content;
}

}  // namespace vopa::hostcli
