#include "kalvorrules/meta/MetaContainer.h"

#include <algorithm>

#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/PathHelpers.h"
#include "kalvorrules/base/StringHelpers.h"

namespace kalvorrules_54_0 {

MetaContainer::MetaContainer(const MetaContainerDef& def,
                             const std::map<std::string, std::string>& annotations)
    : entity_(MetaContainerKeys::LIST) {
  const std::string pfad = def.pfad;
  entity_.setWert(KEY_Name, lastPathElement(pfad));
  entity_.setWert(KEY_PfadName, pfad);
  if (def.maxVorkommen != 0) entity_.setWert(KEY_MaxIndex, vopa::Long{def.maxVorkommen});
  if (def.maxUSB != -1) entity_.setWert(KEY_MaxUSB, vopa::Long{def.maxUSB});
  entity_.setWert(KEY_USBIndexFeld, static_cast<const IMetaFeld*>(nullptr));
  // A pointer to the live list, so fields added later show through it.
  entity_.setWert(KEY_IndexFields,
                  static_cast<const std::vector<const IMetaFeld*>*>(&indexFelder_));
  if (def.indexFelder != nullptr && *def.indexFelder != '\0') {
    split(def.indexFelder, ',', indexFeldNamen_);
  }
  if (!annotations.empty()) entity_.setWert(KEY_Annotation, annotations);
}

const std::string& MetaContainer::getName() const {
  return boost::any_cast<const std::string&>(entity_.getWert(KEY_Name));
}

void MetaContainer::addKind(const IMetaContainer* kind) { kinder_.push_back(kind); }

void MetaContainer::setParent(const IMetaContainer* parent, vopa::Long maxVorkommen) {
  std::vector<vopa::Long> maxIndices;
  if (parent != nullptr) {
    maxIndices = boost::any_cast<const std::vector<vopa::Long>&>(parent->getWert(KEY_MaxIndices));
  }
  maxIndices.push_back(maxVorkommen);
  entity_.setWert(KEY_MaxIndices, maxIndices);
}

void MetaContainer::addFeld(const IMetaFeld* feld) {
  felder_.push_back(feld);
  const auto isIndexFeldName = [this](const std::string& name) {
    return std::find(indexFeldNamen_.begin(), indexFeldNamen_.end(), name) != indexFeldNamen_.end();
  };
  if (isIndexFeldName(boost::any_cast<const std::string&>(feld->getWert(MetaFeldKeys::KEY_Name))) ||
      isIndexFeldName(
          boost::any_cast<const std::string&>(feld->getWert(MetaFeldKeys::KEY_PfadName)))) {
    indexFelder_.push_back(feld);
  }
}

void MetaContainer::finishLists() {
  entity_.setWert(KEY_ContainerListe, kinder_);
  entity_.setWert(KEY_FelderListe, felder_);
}

boost::any MetaContainer::getWertParams(const std::string& key,
                                        const std::vector<boost::any>& parameter) const {
  if (key == KEY_Annotation) return entity_.getAnnotationWert(key, parameter);
  return getWert(key);
}

}  // namespace kalvorrules_54_0
