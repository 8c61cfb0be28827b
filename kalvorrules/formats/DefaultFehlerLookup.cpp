/*
 * Finds the German text of a formal error, either by runtime error id alone or by error key plus
 * id. The free functions go through one constant lookup object, which reads a function-local
 * catalogue that fillFehlertexte fills under a once flag. Id KEIN_FEHLER returns before the
 * catalogue is touched, so a run without errors does not pay for the fill. After the fill the
 * texts are only read.
 */
#include "kalvorrules/formats/DefaultFehlerLookup.h"

#include <boost/thread/once.hpp>
#include <locale>
#include <sstream>
#include <stdexcept>

#include "kalvorrules/base/CallOnce.h"
#include "kalvorrules/formats/Fehlerkatalog.h"

namespace kalvorrules_54_0 {

namespace {

struct Katalog {
  boost::once_flag geparst = BOOST_ONCE_INIT;
  Fehlertexte texte;
};

// Function-local, so that a lookup from another static initialiser finds it constructed.
Katalog& katalog() {
  static Katalog instance;
  return instance;
}

// Filled on first use; a throwing fill leaves the flag unset, so the next call retries.
const Fehlertexte& fehlertexte() {
  Katalog& k = katalog();
  callOnce(k.geparst, [&k] { fillFehlertexte(k.texte); });
  return k.texte;
}

constinit const DefaultFehlerLookup kDefaultFehlerLookup;

}  // namespace

std::string DefaultFehlerLookup::getFehlertext(const std::string& errorKey,
                                               std::int32_t fehlerId) const {
  if (fehlerId == KEIN_FEHLER) {
    return {};
  }
  const Fehlertexte& texte = fehlertexte();
  const auto key = texte.vordefinierteFehler.find(errorKey);
  if (key != texte.vordefinierteFehler.end()) {
    // The fill refuses a key that mixes this entry with numbered ones, so looking for it first
    // cannot hide a more specific text.
    const auto alle = key->second.find(ERRORKEY_VERWENDET_KEINE_FEHLERIDS);
    if (alle != key->second.end()) {
      return alle->second;
    }
    const auto eintrag = key->second.find(fehlerId);
    if (eintrag != key->second.end()) {
      return eintrag->second;
    }
  }
  std::ostringstream message;
  // The classic locale keeps digit grouping out of the id: 1102 is printed as 1102 even if the
  // global locale would write 1.102.
  message.imbue(std::locale::classic());
  message << "Unbekannte Kombination aus errorKey '" << errorKey << "' und fehlerId '" << fehlerId
          << "'\n";
  throw std::runtime_error(message.str());
}

std::string DefaultFehlerLookup::getFehlertext(std::int32_t fehlerId) const {
  if (fehlerId == KEIN_FEHLER) {
    return {};
  }
  const Fehlertexte& texte = fehlertexte();
  const auto eintrag = texte.runtimeFehler.find(fehlerId);
  if (eintrag != texte.runtimeFehler.end()) {
    return eintrag->second;
  }
  std::ostringstream message;
  message.imbue(std::locale::classic());
  message << "Unbekannte fehlerId '" << fehlerId << "'\n";
  throw std::runtime_error(message.str());
}

std::string getFehlertext(std::int32_t fehlerId) {
  return kDefaultFehlerLookup.getFehlertext(fehlerId);
}

std::string getFehlertext(const std::string& errorKey, std::int32_t fehlerId) {
  return kDefaultFehlerLookup.getFehlertext(errorKey, fehlerId);
}

}  // namespace kalvorrules_54_0
