#include "kalvorrules/formats/FormatDefinitionZahl.h"

#include <algorithm>

#include "kalvorrules/base/DarstellungsOptionen.h"
#include "kalvorrules/base/IMetaDataValidierung.h"
#include "kalvorrules/base/MetaKeys.h"
#include "kalvorrules/base/Regex.h"
#include "kalvorrules/base/StringHelpers.h"
#include "kalvorrules/formats/DefaultFehlerLookup.h"
#include "kalvorrules/formats/FehlerKeys.h"
#include "kalvorrules/formats/FormatReport.h"
#include "kalvorrules/base/RegexCache.h"

namespace kalvorrules_54_0 {

// The findings in check order of their first test; the numbers are fixed kinds of finding.
enum class FormatDefinitionZahl::Finding {
  kUngueltigeZeichen = 1,
  kZuLang = 2,
  kMitVorzeichen = 3,
  kMitPlus = 4,
  kIstNull = 5,
  kFuehrendeNullen = 6,
  kHatDezimalTrenner = 7,
  kOhneDezimalTrenner = 8,
  kZuvieleVorkommastellen = 9,
  kFalscheNachkommastellen = 10,
  kNullMitVorzeichen = 11,
  kZuKurz = 12,
  kZuKlein = 13,
  kZuGross = 14,
};

namespace {

using Keys = MetaFeldKeys;

// Digits of a value without sign and separator.
constexpr std::size_t kMaxStellen = 15;

bool matches(const std::string& pattern, const std::string& text) {
  return RegexMatcher(text, getCachedRegex(pattern)).matches();
}

// The parts of a text of the form sign? digit+ (separator digit*)?, as the patterns of a number
// see it; none for any other text.
struct NumberShape {
  char sign = 0;
  std::size_t integerDigits = 0;
  bool hasSeparator = false;
  std::size_t decimalDigits = 0;
  bool allZero = true;
};

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<NumberShape> scanNumber(const std::string& text, char separator) {
  NumberShape shape;
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) shape.sign = text[pos++];
  for (; pos < text.size() && isAsciiDigit(text[pos]); ++pos, ++shape.integerDigits) {
    if (text[pos] != '0') shape.allZero = false;
  }
  if (shape.integerDigits == 0) return std::nullopt;
  if (pos < text.size() && text[pos] == separator) {
    shape.hasSeparator = true;
    for (++pos; pos < text.size() && isAsciiDigit(text[pos]); ++pos, ++shape.decimalDigits) {
      if (text[pos] != '0') shape.allZero = false;
    }
  }
  if (pos != text.size()) return std::nullopt;
  return shape;
}

// "[+-]?[0-9]+(<separator>[0-9]+)?" with that sign.
bool isWholeOrDecimal(const std::optional<NumberShape>& shape, bool plus) {
  if (!shape || (shape->sign == '+') != plus) return false;
  return !shape->hasSeparator || shape->decimalDigits > 0;
}

// "[-]?[0-9]+<separator>[0-9]{min,max}", the separator optional when min is 0.
bool hasDecimals(const NumberShape& shape, std::size_t min, std::size_t max) {
  if (shape.sign == '+') return false;
  if (!shape.hasSeparator) return min == 0;
  return shape.decimalDigits >= min && shape.decimalDigits <= max;
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::optional<RationalNumber> parseLimit(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return parseRationalNumber(text);
}

}  // namespace

FormatDefinitionZahl::FormatDefinitionZahl(const FormatZahlDef& def)
    : numberOfDigitsBeforeDecimalPoint_(def.numberOfDigitsBeforeDecimalPoint),
      numberOfDecimalPlaces_(def.numberOfDecimalPlaces),
      decimalPlacesValue_(def.numberOfDecimalPlaces == -1 ? 0 : def.numberOfDecimalPlaces),
      maxNumberOfDecimalPlaces_(def.maxNumberOfDecimalPlaces),
      minLength_(def.minLength),
      minLaengeValue_(def.minLaenge),
      maxLength_(def.maxLength),
      maxLaengeValue_(def.maxLaenge),
      leadingZerosAllowed_(def.leadingZerosAllowed),
      zeroAllowed_(def.zeroAllowed),
      negativeSignAllowed_(def.negativeSignAllowed),
      kind_(def.isMoneyAmount ? 0 : 1),
      minimum_(parseLimit(def.minValue)),
      maximum_(parseLimit(def.maxValue)),
      minValueText_(def.minValue),
      maxValueText_(def.maxValue) {
  feldtypValue_ = std::string(kind_ == 1                    ? "Zahl"
                              : numberOfDecimalPlaces_ != 0 ? "GeldBetragMitCent"
                                                            : "GeldBetragOhneCent");
  std::int32_t& d = numberOfDecimalPlaces_;
  const std::int32_t m = maxNumberOfDecimalPlaces_;
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string s = dezimalTrennerRegex(static_cast<std::int32_t>(i));
    if (d > 0 && (m == d || m == -1)) {
      fixedDecimalsPattern_[i] = "[-]?[0-9]+" + s + "[0-9]{" + intToString(d) + "}";
      zeros_ = std::string(static_cast<std::size_t>(d), '0');
    }
    if (m > 0 && (d == 0 || d == -1)) {
      d = 0;
      optionalDecimalsPattern_[i] = "[-]?[0-9]+(" + s + "[0-9]{0," + intToString(m) + "})?";
    }
    if (m > 0 && d > 0) {
      decimalRangePattern_[i] =
          "[-]?[0-9]+" + s + "[0-9]{" + intToString(d) + "," + intToString(m) + "}";
    }
  }
  if (numberOfDigitsBeforeDecimalPoint_ > 0) {
    integerPartPattern_ = "[-]?[0-9]{1," + intToString(numberOfDigitsBeforeDecimalPoint_) + "}";
  }
}

