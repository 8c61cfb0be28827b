#include "kalvorrules/meta/MetaDataValidierungIntern.h"

#include <stdexcept>

#include "kalvorrules/base/IFormaleFehlerConstants.h"
#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/formats/DefaultFehlerLookup.h"
#include "kalvorrules/meta/MetaDatenartVZApp.h"

namespace kalvorrules_54_0 {
namespace {

using FeldKeys = MetaFeldKeys;
using ContainerKeys = MetaContainerKeys;

constexpr int kBasisjahrOhneVZ = 2000;

const std::string& text(const IMetaEntity& entity, const std::string& key) {
  return boost::any_cast<const std::string&>(entity.getWert(key));
}

// The answer, or the empty value of its type where the dataset throws.
template <typename Answer>
auto attempt(Answer answer) -> decltype(answer()) {
  try {
    return answer();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

MetaDataValidierungIntern::MetaDataValidierungIntern(
    const MetaDatenartVZApp* datenart, char dezimalTrenner,
    const std::vector<std::string>* usbIndexFelder, int vz,
    boost::posix_time::ptime bezugszeitpunkt, const std::map<std::string, int>* usbMaxIndex,
    const std::map<std::string, int>* maxZeileIndex)
    : datenart_(datenart),
      dezimalTrenner_(dezimalTrenner),
      usbIndexFelder_(usbIndexFelder),
      vz_(vz),
      bezugszeitpunkt_(bezugszeitpunkt),
      usbMaxIndex_(usbMaxIndex),
      maxZeileIndex_(maxZeileIndex),
      hModell_(!boost::any_cast<bool>(datenart_->getWert(MetaDatenartKeys::KEY_B77DV))),
      hasIndexFields_(
          boost::any_cast<bool>(datenart_->getWert(MetaDatenartKeys::KEY_IndexFields))) {
  resolveFacts();
}

void MetaDataValidierungIntern::resolveFacts() {
  // Built aside: while facts_ is empty every operation asks the dataset.
  std::unordered_map<std::string, NameFacts> resolved;
  for (const std::string& definedName : datenart_->definedNames()) {
    const auto [entry, added] = resolved.emplace(definedName, NameFacts());
    if (!added) continue;
    const std::string& name = entry->first;
    NameFacts& f = entry->second;
    // The operations here throw exactly where the name is no field or container of theirs.
    f.record = resolveMetaNameRecord(*this, name, true);
    f.feld = findMetaFeld(name);
    if (f.record.containerDefiniert) {
      f.containerMaxIndices = attempt(
          [&]() -> const std::vector<vopa::Long>* { return &computeContainerMaxIndices(name); });
      f.indexFields = attempt([&]() -> std::optional<const std::vector<const IMetaFeld*>*> {
        return computeIndexFields(name);
      });
    }
    if (f.record.metaFeldEindeutig) {
      f.validierung = attempt([&]() -> std::optional<int> { return computeValidierung(name); });
    }
    if (f.feld != nullptr) {
      f.explicitlyMandatory =
          attempt([&]() -> std::optional<bool> { return computeExplicitlyMandatory(name); });
    }
    f.maxZeile = computeMaxZeile(name);
  }
  const auto recordOf = [&resolved](const std::string& name) -> const MetaNameRecord* {
    const auto it = resolved.find(name);
    return it != resolved.end() ? &it->second.record : nullptr;
  };
  for (auto& [name, f] : resolved) {
    if (f.record.hasUniqueName) f.record.ofUniqueName = recordOf(f.record.uniqueName);
    if (f.record.pfadName != nullptr) f.record.ofPfadName = recordOf(*f.record.pfadName);
  }
  // Moving the map keeps its elements where they are, and with them the links.
  facts_ = std::move(resolved);
}

const MetaDataValidierungIntern::NameFacts* MetaDataValidierungIntern::facts(
    const std::string& name) const {
  const auto it = facts_.find(name);
  return it != facts_.end() ? &it->second : nullptr;
}

void MetaDataValidierungIntern::setErlaubteZeichen(const ZeichenBereich* begin,
                                                   const ZeichenBereich* end) {
  erlaubteZeichen_ = {begin, end};
}

void MetaDataValidierungIntern::setErlaubteSequenzen(ZeichenSequenzBaum baum) {
  erlaubteSequenzen_ = std::move(baum);
}

const std::string& MetaDataValidierungIntern::datenartText(const std::string& key) const {
  return text(*datenart_, key);
}

const std::string& MetaDataValidierungIntern::getAnwendung() const {
  return datenartText(MetaDatenartKeys::KEY_Anwendung);
}

const std::string& MetaDataValidierungIntern::getDatenart() const {
  return datenartText(MetaDatenartKeys::KEY_Datenart);
}

bool MetaDataValidierungIntern::isVZbasiert() const {
  return boost::any_cast<bool>(datenart_->getWert(MetaDatenartKeys::KEY_VZbasiert));
}

const std::string& MetaDataValidierungIntern::getVZ() const {
  return datenartText(MetaDatenartKeys::KEY_VZ);
}

const std::string& MetaDataValidierungIntern::getAppVersion() const {
  return datenartText(MetaDatenartKeys::KEY_AppVersion);
}

const std::string& MetaDataValidierungIntern::getVersion() const {
  return datenartText(MetaDatenartKeys::KEY_Version);
}

int MetaDataValidierungIntern::getBasisjahr() const {
  return isVZbasiert() ? vz_ : kBasisjahrOhneVZ;
}

const std::string& MetaDataValidierungIntern::getPfadName(const std::string& name) const {
  const NameFacts* f = facts(name);
  return f != nullptr && f->record.pfadName != nullptr ? *f->record.pfadName
                                                       : computePfadName(name);
}

const std::string& MetaDataValidierungIntern::computePfadName(const std::string& name) const {
  if (const IMetaFeld* feld = findMetaFeldEindeutig(name))
    return text(*feld, FeldKeys::KEY_PfadName);
  return text(*requireMetaContainer(name), ContainerKeys::KEY_PfadName);
}

std::string MetaDataValidierungIntern::getUniqueName(const std::string& name) const {
  const NameFacts* f = facts(name);
  return f != nullptr && f->record.hasUniqueName ? f->record.uniqueName : computeUniqueName(name);
}

std::string MetaDataValidierungIntern::computeUniqueName(const std::string& name) const {
  if (const IMetaFeld* feld = findMetaFeld(name)) return text(*feld, FeldKeys::KEY_UniqueName);
  if (isContainerDefiniert(name)) return name;
  return text(*requireMetaFeld(name), FeldKeys::KEY_UniqueName);
}

bool MetaDataValidierungIntern::isFeldDefiniert(const std::string& name) const {
  const NameFacts* f = facts(name);
  return f != nullptr ? f->record.feldDefiniert : findMetaFeld(name) != nullptr;
}

bool MetaDataValidierungIntern::isContainerDefiniert(const std::string& pfad) const {
  const NameFacts* f = facts(pfad);
  return f != nullptr ? f->record.containerDefiniert : findMetaContainer(pfad) != nullptr;
}

const std::vector<vopa::Long>& MetaDataValidierungIntern::getMaxIndices(
    const IMetaFeld* feld) const {
  if (feld == nullptr) throw std::invalid_argument("Feld <> in Regelmenge nicht definiert");
  return boost::any_cast<const std::vector<vopa::Long>&>(feld->getWert(FeldKeys::KEY_MaxIndices));
}

const std::vector<vopa::Long>& MetaDataValidierungIntern::getMaxIndices(
    const std::string& uniqueName) const {
  const NameFacts* f = facts(uniqueName);
  if (f != nullptr && f->record.maxIndices != nullptr) return *f->record.maxIndices;
  return getMaxIndices(requireMetaFeldEindeutig(uniqueName));
}

const std::vector<vopa::Long>& MetaDataValidierungIntern::getContainerMaxIndices(
    const std::string& pfad) const {
  const NameFacts* f = facts(pfad);
  if (f != nullptr && f->containerMaxIndices != nullptr) return *f->containerMaxIndices;
  return computeContainerMaxIndices(pfad);
}

const std::vector<vopa::Long>& MetaDataValidierungIntern::computeContainerMaxIndices(
    const std::string& pfad) const {
  return boost::any_cast<const std::vector<vopa::Long>&>(
      requireMetaContainer(pfad)->getWert(ContainerKeys::KEY_MaxIndices));
}

int MetaDataValidierungIntern::getValidierung(const std::string& uniqueName) const {
  const NameFacts* f = facts(uniqueName);
  if (f != nullptr && f->validierung) return *f->validierung;
  return computeValidierung(uniqueName);
}

int MetaDataValidierungIntern::computeValidierung(const std::string& uniqueName) const {
  return boost::any_cast<std::int32_t>(
      requireMetaFeldEindeutig(uniqueName)->getWert(FeldKeys::KEY_Validierung));
}

bool MetaDataValidierungIntern::isMetaFeldEindeutig(const std::string& uniqueName) const {
  const NameFacts* f = facts(uniqueName);
  return f != nullptr ? f->record.metaFeldEindeutig : findMetaFeldEindeutig(uniqueName) != nullptr;
}

bool MetaDataValidierungIntern::isHModell() const { return hModell_; }

const std::vector<const IMetaFeld*>* MetaDataValidierungIntern::getIndexFields(
    const std::string& pfad) const {
  const NameFacts* f = facts(pfad);
  if (f != nullptr && f->indexFields) return *f->indexFields;
  return computeIndexFields(pfad);
}

const std::vector<const IMetaFeld*>* MetaDataValidierungIntern::computeIndexFields(
    const std::string& pfad) const {
  return boost::any_cast<const std::vector<const IMetaFeld*>*>(
      requireMetaContainer(pfad)->getWert(ContainerKeys::KEY_IndexFields));
}

bool MetaDataValidierungIntern::isIndexField(const std::string& uniqueName) const {
  const NameFacts* f = facts(uniqueName);
  return f != nullptr ? f->record.indexField : computeIndexField(uniqueName);
}

bool MetaDataValidierungIntern::computeIndexField(const std::string& uniqueName) const {
  const IMetaFeld* feld = findMetaFeldEindeutig(uniqueName);
  return feld != nullptr && boost::any_cast<bool>(feld->getWert(FeldKeys::KEY_IndexField));
}

bool MetaDataValidierungIntern::hasIndexFields() const { return hasIndexFields_; }

bool MetaDataValidierungIntern::isExplicitlyMandatory(const std::string& name) const {
  const NameFacts* f = facts(name);
  if (f != nullptr && f->explicitlyMandatory) return *f->explicitlyMandatory;
  return computeExplicitlyMandatory(name);
}

bool MetaDataValidierungIntern::computeExplicitlyMandatory(const std::string& name) const {
  return boost::any_cast<bool>(requireMetaFeld(name)->getWert(FeldKeys::KEY_ExplicitlyMandatory));
}

const IMetaFeld* MetaDataValidierungIntern::getMetaFeld(const std::string& name) const {
  const NameFacts* f = facts(name);
  const IMetaFeld* feld = f != nullptr ? f->feld : findMetaFeld(name);
  if (feld == nullptr) {
    throw std::invalid_argument("The set of fields does not contain <" + name + ">.");
  }
  return feld;
}

std::set<std::string> MetaDataValidierungIntern::getElementNamen(const std::string& pfad) const {
  std::set<std::string> namen = getFeldNamen(pfad);
  namen.merge(getContainerPfade(pfad));
  return namen;
}

std::set<std::string> MetaDataValidierungIntern::getContainerPfade(const std::string& pfad) const {
  std::set<std::string> pfade;
  if (const IMetaContainer* container = findMetaContainer(pfad)) {
    for (const IMetaContainer* kind : boost::any_cast<const std::vector<const IMetaContainer*>&>(
             container->getWert(ContainerKeys::KEY_ContainerListe))) {
      pfade.insert(text(*kind, ContainerKeys::KEY_PfadName));
    }
  }
  return pfade;
}

std::set<std::string> MetaDataValidierungIntern::getFeldNamen(const std::string& pfad) const {
  std::set<std::string> namen;
  if (const IMetaContainer* container = findMetaContainer(pfad)) {
    for (const IMetaFeld* feld : boost::any_cast<const std::vector<const IMetaFeld*>&>(
             container->getWert(ContainerKeys::KEY_FelderListe))) {
      namen.insert(text(*feld, FeldKeys::KEY_UniqueName));
    }
  }
  return namen;
}

int MetaDataValidierungIntern::getMaxUSB(const std::string& name) const {
  const NameFacts* f = facts(name);
  return f != nullptr ? f->record.maxUSB : computeMaxUSB(name);
}

int MetaDataValidierungIntern::computeMaxUSB(const std::string& name) const {
  const auto it = usbMaxIndex_->find(name);
  return it != usbMaxIndex_->end() ? it->second : -2;
}

const IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(
    const std::string& uniqueName) const {
  const NameFacts* f = facts(uniqueName);
  return f != nullptr ? f->record.formatDefinition : datenart_->getFormatDefinition(uniqueName);
}

int MetaDataValidierungIntern::getMaxZeile(const std::string& uniqueName) const {
  const NameFacts* f = facts(uniqueName);
  return f != nullptr ? f->maxZeile : computeMaxZeile(uniqueName);
}

int MetaDataValidierungIntern::computeMaxZeile(const std::string& uniqueName) const {
  const auto it = maxZeileIndex_->find(uniqueName);
  return it != maxZeileIndex_->end() ? it->second : 0;
}

std::string MetaDataValidierungIntern::getPflichtfeldFehlertext(const std::string& name) const {
  const boost::any& text =
      requireMetaFeld(name)->getWert(FeldKeys::KEY_CustomErrorMessageForRequired);
  // Only explicitly mandatory fields carry a message of their own.
  if (const auto* eigenerText = boost::any_cast<std::string>(&text)) return *eigenerText;
  return getFehlertext(IFormaleFehlerConstants::MANDATORY_FIELD);
}

const MetaNameRecord* MetaDataValidierungIntern::findNameRecord(const std::string& name) const {
  const NameFacts* f = facts(name);
  return f != nullptr ? &f->record : nullptr;
}

bool MetaDataValidierungIntern::isLegalCharCheckDeactivated() const {
  return !datenart_
              ->getWertParams(MetaDatenartKeys::KEY_Annotation,
                              {std::string("_qelvo.b77.kernel.deactivateLegalCharCheck")})
              .empty();
}

const IMetaFeld* MetaDataValidierungIntern::findMetaFeld(const std::string& name) const {
  return datenart_->findFeld(name);
}

const IMetaFeld* MetaDataValidierungIntern::requireMetaFeld(const std::string& name) const {
  const IMetaFeld* feld = findMetaFeld(name);
  if (feld == nullptr) {
    throw std::invalid_argument("Feld <" + name + "> in Regelmenge nicht definiert");
  }
  return feld;
}

const IMetaFeld* MetaDataValidierungIntern::findMetaFeldEindeutig(
    const std::string& uniqueName) const {
  return datenart_->findFeldEindeutig(uniqueName);
}

const IMetaFeld* MetaDataValidierungIntern::requireMetaFeldEindeutig(
    const std::string& uniqueName) const {
  const IMetaFeld* feld = findMetaFeldEindeutig(uniqueName);
  if (feld == nullptr) {
    throw std::invalid_argument("Feld <" + uniqueName + "> in Regelmenge nicht definiert");
  }
  return feld;
}

const IMetaContainer* MetaDataValidierungIntern::findMetaContainer(const std::string& pfad) const {
  return datenart_->findContainer(pfad);
}

const IMetaContainer* MetaDataValidierungIntern::requireMetaContainer(
    const std::string& pfad) const {
  const IMetaContainer* container = findMetaContainer(pfad);
  if (container == nullptr) {
    throw std::invalid_argument("Container <" + pfad + "> in Regelmenge nicht definiert");
  }
  return container;
}

}  // namespace kalvorrules_54_0
