#pragma once

#include <map>
#include <string>

namespace kalvorrules_54_0 {

class IDaten;
class IRabeDaten;
class ISteuerungsInformation;

// Where one read puts what it finds; filled by the caller before each call, owned by none of
// the reader's objects.
struct QXMLReadTargets {
  // Receives art, version and the attachments' version; must not be null.
  ISteuerungsInformation* steuerung = nullptr;
  // Receives every leaf value; must not be null.
  IDaten* daten = nullptr;
  // The block's additional data; the reader neither reads nor writes it.
  std::map<std::string, std::string>* zusatzDaten = nullptr;
  // Receives the leaves' "alias" attributes; null drops them.
  IDaten* aliasDaten = nullptr;
  // Receives the RABE attributes when the reader stores them; null drops them.
  IRabeDaten* rabeDaten = nullptr;
};

}  // namespace kalvorrules_54_0
