#pragma once

#include <cstddef>
#include <string>

#include "host/iface/IFileSystem.h"
#include "host/sim/HostSimApi.h"

namespace vopa::hostsim {

class HostEnvironment;

// Appends what is left to read of the descriptor to text, in chunks; 0 at its end, the errno of
// a failed read, or EFBIG once text would grow beyond limit bytes.
LINDMOOR_HOSTSIM_API int readToEnd(int fd, std::string& text, std::size_t limit);

// The file-system object behind factory id 3, over POSIX calls.
class LINDMOOR_HOSTSIM_API PosixFileSystem final : public vopa::plugin2::iface::IFileSystem {
 public:
  // environment, when not null, notes every path the object is given; it must outlive the object.
  explicit PosixFileSystem(HostEnvironment* environment = nullptr);
  ~PosixFileSystem() override;

  void setPath(const std::string& path) override;
  const std::string& getPath() const override;
  bool test(int mode) const override;
  bool create() override;
  bool remove() override;
  bool read(std::string& content) const override;

 private:
  HostEnvironment* environment_;
  std::string path_;
};

}  // namespace vopa::hostsim
