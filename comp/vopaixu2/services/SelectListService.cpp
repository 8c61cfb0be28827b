#include "comp/vopaixu2/services/SelectListService.h"

#include <boost/any.hpp>
#include <vector>

#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "comp/vopaixu2/frame/TraceScope.h"
#include "comp/vopaixu2/services/SelectListWriter.h"
#include "comp/vopaixu2/services/ServiceCall.h"
#include "kalvorrules/base/IMetaContainer.h"
#include "kalvorrules/base/IMetaFeld.h"
#include "kalvorrules/base/MetaKeys.h"

namespace vopa::ixu2 {

namespace {

namespace iface = plugin2::iface;
using kalvorrules_54_0::IMetaContainer;
using kalvorrules_54_0::IMetaEntity;
using kalvorrules_54_0::IMetaFeld;
using kalvorrules_54_0::MetaContainerKeys;
using kalvorrules_54_0::MetaDatenartKeys;
using kalvorrules_54_0::MetaFeldKeys;

const std::string kOffeneEnumeration = "NichtAbgeschlosseneEnumeration";

bool isOffeneEnumeration(const IMetaFeld& feld) {
  const auto* feldtyp = boost::any_cast<std::string>(&feld.getWert(MetaFeldKeys::KEY_Feldtyp));
  return feldtyp != nullptr && *feldtyp == kOffeneEnumeration;
}

// Throws bad_any_cast when the field holds no list.
const std::vector<std::string>& werteOf(const IMetaFeld& feld) {
  return boost::any_cast<const std::vector<std::string>&>(
      feld.getWert(MetaFeldKeys::KEY_EnumerationWerte));
}

const std::vector<const IMetaContainer*>& containerListe(const IMetaEntity& entity,
                                                         const std::string& key) {
  return boost::any_cast<const std::vector<const IMetaContainer*>&>(entity.getWert(key));
}

// The container's own fields first, then those of its sub-containers, depth first.
void collectMetaFelder(const IMetaContainer& container, std::vector<const IMetaFeld*>& felder) {
  for (const IMetaFeld* feld : boost::any_cast<const std::vector<const IMetaFeld*>&>(
           container.getWert(MetaContainerKeys::KEY_FelderListe))) {
    felder.push_back(feld);
  }
  for (const IMetaContainer* kind :
       containerListe(container, MetaContainerKeys::KEY_ContainerListe)) {
    collectMetaFelder(*kind, felder);
  }
}

iface::ResultCode collectOne(const kalvorrules_54_0::IMetaDatenartVZApp& metadata,
                             const std::string& feldkennung, SelectListWriter& writer) {
  const boost::any antwort =
      metadata.getWertParams(MetaDatenartKeys::KEY_MetaFeld, {boost::any(feldkennung)});
  const auto* feld = boost::any_cast<const IMetaFeld*>(&antwort);
  if (feld == nullptr || *feld == nullptr) {
    writeLog(iface::kLogProgress, "Keine Informationen zu Feld " + feldkennung + " gefunden.");
    return kVopaGlobalKeineDatenVorhanden;
  }
  if (isOffeneEnumeration(**feld)) writer.add(feldkennung, werteOf(**feld));
  return iface::kVopaOk;
}

iface::ResultCode collectAll(const kalvorrules_54_0::IMetaDatenartVZApp& metadata,
                             SelectListWriter& writer) {
  const auto* b77 = boost::any_cast<bool>(&metadata.getWert(MetaDatenartKeys::KEY_B77DV));
  const std::string& nameKey =
      b77 != nullptr && *b77 ? MetaFeldKeys::KEY_PfadName : MetaFeldKeys::KEY_Name;
  std::vector<const IMetaFeld*> felder;
  for (const IMetaContainer* container :
       containerListe(metadata, MetaDatenartKeys::KEY_ContainerListe)) {
    collectMetaFelder(*container, felder);
  }
  for (const IMetaFeld* feld : felder) {
    const auto* key = boost::any_cast<std::string>(&feld->getWert(nameKey));
    if (key == nullptr) {
      writeLog(iface::kLogError, "Keine Informationen zu Feld Feldkennung gefunden.");
      return kVopaGlobalInternerFehler;
    }
    if (isOffeneEnumeration(*feld) && !writer.contains(*key)) writer.add(*key, werteOf(*feld));
  }
  return iface::kVopaOk;
}

}  // namespace

SelectListService::SelectListService(iface::IHostContext* context,
                                     const kalvorrules_54_0::IMetaDatenartVZApp& metadata)
    : BasePluginService(context), metadata_(metadata) {}

SelectListService::~SelectListService() = default;

iface::ResultCode SelectListService::collectSelectList(const std::string& feldkennung,
                                                       std::string& answer) const {
  const TraceScope trace(
      iface::kLogInfo, traceName(iface::kLogInfo, "vopa::ixu2::SelectListService::getSelectList"));
  const std::size_t before = answer.size();
  SelectListWriter writer(answer);
  iface::ResultCode code = iface::kVopaOk;
  try {
    code = feldkennung.empty() ? collectAll(metadata_, writer)
                               : collectOne(metadata_, feldkennung, writer);
  } catch (...) {
    // What was found before the failure still reaches the caller; the failure stays the one
    // answered.
    try {
      writer.write();
    } catch (...) {
    }
    throw;
  }
  writer.write();
  if (code != iface::kVopaOk) return code;
  if (answer.size() == before) {
    writeLog(iface::kLogInfo,
             "Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.");
    return kVopaGlobalKeineDatenVorhanden;
  }
  return iface::kVopaOk;
}

iface::ResultCode SelectListService::getSelectList(const std::string& feldkennung,
                                                   std::string& answer) {
  return answerServiceCall("Unerwarteter Fehler in SelectListService::getSelectList(): ",
                           [&] { return collectSelectList(feldkennung, answer); });
}

}  // namespace vopa::ixu2
