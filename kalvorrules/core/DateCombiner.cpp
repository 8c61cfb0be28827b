/*
 * Folds each added date into the accumulator; an undefined field or an incomplete collection makes
 * the outcome missing.
 */
#include "kalvorrules/core/DateCombiner.h"

namespace kalvorrules_54_0::DateCombiner {

IXUDate DateCombiner::result(bool incomplete) const {
  return incomplete || undefinedSeen_ ? accumulator_.asMissing() : accumulator_;
}

void DateCombiner::add(const IXUDate& value, const IFormatDefinition*, bool) { fold(value); }

}  // namespace kalvorrules_54_0::DateCombiner
