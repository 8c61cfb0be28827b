#pragma once

#include <boost/date_time/posix_time/ptime.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kalvorrules/base/ConditionResult.h"
#include "kalvorrules/base/DatumParser.h"
#include "kalvorrules/base/IXUString.h"
#include "kalvorrules/base/RationalNumber.h"
#include "kalvorrules/base/RtInternalIdentifier.h"
#include "kalvorrules/base/ValidationLogger.h"
#include "kalvorrules/core/FieldReference.h"
#include "kalvorrules/core/FilterPredicate.h"
#include "kalvorrules/core/IXUDate.h"
#include "kalvorrules/core/IXUDateRange.h"
#include "kalvorrules/core/IterationState.h"
#include "kalvorrules/core/ScratchLease.h"

namespace kalvorrules_54_0 {

class IErgebnis;
class IFormatDefinition;
class IMetaDataValidierung;
class IXUValue;
class RepetitionNotUniqueErrorCache;
class ResolvedFieldReference;
class RuntimeDataContext;
class ValidationLogger;
struct ValidationParameters;

namespace NumberCombiner {
class NumberCombiner;
}
namespace DateCombiner {
class DateCombiner;
}

// Field state of one occurrence, the ground of every presence test, getter and aggregate.
inline constexpr int FIELD_PRESENT = 0;
inline constexpr int FIELD_ABSENT = 1;
inline constexpr int FIELD_NOT_APPLICABLE = 2;

// The rule context's base: the built-in tests, value functions and comparisons every generated
// rule calls, over the data of one validation run. Borrows everything it reads; belongs to that
// run and its thread. Operator codes come by const reference, as the generated rules pass them.
//
// Errors: the comparisons throw std::runtime_error for codes their operands do not have (the
// rule reports it as an evaluation error); what the walks and resolutions throw propagates.
class RuntimeController {
 public:
  // All five are borrowed and must outlive the controller; the reference time of the parameters
  // is copied now.
  RuntimeController(IErgebnis* ergebnis, RuntimeDataContext* dataContext, ValidationLogger* logger,
                    const ValidationParameters* parameters, const IMetaDataValidierung* meta);
  RuntimeController(const RuntimeController&) = delete;
  RuntimeController& operator=(const RuntimeController&) = delete;
  virtual ~RuntimeController();

  // The running rule gives up on the current block, with the reason logged.
  virtual void ruleNotEvaluated(const std::string& reason) = 0;

  // --- Shared by the tests, getters and aggregates ---

  // FIELD_NOT_APPLICABLE, else FIELD_PRESENT when the data hold a value, else FIELD_ABSENT.
  // Mode 1 (absence tests) also asks the containers above when the dataset is not H-model.
  int getFieldState(const RtInternalIdentifier& identifier, int mode) const;
  bool isApplicable(const RtInternalIdentifier& identifier, int mode) const;
  // The one occurrence a single reference denotes; std::invalid_argument for a range below the
  // root or a state too short for the reference.
  RtInternalIdentifier resolveIdentifier(const IterationState& state,
                                         const FieldReference& reference) const;
  // Lowers the reference's upper bounds to what the data record; true when any was lowered.
  bool capToData(ResolvedFieldReference& reference) const;
  // Turns -6 (the state's key) and -4 (the relative reference's key) into the occurrence of
  // "/" + name with that key (-5 when none has it); every other code is returned as it is.
  int resolveSemanticIndex(const std::string& name, int code, const IterationState& state,
                           const FieldReference& reference) const;

  // --- Presence tests ---

