/*
 * The constructor turns a table of paths into one identifier per Vorsatz value, and getVorsatz and
 * setVorsatz pick an identifier by its enum number and hand it to getWert or addWert. A derived
 * block can pass another table through the protected constructor and keep the accessors. Private
 * identifiers are held apart from the values, in a map keyed by field, where the first
 * registration for a field wins.
 */
#include "comp/vopaixu2/data/IXUErklDaten.h"

#include "comp/vopaixu2/data/IdentifierTexts.h"
#include "comp/vopaixu2/data/PrivateKennnummerFehler.h"
#include "comp/vopaixu2/frame/Logger.h"
#include "host/iface/ILogger.h"

namespace vopa::ixu2 {

namespace {

// Position is the only link to the Vorsatz enum, so both must keep the same order. A missing entry
// would be a null pointer, from which the constructor would build a std::string.
constexpr IXUErklDaten::VorsatzPfade kVorsatzdatenPfade = {
    "/Vorsatzdat/Vorsatzdaten/unterfallart", "/Vorsatzdat/Vorsatzdaten/ordNrArt",
    "/Vorsatzdat/Vorsatzdaten/vorgang",      "/Vorsatzdat/Vorsatzdaten/StNr",
    "/Vorsatzdat/Vorsatzdaten/ID",           "/Vorsatzdat/Vorsatzdaten/IDEhefrau",
    "/Vorsatzdat/Vorsatzdaten/Zeitraum",     "/Vorsatzdat/Vorsatzdaten/Erstelldatum",
    "/Vorsatzdat/Vorsatzdaten/Erstellzeit",  "/Vorsatzdat/Vorsatzdaten/AbsName",
    "/Vorsatzdat/Vorsatzdaten/AbsStr",       "/Vorsatzdat/Vorsatzdaten/AbsPlz",
    "/Vorsatzdat/Vorsatzdaten/AbsOrt",
};

}  // namespace

IXUErklDaten::IXUErklDaten() : IXUErklDaten(kVorsatzdatenPfade) {}

IXUErklDaten::IXUErklDaten(const VorsatzPfade& pfade) : IXUDaten("") {
  vorsatz_.reserve(pfade.size());
  for (const char* pfad : pfade) vorsatz_.emplace_back(pfad, std::vector<int>{1, 1});
}

IXUErklDaten::~IXUErklDaten() = default;

std::string IXUErklDaten::getPfad(const kalvorrules_54_0::IIdentifier& identifier) const {
  return formatErklPfad(identifier);
}

void IXUErklDaten::dump() const {
  writeLog(plugin2::iface::kLogInfo,
           "IXUErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten");
  IXUDaten::dump();
}

std::string IXUErklDaten::getPrivateKennnummer(
    const kalvorrules_54_0::IIdentifier& identifier) const {
  // The key is a full copy, so an identifier without any index throws std::invalid_argument here
  // instead of giving "".
  const auto it = privateKennnummern_.find(IXUIdentifier(identifier));
  return it == privateKennnummern_.end() ? std::string() : it->second;
}

void IXUErklDaten::registerPrivateKennnummer(const kalvorrules_54_0::IIdentifier& identifier,
                                             const std::string& kennnummer) {
  // emplace leaves an existing entry untouched and reports false, so one call both tests and
  // stores.
  if (!privateKennnummern_.emplace(IXUIdentifier(identifier), kennnummer).second) {
    throw PrivateKennnummerFehler("Unter " + identifier.getName() +
                                  " ist bereits eine private Kennnummer hinterlegt worden");
  }
}

}  // namespace vopa::ixu2
