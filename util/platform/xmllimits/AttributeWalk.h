#pragma once

#include <optional>
#include <string_view>

#include "util/platform/XmlLimits.h"
#include "util/platform/xmllimits/Decoding.h"
#include "util/platform/xmllimits/DocumentType.h"

namespace vopa::xmllimits {

// The walk over a text's start tags for the bounds of attributes, of namespace declarations in
// force and of what the parser's walks at each tag cost (resolving namespaces through the open
// elements, sweeping a grown registry of undeclared attributes). Every "=" outside the values
// of a tag is an attribute, whatever white space separates them; the elements that entities
// bring count with what their literals hold at every element. Runs only where the text has a
// document type or its "=" show that it may go beyond a bound: else no tag of the text can.
// `mostAttributes` gets at least the most attributes of one tag where that is more than 28.
std::optional<AttributeExcess> findAttributeBoundExcess(std::string_view text,
                                                        const DocumentType* documentType,
                                                        const Decoding& decoding,
                                                        std::size_t& mostAttributes);

}  // namespace vopa::xmllimits
