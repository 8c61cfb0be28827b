#include "util/Version.h"

#include <ostream>

namespace vopa::util {
namespace {

constexpr int kPartCount = 4;
constexpr int kMaxPart = 32767;

}  // namespace

Version::Version() : parts_(kPartCount, 0) {}

Version::Version(std::int16_t first, std::int16_t second, std::int16_t third, std::int16_t fourth)
    : parts_{first, second, third, fourth} {}

Version::Version(const std::string& text) { parse(text); }

Version::Version(const char* text) { parse(text == nullptr ? std::string() : std::string(text)); }

Version::~Version() = default;

void Version::parse(const std::string& text) {
  parts_.clear();
  int run = 0;
  bool inRun = false;
  bool tooLarge = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      run = run * 10 + (c - '0');
      inRun = true;
      if (run > kMaxPart) {
        tooLarge = true;
        break;
      }
    } else if (inRun) {
      parts_.push_back(static_cast<std::int16_t>(run));
      run = 0;
      inRun = false;
    }
  }
  if (inRun && !tooLarge) parts_.push_back(static_cast<std::int16_t>(run));
  while (parts_.size() < kPartCount) parts_.push_back(0);
}

std::string Version::toString() const {
  if (parts_[0] == 0 && parts_[1] == 0 && parts_[2] == 0 && parts_[3] == 0) return {};
  // std::to_string never groups digits, whatever the global locale says.
  std::string text;
  for (int i = 0; i < kPartCount; ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(parts_[i]);
  }
  return text;
}

int Version::compare(const Version& other) const {
  for (int i = 0; i < kPartCount; ++i) {
    if (parts_[i] != other.parts_[i]) return parts_[i] < other.parts_[i] ? -1 : 1;
  }
  return 0;
}

std::ostream& operator<<(std::ostream& out, const Version& version) {
  return out << version.toString();
}

std::unique_ptr<Version> getFileVersion() { return std::make_unique<Version>("2026, 43, 4, 4"); }

std::unique_ptr<Version> getProductVersion() { return std::make_unique<Version>("43, 4, 4, 0"); }

std::string getApiVersionText() { return "42.0.0.0"; }

}  // namespace vopa::util
