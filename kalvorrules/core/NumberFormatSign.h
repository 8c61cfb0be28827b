#pragma once

namespace kalvorrules_54_0 {

class IFormatDefinition;

// Whether format (null allowed) is a number format that admits no negative values, so that the
// number of an absent field of that format cannot be smaller than 0.
bool forbidsNegativeNumbers(const IFormatDefinition* format);

}  // namespace kalvorrules_54_0
