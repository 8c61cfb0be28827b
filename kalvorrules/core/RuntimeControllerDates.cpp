/*
 * Builds dates, times and date ranges from separate numbers, from texts with a pattern, and from
 * the values of two fields. Date parts pass a range check before they become a point in time, and
 * the operands' flags then decide between an invalid, a missing and an ordinary result. For
 * ranges, each text is paired with its pattern in a DatumParser, and the position in the parser
 * list settles which is the start and which the end. A range whose start or end stays undetermined
 * raises std::invalid_argument instead of returning a flagged result.
 */
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "kalvorrules/base/IMetaDataValidierung.h"
#include "kalvorrules/base/TeilbekanntesDatum.h"
#include "kalvorrules/core/RuntimeController.h"
#include "kalvorrules/formats/DatumBereich.h"
#include "kalvorrules/formats/FormatDefinitionDatum.h"

// Building rule dates and date ranges from numbers, texts and field values.
namespace kalvorrules_54_0 {
namespace {

// makeDate takes 16-bit parts; anything outside them must not wrap into a valid date.
boost::posix_time::ptime dateOf(std::int64_t day, std::int64_t month, std::int64_t year) {
  // The test must precede the casts: a month of 65537 would narrow to 1. It only bounds the parts
  // one by one, so day 31 passes for every month and goes on to makeDate.
  if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1 || year > 9999) {
    return boost::posix_time::not_a_date_time;
  }
  return makeDate(static_cast<std::uint16_t>(day), static_cast<std::uint16_t>(month),
                  static_cast<std::uint16_t>(year));
}

// The flag rule of dates made from numbers: any invalid operand gives INVALID_DATE, any missing
// one a missing result.
template <typename... Numbers>
IXUDate withFlagsOf(const boost::posix_time::ptime& point, const Numbers&... numbers) {
  // Invalid is tested first and so wins over missing: an invalid day with a missing month gives
  // INVALID_DATE.
  if ((numbers.isInvalid() || ...)) return INVALID_DATE;
  return IXUDate(point, (numbers.isMissing() || ...), false);
}

// A null definition and one of another type both leave the cast null, so both throw with the
// caller's text. The result is a reference, so the format definition must outlive its use.
const std::string& datePatternOf(const IMetaDataValidierung& meta, const std::string& name,
                                 const char* error) {
  const auto* format = dynamic_cast<const FormatDefinitionDatum*>(meta.getFormatDefinition(name));
  if (format == nullptr) throw std::invalid_argument(error);
  return format->getMuster();
}

}  // namespace

IXUDate RuntimeController::combineDateAndTimeValues(const IXUDate& date,
                                                    const IXUDate& time) const {
  if (date.isInvalid() || time.isInvalid()) return INVALID_DATE;
  // combineDateAndTime runs only when both operands have a value; otherwise the point stays unset
  // and the flags alone describe the result.
  const boost::posix_time::ptime point = date.hasValue() && time.hasValue()
                                             ? combineDateAndTime(date.getTime(), time.getTime())
                                             : boost::posix_time::not_a_date_time;
  return IXUDate(point, date.isMissing() || time.isMissing(), false);
}

IXUDate RuntimeController::dateFromText(const std::string& text, const std::string& pattern) const {
  // Empty text has its own result, EMPTY_DATE, and never reaches the parser. Other text is parsed
  // without completing a partly known date, unlike in getDateValue.
  if (text.empty()) return EMPTY_DATE;
  DatumParser parser(text, pattern);
  return IXUDate(parseDatum(parser, meta_->getBasisjahr()), false, false);
}

IXUDate RuntimeController::dateFromDayMonthYear(const IXURationalNumber& day,
                                                const IXURationalNumber& month,
                                                const IXURationalNumber& year) const {
  const int d = day.getInt();
  const int m = month.getInt();
  const int y = year.getInt();
  boost::posix_time::ptime point = boost::posix_time::not_a_date_time;
  if (d != 0 && m != 0 && y != 0) point = dateOf(d, m, y);
  return withFlagsOf(point, day, month, year);
}

