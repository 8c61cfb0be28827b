#pragma once

#include <boost/any.hpp>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "kalvorrules/base/IMetaDataValidierung.h"

namespace kalvorrules_54_0::fakes {

// An in-memory metadata facade: fields by path and unique name, containers by path. Fails for
// unknown names with the texts of the real facade; answers fixed defaults for the rest.
class FakeMetaDataValidierung final : public IMetaDataValidierung {
 public:
  struct Feld {
    std::string pfad;
    std::string uniqueName;
    std::vector<vopa::Long> maxIndices;
    const IFormatDefinition* format = nullptr;
    bool indexField = false;
    bool explicitlyMandatory = false;
    std::string pflichtfeldFehlertext;
    bool metaFeldEindeutig = false;
    // The USB maximum of the field's root container; -2 for a field on no USB form.
    int maxUsb = -2;
  };

  Feld& addFeld(const std::string& pfad, const std::string& uniqueName,
                std::vector<vopa::Long> maxIndices) {
    Feld& f = felder_[uniqueName];
    f = Feld();
    f.pfad = pfad;
    f.uniqueName = uniqueName;
    f.maxIndices = std::move(maxIndices);
    pfade_[pfad] = uniqueName;
    return f;
  }
  void addContainer(const std::string& pfad, std::vector<vopa::Long> maxIndices) {
    container_[pfad] = std::move(maxIndices);
  }

  std::string datenart = "FakeDatenart";
  std::string anwendung = "vopa";
  std::string appVersion = "1";
  std::string version = "1";
  char dezimalTrenner = '.';
  int basisjahr = 2000;
  boost::posix_time::ptime bezugszeitpunkt{boost::gregorian::date(2000, 1, 1)};
  std::vector<std::string> usbIndexFelder;
  // The dataset annotation "IndexFields".
  bool indexFields = false;
  // What isHModell answers: the negation of the dataset's B77DV setting.
  bool hModell = true;
  // Field metadata by path or unique name, borrowed; getMetaFeld refuses other names.
  std::map<std::string, const IMetaFeld*> metaFelder;
  // Index fields by container path; containers not listed have none.
  std::map<std::string, std::vector<const IMetaFeld*>> indexFieldsByContainer;

  void setErlaubteZeichen(const ZeichenBereich* begin, const ZeichenBereich* end) override {
    bereiche_ = {begin, end};
  }
  void setErlaubteSequenzen(ZeichenSequenzBaum baum) override { baum_ = std::move(baum); }
  ZeichenBereiche getErlaubteZeichen() const override { return bereiche_; }
  const ZeichenSequenzBaum& getErlaubteSequenzen() const override { return baum_; }
  const std::vector<std::string>& getUSBIndexFelder() const override { return usbIndexFelder; }
  boost::posix_time::ptime getBezugszeitpunkt() const override { return bezugszeitpunkt; }
  const std::string& getAnwendung() const override { return anwendung; }
  const std::string& getDatenart() const override { return datenart; }
  bool isVZbasiert() const override { return false; }
  const std::string& getVZ() const override { throw boost::bad_any_cast(); }
  const std::string& getAppVersion() const override { return appVersion; }
  const std::string& getVersion() const override { return version; }
  char getDezimalTrenner() const override { return dezimalTrenner; }
  int getBasisjahr() const override { return basisjahr; }

