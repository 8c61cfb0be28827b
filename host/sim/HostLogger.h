#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "host/iface/ILogger.h"
#include "host/sim/HostSimApi.h"

namespace vopa::hostsim {

// One line the logger kept.
struct LogLine {
  int level;
  std::string text;
};

// The process-wide host logger behind factory id 8: writes the lines at or above its threshold
// to stderr and, when capturing, also keeps them for inspection. Thread-safe.
class LINDMOOR_HOSTSIM_API HostLogger final : public vopa::plugin2::iface::ILogger {
 public:
  // The one logger of the process.
  static HostLogger& instance();

  HostLogger();
  HostLogger(const HostLogger&) = delete;
  HostLogger& operator=(const HostLogger&) = delete;

  void write(int level, const std::string& text) override;
  bool isEnabled(int level) const override;

  // Lines below the threshold are dropped; 0 keeps all, 5 none. Default 3.
  void setThreshold(int level);
  int getThreshold() const;
  // Whether kept lines go to stderr (default true).
  void setEcho(bool echo);
  // Whether kept lines are also stored (default false); switching it on empties the store.
  void setCapture(bool capture);
  // The stored lines in order.
  std::vector<LogLine> capturedLines() const;
  // Whether factory id 8 answers this logger (true) or null (the host has no logger).
  void setOffered(bool offered);
  bool isOffered() const;

 private:
  mutable std::mutex mutex_;
  int threshold_ = 3;
  bool echo_ = true;
  bool capture_ = false;
  bool offered_ = true;
  std::vector<LogLine> lines_;
};

}  // namespace vopa::hostsim
