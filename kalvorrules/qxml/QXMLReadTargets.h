#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace kalvorrules_54_0 {

class IDaten;
class IRabeDaten;
class ISteuerungsInformation;
class QXMLUnusableValues;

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
  // Counts the values no rule can use over the reads of a transfer; null counts this read's
  // alone.
  QXMLUnusableValues* unusable = nullptr;
  // Receives the number of errors beyond those the error list takes; null drops it.
  std::size_t* unlistedErrors = nullptr;
};

}  // namespace kalvorrules_54_0
