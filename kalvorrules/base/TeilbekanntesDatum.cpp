/*
 * Reads, writes and completes the parts of a date text whose pattern marks day, month and year by
 * the letters d, M and y. A DatumParser holds value and pattern side by side, and each change has
 * to keep the two aligned, by segment where there is a separator and by character position where
 * there is none. Completion works from the larger part to the smaller, since the last day depends
 * on month and year. The check functions compare the raw part texts, so "0" and "00" are different
 * answers.
 */
#include "kalvorrules/base/TeilbekanntesDatum.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "kalvorrules/base/IFormaleFehlerConstants.h"
#include "kalvorrules/base/StringHelpers.h"

namespace kalvorrules_54_0 {

namespace {

using F = IFormaleFehlerConstants;

// split appends to its target, so it starts here from a fresh vector.
std::vector<std::string> splitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  split(text, separator, parts);
  return parts;
}

bool contains(const std::string& text, char c) { return text.find(c) != std::string::npos; }

// The first matching rule wins, so the day is judged before month and year: 0.0.0000 gives the
// finding for the day. Day "00" matches no rule and passes, which is what this kind permits.
std::int32_t checkTagOptional(const std::string& tag, const std::string& monat,
                              const std::string& jahr) {
  if (tag == "0") return F::DATUM_TAG_0_STATT_GENAU_ODER_00;
  if (monat == "0") return F::DATUM_MONAT_0_NICHT_ERLAUBT;
  if (monat == "00") return F::DATUM_MONAT_00_NICHT_ERLAUBT;
  if (jahr == "0000") return F::DATUM_JAHR_0000_NICHT_ERLAUBT;
  return 0;
}

std::int32_t checkMonatOptional(const std::string& tag, const std::string& monat,
                                const std::string& jahr) {
  // The narrower case has to come before the next line, which would otherwise catch every day "0".
  if (tag == "0" && monat == "00") return F::DATUM_TAG_0_STATT_00;
  if (tag == "0") return F::DATUM_TAG_0_STATT_GENAU_ODER_00;
  if (monat == "0" && tag == "00") return F::DATUM_MONAT_0_STATT_GENAU_ODER_00;
  if (monat == "0") return F::DATUM_MONAT_0_TAG_BEKANNT;
  // An open month demands an open day: 15.00.2021 is refused here, while 00.00.2021 passes.
  if (monat == "00" && tag != "00") return F::DATUM_MONAT_00_TAG_NICHT_00;
  if (jahr == "0000") return F::DATUM_JAHR_0000_NICHT_ERLAUBT;
  return 0;
}

std::int32_t checkJahrOptional(const std::string& tag, const std::string& monat,
                               const std::string& jahr) {
  const bool monatOffen = monat == "00" || monat == "0";
  const bool tagOffen = tag == "00" || tag == "0";
  // An open year needs month and day open as well, so 00.05.0000 fails and 00.00.0000 passes. The
  // short form "0" counts as open at this point, which leaves it to the more precise findings
  // below.
  if (jahr == "0000" && (!monatOffen || !tagOffen)) return F::DATUM_JAHR_0000_TAG_MONAT_NICHT_00;
  if (tag == "0" && monatOffen) return F::DATUM_TAG_0_STATT_00;
  if (tag == "0") return F::DATUM_TAG_0_STATT_GENAU_ODER_00;
  // With the year open too, "00" is the one month form left, hence a different finding from the
  // next line's.
  if (monat == "0" && tag == "00" && jahr == "0000") return F::DATUM_MONAT_0_STATT_00;
  if (monat == "0" && tag == "00") return F::DATUM_MONAT_0_STATT_GENAU_ODER_00;
  if (monat == "0") return F::DATUM_MONAT_0_TAG_BEKANNT;
  if (monat == "00" && tag != "00") return F::DATUM_MONAT_00_TAG_NICHT_00;
  return 0;
}

}  // namespace

const TeilbekanntheitsArt& getTeilbekanntheitsArt(bool start) {
  return start ? TeilbekanntheitsArt::Anfang : TeilbekanntheitsArt::Ende;
}

