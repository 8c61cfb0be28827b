/*
 * Turns a caller's display wishes into fixed settings and answers questions about date formats,
 * conversions and lengths from them. The constructor copies the wishes, builds datumDarstellung_
 * from that copy and reads the remaining entries once; the const methods then mostly forward to
 * datumDarstellung_. The value conversions and normalizeDatumFormat hand their input back when
 * there are no entries at all, while the other date queries go to datumDarstellung_ even then.
 */
#include "kalvorrules/base/DarstellungsOptionen.h"

#include "kalvorrules/base/UngueltigeDarstellungsInformationException.h"

namespace kalvorrules_54_0 {

namespace {

// A null pointer counts as no wishes, so the rest of the class works on an object and needs no
// null check.
DarstellungsInformation copyOf(const DarstellungsInformation* information) {
  return information != nullptr ? *information : DarstellungsInformation();
}

}  // namespace

// Members are initialised in the order the class declares them, so darstellungsInformation_ has to
// be declared before datumDarstellung_, which is built from it.
DarstellungsOptionen::DarstellungsOptionen(char standardDezimalTrenner,
                                           const DarstellungsInformation* information,
                                           std::int32_t basisjahr)
    : darstellungsInformation_(copyOf(information)),
      datumDarstellung_(darstellungsInformation_, basisjahr),
      standardDezimalTrenner_(standardDezimalTrenner),
      dezimalTrenner_(standardDezimalTrenner) {
  const std::string& trenner = darstellungsInformation_.get("DezimalTrenner");
  if (trenner != "null") {
    // Only a text of exactly "." or "," passes; an empty entry or ",," throws. That makes
    // trenner[0] below the whole separator.
    if (trenner != "." && trenner != ",") {
      throw UngueltigeDarstellungsInformationException("Ungueltiger Dezimaltrenner '" + trenner +
                                                       "' in Darstellungsinformation.");
    }
    dezimalTrenner_ = trenner[0];
    // Set even when the wish equals the standard separator, a case that comparing the two
    // separators would not show.
    hatDezimalTrenner_ = true;
  }
  // Without an entry both texts become "null", not empty, so a reader has to compare with that
  // word.
  wertWahr_ = darstellungsInformation_.get("WertWahr");
  wertFalsch_ = darstellungsInformation_.get("WertFalsch");
  // Only the exact text "j" switches a conversion on; "J", "ja" or a missing entry leaves it off.
  konvertiereSteuernummer_ = darstellungsInformation_.get("KonvertiereSteuernummer") == "j";
  konvertiereEnumerationen_ = darstellungsInformation_.get("KonvertiereEnumerationen") == "j";
}

// Unlike normalizeDatumFormat, this asks datumDarstellung_ even without entries, so the pattern
// need not come back as it was given.
std::string DarstellungsOptionen::getDatumFormat(const std::string& pattern) const {
  return datumDarstellung_.toAnzeigeMuster(pattern);
}

std::string DarstellungsOptionen::normalizeDatumFormat(const std::string& pattern) const {
  return darstellungsInformation_.isEmpty() ? pattern : datumDarstellung_.toAnzeigeMuster(pattern);
}

bool DarstellungsOptionen::usesDatumOptionen(const std::string& pattern) const {
  return datumDarstellung_.hasSchlusspunkt(pattern);
}

std::string DarstellungsOptionen::getDatumBereichTrenner(const std::string& defaultTrenner) const {
  return datumDarstellung_.getBereichTrenner(defaultTrenner);
}

// With no entries the value is returned unchecked, and pattern and keepZero play no part. A single
// entry of any key, even "WertWahr", is enough to send it through datumDarstellung_.
std::string DarstellungsOptionen::convertDatumToIntern(const std::string& value,
                                                       const std::string& pattern,
                                                       bool keepZero) const {
  return darstellungsInformation_.isEmpty() ? value
                                            : datumDarstellung_.toIntern(value, pattern, keepZero);
}

std::string DarstellungsOptionen::convertDatumToDisplay(const std::string& value,
                                                        const std::string& pattern,
                                                        bool keepZero) const {
  return darstellungsInformation_.isEmpty() ? value
                                            : datumDarstellung_.toAnzeige(value, pattern, keepZero);
}

// The same shortcut as for single dates: without entries, trenner and jahreswechsel are ignored as
// well.
std::string DarstellungsOptionen::convertDatumBereichToIntern(const std::string& value,
                                                              const std::string& pattern,
                                                              const std::string& trenner,
                                                              std::int32_t jahreswechsel) const {
  return darstellungsInformation_.isEmpty()
             ? value
             : datumDarstellung_.bereichToIntern(value, pattern, trenner, jahreswechsel);
}

std::string DarstellungsOptionen::convertDatumBereichToDisplay(const std::string& value,
                                                               const std::string& pattern,
                                                               const std::string& trenner,
                                                               std::int32_t jahreswechsel) const {
  return darstellungsInformation_.isEmpty()
             ? value
             : datumDarstellung_.bereichToAnzeige(value, pattern, trenner, jahreswechsel);
}

std::int32_t DarstellungsOptionen::getMaxDatumLaenge(const std::string& pattern) const {
  return datumDarstellung_.getMaxLaenge(pattern);
}

std::int32_t DarstellungsOptionen::getMinDatumLaenge(const std::string& pattern) const {
  return datumDarstellung_.getMinLaenge(pattern);
}

std::int32_t DarstellungsOptionen::getMaxDatumBereichLaenge(const std::string& pattern,
                                                            const std::string& trenner) const {
  return datumDarstellung_.getBereichMaxLaenge(pattern, trenner);
}

std::int32_t DarstellungsOptionen::getMinDatumBereichLaenge(const std::string& pattern,
                                                            const std::string& trenner) const {
  return datumDarstellung_.getBereichMinLaenge(pattern, trenner);
}

// Index 0 gives the dot, escaped because a bare dot in a regex matches nearly any character; every
// other index, negative ones too, gives the comma.
std::string dezimalTrennerRegex(std::int32_t index) { return index == 0 ? "\\." : ","; }

}  // namespace kalvorrules_54_0
