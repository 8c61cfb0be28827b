/*
 * Combines two condition results by switching on the left operand a and consulting b only where a
 * does not settle the answer.
 */
#include "kalvorrules/formats/ConditionResultLogic.h"

#include <stdexcept>

namespace kalvorrules_54_0 {

ConditionResult orConditionResult(ConditionResult b, ConditionResult a) {
  switch (a) {
    case COND_TRUE:
      return COND_TRUE;
    case COND_TRUE_INCOMPLETE:
      // Only a full true on the right outranks an incomplete one; incomplete or false leaves it
      // incomplete.
      return b == COND_TRUE ? COND_TRUE : COND_TRUE_INCOMPLETE;
    case COND_FALSE:
      return b;
    default:
      throw std::invalid_argument("Invalid validation result type.");
  }
}

ConditionResult andConditionResult(ConditionResult b, ConditionResult a) {
  switch (a) {
    case COND_TRUE:
      return b;
    case COND_TRUE_INCOMPLETE:
      // Mirrors the "or": here only a false on the right outranks incomplete.
      return b == COND_FALSE ? COND_FALSE : COND_TRUE_INCOMPLETE;
    case COND_FALSE:
      return COND_FALSE;
    default:
      throw std::invalid_argument("Invalid validation result type.");
  }
}

}  // namespace kalvorrules_54_0