namespace {

// Segment index of a text split at every separator (as split does: empty segments count, the
// rest after the last separator is one), without copying the segments.
std::string_view segmentAt(std::string_view text, char separator, std::size_t index) {
  std::size_t begin = 0;
  for (; index > 0; --index) {
    const std::size_t pos = text.find(separator, begin);
    // Fewer segments than asked for give an empty view, so a short value does not throw.
    if (pos == std::string_view::npos) return {};
    begin = pos + 1;
  }
  const std::size_t end = text.find(separator, begin);
  return text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

}  // namespace

// For "dd.MM.yyyy" and a part with the letter M the result is 1. The position found in the pattern
// is then used on the value, which must be split at the same separator.
std::size_t getSegmentIndex(const std::string& pattern, char separator,
                            const DatumParser::Teil& teil) {
  const std::string_view text(pattern);
  std::size_t begin = 0;
  for (std::size_t i = 0;; ++i) {
    const std::size_t end = text.find(separator, begin);
    const std::string_view segment =
        text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
    if (segment.find(teil.getBuchstabe()) != std::string_view::npos) {
      return i;
    }
    if (end == std::string_view::npos) break;
    begin = end + 1;
  }
  // Reached when the last segment has been searched without finding the letter.
  throw std::runtime_error("Illegales TeilbekanntesDatum " + pattern + ", " +
                           std::string(1, separator));
}

std::string getMonatFuellwert(const TeilbekanntheitsArt& art) {
  return art == TeilbekanntheitsArt::Anfang ? "01" : "12";
}

// A part that the pattern lacks gives an empty text, which matches none of the "0", "00" or "0000"
// rules of the check functions.
std::string DatumParser::getTeilText(const Teil& teil) const {
  const char letter = teil.getBuchstabe();
  if (!contains(pattern, letter)) {
    return std::string();
  }
  const std::string trenner = getTrenner(pattern);
  if (!trenner.empty()) {
    const std::size_t index = getSegmentIndex(pattern, trenner[0], teil);
    return std::string(segmentAt(value, trenner[0], index));
  }
  // Without a separator, positions in the pattern are positions in the value. With "yyyyMMdd" and
  // "20210500" the letter M spans 4 to 5 and gives "05"; a value that ends before the first
  // position makes substr throw.
  const std::size_t first = pattern.find(letter);
  const std::size_t last = pattern.rfind(letter);
  return value.substr(first, last - first + 1);
}

// Returns whether the value really changed; writing the text already there gives false. With a
// separator in the pattern, a part whose letter is absent makes getSegmentIndex throw, whereas
// without one nothing is written.
bool DatumParser::setTeilText(const Teil& teil, const std::string& text) {
  const std::string before = value;
  const std::string trenner = getTrenner(pattern);
  if (!trenner.empty()) {
    const std::size_t index = getSegmentIndex(pattern, trenner[0], teil);
    std::vector<std::string> segments = splitAt(value, trenner[0]);
    // A whole segment is exchanged, so the value may change its length. A value with too few
    // segments stays as it is.
    if (index < segments.size()) {
      segments[index] = text;
      value = join(segments, trenner[0]);
    }
  } else {
    const std::size_t first = pattern.find(teil.getBuchstabe());
    for (std::size_t i = 0; first != std::string::npos && i < text.size(); ++i) {
      // Characters are overwritten in place and what would run past the end is dropped, so the
      // fixed width is kept.
      if (first + i < value.size()) {
        value[first + i] = text[i];
      }
    }
  }
  return value != before;
}

bool DatumParser::isTeilUnbekannt(const Teil& teil) const {
  return getTeilText(teil) == teil.getUnbekannt();
}

bool DatumParser::isJahrUnbekannt() const { return isTeilUnbekannt(JAHR); }

bool DatumParser::replaceUnbekanntenTeil(const Teil& teil, const std::string& text) {
  if (teil.contains(pattern) && isTeilUnbekannt(teil)) {
    return setTeilText(teil, text);
  }
  return false;
}

void DatumParser::replaceUnbekannteTeile(std::vector<Teil>& teile) {
  const std::pair<const Teil*, const char*> kNeutral[] = {
      {&TAG, "01"}, {&MONAT, "01"}, {&JAHR, "2000"}};
  for (const auto& [teil, text] : kNeutral) {
    if (replaceUnbekanntenTeil(*teil, text)) {
      teile.push_back(*teil);
    }
  }
}

void DatumParser::restoreUnbekannteTeile(const std::vector<Teil>& teile) {
  for (const Teil& teil : teile) {
    setTeilText(teil, teil.getUnbekannt());
  }
}

// The value must already form a complete date; 01.02.2021 gives "28". No zero padding is needed,
// as a month has at least 28 days.
std::string DatumParser::getLastDayText() const {
  const boost::posix_time::ptime time = toPtime();
  if (time.is_special()) {
    throw std::out_of_range("Kein Datum: '" + value + "' nach Muster '" + pattern + "'");
  }
  return std::to_string(time.date().end_of_month().day().as_number());
}

void DatumParser::completeTeilbekanntesDatum(const TeilbekanntheitsArt& art) {
  // The month is filled before the day because the length of the month depends on it.
  replaceUnbekanntenTeil(MONAT, getMonatFuellwert(art));
  if (!isTeilUnbekannt(TAG)) {
    return;
  }
  // Day 1 exists in every month and makes the value parseable, which getLastDayText needs. At the
  // end of a period 00.02.2021 thus goes through 01.02.2021 to 28.02.2021.
  setTeilText(TAG, "01");
  if (art == TeilbekanntheitsArt::Ende) {
    setTeilText(TAG, getLastDayText());
  }
}

void DatumParser::addTagUndMonat(const TeilbekanntheitsArt& art) {
  // A pattern with hours is left untouched.
  if (contains(pattern, 'H')) {
    return;
  }
  // Taken before the pattern grows, and used for both insertions.
  const std::string trenner = getTrenner(pattern);
  if (!contains(pattern, 'M')) {
    // Pattern and value are extended at the front together. At the end of a period "yyyy" with
    // "2021" becomes "MMyyyy" with "122021", and then "ddMMyyyy" with "31122021".
    pattern = "MM" + trenner + pattern;
    value = getMonatFuellwert(art) + trenner + value;
  }
  if (!contains(pattern, 'd')) {
    pattern = "dd" + trenner + pattern;
    std::string tag = "01";
    if (art == TeilbekanntheitsArt::Ende) {
      // The pattern already has its dd here but the value has no day yet, so a temporary parser
      // gets the value with "01" in front to find the month's last day.
      tag = DatumParser("01" + trenner + value, pattern).getLastDayText();
    }
    value = tag + trenner + value;
  }
}

// The parser is changed in place, and after a failure it may keep the additions made up to then.
boost::posix_time::ptime parseTeilbekanntesDatum(DatumParser& parser,
                                                 const TeilbekanntheitsArt& art,
                                                 std::int32_t jahr) {
  try {
    // The year goes first, since the last day of February found by addTagUndMonat depends on it.
    parser.addJahr(jahr);
    parser.addTagUndMonat(art);
    return parser.toPtime();
  } catch (const std::exception&) {
    return boost::posix_time::not_a_date_time;
  }
}

boost::posix_time::ptime DatumParser::toComparablePtime() const {
  if (contains(pattern, 'H')) {
    return toPtime();
  }
  const datumPartsList parts = buildDatumPartsList(*this, pattern);
  unsigned short tag = getPart(parts, 'd', 1);
  unsigned short monat = getPart(parts, 'M', 1);
  unsigned short jahr = getPart(parts, 'y', 1970);
  // Counts down from 4 with each open part; 4 itself stands for a fully known date, which is
  // returned as midnight.
  int known = 4;
  if (!contains(pattern, 'y') || isJahrUnbekannt()) {
    // An open year is placed at 4000, behind dates of ordinary years. It is a leap year, so 29.02
    // remains valid.
    jahr = 4000;
    known = 3;
  }
  if (!contains(pattern, 'M') || isTeilUnbekannt(MONAT)) {
    monat = 12;
    --known;
  }
  if (!contains(pattern, 'd') || isTeilUnbekannt(TAG)) {
    // Year and month must be settled before this line, as they determine the last day.
    tag = boost::gregorian::gregorian_calendar::end_of_month_day(jahr, monat);
    --known;
  }
  const boost::posix_time::ptime midnight(boost::gregorian::date(jahr, monat, tag));
  if (known == 4) {
    return midnight;
  }
  // Open dates move to the end of their day, and the fewer parts are known, the later they sort.
  // An open day in May 2021 gives 31 May 23:59:59.997; with the month open as well it is 31
  // December 23:59:59.998.
  return midnight + boost::posix_time::hours(24) - boost::posix_time::milliseconds(known);
}

std::int32_t checkTeilbekanntheit(const DatumParser& parser, std::int32_t teilbekanntheit) {
  const std::string tag = parser.getTeilText(DatumParser::TAG);
  const std::string monat = parser.getTeilText(DatumParser::MONAT);
  const std::string jahr = parser.getTeilText(DatumParser::JAHR);
  switch (teilbekanntheit) {
    case BEKANNT:
      // A fully known date is not inspected for open parts at all.
      return 0;
    case TAG_OPTIONAL:
      return checkTagOptional(tag, monat, jahr);
    case MONAT_OPTIONAL:
      return checkMonatOptional(tag, monat, jahr);
    case JAHR_OPTIONAL:
      return checkJahrOptional(tag, monat, jahr);
    default:
      throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" +
                               std::to_string(teilbekanntheit));
  }
}

}  // namespace kalvorrules_54_0
