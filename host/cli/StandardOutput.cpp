/*
 * Collects output in a 64 KiB buffer that goes to descriptor 1 when it is full, flushed or
 * destroyed; the first failure, kept in error_, stops all later writes. The separate function for
 * closed descriptors has to run before other files are opened.
 */
#include "host/cli/StandardOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace vopa::hostcli {

StandardOutput::StandardOutput() : buffer_(64 * 1024) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

StandardOutput::~StandardOutput() { drain(); }

StandardOutput::int_type StandardOutput::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize StandardOutput::xsputn(const char* data, std::streamsize size) {
  if (error_ != 0) return 0;
  // With 10 bytes free, 10 are copied and fill the buffer without a write; 11 drain it first,
  // which keeps the order, and then go out directly.
  const auto room = static_cast<std::streamsize>(epptr() - pptr());
  if (size <= room) {
    traits_type::copy(pptr(), data, static_cast<std::size_t>(size));
    pbump(static_cast<int>(size));
    return size;
  }
  // A document larger than the buffer goes out as it is, not in copies of the buffer's size.
  if (!drain() || !writeOut(data, static_cast<std::size_t>(size))) return 0;
  return size;
}

int StandardOutput::sync() { return drain() ? 0 : -1; }

bool StandardOutput::drain() {
  const bool written = writeOut(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return written;
}

bool StandardOutput::writeOut(const char* data, std::size_t size) {
  while (error_ == 0 && size > 0) {
    const ssize_t written = ::write(STDOUT_FILENO, data, size);
    if (written < 0) {
      // An interrupted write is tried again; any other error ends the loop through its condition.
      if (errno != EINTR) error_ = errno;
      continue;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return error_ == 0;
}

void holdClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number, which is fd, as those below it are open.
    const int held = ::open("/dev/null", O_RDONLY);
    // When held equals fd, it is the placeholder itself and must stay open.
    if (held >= 0 && held != fd) {
      ::dup2(held, fd);
      ::close(held);
    }
  }
}

}  // namespace vopa::hostcli
