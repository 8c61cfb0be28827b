#include "host/sim/PosixFileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace vopa::hostsim {
namespace {

// The host's file API takes either separator, as the platform it stands in for does; POSIX knows
// only "/".
std::string nativePath(const std::string& path) {
  std::string native = path;
  std::replace(native.begin(), native.end(), '\\', '/');
  return native;
}

}  // namespace

PosixFileSystem::PosixFileSystem() = default;
PosixFileSystem::~PosixFileSystem() = default;

void PosixFileSystem::setPath(const std::string& path) { path_ = path; }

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
  std::ifstream in(nativePath(path_), std::ios::binary);
  if (!in) return false;
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  content = std::move(text);
  return true;
}

}  // namespace vopa::hostsim