  // Every denoted occurrence present: COND_TRUE (COND_TRUE_INCOMPLETE with a filtered multi
  // reference); an empty list is COND_TRUE.
  ConditionResult isPresent(const IterationState& state,
                            const std::vector<FieldReference>& references) const;
  ConditionResult isFilled(const IterationState& state,
                           const std::vector<FieldReference>& references) const;
  // Every denoted occurrence (within the data) absent: COND_TRUE_INCOMPLETE, never COND_TRUE.
  ConditionResult isAbsent(const IterationState& state,
                           const std::vector<FieldReference>& references) const;
  ConditionResult isEmpty(const IterationState& state,
                          const std::vector<FieldReference>& references) const;
  // Some denoted occurrence present; COND_TRUE_INCOMPLETE when found through a filter.
  ConditionResult isAnyPresent(const IterationState& state,
                               const std::vector<FieldReference>& references) const;
  ConditionResult isAnyFilled(const IterationState& state,
                              const std::vector<FieldReference>& references) const;
  // Some denoted occurrence absent: COND_TRUE_INCOMPLETE, else COND_FALSE.
  ConditionResult isAnyAbsent(const IterationState& state,
                              const std::vector<FieldReference>& references) const;
  // Some present and some absent: COND_TRUE_INCOMPLETE, else COND_FALSE.
  ConditionResult isPartiallyFilled(const IterationState& state,
                                    const std::vector<FieldReference>& references) const;
  // At least two present occurrences; COND_TRUE_INCOMPLETE when a filter took part.
  ConditionResult isMoreThanOnePresent(const IterationState& state,
                                       const std::vector<FieldReference>& references) const;
  // None present gives COND_TRUE_INCOMPLETE, else isMoreThanOnePresent.
  ConditionResult isNotExactlyOnePresent(const IterationState& state,
                                         const std::vector<FieldReference>& references) const;
  // No denoted occurrence within the data is present.
  bool isNonePresent(const IterationState& state,
                     const std::vector<FieldReference>& references) const;

  // The top-level element name (e.g. "Anhaenge") has data; index and rootIndex 0 mean any.
  // A first index of -4 or -6 is resolved by key against state and reference.
  ConditionResult containerExists(const std::string& name, int index, int rootIndex) const;
  ConditionResult containerExists(const std::string& name, int index, int rootIndex,
                                  const IterationState& state,
                                  const FieldReference& reference) const;
  // The container occurrence does not exist but applies: COND_TRUE_INCOMPLETE, else COND_FALSE.
  ConditionResult isContainerMissing(const std::string& name, int index, int rootIndex,
                                     const IterationState& state,
                                     const FieldReference& reference) const;
  ConditionResult isContainerMissing(const std::string& name, int index, int rootIndex,
                                     const FieldReference& reference) const;

  // The occurrence's text is one of the texts (its flags play no part); no value is COND_FALSE.
  ConditionResult isOneOf(const IterationState& state, const FieldReference& reference,
                          const std::set<IXUString>& texts) const;
  ConditionResult isOneOf(const RtInternalIdentifier& identifier,
                          const std::set<IXUString>& texts) const;
  ConditionResult isOneOf(const IterationState& state, const FieldReference& reference,
                          const std::string& a, const std::string& b) const;
  ConditionResult isOneOf(const IterationState& state, const FieldReference& reference,
                          const std::string& a, const std::string& b, const std::string& c) const;
  // As isOneOf, then an invalid element of the set gives COND_FALSE, a missing one
  // COND_TRUE_INCOMPLETE.
  ConditionResult isOneOfValues(const IterationState& state, const FieldReference& reference,
                                const std::set<IXUString>& values) const;
  ConditionResult isOneOfValues(const RtInternalIdentifier& identifier,
                                const std::set<IXUString>& values) const;
  // The occurrence's number equals a usable element. A value that is no decimal number throws
  // std::runtime_error.
  ConditionResult isOneOfNumbers(const IterationState& state, const FieldReference& reference,
                                 const std::set<IXURationalNumber>& numbers) const;
  ConditionResult isOneOfNumbers(const RtInternalIdentifier& identifier,
                                 const std::set<IXURationalNumber>& numbers) const;
  // The occurrence's number equals no element: COND_TRUE (COND_TRUE_INCOMPLETE when the set holds
  // a missing element); an invalid element or an absent value gives COND_FALSE.
  ConditionResult isNoneOfNumbers(const IterationState& state, const FieldReference& reference,
                                  const std::set<IXURationalNumber>& numbers) const;
  ConditionResult isNoneOfNumbers(const RtInternalIdentifier& identifier,
                                  const std::set<IXURationalNumber>& numbers) const;

