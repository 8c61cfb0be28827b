#include "comp/vopaixu2/pipeline/CheckEingefuegtKennzeichen.h"

#include <stdexcept>
#include <string>

#include "comp/vopaixu2/frame/Logger.h"
#include "comp/vopaixu2/frame/ResultCodes.h"
#include "comp/vopaixu2/data/MetaLookup.h"
#include "host/iface/ILogger.h"
#include "kalvorrules/base/MetaKeys.h"

namespace vopa::ixu2 {
namespace {

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

ResultCode CheckEingefuegtKennzeichen::run(const plugin2::iface::IRequestFlags& /*flags*/,
                                           IXUDaten& block, const ProcessingContext& /*context*/,
                                           plugin2::iface::IResultList& /*results*/) {
  bool found = false;
  for (auto it = block.createIterator(); it->hasNext(); it->next()) {
    const kalvorrules_54_0::IIdentifier* identifier = it->getIdentifier();
    if (identifier == nullptr) {
      writeLog(plugin2::iface::kLogError, "Daten-Iterator liefert einen ungueltigen Identifier");
      return kVopaGlobalInternerFehler;
    }
    const std::string& name = identifier->getName();
    try {
      const kalvorrules_54_0::IMetaFeld* feld = findMetaFeld(metadata_, name);
      if (feld == nullptr) {
        writeLog(plugin2::iface::kLogWarning,
                 "Unbekanntes Feld " + quoted(name) +
                     " - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht "
                     "korrekt aufgebaut.");
        continue;
      }
      const std::string mark =
          getWertText(*feld, kalvorrules_54_0::MetaFeldKeys::KEY_EingefuegtKennzeichen);
      if (mark == "J" || mark == "P") {
        writeLog(plugin2::iface::kLogError, "Nutzdaten enthalten das Feld " + quoted(name) +
                                                " mit dem Eingefuegt-Kennzeichen " + quoted("J") +
                                                " oder " + quoted("P"));
        found = true;
      }
    } catch (const std::runtime_error& e) {
      writeLog(plugin2::iface::kLogError,
               "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu " + quoted(name) +
                   " : " + e.what());
      return kVopaGlobalInternerFehler;
    }
  }
  return found ? kVopaIoReaderUnerwarteteElemente : kVopaOk;
}

}  // namespace vopa::ixu2
