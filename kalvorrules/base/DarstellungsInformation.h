#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace kalvorrules_54_0 {

// The caller's wishes for how values are shown: texts by (key, qualifier). A plain value type,
// copied freely and carried in boost::any parameters. Its readers give the keys meaning.
class DarstellungsInformation {
 public:
  DarstellungsInformation() = default;

  // Sets (key, qualifier) to value, replacing an earlier entry. An empty key throws
  // std::runtime_error and leaves the map unchanged.
  void add(const std::string& key, const std::string& qualifier, const std::string& value);
  void add(const std::string& key, const std::string& value);

  // The entry's value, or "null" when there is none (a stable reference either way).
  const std::string& get(const std::string& key, const std::string& qualifier) const;
  const std::string& get(const std::string& key) const;

  // No entry at all: the display options then leave values as they are.
  bool isEmpty() const { return eintraege_.empty(); }

 private:
  std::int32_t nummer_ = 0;  // carried with copies; nothing reads it
  std::map<std::pair<std::string, std::string>, std::string> eintraege_;
};

}  // namespace kalvorrules_54_0
