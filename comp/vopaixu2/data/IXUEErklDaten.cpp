/*
 * Fits IXUErklDaten to data whose header values lie under "/Vorsatz": the constructor hands the
 * base its path table, and getStNr chooses which stored value to answer with.
 */
#include "comp/vopaixu2/data/IXUEErklDaten.h"

#include <vector>

#include "comp/vopaixu2/data/IdentifierTexts.h"
#include "comp/vopaixu2/frame/Logger.h"
#include "host/iface/ILogger.h"

namespace vopa::ixu2 {

namespace {

constexpr IXUErklDaten::VorsatzPfade kVorsatzPfade = {
    "/Vorsatz/Unterfallart", "/Vorsatz/OrdNrArt",  "/Vorsatz/Vorgang",  "/Vorsatz/StNr",
    "/Vorsatz/ID",           "/Vorsatz/IDEhefrau", "/Vorsatz/Zeitraum", "/Vorsatz/Erstelldatum",
    "/Vorsatz/Erstellzeit",  "/Vorsatz/AbsName",   "/Vorsatz/AbsStr",   "/Vorsatz/AbsPlz",
    "/Vorsatz/AbsOrt",
};

}  // namespace

IXUEErklDaten::IXUEErklDaten()
    : IXUErklDaten(kVorsatzPfade), ordnungsbegriff_("/Vorsatz/Ordnungsbegriff", {1, 1}) {}

IXUEErklDaten::~IXUEErklDaten() = default;

// Leaves out the block path that IXUDaten::getPfad puts in front.
std::string IXUEErklDaten::getPfad(const kalvorrules_54_0::IIdentifier& identifier) const {
  return formatIndexPfad(identifier);
}

void IXUEErklDaten::dump() const {
  // Logged at kLogInfo, while IXUDaten::dump returns at once if the logger has kLogProgress off,
  // so this line can appear alone.
  writeLog(plugin2::iface::kLogInfo,
           "IXUEErklDaten  Nutzdaten eines qXML-Erklaerungssteuerfalls inklusive Vorsatzdaten");
  IXUDaten::dump();
}

std::string IXUEErklDaten::getStNr() const {
  // Any other value than "S", an empty one included, selects the Ordnungsbegriff.
  return getOrdNrArt() == "S" ? getVorsatz(kStNr) : getWert(ordnungsbegriff_);
}

}  // namespace vopa::ixu2
