#pragma once

#include <cstdint>
#include <string>

#include "kalvorrules/base/DarstellungsInformation.h"
#include "kalvorrules/base/DatumDarstellung.h"

namespace kalvorrules_54_0 {

// The display options of one validation or conversion: the display information read and
// checked once and kept in ready form. Immutable after construction.
class DarstellungsOptionen {
 public:
  // information is copied; null reads as an empty one. basisjahr completes dates without year.
  // Throws UngueltigeDarstellungsInformationException for a "DezimalTrenner" other than "."
  // and "," and for date keys it cannot use.
  DarstellungsOptionen(char standardDezimalTrenner, const DarstellungsInformation* information,
                       std::int32_t basisjahr);

  bool isKonvertiereSteuernummer() const { return konvertiereSteuernummer_; }
  bool isKonvertiereEnumerationen() const { return konvertiereEnumerationen_; }
  // The information gave a "DezimalTrenner".
  bool hasDezimalTrenner() const { return hatDezimalTrenner_; }
  // The separator in effect: the information's, else the dataset's.
  char getDezimalTrenner() const { return dezimalTrenner_; }
  char getStandardDezimalTrenner() const { return standardDezimalTrenner_; }
  bool isDezimalKomma() const { return dezimalTrenner_ != '.'; }
  // The display texts for true and false; "null" when the information gives none.
  const std::string& getWertWahr() const { return wertWahr_; }
  const std::string& getWertFalsch() const { return wertFalsch_; }

  // The display pattern of a field's date pattern.
  std::string getDatumFormat(const std::string& pattern) const;
  // The pattern a value is checked against: the display pattern, or the given one when the
  // information is empty.
  std::string normalizeDatumFormat(const std::string& pattern) const;
  // A day-month date of the pattern is shown with a trailing point.
  bool usesDatumOptionen(const std::string& pattern) const;
  // The display range separator, or the given default when none is set.
  std::string getDatumBereichTrenner(const std::string& defaultTrenner) const;

  // Date and range texts between internal and display form; unchanged when the information is
  // empty. keepZero keeps open parts of partially known dates open.
  std::string convertDatumToIntern(const std::string& value, const std::string& pattern,
                                   bool keepZero) const;
  std::string convertDatumToDisplay(const std::string& value, const std::string& pattern,
                                    bool keepZero) const;
  std::string convertDatumBereichToIntern(const std::string& value, const std::string& pattern,
                                          const std::string& trenner,
                                          std::int32_t jahreswechsel) const;
  std::string convertDatumBereichToDisplay(const std::string& value, const std::string& pattern,
                                           const std::string& trenner,
                                           std::int32_t jahreswechsel) const;

  // Display lengths of a date and of a date range of the pattern.
  std::int32_t getMaxDatumLaenge(const std::string& pattern) const;
  std::int32_t getMinDatumLaenge(const std::string& pattern) const;
  std::int32_t getMaxDatumBereichLaenge(const std::string& pattern,
                                        const std::string& trenner) const;
  std::int32_t getMinDatumBereichLaenge(const std::string& pattern,
                                        const std::string& trenner) const;

 private:
  DarstellungsInformation darstellungsInformation_;
  DatumDarstellung datumDarstellung_;
  bool konvertiereSteuernummer_ = false;
  bool konvertiereEnumerationen_ = false;
  bool hatDezimalTrenner_ = false;
  std::string wertWahr_;
  std::string wertFalsch_;
  char standardDezimalTrenner_;
  char dezimalTrenner_;
};

// The decimal separator of index 0 ('.') or 1 (',') as pattern text: "\." or ",".
std::string dezimalTrennerRegex(std::int32_t index);

}  // namespace kalvorrules_54_0
