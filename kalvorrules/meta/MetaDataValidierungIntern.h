#pragma once

#include <boost/date_time/posix_time/ptime.hpp>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "kalvorrules/base/IMetaDataValidierung.h"
#include "kalvorrules/base/ZeichenSequenzBaum.h"

namespace kalvorrules_54_0 {

class IMetaContainer;
class MetaDatenartVZApp;

// The validation facade of one dataset. The dataset never changes once built, so the facade
// answers the questions a run asks for every value from one record per name, resolved when the
// facade is made (the dataset makes it last) and only read afterwards: safe for any number of
// threads. Names outside the dataset, and answers that fail, go to the dataset each time, so
// they fail as the dataset does. Created and owned by the dataset, which must outlive it
// together with the three lists passed in.
class MetaDataValidierungIntern final : public IMetaDataValidierung {
 public:
  MetaDataValidierungIntern(const MetaDatenartVZApp* datenart, char dezimalTrenner,
                            const std::vector<std::string>* usbIndexFelder, int vz,
                            boost::posix_time::ptime bezugszeitpunkt,
                            const std::map<std::string, int>* usbMaxIndex,
                            const std::map<std::string, int>* maxZeileIndex);
  MetaDataValidierungIntern(const MetaDataValidierungIntern&) = delete;
  MetaDataValidierungIntern& operator=(const MetaDataValidierungIntern&) = delete;

  void setErlaubteZeichen(const ZeichenBereich* begin, const ZeichenBereich* end) override;
  void setErlaubteSequenzen(ZeichenSequenzBaum baum) override;
  ZeichenBereiche getErlaubteZeichen() const override { return erlaubteZeichen_; }
  const ZeichenSequenzBaum& getErlaubteSequenzen() const override { return erlaubteSequenzen_; }
  const std::vector<std::string>& getUSBIndexFelder() const override { return *usbIndexFelder_; }
  boost::posix_time::ptime getBezugszeitpunkt() const override { return bezugszeitpunkt_; }
  const std::string& getAnwendung() const override;
  const std::string& getDatenart() const override;
  bool isVZbasiert() const override;
  const std::string& getVZ() const override;
  const std::string& getAppVersion() const override;
  const std::string& getVersion() const override;
  char getDezimalTrenner() const override { return dezimalTrenner_; }
  int getBasisjahr() const override;
  const std::string& getPfadName(const std::string& name) const override;
  std::string getUniqueName(const std::string& name) const override;
  bool isFeldDefiniert(const std::string& name) const override;
  bool isContainerDefiniert(const std::string& pfad) const override;
  // Throws std::invalid_argument for a null field.
  const std::vector<vopa::Long>& getMaxIndices(const IMetaFeld* feld) const override;
  const std::vector<vopa::Long>& getMaxIndices(const std::string& uniqueName) const override;
  const std::vector<vopa::Long>& getContainerMaxIndices(const std::string& pfad) const override;
  int getValidierung(const std::string& uniqueName) const override;
  bool isMetaFeldEindeutig(const std::string& uniqueName) const override;
  bool isHModell() const override;
  const std::vector<const IMetaFeld*>* getIndexFields(const std::string& pfad) const override;
  bool isIndexField(const std::string& uniqueName) const override;
  bool hasIndexFields() const override;
  // An unknown name throws std::invalid_argument "Feld <name> in Regelmenge nicht definiert".
  bool isExplicitlyMandatory(const std::string& name) const override;
  const IMetaFeld* getMetaFeld(const std::string& name) const override;
  std::set<std::string> getElementNamen(const std::string& pfad) const override;
  std::set<std::string> getContainerPfade(const std::string& pfad) const override;
  std::set<std::string> getFeldNamen(const std::string& pfad) const override;
  int getMaxUSB(const std::string& name) const override;
  const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const override;
  int getMaxZeile(const std::string& uniqueName) const override;
  // The field's "CustomErrorMessageForRequired" where it has one (explicitly mandatory fields),
  // else the catalogue text of the missing mandatory value. An unknown name throws
  // std::invalid_argument "Feld <name> in Regelmenge nicht definiert".
  std::string getPflichtfeldFehlertext(const std::string& name) const override;
  bool isLegalCharCheckDeactivated() const override;
  const MetaNameRecord* findNameRecord(const std::string& name) const override;

 private:
  // What the lookups answer for one name; a null pointer or an empty optional where the dataset
  // throws, which the lookups then leave to the dataset.
  struct NameFacts {
    MetaNameRecord record;
    const IMetaFeld* feld = nullptr;
    const std::vector<vopa::Long>* containerMaxIndices = nullptr;
    std::optional<const std::vector<const IMetaFeld*>*> indexFields;
    std::optional<int> validierung;
    std::optional<bool> explicitlyMandatory;
    int maxZeile = 0;
  };

  void resolveFacts();
  const NameFacts* facts(const std::string& name) const;
  // The answers as the dataset gives them, asked once per name by resolveFacts.
  const std::string& computePfadName(const std::string& name) const;
  std::string computeUniqueName(const std::string& name) const;
  const std::vector<vopa::Long>& computeContainerMaxIndices(const std::string& pfad) const;
  const std::vector<const IMetaFeld*>* computeIndexFields(const std::string& pfad) const;
  int computeValidierung(const std::string& uniqueName) const;
  bool computeIndexField(const std::string& uniqueName) const;
  bool computeExplicitlyMandatory(const std::string& name) const;
  int computeMaxUSB(const std::string& name) const;
  int computeMaxZeile(const std::string& uniqueName) const;
  const IMetaFeld* findMetaFeld(const std::string& name) const;
  const IMetaFeld* requireMetaFeld(const std::string& name) const;
  const IMetaFeld* findMetaFeldEindeutig(const std::string& uniqueName) const;
  const IMetaFeld* requireMetaFeldEindeutig(const std::string& uniqueName) const;
  const IMetaContainer* findMetaContainer(const std::string& pfad) const;
  const IMetaContainer* requireMetaContainer(const std::string& pfad) const;
  const std::string& datenartText(const std::string& key) const;

  const MetaDatenartVZApp* datenart_;
  char dezimalTrenner_;
  ZeichenBereiche erlaubteZeichen_{nullptr, nullptr};
  ZeichenSequenzBaum erlaubteSequenzen_;
  const std::vector<std::string>* usbIndexFelder_;
  int vz_;
  boost::posix_time::ptime bezugszeitpunkt_;
  const std::map<std::string, int>* usbMaxIndex_;
  const std::map<std::string, int>* maxZeileIndex_;
  bool hModell_;
  bool hasIndexFields_;
  std::unordered_map<std::string, NameFacts> facts_;
};

}  // namespace kalvorrules_54_0
