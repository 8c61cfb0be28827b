#include "kalvorrules/meta/MetaDatenartVZApp.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <locale>
#include <sstream>
#include <stdexcept>

#include "kalvorrules/base/PathHelpers.h"
#include "kalvorrules/meta/MetaContainer.h"
#include "kalvorrules/meta/MetaDataValidierungIntern.h"
#include "kalvorrules/meta/MetaFeld.h"
#include "kalvorrules/meta/TextParameter.h"
#include "kalvorrules/qxml/IXMLReader.h"
#include "kalvorrules/qxml/IXMLWriter.h"

namespace kalvorrules_54_0 {
namespace {

constexpr const char* kAnzahlParameter = "Anzahl der Parameter muss 1 sein";

std::string buildName(const MetaDatenartDef& header) {
  std::ostringstream name;
  name.imbue(std::locale::classic());
  name << header.anwendung << '_' << header.datenart << '_';
  if (header.vzBasiert) {
    name << header.vz;
  } else if (header.appVersion != nullptr) {
    name << header.appVersion;
  }
  name << '_' << header.runtimeVersion;
  return name.str();
}

// 1 January of the year, 00:00; the date library's range check sees the year unnarrowed.
boost::posix_time::ptime jahresbeginn(std::int32_t jahr) {
  if (jahr < 1400 || jahr > 9999) throw boost::gregorian::bad_year();
  return boost::posix_time::ptime(boost::gregorian::date(static_cast<unsigned short>(jahr), 1, 1));
}

std::invalid_argument containerUnbekannt(const std::string& pfad) {
  return std::invalid_argument("Container <" + pfad + "> in Regelmenge nicht definiert");
}

std::invalid_argument mehrfachDefiniert(const std::string& name) {
  return std::invalid_argument("<" + name + "> in Regelmenge mehrfach definiert");
}

}  // namespace

MetaDatenartVZApp::MetaDatenartVZApp(const MetaDatenartDef* header,
                                     const MetaFeldDef* const* feldTabellen,
                                     const MetaContainerDef* containerTabelle,
                                     ITableCache* tableCache)
    : name_(buildName(*header)),
      entity_(MetaDatenartKeys::LIST),
      bezugszeitpunkt_(jahresbeginn(header->bezugsjahr)),
      tableCache_(tableCache) {
  buildContainers(containerTabelle);
  for (const MetaFeldDef* const* tabelle = feldTabellen; tabelle != nullptr && *tabelle != nullptr;
       ++tabelle) {
    for (const MetaFeldDef* def = *tabelle; def->pfad != nullptr; ++def) {
      buildFeld(*def, !header->b77DV);
    }
  }
  for (MetaContainer* root : roots_) {
    const std::string pfad = root->getUSBIndexFeldPfad();
    const IMetaFeld* feld = nullptr;
    if (!pfad.empty()) {
      feld = findFeld(pfad);
      usbIndexFeldNamen_.push_back(lastPathElement(pfad));
    }
    root->setWert(MetaContainerKeys::KEY_USBIndexFeld, feld);
  }
  for (auto& [pfad, container] : containerIndex_) container->finishLists();
  storeHeader(*header);
  if (header->annotations != nullptr) {
    entity_.setWert(KEY_Annotation, readAnnotations(header->annotations, ""));
  }
  validierung_ = std::make_unique<MetaDataValidierungIntern>(
      this, header->dezimalTrenner, &usbIndexFeldNamen_, header->vz, bezugszeitpunkt_,
      &usbMaxIndex_, &maxZeileIndex_);
}

MetaDatenartVZApp::~MetaDatenartVZApp() = default;

void MetaDatenartVZApp::buildContainers(const MetaContainerDef* containerTabelle) {
  if (containerTabelle == nullptr) return;
  for (const MetaContainerDef* def = containerTabelle; def->pfad != nullptr; ++def) {
    const std::string pfad = def->pfad;
    if (containerIndex_.count(pfad) != 0) throw mehrfachDefiniert(pfad);
    auto container = std::make_unique<MetaContainer>(*def, readAnnotations(def->annotations, pfad));
    MetaContainer* neu = container.get();
    containerIndex_.emplace(pfad, std::move(container));
    const std::string parent = parentPath(pfad);
    if (!parent.empty() && parent != pfad) {
      MetaContainer& eltern = requireContainer(parent);
      eltern.addKind(neu);
      neu->setParent(&eltern, def->maxVorkommen);
    } else {
      roots_.push_back(neu);
      rootIndex_[lastPathElement(pfad)] = neu;
      neu->setUSBIndexFeldPfad(def->usbIndexFeld != nullptr ? def->usbIndexFeld : "");
      neu->setParent(nullptr, def->maxVorkommen);
    }
    if (def->indexFelder != nullptr && *def->indexFelder != '\0') hatIndexFelder_ = true;
  }
  for (const MetaContainerDef* def = containerTabelle; def->pfad != nullptr; ++def) {
    usbMaxIndex_[def->pfad] = maxUSBOfRoot(def->pfad);
  }
}

void MetaDatenartVZApp::buildFeld(const MetaFeldDef& def, bool hModell) {
  const std::string pfad = def.pfad;
  const std::string uniqueName = def.uniqueName;
  if (pfadIndex_.count(pfad) != 0) throw mehrfachDefiniert(pfad);
  if (uniqueIndex_.count(uniqueName) != 0) throw mehrfachDefiniert(uniqueName);
  MetaContainer& container = requireContainer(parentPath(pfad));
  auto feld = std::make_unique<MetaFeld>(this, &def, readAnnotations(def.annotations, pfad));
  MetaFeld* neu = feld.get();
  pfadIndex_.emplace(pfad, std::move(feld));
  uniqueIndex_[uniqueName] = neu;
  formatIndex_[uniqueName] = neu->getFormatDefinition();
  if (hModell) uniquePfade_[uniqueName] = pfad;
  container.addFeld(neu);
  neu->initMaxIndices(*this);
  usbMaxIndex_[uniqueName] = maxUSBOfRoot(pfad);
  maxZeileIndex_[uniqueName] = def.maxZeile;
}

void MetaDatenartVZApp::storeHeader(const MetaDatenartDef& header) {
  entity_.setWert(KEY_Datenart, std::string(header.datenart));
  if (header.vz != 0) entity_.setWert(KEY_VZ, std::to_string(header.vz));
  if (header.appVersion != nullptr && *header.appVersion != '\0') {
    entity_.setWert(KEY_AppVersion, std::string(header.appVersion));
  }
  entity_.setWert(KEY_VZbasiert, header.vzBasiert);
  entity_.setWert(KEY_Anwendung, std::string(header.anwendung));
  entity_.setWert(KEY_Version, std::string(header.version));
  entity_.setWert(KEY_BranchUrsprung, std::string(header.branchUrsprung));
  entity_.setWert(KEY_Dezimaltrenner, header.dezimalTrenner);
  entity_.setWert(KEY_ContainerListe,
                  std::vector<const IMetaContainer*>(roots_.begin(), roots_.end()));
  entity_.setWert(KEY_IndexFields, hatIndexFelder_);
  entity_.setWert(KEY_B77DV, header.b77DV);
  entity_.setWert(KEY_XMLReader, static_cast<const IXMLReader*>(nullptr));
  entity_.setWert(KEY_XMLWriter, static_cast<const IXMLWriter*>(nullptr));
  entity_.setWert(KEY_qXMLRootGroupLevelAsRoot, header.qXMLRootGroupLevelAsRoot);
  entity_.setWert(KEY_qXMLRootElementName, std::string(header.qXMLRootElementName));
  entity_.setWert(KEY_qXMLSchemaSpecificationVersion,
                  std::string(header.qXMLSchemaSpecificationVersion));
  entity_.setWert(KEY_DVLNamespace, std::string(header.dvlNamespace));
  entity_.setWert(KEY_AnhaengeVersion, std::string(header.anhaengeVersion));
  entity_.setWert(KEY_AnhaengeNamespace, std::string(header.anhaengeNamespace));
}

int MetaDatenartVZApp::maxUSBOfRoot(const std::string& pfad) const {
  const auto root = rootIndex_.find(firstPathElement(pfad));
  if (root == rootIndex_.end()) return -2;
  const auto* maxUSB =
      boost::any_cast<vopa::Long>(&root->second->getWert(MetaContainerKeys::KEY_MaxUSB));
  return maxUSB != nullptr ? *maxUSB : -2;
}

std::map<std::string, std::string> MetaDatenartVZApp::readAnnotations(
    const AnnotationDef* list, const std::string& entityName) {
  std::map<std::string, std::string> annotations;
  for (const AnnotationDef* a = list; a != nullptr && a->key != nullptr; ++a) {
    annotations[a->key] = a->value != nullptr ? a->value : "";
  }
  for (const auto& [key, value] : annotations) annotatedEntities_[key][entityName] = value;
  return annotations;
}

void MetaDatenartVZApp::setXMLReader(std::unique_ptr<IXMLReader> reader) {
  reader_ = std::move(reader);
  entity_.setWert(KEY_XMLReader, static_cast<const IXMLReader*>(reader_.get()));
}

void MetaDatenartVZApp::setXMLWriter(std::unique_ptr<IXMLWriter> writer) {
  writer_ = std::move(writer);
  entity_.setWert(KEY_XMLWriter, static_cast<const IXMLWriter*>(writer_.get()));
}

ITableCache* MetaDatenartVZApp::getTableCache() const {
  if (tableCache_ == nullptr) {
    throw std::runtime_error(
        "MetaDatenartVZApp::getTableCache() has been called although the generated code has "
        "not provided any ITableCache. This should not happen.");
  }
  return tableCache_;
}

const IFormatDefinition* MetaDatenartVZApp::getFormatDefinition(
    const std::string& uniqueName) const {
  const auto it = formatIndex_.find(uniqueName);
  return it != formatIndex_.end() ? it->second : nullptr;
}

const boost::any& MetaDatenartVZApp::getWert(const std::string& key) const {
  if (key == KEY_MetaContainer) {
    throw std::runtime_error(
        "Fuer den Schluessel 'KEY_MetaContainer' muss ein Parameter angegeben werden. Dies "
        "erfolgt mit getWertParams().");
  }
  if (key == KEY_MetaFeld) {
    throw std::runtime_error(
        "Fuer den Schluessel 'KEY_MetaFeld' muss ein Parameter angegeben werden. Dies erfolgt "
        "mit getWertParams().");
  }
  if (key == KEY_MetaFeldUnique) {
    throw std::runtime_error(
        "Fuer den Schluessel 'KEY_MetaFeldUnique' muss ein Parameter angegeben werden. Dies "
        "erfolgt mit getWertParams().");
  }
  return entity_.getWert(key);
}

boost::any MetaDatenartVZApp::getWertParams(const std::string& key,
                                            const std::vector<boost::any>& parameter) const {
  if (key == KEY_MetaFeld) {
    return findFeld(requireTextParameter(
        parameter, kAnzahlParameter,
        "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad)."));
  }
  if (key == KEY_MetaContainer) {
    return findContainer(requireTextParameter(
        parameter, kAnzahlParameter,
        "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname)."));
  }
  if (key == KEY_MetaFeldUnique) {
    return findFeldEindeutig(requireTextParameter(
        parameter, kAnzahlParameter,
        "Falscher Datentyp fuer Parameter (erwartet: std::string als UniqueName)."));
  }
  if (key == KEY_Annotation) return entity_.getAnnotationWert(key, parameter);
  if (key == KEY_ALL_AnnotatedEntities) {
    const auto it = annotatedEntities_.find(requireAnnotationKey(parameter));
    if (it == annotatedEntities_.end()) return {};
    return it->second;
  }
  return getWert(key);
}

const IMetaFeld* MetaDatenartVZApp::findFeld(const std::string& name) const {
  if (!name.empty() && name.front() == '/') {
    const auto it = pfadIndex_.find(name);
    return it != pfadIndex_.end() ? it->second.get() : nullptr;
  }
  const auto it = uniqueIndex_.find(name);
  return it != uniqueIndex_.end() ? it->second : nullptr;
}

const IMetaFeld* MetaDatenartVZApp::findFeldEindeutig(const std::string& uniqueName) const {
  const auto pfad = uniquePfade_.find(uniqueName);
  if (pfad != uniquePfade_.end()) return findFeld(pfad->second);
  const auto it = uniqueIndex_.find(uniqueName);
  return it != uniqueIndex_.end() ? it->second : nullptr;
}

const IMetaContainer* MetaDatenartVZApp::findContainer(const std::string& pfad) const {
  const auto it = containerIndex_.find(pfad);
  return it != containerIndex_.end() ? it->second.get() : nullptr;
}

std::vector<std::string> MetaDatenartVZApp::definedNames() const {
  std::vector<std::string> names;
  names.reserve(pfadIndex_.size() + uniqueIndex_.size() + containerIndex_.size());
  for (const auto& entry : pfadIndex_) names.push_back(entry.first);
  for (const auto& entry : uniqueIndex_) names.push_back(entry.first);
  for (const auto& entry : containerIndex_) names.push_back(entry.first);
  return names;
}

MetaContainer& MetaDatenartVZApp::requireContainer(const std::string& pfad) const {
  const auto it = containerIndex_.find(pfad);
  if (it == containerIndex_.end()) throw containerUnbekannt(pfad);
  return *it->second;
}

}  // namespace kalvorrules_54_0
