#include "host/sim/PosixFileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <stdexcept>

#include "host/sim/HostEnvironment.h"

namespace vopa::hostsim {

int readToEnd(int fd, std::string& text, std::size_t limit) {
  // In chunks: copied a character at a time through a stream buffer, a transfer of 100 blocks
  // cost 7 M instructions.
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) return 0;
    if (static_cast<std::size_t>(got) > limit - text.size()) return EFBIG;
    text.append(chunk, static_cast<std::size_t>(got));
  }
}

namespace {

// The host's file API takes either separator, as the platform it stands in for does; POSIX knows
// only "/".
std::string nativePath(const std::string& path) {
  std::string native = path;
  std::replace(native.begin(), native.end(), '\\', '/');
  return native;
}

}  // namespace

PosixFileSystem::PosixFileSystem(HostEnvironment* environment) : environment_(environment) {}
PosixFileSystem::~PosixFileSystem() = default;

void PosixFileSystem::setPath(const std::string& path) {
  path_ = path;
  if (environment_ != nullptr) environment_->noteNamedFile(path);
}

const std::string& PosixFileSystem::getPath() const { return path_; }

bool PosixFileSystem::test(int mode) const {
  if (path_.empty()) return false;
  switch (mode) {
    case vopa::plugin2::iface::kFileExists:
      return ::access(nativePath(path_).c_str(), F_OK) == 0;
    case vopa::plugin2::iface::kFileWritable:
      return ::access(nativePath(path_).c_str(), W_OK) == 0;
    default:
      return false;
  }
}

bool PosixFileSystem::create() {
  if (path_.empty()) return false;
  const int fd = ::open(nativePath(path_).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  return ::close(fd) == 0;
}

bool PosixFileSystem::remove() {
  return !path_.empty() && ::unlink(nativePath(path_).c_str()) == 0;
}

bool PosixFileSystem::read(std::string& content) const {
  if (path_.empty()) return false;
  // Plain reads, as std::filebuf throws from its underflow on a read error (EIO of
  // /proc/self/mem, EISDIR of a folder) instead of setting a state.
  const int fd = ::open(nativePath(path_).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::string text;
  int error = 0;
  try {
    error = readToEnd(fd, text, text.max_size());
  } catch (const std::bad_alloc&) {
    // A file larger than the memory can hold cannot be read either.
    error = ENOMEM;
  } catch (const std::length_error&) {
    error = ENOMEM;
  }
  ::close(fd);
  if (error != 0) return false;
  content = std::move(text);
  return true;
}

}  // namespace vopa::hostsim
