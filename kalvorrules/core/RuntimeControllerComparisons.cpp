/*
 * Evaluates comparisons and format tests for a rule and gives a three-way result: false, true, or
 * true but incomplete when a flag on an operand could still undo it. The number, date, range and
 * text comparisons take an integer operator code, and an operand marked invalid makes them false
 * whatever the operator. Number comparison weighs the larger and smaller flags by direction, while
 * dates and ranges weigh only whether a side is missing. Codes that a type does not support end in
 * an exception, so a wrong code is not mistaken for a false condition. The predefined-type tests
 * both read one shared verdict, which leaves room for a field that is neither valid nor invalid.
 */
#include <stdexcept>

#include "kalvorrules/base/Regex.h"
#include "kalvorrules/core/ComparisonOperator.h"
#include "kalvorrules/core/RuntimeController.h"
#include "kalvorrules/core/RuntimeDataContext.h"
#include "kalvorrules/core/ValidationParameters.h"
#include "kalvorrules/base/RegexCache.h"
#include "kalvorrules/verifiers/FormatDefinitionVordefiniert.h"

// The comparisons by operator code, the pattern test and the predefined-type tests.
namespace kalvorrules_54_0 {
namespace {

constexpr int kPlainMode = 0;

// The tolerance of codes 8 to 11.
int toleranceOf(int code) {
  // The code indexes the table directly with no range check, so callers must first establish that
  // isToleranceOperator holds, as compareNumbers does. The order of the entries must follow the
  // order of the codes: the first code gives 10, the next 5.
  constexpr int kTolerances[] = {10, 5, 2, 1};
  return kTolerances[code - OP_TOLERANCE_10];
}

// A result that holds, unless a doubt flag could undo it.
ConditionResult holds(bool doubtful) { return doubtful ? COND_TRUE_INCOMPLETE : COND_TRUE; }

// Holds when a and b differ, doubtful when a flag could close the gap.
ConditionResult differs(const IXURationalNumber& a, const IXURationalNumber& b) {
  // The lower side closes the gap by growing and the upper side by shrinking. For a = 3 and b = 5,
  // a.mayBeLarger() or b.mayBeSmaller() makes the result incomplete, but a.mayBeSmaller() does
  // not, since it would only widen the gap. Equal values must not reach this function, because
  // they would be handled as a > b.
  if (a < b) return holds(a.mayBeLarger() || b.mayBeSmaller());
  return holds(a.mayBeSmaller() || b.mayBeLarger());
}

// Invalid outranks missing: an invalid operand gives COND_FALSE even if the raw comparison held. A
// missing operand never turns a false outcome into a true one, it only weakens a true outcome.
ConditionResult flaggedOutcome(bool outcome, bool invalid, bool missing) {
  if (!outcome || invalid) return COND_FALSE;
  return holds(missing);
}

}  // namespace

ConditionResult RuntimeController::compareNumbers(const int& code, const IXURationalNumber& a,
                                                  const IXURationalNumber& b) const {
  // This exit comes before the operator code is looked at, so an unknown code raises an exception
  // only when both numbers are usable. It applies to OP_NOT_EQUAL too: an invalid number is not
  // "different" from anything.
  if (a.isNaN() || b.isNaN() || a.isInvalid() || b.isInvalid()) return COND_FALSE;
  switch (code) {
    case OP_GREATER:
    case OP_GREATER_EQUAL:
      if (code == OP_GREATER ? !(a > b) : !(a >= b)) return COND_FALSE;
      // Only movements that bring the two sides together matter. For 7 > 5, a flag that a may be
      // smaller gives COND_TRUE_INCOMPLETE, while a flag that a may be larger leaves COND_TRUE.
      return holds(a.mayBeSmaller() || b.mayBeLarger());
    case OP_LESS:
    case OP_LESS_EQUAL:
      if (code == OP_LESS ? !(a < b) : !(a <= b)) return COND_FALSE;
      return holds(a.mayBeLarger() || b.mayBeSmaller());
    case OP_EQUAL:
      if (!(a == b)) return COND_FALSE;
      // Equality is upset by a shift of either side in either direction, so one flag out of the
      // four is enough.
      return holds(a.mayBeSmaller() || b.mayBeSmaller() || a.mayBeLarger() || b.mayBeLarger());
    case OP_NOT_EQUAL:
      if (!(a != b)) return COND_FALSE;
      return differs(a, b);
    default:
      break;
  }
  // Tolerance codes leave the switch through its default branch and arrive here. The check has to
  // stay ahead of toleranceOf, whose table lookup relies on it.
  if (!isToleranceOperator(code)) throw unknownOperatorError(code, false);
  const IXURationalNumber tolerance(toleranceOf(code), false, false, false, false);
  // The condition is that the numbers lie further apart than the tolerance, strictly. With
  // tolerance 5, the pair 10 and 15 gives COND_FALSE and the pair 10 and 16 holds. The tolerance
  // is above zero, so the two numbers are known to differ when differs() is called.
  if (!(a.subtract(b).abs() > tolerance)) return COND_FALSE;
  return differs(a, b);
}

ConditionResult RuntimeController::compareDates(const int& code, const IXUDate& a,
                                                const IXUDate& b) const {
  const bool outcome = compareDateValues(code, a.getTime(), b.getTime());
  return flaggedOutcome(outcome, a.isInvalid() || b.isInvalid(), a.isMissing() || b.isMissing());
}

ConditionResult RuntimeController::compareDateRanges(const int& code, const IXUDateRange& a,
                                                     const IXUDateRange& b) const {
  if (isOrderingOperator(code)) {
    throw std::runtime_error(
        "Fehlerhafte Codeerzeugung: Bei Date-Ranges sind nur die Vergleichsoperatoren '==' und "
        "'!=' erlaubt.");
  }
  if (isToleranceOperator(code)) {
    throw std::runtime_error(
        "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Date-Ranges");
  }
  // The earlier checks give ordering and tolerance codes their own messages. After this line only
  // == and != remain, which the choice between "or" and "and" below depends on.
  if (code != OP_NOT_EQUAL && code != OP_EQUAL) throw unknownOperatorError(code, true);
  const bool starts = compareDateValues(code, a.getFrom(), b.getFrom());
  const bool ends = compareDateValues(code, a.getTo(), b.getTo());
  // The same code went into both partial comparisons, so for != each partial result means "this
  // end differs" and one is enough, while == needs both. The ranges 1 to 5 and 1 to 7 share a
  // start but not an end: != holds and == does not.
  const bool outcome = code == OP_NOT_EQUAL ? starts || ends : starts && ends;
  return flaggedOutcome(outcome, a.isInvalid() || b.isInvalid(), a.isMissing() || b.isMissing());
}

ConditionResult RuntimeController::compareStrings(const int& code, const IXUString& a,
                                                  const IXUString& b) const {
  if (isUnusableString(a) || isUnusableString(b)) return COND_FALSE;
  return compareTexts(code, a.getText(), b.getText());
}

ConditionResult RuntimeController::compareStrings(const int& code, const IXUString& a,
                                                  const std::string& b) const {
  if (isUnusableString(a)) return COND_FALSE;
  return compareTexts(code, a.getText(), b);
}

ConditionResult RuntimeController::compareStrings(const int& code, const std::string& a,
                                                  const IXUString& b) const {
  if (isUnusableString(b)) return COND_FALSE;
  return compareTexts(code, a, b.getText());
}

ConditionResult RuntimeController::compareTexts(const int& code, const std::string& a,
                                                const std::string& b) const {
  // An empty text satisfies neither == nor !=, so the two operators are not each other's negation
  // here. Since this comes first, an unsupported code throws only when both texts are non-empty.
  if (a.empty() || b.empty()) return COND_FALSE;
  if (code == OP_NOT_EQUAL) return a != b ? COND_TRUE : COND_FALSE;
  if (code == OP_EQUAL) return a == b ? COND_TRUE : COND_FALSE;
  if (isOrderingOperator(code)) {
    throw std::runtime_error(
        "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' "
        "erlaubt.");
  }
  if (isToleranceOperator(code)) {
    throw std::runtime_error(
        "Fehlerhafte Codeerzeugung: Aufruf eines ToleranzVergleichs mit Stringparametern");
  }
  throw unknownOperatorError(code, true);
}

ConditionResult RuntimeController::matchesPattern(const int& code, const IXUString& value,
                                                  const std::string& pattern) const {
  // Without a value both the matching and the non-matching test are false, so a negated pattern
  // does not fire on an empty field.
  if (!value.hasValue()) return COND_FALSE;
  RegexMatcher matcher(value.getText(), getCachedRegex(pattern));
  const bool matches = matcher.matches();
  // The inequality of two booleans flips the match for OP_NOT_MATCHING. A text that does not match
  // gives false != true and so COND_TRUE; with another code it gives false != false and so
  // COND_FALSE.
  return matches != (code == OP_NOT_MATCHING) ? COND_TRUE : COND_FALSE;
}

int RuntimeController::predefinedTypeVerdict(const IterationState& state,
                                             const FieldReference& reference,
                                             const std::string& typeName) const {
  const RtInternalIdentifier identifier = resolveIdentifier(state, reference);
  // The value -1 is neither of the verdicts 0 and 1 that the two callers look for, so a field that
  // is not present makes both tests false. The value is read only after this check.
  if (getFieldState(identifier, kPlainMode) != FIELD_PRESENT) return -1;
  const FormatDefinitionVordefiniert format(-1, -1, typeName);
  return format.verifyValue(dataContext_->getValue(identifier), parameters_->defdatenSteuernummer);
}

ConditionResult RuntimeController::isValidPredefinedType(const IterationState& state,
                                                         const FieldReference& reference,
                                                         const std::string& typeName) const {
  return predefinedTypeVerdict(state, reference, typeName) == 0 ? COND_TRUE : COND_FALSE;
}

ConditionResult RuntimeController::isInvalidPredefinedType(const IterationState& state,
                                                           const FieldReference& reference,
                                                           const std::string& typeName) const {
  // This compares with 1 rather than negating the valid test, because a negation would also report
  // fields that are not present (-1) as invalid.
  return predefinedTypeVerdict(state, reference, typeName) == 1 ? COND_TRUE : COND_FALSE;
}

// Stricter than the entry check of compareNumbers, which does not ask whether a number is missing.
bool RuntimeController::isUsableNumber(const IXURationalNumber& number) const {
  return !number.isMissing() && !number.isInvalid();
}

bool RuntimeController::isUnusableString(const IXUString& text) const {
  return text.isMissing() || text.isInvalid();
}

}  // namespace kalvorrules_54_0