  // COND_TRUE when the value has content and is neither invalid nor missing.
  ConditionResult hasUsableValue(const IXUValue& value) const;
  // COND_FALSE with content or invalid, COND_TRUE_INCOMPLETE when missing, else COND_TRUE.
  ConditionResult isEmptyValue(const IXUValue& value) const;

  // --- Values ---

  // INVALID_STRING when the occurrence does not apply, MISSING_STRING without value, else the
  // internal text (through the identifier's category when it has one).
  IXUString getStringValue(const RtInternalIdentifier& identifier) const;
  IXUString getStringValue(const IterationState& state, const FieldReference& reference) const;
  IXUString getStringValue(const FieldReference& reference, const IterationState& state) const;
  // compareStrings(OP_EQUAL, getStringValue(state, reference), text) holds: answered without a
  // copy of the occurrence's text, as the code filters ask it once per occurrence.
  bool hasText(const IterationState& state, const FieldReference& reference,
               const std::string& text) const;
  // A plain text with both flags false.
  IXUString toIXUString(std::string text) const;
  // The internal text when the occurrence applies, else "".
  std::string getValueText(const RtInternalIdentifier& identifier) const;
  // The string value read as a number by the field's format.
  IXURationalNumber getNumberValue(const RtInternalIdentifier& identifier) const;
  IXURationalNumber getNumberValue(const IterationState& state,
                                   const FieldReference& reference) const;
  // As getNumberValue, also for an occurrence that does not apply.
  IXURationalNumber getStoredNumberValue(const RtInternalIdentifier& identifier) const;
  // The date by the field's date pattern, partially known dates at their earliest day;
  // EMPTY_DATE when the field has no date format, INVALID_DATE for an unknown year.
  IXUDate getDateValue(const RtInternalIdentifier& identifier) const;
  IXUDate getDateValue(const IterationState& state, const FieldReference& reference) const;
  // The date by the given pattern, open parts completed to the start (flag not 0) or the end;
  // throws std::runtime_error "ParserFehler - …" for a text the pattern does not read.
  IXUDate getDateValueWithPattern(const RtInternalIdentifier& identifier, int completion,
                                  const std::string& pattern) const;
  // The range by the field's date-range format; EMPTY_DATE_RANGE without one. Throws as
  // datesAndFormatsToDateRange does.
  IXUDateRange getDateRangeValue(const RtInternalIdentifier& identifier) const;
  IXUDateRange getDateRangeValue(const IterationState& state,
                                 const FieldReference& reference) const;
  // Characters [from, to) of the text; "" when the text is shorter than to. Keeps the flags.
  IXUString getSubstring(const RtInternalIdentifier& identifier, int from, int to) const;
  // The substring's decimal value when it holds digits only, else 0; may be larger when missing.
  IXURationalNumber getSubstringNumber(const RtInternalIdentifier& identifier, int from,
                                       int to) const;
  // The number of characters; may be larger when missing.
  IXURationalNumber getLength(const RtInternalIdentifier& identifier) const;
  IXURationalNumber getLength(const IterationState& state, const FieldReference& reference) const;

  // --- Arithmetic ---

  // Toward minus infinity, toward plus infinity, half away from zero; decimals 0 or more.
  IXURationalNumber roundDown(const IXURationalNumber& number, int decimals) const;
  IXURationalNumber roundDown(const RtInternalIdentifier& identifier, int decimals) const;
  IXURationalNumber roundUp(const IXURationalNumber& number, int decimals) const;
  IXURationalNumber roundUp(const RtInternalIdentifier& identifier, int decimals) const;
  IXURationalNumber round(const IXURationalNumber& number, int decimals) const;
  IXURationalNumber round(const RtInternalIdentifier& identifier, int decimals) const;
  IXURationalNumber abs(const IXURationalNumber& number) const;

  // --- Comparisons ---

