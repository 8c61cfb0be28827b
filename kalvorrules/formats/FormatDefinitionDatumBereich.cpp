/*
 * Checks, converts and orders two dates joined by a separator, building on the single-date format.
 * check looks for the separator, makes one parser for each date, parses start and end, compares
 * them and then applies the lower date limit, stopping at the first error. Errors in a single date
 * go through the inherited reportParseError, the others straight to reportWithPlaceholders.
 */
#include "kalvorrules/formats/FormatDefinitionDatumBereich.h"

#include <stdexcept>
#include <vector>

#include "kalvorrules/base/DarstellungsOptionen.h"
#include "kalvorrules/base/DatumBereichSplit.h"
#include "kalvorrules/base/IFormaleFehlerConstants.h"
#include "kalvorrules/base/StringHelpers.h"
#include "kalvorrules/formats/FehlerKeys.h"

namespace kalvorrules_54_0 {

namespace {

using F = IFormaleFehlerConstants;

// Partial knowledge 0 makes isTeilbekannt false, so a range has no open parts.
FormatDatumDef baseDef(const FormatDatumBereichDef& def) {
  return FormatDatumDef{def.pattern, def.ZusatzPruefung, 0};
}

}  // namespace

// The base constructor first fills the values for a single date; the body then replaces them for
// the whole range. With "dd.MM.yyyy" and "-" the format is "TT.MM.JJJJ-TT.MM.JJJJ" and the length
// 21. The replacements must keep the held types, since getWert hands them out unchanged.
FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const FormatDatumBereichDef& def)
    : FormatDefinitionDatum(baseDef(def)),
      trenner_(def.separator),
      jahreswechsel_(def.Jahreswechsel) {
  const std::string bereich = muster_ + trenner_ + muster_;
  feldtypValue_ = std::string("DatumBereich");
  formatValue_ = replaceAll(replaceAll(bereich, "d", "T"), "y", "J");
  laengeValue_ = static_cast<std::int32_t>(bereich.size());
}

std::int32_t FormatDefinitionDatumBereich::check(FormatCheckArgs& args,
                                                 const IMetaDataValidierung* metadata) const {
  const DarstellungsOptionen* options = args.options;
  const std::string muster = options != nullptr ? options->normalizeDatumFormat(muster_) : muster_;
  const std::string trenner =
      options != nullptr ? options->getDatumBereichTrenner(trenner_) : trenner_;
  const std::string bereichFormat = getAnzeigeFormat(muster + trenner + muster);
  const std::string anzeigeFormat = getAnzeigeFormat(muster);
  const Platzhalter platzhalter{{"<timeIntervalFormat>", bereichFormat}};

  // A missing separator and an empty half share the error id but have different keys, so callers
  // can tell them apart.
  if (args.value.find(trenner) == std::string::npos) {
    return reportWithPlaceholders(args, platzhalter, F::DATUMBEREICH_FORMAT_FALSCH,
                                  FehlerKeys::datumBereichTrennerFehlt);
  }
  const auto [start, end] = splitAtTrenner(args.value, trenner);
  if (start.empty() || end.empty()) {
    return reportWithPlaceholders(args, platzhalter, F::DATUMBEREICH_FORMAT_FALSCH,
                                  FehlerKeys::datumBereichFormatFalsch);
  }
  std::vector<DatumParser> parsers;
  // Index 0 is the start and index 1 the end. Metadata is first needed here, so a value rejected
  // above is reported even without it.
  splitDatumBereich(args.value, trenner, muster,
                    options != nullptr && options->usesDatumOptionen(muster_), basisjahr(metadata),
                    jahreswechsel_, parsers);
  boost::posix_time::ptime beginn;
  boost::posix_time::ptime ende;
  // Separate try blocks let the mode name the date that failed; if both are wrong, only the start
  // is reported.
  try {
    beginn = parsers[0].parse();
  } catch (const std::runtime_error&) {
    return reportParseError(parsers[0], anzeigeFormat, args, bereichFormat, 0);
  }
  try {
    ende = parsers[1].parse();
  } catch (const std::runtime_error&) {
    return reportParseError(parsers[1], anzeigeFormat, args, bereichFormat, 1);
  }
  // Equal dates pass, so a range may be a single day.
  if (ende < beginn) {
    return reportWithPlaceholders(args, platzhalter, F::DATUMBEREICH_ENDE_VOR_ANFANG,
                                  FehlerKeys::datumBereichNichtGueltig);
  }
  // The end is not before the start, so testing the start is enough.
  if (zusatzPruefung_) {
    return beginn.date().year() < 1900
               ? reportWithPlaceholders(args, platzhalter, F::DATUMBEREICH_VOR_1900,
                                        FehlerKeys::datumBereichDatumFalsch)
               : 0;
  }
  return isVor1583(beginn) ? reportWithPlaceholders(args, platzhalter, F::DATUMBEREICH_VOR_1583,
                                                    FehlerKeys::datumBereichDatumFalsch)
                           : 0;
}

std::string FormatDefinitionDatumBereich::convert(
    const std::string& value, const DarstellungsOptionen* options, bool toDisplay,
    const IDefdatenSteuernummer* /*definitions*/) const {
  if (value.empty() || options == nullptr) {
    return value;
  }
  return toDisplay ? options->convertDatumBereichToDisplay(value, muster_, trenner_, jahreswechsel_)
                   : options->convertDatumBereichToIntern(value, muster_, trenner_, jahreswechsel_);
}

// Ranges with the same start but different ends give 0, so 0 does not mean that the values are
// equal.
std::int32_t FormatDefinitionDatumBereich::compare(const std::string& a,
                                                   const std::string& b) const {
  return compareTeilbekannt(muster_, splitAtTrenner(a, trenner_).first,
                            splitAtTrenner(b, trenner_).first);
}

}  // namespace kalvorrules_54_0