std::int32_t FormatDefinitionZahl::fehlerId(Finding finding) const {
  const std::int32_t neg = negativeSignAllowed_ ? 1 : 0;
  const std::int32_t d = numberOfDecimalPlaces_;
  const std::int32_t m = maxNumberOfDecimalPlaces_;
  const Feldart art = kind_ == 1 ? Feldart::kZahl
                      : d == 2   ? Feldart::kBetragMitCent
                                 : Feldart::kBetragOhneCent;
  const auto pick = [art](std::int32_t zahl, std::int32_t mitCent, std::int32_t ohneCent) {
    return art == Feldart::kZahl ? zahl : art == Feldart::kBetragMitCent ? mitCent : ohneCent;
  };
  // The text that describes the allowed shape of a plain number.
  const std::int32_t shape = (d == 0 && (m == 0 || m == -1))  ? 1
                             : (m > 0 && m != d)              ? 4
                             : (d > 0 && (m == d || m == -1)) ? 2 + neg
                                                              : 5;
  switch (finding) {
    case Finding::kMitPlus:
      return pick(7 + neg, 36 + neg, 24 + neg);
    case Finding::kUngueltigeZeichen:
    case Finding::kOhneDezimalTrenner:
    case Finding::kFalscheNachkommastellen:
      return pick(shape, 34 + neg, 22 + neg);
    case Finding::kNullMitVorzeichen:
      return pick(10, 38, 26);
    case Finding::kIstNull:
      return 15 + neg;
    case Finding::kMitVorzeichen:
      return pick(7, 36, 24);
    case Finding::kHatDezimalTrenner:
      return pick(9, 34, 22 + neg);
    case Finding::kZuvieleVorkommastellen:
      return pick((d == 0 && m < 1) ? 13 + neg : 11 + neg, 39 + neg, 27 + neg);
    case Finding::kFuehrendeNullen:
      return pick(17, 41, 29);
    case Finding::kZuKurz:
      return pick(18, 42, 30);
    case Finding::kZuLang:
      return pick(19, 43, 31);
    case Finding::kZuKlein:
      return pick(20, 44, 32);
    case Finding::kZuGross:
      return pick(21, 45, 33);
  }
  return 0;
}

