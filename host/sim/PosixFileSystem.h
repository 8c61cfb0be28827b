#pragma once

#include <cstddef>
#include <string>

#include "host/iface/IFileSystem.h"
#include "host/sim/HostSimApi.h"

namespace vopa::hostsim {

class HostEnvironment;
}  // namespace vopa::hostsim

namespace vopa::print2 {
class PdfTargets;
}  // namespace vopa::print2

namespace vopa::hostsim {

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
  const vopa::print2::PdfTargets* pdfTargets() const;

  HostEnvironment* environment_;
  std::string path_;
  bool made_ = false;  // create() answered that a PDF may be made at the path
};

}  // namespace vopa::hostsim
