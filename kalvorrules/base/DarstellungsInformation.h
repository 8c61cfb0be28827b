#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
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

  // The entry's value, or "null" when there is none (a stable reference either way). Looked up
  // without a copy of the key: the display options ask it for every block they are made for.
  const std::string& get(std::string_view key, std::string_view qualifier = {}) const;

  // No entry at all: the display options then leave values as they are.
  bool isEmpty() const { return eintraege_.empty(); }

 private:
  std::int32_t nummer_ = 0;  // carried with copies; nothing reads it
  // The order of the pair of texts, which pairs of views are looked up by as well.
  struct KeyLess {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      const int c = std::string_view(a.first).compare(b.first);
      return c != 0 ? c < 0 : std::string_view(a.second) < std::string_view(b.second);
    }
  };
  std::map<std::pair<std::string, std::string>, std::string, KeyLess> eintraege_;
};

}  // namespace kalvorrules_54_0
