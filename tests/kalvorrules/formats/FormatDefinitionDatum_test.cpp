/*
 * Pins down how the single date format checks, converts, describes and orders values, including
 * dates whose day, month or year is left open as zeros. In these tests check returns 0 or 1, so
 * the reason for a refusal is recognised by the recorded key and text. Display options change the
 * form that check accepts and that its messages name, and convert moves a value between that form
 * and the stored one. No test shares state with another: formats and runs are built locally.
 */
#include "kalvorrules/formats/FormatDefinitionDatum.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <stdexcept>
#include <string>

#include "kalvorrules/formats/DefaultFehlerLookup.h"
#include "kalvorrules/formats/FormatCheckArgs.h"
#include "tests/kalvorrules/formats/DatumCheckRun.h"

namespace kalvorrules_54_0 {
namespace {

using testing::DatumCheckRun;

// Fits 'dd.MM.yyyy' only; rows with another pattern spell out their message or leave the text
// empty.
const std::string kGueltig = "'$<fieldName>$': Bitte geben Sie ein gültiges Datum TT.MM.JJJJ ein.";

// One value under one format, with the finding it must cause. Key and text are not compared in
// rows with id 0.
struct CheckCase {
  const char* pattern;
  bool zusatz;
  // Selects which parts may be open. Kind 2 lets '00.00.2021' pass but not '15.00.2021', kind 3
  // lets '00.00.0000' pass as well, and kind 1 refuses '00.00.2021'.
  std::int32_t teilbekannt;
  const char* value;
  std::int32_t id;  // 0: valid
  const char* key;
  std::string text;  // empty: the catalogue text of id with the pattern's message form
};

TEST(FormatDefinitionDatum, ChecksDatesWithCatalogueMessages) {
  // Neighbouring rows fix the limits: without zusatz 15.10.1583 is refused and 16.10.1583 passes.
  // With zusatz the years 1899 and 1300 give the same text, but the key is datumFalsch for 1899
  // and datumFormatFalsch for 1300. Open parts do not switch off the other checks: under kind 2
  // '00.13.2021' still fails on month 13, and under kind 3 '00.05.1500' gets the same id as
  // 15.10.1583.
  const CheckCase cases[] = {
      {"dd.MM.yyyy", true, 0, "01.05.2021", 0, "", ""},
      {"dd.MM.yyyy", true, 0, "01.05.1899", 53, "datumFalsch",
       kGueltig + " Es sind nur Daten nach dem Jahr 1900 erlaubt."},
      {"dd.MM.yyyy", false, 0, "01.05.1899", 0, "", ""},
      {"dd.MM.yyyy", false, 0, "15.10.1583", 52, "datumFalsch", ""},
      {"dd.MM.yyyy", false, 0, "16.10.1583", 0, "", ""},
      {"dd.MM.yyyy", false, 0, "31.04.2021", 54, "datumFormatFalsch",
       kGueltig +
           " '31.04.2021' ist kein gültiges Datum, weil es den Tag '31' im gewählten Monat nicht "
           "gibt."},
      {"dd.MM.yyyy", false, 0, "29.02.2021", 56, "datumFormatFalsch",
       kGueltig + " '29.02.2021' ist keine gültige Tagesangabe, weil 2021 kein Schaltjahr ist."},
      {"dd.MM.yyyy", false, 0, "01.13.2021", 55, "datumFormatFalsch",
       kGueltig + " '13' ist keine gültige Monatsangabe."},
      {"dd.MM.yyyy", false, 0, "1.5.2021", 51, "datumFormatFalsch", kGueltig},
      {"dd.MM.yyyy", false, 0, "00.05.2021", 51, "datumFormatFalsch", kGueltig},
      {"dd.MM.yyyy", false, 0, "01-05-2021", 51, "datumFormatFalsch", kGueltig},
      {"dd.MM.yyyy", true, 0, "01.01.1300", 53, "datumFormatFalsch",
       kGueltig + " Es sind nur Daten nach dem Jahr 1900 erlaubt."},
      {"dd.MM.yyyy", false, 0, "01.01.1300", 54, "datumFormatFalsch",
       kGueltig +
           " '01.01.1300' ist kein gültiges Datum, weil es den Tag '1' im gewählten Monat nicht "
           "gibt."},
      {"dd.MM", false, 0, "29.02", 0, "", ""},  // in the base year 2024
      {"dd.MM", false, 0, "31.04", 54, "datumFormatFalsch",
       "'$<fieldName>$': Bitte geben Sie ein gültiges Datum TT.MM ein. '31.04.2024' ist kein "
       "gültiges Datum, weil es den Tag '31' im gewählten Monat nicht gibt."},
      {"yyyy", true, 0, "2021", 0, "", ""},
      {"yyyy", true, 0, "21", 51, "datumFormatFalsch", ""},
      {"yyyy", true, 0, "1300", 51, "datumFormatFalsch", ""},  // no day and month to name
      {"MM", false, 0, "12", 0, "", ""},
      {"MM", false, 0, "13", 51, "datumFormatFalsch", ""},
      {"dd.MM.yyyy", false, 2, "00.00.2021", 0, "", ""},
      {"dd.MM.yyyy", false, 2, "15.00.2021", 60, "datumFalsch", ""},
      {"dd.MM.yyyy", false, 2, "00.13.2021", 55, "datumFormatFalsch",
       kGueltig + " '13' ist keine gültige Monatsangabe."},
      {"dd.MM.yyyy", false, 2, "00.00.0000", 59, "datumFalsch", ""},
      {"dd.MM.yyyy", false, 1, "00.00.2021", 57, "datumFalsch", ""},
      {"dd.MM.yyyy", false, 3, "00.00.0000", 0, "", ""},
      {"dd.MM.yyyy", false, 3, "15.05.0000", 62, "datumFalsch", ""},
      {"dd.MM.yyyy", false, 3, "1.5.2021", 51, "datumFormatFalsch", kGueltig},
      {"d.M.yyyy", false, 1, "0.5.2021", 64, "datumFalsch", ""},
      {"d.M.yyyy", false, 2, "0.00.2021", 65, "datumFalsch", ""},
      {"d.M.yyyy", false, 3, "00.0.0000", 66, "datumFalsch", ""},
      {"dd.MM.yyyy", false, 3, "00.05.1500", 52, "datumFalsch", ""},
  };
  for (const CheckCase& c : cases) {
    DatumCheckRun run;
    const FormatDefinitionDatum format({c.pattern, c.zusatz, c.teilbekannt});
    const std::int32_t result = run.check(format, c.value);
    const std::string what = std::string(c.value) + " by " + c.pattern;
    // For a row with its own text the id merely separates valid from invalid; the number itself
    // counts only when the catalogue text is looked up below.
    EXPECT_EQ(result, c.id == 0 ? 0 : 1) << what;
    EXPECT_EQ(run.count(), c.id == 0 ? 0u : 1u) << what;
    if (c.id == 0) {
      continue;
    }
    EXPECT_EQ(run.lastKey(), c.key) << what;
    if (!c.text.empty()) {
      EXPECT_EQ(run.lastText(), c.text) << what;
    } else {
      std::string catalogue = getFehlertext(c.id);
      // Only the place of the pattern is filled, with 'TT.MM.JJJJ' for 'dd.MM.yyyy'. Other
      // placeholders have to appear unchanged in the recorded text, so a finding that quotes the
      // value needs its full text in the row.
      catalogue =
          replaceAll(catalogue, "<dateFormat>", FormatDefinitionDatum::getAnzeigeFormat(c.pattern));
      EXPECT_EQ(run.lastText(), catalogue) << what;
    }
  }
}

TEST(FormatDefinitionDatum, ChecksAgainstTheDisplayPattern) {
  // The order JMT and the '/' turn 'dd.MM.yyyy' into year, month and day for input. The stored
  // spelling is then refused, and the message asks for JJJJ/MM/TT.
  DatumCheckRun run(
      {{"DatumTrenner", "/"}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "JMT"}});
  const FormatDefinitionDatum format({"dd.MM.yyyy", false, 0});
  EXPECT_EQ(run.check(format, "2021/05/01"), 0);
  EXPECT_EQ(run.check(format, "01.05.2021"), 1);
  EXPECT_EQ(run.lastText(), "'$<fieldName>$': Bitte geben Sie ein gültiges Datum JJJJ/MM/TT ein.");
  EXPECT_EQ(format.convert("01.05.2021", &run.options(), true, nullptr), "2021/05/01");
  EXPECT_EQ(format.convert("2021/05/01", &run.options(), false, nullptr), "01.05.2021");
  // Empty input converts to empty output and is not treated as an unreadable date.
  EXPECT_EQ(format.convert("", &run.options(), false, nullptr), "");
}

TEST(FormatDefinitionDatum, DayMonthDatesWithTrailingPointInDisplay) {
  DatumCheckRun run(
      {{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}});
  const FormatDefinitionDatum format({"dd.MM", false, 0});
  // The closing point is optional in this display form. It does not bypass the calendar, as
  // '30.02.' shows, and '29.02.' passes because the base year 2024 is a leap year.
  EXPECT_EQ(run.check(format, "29.02."), 0);
  EXPECT_EQ(run.check(format, "29.02"), 0);
  EXPECT_EQ(run.check(format, "30.02."), 1);
}

TEST(FormatDefinitionDatum, PartiallyKnownValuesKeepOpenPartsInConversion) {
  DatumCheckRun run(
      {{"DatumTrenner", "-"}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "MTJ"}});
  const FormatDefinitionDatum format({"dd.MM.yyyy", false, 3});
  // The zeros move with their part: MTJ puts the month first, which gives '05-00-2021', and the
  // way back restores them as the day. Converting through a real calendar date would lose them.
  EXPECT_EQ(format.convert("00.05.2021", &run.options(), true, nullptr), "05-00-2021");
  EXPECT_EQ(format.convert("05-00-2021", &run.options(), false, nullptr), "00.05.2021");
  EXPECT_EQ(run.check(format, "00-00-0000"), 0);
}

