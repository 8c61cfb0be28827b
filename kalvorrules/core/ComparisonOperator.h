#pragma once

#include <boost/date_time/posix_time/ptime.hpp>
#include <stdexcept>

namespace kalvorrules_54_0 {

// Operator codes of the comparisons, as the generated rules pass them. 8 to 11 hold for numbers
// that differ by more than 10, 5, 2 or 1; 12 means "does not match" to the pattern test.
inline constexpr int OP_GREATER = 0;
inline constexpr int OP_NOT_EQUAL = 1;
inline constexpr int OP_LESS = 2;
inline constexpr int OP_EQUAL = 3;
inline constexpr int OP_GREATER_EQUAL = 4;
inline constexpr int OP_LESS_EQUAL = 5;
inline constexpr int OP_TOLERANCE_10 = 8;
inline constexpr int OP_TOLERANCE_5 = 9;
inline constexpr int OP_TOLERANCE_2 = 10;
inline constexpr int OP_TOLERANCE_1 = 11;
inline constexpr int OP_NOT_MATCHING = 12;

// Codes 8 to 11.
inline bool isToleranceOperator(int code) {
  return code >= OP_TOLERANCE_10 && code <= OP_TOLERANCE_1;
}
// Codes 0, 2, 4 and 5: the orderings that texts and date ranges do not have.
inline bool isOrderingOperator(int code) {
  return code == OP_GREATER || code == OP_LESS || code == OP_GREATER_EQUAL || code == OP_LESS_EQUAL;
}

// The error of a code the operand type does not have: "Fehlerhafte Codeerzeugung: Unbekannter
// Vergleichsoperator <code>", with a trailing line feed when asked.
std::runtime_error unknownOperatorError(int code, bool lineFeed);

// a op b for the codes 0 to 5; false when either point is not-a-date-time, before the code is
// looked at. Any other code throws the operator error (with line feed).
bool compareDateValues(int code, const boost::posix_time::ptime& a,
                       const boost::posix_time::ptime& b);

}  // namespace kalvorrules_54_0
