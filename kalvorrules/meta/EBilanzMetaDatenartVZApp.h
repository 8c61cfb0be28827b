#pragma once

#include <boost/any.hpp>
#include <set>
#include <string>
#include <vector>

#include "kalvorrules/base/IMetaDatenartVZApp.h"
#include "kalvorrules/meta/EBilanzCachedValue.h"

namespace kalvorrules_54_0 {

class IMetaContainer;

// The metadata of a dataset with substitute names as its data see it: containers and fields
// come as adapters whose names carry points and colons, and lookups by name take that form.
// Shared by all threads of the validator that owns it.
class EBilanzMetaDatenartVZApp final : public IMetaDatenartVZApp {
 public:
  // Registers an adapter for every container and field of the wrapped metadata, which is not
  // owned and must live until unload.
  explicit EBilanzMetaDatenartVZApp(const IMetaDatenartVZApp* datenart);
  EBilanzMetaDatenartVZApp(const EBilanzMetaDatenartVZApp&) = delete;
  EBilanzMetaDatenartVZApp& operator=(const EBilanzMetaDatenartVZApp&) = delete;

  const std::set<std::string>& getSchluessel() const override { return datenart_->getSchluessel(); }
  const std::string& getName() const override { return datenart_->getName(); }
  // "ContainerListe" of the root containers' adapters; every other key the wrapped answer.
  const boost::any& getWert(const std::string& key) const override;
  // "MetaFeld", "MetaFeldEindeutig" and "MetaContainer" take one name with points and colons
  // (std::runtime_error for another count, boost::bad_any_cast for a parameter that is no text)
  // and answer the adapter, or a null pointer. Every other key the wrapped answer.
  boost::any getWertParams(const std::string& key,
                           const std::vector<boost::any>& parameter) const override;

 private:
  void registerContainer(const IMetaContainer* container);

  const IMetaDatenartVZApp* datenart_;
  EBilanzCachedValue containerListe_;
};

}  // namespace kalvorrules_54_0