  // Exact; NaN or invalid operands give COND_FALSE before the code is looked at. May-be flags
  // that could undo the outcome make it COND_TRUE_INCOMPLETE; missing is not consulted.
  ConditionResult compareNumbers(const int& code, const IXURationalNumber& a,
                                 const IXURationalNumber& b) const;
  // Codes 0 to 5; COND_TRUE_INCOMPLETE when it holds and either is missing.
  ConditionResult compareDates(const int& code, const IXUDate& a, const IXUDate& b) const;
  // Codes 1 (start or end differs) and 3 (both equal) only; the code is checked first.
  ConditionResult compareDateRanges(const int& code, const IXUDateRange& a,
                                    const IXUDateRange& b) const;
  // Codes 1 and 3 byte-wise; missing, invalid or empty operands give COND_FALSE first.
  ConditionResult compareStrings(const int& code, const IXUString& a, const IXUString& b) const;
  ConditionResult compareStrings(const int& code, const IXUString& a, const std::string& b) const;
  ConditionResult compareStrings(const int& code, const std::string& a, const IXUString& b) const;
  ConditionResult compareTexts(const int& code, const std::string& a, const std::string& b) const;
  // The whole text matches the pattern (code 12: does not match); no value is COND_FALSE.
  // A pattern that does not compile throws std::runtime_error.
  ConditionResult matchesPattern(const int& code, const IXUString& value,
                                 const std::string& pattern) const;
  // The present occurrence's value passes (fails) the predefined type's verifier; an absent or
  // inapplicable one is COND_FALSE. An unsupported type throws std::runtime_error.
  ConditionResult isValidPredefinedType(const IterationState& state,
                                        const FieldReference& reference,
                                        const std::string& typeName) const;
  ConditionResult isInvalidPredefinedType(const IterationState& state,
                                          const FieldReference& reference,
                                          const std::string& typeName) const;

  // Neither missing nor invalid.
  bool isUsableNumber(const IXURationalNumber& number) const;
  // Missing or invalid.
  bool isUnusableString(const IXUString& text) const;

  // --- Building dates ---

  // The day of date at the time of day of time; not-a-date-time when either has none.
  IXUDate combineDateAndTimeValues(const IXUDate& date, const IXUDate& time) const;
  // The text read by the pattern, a missing year from the base year; EMPTY_DATE for "".
  IXUDate dateFromText(const std::string& text, const std::string& pattern) const;
  // That day at 00:00, not-a-date-time when it does not exist or a part is 0. A number without
  // value throws DivisionByZero.
  IXUDate dateFromDayMonthYear(const IXURationalNumber& day, const IXURationalNumber& month,
                               const IXURationalNumber& year) const;
  // As dateFromDayMonthYear with the year century * 100 + yearOfCentury (which may be 0).
  IXUDate dateFromDayMonthCenturyYear(const IXURationalNumber& day, const IXURationalNumber& month,
                                      const IXURationalNumber& century,
                                      const IXURationalNumber& yearOfCentury) const;
  // 1970-01-01 at that time of day; not-a-date-time outside 0..23, 0..59, 0..59.
  IXUDate timeFromHourMinuteSecond(const IXURationalNumber& hour, const IXURationalNumber& minute,
                                   const IXURationalNumber& second) const;
  // The range of the two fields' texts by their date formats. std::invalid_argument
  // "RuntimeController::constructDateRange(): formatDefStart" ("…formatDefEnd") when a field has
  // no date format; throws as datesAndFormatsToDateRange.
  IXUDateRange constructDateRange(const IterationState& state, const FieldReference& start,
                                  const FieldReference& end) const;
  // The first parser read as a range start, the second as a range end (partially known dates to
  // their earliest and latest day); throws std::invalid_argument
  // "RuntimeController::datesAndFormatsToDateRange(): start" (…"end") when one does not read.
  IXUDateRange datesAndFormatsToDateRange(std::vector<DatumParser> parsers, int basisjahr) const;

  // --- Dates and their arithmetic ---

