/*
 * Keeps texts under (key, qualifier) pairs and answers a lookup without an entry with the text
 * "null".
 */
#include "kalvorrules/base/DarstellungsInformation.h"

#include <stdexcept>

namespace kalvorrules_54_0 {

void DarstellungsInformation::add(const std::string& key, const std::string& qualifier,
                                  const std::string& value) {
  if (key.empty()) {
    throw std::runtime_error(
        "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation "
        "(Schluessel = '" +
        key + "', Wert = '" + value + "')");
  }
  eintraege_.insert_or_assign({key, qualifier}, value);
}

// Stores under the empty qualifier, which is also get's default, so get(key) finds the entry.
void DarstellungsInformation::add(const std::string& key, const std::string& value) {
  add(key, std::string(), value);
}

const std::string& DarstellungsInformation::get(std::string_view key,
                                                std::string_view qualifier) const {
  // Static, so the returned reference outlives the call. A stored "null" looks the same as no
  // entry.
  static const std::string null{"null"};
  // Most runs bring no display information.
  if (eintraege_.empty()) return null;
  const auto it = eintraege_.find(std::pair(key, qualifier));
  return it == eintraege_.end() ? null : it->second;
}

}  // namespace kalvorrules_54_0