std::string FormatDefinitionZahl::message(Finding finding, char separator,
                                          const FormatCheckArgs& args) const {
  const std::string sep(1, separator);
  const auto limit = [&](const std::string& text) {
    return separator == '.' ? text : replaceChar(text, '.', separator);
  };
  std::string text = getFehlertext(fehlerId(finding));
  text = replaceAll(text, "<decimalSeparator>", sep);
  text = replaceAll(text, "<decimalSeparatorInvalid>", separator == '.' ? "Kommata" : "Punkte");
  text = replaceAll(text, "<zeros>", zeros_);
  text = replaceAll(text, "<numberOfDecimalPlaces>", intToString(numberOfDecimalPlaces_));
  text = replaceAll(text, "<maxNumberOfDecimalPlaces>", intToString(maxNumberOfDecimalPlaces_));
  text = replaceAll(text, "<numberOfDigitsBeforeDecimalPoint>",
                    intToString(numberOfDigitsBeforeDecimalPoint_));
  text = replaceAll(text, "<minLength>", intToString(minLength_));
  text = replaceAll(text, "<maxLength>", intToString(maxLength_));
  text = replaceAll(text, "<minValue>", limit(minValueText_));
  text = replaceAll(text, "<maxValue>", limit(maxValueText_));
  return replaceFieldName(text, args.data, args.identifier);
}

std::int32_t FormatDefinitionZahl::report(Finding finding, char separator,
                                          const FormatCheckArgs& args) const {
  const std::string& key = [finding]() -> const std::string& {
    switch (finding) {
      case Finding::kUngueltigeZeichen:
        return FehlerKeys::zahlHatUngueltigeZeichen;
      case Finding::kZuLang:
        return FehlerKeys::zahlZuLang;
      case Finding::kMitVorzeichen:
        return FehlerKeys::zahlMitVorzeichen;
      case Finding::kMitPlus:
        return FehlerKeys::zahlMitPlus;
      case Finding::kIstNull:
        return FehlerKeys::zahlIstNull;
      case Finding::kFuehrendeNullen:
        return FehlerKeys::zahlHatFuehrendeNullen;
      case Finding::kHatDezimalTrenner:
        return FehlerKeys::zahlHatDezimalTrenner;
      case Finding::kOhneDezimalTrenner:
        return FehlerKeys::zahlOhneDezimalTrenner;
      case Finding::kZuvieleVorkommastellen:
        return FehlerKeys::zahlZuvieleVorkommastellen;
      case Finding::kFalscheNachkommastellen:
        return FehlerKeys::zahlFalscheAnzahlNachkommastellen;
      case Finding::kNullMitVorzeichen:
        return FehlerKeys::zahlNullEnthaeltVorzeichen;
      case Finding::kZuKurz:
        return FehlerKeys::zahlZuKurz;
      case Finding::kZuKlein:
        return FehlerKeys::zahlZuKlein;
      case Finding::kZuGross:
        break;
    }
    return FehlerKeys::zahlZuGross;
  }();
  const std::string text = message(finding, separator, args);
  // The plus text is complete already, field name included.
  if (finding == Finding::kMitPlus) {
    return addFormatError(args.sink, key, args.identifier, text, args.suppressReport);
  }
  return reportFormatError(key, text, args);
}

