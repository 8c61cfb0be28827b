/*
 * Supplies reference times, splits and shifts dates, measures the distance between them and tests
 * date ranges for overlap. The arithmetic methods differ only in the unit they hand to a shared
 * helper, so handling of flags and odd input belongs in those helpers. The overlap tests walk the
 * occurrences of field references, pass over those that are not present and stop at the first hit.
 * A hit that may depend on a filter is reported as true but incomplete.
 */
#include <vector>

#include "kalvorrules/base/IMetaDataValidierung.h"
#include "kalvorrules/core/ReferenceWalk.h"
#include "kalvorrules/core/RuntimeController.h"
#include "kalvorrules/core/RuntimeDataContext.h"
#include "kalvorrules/formats/DatumBereich.h"

// The reference date, the date-part and date-arithmetic wrappers, and the overlap of ranges.
namespace kalvorrules_54_0 {
namespace {

using boost::posix_time::ptime;

constexpr int kPlainMode = 0;

// The two flags are missing and invalid, in that order, so the result counts as an ordinary,
// usable date.
IXUDate plainDate(const ptime& point) { return IXUDate(point, false, false); }

// The start or the end of the range; without them a date without value with the range's flags.
IXUDate endOf(const IXUDateRange& range, bool start) {
  if (range.isMissing() || range.isInvalid()) {
    return IXUDate(boost::posix_time::not_a_date_time, range.isMissing(), range.isInvalid());
  }
  return plainDate(start ? range.getFrom() : range.getTo());
}

}  // namespace

// Built from the date alone, which puts the time at midnight. It shares referenceTime_ with
// getNow, so both answer from one stored moment and not from the system clock.
IXUDate RuntimeController::getToday() const { return plainDate(ptime(referenceTime_.date())); }

IXUDate RuntimeController::getNow() const { return plainDate(referenceTime_); }

IXUDate RuntimeController::getMetadataTime() const {
  return plainDate(meta_->getBezugszeitpunkt());
}

IXURationalNumber RuntimeController::getYear(const IXUDate& date) const {
  return datePart(date, YEAR);
}
IXURationalNumber RuntimeController::getMonth(const IXUDate& date) const {
  return datePart(date, MONTH);
}
IXURationalNumber RuntimeController::getDay(const IXUDate& date) const {
  return datePart(date, DAY);
}
IXURationalNumber RuntimeController::getHour(const IXUDate& date) const {
  return datePart(date, HOUR);
}
IXURationalNumber RuntimeController::getMinute(const IXUDate& date) const {
  return datePart(date, MINUTE);
}
IXURationalNumber RuntimeController::getSecond(const IXUDate& date) const {
  return datePart(date, SECOND);
}

IXURationalNumber RuntimeController::getQuarter(const IXUDate& date) const {
  const IXURationalNumber month = getMonth(date);
  // A month of 0 is kept as quarter 0. Without that case, integer division would turn (0 - 1) / 3
  // + 1 into 1 and report a first quarter. Otherwise months 1 to 3 give 1, month 4 gives (4 - 1) /
  // 3 + 1 = 2 and month 12 gives 4. The flags of the month carry over to the quarter.
  const int m = month.getInt();
  return IXURationalNumber(m == 0 ? 0 : (m - 1) / 3 + 1, month.isInvalid(), month.mayBeLarger(),
                           month.mayBeSmaller(), false);
}

IXUDate RuntimeController::addYears(const IXUDate& date, const IXURationalNumber& amount) const {
  return addToDate(date, amount, YEAR);
}
IXUDate RuntimeController::addMonths(const IXUDate& date, const IXURationalNumber& amount) const {
  return addToDate(date, amount, MONTH);
}
IXUDate RuntimeController::addDays(const IXUDate& date, const IXURationalNumber& amount) const {
  return addToDate(date, amount, DAY);
}
IXUDate RuntimeController::addHours(const IXUDate& date, const IXURationalNumber& amount) const {
  return addToDate(date, amount, HOUR);
}
IXUDate RuntimeController::addMinutes(const IXUDate& date, const IXURationalNumber& amount) const {
  return addToDate(date, amount, MINUTE);
}
IXUDate RuntimeController::addSeconds(const IXUDate& date, const IXURationalNumber& amount) const {
  return addToDate(date, amount, SECOND);
}

IXURationalNumber RuntimeController::yearsBetween(const IXUDate& a, const IXUDate& b) const {
  return dateDifference(a, b, YEAR);
}
IXURationalNumber RuntimeController::monthsBetween(const IXUDate& a, const IXUDate& b) const {
  return dateDifference(a, b, MONTH);
}
IXURationalNumber RuntimeController::daysBetween(const IXUDate& a, const IXUDate& b) const {
  return dateDifference(a, b, DAY);
}
IXURationalNumber RuntimeController::hoursBetween(const IXUDate& a, const IXUDate& b) const {
  return dateDifference(a, b, HOUR);
}
IXURationalNumber RuntimeController::minutesBetween(const IXUDate& a, const IXUDate& b) const {
  return dateDifference(a, b, MINUTE);
}
IXURationalNumber RuntimeController::secondsBetween(const IXUDate& a, const IXUDate& b) const {
  return dateDifference(a, b, SECOND);
}

IXUDate RuntimeController::truncateToDay(const IXUDate& date) const {
  // A date without a value goes back unchanged, flags included, so only a real point in time is
  // cut down to midnight below.
  if (!date.hasValue()) return date;
  return IXUDate(ptime(date.getTime().date()), date.isMissing(), date.isInvalid());
}

IXUDate RuntimeController::timeOfDay(const IXUDate& date) const {
  if (!date.hasValue()) return date;
  const boost::posix_time::time_duration time = date.getTime().time_of_day();
  // Rebuilt from whole hours, minutes and seconds, so the day and any fraction of a second are
  // dropped. The flags stay with the result.
  return IXUDate(
      makeTime(static_cast<std::int32_t>(time.hours()), static_cast<std::int32_t>(time.minutes()),
               static_cast<std::int32_t>(time.seconds())),
      date.isMissing(), date.isInvalid());
}

IXUDate RuntimeController::getDateRangeStart(const RtInternalIdentifier& identifier) const {
  return endOf(getDateRangeValue(identifier), true);
}

IXUDate RuntimeController::getDateRangeEnd(const RtInternalIdentifier& identifier) const {
  return endOf(getDateRangeValue(identifier), false);
}

// Compares one range, the first occurrence of the first reference in first, with the present
// occurrences of second. The list first must not be empty, since at(0) throws otherwise; its
// further entries play no part.
ConditionResult RuntimeController::dateRangesOverlap(
    const IterationState& state, const std::vector<FieldReference>& first,
    const std::vector<FieldReference>& second) const {
  const RtInternalIdentifier firstOccurrence =
      ResolvedFieldReference(first.at(0), state).firstIdentifier();
  if (getFieldState(firstOccurrence, kPlainMode) != FIELD_PRESENT) return COND_FALSE;
  const DatumBereich range(getDateRangeStart(firstOccurrence).getTime(),
                           getDateRangeEnd(firstOccurrence).getTime(), *logger_);
  for (const FieldReference& reference : second) {
    ResolvedFieldReference resolved(reference, state);
    // The return value can be ignored here, whereas countMatches needs it: occurrences that are
    // not present have no bearing on an overlap, so cutting the walk short leaves no doubt to
    // record.
    capToData(resolved);
    resolved.attachOccurrenceTable(*dataContext_);
    const bool overlapping = walkResolved(resolved, [&](const RtInternalIdentifier& identifier) {
      if (getFieldState(identifier, kPlainMode) != FIELD_PRESENT) return false;
      const DatumBereich other(getDateRangeStart(identifier).getTime(),
                               getDateRangeEnd(identifier).getTime(), *logger_);
      return other.overlaps(range);
    });
    // Only the filter of the reference that produced the hit matters; earlier filtered references
    // without an overlap do not weaken the result.
    if (overlapping) return reference.getFilter() != nullptr ? COND_TRUE_INCOMPLETE : COND_TRUE;
  }
  return COND_FALSE;
}

ConditionResult RuntimeController::anyDateRangesOverlap(
    const IterationState& state, const std::vector<FieldReference>& references) const {
  bool filtered = false;
  // Lives across all references, so ranges from different references are compared with each other
  // too. Each new range is tested against those before it, which covers every pair once: four
  // ranges without an overlap take six comparisons.
  std::vector<DatumBereich> seen;
  for (const FieldReference& reference : references) {
    ResolvedFieldReference resolved(reference, state);
    capToData(resolved);
    const bool overlapping = walkResolved(resolved, [&](const RtInternalIdentifier& identifier) {
      if (getFieldState(identifier, kPlainMode) != FIELD_PRESENT) return false;
      // Once set, this stays set. A filtered range seen earlier makes a later overlap incomplete
      // even if the overlapping pair came from unfiltered references, because overlapsAny does not
      // tell which range it hit.
      if (reference.getFilter() != nullptr) filtered = true;
      DatumBereich range(getDateRangeStart(identifier).getTime(),
                         getDateRangeEnd(identifier).getTime(), *logger_);
      // The test must come before the range is stored, or the range would be compared with itself.
      // After the move below, the local range must not be used again.
      if (range.overlapsAny(seen)) return true;
      seen.push_back(std::move(range));
      return false;
    });
    if (overlapping) return filtered ? COND_TRUE_INCOMPLETE : COND_TRUE;
  }
  return COND_FALSE;
}

}  // namespace kalvorrules_54_0
