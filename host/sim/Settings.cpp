/*
 * Keeps the host settings as text in one map and answers them as strings or booleans. Loading a
 * text, taking a single override and setting a key all write to that map, so for a given key the
 * latest call wins. Conversion to a boolean happens only on reading, so a value that is no boolean
 * is stored without complaint.
 */
#include "host/sim/Settings.h"

#include <sstream>
#include <utility>
#include <vector>

namespace vopa::hostsim {
namespace {

using vopa::plugin2::iface::kSettingFound;
using vopa::plugin2::iface::kSettingNotConvertible;
using vopa::plugin2::iface::kSettingUnknown;

std::string trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Splits "key=value"; an empty answer key means the text is no assignment.
std::pair<std::string, std::string> splitAssignment(const std::string& text) {
  // Only the first '=' splits, so "a = b=c" gives the key "a" and the value "b=c". A text without
  // '=' and one like "=x" both come back with an empty key, which is what the callers test.
  const auto eq = text.find('=');
  if (eq == std::string::npos) return {};
  return {trim(text.substr(0, eq)), trim(text.substr(eq + 1))};
}

}  // namespace

SettingsError::SettingsError(const std::string& message) : std::runtime_error(message) {}
SettingsError::~SettingsError() = default;

Settings::Settings() = default;
Settings::~Settings() = default;

int Settings::getString(const std::string& key, std::string& value) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return kSettingUnknown;
  value = it->second;
  return kSettingFound;
}

int Settings::getBool(const std::string& key, bool& value) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return kSettingUnknown;
  // Only these four exact spellings convert; "True" or "yes" answers kSettingNotConvertible and
  // leaves value as the caller had it.
  if (it->second == "true" || it->second == "1") {
    value = true;
  } else if (it->second == "false" || it->second == "0") {
    value = false;
  } else {
    return kSettingNotConvertible;
  }
  return kSettingFound;
}

void Settings::loadText(const std::string& text, const std::string& source) {
  std::istringstream in(text);
  std::vector<std::pair<std::string, std::string>> read;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const std::string content = trim(line);
    if (content.empty() || content.front() == '#') continue;
    auto assignment = splitAssignment(content);
    if (assignment.first.empty()) {
      std::ostringstream message;
      message << source << ", line " << number << ": expected key=value, got '" << content << "'";
      throw SettingsError(message.str());
    }
    // Collected here and stored after the loop, so a bad line further down throws before values_
    // has changed.
    read.push_back(std::move(assignment));
  }
  for (auto& [key, value] : read) values_[key] = std::move(value);
}

void Settings::override(const std::string& assignment) {
  auto [key, value] = splitAssignment(assignment);
  if (key.empty()) throw SettingsError("expected key=value, got '" + assignment + "'");
  values_[key] = std::move(value);
}

void Settings::set(const std::string& key, const std::string& value) { values_[key] = value; }

void Settings::erase(const std::string& key) { values_.erase(key); }

}  // namespace vopa::hostsim
