/*
 * Runs each field formatter through one parameterized test: a row describes a data field and its
 * surroundings, and the formatter found by the field's format name must give the printed text, the
 * Kennzahl value and the log lines of the row. The suites differ only in their rows, grouped by
 * numbers, dates, yes/no texts, predefined types and plain values. Conversions of tax numbers and
 * file numbers go to a fake that reaches the formatter through the print data, so a row must ask
 * for print data to see them. Small builders fill the fields that the rows of a group have in
 * common.
 */
#include "comp/vopaixu2/print/Formatters.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "comp/vopaixu2/print/FormatterRegistry.h"
#include "tests/comp/vopaixu2/print/PrintTestSupport.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"

namespace vopa::print2::businesslogic::formatter {
namespace {

using print2::testing::makeField;
using print2::testing::PrintFixture;
using print2::testing::setTexts;

// Converts one known tax number and one known Einheitswert file number; fails for the rest.
class FakePrintParameters final : public plugin2::iface::IPrintParameters {
 public:
  // A non-zero return means failure and leaves the output alone; the formatter then has to fall
  // back to the stored value, as the row with "99" expects.
  int convertSteuernummer(const std::string& steuernummer, std::string& anzeige) const override {
    if (steuernummer != "2181508150") return 1;
    anzeige = "21/815/08150";
    return 0;
  }
  int lookupFinanzamt(const std::string&, std::string&, std::string&, std::string&, std::string&,
                      std::string&, bool) const override {
    return 1;
  }
  int convertToBescheidEWAz(const std::string& aktenzeichen,
                            std::string& bescheidform) const override {
    if (aktenzeichen != "2601234567890") return 1;
    bescheidform = "26 012-345-678-90";
    return 0;
  }
};

// Preset for the Kennzahl output. It tells a formatter that never writes the output from one that
// writes an empty text.
constexpr const char* kUntouched = "<untouched>";

// One row of the table. The members from veranlagungszeitraum on have defaults, so a row may end
// early; a row that needs a later member has to spell out those before it, hence the empty braces
// in many rows.
struct FormatCase {
  const char* label;
  DataFieldValues field;
  std::string printed;
  std::optional<std::string> kennzahlWert;  // none: left untouched
  std::string veranlagungszeitraum{};
  std::map<std::string, std::string> globals{};
  std::map<std::string, std::string> locals{};
  // Decides whether the context gets the print data, and with it the fake conversions and the
  // enumeration's display text.
  bool withPrintDaten = false;
  std::vector<std::string> log{};  // "level text"
};

class FormatterTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatterTest, PrintsValueAndKennzahlValueOfTheFieldsFormat) {
  const FormatCase& row = GetParam();
  PrintFixture fixture;
  setTexts(fixture.globals(), row.globals);
  setTexts(fixture.locals(), row.locals);
  FakePrintParameters parameters;
  fixture.daten.setPrintParameters(&parameters);
  // Matches the field /E/Art with the value 2 in the enumeration rows; the other rows do not use
  // it.
  fixture.daten.setDisplayText("/E/Art", "2", "Vermietung");
  const DataFieldPtr field = makeField(row.field);
  FieldContext context;
  context.dataField = field.get();
  context.formatState = &fixture.state;
  context.veranlagungszeitraum = row.veranlagungszeitraum;
  // Null is a valid state here: formatters that need the print data must then print the value as
  // stored.
  context.printDaten = row.withPrintDaten ? &fixture.daten : nullptr;
  const Formatter& formatter = *FormatterRegistry::instance().getFormatter(row.field.feldformat);

