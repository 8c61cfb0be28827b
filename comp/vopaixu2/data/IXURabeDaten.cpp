/*
 * Stores one referenzId per field under an identifier key, next to two plain texts for the block.
 * Reading searches with the caller's identifier directly, while writing copies it into an owned
 * key.
 */
#include "comp/vopaixu2/data/IXURabeDaten.h"

namespace vopa::ixu2 {

IXURabeDaten& IXURabeDaten::operator=(const IXURabeDaten& other) {
  rabeId_ = other.rabeId_;
  verifikationsId_ = other.verifikationsId_;
  if (this != &other) referenzIds_ = other.referenzIds_;
  return *this;
}

std::string IXURabeDaten::getWert(const kalvorrules_54_0::IIdentifier& identifier) const {
  const auto it = referenzIds_.find(IXUIdentifier::requireIndex(identifier));
  return it == referenzIds_.end() ? std::string() : it->second;
}

void IXURabeDaten::addWert(const kalvorrules_54_0::IIdentifier& identifier,
                           const std::string& referenzId) {
  // The last write wins. The key copy throws when the identifier has no index, before the map is
  // touched.
  referenzIds_.insert_or_assign(IXUIdentifier(identifier), referenzId);
}

std::unique_ptr<kalvorrules_54_0::IRabeDatenIterator> IXURabeDaten::createIterator() const {
  return std::make_unique<IXURabeDatenIterator>(referenzIds_.begin(), referenzIds_.end());
}

bool IXURabeDaten::isEmpty() const {
  // A field stored with an empty referenzId still counts as an entry, although getWert answers ""
  // for it just as for an unknown field.
  return rabeId_.empty() && verifikationsId_.empty() && referenzIds_.empty();
}

}  // namespace vopa::ixu2
