/*
 * Turns stored field values into printed text by working on strings. Each format() reads the field
 * from the context, and the printed text is its return value, while the Kennzahl value goes out
 * through an optional pointer. The two can differ, for instance a date with dots against its bare
 * digits. The yes and no wording and the switch for display texts come from the state's global and
 * local variables. Values too short for their date format, or whose conversion fails, are printed
 * as stored.
 */
#include "comp/vopaixu2/print/Formatters.h"

#include <array>
#include <string_view>

#include "comp/vopaixu2/frame/Logger.h"
#include "util/DecimalText.h"
#include "util/EmailDomain.h"
#include "util/PermittedChars.h"
#include "util/StringUtil.h"
#include "util/Utf8.h"

namespace vopa::print2::businesslogic::formatter {

namespace {

constexpr std::string_view kPlaceholder = "${wert}";

void setKennzahlWert(std::string* kennzahlWert, const std::string& text) {
  if (kennzahlWert != nullptr) *kennzahlWert = text;
}

// A text variable of the scope; "" when the state has no such store or the store no such text.
std::string scopeText(const FormatState* state, std::int32_t scope, const std::string& name) {
  std::string text;
  if (state == nullptr) return text;
  if (const FormatStateVariablesPtr variables = state->getVariablesOfScope(scope)) {
    variables->getStringVariable(name, text);
  }
  return text;
}

// Only the presence counts; the variable's value is not read, so even "false" switches an option
// on.
bool localDefines(const FormatState* state, const std::string& name) {
  if (state == nullptr) return false;
  const FormatStateVariablesPtr variables = state->getVariablesOfScope(kScopeLocal);
  return variables && variables->hasVariable(name);
}

// `count` characters from character `from` on; fewer where the text ends.
std::string chars(const std::string& text, std::size_t from, std::size_t count) {
  return util::leftChars(util::dropLeftChars(text, from), count);
}

// The configured text with every placeholder replaced by the value; the value for an empty text.
std::string fillIn(const std::string& configured, const std::string& value) {
  // A configured text without the placeholder is printed alone: "Ja" stays "Ja" whatever the
  // value, while "Ja (${wert})" with "1" gives "Ja (1)".
  return configured.empty() ? value : util::replaceAll(configured, kPlaceholder, value);
}

// The cents comma of a value without one: the last two digits become the decimals. A leading
// minus stays in front of the number ("-5" gives "-0,05").
std::string insertCentsComma(const std::string& value) {
  if (value.find(',') != std::string::npos) return value;
  const bool negative = !value.empty() && value.front() == '-';
  const std::string digits = negative ? value.substr(1) : value;
  std::string withComma;
  // The length without the minus decides how many zeros are supplied: "" gives "0,00", "7" gives
  // "0,07" and "12345" gives "123,45".
  switch (util::charCount(digits)) {
    case 0:
      withComma = "0,00";
      break;
    case 1:
      withComma = "0,0" + digits;
      break;
    case 2:
      withComma = "0," + digits;
      break;
    default:
      withComma = util::dropRightChars(digits, 2) + "," + util::rightChars(digits, 2);
  }
  return negative ? "-" + withComma : withComma;
}

// "123456" gives "12/34/56": hectare, are and square metre, padded to at least "0/00/00".
std::string formatArea(const std::string& value) {
  // Five digits guarantee one in front of the last four: "7" becomes "00007" and then "0/00/07".
  const std::string padded = util::padLeft(value, 5, '0');
  const std::string lastFour = util::rightChars(padded, 4);
  return util::dropRightChars(padded, 4) + "/" + util::leftChars(lastFour, 2) + "/" +
         util::rightChars(lastFour, 2);
}

// Whether the range field is one whose Kennzahl value is the part within the assessment year.
bool isYearRangeField(const std::string& kennung) {
  static constexpr std::array<std::string_view, 3> kSuffixes = {"/0500703", "/0501903", "/0503903"};
  for (const std::string_view suffix : kSuffixes) {
    if (util::endsWith(kennung, suffix)) return true;
  }
  return false;
}

// The Kennzahl value of a range "TT.MM.JJJJ-TT.MM.JJJJ": start and end day-month within the
// assessment year, "keinWert" when the range lies wholly before or after it.
std::string yearRangeKennzahl(const std::string& digits, const std::string& year) {
  // digits reads "TTMMJJJJTTMMJJJJ", hence the cuts at 0, 4, 8 and 12. The caller ensures sixteen
  // digits; with too few, substr would throw. Years compare as text, which gives the right order
  // for four digits each. An empty year sorts before both, so the result is then "keinWert".
  std::string start = digits.substr(0, 4);
  const std::string startYear = digits.substr(4, 4);
  std::string end = digits.substr(8, 4);
  const std::string endYear = digits.substr(12, 4);
  if ((startYear < year && endYear < year) || (startYear > year && endYear > year)) {
    return "keinWert";
  }
  // Only the end that leaves the year is moved to its border: 15.11.2019-20.02.2020 gives
  // "01012002" for 2020.
  if (startYear < year) start = "0101";
  if (endYear > year) end = "3112";
  return start + end;
}

std::string formatEmail(const std::string& address, const std::string& kennung) {
  std::string decoded;
  if (!util::decodeEmailDomain(address, decoded)) {
    ixu2::writeLog(4, "VordefiniertFormatter: Dekodierung von E-Mail-Addresse \"" + address +
                          "\" in Feld " + kennung + " fehlgeschlagen.");
    return address;
  }
  if (!util::isZulZeich(decoded, true)) {
    ixu2::writeLog(
        3, "VordefiniertFormatter: Die E-Mail-Addresse \"" + address + "\" in Feld " + kennung +
               " wird nicht dekodiert gedruckt, weil die dekodierte Zeichenfolge Zeichen "
               "ausserhalb von VDM-ZulZeich beinhaltet.");
    return address;
  }
  return decoded;
}

}  // namespace

std::string DefaultFormatter::format(const FieldContext& context, std::string* kennzahlWert) const {
  const std::string& value = context.dataField->getWert();
  setKennzahlWert(kennzahlWert, value);
  return value;
}

std::string ZahlFormatter::format(const FieldContext& context, std::string* kennzahlWert) const {
  const DataField& field = *context.dataField;
  const std::string& numberFormat = field.getZahlformat();
  if (numberFormat == "JJJJ") return field.getWert();
  std::string printed;
  if (numberFormat == "ha/a/m") {
    printed = formatArea(field.getWert());
  } else {
    // The order matters. Dots become commas first, because insertCentsComma leaves a value with a
    // comma alone: "12.50" and "1250" both give "12,50". Thousands dots come last, or they would
    // be turned into commas too: "1234567" with two decimal places ends as "12.345,67".
    printed = util::replaceAll(field.getWert(), ".", ",");
    if (field.getNachkommastellen() == 2) printed = insertCentsComma(printed);
    printed = util::groupThousands(printed);
  }
  setKennzahlWert(kennzahlWert, printed);
  return printed;
}

// The value is not tested: the yes texts are used for whatever the field holds.
std::string JaFormatter::format(const FieldContext& context, std::string* kennzahlWert) const {
  const std::string& value = context.dataField->getWert();
  setKennzahlWert(
      kennzahlWert,
      fillIn(scopeText(context.formatState, kScopeGlobal, "k_true_kennzahltext"), value));
  return fillIn(scopeText(context.formatState, kScopeGlobal, "k_true_drucktext"), value);
}

std::string JaNeinFormatter::format(const FieldContext& context, std::string* kennzahlWert) const {
  const FormatState* state = context.formatState;
  const std::string& value = context.dataField->getWert();
  std::string trueText = scopeText(state, kScopeGlobal, "k_true_drucktext");
  std::string falseText = scopeText(state, kScopeGlobal, "k_false_drucktext");
  if (value == "true" || value == "false") {
    // The fixed words replace only the printed texts; the Kennzahl texts stay the configured ones,
    // and "jaWert" still decides between yes and no.
    trueText = "Ja";
    falseText = "Nein";
  }
  // A missing "jaWert" reads as "", so a non-empty value then counts as no.
  const bool yes = value == scopeText(state, kScopeLocal, "jaWert");
  const char* kennzahlName = yes ? "k_true_kennzahltext" : "k_false_kennzahltext";
  setKennzahlWert(kennzahlWert, fillIn(scopeText(state, kScopeGlobal, kennzahlName), value));
  return fillIn(yes ? trueText : falseText, value);
}

std::string DatumFormatter::format(const FieldContext& context, std::string* kennzahlWert) const {
  const std::string& value = context.dataField->getWert();
  const std::string& dateFormat = context.dataField->getDatumsformat();
  std::string printed = value;
  // Stays empty for "TTMM" and "JJJJMMTT"; the caller's string is then overwritten with "".
  std::string kennzahl;
  if (dateFormat == "MM") {
    // For 2020, "05" gives "05.2020" as printed text and as Kennzahl value.
    printed = value + "." + context.veranlagungszeitraum;
    kennzahl = printed;
  } else if (dateFormat == "TTMM") {
    // Values too short for their format print as stored rather than ending the print.
    if (util::charCount(value) >= 2) printed = chars(value, 0, 2) + "." + chars(value, 2, 2) + ".";
  } else if (dateFormat == "TT.MM.") {
    // The stored value brings its own final dot: "31.12." prints as "31.12.2020" and has the
    // Kennzahl value "3112".
    printed = value + context.veranlagungszeitraum;
    kennzahl = util::keepDigits(value);
  } else if (dateFormat == "JJJJMMTT") {
    // Reorders year, month and day: "20201231" prints as "31.12.2020".
    if (util::charCount(value) >= 8) {
      printed = chars(value, 6, 2) + "." + chars(value, 4, 2) + "." + chars(value, 0, 4);
    }
  } else {
    kennzahl = util::keepDigits(value);
  }
  setKennzahlWert(kennzahlWert, kennzahl);
  return printed;
}

std::string DatumBereichFormatter::format(const FieldContext& context,
                                          std::string* kennzahlWert) const {
  const std::string& value = context.dataField->getWert();
  if (kennzahlWert != nullptr) {
    // Two dates of ten characters and a hyphen make the 21 tested below. When one of the
    // conditions fails, the Kennzahl value is the digits of the whole value, years included.
    const std::string digits = util::keepDigits(value);
    // A 21-character text without the sixteen digits of two dates is no range to cut up.
    if (util::charCount(value) == 21 && digits.size() >= 16 &&
        isYearRangeField(context.dataField->getKennung())) {
      *kennzahlWert = yearRangeKennzahl(digits, context.veranlagungszeitraum);
    } else {
      *kennzahlWert = digits;
    }
  }
  return value;
}

std::string VordefiniertFormatter::format(const FieldContext& context,
                                          std::string* kennzahlWert) const {
  const DataField& field = *context.dataField;
  const std::string& value = field.getWert();
  const std::string& type = field.getVordefinierterTyp();
  const plugin2::iface::IPrintParameters* parameters =
      context.printDaten != nullptr ? context.printDaten->getPrintParameters() : nullptr;
  // Both results start as the stored value, so a type without a branch below, such as "IBAN",
  // passes through unchanged. The tax number, file number and e-mail conversions change only the
  // printed text; the Kennzahl value keeps the stored form.
  std::string kennzahl = value;
  std::string printed = value;
  if (type.empty()) {
    ixu2::writeLog(4,
                   "Illegales Feldformat f\xC3\xBCr VordefiniertFormatter: " + field.getKennung());
    kennzahl.clear();
  } else if (type == "DATUM_MMJJ" || type == "DATUM_TTMMJJ") {
    kennzahl = util::keepDigits(value);
  } else if (type == "Steuernummer") {
    std::string display;
    // Zero means success. Without print parameters, or with another result, the stored number is
    // printed and nothing is logged.
    if (parameters != nullptr && parameters->convertSteuernummer(value, display) == 0) {
      printed = display;
    }
  } else if (type == "EinheitswertAktenzeichen") {
    std::string display;
    if (parameters != nullptr && parameters->convertToBescheidEWAz(value, display) == 0) {
      printed = display;
    } else {
      ixu2::writeLog(4, "VordefiniertFormatter: convertToBescheidEWAz fehlgeschlagen bei Feld " +
                            field.getKennung());
    }
  } else if (type == "EMail") {
    printed = formatEmail(value, field.getKennung());
  }
  setKennzahlWert(kennzahlWert, kennzahl);
  return printed;
}

std::string EnumerationFormatter::format(const FieldContext& context,
                                         std::string* kennzahlWert) const {
  const DataField& field = *context.dataField;
  setKennzahlWert(kennzahlWert, field.getWert());
  // The display text needs both the print data to look it up and the local switch; if either is
  // absent, the stored value is printed. The Kennzahl value, set above, is the stored one in both
  // cases.
  if (context.printDaten != nullptr &&
      localDefines(context.formatState, "oberflaechenwertDrucken")) {
    return context.printDaten->getOberflaechenwert(field.getKennung(), field.getWert());
  }
  return field.getWert();
}

}  // namespace vopa::print2::businesslogic::formatter
