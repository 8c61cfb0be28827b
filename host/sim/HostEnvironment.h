#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "host/iface/IHostContext.h"
#include "host/print2/PdfTargets.h"
#include "host/sim/HostSimApi.h"
#include "host/sim/ProgressSink.h"
#include "host/sim/Settings.h"

namespace vopa::hostsim {

// What the host offers behind the host contexts it hands out: the settings, the progress record,
// and which of the context-bound services (settings, file system, progress, public-key check)
// the factories answer. Not thread-safe; one host run uses it at a time.
class LINDMOOR_HOSTSIM_API HostEnvironment final {
 public:
  HostEnvironment();
  ~HostEnvironment();
  HostEnvironment(const HostEnvironment&) = delete;
  HostEnvironment& operator=(const HostEnvironment&) = delete;

  Settings& settings() { return settings_; }
  const Settings& settings() const { return settings_; }

  // Every progress report of every sink made over this environment, in order.
  std::vector<ProgressReport>& progressReports() { return progressReports_; }

  // Whether the context-bound factory of an id (1, 3, 4 or 6) answers an object (default) or
  // null for contexts of this environment.
  void setOffered(std::int32_t factoryId, bool offered);
  bool isOffered(std::int32_t factoryId) const;

  // The path last given to a file-system object of this environment; "" before any. A check
  // that stops at a file it cannot write stops there, so the host can tell why.
  void noteNamedFile(const std::string& path);
  std::string lastNamedFile() const;

  // Where the PDFs of the print under way go; the file-system objects ask it about a PDF's
  // name instead of making a file there. Null (default) outside a print; it must outlive its
  // use.
  void setPdfTargets(const vopa::print2::PdfTargets* targets) { pdfTargets_ = targets; }
  const vopa::print2::PdfTargets* pdfTargets() const { return pdfTargets_; }

  // A new context for one service; the environment must outlive it.
  std::unique_ptr<vopa::plugin2::iface::IHostContext> createContext();

 private:
  Settings settings_;
  std::vector<ProgressReport> progressReports_;
  bool settingsOffered_ = true;
  bool fileSystemOffered_ = true;
  bool progressOffered_ = true;
  bool publicKeyCheckerOffered_ = true;
  mutable std::mutex namedFileGuard_;  // file-system objects of several threads note paths
  std::string lastNamedFile_;
  const vopa::print2::PdfTargets* pdfTargets_ = nullptr;
};

// The host's context object: it only knows its environment.
class LINDMOOR_HOSTSIM_API HostContext final : public vopa::plugin2::iface::IHostContext {
 public:
  explicit HostContext(HostEnvironment& environment);
  ~HostContext() override;

  HostEnvironment& environment() const { return environment_; }

 private:
  HostEnvironment& environment_;
};

}  // namespace vopa::hostsim
