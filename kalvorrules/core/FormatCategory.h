#pragma once

#include <string>

namespace kalvorrules_54_0 {

class IFormatDefinition;

// The entry of the stored value in the named category column of the format's enumeration; ""
// when the format (null allowed) is no enumeration or value or category is unknown.
std::string categoryValueOf(const IFormatDefinition* format, const std::string& value,
                            const std::string& category);

}  // namespace kalvorrules_54_0
