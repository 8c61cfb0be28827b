#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdint>
#include <string>

#include "kalvorrules/base/DatumParser.h"

// Partially known dates: a value may hold "00" (day, month) or "0000" (year) for the parts its
// field's kind of partial knowledge lets stay open (00.05.2021, 00.00.2021).
namespace kalvorrules_54_0 {

// The kinds of partial knowledge of a date field.
enum Teilbekanntheit : std::int32_t {
  BEKANNT = 0,
  TAG_OPTIONAL = 1,
  MONAT_OPTIONAL = 2,
  JAHR_OPTIONAL = 3,
};

// Which end of an open period a completion chooses.
class TeilbekanntheitsArt {
 public:
  static const TeilbekanntheitsArt Anfang;  // 0
  static const TeilbekanntheitsArt Ende;    // 1

  std::int32_t getValue() const { return value_; }
  bool operator==(const TeilbekanntheitsArt& other) const { return value_ == other.value_; }

 private:
  constexpr explicit TeilbekanntheitsArt(std::int32_t value) : value_(value) {}
  std::int32_t value_;
};

inline const TeilbekanntheitsArt TeilbekanntheitsArt::Anfang{0};
inline const TeilbekanntheitsArt TeilbekanntheitsArt::Ende{1};

// Anfang for true, Ende for false.
const TeilbekanntheitsArt& getTeilbekanntheitsArt(bool start);

// The index of the first segment of pattern (split at separator) that holds the part's letter.
// Throws std::runtime_error "Illegales TeilbekanntesDatum <pattern>, <separator>" when none does.
std::size_t getSegmentIndex(const std::string& pattern, char separator,
                            const DatumParser::Teil& teil);

// "01" at the start of a period, "12" at its end.
std::string getMonatFuellwert(const TeilbekanntheitsArt& art);

// addJahr, addTagUndMonat, then toPtime: 2021 by "yyyy" is 1 January or 31 December 2021.
// Not-a-date-time on any failure.
boost::posix_time::ptime parseTeilbekanntesDatum(DatumParser& parser,
                                                 const TeilbekanntheitsArt& art,
                                                 std::int32_t jahr);

// The runtime formal error (57 to 66) for open parts the kind does not allow; 0 when the value
// obeys it. Throws std::runtime_error for a kind outside 0 to 3.
std::int32_t checkTeilbekanntheit(const DatumParser& parser, std::int32_t teilbekanntheit);

}  // namespace kalvorrules_54_0