  const std::string& getPfadName(const std::string& name) const override {
    if (const Feld* f = findEindeutig(name)) return f->pfad;
    auto it = container_.find(name);
    if (it == container_.end()) throw containerUnbekannt(name);
    return it->first;
  }
  std::string getUniqueName(const std::string& name) const override {
    if (const Feld* f = find(name)) return f->uniqueName;
    if (isContainerDefiniert(name)) return name;
    throw feldUnbekannt(name);
  }
  bool isFeldDefiniert(const std::string& name) const override { return find(name) != nullptr; }
  bool isContainerDefiniert(const std::string& pfad) const override {
    return container_.count(pfad) != 0;
  }
  const std::vector<vopa::Long>& getMaxIndices(const IMetaFeld*) const override {
    throw std::logic_error("FakeMetaDataValidierung holds no IMetaFeld");
  }
  const std::vector<vopa::Long>& getMaxIndices(const std::string& uniqueName) const override {
    return requireEindeutig(uniqueName).maxIndices;
  }
  const std::vector<vopa::Long>& getContainerMaxIndices(const std::string& pfad) const override {
    auto it = container_.find(pfad);
    if (it == container_.end()) throw containerUnbekannt(pfad);
    return it->second;
  }
  int getValidierung(const std::string& uniqueName) const override {
    requireEindeutig(uniqueName);
    return 0;
  }
  bool isMetaFeldEindeutig(const std::string& uniqueName) const override {
    const Feld* f = findEindeutig(uniqueName);
    return f && f->metaFeldEindeutig;
  }
  bool isHModell() const override { return hModell; }
  const std::vector<const IMetaFeld*>* getIndexFields(const std::string& pfad) const override {
    getContainerMaxIndices(pfad);
    auto it = indexFieldsByContainer.find(pfad);
    return it == indexFieldsByContainer.end() ? &noFelder_ : &it->second;
  }
  bool isIndexField(const std::string& uniqueName) const override {
    const Feld* f = findEindeutig(uniqueName);
    return f && f->indexField;
  }
  bool hasIndexFields() const override { return indexFields; }
  bool isExplicitlyMandatory(const std::string& name) const override {
    return requireEindeutig(getUniqueName(name)).explicitlyMandatory;
  }
  const IMetaFeld* getMetaFeld(const std::string& name) const override {
    auto it = metaFelder.find(name);
    if (it != metaFelder.end()) return it->second;
    throw std::invalid_argument("The set of fields does not contain <" + name + ">.");
  }
  std::set<std::string> getElementNamen(const std::string&) const override { return {}; }
  std::set<std::string> getContainerPfade(const std::string&) const override { return {}; }
  std::set<std::string> getFeldNamen(const std::string&) const override { return {}; }
  int getMaxUSB(const std::string& name) const override {
    const Feld* f = find(name);
    return f ? f->maxUsb : -2;
  }
  const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const override {
    const Feld* f = findEindeutig(uniqueName);
    return f ? f->format : nullptr;
  }
  int getMaxZeile(const std::string& uniqueName) const override {
    return findEindeutig(uniqueName) ? 1 : 0;
  }
  std::string getPflichtfeldFehlertext(const std::string& name) const override {
    return requireEindeutig(getUniqueName(name)).pflichtfeldFehlertext;
  }
  bool isLegalCharCheckDeactivated() const override { return false; }
  // Built afresh on every call from the operations above, so that changes to the fake show.
  const MetaNameRecord* findNameRecord(const std::string& name) const override {
    if (!isFeldDefiniert(name) && !isContainerDefiniert(name)) return nullptr;
    MetaNameRecord record = resolveMetaNameRecord(*this, name);
    if (record.hasUniqueName) {
      record.ofUniqueName = &(records_[record.uniqueName] =
                                  resolveMetaNameRecord(*this, record.uniqueName));
    }
    if (record.pfadName != nullptr) {
      record.ofPfadName =
          &(records_[*record.pfadName] = resolveMetaNameRecord(*this, *record.pfadName));
    }
    // A record's links are not followed, so overwriting the linked ones above is harmless.
    return &(records_[name] = record);
  }

 private:
  static std::invalid_argument feldUnbekannt(const std::string& name) {
    return std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
  }
  static std::invalid_argument containerUnbekannt(const std::string& pfad) {
    return std::invalid_argument("Container <" + pfad + "> in Regelmenge nicht definiert");
  }
  const Feld* findEindeutig(const std::string& uniqueName) const {
    auto it = felder_.find(uniqueName);
    return it == felder_.end() ? nullptr : &it->second;
  }
  // By path (leading "/") or by unique name.
  const Feld* find(const std::string& name) const {
    if (!name.empty() && name[0] == '/') {
      auto it = pfade_.find(name);
      return it == pfade_.end() ? nullptr : findEindeutig(it->second);
    }
    return findEindeutig(name);
  }
  const Feld& requireEindeutig(const std::string& uniqueName) const {
    const Feld* f = findEindeutig(uniqueName);
    if (!f) throw feldUnbekannt(uniqueName);
    return *f;
  }

  std::map<std::string, Feld> felder_;
  std::map<std::string, std::string> pfade_;
  std::map<std::string, std::vector<vopa::Long>> container_;
  std::vector<const IMetaFeld*> noFelder_;
  mutable std::map<std::string, MetaNameRecord> records_;
  ZeichenBereiche bereiche_{nullptr, nullptr};
  ZeichenSequenzBaum baum_;
};

}  // namespace kalvorrules_54_0::fakes
