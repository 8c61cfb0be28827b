/*
 * Presents wrapped metadata through adapters. The constructor walks the container tree once and
 * enters an adapter for each container and field into the two process-wide registries. Later
 * requests ask the wrapped metadata first and then exchange the element found for its adapter by
 * address. Names travel the other way: a lookup name is put into substitute form before the
 * wrapped metadata sees it.
 */
#include "kalvorrules/meta/EBilanzMetaDatenartVZApp.h"

#include <boost/thread/lock_algorithms.hpp>
#include <stdexcept>

#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/meta/EBilanzMetaRegistry.h"
#include "kalvorrules/meta/EBilanzNamen.h"

namespace kalvorrules_54_0 {
namespace {

// The adapter of the element the wrapped metadata finds under the translated name.
template <class T, class Registry>
boost::any suche(const IMetaDatenartVZApp& datenart, const std::string& key,
                 const std::vector<boost::any>& parameter, Registry& registry) {
  if (parameter.size() != 1) throw std::runtime_error("Anzahl der Parameter muss 1 sein");
  const std::string& name = boost::any_cast<const std::string&>(parameter.front());
  // The wrapped metadata knows substitute names, so "a.b:c" is looked up as "a__ptb__coc". The
  // answer must hold exactly a const T*, otherwise the cast throws boost::bad_any_cast.
  const auto* element =
      boost::any_cast<const T*>(datenart.getWertParams(key, {toSubstitutedName(name)}));
  // The result is declared as the interface pointer so that the returned any holds a const T*;
  // with the adapter's own type a caller's cast to const T* would fail. A miss gives an any that
  // holds a null pointer, not an empty any.
  const T* adapter = element != nullptr ? registry.find(element) : nullptr;
  return adapter;
}

}  // namespace

EBilanzMetaDatenartVZApp::EBilanzMetaDatenartVZApp(const IMetaDatenartVZApp* datenart)
    : datenart_(datenart) {
  // Takes both mutexes without risk of deadlock, whatever order another thread uses; the guards
  // below adopt them and release them even when the walk throws. They stay held for the whole
  // walk, so no search sees a half-registered tree.
  boost::lock(eBilanzContainerRegistry().mutex, eBilanzFeldRegistry().mutex);
  boost::lock_guard<boost::mutex> containerLock(eBilanzContainerRegistry().mutex,
                                                boost::adopt_lock);
  boost::lock_guard<boost::mutex> feldLock(eBilanzFeldRegistry().mutex, boost::adopt_lock);
  for (const IMetaContainer* root :
       eBilanzListe<IMetaContainer>(*datenart_, MetaDatenartKeys::KEY_ContainerListe)) {
    registerContainer(root);
  }
}

// Depth first: a container, then its sub-containers, then its own fields.
void EBilanzMetaDatenartVZApp::registerContainer(const IMetaContainer* container) {
  // The first argument is the map key, the other two construct the adapter in place, which is
  // needed because its cached values cannot be copied. The map is used directly, since find()
  // would lock the mutex this thread already holds.
  eBilanzContainerRegistry().adapters.try_emplace(container, container, this);
  for (const IMetaContainer* kind :
       eBilanzListe<IMetaContainer>(*container, MetaContainerKeys::KEY_ContainerListe)) {
    registerContainer(kind);
  }
  for (const IMetaFeld* feld :
       eBilanzListe<IMetaFeld>(*container, MetaContainerKeys::KEY_FelderListe)) {
    eBilanzFeldRegistry().adapters.try_emplace(feld, feld, this);
  }
}

const boost::any& EBilanzMetaDatenartVZApp::getWert(const std::string& key) const {
  if (key != MetaDatenartKeys::KEY_ContainerListe) return datenart_->getWert(key);
  // The list is built on the first request, after the constructor has released the registry locks
  // that find() takes for each element.
  return containerListe_.get([this] {
    return eBilanzAdapterListe(
        eBilanzListe<IMetaContainer>(*datenart_, MetaDatenartKeys::KEY_ContainerListe),
        eBilanzContainerRegistry());
  });
}

boost::any EBilanzMetaDatenartVZApp::getWertParams(const std::string& key,
                                                   const std::vector<boost::any>& parameter) const {
  if (key == MetaDatenartKeys::KEY_MetaFeld || key == MetaDatenartKeys::KEY_MetaFeldUnique) {
    return suche<IMetaFeld>(*datenart_, key, parameter, eBilanzFeldRegistry());
  }
  if (key == MetaDatenartKeys::KEY_MetaContainer) {
    return suche<IMetaContainer>(*datenart_, key, parameter, eBilanzContainerRegistry());
  }
  return datenart_->getWertParams(key, parameter);
}

}  // namespace kalvorrules_54_0
