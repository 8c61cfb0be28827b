#pragma once

#include <cstdint>
#include <vector>

#include "host/iface/IProgressSink.h"
#include "host/sim/HostSimApi.h"

namespace vopa::hostsim {

// One progress report as the host received it.
struct ProgressReport {
  std::int32_t phase;
  std::int32_t current;
  std::int32_t total;

  bool operator==(const ProgressReport&) const = default;
};

// The progress sink behind factory id 4: appends every report to its environment's record and
// writes it to the host logger at level 0.
class LINDMOOR_HOSTSIM_API ProgressSink final : public vopa::plugin2::iface::IProgressSink {
 public:
  // reports must outlive the sink.
  explicit ProgressSink(std::vector<ProgressReport>& reports);
  ~ProgressSink() override;

  void progress(std::int32_t phase, std::int32_t current, std::int32_t total) override;

 private:
  std::vector<ProgressReport>& reports_;
};

}  // namespace vopa::hostsim