  // Set up after the registry lookup, so the lines compared below come from the first format call
  // alone.
  ixu2::testing::CapturedLog log;
  std::string kennzahlWert = kUntouched;
  EXPECT_EQ(formatter.format(context, &kennzahlWert), row.printed);
  // A row without a Kennzahl value demands that the preset text survived.
  EXPECT_EQ(kennzahlWert, row.kennzahlWert.value_or(kUntouched));
  EXPECT_EQ(log.lines(), row.log);
  // The Kennzahl output is optional: with null the printed text must be the same. The log was
  // compared before this call, so lines written a second time do not matter.
  EXPECT_EQ(formatter.format(context, nullptr), row.printed);
}

// Uses the same format name for every row; what varies is the number of decimals and the number
// format, which select between amount, area and year.
DataFieldValues number(std::string wert, std::int32_t decimals, std::string numberFormat = "") {
  return {.wert = std::move(wert),
          .feldformat = "GeldBetragMitCent",
          .zahlformat = std::move(numberFormat),
          .nachkommastellen = decimals};
}

DataFieldValues date(std::string wert, std::string dateFormat) {
  return {.wert = std::move(wert), .feldformat = "Datum", .datumsformat = std::move(dateFormat)};
}

// Takes the field's identifier too, because the Kennzahl value of a range depends on which field
// it is.
DataFieldValues range(std::string kennung, std::string wert) {
  return {.kennung = std::move(kennung), .wert = std::move(wert), .feldformat = "DatumBereich"};
}

// Without a type the format falls back to EMail, so the lookup still reaches
// VordefiniertFormatter, which then finds the field's predefined type empty. Designated
// initializers run in member order, so feldformat copies type before the last member moves it
// away.
DataFieldValues typed(std::string type, std::string wert) {
  return {.kennung = "/P/Feld",
          .wert = std::move(wert),
          .feldformat = type.empty() ? "EMail" : type,
          .vordefinierterTyp = std::move(type)};
}

// With two decimals, a value without a separator counts as cents: "5" is padded to 0,05 and
// "1234567" becomes 12.345,67. A value with a comma or point is not shifted, so "12.5" only
// changes to 12,5. The sign stays outside the padding, giving -0,05 for "-5" and not a zero before
// the minus. Areas are split into pairs from the right whatever the decimals are: "123" is padded
// to 0/01/23. The year row expects the Kennzahl output not to be written at all.
INSTANTIATE_TEST_SUITE_P(
    Numbers, FormatterTest,
    ::testing::Values(
        FormatCase{"CentsOfEmpty", number("", 2), "0,00", "0,00"},
        FormatCase{"CentsOfOneDigit", number("5", 2), "0,05", "0,05"},
        FormatCase{"CentsOfTwoDigits", number("12", 2), "0,12", "0,12"},
        FormatCase{"CentsOfHundred", number("100", 2), "1,00", "1,00"},
        FormatCase{"CentsGrouped", number("1234567", 2), "12.345,67", "12.345,67"},
        FormatCase{"CommaKept", number("12,5", 2), "12,5", "12,5"},
        FormatCase{"PointBecomesComma", number("12.5", 2), "12,5", "12,5"},
        FormatCase{"NegativeOneDigitKeepsSignInFront", number("-5", 2), "-0,05", "-0,05"},
        FormatCase{"NegativeTwoDigitsKeepsSignInFront", number("-12", 2), "-0,12", "-0,12"},
        FormatCase{"NegativeGrouped", number("-123456", 2), "-1.234,56", "-1.234,56"},
        FormatCase{"NoDecimalsGroupsIntegerPart", number("1234567.5", 0), "1.234.567,5",
                   "1.234.567,5"},
        FormatCase{"ZahlFormatterAlike",
                   {.wert = "1234567", .feldformat = "Zahl", .nachkommastellen = -1},
                   "1.234.567",
                   "1.234.567"},
        FormatCase{"AreaSixDigits", number("123456", 0, "ha/a/m"), "12/34/56", "12/34/56"},
        FormatCase{"AreaPadded", number("123", 2, "ha/a/m"), "0/01/23", "0/01/23"},
        FormatCase{"AreaOneDigit", number("5", 0, "ha/a/m"), "0/00/05", "0/00/05"},
        FormatCase{"YearLeavesKennzahlValue", number("2024", 2, "JJJJ"), "2024", std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

// MM and TT.MM. take the missing year from the assessment period, while values too short for their
// format print as stored. For the three listed fields the Kennzahl value is the range cut to the
// assessment year, as day and month: 01.03.2023-28.02.2024 in 2024 starts before the year and
// gives 0101 and 2802. A range wholly outside gives keinWert. Any other field or length gives just
// the digits. The row with the three-byte dash has 23 bytes but 21 characters, so a length check
// in bytes would miss it.
INSTANTIATE_TEST_SUITE_P(
    Dates, FormatterTest,
    ::testing::Values(
        FormatCase{"MonthWithYear", date("03", "MM"), "03.2024", "03.2024", "2024"},
        FormatCase{"MonthWithoutYear", date("03", "MM"), "03.", "03."},
        FormatCase{"DayMonth", date("3112", "TTMM"), "31.12.", ""},
        FormatCase{"DayMonthTooShortAsStored", date("3", "TTMM"), "3", ""},
        FormatCase{"DayMonthDotted", date("31.12.", "TT.MM."), "31.12.2024", "3112", "2024"},
        FormatCase{"FullDate", date("20240315", "JJJJMMTT"), "15.03.2024", ""},
        FormatCase{"FullDateTooShortAsStored", date("2024031", "JJJJMMTT"), "2024031", ""},
        FormatCase{"FullDateVeryShortAsStored", date("20", "JJJJMMTT"), "20", ""},
        FormatCase{"OtherFormat", date("15.03.2024", ""), "15.03.2024", "15032024"},
        FormatCase{"RangeIntoYear", range("/S/0501903", "01.03.2023-28.02.2024"),
                   "01.03.2023-28.02.2024", "01012802", "2024"},
        FormatCase{"RangeCountsCharactersNotBytes",
                   range("/S/0501903",
                         "01.03.2023\xE2\x80\x93"
                         "28.02.2024"),
                   "01.03.2023\xE2\x80\x93"
                   "28.02.2024",
                   "01012802", "2024"},
        FormatCase{"RangeOverYear", range("/S/0500703", "01.03.2023-28.02.2025"),
                   "01.03.2023-28.02.2025", "01013112", "2024"},
        FormatCase{"RangeWithinYear", range("/S/0503903", "01.03.2024-30.09.2024"),
                   "01.03.2024-30.09.2024", "01033009", "2024"},
        FormatCase{"RangeBeforeYear", range("/S/0501903", "01.01.2022-31.12.2022"),
                   "01.01.2022-31.12.2022", "keinWert", "2024"},
        FormatCase{"RangeAfterYear", range("/S/0501903", "01.01.2025-31.12.2026"),
                   "01.01.2025-31.12.2026", "keinWert", "2024"},
        FormatCase{"RangeOfOtherField", range("/S/0501904", "01.03.2023-28.02.2024"),
                   "01.03.2023-28.02.2024", "0103202328022024", "2024"},
        FormatCase{"RangeOfOtherLength", range("/S/0501903", "01.03.2023"), "01.03.2023",
                   "01032023", "2024"},
        FormatCase{"RangeLengthWithoutDates", range("/S/0501903", "ab.cd.efgh-ij.kl.mnop"),
                   "ab.cd.efgh-ij.kl.mnop", "", "2024"}),
    [](const auto& info) { return std::string(info.param.label); });

// Ja replaces every ${wert} in the configured text, not just the first. JaNein prints the fixed
// words Ja and Nein for "true" and "false" and ignores the configured print text, but still takes
// the configured Kennzahl text. Other values are compared with the local variable jaWert: "1"
// equals it and prints [1]. Where no text is configured for the outcome, as for "x" with only a
// yes text, the value itself is used for both outputs.
INSTANTIATE_TEST_SUITE_P(
    YesNo, FormatterTest,
    ::testing::Values(FormatCase{"YesEveryPlaceholder",
                                 {.wert = "1", .feldformat = "Ja"},
                                 "X 1 X 1",
                                 "Kz 1",
                                 "",
                                 {{"k_true_drucktext", "X ${wert} X ${wert}"},
                                  {"k_true_kennzahltext", "Kz ${wert}"}}},
                      FormatCase{"YesWithoutTexts", {.wert = "1", .feldformat = "Ja"}, "1", "1"},
                      FormatCase{"TrueIsJaWhateverTheText",
                                 {.wert = "true", .feldformat = "JaNein"},
                                 "Ja",
                                 "K",
                                 "",
                                 {{"k_true_drucktext", "Wahr"}, {"k_true_kennzahltext", "K"}},
                                 {{"jaWert", "true"}}},
                      FormatCase{"FalseIsNein",
                                 {.wert = "false", .feldformat = "JaNein"},
                                 "Nein",
                                 "N",
                                 "",
                                 {{"k_false_drucktext", "Falsch"}, {"k_false_kennzahltext", "N"}},
                                 {{"jaWert", "true"}}},
                      FormatCase{"YesByJaWert",
                                 {.wert = "1", .feldformat = "JaNein"},
                                 "[1]",
                                 "1",
                                 "",
                                 {{"k_true_drucktext", "[${wert}]"}, {"k_false_drucktext", "nein"}},
                                 {{"jaWert", "1"}}},
                      FormatCase{"WithoutJaWertOnlyEmptyIsYes",
                                 {.wert = "", .feldformat = "JaNein"},
                                 "ja!",
                                 "",
                                 "",
                                 {{"k_true_drucktext", "ja!"}}},
                      FormatCase{"WithoutJaWertNoTextGivesValue",
                                 {.wert = "x", .feldformat = "JaNein"},
                                 "x",
                                 "x",
                                 "",
                                 {{"k_true_drucktext", "ja!"}}}),
    [](const auto& info) { return std::string(info.param.label); });

// The Kennzahl value stays in stored form even when the printed text is converted: 2181508150
// prints as 21/815/08150 but is passed on unchanged. The two date types keep only the digits,
// 03/24 giving 0324. A failed tax number conversion is silent, while a failed file number
// conversion logs at level 4. An e-mail domain is printed decoded, unless the decoded text leaves
// the permitted characters (level 3) or cannot be decoded (level 4); both then print the address
// as stored. A missing type logs an error and empties the Kennzahl value.
INSTANTIATE_TEST_SUITE_P(
    Predefined, FormatterTest,
    ::testing::Values(
        FormatCase{"NoType",
                   typed("", "a"),
                   "a",
                   "",
                   "",
                   {},
                   {},
                   false,
                   {"4 Illegales Feldformat f\xC3\xBCr VordefiniertFormatter: /P/Feld"}},
        FormatCase{"MonthYearDigits", typed("DATUM_MMJJ", "03/24"), "03/24", "0324"},
        FormatCase{"DayMonthYearDigits", typed("DATUM_TTMMJJ", "15.03.24"), "15.03.24", "150324"},
        FormatCase{"TaxNumberConverted",
                   typed("Steuernummer", "2181508150"),
                   "21/815/08150",
                   "2181508150",
                   "",
                   {},
                   {},
                   true},
        FormatCase{"TaxNumberWithoutPrintDaten", typed("Steuernummer", "2181508150"), "2181508150",
                   "2181508150"},
        FormatCase{
            "TaxNumberNotConverted", typed("Steuernummer", "99"), "99", "99", "", {}, {}, true},
        FormatCase{"EwAzConverted",
                   typed("EinheitswertAktenzeichen", "2601234567890"),
                   "26 012-345-678-90",
                   "2601234567890",
                   "",
                   {},
                   {},
                   true},
        FormatCase{"EwAzNotConverted",
                   typed("EinheitswertAktenzeichen", "1"),
                   "1",
                   "1",
                   "",
                   {},
                   {},
                   true,
                   {"4 VordefiniertFormatter: convertToBescheidEWAz fehlgeschlagen bei Feld "
                    "/P/Feld"}},
        FormatCase{"EmailDecoded", typed("EMail", "info@xn--bcher-kva.de"),
                   "info@b\xC3\xBC"
                   "cher.de",
                   "info@xn--bcher-kva.de"},
        FormatCase{"EmailOutsideZulZeich",
                   typed("EMail", "info@xn--fiqs8s.de"),
                   "info@xn--fiqs8s.de",
                   "info@xn--fiqs8s.de",
                   "",
                   {},
                   {},
                   false,
                   {"3 VordefiniertFormatter: Die E-Mail-Addresse \"info@xn--fiqs8s.de\" in Feld "
                    "/P/Feld wird nicht dekodiert gedruckt, weil die dekodierte Zeichenfolge "
                    "Zeichen ausserhalb von VDM-ZulZeich beinhaltet."}},
        FormatCase{"EmailNotDecodable",
                   typed("EMail", "info@xn--a-!.de"),
                   "info@xn--a-!.de",
                   "info@xn--a-!.de",
                   "",
                   {},
                   {},
                   false,
                   {"4 VordefiniertFormatter: Dekodierung von E-Mail-Addresse \"info@xn--a-!.de\" "
                    "in Feld /P/Feld fehlgeschlagen."}},
        FormatCase{"OtherTypeAsStored", typed("IBAN", "DE02120300000000202051"),
                   "DE02120300000000202051", "DE02120300000000202051"}),
    [](const auto& info) { return std::string(info.param.label); });

// The display text "Vermietung" needs both the local variable oberflaechenwertDrucken and the
// print data; if either is absent, the stored "2" is printed. The Kennzahl value is the stored one
// in each case. The open enumeration goes to the plain formatter and needs neither.
INSTANTIATE_TEST_SUITE_P(
    Plain, FormatterTest,
    ::testing::Values(
        FormatCase{"EnumerationStored",
                   {.kennung = "/E/Art", .wert = "2", .feldformat = "Enumeration"},
                   "2",
                   "2",
                   "",
                   {},
                   {},
                   true},
        FormatCase{"EnumerationDisplayText",
                   {.kennung = "/E/Art", .wert = "2", .feldformat = "Enumeration"},
                   "Vermietung",
                   "2",
                   "",
                   {},
                   {{"oberflaechenwertDrucken", ""}},
                   true},
        FormatCase{"EnumerationWithoutPrintDaten",
                   {.kennung = "/E/Art", .wert = "2", .feldformat = "Enumeration"},
                   "2",
                   "2",
                   "",
                   {},
                   {{"oberflaechenwertDrucken", "nein"}}},
        FormatCase{"StringAsStored", {.wert = "a.b 1", .feldformat = "String"}, "a.b 1", "a.b 1"},
        FormatCase{"OpenEnumerationAsStored",
                   {.wert = "9", .feldformat = "NichtAbgeschlosseneEnumeration"},
                   "9",
                   "9"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace vopa::print2::businesslogic::formatter
