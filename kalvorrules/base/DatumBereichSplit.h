#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "kalvorrules/base/DatumParser.h"

// Date-range texts: two dates of one pattern joined by a separator. With a year-change mode a
// day-month range may run over the turn of the year (01.12-31.01).
namespace kalvorrules_54_0 {

// Year-change modes of a date range.
enum Jahreswechsel : std::int32_t {
  KEIN_JAHRESWECHSEL = 0,
  ENDE_IM_FOLGEJAHR = 1,    // the end lies in the year after the start
  BEGINN_IM_VORJAHR = 2,    // the start lies in the year before the end
};

// The text before and after the first separator (both the whole text when it does not occur);
// an empty separator cuts the text in the middle, the first half the smaller.
std::pair<std::string, std::string> splitAtTrenner(const std::string& text,
                                                   const std::string& separator);

// Both halves in the given year, except that an end before the start moves the start a year
// back (mode 2) or the end a year on (mode 1).
std::pair<std::int32_t, std::int32_t> getBereichJahre(const std::string& pattern,
                                                      const std::string& start,
                                                      const std::string& end, std::int32_t mode,
                                                      std::int32_t jahr, bool align);

// With a mode other than 0: both halves read (a day-month pattern in the leap year 2000) and
// the end before the start. False when either does not read.
bool isEndeVorBeginn(const std::string& start, const std::string& end, const std::string& pattern,
                     bool align, std::int32_t mode);

// Replaces out by the prepared parsers of start and end, each in its year.
void splitDatumBereich(const std::string& value, const std::string& separator,
                       const std::string& pattern, bool align, std::int32_t jahr,
                       std::int32_t mode, std::vector<DatumParser>& out);

}  // namespace kalvorrules_54_0
