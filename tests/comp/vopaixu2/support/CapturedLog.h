#pragma once

#include <string>
#include <vector>

#include "host/sim/HostLogger.h"

namespace vopa::ixu2::testing {

// Captures every line of the host logger while it lives, and restores the logger after.
class CapturedLog final {
 public:
  CapturedLog() {
    auto& logger = hostsim::HostLogger::instance();
    logger.setThreshold(0);
    logger.setEcho(false);
    logger.setCapture(true);
  }
  ~CapturedLog() {
    auto& logger = hostsim::HostLogger::instance();
    logger.setCapture(false);
    logger.setEcho(true);
    logger.setThreshold(3);
    logger.setOffered(true);
  }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  // "level text" per line, in order.
  std::vector<std::string> lines() const {
    std::vector<std::string> result;
    for (const auto& line : hostsim::HostLogger::instance().capturedLines()) {
      result.push_back(std::to_string(line.level) + " " + line.text);
    }
    return result;
  }

  // The texts of the lines of one level, in order.
  std::vector<std::string> lines(int level) const {
    std::vector<std::string> result;
    for (const auto& line : hostsim::HostLogger::instance().capturedLines()) {
      if (line.level == level) result.push_back(line.text);
    }
    return result;
  }
};

}  // namespace vopa::ixu2::testing