  // The calendar day of the reference time at 00:00; getNow the reference time itself.
  IXUDate getToday() const;
  IXUDate getNow() const;
  // The dataset's own point in time.
  IXUDate getMetadataTime() const;
  // A part of the date; 0 for a date without value.
  IXURationalNumber getYear(const IXUDate& date) const;
  IXURationalNumber getMonth(const IXUDate& date) const;
  IXURationalNumber getDay(const IXUDate& date) const;
  IXURationalNumber getHour(const IXUDate& date) const;
  IXURationalNumber getMinute(const IXUDate& date) const;
  IXURationalNumber getSecond(const IXUDate& date) const;
  // 1 to 4; 0 for a date without value.
  IXURationalNumber getQuarter(const IXUDate& date) const;
  // The date moved by the amount's integer value. A year outside 1400..9999 throws
  // std::out_of_range.
  IXUDate addYears(const IXUDate& date, const IXURationalNumber& amount) const;
  IXUDate addMonths(const IXUDate& date, const IXURationalNumber& amount) const;
  IXUDate addDays(const IXUDate& date, const IXURationalNumber& amount) const;
  IXUDate addHours(const IXUDate& date, const IXURationalNumber& amount) const;
  IXUDate addMinutes(const IXUDate& date, const IXURationalNumber& amount) const;
  IXUDate addSeconds(const IXUDate& date, const IXURationalNumber& amount) const;
  // Whole units from a to b, negative when b is before a.
  IXURationalNumber yearsBetween(const IXUDate& a, const IXUDate& b) const;
  IXURationalNumber monthsBetween(const IXUDate& a, const IXUDate& b) const;
  IXURationalNumber daysBetween(const IXUDate& a, const IXUDate& b) const;
  IXURationalNumber hoursBetween(const IXUDate& a, const IXUDate& b) const;
  IXURationalNumber minutesBetween(const IXUDate& a, const IXUDate& b) const;
  IXURationalNumber secondsBetween(const IXUDate& a, const IXUDate& b) const;
  // The day at 00:00, the time of day on 1 January 1970; a date without value is copied.
  IXUDate truncateToDay(const IXUDate& date) const;
  IXUDate timeOfDay(const IXUDate& date) const;
  // One end of the occurrence's range; without one a date without value that keeps the range's
  // missing and invalid flags.
  IXUDate getDateRangeStart(const RtInternalIdentifier& identifier) const;
  IXUDate getDateRangeEnd(const RtInternalIdentifier& identifier) const;
  // The first occurrence of the first list overlaps some present occurrence of the second list.
  // Throws std::runtime_error when the first has no occurrence or a range lacks a date.
  ConditionResult dateRangesOverlap(const IterationState& state,
                                    const std::vector<FieldReference>& first,
                                    const std::vector<FieldReference>& second) const;
  // Two of the present ranges overlap; throws std::runtime_error when a range lacks a date.
  ConditionResult anyDateRangesOverlap(const IterationState& state,
                                       const std::vector<FieldReference>& references) const;

  // --- Counts, positions and numbering ---

  // The highest index recorded at the position; 1 beyond the recorded positions.
  int getOccurrenceCount(int level) const;
  int getMaxRow() const;
  // The highest root index recorded.
  int getMaxRoot() const;
  // The present occurrences; may be larger when some may exist beyond the data or a filter took
  // part. INVALID_NUMBER when an occurrence does not apply.
  IXURationalNumber countPresent(const IterationState& state,
                                 const std::vector<FieldReference>& references) const;
  IXURationalNumber countFilled(const IterationState& state,
                                const std::vector<FieldReference>& references) const;
  // The outer occurrences in which some inner reference is present.
  IXURationalNumber countPresentGroups(
      const IterationState& state,
      const std::map<FieldReference, std::vector<FieldReference>>& groups) const;
  // The present occurrences whose text (number) equals the given one.
  IXURationalNumber countEqualTexts(const std::string& text, const IterationState& state,
                                    const std::vector<FieldReference>& references) const;
  IXURationalNumber countEqualNumbers(const IXURationalNumber& number, const IterationState& state,
                                      const std::vector<FieldReference>& references) const;
  // First-level occurrences of the top-level element under the root index; may be larger.
  IXURationalNumber countContainerOccurrences(const std::string& element, int rootIndex) const;
  // The number of USBs of the block; may be larger.
  IXURationalNumber getUsbCount() const;
  // The highest last index of a present occurrence; may be larger when a later one is absent.
  IXURationalNumber getHighestPresentIndex(const IterationState& state,
                                           const std::vector<FieldReference>& references) const;
  // The first index below the root of a present occurrence, else INVALID_NUMBER.
  IXURationalNumber getFirstIndex(const IterationState& state,
                                  const FieldReference& reference) const;
  IXURationalNumber getFirstIndex(const RtInternalIdentifier& identifier) const;
  // The last index after key resolution; INVALID_NUMBER for a key without occurrence.
  IXURationalNumber getLastIndex(const IterationState& state,
                                 const FieldReference& reference) const;
  IXURationalNumber getLastIndex(const RtInternalIdentifier& identifier) const;

