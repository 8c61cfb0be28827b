#include "kalvorrules/core/NumberFormatSign.h"

#include "kalvorrules/formats/FormatDefinitionZahl.h"

namespace kalvorrules_54_0 {

bool forbidsNegativeNumbers(const IFormatDefinition* format) {
  const auto* zahl = dynamic_cast<const FormatDefinitionZahl*>(format);
  return zahl != nullptr && !zahl->isNegativeSignAllowed();
}

}  // namespace kalvorrules_54_0
