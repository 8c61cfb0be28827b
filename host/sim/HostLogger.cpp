#include "host/sim/HostLogger.h"

#include <iostream>
#include <string>

#include "host/sim/PrintableText.h"

namespace vopa::hostsim {
namespace {

constexpr const char* kLevelNames[] = {"TRACE", "PROGRESS", "INFO", "WARN", "ERROR"};

const char* levelName(int level) {
  if (level < 0 || level > 4) return "LEVEL?";
  return kLevelNames[level];
}

}  // namespace

HostLogger& HostLogger::instance() {
  static HostLogger logger;
  return logger;
}

HostLogger::HostLogger() = default;

void HostLogger::write(int level, const std::string& text) {
  std::lock_guard lock(mutex_);
  if (level < threshold_) return;
  if (echo_) {
    // Built first and written whole: standard error is unbuffered, and a line written in parts
    // costs a system call per part and may be interleaved with another process's output.
    std::string line = "[";
    line.append(levelName(level)).append("] ");
    appendPrintable(line, text);
    line.push_back('\n');
    std::cerr.write(line.data(), static_cast<std::streamsize>(line.size()));
  }
  if (capture_) lines_.push_back({level, text});
}

bool HostLogger::isEnabled(int level) const {
  std::lock_guard lock(mutex_);
  return level >= threshold_;
}

void HostLogger::setThreshold(int level) {
  std::lock_guard lock(mutex_);
  threshold_ = level;
}

int HostLogger::getThreshold() const {
  std::lock_guard lock(mutex_);
  return threshold_;
}

void HostLogger::setEcho(bool echo) {
  std::lock_guard lock(mutex_);
  echo_ = echo;
}

void HostLogger::setCapture(bool capture) {
  std::lock_guard lock(mutex_);
  capture_ = capture;
  lines_.clear();
}

std::vector<LogLine> HostLogger::capturedLines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

void HostLogger::setOffered(bool offered) {
  std::lock_guard lock(mutex_);
  offered_ = offered;
}

bool HostLogger::isOffered() const {
  std::lock_guard lock(mutex_);
  return offered_;
}

}  // namespace vopa::hostsim
