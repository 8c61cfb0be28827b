#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/sim/HostLogger.h"

namespace vopa::hostsim::testing {

// A test whose host logger keeps every line quietly instead of echoing it.
class CapturedHostLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HostLogger::instance().setEcho(false);
    HostLogger::instance().setThreshold(0);
    HostLogger::instance().setCapture(true);
  }
  void TearDown() override {
    HostLogger::instance().setCapture(false);
    HostLogger::instance().setEcho(true);
    HostLogger::instance().setThreshold(3);
  }

  // The texts kept so far at level, or at every level for -1.
  static std::vector<std::string> loggedTexts(int level = -1) {
    std::vector<std::string> texts;
    for (const LogLine& line : HostLogger::instance().capturedLines()) {
      if (level < 0 || line.level == level) texts.push_back(line.text);
    }
    return texts;
  }
};

}  // namespace vopa::hostsim::testing
