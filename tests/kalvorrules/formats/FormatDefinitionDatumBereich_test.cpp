/*
 * Exercises the date range format through its check, conversion, parameters and ordering, with the
 * expected results mostly held in tables beside the loops that read them. A DatumCheckRun supplies
 * the display options and collects what check reports, so a case can compare the return value as
 * well as the number, key and text of the findings. A range is judged as two dates split at the
 * separator and as an interval whose end may not precede its start. The expected texts contain
 * literal umlauts, so the source encoding must match that of the messages.
 */
#include "kalvorrules/formats/FormatDefinitionDatumBereich.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <string>

#include "kalvorrules/base/DatumBereichSplit.h"
#include "tests/kalvorrules/formats/DatumCheckRun.h"

namespace kalvorrules_54_0 {
namespace {

using testing::DatumCheckRun;

// Shared opening of the texts for malformed ranges. Calendar errors append a sentence beginning
// with 'Startdatum:' or 'Enddatum:' that names the side at fault.
const std::string kBereich =
    "'$<fieldName>$': Bitte geben Sie einen gültigen Datumsbereich TT.MM.JJJJ-TT.MM.JJJJ ein.";

TEST(FormatDefinitionDatumBereich, ChecksRangesWithCatalogueMessages) {
  struct Case {
    // When true, years before 1900 are refused while 01.01.1900 itself passes; when false, the
    // message names 16.10.1583 as the earliest date.
    bool zusatz;
    const char* value;
    std::int32_t result;
    const char* key;
    std::string text;
  };
  // An absent side is a format error and not a missing separator, since '01.01.2021-' does contain
  // the '-'. With zusatz set, the years 1500 and 1300 share one text but differ in key:
  // datumBereichDatumFalsch for 1500, datumBereichFormatFalsch for 1300.
  const Case cases[] = {
      {false, "01.01.2021-31.12.2021", 0, "", ""},
      {false, "01.01.2021-01.01.2021", 0, "", ""},
      {false, "31.12.2021-01.01.2021", 1, "datumBereichNichtGueltig",
       "Der Datumsbereich im Feld '$<fieldName>$' beschreibt kein gültiges Datumsintervall, da "
       "das Ende des Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches "
       "Format: TT.MM.JJJJ-TT.MM.JJJJ)."},
      {false, "01.01.2021", 1, "datumBereichTrennerFehlt", kBereich},
      {false, "01.01.2021-", 1, "datumBereichFormatFalsch", kBereich},
      {false, "-01.01.2021", 1, "datumBereichFormatFalsch", kBereich},
      {false, "31.04.2021-01.05.2021", 1, "datumBereichFormatFalsch",
       kBereich + " Startdatum: '31.04.2021' ist kein gültiges Datum, weil es den Tag '31' im "
                  "gewählten Monat nicht gibt."},
      {false, "01.05.2021-31.04.2022", 1, "datumBereichFormatFalsch",
       kBereich + " Enddatum: '31.04.2022' ist kein gültiges Datum, weil es den Tag '31' im "
                  "gewählten Monat nicht gibt."},
      {false, "01.13.2021-01.05.2022", 1, "datumBereichFormatFalsch",
       kBereich + " Startdatum: '13' ist keine gültige Monatsangabe."},
      {false, "29.02.2021-01.05.2022", 1, "datumBereichFormatFalsch",
       kBereich + " Startdatum: '29.02.2021' ist keine gültige Tagesangabe, weil 2021 kein "
                  "Schaltjahr ist."},
      {false, "1.1.2021-01.05.2022", 1, "datumBereichFormatFalsch", kBereich},
      {false, "01.01.2021-x", 1, "datumBereichFormatFalsch", kBereich},
      {false, "01.01.1500-01.01.2021", 1, "datumBereichDatumFalsch",
       "Datumsangaben für das Feld '$<fieldName>$' dürfen nicht vor dem 16.10.1583 liegen. Falls "
       "ein älteres Datum zutreffend ist, tragen Sie bitte hilfsweise den 16.10.1583 als Datum "
       "ein. (Erforderliches Format: TT.MM.JJJJ-TT.MM.JJJJ)."},
      {true, "01.01.1500-01.01.2021", 1, "datumBereichDatumFalsch",
       "Datumsangaben für das Feld '$<fieldName>$' dürfen nicht vor dem Jahr 1900 liegen. "
       "(Erforderliches Format: TT.MM.JJJJ-TT.MM.JJJJ)."},
      {true, "01.01.1300-01.01.2021", 1, "datumBereichFormatFalsch",
       "Datumsangaben für das Feld '$<fieldName>$' dürfen nicht vor dem Jahr 1900 liegen. "
       "(Erforderliches Format: TT.MM.JJJJ-TT.MM.JJJJ)."},
      {true, "01.01.1900-01.01.2021", 0, "", ""},
  };
  for (const Case& c : cases) {
    // A new run per case keeps the count at 0 or 1 and stops lastKey from showing the finding of
    // an earlier case.
    DatumCheckRun run;
    const FormatDefinitionDatumBereich format({"dd.MM.yyyy", c.zusatz, "-", KEIN_JAHRESWECHSEL});
    EXPECT_EQ(run.check(format, c.value), c.result) << c.value;
    EXPECT_EQ(run.count(), c.result == 0 ? 0u : 1u) << c.value;
    EXPECT_EQ(run.lastKey(), c.key) << c.value;
    EXPECT_EQ(run.lastText(), c.text) << c.value;
  }
}

TEST(FormatDefinitionDatumBereich, DayMonthRangesOverTheTurnOfTheYear) {
  struct Case {
    std::int32_t mode;
    const char* value;
    std::int32_t result;
  };
  // The pattern has no year, so the mode decides which year each side gets. '01.12-31.01' is a
  // valid interval only if its sides lie in different years; with KEIN_JAHRESWECHSEL the end in
  // January precedes the start in December.
  const Case cases[] = {
      {ENDE_IM_FOLGEJAHR, "01.12-31.01", 0},  {BEGINN_IM_VORJAHR, "01.12-31.01", 0},
      {KEIN_JAHRESWECHSEL, "01.12-31.01", 1}, {ENDE_IM_FOLGEJAHR, "01.01-31.01", 0},
      {BEGINN_IM_VORJAHR, "29.02-01.01", 1},  // the start falls into 2023
      {ENDE_IM_FOLGEJAHR, "29.02-01.01", 0},  // 29 February 2024
  };
  for (const Case& c : cases) {
    DatumCheckRun run;
    const FormatDefinitionDatumBereich format({"dd.MM", false, "-", c.mode});
    EXPECT_EQ(run.check(format, c.value), c.result) << c.value << " mode " << c.mode;
  }
}

TEST(FormatDefinitionDatumBereich, SeparatorsOfSeveralOrNoCharacters) {
  DatumCheckRun run;
  EXPECT_EQ(run.check(FormatDefinitionDatumBereich({"dd.MM.yyyy", false, " - ", 0}),
                      "01.01.2021 - 31.12.2021"),
            0);
  // Nothing in the text marks the split here, so the 16 digits have to be divided by position into
  // '01012021' and '31122021'.
  EXPECT_EQ(run.check(FormatDefinitionDatumBereich({"ddMMyyyy", false, "", 0}), "0101202131122021"),
            0);
  // Divided the same way, this value runs from 31.12.2021 to 01.01.2021 and is refused.
  EXPECT_EQ(run.check(FormatDefinitionDatumBereich({"ddMMyyyy", false, "", 0}), "3112202101012021"),
            1);
}

TEST(FormatDefinitionDatumBereich, DisplayFormAndParameters) {
  DatumCheckRun run(
      {{"DatumTrenner", "/"}, {"DatumBereichTrenner", "_"}, {"DatumReihenfolge", "JMT"}});
  const FormatDefinitionDatumBereich format({"dd.MM.yyyy", false, "-", 0});
  EXPECT_EQ(run.check(format, "2021/01/01_2021/12/31"), 0);
  // Under display options check no longer takes the stored form: this value has no '_', so the
  // finding is the missing separator.
  EXPECT_EQ(run.check(format, "01.01.2021-31.12.2021"), 1);
  EXPECT_EQ(run.lastKey(), "datumBereichTrennerFehlt");
  // The flag true converts from stored to display form and false converts back; the pair shows
  // that both dates and the separator survive the round trip.
  EXPECT_EQ(format.convert("01.01.2021-31.12.2021", &run.options(), true, nullptr),
            "2021/01/01_2021/12/31");
  EXPECT_EQ(format.convert("2021/01/01_2021/12/31", &run.options(), false, nullptr),
            "01.01.2021-31.12.2021");
  EXPECT_EQ(format.getTypeCode(), 3);
  EXPECT_EQ(boost::any_cast<std::string>(format.getWert("Feldtyp")), "DatumBereich");
  EXPECT_EQ(boost::any_cast<std::string>(format.getWert("Format")), "TT.MM.JJJJ-TT.MM.JJJJ");
  // Two dates of ten characters and a separator of one: 10 + 1 + 10.
  EXPECT_EQ(boost::any_cast<std::int32_t>(format.getWert("MaxLaenge")), 21);
  EXPECT_EQ(format.getMuster(), "dd.MM.yyyy");
  EXPECT_EQ(format.getBereichTrenner(), "-");
  EXPECT_EQ(format.getJahreswechsel(), 0);
}

TEST(FormatDefinitionDatumBereich, OrdersByStartDate) {
  const FormatDefinitionDatumBereich format({"dd.MM.yyyy", false, "-", 0});
  // The ends lie eleven months apart and the result is still 0, so 0 means the same start and not
  // the same range.
  EXPECT_EQ(format.compare("01.01.2021-31.12.2021", "01.01.2021-31.01.2021"), 0);
  EXPECT_EQ(format.compare("02.01.2021-03.01.2021", "01.01.2021-31.12.2021"), 1);
  EXPECT_EQ(format.compare("31.12.2020-31.12.2021", "01.01.2021-01.01.2021"), -1);
}

}  // namespace
}  // namespace kalvorrules_54_0
