/*
 * Reads a date text by its pattern, reports the first rule it breaks, and converts and orders such
 * texts. check turns the field's pattern into the display pattern of the options, has a
 * DatumParser read the value, then tests partial knowledge, readability and the lower date limits
 * in that order. A finding becomes a catalogue text that goes to reportFormatError, whose result
 * is returned. The range format reuses the error reporting, the comparison and getWert. The
 * methods leave the object unchanged; the mutable state they share is the process-wide cache of
 * display patterns, which has its own lock.
 */
#include "kalvorrules/formats/FormatDefinitionDatum.h"

#include <algorithm>
#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <mutex>
#include <shared_mutex>
#include <stdexcept>
#include <unordered_map>

#include "kalvorrules/base/DarstellungsOptionen.h"
#include "kalvorrules/base/IMetaDataValidierung.h"
#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/base/StringHelpers.h"
#include "kalvorrules/base/TeilbekanntesDatum.h"
#include "kalvorrules/base/ValidationLogger.h"
#include "kalvorrules/formats/DefaultFehlerLookup.h"
#include "kalvorrules/formats/FehlerKeys.h"
#include "kalvorrules/formats/FormatReport.h"

namespace kalvorrules_54_0 {

namespace {

using F = IFormaleFehlerConstants;

constexpr std::int32_t kDatum = 2;

// The display form of a pattern, worked out once per pattern and process: every date value of a
// transfer asks for it, though only its error texts use it. Entries stay until unload.
const std::string& cachedAnzeigeFormat(const std::string& pattern) {
  static std::shared_mutex mutex;
  // Node-based, so references to entries survive later insertions.
  static std::unordered_map<std::string, std::string> formats;
  {
    // The shared lock must end with this block: a std::shared_mutex cannot be upgraded, so asking
    // for the unique lock while still holding it would deadlock.
    std::shared_lock lock(mutex);
    if (auto it = formats.find(pattern); it != formats.end()) return it->second;
  }
  // Worked out without a lock, so two threads may both compute a new pattern; try_emplace keeps
  // the first entry and both get a reference to that one.
  std::string format = FormatDefinitionDatum::getAnzeigeFormat(pattern);
  std::unique_lock lock(mutex);
  return formats.try_emplace(pattern, std::move(format)).first->second;
}

// The error of a value that did not parse, for a date, a range's start and a range's end.
struct ParseFehler {
  std::int32_t datum;
  std::int32_t start;
  std::int32_t ende;
};
// Both ends of a range share one id here, so this error does not tell which date was too early.
constexpr ParseFehler kVor1900{F::DATUM_VOR_1900, F::DATUMBEREICH_VOR_1900,
                               F::DATUMBEREICH_VOR_1900};
constexpr ParseFehler kMonatUngueltig{F::DATUM_MONAT_UNGUELTIG,
                                      F::DATUMBEREICH_START_MONAT_UNGUELTIG,
                                      F::DATUMBEREICH_ENDE_MONAT_UNGUELTIG};
constexpr ParseFehler kKeinSchaltjahr{F::DATUM_KEIN_SCHALTJAHR,
                                      F::DATUMBEREICH_START_KEIN_SCHALTJAHR,
                                      F::DATUMBEREICH_ENDE_KEIN_SCHALTJAHR};
constexpr ParseFehler kTagNichtImMonat{F::DATUM_TAG_NICHT_IM_MONAT,
                                       F::DATUMBEREICH_START_TAG_NICHT_IM_MONAT,
                                       F::DATUMBEREICH_ENDE_TAG_NICHT_IM_MONAT};

// The leading decimal digits of a part as a number; 0 when there are none.
std::int32_t leadingNumber(const std::string& text) {
  std::int32_t number = 0;
  // Stopping after nine digits keeps the number below 1,000,000,000 and so within int32. "12a"
  // gives 12, "a12" gives 0.
  for (std::size_t i = 0; i < text.size() && i < 9 && text[i] >= '0' && text[i] <= '9'; ++i) {
    number = number * 10 + (text[i] - '0');
  }
  return number;
}

// Changes letters one for one, so "d.M.yyyy" gives "T.M.JJJJ", while getAnzeigeFormat would give
// "TT.MM.JJJJ".
std::string formatOf(const std::string& pattern) {
  return replaceAll(replaceAll(pattern, "d", "T"), "y", "J");
}

}  // namespace

// The first three values are built from def.pattern because muster_ is declared after them and
// does not exist yet. Quotes do not count towards the length: "dd.MM.yyyy" gives 10. Readers of
// the boost::any values must cast to exactly std::string or std::int32_t.
FormatDefinitionDatum::FormatDefinitionDatum(const FormatDatumDef& def)
    : feldtypValue_(std::string("Datum")),
      formatValue_(formatOf(def.pattern)),
      laengeValue_(static_cast<std::int32_t>(replaceAll(def.pattern, "'", "").size())),
      muster_(def.pattern),
      zusatzPruefung_(def.ZusatzPruefung),
      teilbekanntheit_(def.Teilbekanntheit) {}

std::int32_t FormatDefinitionDatum::basisjahr(const IMetaDataValidierung* metadata) {
  if (metadata == nullptr) {
    throw std::invalid_argument("Datumspruefung ohne Metadaten: kein Basisjahr");
  }
  return metadata->getBasisjahr();
}

// The comparison is strict: 16 October 1583 itself is accepted, the day before is not.
bool FormatDefinitionDatum::isVor1583(const boost::posix_time::ptime& time) {
  static const boost::posix_time::ptime kGregorianischerKalender(
      boost::gregorian::date(1583, 10, 16));
  return time < kGregorianischerKalender;
}

std::int32_t FormatDefinitionDatum::check(FormatCheckArgs& args,
                                          const IMetaDataValidierung* metadata) const {
  if (args.logger != nullptr && args.logger->isDebugEnabled()) {
    // The text is fixed and contains no part of the value, which keeps the field's data out of the
    // log.
    args.logger->debug("Validiere Datum <###> .");
  }
  const DarstellungsOptionen* options = args.options;
  const std::string muster = options != nullptr ? options->normalizeDatumFormat(muster_) : muster_;
  const std::string& anzeigeFormat = cachedAnzeigeFormat(muster);
  DatumParser parser(args.value, muster);
  // The base year is fetched whatever the pattern, so missing metadata throws even for a pattern
  // with its own year.
  parser.prepare(muster_, options != nullptr && options->usesDatumOptionen(muster_),
                 basisjahr(metadata));
  // Must run before the unknown parts are replaced below, since afterwards the parser no longer
  // shows what was left open.
  if (const std::int32_t result = checkTeilbekannt(parser, args, anzeigeFormat); result != 0) {
    return result;
  }
  if (isTeilbekannt()) {
    std::vector<DatumParser::Teil> offen;
    parser.replaceUnbekannteTeile(offen);
  }
  boost::posix_time::ptime time;
  // Only std::runtime_error counts as an unreadable value; an exception of another kind leaves
  // check.
  try {
    time = parser.parse();
  } catch (const std::runtime_error&) {
    return reportParseError(parser, anzeigeFormat, args, std::string(), kDatum);
  }
  // With the additional check a date in 1500 is reported as before 1900, and the 1583 test below
  // can no longer find anything. Without it, 1850 passes.
  if (zusatzPruefung_ && time.date().year() < 1900) {
    return reportWithPlaceholders(args, {{"<dateFormat>", anzeigeFormat}}, F::DATUM_VOR_1900,
                                  FehlerKeys::datumFalsch);
  }
  if (isVor1583(time)) {
    return reportWithPlaceholders(args, {{"<dateFormat>", anzeigeFormat}}, F::DATUM_VOR_1583,
                                  FehlerKeys::datumFalsch);
  }
  return 0;
}

// Doubled letters are first reduced to one and then doubled, so "d" and "dd" both end as "TT";
// doubling directly would make "TTTT" of "dd". "a" has to come last, because the M step would turn
// "AM/PM" into "AMM/PMM".
std::string FormatDefinitionDatum::getAnzeigeFormat(const std::string& pattern) {
  std::string format = replaceAll(replaceAll(pattern, "dd", "d"), "d", "TT");
  format = replaceAll(replaceAll(format, "MM", "M"), "M", "MM");
  return replaceAll(replaceAll(format, "y", "J"), "a", "AM/PM");
}

std::int32_t FormatDefinitionDatum::checkTeilbekannt(const DatumParser& parser,
                                                     FormatCheckArgs& args,
                                                     const std::string& anzeigeFormat) const {
  if (!isTeilbekannt()) {
    return 0;
  }
  if (!parser.isParsable()) {
    return reportWithPlaceholders(args, {{"<dateFormat>", anzeigeFormat}}, F::DATUM_FORMAT_FALSCH,
                                  FehlerKeys::datumFormatFalsch);
  }
  // An empty text stands for no finding, so an id without a catalogue text would pass as correct.
  const std::string text = getFehlertext(checkTeilbekanntheit(parser, teilbekanntheit_));
  return text.empty() ? 0 : reportFormatError(FehlerKeys::datumFalsch, text, args);
}

// Works out the cause from the numbers in the parts, as the exception of the failed parse is not
// passed in. With "dd.MM.yyyy", "31.04.2020" gives day 31 not in the month, "12.13.2020" an
// invalid month 13, and "29.02.2023" no leap year.
std::int32_t FormatDefinitionDatum::reportParseError(const DatumParser& parser,
                                                     const std::string& anzeigeFormat,
                                                     FormatCheckArgs& args,
                                                     const std::string& bereichFormat,
                                                     std::int32_t mode) const {
  const bool bereich = mode != kDatum;
  const std::string& key =
      bereich ? FehlerKeys::datumBereichFormatFalsch : FehlerKeys::datumFormatFalsch;
  Platzhalter platzhalter{{"<dateFormat>", anzeigeFormat}};
  if (bereich) {
    platzhalter.emplace_back("<timeIntervalFormat>", bereichFormat);
  }
  std::int32_t tag = 0;
  std::int32_t monat = 0;
  std::int32_t jahr = 0;
  if (parser.isParsable()) {
    tag = leadingNumber(parser.getTeilText(DatumParser::TAG));
    monat = leadingNumber(parser.getTeilText(DatumParser::MONAT));
    jahr = leadingNumber(parser.getTeilText(DatumParser::JAHR));
  }
  // A part without leading digits and a part of zero both arrive as 0, so "00.05.2020" is a format
  // error and not a wrong day.
  if (tag == 0 || monat == 0 || jahr == 0) {
    return reportWithPlaceholders(
        args, platzhalter, bereich ? F::DATUMBEREICH_FORMAT_FALSCH : F::DATUM_FORMAT_FALSCH, key);
  }
  const ParseFehler* fehler = &kTagNichtImMonat;
  // The year is tested first: with the additional check "31.13.1850" is reported as before 1900,
  // not for its month.
  if (zusatzPruefung_ && jahr < 1900) {
    fehler = &kVor1900;
  } else if (monat >= 13) {
    fehler = &kMonatUngueltig;
    platzhalter.emplace_back("<dateStringMonth>", intToString(monat));
  } else {
    platzhalter.emplace_back("<dateString>", parser.value);
    // The value has already failed to parse, so 29 February points to the year. 30 February takes
    // the other branch and is reported as a day outside the month.
    if (tag == 29 && monat == 2) {
      fehler = &kKeinSchaltjahr;
      platzhalter.emplace_back("<dateStringYear>", intToString(jahr));
    } else {
      platzhalter.emplace_back("<dateStringDay>", intToString(tag));
    }
  }
  // Every mode other than 2 and 0 selects the end of the range.
  const std::int32_t id = mode == kDatum ? fehler->datum : mode == 0 ? fehler->start : fehler->ende;
  return reportWithPlaceholders(args, platzhalter, id, key);
}

std::int32_t FormatDefinitionDatum::reportWithPlaceholders(FormatCheckArgs& args,
                                                           const Platzhalter& platzhalter,
                                                           std::int32_t fehlerId,
                                                           const std::string& errorKey) {
  std::string text = getFehlertext(fehlerId);
  // Names include their closing bracket, so replacing "<dateString>" leaves "<dateStringDay>"
  // untouched.
  for (const auto& [name, value] : platzhalter) {
    text = replaceAll(text, name, value);
  }
  return reportFormatError(errorKey, text, args);
}

// The returned reference is to a member and lives as long as the format. Minimum and maximum are
// one value, as a pattern has one length. The range format overwrites these members in its
// constructor and needs no override.
const boost::any& FormatDefinitionDatum::getWert(const std::string& key) const {
  if (key == MetaFeldKeys::KEY_MinLaenge || key == MetaFeldKeys::KEY_MaxLaenge) {
    return laengeValue_;
  }
  if (key == MetaFeldKeys::KEY_Feldtyp) {
    return feldtypValue_;
  }
  if (key == MetaFeldKeys::KEY_Format) {
    return formatValue_;
  }
  return emptyWert();
}

std::string FormatDefinitionDatum::getLeerwert(
    const IMetaDataValidierung* /*metadata*/,
    const DarstellungsInformation* /*information*/) const {
  return std::string();
}

// Passes the field's own pattern, not the normalized one that check parses with.
std::string FormatDefinitionDatum::convert(const std::string& value,
                                           const DarstellungsOptionen* options, bool toDisplay,
                                           const IDefdatenSteuernummer* /*definitions*/) const {
  if (value.empty() || options == nullptr) {
    return value;
  }
  return toDisplay ? options->convertDatumToDisplay(value, muster_, isTeilbekannt())
                   : options->convertDatumToIntern(value, muster_, isTeilbekannt());
}

std::int32_t FormatDefinitionDatum::compare(const std::string& a, const std::string& b) const {
  return compareTeilbekannt(muster_, a, b);
}

std::int32_t FormatDefinitionDatum::compareTeilbekannt(const std::string& pattern,
                                                       const std::string& a, const std::string& b) {
  // A value its pattern cannot read orders as 1 January 1970, where lenient reading puts it.
  static const boost::posix_time::ptime kEpoch(boost::gregorian::date(1970, 1, 1));
  // A not-a-date-time is neither less nor greater than any date, so without the substitute it
  // would compare equal to all of them and break the ordering needed for sorting. prepare is not
  // called here, so neither display options nor a base year play a part.
  auto ordering = [&pattern](const std::string& text) {
    const boost::posix_time::ptime time = DatumParser(text, pattern).toComparablePtime();
    return time.is_not_a_date_time() ? kEpoch : time;
  };
  const boost::posix_time::ptime left = ordering(a);
  const boost::posix_time::ptime right = ordering(b);
  return left < right ? -1 : right < left ? 1 : 0;
}

}  // namespace kalvorrules_54_0
