/*
 * Takes the first text that is not empty; flags on empty texts before it are dropped.
 */
#include "kalvorrules/core/FirstValueCombiners.h"

namespace kalvorrules_54_0 {

void FirstValueCombinerString::add(const IXUString& value, const IFormatDefinition*, bool) {
  if (!nothingTaken_ || value.getText().empty()) return;
  first_ = value;
  nothingTaken_ = false;
}

}  // namespace kalvorrules_54_0
