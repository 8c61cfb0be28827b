/*
 * Answers metadata requests by key, putting translated names and adapter lists in place of the
 * wrapped container's values. These four answers are computed on first request and kept in their
 * own cached value; the other keys go straight to the wrapped container. The lists take their
 * elements from the registries, so the adapters have to be registered before a list is first
 * requested: a null entry would be kept as well.
 */
#include "kalvorrules/meta/EBilanzMetaContainer.h"

#include <stdexcept>

#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/meta/EBilanzMetaRegistry.h"
#include "kalvorrules/meta/EBilanzNamen.h"

namespace kalvorrules_54_0 {

const std::string& EBilanzMetaContainer::getName() const {
  return boost::any_cast<const std::string&>(getWert(MetaContainerKeys::KEY_Name));
}

const boost::any& EBilanzMetaContainer::getWert(const std::string& key) const {
  // Runs inside get() under that value's lock. If the wrapped value is no string, the cast throws,
  // nothing is stored and the next request tries again.
  const auto translated = [this, &key] {
    return boost::any(
        toPointColonName(boost::any_cast<const std::string&>(container_->getWert(key))));
  };
  if (key == MetaContainerKeys::KEY_Name) return name_.get(translated);
  if (key == MetaContainerKeys::KEY_PfadName) return pfadName_.get(translated);
  if (key == MetaContainerKeys::KEY_ContainerListe) {
    return containerListe_.get([this, &key] {
      return eBilanzAdapterListe(eBilanzListe<IMetaContainer>(*container_, key),
                                 eBilanzContainerRegistry());
    });
  }
  if (key == MetaContainerKeys::KEY_FelderListe) {
    return felderListe_.get([this, &key] {
      return eBilanzAdapterListe(eBilanzListe<IMetaFeld>(*container_, key), eBilanzFeldRegistry());
    });
  }
  const boost::any& wert = container_->getWert(key);
  if (key == MetaContainerKeys::KEY_IndexFields) {
    using Felder = std::vector<const IMetaFeld*>;
    // The list may be stored as a pointer to a vector or as the vector itself, so both are tried.
    // A null pointer, an empty list or another type leaves nothing to reject, and the wrapped
    // value is returned.
    const Felder* felder = nullptr;
    if (const auto* zeiger = boost::any_cast<const Felder*>(&wert)) {
      felder = *zeiger;
    } else {
      felder = boost::any_cast<Felder>(&wert);
    }
    if (felder != nullptr && !felder->empty()) {
      throw std::runtime_error(
          "Indexfelder werden nicht unterstuetzt wenn die Annotation "
          "_Cpp_point_colon_instead_substitute gesetzt ist.");
    }
  }
  return wert;
}

}  // namespace kalvorrules_54_0