  // False, and the running rule gives up, when the block's USB index fields conflict.
  bool checkUsbIndexFields();
  // The element's USB numbers are not exactly 1 to n: COND_TRUE_INCOMPLETE, else COND_FALSE.
  ConditionResult usbNumbersNotConsecutive(const std::string& element) const;
  // The first indices under the root index are not exactly 1 to n.
  ConditionResult occurrenceNumbersNotConsecutive(const std::string& element, int rootIndex) const;
  // The rows of the present occurrences are exactly 1 to n: COND_TRUE_INCOMPLETE.
  ConditionResult presentRowsConsecutive(const IterationState& state,
                                         const std::vector<FieldReference>& references) const;
  // The state's row (index 2) is filled while the row before it is empty.
  ConditionResult zeilenNichtAufsteigend(const IterationState& state,
                                         const std::vector<FieldReference>& references) const;

  // --- Aggregates ---

  // Sum, largest and smallest number of the occurrences within the data, with doubt flags for
  // absent occurrences, ranges cut to the data and filters; INVALID_NUMBER when one does not
  // apply. The set forms fold the given numbers.
  IXURationalNumber sum(const IterationState& state,
                        const std::vector<FieldReference>& references) const;
  IXURationalNumber maxWert(const IterationState& state,
                            const std::vector<FieldReference>& references) const;
  IXURationalNumber maxWert(const std::set<IXURationalNumber>& values) const;
  IXURationalNumber minWert(const IterationState& state,
                            const std::vector<FieldReference>& references) const;
  IXURationalNumber minWert(const std::set<IXURationalNumber>& values) const;
  // The latest and earliest date; missing when a date may lack.
  IXUDate maxValue(const IterationState& state,
                   const std::vector<FieldReference>& references) const;
  IXUDate maxValue(const std::vector<IXUDate>& values) const;
  IXUDate minValue(const IterationState& state,
                   const std::vector<FieldReference>& references) const;
  IXUDate minValue(const std::vector<IXUDate>& values) const;
  // The first value with content; T is IXURationalNumber, IXUString, IXUDate or IXUDateRange.
  template <typename T>
  T firstValue(const IterationState& state, const std::vector<FieldReference>& references) const;
  // The number of distinct values; T is IXURationalNumber, IXUString or IXUDate.
  template <typename T>
  IXURationalNumber numberOfDifferentValues(const IterationState& state,
                                            const std::vector<FieldReference>& references) const;
  // The sum over the occurrences, walked in step, of the product of all references' numbers;
  // INVALID_NUMBER when one does not apply.
  IXURationalNumber sumOfProducts(const IterationState& state,
                                  const std::vector<FieldReference>& references) const;

  // Feeds the values of every occurrence of the references to the combiner, which it owns for
  // the walk, and answers its result. restrictToData visits only what the data holds. Defined
  // beside the aggregate built-ins, for their combiners only.
  template <typename C>
  typename C::OutType aggregate(const IterationState& state,
                                const std::vector<FieldReference>& references, C combiner,
                                bool restrictToData) const;
  // Folds the given values, the numbers in ascending order; empty gives the starting value.
  IXURationalNumber aggregateValues(const std::set<IXURationalNumber>& values,
                                    NumberCombiner::NumberCombiner&& combiner) const;
  IXUDate aggregateValues(const std::vector<IXUDate>& values,
                          DateCombiner::DateCombiner&& combiner) const;

