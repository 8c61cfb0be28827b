#pragma once

#include <boost/any.hpp>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/IMetaDatenartVZApp.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "tests/kalvorrules/core/fakes/FakeMetaEntity.h"

namespace vopa::ixu2::testing {

using kalvorrules_54_0::IMetaContainer;
using kalvorrules_54_0::IMetaFeld;
using kalvorrules_54_0::fakes::FakeEntity;
using kalvorrules_54_0::fakes::FakeMetaFeld;

// The keys followed by the extra ones.
inline std::set<std::string> withKeys(std::set<std::string> keys,
                                      const std::set<std::string>& extra) {
  keys.insert(extra.begin(), extra.end());
  return keys;
}

// A container with its sub-containers and index fields, stored the way the metadata does.
class FakeContainer final : public FakeEntity<IMetaContainer> {
 public:
  // extraKeys: keys the container accepts beside its usual ones, such as "Annotation".
  FakeContainer(const std::string& pfad, std::string name, std::set<std::string> extraKeys = {})
      : FakeEntity(withKeys({"Name", "PfadName", "ContainerListe", "IndexFields"}, extraKeys),
                   std::move(name)) {
    set("PfadName", pfad);
    set("IndexFields", static_cast<const std::vector<const IMetaFeld*>*>(&indexFields_));
  }

  void addKind(const IMetaContainer* kind) {
    kinder_.push_back(kind);
    set("ContainerListe", kinder_);
  }
  void addIndexFeld(const IMetaFeld* feld) { indexFields_.push_back(feld); }

 private:
  std::vector<const IMetaContainer*> kinder_;
  std::vector<const IMetaFeld*> indexFields_;
};

// Dataset metadata with fields and containers by path and fields by name, for the plug-in's
// look-ups "MetaFeld" and "MetaContainer"; every other key answers getWert.
class FakeDataset final : public FakeEntity<kalvorrules_54_0::IMetaDatenartVZApp> {
 public:
  // extraKeys: dataset keys accepted beside these, such as "qXMLSchemaSpecificationVersion".
  explicit FakeDataset(const std::set<std::string>& extraKeys = {})
      : FakeEntity(withKeys({"Datenart", "B77DV", "ContainerListe"}, extraKeys), "FakeDatenart") {}

  // A field under its path and its name; its "VordruckZeilennummer" and "SValue" stay unset
  // unless given. extraKeys: keys the field accepts beside these.
  FakeMetaFeld& addFeld(const std::string& pfad, const std::string& name,
                        const std::set<std::string>& extraKeys = {}) {
    auto& feld = *felder_.emplace_back(std::make_unique<FakeMetaFeld>(
        withKeys({"Name", "PfadName", "VordruckZeilennummer", "SValue"}, extraKeys)));
    feld.set("Name", name).set("PfadName", pfad);
    feldIndex_[pfad] = &feld;
    feldIndex_[name] = &feld;
    return feld;
  }
  // A container named after the last level of its path, below parent or at the root.
  FakeContainer& addContainer(const std::string& pfad, FakeContainer* parent = nullptr,
                              std::set<std::string> extraKeys = {}) {
    auto& container = *containers_.emplace_back(std::make_unique<FakeContainer>(
        pfad, pfad.substr(pfad.rfind('/') + 1), std::move(extraKeys)));
    containerIndex_[pfad] = &container;
    if (parent != nullptr) {
      parent->addKind(&container);
    } else {
      wurzeln_.push_back(&container);
      set("ContainerListe", wurzeln_);
    }
    return container;
  }
  // Replaces the answer of a look-up key, e.g. by a value of the wrong type.
  void answer(const std::string& key, boost::any value) { fixed_[key] = std::move(value); }
  // Makes a look-up key fail with std::runtime_error.
  void failWith(const std::string& key, std::string message) { failures_[key] = message; }

  boost::any getWertParams(const std::string& key,
                           const std::vector<boost::any>& parameter) const override {
    if (auto it = failures_.find(key); it != failures_.end()) throw std::runtime_error(it->second);
    if (auto it = fixed_.find(key); it != fixed_.end()) return it->second;
    const auto& name = boost::any_cast<const std::string&>(parameter.at(0));
    if (key == "MetaFeld") return find<const IMetaFeld*>(feldIndex_, name);
    if (key == "MetaContainer") return find<const IMetaContainer*>(containerIndex_, name);
    return getWert(key);
  }

 private:
  template <class T, class Map>
  static T find(const Map& map, const std::string& name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second;
  }

  std::vector<std::unique_ptr<FakeMetaFeld>> felder_;
  std::vector<std::unique_ptr<FakeContainer>> containers_;
  std::vector<const IMetaContainer*> wurzeln_;
  std::map<std::string, const IMetaFeld*> feldIndex_;
  std::map<std::string, const IMetaContainer*> containerIndex_;
  std::map<std::string, boost::any> fixed_;
  std::map<std::string, std::string> failures_;
};

}  // namespace vopa::ixu2::testing
