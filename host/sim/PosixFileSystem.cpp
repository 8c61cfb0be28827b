#include "host/sim/PosixFileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <new>
#include <stdexcept>

#include "host/print2/PdfTargets.h"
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

// The plug-in asks about a PDF's name only in its write check: the answers come from where the
// print's PDFs go, and nothing is made or removed at the name. A link there does not stand as a
// file, since the print replaces it, so the check asks for a new file, that is the folder.
bool PosixFileSystem::test(int mode) const {
  if (path_.empty()) return false;
  if (const vopa::print2::PdfTargets* targets = pdfTargets()) {
    const vopa::print2::PdfTargets::Target target = targets->of(path_);
    switch (mode) {
      case vopa::plugin2::iface::kFileExists:
        return targets->standsAt(target);
      case vopa::plugin2::iface::kFileWritable:
        return targets->whyNotWritable(target).empty();
      default:
        return false;
    }
  }
  switch (mode) {
    case vopa::plugin2::iface::kFileExists:
      return ::access(nativePath(path_).c_str(), F_OK) == 0;
    case vopa::plugin2::iface::kFileWritable:
      return ::access(nativePath(path_).c_str(), W_OK) == 0;
    default:
      return false;
  }
}

// Answers whether the file could be made, asking the system; outside a print the path's own
// folder stands in for the output folder.
bool PosixFileSystem::create() {
  made_ = false;
  if (path_.empty()) return false;
  const std::string native = nativePath(path_);
  const vopa::print2::PdfTargets anywhere(std::filesystem::path(native).parent_path().string());
  const vopa::print2::PdfTargets& targets = pdfTargets() != nullptr ? *pdfTargets() : anywhere;
  const vopa::print2::PdfTargets::Target target = targets.of(native);
  made_ = !targets.standsAt(target) && targets.whyNotWritable(target).empty();
  return made_;
}

// Nothing was made: answers whether create() answered that it could be.
bool PosixFileSystem::remove() {
  const bool made = made_;
  made_ = false;
  return made;
}

const vopa::print2::PdfTargets* PosixFileSystem::pdfTargets() const {
  return environment_ != nullptr ? environment_->pdfTargets() : nullptr;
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
