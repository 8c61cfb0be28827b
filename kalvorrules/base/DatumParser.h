#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kalvorrules/base/Regex.h"

// Reads and writes date and time texts by date patterns: "dd"/"d" day, "MM"/"M" month, "yyyy"
// year, "HH" hour, "mm" minute, "ss" second, "'T'" a literal T; every other character is a
// literal. Points in time are ptime values; not-a-date-time stands for no date.
namespace kalvorrules_54_0 {

class TeilbekanntheitsArt;

// The numbers read from a value, by part letter (d, M, y, H, m, s).
using datumPartsList = std::map<char, std::uint16_t>;

// A value text with the pattern that describes it. Some operations complete or change both in
// place; reads never change them. Belongs to one thread.
class DatumParser {
 public:
  // One part of a date: its pattern letter and the marker a value holds when the part is open.
  class Teil {
   public:
    Teil(char buchstabe, std::string unbekannt)
        : buchstabe_(buchstabe), unbekannt_(std::move(unbekannt)) {}
    char getBuchstabe() const { return buchstabe_; }
    std::string getUnbekannt() const { return unbekannt_; }
    // The letter occurs anywhere in text.
    bool contains(const std::string& text) const;
    // Parts are the same when their letters are.
    bool operator==(const Teil& other) const { return buchstabe_ == other.buchstabe_; }

   private:
    char buchstabe_;
    std::string unbekannt_;
  };

  static const Teil JAHR;    // 'y', "0000"
  static const Teil MONAT;   // 'M', "00"
  static const Teil TAG;     // 'd', "00"
  static const Teil STUNDE;  // 'H', "00"

  DatumParser(std::string value, std::string pattern)
      : value(std::move(value)), pattern(std::move(pattern)) {}

  // The value can be read by the pattern: its parts list is not empty.
  bool isParsable() const;
  // The point in time of the parts, without the value check; not-a-date-time when the value
  // cannot be read by the pattern. Impossible values (31.04.) throw std::out_of_range.
  boost::posix_time::ptime toPtime() const;
  // The point in time after the value check. Throws std::runtime_error "ParserFehler - …" when
  // the value cannot be read or a part is out of range.
  boost::posix_time::ptime parse() const;

  // Appends the separator (when missing) and the year to a pattern without year and time.
  void addJahr(std::int32_t jahr);
  // Gives value and pattern the same trailing separator.
  void alignTrenner();
  // alignTrenner when align is set, then addJahr when formatPattern is a day-month pattern.
  void prepare(const std::string& formatPattern, bool align, std::int32_t jahr);

  // Partially known dates: see TeilbekanntesDatum.h.

  // The part's text in the value; empty when the pattern lacks the part or the value has fewer
  // segments. Throws std::out_of_range when a value without separators ends before the part.
  std::string getTeilText(const Teil& teil) const;
  // Writes the part's text into the value (never lengthening a value without separators);
  // true when the value changed.
  bool setTeilText(const Teil& teil, const std::string& text);
  // The part's text is its open marker.
  bool isTeilUnbekannt(const Teil& teil) const;
  bool isJahrUnbekannt() const;
  // Writes text in place of an open part; true when the value changed.
  bool replaceUnbekanntenTeil(const Teil& teil, const std::string& text);
  // Gives open day, month and year the values 01, 01, 2000 and appends each part changed.
  void replaceUnbekannteTeile(std::vector<Teil>& teile);
  // Writes the open markers of the parts back.
  void restoreUnbekannteTeile(const std::vector<Teil>& teile);
  // The last day of the value's month in decimal ("28" … "31"). Throws std::out_of_range when
  // the value is no date of its pattern.
  std::string getLastDayText() const;
  // Fills an open month and day at the start or the end of the period; the year is not filled.
  void completeTeilbekanntesDatum(const TeilbekanntheitsArt& art);
  // Prefixes a missing month and day (for patterns such as "yyyy" or "MMyyyy").
  void addTagUndMonat(const TeilbekanntheitsArt& art);
  // The point by which partially known dates order: an open part sorts at the end of its
  // period, later with more parts open. Not-a-date-time for an unreadable time pattern value.
  boost::posix_time::ptime toComparablePtime() const;

  std::string value;
  std::string pattern;
};

inline const DatumParser::Teil DatumParser::JAHR{'y', "0000"};
inline const DatumParser::Teil DatumParser::MONAT{'M', "00"};
inline const DatumParser::Teil DatumParser::TAG{'d', "00"};
inline const DatumParser::Teil DatumParser::STUNDE{'H', "00"};

// The part letters in the order they stand in the pattern, each once.
std::vector<char> getPartLetters(const std::string& pattern);
// The pattern's literal characters in order ("'T'" counts as T).
std::vector<char> getLiterals(const std::string& pattern);
// The whole-text expression of the pattern, compiled once per process and shared (read-only while
// matching, so safe for any number of threads).
const Regex& buildRegex(const std::string& pattern);
// The numbers of the parser's value by the pattern; empty when it does not match or a literal
// differs.
std::vector<std::uint16_t> matchNumbers(const DatumParser& parser, const std::string& pattern);
// Part letters mapped to the numbers read; empty unless the counts agree.
datumPartsList buildDatumPartsList(const DatumParser& parser, const std::string& pattern);
// The entry of the letter, else the default.
std::uint16_t getPart(const datumPartsList& parts, char letter, std::uint16_t defaultValue);
// Month, day (by month and leap year), year 1400..9999, hour, minute and second in range.
bool areValuesValid(const datumPartsList& parts);
// Divisible by 400, or by 4 and not by 100.
bool isGregorianLeapYear(std::int32_t year);
// The days of month 1..12: February has 29 only when leapYear.
std::int32_t monthLength(std::int32_t month, bool leapYear);
// Missing parts read as 1 January 1970, 00:00:00. Throws std::out_of_range for a date that
// does not exist.
boost::posix_time::ptime partsToPtime(const datumPartsList& parts);

// The point written by the pattern, day and month always in two digits. Throws
// std::invalid_argument for not-a-date-time.
std::string formatDatum(const boost::posix_time::ptime& time, const std::string& pattern);
// The first character that is none of d, M, y; empty when there is none.
std::string getTrenner(const std::string& pattern);
// Day and month, but no year.
bool isDatumOhneJahr(const std::string& pattern);
// addJahr, then toPtime; not-a-date-time for a text that cannot be read or is no date.
boost::posix_time::ptime parseDatum(DatumParser& parser, std::int32_t jahr);

// "M" / "d" with optional leading zeros, else "MM" / "dd".
std::string getMonatMuster(bool optional);
std::string getTagMuster(bool optional);
// "dd" to "d", then "MM" to "M".
std::string toMusterOhneNullen(const std::string& pattern);
// Single "d" to "dd" unless a "dd" stands, then single "M" to "MM" likewise.
std::string toMusterMitNullen(const std::string& pattern);

}  // namespace kalvorrules_54_0
