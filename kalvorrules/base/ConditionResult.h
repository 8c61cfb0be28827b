#pragma once

namespace kalvorrules_54_0 {

// Outcome of every rule condition, presence test and comparison. A rule fires unless its
// condition is COND_FALSE; the generated code compares with the literal 2.
using ConditionResult = int;

inline constexpr ConditionResult COND_TRUE = 0;
// Holds, but rests on absent fields, on numbers that may be larger or smaller, on a filtered
// reference or on occurrence ranges cut to the data.
inline constexpr ConditionResult COND_TRUE_INCOMPLETE = 1;
inline constexpr ConditionResult COND_FALSE = 2;

}  // namespace kalvorrules_54_0