TEST(FormatDefinitionDatum, ParameterValues) {
  const FormatDefinitionDatum format({"dd.MM.yyyy", true, 0});
  EXPECT_EQ(boost::any_cast<std::string>(format.getWert("Format")), "TT.MM.JJJJ");
  EXPECT_EQ(boost::any_cast<std::string>(format.getWert("Feldtyp")), "Datum");
  // boost::any_cast needs the exact type that is held, so these lines also fix std::int32_t and
  // std::string as the types a caller must ask for.
  EXPECT_EQ(boost::any_cast<std::int32_t>(format.getWert("MaxLaenge")), 10);
  EXPECT_EQ(boost::any_cast<std::int32_t>(format.getWert("MinLaenge")), 10);
  // A key without a value yields an empty any and no exception.
  EXPECT_TRUE(format.getWert("Wert").empty());
  EXPECT_EQ(format.getTypeCode(), 2);
  EXPECT_EQ(format.getLeerwert(nullptr, nullptr), "");
  const FormatDefinitionDatum quoted({"yyyy-MM-dd'T'HH:mm", false, 0});
  // Quotes in the pattern enclose literal text and do not count: 10 for the date, 1 for the T and
  // 5 for the time make 16, although the pattern itself has 18 characters.
  EXPECT_EQ(boost::any_cast<std::int32_t>(quoted.getWert("MaxLaenge")), 16);
}

