#pragma once

#include <span>
#include <string>
#include <string_view>

#include "comp/vopaixu2/frame/PropertyPair.h"
#include "host/iface/Properties.h"

namespace vopa::ixu2 {

// Ordered key/value texts telling the host how a dataset may be sent and printed. A key may occur
// more than once; readers take its first pair.
using PropertyList = plugin2::iface::PropertyList;

// ("isBetaVersion", "false") followed by the given pairs in order, without any given pair whose
// key is "isBetaVersion".
PropertyList createPropertyList(std::span<const PropertyPair> pairs);

// The first list followed by the second, both unchanged.
PropertyList appendPropertyLists(PropertyList first, const PropertyList& second);

// The defaults every dataset appends to its own pairs; built once, on first use.
const PropertyList& getDefaultProperties();

// The value of the first pair with the key, or null when there is none.
const std::string* findProperty(const PropertyList& list, std::string_view key);

}  // namespace vopa::ixu2