IXUDate RuntimeController::dateFromDayMonthCenturyYear(
    const IXURationalNumber& day, const IXURationalNumber& month, const IXURationalNumber& century,
    const IXURationalNumber& yearOfCentury) const {
  const int d = day.getInt();
  const int m = month.getInt();
  const int c = century.getInt();
  const int y = yearOfCentury.getInt();
  boost::posix_time::ptime point = boost::posix_time::not_a_date_time;
  // A zero yearOfCentury is legitimate, so it is tested for missing instead of for zero: century
  // 20 with 0 gives 20 * 100 + 0 = 2000. The 64-bit product keeps a huge century from overflowing
  // before dateOf rejects years above 9999.
  if (d != 0 && m != 0 && c != 0 && !yearOfCentury.isMissing()) {
    point = dateOf(d, m, static_cast<std::int64_t>(c) * 100 + y);
  }
  return withFlagsOf(point, day, month, century, yearOfCentury);
}

IXUDate RuntimeController::timeFromHourMinuteSecond(const IXURationalNumber& hour,
                                                    const IXURationalNumber& minute,
                                                    const IXURationalNumber& second) const {
  boost::posix_time::ptime point = boost::posix_time::not_a_date_time;
  // There is no zero test as for the date parts, because 0 is an ordinary hour, minute or second.
  const bool usable = isUsableNumber(hour) && isUsableNumber(minute) && isUsableNumber(second);
  if (usable) point = makeTime(hour.getInt(), minute.getInt(), second.getInt());
  return withFlagsOf(point, hour, minute, second);
}

IXUDateRange RuntimeController::constructDateRange(const IterationState& state,
                                                   const FieldReference& start,
                                                   const FieldReference& end) const {
  const IXUString startText = getStringValue(state, start);
  const IXUString endText = getStringValue(state, end);
  // Both flag tests come before the pattern lookup, so an invalid or missing field returns a
  // flagged range even where datePatternOf would throw.
  if (startText.isInvalid() || endText.isInvalid()) return INVALID_DATE_RANGE;
  if (startText.isMissing() || endText.isMissing()) return MISSING_DATE_RANGE;
  const std::string& startPattern = datePatternOf(
      *meta_, start.getName(), "RuntimeController::constructDateRange(): formatDefStart");
  const std::string& endPattern =
      datePatternOf(*meta_, end.getName(), "RuntimeController::constructDateRange(): formatDefEnd");
  std::vector<DatumParser> parsers;
  // The start must be added first, since datesAndFormatsToDateRange tells the two apart by
  // position alone.
  parsers.emplace_back(startText.getText(), startPattern);
  parsers.emplace_back(endText.getText(), endPattern);
  return datesAndFormatsToDateRange(std::move(parsers), meta_->getBasisjahr());
}

// Parser 0 is read with Anfang and parser 1 with Ende; further parsers are ignored. A parser that
// is absent and one that yields no date end in the same exception, so a returned range has both
// bounds set.
IXUDateRange RuntimeController::datesAndFormatsToDateRange(std::vector<DatumParser> parsers,
                                                           int basisjahr) const {
  boost::posix_time::ptime from = boost::posix_time::not_a_date_time;
  if (!parsers.empty()) {
    from = parseTeilbekanntesDatum(parsers[0], TeilbekanntheitsArt::Anfang, basisjahr);
  }
  if (from.is_not_a_date_time()) {
    throw std::invalid_argument("RuntimeController::datesAndFormatsToDateRange(): start");
  }
  boost::posix_time::ptime to = boost::posix_time::not_a_date_time;
  if (parsers.size() > 1) {
    to = parseTeilbekanntesDatum(parsers[1], TeilbekanntheitsArt::Ende, basisjahr);
  }
  if (to.is_not_a_date_time()) {
    throw std::invalid_argument("RuntimeController::datesAndFormatsToDateRange(): end");
  }
  return IXUDateRange(from, to, false, false);
}

}  // namespace kalvorrules_54_0