TEST(FormatDefinitionDatum, MessageFormsOfPatterns) {
  // A single day or month letter is shown doubled, so 'd.M.yy' becomes 'TT.MM.JJ'. Hours and
  // minutes keep their letters, and 'a' becomes AM/PM.
  const char* cases[][2] = {
      {"dd.MM.yyyy", "TT.MM.JJJJ"},
      {"d.M.yy", "TT.MM.JJ"},
      {"dd.MM.yyyy HH:mm", "TT.MM.JJJJ HH:mm"},
      {"hh:mm a", "hh:mm AM/PM"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatDefinitionDatum::getAnzeigeFormat(c[0]), c[1]);
  }
}

TEST(FormatDefinitionDatum, OrdersByDayWithOpenPartsLast) {
  const FormatDefinitionDatum format({"dd.MM.yyyy", false, 3});
  struct Case {
    const char* a;
    const char* b;
    std::int32_t order;
  };
  // An open part sorts behind the last known value of that part: '00.05.2021' follows
  // '31.05.2021', and '00.00.2021' follows '00.12.2021'.
  const Case cases[] = {
      {"31.12.2020", "01.01.2021", -1}, {"01.01.2021", "01.01.2021", 0},
      {"00.05.2021", "31.05.2021", 1},  {"00.00.2021", "00.12.2021", 1},
      {"kein Datum", "02.01.1970", -1},  // unreadable orders as 1 January 1970
      {"kein Datum", "01.01.1970", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(format.compare(c.a, c.b), c.order) << c.a << " " << c.b;
  }
  const FormatDefinitionDatum zeit({"dd.MM.yyyy HH:mm", false, 0});
  // With a time in the pattern the order reaches down to the minute, and an unreadable value
  // equals midnight at the start of 1970.
  EXPECT_EQ(zeit.compare("kein Datum", "01.01.1970 00:00"), 0);
  EXPECT_EQ(zeit.compare("01.01.2021 12:00", "01.01.2021 11:59"), 1);
}

TEST(FormatDefinitionDatum, RefusesUnknownKindAndMissingMetadata) {
  DatumCheckRun run;
  // The format is built inside the macro, so the expectation holds whether the constructor or
  // check throws.
  EXPECT_THROW(run.check(FormatDefinitionDatum({"dd.MM.yyyy", false, 7}), "01.01.2021"),
               std::runtime_error);
  FormatCheckArgs args;
  args.value = "01.01.2021";
  // The arguments get a value but no identifier, sink or options. std::invalid_argument does not
  // derive from std::runtime_error, so this failure stays distinct from the one above.
  EXPECT_THROW(FormatDefinitionDatum({"dd.MM.yyyy", false, 0}).check(args, nullptr),
               std::invalid_argument);
}

}  // namespace
}  // namespace kalvorrules_54_0
