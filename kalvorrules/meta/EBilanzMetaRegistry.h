#pragma once

#include <boost/any.hpp>
#include <boost/thread/locks.hpp>
#include <boost/thread/mutex.hpp>
#include <map>
#include <string>
#include <vector>

#include "kalvorrules/meta/EBilanzMetaContainer.h"
#include "kalvorrules/meta/EBilanzMetaFeld.h"

namespace kalvorrules_54_0 {

// The adapters of one kind by the address of what they wrap. Entries are only added, and a
// second registration keeps the first, so an adapter keeps its address until unload.
template <class Wrapped, class Adapter>
struct EBilanzRegistry {
  std::map<const Wrapped*, Adapter> adapters;
  boost::mutex mutex;

  // The adapter registered for wrapped; null when there is none. Locks for the search only.
  const Adapter* find(const Wrapped* wrapped) {
    boost::lock_guard<boost::mutex> lock(mutex);
    const auto it = adapters.find(wrapped);
    return it != adapters.end() ? &it->second : nullptr;
  }
};

using EBilanzContainerRegistry = EBilanzRegistry<IMetaContainer, EBilanzMetaContainer>;
using EBilanzFeldRegistry = EBilanzRegistry<IMetaFeld, EBilanzMetaFeld>;

// The two process-wide registries.
EBilanzContainerRegistry& eBilanzContainerRegistry();
EBilanzFeldRegistry& eBilanzFeldRegistry();

// The list the entity holds under key, e.g. its "ContainerListe".
template <class T>
const std::vector<const T*>& eBilanzListe(const IMetaEntity& entity, const std::string& key) {
  return boost::any_cast<const std::vector<const T*>&>(entity.getWert(key));
}

// The registered adapters of the wrapped list, null for one not registered.
template <class T, class Registry>
boost::any eBilanzAdapterListe(const std::vector<const T*>& wrapped, Registry& registry) {
  std::vector<const T*> adapter;
  adapter.reserve(wrapped.size());
  for (const T* element : wrapped) adapter.push_back(registry.find(element));
  return adapter;
}

}  // namespace kalvorrules_54_0
