#pragma once

#include <string>

#include "host/iface/IFileSystem.h"
#include "host/sim/HostSimApi.h"

namespace vopa::hostsim {

// The file-system object behind factory id 3, over POSIX calls.
class LINDMOOR_HOSTSIM_API PosixFileSystem final : public vopa::plugin2::iface::IFileSystem {
 public:
  PosixFileSystem();
  ~PosixFileSystem() override;

  void setPath(const std::string& path) override;
  const std::string& getPath() const override;
  bool test(int mode) const override;
  bool create() override;
  bool remove() override;
  bool read(std::string& content) const override;

 private:
  std::string path_;
};

}  // namespace vopa::hostsim