  // --- Timing ---

  // The logger's now: the zero mark unless tracing.
  ValidationLogger::TimePoint startTiming() const;
  // Traces the rule's duration since the mark; index 1 is not shown.
  void logTiming(const std::string& ruleKey, int index, ValidationLogger::TimePoint mark) const;
  // The same for a key in a C string, which becomes a text only when tracing.
  void logTiming(const char* ruleKey, int index, ValidationLogger::TimePoint mark) const;

  // --- Duplicates, unique repetitions and value sets ---

  // Two present occurrences share a value (numbers by value for a number field, else texts);
  // COND_TRUE_INCOMPLETE when a filter took part.
  ConditionResult hasDuplicates(const IterationState& state,
                                const std::vector<FieldReference>& references) const;
  // The state's occurrence repeats the key fields of another occurrence of its group. The cache
  // is filled at the first call for a group; the caller clears it when a new group begins.
  ConditionResult isRepetitionNotUnique(const IterationState& state,
                                        const std::vector<FieldReference>& references,
                                        const std::vector<int>& levels,
                                        RepetitionNotUniqueErrorCache& cache, int boundLevel) const;
  // No present value of references is among the values of others (the texts).
  ConditionResult isNoValueIn(const IterationState& state,
                              const std::vector<FieldReference>& references,
                              const std::vector<FieldReference>& others) const;
  ConditionResult isNoValueIn(const IterationState& state,
                              const std::vector<FieldReference>& references,
                              const std::set<std::string>& texts) const;
  // With the collected sets: incomplete makes a true answer incomplete, notApplicable false.
  ConditionResult isNoValueIn(const IterationState& state,
                              const std::vector<FieldReference>& references,
                              const std::set<std::string>& texts,
                              const std::set<IXURationalNumber>& numbers, bool asNumbers,
                              bool incomplete, bool notApplicable) const;
  // Some present value of references is among the present values of others.
  ConditionResult isAnyValueIn(const IterationState& state,
                               const std::vector<FieldReference>& references,
                               const std::vector<FieldReference>& others) const;
  ConditionResult isAnyValueIn(const IterationState& state,
                               const std::vector<FieldReference>& references,
                               const std::set<std::string>& texts) const;
  // filteredContribution: a filtered reference gave some of the collected values.
  ConditionResult isAnyValueIn(const IterationState& state,
                               const std::vector<FieldReference>& references,
                               const std::set<std::string>& texts,
                               const std::set<IXURationalNumber>& numbers, bool asNumbers,
                               bool filteredContribution) const;
  // Some present value of references is not among the values of others.
  ConditionResult isAnyValueNotIn(const IterationState& state,
                                  const std::vector<FieldReference>& references,
                                  const std::vector<FieldReference>& others) const;
  ConditionResult isAnyValueNotIn(const IterationState& state,
                                  const std::vector<FieldReference>& references,
                                  const std::set<std::string>& texts) const;
  ConditionResult isAnyValueNotIn(const IterationState& state,
                                  const std::vector<FieldReference>& references,
                                  const std::set<std::string>& texts,
                                  const std::set<IXURationalNumber>& numbers, bool asNumbers,
                                  bool incomplete, bool notApplicable) const;
  // The first reference's text is among its table's values for the keys. An empty reference
  // list throws std::out_of_range.
  ConditionResult isInTableValues(const IterationState& state,
                                  const std::vector<FieldReference>& references,
                                  const std::vector<IXUString>& keys) const;
  // Adds the values of every occurrence of others to texts; false when one does not apply.
  // incomplete tells that an absent occurrence, a filter or a cut range took part.
  bool collectValues(const IterationState& state, const std::vector<FieldReference>& others,
                     std::set<std::string>& texts, bool& incomplete) const;
  // Adds the values of the present occurrences within the data; true when a filtered reference
  // gave one.
  bool collectPresentValues(const IterationState& state, const std::vector<FieldReference>& others,
                            std::set<std::string>& texts) const;
  // The texts as decimal numbers when asNumbers, else empty; a text that is no number throws
  // std::runtime_error.
  std::set<IXURationalNumber> toNumberSet(const std::set<std::string>& texts, bool asNumbers) const;

