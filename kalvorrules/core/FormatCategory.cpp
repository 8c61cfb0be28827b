#include "kalvorrules/core/FormatCategory.h"

namespace kalvorrules_54_0 {

// The string format class with its category columns is not part of the library yet, so no
// format has categories. Once it is, this becomes a dynamic_cast to it and its category lookup.
std::string categoryValueOf(const IFormatDefinition* /*format*/, const std::string& /*value*/,
                            const std::string& /*category*/) {
  return {};
}

}  // namespace kalvorrules_54_0
