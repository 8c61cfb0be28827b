#pragma once

#include <boost/any.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/MetaContainerDef.h"
#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/meta/MetaEntity.h"
#include "util/platform/Types.h"

namespace kalvorrules_54_0 {

class IMetaFeld;

// One container of a dataset. The dataset builds it, links it into the tree, adds its fields
// and lets it publish its lists; afterwards it only answers. It owns none of the containers
// and fields it lists.
class MetaContainer final : public IMetaContainer, public MetaContainerKeys {
 public:
  // annotations: the record's annotation list as a map; "Annotation" only when not empty.
  MetaContainer(const MetaContainerDef& def, const std::map<std::string, std::string>& annotations);
  MetaContainer(const MetaContainer&) = delete;
  MetaContainer& operator=(const MetaContainer&) = delete;

  void addKind(const IMetaContainer* kind);
  // "MaxIndices" becomes the parent's (none for a root) followed by maxVorkommen; the parent
  // must have been linked before.
  void setParent(const IMetaContainer* parent, vopa::Long maxVorkommen);
  // Also an index field when its "Name", or failing that its "PfadName", is one of the
  // record's index field names.
  void addFeld(const IMetaFeld* feld);
  void setUSBIndexFeldPfad(const std::string& pfad) { usbIndexFeldPfad_ = pfad; }
  std::string getUSBIndexFeldPfad() const { return usbIndexFeldPfad_; }
  void setWert(const std::string& key, const boost::any& value) { entity_.setWert(key, value); }
  // Publishes "ContainerListe" and "FelderListe" as copies of the lists built so far.
  void finishLists();

  const std::set<std::string>& getSchluessel() const override { return entity_.getSchluessel(); }
  const std::string& getName() const override;
  const boost::any& getWert(const std::string& key) const override { return entity_.getWert(key); }
  boost::any getWertParams(const std::string& key,
                           const std::vector<boost::any>& parameter) const override;

 private:
  MetaEntity entity_;
  std::vector<const IMetaContainer*> kinder_;
  std::vector<const IMetaFeld*> felder_;
  std::vector<const IMetaFeld*> indexFelder_;
  std::vector<std::string> indexFeldNamen_;
  std::string usbIndexFeldPfad_;
};

}  // namespace kalvorrules_54_0
