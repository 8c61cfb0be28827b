/*
 * Translates date texts between the metadata pattern and the pattern a client has configured. The
 * constructor rejects unusable key combinations, so the other methods work on settings that fit
 * together. toAnzeigeMuster derives the display pattern, and the conversions in both directions
 * pass through convert, which reads the text into a point in time and formats that with the target
 * pattern. Ranges are cut first, each half gets its own year, and the converted halves are joined
 * with the separator of the target form.
 */
#include "kalvorrules/base/DatumDarstellung.h"

#include <algorithm>
#include <array>

#include "kalvorrules/base/DarstellungsInformation.h"
#include "kalvorrules/base/DatumBereichSplit.h"
#include "kalvorrules/base/StringHelpers.h"
#include "kalvorrules/base/UngueltigeDarstellungsInformationException.h"

namespace kalvorrules_54_0 {

namespace {

// Marks a key as not given. An empty text counts as given, so an empty DatumTrenner means dates
// written without a separator.
const std::string kNull = "null";

bool isSet(const std::string& value) { return value != kNull; }

// TMJ gives day, month, year. An empty list stands for an order that is not set, which later
// checks rely on.
std::vector<DatumParser::Teil> readReihenfolge(const std::string& value) {
  std::vector<DatumParser::Teil> teile;
  if (!isSet(value)) {
    return teile;
  }
  static const std::array<std::string, 6> kErlaubt = {"JMT", "JTM", "MTJ", "MJT", "TMJ", "TJM"};
  if (std::find(kErlaubt.begin(), kErlaubt.end(), value) == kErlaubt.end()) {
    throw UngueltigeDarstellungsInformationException("Ungueltige Reihenfolge '" + value +
                                                     "' fuer Datumsbestandteile.");
  }
  for (char c : value) {
    // The list of permitted orders leaves T as the one remaining letter here.
    teile.push_back(c == 'J' ? DatumParser::JAHR : c == 'M' ? DatumParser::MONAT : DatumParser::TAG);
  }
  return teile;
}

// Quotes mark a literal in the pattern and do not appear in the text: yyyy-MM-dd'T'HH:mm:ss has 21
// characters and describes a text of 19.
std::int32_t lengthWithoutQuotes(const std::string& pattern) {
  return static_cast<std::int32_t>(pattern.size() -
                                   std::count(pattern.begin(), pattern.end(), '\''));
}

}  // namespace

DatumDarstellung::DatumDarstellung(const DarstellungsInformation& information,
                                   std::int32_t basisjahr)
    : datumTrenner_(information.get("DatumTrenner")),
      datumBereichTrenner_(information.get("DatumBereichTrenner")),
      datumReihenfolge_(readReihenfolge(information.get("DatumReihenfolge"))),
      datumNullenOptional_(information.get("DatumNullenOptional") == "j"),
      basisjahr_(basisjahr) {
  // The initialiser above reads everything but "j" as no, so other values have to be refused here.
  const std::string& nullen = information.get("DatumNullenOptional");
  if (nullen != kNull && nullen != "j" && nullen != "n") {
    throw UngueltigeDarstellungsInformationException(
        "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert '" + nullen + "'");
  }
  const bool trennerSet = isSet(datumTrenner_);
  const bool bereichTrennerSet = isSet(datumBereichTrenner_);
  if (trennerSet && datumTrenner_ == " ") {
    throw UngueltigeDarstellungsInformationException(
        "Datumstrenner darf nicht das Leerzeichen sein");
  }
  // size counts bytes, so a separator encoded in several bytes is refused as well. An empty one
  // passes.
  if (trennerSet && datumTrenner_.size() > 1) {
    throw UngueltigeDarstellungsInformationException(
        "Datumstrenner darf nur ein Zeichen umfassen ('" + datumTrenner_ + "')");
  }
  if (bereichTrennerSet && datumBereichTrenner_.size() != 1) {
    throw UngueltigeDarstellungsInformationException(
        "DatumsBereichtrenner darf nur ein Zeichen umfassen");
  }
  // The three keys are set together or not at all. The order counts as set when its list is not
  // empty, so a separator with an empty list is a mismatch, and so is an order without a
  // separator.
  if (trennerSet != bereichTrennerSet || trennerSet == datumReihenfolge_.empty()) {
    throw UngueltigeDarstellungsInformationException(
        "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder "
        "'DatumReihenfolge' ein Wert spezifiziert wird, muss fuer die anderen Schluessel auch "
        "ein Wert spezifiziert werden.");
  }
  // Without a separator, optional zeros make a text ambiguous: 1112024 could be 1.11.2024 or
  // 11.1.2024.
  if (datumNullenOptional_ && (!trennerSet || datumTrenner_.empty())) {
    throw UngueltigeDarstellungsInformationException(
        "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
  }
  // Ranges are cut at the first range separator. If it equalled the date separator,
  // 01.02.2024.03.02.2024 would be cut after 01.
  if (trennerSet && datumTrenner_ == datumBereichTrenner_) {
    throw UngueltigeDarstellungsInformationException(
        "DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
  }
}

// Optional zeros affect day and month; the year keeps four digits.
std::string DatumDarstellung::piece(const DatumParser::Teil& teil) const {
  if (teil == DatumParser::JAHR) {
    return "yyyy";
  }
  return teil == DatumParser::MONAT ? getMonatMuster(datumNullenOptional_)
                                    : getTagMuster(datumNullenOptional_);
}

// With order JMT and separator "-", dd.MM.yyyy becomes yyyy-MM-dd and MM.yyyy becomes yyyy-MM,
// because parts the internal pattern lacks are skipped. Literals of the internal pattern, a point
// at its end included, are not carried over.
std::string DatumDarstellung::toAnzeigeMuster(const std::string& internMuster) const {
  if (internMuster.find("HH") != std::string::npos || datumReihenfolge_.empty()) {
    return internMuster;
  }
  std::vector<std::string> pieces;
  for (const DatumParser::Teil& teil : datumReihenfolge_) {
    if (teil.contains(internMuster)) {
      pieces.push_back(piece(teil));
    }
  }
  return join(pieces, datumTrenner_);
}

// Day before month holds for the orders TMJ, TJM and JTM: the first two start with the day, the
// last two end with the month.
bool DatumDarstellung::hasSchlusspunkt(const std::string& pattern) const {
  const bool tagVorMonat =
      !datumReihenfolge_.empty() &&
      (datumReihenfolge_.front() == DatumParser::TAG || datumReihenfolge_.back() == DatumParser::MONAT);
  return datumTrenner_ == "." && DatumParser::TAG.contains(pattern) &&
         DatumParser::MONAT.contains(pattern) && !DatumParser::JAHR.contains(pattern) &&
         tagVorMonat;
}

std::string DatumDarstellung::convert(const std::string& text, const std::string& vonMuster,
                                      const std::string& nachMuster, bool keepZero,
                                      std::int32_t jahr) const {
  DatumParser parser(text, vonMuster);
  std::vector<DatumParser::Teil> offen;
  if (keepZero) {
    parser.replaceUnbekannteTeile(offen);
  }
  // Must come before addJahr, which appends to the end of text and pattern. For 31.12. read by
  // dd.MM, adding the year first would give 31.12..2024 against dd.MM.yyyy, which does not match.
  parser.alignTrenner();
  if (isDatumOhneJahr(vonMuster)) {
    // The year decides whether 29.02 exists. It does not show in the result unless nachMuster has
    // a year.
    parser.addJahr(jahr);
  }
  // toPtime does not check the values beforehand, so an impossible day throws from the date
  // constructor and leaves this method.
  const boost::posix_time::ptime time = parser.toPtime();
  // A text its pattern cannot read is left for the format check to reject, not rewritten.
  if (time.is_not_a_date_time()) {
    return text;
  }
  DatumParser result(formatDatum(time, nachMuster), nachMuster);
  result.restoreUnbekannteTeile(offen);
  return result.value;
}

// With separator "/" and order TMJ, 31/12/2024 becomes 2024-12-31 for the internal pattern
// yyyy-MM-dd.
std::string DatumDarstellung::toIntern(const std::string& text, const std::string& internMuster,
                                       bool keepZero) const {
  return convert(text, toAnzeigeMuster(internMuster), internMuster, keepZero, basisjahr_);
}

std::string DatumDarstellung::toAnzeige(const std::string& text, const std::string& internMuster,
                                        bool keepZero) const {
  return convert(text, internMuster, toAnzeigeMuster(internMuster), keepZero, basisjahr_);
}

std::string DatumDarstellung::bereichToIntern(const std::string& text,
                                              const std::string& internMuster,
                                              const std::string& internTrenner,
                                              std::int32_t mode) const {
  const std::string anzeigeMuster = toAnzeigeMuster(internMuster);
  const auto [start, end] = splitAtTrenner(text, getBereichTrenner(internTrenner));
  // The halves are still in display form, so their years are found with the display pattern. For
  // 01.12-29.02, mode 1 and base year 2023, the end is read in 2024, where 29 February exists; in
  // 2023 it would throw.
  const auto [startJahr, endJahr] = getBereichJahre(anzeigeMuster, start, end, mode, basisjahr_,
                                                    hasSchlusspunkt(anzeigeMuster));
  // A text without the range separator comes out as the same date twice. Open parts are not kept
  // in ranges.
  return convert(start, anzeigeMuster, internMuster, false, startJahr) + internTrenner +
         convert(end, anzeigeMuster, internMuster, false, endJahr);
}

std::string DatumDarstellung::bereichToAnzeige(const std::string& text,
                                               const std::string& internMuster,
                                               const std::string& internTrenner,
                                               std::int32_t mode) const {
  const std::string anzeigeMuster = toAnzeigeMuster(internMuster);
  // The text is still in internal form here, so the internal separator cuts it. An empty one cuts
  // in the middle: 01123101 gives 0112 and 3101.
  const auto [start, end] = splitAtTrenner(text, internTrenner);
  const auto [startJahr, endJahr] = getBereichJahre(internMuster, start, end, mode, basisjahr_,
                                                    hasSchlusspunkt(internMuster));
  return convert(start, internMuster, anzeigeMuster, false, startJahr) +
         getBereichTrenner(internTrenner) +
         convert(end, internMuster, anzeigeMuster, false, endJahr);
}

std::string DatumDarstellung::getBereichTrenner(const std::string& internTrenner) const {
  return isSet(datumBereichTrenner_) ? datumBereichTrenner_ : internTrenner;
}

// The point at the end counts towards the maximum but not the minimum, since alignTrenner accepts
// a text without it. A display pattern d.M with separator "." becomes dd.MM. and gives 6, while
// getMinLaenge gives 3.
std::int32_t DatumDarstellung::getMaxLaenge(const std::string& internMuster) const {
  std::string muster = toAnzeigeMuster(internMuster);
  if (hasSchlusspunkt(muster)) {
    muster += ".";
  }
  return lengthWithoutQuotes(toMusterMitNullen(muster));
}

std::int32_t DatumDarstellung::getMinLaenge(const std::string& internMuster) const {
  return lengthWithoutQuotes(toAnzeigeMuster(internMuster));
}

std::int32_t DatumDarstellung::getBereichMaxLaenge(const std::string& internMuster,
                                                   const std::string& internTrenner) const {
  // Two dates of at most 10 characters and a separator of one give 21.
  return 2 * getMaxLaenge(internMuster) +
         static_cast<std::int32_t>(getBereichTrenner(internTrenner).size());
}

std::int32_t DatumDarstellung::getBereichMinLaenge(const std::string& internMuster,
                                                   const std::string& internTrenner) const {
  return 2 * getMinLaenge(internMuster) +
         static_cast<std::int32_t>(getBereichTrenner(internTrenner).size());
}

}  // namespace kalvorrules_54_0
