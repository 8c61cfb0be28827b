/*
 * Counts field occurrences, finds index positions and checks whether numbers run from 1 without a
 * gap, mostly by walking the occurrences of field references and asking for the state of each.
 * Counts carry flags saying that the true number may be larger or smaller, which the number
 * comparisons use to mark a result as incomplete. In the walks that take a visitor, returning true
 * stops the walk; here that signals a field that is not applicable, and the whole result is then
 * given up as INVALID_NUMBER or COND_FALSE. Totals of possible occurrences have to be taken before
 * a walk is narrowed to the data, or the count would look complete.
 */
#include <algorithm>
#include <cstdint>
#include <set>

#include "kalvorrules/base/ValidationLogger.h"
#include "kalvorrules/core/FlatWalk.h"
#include "kalvorrules/core/MultiFieldIterator.h"
#include "kalvorrules/core/ReferenceWalk.h"
#include "kalvorrules/core/RuntimeController.h"
#include "kalvorrules/core/RuntimeDataContext.h"

// Occurrence counts, index positions, the numbering of USBs and rows, and the rule timing.
namespace kalvorrules_54_0 {
namespace {

constexpr int kPlainMode = 0;
constexpr int kAbsenceMode = 1;
constexpr int kKeyNotFound = -5;
constexpr int kRowPosition = 2;

// The flags come in the order larger, then smaller, and callers pass bare booleans. Swapping them
// would make comparisons doubt the wrong direction.
IXURationalNumber count(int value, bool mayBeLarger, bool mayBeSmaller) {
  return IXURationalNumber(value, false, mayBeLarger, mayBeSmaller, false);
}

// A non-empty set of numbers 1 … n holds exactly its size as largest element.
bool isOneToN(const std::set<int>& numbers) {
  // A set has no duplicates, so with numbers from 1 upwards the largest element equals the size
  // only if none is left out: {1, 2, 3} has largest 3 and size 3, {1, 3} has largest 3 and size 2.
  // The numbers must be at least 1, since a lower one would upset this reasoning.
  return !numbers.empty() && *numbers.rbegin() == static_cast<int>(numbers.size());
}

}  // namespace

int RuntimeController::getOccurrenceCount(int level) const {
  return dataContext_->getMaxOccurrence(level);
}

int RuntimeController::getMaxRow() const { return dataContext_->getMaxRow(); }

int RuntimeController::getMaxRoot() const { return dataContext_->getLevelCount(0); }

// Counts the present occurrences and sets that against the number of possible ones. If the
// references allow 5 combinations but the data reaches only 2 of them, both present, the result is
// 2 with the flag that it may be larger. Each reference goes through exactly one of two walks, a
// flat one or a resolved one, and both use the same visitor.
IXURationalNumber RuntimeController::countPresent(
    const IterationState& state, const std::vector<FieldReference>& references) const {
  int present = 0;
  std::int64_t total = 0;
  bool filtered = false;
  for (const FieldReference& reference : references) {
    const auto visit = [&](const RtInternalIdentifier& identifier) {
      int fieldState = getFieldState(identifier, kPlainMode);
      // Absence in plain mode is asked about again in absence mode, as that can still answer that
      // the field is not applicable, which invalidates the whole count rather than just leaving
      // this occurrence out.
      if (fieldState == FIELD_ABSENT) fieldState = getFieldState(identifier, kAbsenceMode);
      if (fieldState == FIELD_NOT_APPLICABLE) return true;
      if (fieldState == FIELD_PRESENT) {
        ++present;
        // Set only when a filtered reference contributes a present occurrence. The count may then
        // be off both ways, so both flags are raised at the end.
        if (reference.getFilter() != nullptr) filtered = true;
      }
      return false;
    };
    // A walk that would take no occurrence table goes on the stack (see FlatWalk.h).
    if (FlatBounds bounds; resolveFlat(state, reference, bounds)) {
      // Read before capFlat narrows the bounds; afterwards the occurrences outside the data would
      // be gone from the total and the "may be larger" flag would be lost.
      const std::int64_t combinations = bounds.combinationCount();
      capFlat(*meta_, *dataContext_, reference, bounds);
      if (!bounds.isLarge()) {
        // Added inside this branch only. Bounds that are still large after capping fall through to
        // the resolved walk, which adds its own total, so adding earlier would count the reference
        // twice.
        total += combinations;
        if (walkFlat(scratchStore_, filterAnswers_, bounds, state, reference, visit)) {
          return INVALID_NUMBER;
        }
        continue;
      }
    }
    ResolvedFieldReference resolved(reference, state);
    total += resolved.combinationCount();
    capToData(resolved);
    resolved.attachOccurrenceTable(*dataContext_);
    const bool notApplicable = walkResolved(resolved, visit);
    if (notApplicable) return INVALID_NUMBER;
  }
  return count(present, filtered || present < total, filtered);
}

IXURationalNumber RuntimeController::countFilled(
    const IterationState& state, const std::vector<FieldReference>& references) const {
  return countPresent(state, references);
}

// Counts groups rather than fields: a group counts once as soon as one of its fields is present.
// As in countPresent, the total is taken before the walk is restricted to the data, so a shortfall
// marks the count as possibly larger.
IXURationalNumber RuntimeController::countPresentGroups(
    const IterationState& state,
    const std::map<FieldReference, std::vector<FieldReference>>& groups) const {
  int present = 0;
  std::int64_t total = 0;
  for (const auto& [outer, inner] : groups) {
    MultiFieldIterator walk(outer, inner, state);
    total += walk.combinationCount();
    walk.restrictToData(*dataContext_);
    // An identifier with an empty name marks the end of the walk.
    for (RtInternalIdentifier identifier = walk.nextIdentifier(); !identifier.getName().empty();
         identifier = walk.nextIdentifier()) {
      const int fieldState = getFieldState(identifier, kPlainMode);
      if (fieldState == FIELD_NOT_APPLICABLE) return INVALID_NUMBER;
      if (fieldState == FIELD_PRESENT) {
        ++present;
        // Moves past the rest of the group that was just counted. Without it, a group with three
        // filled fields would add 3 instead of 1.
        walk.nextGroup();
      }
    }
  }
  return count(present, present < total, false);
}

namespace {

// The walk shared by the two equality counts: matches(identifier) decides a present occurrence.
template <typename Matches>
IXURationalNumber countMatches(const RuntimeController& controller, const IterationState& state,
                               const std::vector<FieldReference>& references, Matches&& matches) {
  int found = 0;
  bool incomplete = false;
  bool filtered = false;
  for (const FieldReference& reference : references) {
    ResolvedFieldReference resolved(reference, state);
    // capToData has to be the left operand: it changes the walk as a side effect, and with the
    // filter test first, short-circuiting would leave filtered references uncapped.
    if (controller.capToData(resolved) || reference.getFilter() != nullptr) incomplete = true;
    const bool notApplicable = walkResolved(resolved, [&](const RtInternalIdentifier& identifier) {
      const int fieldState = controller.getFieldState(identifier, kPlainMode);
      if (fieldState == FIELD_NOT_APPLICABLE) return true;
      if (fieldState == FIELD_ABSENT) {
        // An absent occurrence could still take the wanted value, so it makes the count open
        // upwards. With the values A, B and one absent, counting A gives 1 with the "may be
        // larger" flag; a present B on its own changes nothing.
        incomplete = true;
      } else if (matches(identifier)) {
        ++found;
        if (reference.getFilter() != nullptr) filtered = true;
      }
      return false;
    });
    if (notApplicable) return INVALID_NUMBER;
  }
  return count(found, incomplete || filtered, filtered);
}

}  // namespace

IXURationalNumber RuntimeController::countEqualTexts(
    const std::string& text, const IterationState& state,
    const std::vector<FieldReference>& references) const {
  return countMatches(*this, state, references, [&](const RtInternalIdentifier& identifier) {
    return getValueText(identifier) == text;
  });
}

IXURationalNumber RuntimeController::countEqualNumbers(
    const IXURationalNumber& number, const IterationState& state,
    const std::vector<FieldReference>& references) const {
  return countMatches(*this, state, references, [&](const RtInternalIdentifier& identifier) {
    return getNumberValue(identifier) == number;
  });
}

IXURationalNumber RuntimeController::countContainerOccurrences(const std::string& element,
                                                               int rootIndex) const {
  // The count is open upwards whatever its value. With 2 occurrences, "> 1" is plainly true in
  // compareNumbers, while "== 2" and "< 5" are true but incomplete.
  return count(dataContext_->countFirstLevelOccurrences(element, rootIndex), true, false);
}

IXURationalNumber RuntimeController::getUsbCount() const {
  return count(dataContext_->usbCount(), true, false);
}

IXURationalNumber RuntimeController::getHighestPresentIndex(
    const IterationState& state, const std::vector<FieldReference>& references) const {
  int highest = 0;
  int highestWalked = 0;
  for (const FieldReference& reference : references) {
    const ResolvedFieldReference resolved(reference, state);
    int last = 0;
    const bool notApplicable = walkResolved(resolved, [&](const RtInternalIdentifier& identifier) {
      const int fieldState = getFieldState(identifier, kPlainMode);
      if (fieldState == FIELD_NOT_APPLICABLE) return true;
      // Recorded before the presence test, so it ends up as the index of the last occurrence
      // walked, filled or not. If the walk covers 1 to 4 and only 1 and 3 are present, the result
      // is 3 with the flag that it may be larger.
      last = identifier.getLastIndex();
      if (fieldState == FIELD_PRESENT) highest = std::max(highest, last);
      return false;
    });
    if (notApplicable) return INVALID_NUMBER;
    highestWalked = std::max(highestWalked, last);
  }
  return count(highest, highest < highestWalked, false);
}

IXURationalNumber RuntimeController::getFirstIndex(const IterationState& state,
                                                   const FieldReference& reference) const {
  return getFirstIndex(resolveIdentifier(state, reference));
}

IXURationalNumber RuntimeController::getFirstIndex(const RtInternalIdentifier& identifier) const {
  // Needs a present field, and the index is taken from the identifier as it stands. getLastIndex
  // differs on both points: it resolves keys first and does not ask for the field state.
  if (getFieldState(identifier, kPlainMode) != FIELD_PRESENT) return INVALID_NUMBER;
  return count(identifier.getIndices().at(0), false, false);
}

IXURationalNumber RuntimeController::getLastIndex(const IterationState& state,
                                                  const FieldReference& reference) const {
  return getLastIndex(resolveIdentifier(state, reference));
}

IXURationalNumber RuntimeController::getLastIndex(const RtInternalIdentifier& identifier) const {
  const int last = dataContext_->resolveKeys(identifier).getLastIndex();
  // This reserved value stands for a key that could not be resolved; it must not leave the method
  // as if it were a real index.
  if (last == kKeyNotFound) return INVALID_NUMBER;
  return count(last, false, false);
}

// Returns true when the rule may go on. On a conflict it also records that the rule was not
// evaluated, so callers have only to stop.
bool RuntimeController::checkUsbIndexFields() {
  if (!dataContext_->hasUsbConflict()) return true;
  ruleNotEvaluated(
      "Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
  return false;
}

ConditionResult RuntimeController::usbNumbersNotConsecutive(const std::string& element) const {
  // This check must come first, because the result of getRootOccurrences is dereferenced below
  // without a null test.
  if (!dataContext_->hasRootElement(element)) return COND_FALSE;
  const std::map<int, int>& externalOf = dataContext_->getUsbNumbering().getExternalOfInternal();
  std::set<int> numbers;
  for (const auto& [root, firstIndices] : *dataContext_->getRootOccurrences(element)) {
    // Works on external numbers: internal roots without one are skipped. External numbers 1 and 3
    // give COND_TRUE_INCOMPLETE, while 1 and 2, or none at all, give COND_FALSE.
    auto it = externalOf.find(root);
    if (it != externalOf.end()) numbers.insert(it->second);
  }
  return !numbers.empty() && !isOneToN(numbers) ? COND_TRUE_INCOMPLETE : COND_FALSE;
}

ConditionResult RuntimeController::occurrenceNumbersNotConsecutive(const std::string& element,
                                                                   int rootIndex) const {
  const RuntimeDataContext::RootOccurrences* roots = dataContext_->getRootOccurrences(element);
  if (roots == nullptr) return COND_FALSE;
  auto it = roots->find(rootIndex);
  // An unknown element, an unknown root and an empty set all count as "nothing to object to". This
  // also keeps the empty set from isOneToN, which would answer false and so report a gap.
  if (it == roots->end() || it->second.empty()) return COND_FALSE;
  return isOneToN(it->second) ? COND_FALSE : COND_TRUE_INCOMPLETE;
}

ConditionResult RuntimeController::presentRowsConsecutive(
    const IterationState& state, const std::vector<FieldReference>& references) const {
  std::set<int> rows;
  for (const FieldReference& reference : references) {
    const ResolvedFieldReference resolved(reference, state);
    const bool notApplicable = walkResolved(resolved, [&](const RtInternalIdentifier& identifier) {
      const int fieldState = getFieldState(identifier, kPlainMode);
      if (fieldState == FIELD_NOT_APPLICABLE) return true;
      // Rows from all references go into one set, so they can fill each other's gaps: 1 and 3 from
      // one reference and 2 from another make 1 to 3, which holds. The identifier needs at least
      // two indices, otherwise at() throws.
      if (fieldState == FIELD_PRESENT) rows.insert(identifier.getIndices().at(1));
      return false;
    });
    if (notApplicable) return COND_FALSE;
  }
  return isOneToN(rows) ? COND_TRUE_INCOMPLETE : COND_FALSE;
}

// Holds when the current row has something present while the row before it is entirely absent for
// the given references, for example row 3 filled and row 2 empty. Only the directly preceding row
// is examined.
ConditionResult RuntimeController::zeilenNichtAufsteigend(
    const IterationState& state, const std::vector<FieldReference>& references) const {
  if (logger_->isDebugEnabled()) logger_->debug("zeilenNichtAufsteigend");
  // Without a row there is no row before it.
  if (state.getIndices().size() <= kRowPosition) return COND_FALSE;
  const int row = state.getIndex(kRowPosition);
  if (row <= 1) return COND_FALSE;
  if (isAnyPresent(state, references) == COND_FALSE) return COND_FALSE;
  // Keeps the first two indices and steps the row back by one. The row is at least 2 here, so the
  // previous row number is at least 1.
  const IterationState previous({state.getIndex(0), state.getIndex(1), row - 1}, std::string());
  for (const FieldReference& reference : references) {
    const RtInternalIdentifier identifier =
        ResolvedFieldReference(reference, previous).firstIdentifier();
    // Anything other than absent in the previous row settles the matter, including a field that is
    // not applicable.
    if (getFieldState(identifier, kAbsenceMode) != FIELD_ABSENT) return COND_FALSE;
  }
  return COND_TRUE_INCOMPLETE;
}

ValidationLogger::TimePoint RuntimeController::startTiming() const { return logger_->now(); }

void RuntimeController::logTiming(const std::string& ruleKey, int index,
                                  ValidationLogger::TimePoint mark) const {
  logger_->logRuleDuration(ruleKey, index, mark);
}

void RuntimeController::logTiming(const char* ruleKey, int index,
                                  ValidationLogger::TimePoint mark) const {
  // The duration is written only when tracing, so the key's text is not needed otherwise.
  if (!logger_->isTraceEnabled()) return;
  // The explicit std::string selects the other overload; passing the pointer on would call this
  // method again without end.
  logTiming(std::string(ruleKey), index, mark);
}

}  // namespace kalvorrules_54_0