std::int32_t FormatDefinitionZahl::check(FormatCheckArgs& args,
                                         const IMetaDataValidierung* /*metadata*/) const {
  const char sep = args.options->getDezimalTrenner();
  const std::string sepText(1, sep);
  const std::size_t i = args.options->isDezimalKomma() ? 1 : 0;
  const std::string& value = args.value;
  const std::int32_t d = numberOfDecimalPlaces_;
  const std::int32_t m = maxNumberOfDecimalPlaces_;

  // The shapes the patterns of the format describe, read in one pass.
  const std::optional<NumberShape> shape = scanNumber(value, i == 1 ? ',' : '.');
  if (isWholeOrDecimal(shape, true)) return report(Finding::kMitPlus, sep, args);
  if (!isWholeOrDecimal(shape, false)) return report(Finding::kUngueltigeZeichen, sep, args);
  const auto marks = static_cast<std::size_t>(std::count(value.begin(), value.end(), '-') +
                                              std::count(value.begin(), value.end(), sep));
  if (value.size() - marks > kMaxStellen) {
    return reportFormatError(
        FehlerKeys::stelligkeitZuLang,
        replaceAll(getFehlertext(IFormaleFehlerConstants::ZAHL_STELLIGKEIT_ZU_LANG), "<maxLength>",
                   intToString(kMaxStellen)),
        args);
  }
  const bool zero = shape->allZero;
  const bool negative = shape->sign == '-';
  if (zero && zeroAllowed_ && negativeSignAllowed_ && negative) {
    return report(Finding::kNullMitVorzeichen, sep, args);
  }
  if (!negativeSignAllowed_ && negative) {
    return report(zero && !zeroAllowed_ && kind_ == 0 ? Finding::kIstNull : Finding::kMitVorzeichen,
                  sep, args);
  }
  const bool hasSeparator = contains(value, sepText);
  if (d == 0 && m <= 0 && hasSeparator) return report(Finding::kHatDezimalTrenner, sep, args);
  if (d > 0 && !hasSeparator) return report(Finding::kOhneDezimalTrenner, sep, args);
  const auto places = static_cast<std::size_t>(std::max(d, 0));
  if (d > 0 && m == -1 && !hasDecimals(*shape, places, places)) {
    return report(Finding::kFalscheNachkommastellen, sep, args);
  }
  if (m > 0) {
    // Ranges the constructor gave no usable pattern for stay with the regex engine.
    const bool decimalsFit =
        d >= 0 && d <= m
            ? hasDecimals(*shape, places, static_cast<std::size_t>(m))
            : matches(d == 0 ? optionalDecimalsPattern_[i] : decimalRangePattern_[i], value);
    if (!decimalsFit) return report(Finding::kFalscheNachkommastellen, sep, args);
  }
  if (numberOfDigitsBeforeDecimalPoint_ >= 0 &&
      shape->integerDigits > static_cast<std::size_t>(numberOfDigitsBeforeDecimalPoint_)) {
    return report(Finding::kZuvieleVorkommastellen, sep, args);
  }
  if (zero && !zeroAllowed_) return report(Finding::kIstNull, sep, args);
  if (!leadingZerosAllowed_) {
    const std::size_t t = (!value.empty() && (value[0] == '+' || value[0] == '-')) ? 1 : 0;
    if (value.size() > t + 1 && value[t] == '0' && value[t + 1] != sep) {
      return report(Finding::kFuehrendeNullen, sep, args);
    }
  }
  const auto length = static_cast<std::int64_t>(value.size());
  if (minLength_ != -1 && length < minLength_) return report(Finding::kZuKurz, sep, args);
  if (maxLength_ != -1 && length > maxLength_) return report(Finding::kZuLang, sep, args);
  const bool hasMinimum = !minValueText_.empty() && minimum_;
  const bool hasMaximum = !maxValueText_.empty() && maximum_;
  if (!hasMinimum && !hasMaximum) return 0;
  const RationalNumber x = parseRationalNumber(value);
  if (hasMinimum && kalvorrules_54_0::compare(x, *minimum_) < 0) {
    return report(Finding::kZuKlein, sep, args);
  }
  if (hasMaximum && kalvorrules_54_0::compare(x, *maximum_) > 0) {
    return report(Finding::kZuGross, sep, args);
  }
  return 0;
}

const boost::any& FormatDefinitionZahl::getWert(const std::string& key) const {
  if (key == Keys::KEY_MinLaenge) return minLaengeValue_;
  if (key == Keys::KEY_MaxLaenge) return maxLaengeValue_;
  if (key == Keys::KEY_Feldtyp) return feldtypValue_;
  if (key == Keys::KEY_Nachkommastellen) return decimalPlacesValue_;
  return emptyWert();
}

std::string FormatDefinitionZahl::getLeerwert(const IMetaDataValidierung* metadata,
                                              const DarstellungsInformation* information) const {
  if (zeros_.empty()) return "0";
  const DarstellungsOptionen options(metadata->getDezimalTrenner(), information,
                                     metadata->getBasisjahr());
  return "0" + std::string(1, options.getDezimalTrenner()) + zeros_;
}

std::string FormatDefinitionZahl::convert(const std::string& value,
                                          const DarstellungsOptionen* options, bool toDisplay,
                                          const IDefdatenSteuernummer* /*definitions*/) const {
  if (value.empty() || !options->hasDezimalTrenner()) return value;
  const char intern = options->getStandardDezimalTrenner();
  const char display = options->getDezimalTrenner();
  return toDisplay ? replaceChar(value, intern, display) : replaceChar(value, display, intern);
}

std::int32_t FormatDefinitionZahl::compare(const std::string& a, const std::string& b) const {
  const RationalNumber x = parseRationalNumber(a);
  const RationalNumber y = parseRationalNumber(b);
  return kalvorrules_54_0::compare(x, y);
}

}  // namespace kalvorrules_54_0