  const IMetaDataValidierung& getMeta() const { return *meta_; }
  RuntimeDataContext& getDataContext() const { return *dataContext_; }
  ValidationLogger& getLogger() const { return *logger_; }
  const ValidationParameters& getParameters() const { return *parameters_; }
  IErgebnis& getErgebnis() const { return *ergebnis_; }
  const boost::posix_time::ptime& getReferenceTime() const { return referenceTime_; }
  // The run's reused buffers of the walks and rule runs (see ScratchLease).
  ScratchStore& getScratchStore() const { return scratchStore_; }

 protected:
  // The data changed under the rules (an occurrence excluded): the kept filter answers go.
  void forgetFilterAnswers() { filterAnswers_.clear(); }

  const IMetaDataValidierung* meta_;
  IErgebnis* ergebnis_;
  ValidationLogger* logger_;
  const ValidationParameters* parameters_;
  RuntimeDataContext* dataContext_;
  boost::posix_time::ptime referenceTime_;

 private:
  // The buffer of resolveInScratch.
  mutable RtInternalIdentifier scratch_{std::string(), std::vector<int>(), -2};
  mutable ScratchStore scratchStore_;
  // The filter answers of the walks over the run's data, which change under the rules only
  // through reportFormalError.
  mutable FilterAnswers filterAnswers_;

  // How a test walks a multi reference: all of its ranges, capped to the data, or capped and
  // skipping what the occurrence table lacks.
  enum class Walk { kFull, kCapped, kCappedWithTable };

  // Calls visit(identifier) for each occurrence of the multi reference in cursor order until it
  // returns true; true when it stopped early.
  template <typename Visit>
  bool walkOccurrences(const IterationState& state, const FieldReference& reference, Walk walk,
                       Visit&& visit) const;
  // Some occurrence has the field state in that mode.
  bool anyOccurrenceInState(const IterationState& state, const FieldReference& reference, Walk walk,
                            int mode, int fieldState) const;
  // Some occurrence has a field state other than that one.
  bool anyOccurrenceNotInState(const IterationState& state, const FieldReference& reference,
                               Walk walk, int mode, int fieldState) const;
  // The identifier resolveIdentifier answers, in the controller's one reused buffer: valid until
  // the next call. Only for a caller that is done with it before anything resolves again.
  const RtInternalIdentifier& resolveInScratch(const IterationState& state,
                                               const FieldReference& reference) const;
  // getFieldState of the one occurrence a single reference denotes.
  int singleFieldState(const IterationState& state, const FieldReference& reference,
                       int mode) const;
  // Whether isApplicable asks the containers above in that mode.
  bool asksAncestors(int mode) const;
  // For a plain reference without category, looked up through a view: whether it applies and its
  // stored internal text (null without value, or when it does not apply); false for any other
  // reference, which the caller then resolves.
  bool plainText(const IterationState& state, const FieldReference& reference, bool& applicable,
                 const std::string*& text) const;
  // getNumberValue of an occurrence without category from whether it applies and its stored
  // internal text (null without value); name is its field's, for the format of a missing value.
  IXURationalNumber numberOfText(bool applicable, const std::string* text,
                                 const std::string& name) const;
  // getNumberValue of an applicable occurrence whose field has that format.
  IXURationalNumber numberOfApplicable(const RtInternalIdentifier& identifier,
                                       const IFormatDefinition* format) const;
  // -1 when the occurrence is not present, else the verifier's 0 (valid) or 1 (invalid).
  int predefinedTypeVerdict(const IterationState& state, const FieldReference& reference,
                            const std::string& typeName) const;
};

}  // namespace kalvorrules_54_0
