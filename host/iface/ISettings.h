#pragma once

#include <string>

#include "host/iface/Visibility.h"

namespace vopa::plugin2::iface {

// Answers of the settings look-ups.
inline constexpr int kSettingFound = 0;
inline constexpr int kSettingUnknown = 1;
inline constexpr int kSettingNotConvertible = 2;

// The host settings (factory id 1). Owned by the host and valid for the life of the host
// context it was fetched with; the plug-in never deletes it.
class VOPA_PLUGIN2_IFACE_API ISettings {
 public:
  virtual ~ISettings() = default;

  // kSettingFound and the value when the key is known, else kSettingUnknown; value is left
  // untouched unless found.
  virtual int getString(const std::string& key, std::string& value) const = 0;
  // kSettingFound and the value for a boolean setting ("true"/"false", "1"/"0");
  // kSettingNotConvertible when the key holds something else; kSettingUnknown otherwise.
  virtual int getBool(const std::string& key, bool& value) const = 0;
};

}  // namespace vopa::plugin2::iface
