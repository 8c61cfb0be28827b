/*
 * Keeps each report in the borrowed vector, in order of arrival, and then logs it as one trace
 * line.
 */
#include "host/sim/ProgressSink.h"

#include <string>

#include "host/sim/HostLogger.h"

namespace vopa::hostsim {

ProgressSink::ProgressSink(std::vector<ProgressReport>& reports) : reports_(reports) {}

ProgressSink::~ProgressSink() = default;

void ProgressSink::progress(std::int32_t phase, std::int32_t current, std::int32_t total) {
  // Stored as received, without a range check; 2, 5, 10 is logged as "phase 2: 5/10".
  reports_.push_back({phase, current, total});
  HostLogger::instance().write(vopa::plugin2::iface::kLogTrace,
                               "host: progress phase " + std::to_string(phase) + ": " +
                                   std::to_string(current) + "/" + std::to_string(total));
}

}  // namespace vopa::hostsim
