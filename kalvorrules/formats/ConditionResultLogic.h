#pragma once

#include "kalvorrules/base/ConditionResult.h"

// The three-valued "or" and "and" of rule conditions; a is the left operand.
namespace kalvorrules_54_0 {

// Throws std::invalid_argument "Invalid validation result type." for an a outside 0..2; b is
// taken as it is.
ConditionResult orConditionResult(ConditionResult b, ConditionResult a);
ConditionResult andConditionResult(ConditionResult b, ConditionResult a);

}  // namespace kalvorrules_54_0
