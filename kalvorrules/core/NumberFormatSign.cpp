#include "kalvorrules/core/NumberFormatSign.h"

namespace kalvorrules_54_0 {

// The number format class is not part of the library yet, so no format is one. Once it is, this
// becomes a dynamic_cast to it and a look at its negative-sign flag.
bool forbidsNegativeNumbers(const IFormatDefinition* /*format*/) { return false; }

}  // namespace kalvorrules_54_0
