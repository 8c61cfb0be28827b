#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kalvorrules/base/DatumParser.h"

namespace kalvorrules_54_0 {

class DarstellungsInformation;

// How a client shows and enters dates: another separator, another order of day, month and
// year, optional leading zeros, another range separator. Read from the display information
// keys "DatumTrenner", "DatumBereichTrenner", "DatumReihenfolge" and "DatumNullenOptional";
// converts date texts, range texts and patterns between the internal (metadata) form and the
// display form. Immutable after construction.
class DatumDarstellung {
 public:
  // Throws UngueltigeDarstellungsInformationException for keys it cannot use; basisjahr
  // completes dates without year.
  DatumDarstellung(const DarstellungsInformation& information, std::int32_t basisjahr);

  // The pattern a value is shown in: the order's pieces joined by the separator. Patterns with
  // "HH" and settings without order come back unchanged.
  std::string toAnzeigeMuster(const std::string& internMuster) const;
  // A date between display and internal form. keepZero keeps open parts ("00") open. A text
  // that cannot be read by its pattern comes back unchanged; impossible dates (31.04.) throw
  // std::out_of_range.
  std::string toIntern(const std::string& text, const std::string& internMuster,
                       bool keepZero) const;
  std::string toAnzeige(const std::string& text, const std::string& internMuster,
                        bool keepZero) const;
  // A date range between display and internal form; mode is the year-change mode.
  std::string bereichToIntern(const std::string& text, const std::string& internMuster,
                              const std::string& internTrenner, std::int32_t mode) const;
  std::string bereichToAnzeige(const std::string& text, const std::string& internMuster,
                               const std::string& internTrenner, std::int32_t mode) const;

  // The display range separator when set, else internTrenner.
  std::string getBereichTrenner(const std::string& internTrenner) const;
  // A day-month date of this pattern is shown with a point at its end (31.12.).
  bool hasSchlusspunkt(const std::string& pattern) const;

  // Lengths of a date in display form, with all leading zeros and without.
  std::int32_t getMaxLaenge(const std::string& internMuster) const;
  std::int32_t getMinLaenge(const std::string& internMuster) const;
  std::int32_t getBereichMaxLaenge(const std::string& internMuster,
                                   const std::string& internTrenner) const;
  std::int32_t getBereichMinLaenge(const std::string& internMuster,
                                   const std::string& internTrenner) const;

 private:
  std::string convert(const std::string& text, const std::string& vonMuster,
                      const std::string& nachMuster, bool keepZero, std::int32_t jahr) const;
  std::string piece(const DatumParser::Teil& teil) const;

  std::string datumTrenner_;
  std::string datumBereichTrenner_;
  std::vector<DatumParser::Teil> datumReihenfolge_;
  bool datumNullenOptional_;
  std::int32_t basisjahr_;
};

}  // namespace kalvorrules_54_0
