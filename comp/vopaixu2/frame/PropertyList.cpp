/*
 * Builds and searches ordered key/value lists in which position decides: findProperty returns the
 * first match, so pairs placed earlier hide later ones with the same key. A dataset's own pairs
 * therefore override the defaults only when they stand first in appendPropertyLists.
 */
#include "comp/vopaixu2/frame/PropertyList.h"

#include <cstdint>
#include <limits>

namespace vopa::ixu2 {
namespace {

// The host reads "allowMultipleData" as unsigned 32 bits; this is -1 there, no practical limit.
static_assert(std::numeric_limits<std::uint32_t>::max() == 4294967295u);

constexpr PropertyPair kDefaults[] = {
    {"isBetaVersion", "false"},
    {"allowNonAuthenticatedTransmission", "false"},
    {"allowAuthenticatedTransmission", "true"},
    {"allowPrinting", "true"},
    {"transformNutzdaten", "true"},
    {"allowTransportSchluessel", "false"},
    {"validateXmlFull", "true"},
    {"allowMultipleData", "4294967295"},
};

}  // namespace

PropertyList createPropertyList(std::span<const PropertyPair> pairs) {
  PropertyList list;
  list.reserve(pairs.size() + 1);
  list.emplace_back("isBetaVersion", "false");
  for (const PropertyPair& pair : pairs) {
    // A given isBetaVersion pair is dropped whatever its value, so the "false" put in front stays
    // the only one. kDefaults has eight pairs, one of them with this key: the list gets 1 + 7 = 8.
    if (pair.key == "isBetaVersion") continue;
    list.emplace_back(pair.key, pair.value);
  }
  return list;
}

PropertyList appendPropertyLists(PropertyList first, const PropertyList& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

const PropertyList& getDefaultProperties() {
  static const PropertyList defaults = createPropertyList(kDefaults);
  return defaults;
}

const std::string* findProperty(const PropertyList& list, std::string_view key) {
  for (const auto& [k, v] : list) {
    if (k == key) return &v;
  }
  return nullptr;
}

}  // namespace vopa::ixu2
