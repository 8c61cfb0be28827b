#pragma once

#include <optional>
#include <string_view>

#include "util/platform/XmlLimits.h"
#include "util/platform/xmllimits/Decoding.h"
#include "util/platform/xmllimits/DocumentType.h"

namespace vopa::xmllimits {

// The walk over a text's start tags for the bounds of attributes and of namespace declarations
// in force. Every "=" outside the values of a tag is an attribute, whatever white space
// separates them; the elements that entities bring count with what their literals hold at
// every element. Runs only where the text's "=" show that it may go beyond a bound.
std::optional<AttributeExcess> findAttributeBoundExcess(std::string_view text,
                                                        const DocumentType* documentType,
                                                        const Decoding& decoding);

}  // namespace vopa::xmllimits
