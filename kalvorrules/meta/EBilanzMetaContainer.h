#pragma once

#include <boost/any.hpp>
#include <set>
#include <string>
#include <vector>

#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/meta/EBilanzCachedValue.h"

namespace kalvorrules_54_0 {

class EBilanzMetaDatenartVZApp;

// A container of a dataset with substitute names as the data see it: its names with points and
// colons, its lists made of the registered adapters. Kept in the container registry until
// unload.
class EBilanzMetaContainer final : public IMetaContainer {
 public:
  // Neither is owned; the wrapped container must live until unload.
  EBilanzMetaContainer(const IMetaContainer* container, const EBilanzMetaDatenartVZApp* datenart)
      : container_(container), datenart_(datenart) {}

  const std::set<std::string>& getSchluessel() const override {
    return container_->getSchluessel();
  }
  const std::string& getName() const override;
  // "ContainerListe" and "FelderListe" of adapters (null for one not registered), "Name" and
  // "PfadName" translated; "IndexFields" throws std::runtime_error when the container has index
  // fields. Every other key the wrapped answer.
  const boost::any& getWert(const std::string& key) const override;
  boost::any getWertParams(const std::string& key,
                           const std::vector<boost::any>& parameter) const override {
    return container_->getWertParams(key, parameter);
  }

  const EBilanzMetaDatenartVZApp* getDatenart() const { return datenart_; }

 private:
  const IMetaContainer* container_;
  const EBilanzMetaDatenartVZApp* datenart_;
  EBilanzCachedValue containerListe_;
  EBilanzCachedValue felderListe_;
  EBilanzCachedValue name_;
  EBilanzCachedValue pfadName_;
};

}  // namespace kalvorrules_54_0
