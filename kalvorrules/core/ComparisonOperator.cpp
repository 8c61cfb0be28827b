/*
 * Evaluates a date comparison whose operator arrives as a run-time code, and builds the exception
 * thrown for codes it cannot handle.
 */
#include "kalvorrules/core/ComparisonOperator.h"

#include <string>

namespace kalvorrules_54_0 {

std::runtime_error unknownOperatorError(int code, bool lineFeed) {
  std::string text =
      "Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" + std::to_string(code) + ">";
  if (lineFeed) text += '\n';
  return std::runtime_error(text);
}

bool compareDateValues(int code, const boost::posix_time::ptime& a,
                       const boost::posix_time::ptime& b) {
  // Without this test, OP_NOT_EQUAL would yield true for a not-a-date-time against a real date.
  if (a.is_not_a_date_time() || b.is_not_a_date_time()) return false;
  switch (code) {
    case OP_GREATER:
      return a > b;
    case OP_NOT_EQUAL:
      return a != b;
    case OP_LESS:
      return a < b;
    case OP_EQUAL:
      return a == b;
    case OP_GREATER_EQUAL:
      return a >= b;
    case OP_LESS_EQUAL:
      return a <= b;
    default:
      // The tolerance and pattern codes land here too: 8 gives a text ending in "<8>" and a line
      // feed.
      throw unknownOperatorError(code, true);
  }
}

}  // namespace kalvorrules_54_0
