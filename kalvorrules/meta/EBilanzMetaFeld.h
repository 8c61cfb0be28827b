#pragma once

#include <boost/any.hpp>
#include <set>
#include <string>
#include <vector>

#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/meta/EBilanzCachedValue.h"

namespace kalvorrules_54_0 {

class EBilanzMetaDatenartVZApp;

// A field of a dataset with substitute names as the data see it: its names with points and
// colons, everything else the wrapped field's. Kept in the field registry until unload.
class EBilanzMetaFeld final : public IMetaFeld {
 public:
  // Neither is owned; the wrapped field must live until unload.
  EBilanzMetaFeld(const IMetaFeld* feld, const EBilanzMetaDatenartVZApp* datenart)
      : feld_(feld), datenart_(datenart) {}

  const std::set<std::string>& getSchluessel() const override { return feld_->getSchluessel(); }
  const std::string& getName() const override;
  // "Name", "UniqueName" and "PfadName" translated; every other key the wrapped answer.
  const boost::any& getWert(const std::string& key) const override;
  const std::string& getSbKzText(const std::vector<vopa::Long>& indizes,
                                 const std::string& wert) const override {
    return feld_->getSbKzText(indizes, wert);
  }
  boost::any getWertParams(const std::string& key,
                           const std::vector<boost::any>& parameter) const override {
    return feld_->getWertParams(key, parameter);
  }
  const std::string& getSbKz(const std::vector<vopa::Long>& indizes,
                             const std::string& wert) const override {
    return feld_->getSbKz(indizes, wert);
  }
  std::string convert(const std::string& wert, const DarstellungsInformation* information,
                      bool forDisplay, const IDefdatenSteuernummer* definitions) const override {
    return feld_->convert(wert, information, forDisplay, definitions);
  }

  const EBilanzMetaDatenartVZApp* getDatenart() const { return datenart_; }

 private:
  const IMetaFeld* feld_;
  const EBilanzMetaDatenartVZApp* datenart_;
  EBilanzCachedValue name_;
  EBilanzCachedValue uniqueName_;
  EBilanzCachedValue pfadName_;
};

}  // namespace kalvorrules_54_0
