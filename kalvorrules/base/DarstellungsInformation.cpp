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

void DarstellungsInformation::add(const std::string& key, const std::string& value) {
  add(key, std::string(), value);
}

const std::string& DarstellungsInformation::get(const std::string& key,
                                                const std::string& qualifier) const {
  static const std::string null{"null"};
  // Most runs bring no display information: then no key pair is copied to look it up.
  if (eintraege_.empty()) return null;
  const auto it = eintraege_.find({key, qualifier});
  return it == eintraege_.end() ? null : it->second;
}

const std::string& DarstellungsInformation::get(const std::string& key) const {
  return get(key, std::string());
}

}  // namespace kalvorrules_54_0
