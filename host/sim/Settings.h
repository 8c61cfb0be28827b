#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "host/iface/ISettings.h"
#include "host/sim/HostSimApi.h"

namespace vopa::hostsim {

// A settings file or override that cannot be taken; the message names the file and line.
class LINDMOOR_HOSTSIM_API SettingsError final : public std::runtime_error {
 public:
  explicit SettingsError(const std::string& message);
  ~SettingsError() override;
};

// The host settings behind factory id 1: key=value pairs from a file, then overrides.
class LINDMOOR_HOSTSIM_API Settings final : public vopa::plugin2::iface::ISettings {
 public:
  Settings();
  ~Settings() override;

  int getString(const std::string& key, std::string& value) const override;
  int getBool(const std::string& key, bool& value) const override;

  // Takes the "key=value" lines of a settings file's text (blank lines and lines starting with '#'
  // skipped; blanks around the key and the value dropped); later keys replace earlier ones.
  // Throws SettingsError, its message led by source ("settings file 'x'"), when a line has no '='
  // or an empty key; nothing is taken then.
  void loadText(const std::string& text, const std::string& source);
  // Takes one "key=value" text, e.g. from the command line; throws SettingsError like loadText.
  void override(const std::string& assignment);
  // Sets or replaces one key.
  void set(const std::string& key, const std::string& value);
  // Forgets one key.
  void erase(const std::string& key);

  const std::map<std::string, std::string>& values() const { return values_; }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace vopa::hostsim
