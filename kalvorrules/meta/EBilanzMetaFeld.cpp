/*
 * Answers metadata requests for one field: its three name keys are translated on first request and
 * then kept, each under its own lock, while other keys reach the wrapped field directly.
 */
#include "kalvorrules/meta/EBilanzMetaFeld.h"

#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/meta/EBilanzMetaRegistry.h"
#include "kalvorrules/meta/EBilanzNamen.h"

namespace kalvorrules_54_0 {

const std::string& EBilanzMetaFeld::getName() const {
  // The returned reference stays valid because it points into the cached value, which is not
  // replaced once stored.
  return boost::any_cast<const std::string&>(getWert(MetaFeldKeys::KEY_Name));
}

const boost::any& EBilanzMetaFeld::getWert(const std::string& key) const {
  const auto translated = [this, &key] {
    return boost::any(toPointColonName(boost::any_cast<const std::string&>(feld_->getWert(key))));
  };
  if (key == MetaFeldKeys::KEY_Name) return name_.get(translated);
  if (key == MetaFeldKeys::KEY_UniqueName) return uniqueName_.get(translated);
  if (key == MetaFeldKeys::KEY_PfadName) return pfadName_.get(translated);
  return feld_->getWert(key);
}

}  // namespace kalvorrules_54_0
