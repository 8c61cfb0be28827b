/*
 * Covers dates whose day, month or year may be open, written as zeros. A DatumParser pairs a value
 * with a pattern and finds each part by its segment if the pattern has separators, otherwise by
 * its position. On top of this the tests check which open parts a kind admits, the swap of open
 * parts for neutral ones and back, the completion to the start or end of a period, and the
 * conversion into a time that can be sorted. Several of these calls rewrite the parser's value in
 * place, so such tests build a fresh parser per case.
 */
#include "kalvorrules/base/TeilbekanntesDatum.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace kalvorrules_54_0 {
namespace {

using boost::posix_time::time_from_string;

TEST(TeilbekanntesDatum, OpenPartsAllowedByKind) {
  // The id is 0 if the kind admits the value, otherwise it tells which rule was broken. It depends
  // on the part as well as on how many zeros were written: with an optional month, "00.0.2021"
  // gives 63 but "0.05.2021" gives 64.
  struct Case {
    const char* value;
    const char* pattern;
    std::int32_t kind;
    std::int32_t id;
  };
  // Open parts have to run from the day upwards. With an optional year, "00.00.0000" is admitted,
  // but "15.00.2021" is not, because a known day stands before an open month. The kind BEKANNT
  // reports nothing even for a fully open date.
  const Case cases[] = {
      {"00.00.0000", "dd.MM.yyyy", JAHR_OPTIONAL, 0},
      {"00.00.0000", "dd.MM.yyyy", MONAT_OPTIONAL, 59},
      {"00.00.0000", "dd.MM.yyyy", TAG_OPTIONAL, 57},
      {"00.00.0000", "dd.MM.yyyy", BEKANNT, 0},
      {"00.05.2021", "dd.MM.yyyy", TAG_OPTIONAL, 0},
      {"15.05.0000", "dd.MM.yyyy", TAG_OPTIONAL, 59},
      {"0.05.2021", "d.M.yyyy", TAG_OPTIONAL, 64},
      {"15.0.2021", "d.M.yyyy", TAG_OPTIONAL, 58},
      {"00.00.2021", "dd.MM.yyyy", MONAT_OPTIONAL, 0},
      {"15.00.2021", "dd.MM.yyyy", MONAT_OPTIONAL, 60},
      {"0.00.2021", "d.M.yyyy", MONAT_OPTIONAL, 65},
      {"0.05.2021", "d.M.yyyy", MONAT_OPTIONAL, 64},
      {"00.0.2021", "d.M.yyyy", MONAT_OPTIONAL, 63},
      {"15.0.2021", "d.M.yyyy", MONAT_OPTIONAL, 61},
      {"15.00.2021", "dd.MM.yyyy", JAHR_OPTIONAL, 60},
      {"00.0.2021", "d.M.yyyy", JAHR_OPTIONAL, 63},
      {"00.0.0000", "d.M.yyyy", JAHR_OPTIONAL, 66},
      {"0.00.0000", "d.M.yyyy", JAHR_OPTIONAL, 65},
      {"15.05.0000", "dd.MM.yyyy", JAHR_OPTIONAL, 62},
      {"15.00.0000", "dd.MM.yyyy", JAHR_OPTIONAL, 62},
      {"15.0.2021", "d.M.yyyy", JAHR_OPTIONAL, 61},
      {"0.5.2021", "d.M.yyyy", JAHR_OPTIONAL, 64},
      {"15.05.2021", "dd.MM.yyyy", JAHR_OPTIONAL, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(checkTeilbekanntheit(DatumParser(c.value, c.pattern), c.kind), c.id)
        << c.value << " kind " << c.kind;
  }
}

TEST(TeilbekanntesDatum, UnknownKindThrows) {
  try {
    // The date is fully known, so only the kind can be the reason for the exception.
    checkTeilbekanntheit(DatumParser("01.01.2021", "dd.MM.yyyy"), 4);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Unbekannte Art der Teilbekanntheit: '4");
  }
}

TEST(TeilbekanntesDatum, PartTextsBySegmentOrPosition) {
  // With separators a missing or empty segment gives an empty text, and surplus segments are
  // ignored. Without them the pattern's letters give the position: in "ddMMyyyy" the year starts
  // at 4, so "0005" ends exactly there and its year is empty.
  struct Case {
    const char* value;
    const char* pattern;
    const char* tag;
    const char* monat;
    const char* jahr;
  };
  const Case cases[] = {
      {"00.05.2021", "dd.MM.yyyy", "00", "05", "2021"},
      {"01.05", "dd.MM.yyyy", "01", "05", ""},  // fewer segments than the pattern
      {"01..2021", "dd.MM.yyyy", "01", "", "2021"},  // an empty segment counts
      {".05", "dd.MM.yyyy", "", "05", ""},
      {"01.05.2021.7", "dd.MM.yyyy", "01", "05", "2021"},  // more segments than the pattern
      {"2021/5/0", "yyyy/M/d", "0", "5", "2021"},
      {"00052021", "ddMMyyyy", "00", "05", "2021"},
      {"0005", "ddMMyyyy", "00", "05", ""},
      {"2021", "yyyy", "", "", "2021"},
  };
  for (const Case& c : cases) {
    const DatumParser parser(c.value, c.pattern);
    EXPECT_EQ(parser.getTeilText(DatumParser::TAG), c.tag) << c.value;
    EXPECT_EQ(parser.getTeilText(DatumParser::MONAT), c.monat) << c.value;
    EXPECT_EQ(parser.getTeilText(DatumParser::JAHR), c.jahr) << c.value;
  }
  // Here the year would start at 4, beyond the end of the two-character text, which throws instead
  // of giving an empty part.
  EXPECT_THROW(DatumParser("01", "ddMMyyyy").getTeilText(DatumParser::JAHR), std::out_of_range);
}

TEST(TeilbekanntesDatum, SegmentOfMissingLetterThrows) {
  try {
    // A pattern without the letter asked for has no segment to return, so it throws rather than
    // handing back an index that a caller might use.
    getSegmentIndex("dd.MM", '.', DatumParser::JAHR);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Illegales TeilbekanntesDatum dd.MM, .");
  }
}

TEST(TeilbekanntesDatum, WritingPartsNeverGrowsValueWithoutSeparators) {
  DatumParser parser("0005", "ddMMyyyy");
  // The result tells whether the value changed. The year would begin at the end of "0005" and
  // lengthen it, so nothing is written.
  EXPECT_FALSE(parser.setTeilText(DatumParser::JAHR, "2021"));
  EXPECT_EQ(parser.value, "0005");
  EXPECT_TRUE(parser.setTeilText(DatumParser::TAG, "15"));
  EXPECT_EQ(parser.value, "1505");
  DatumParser segments("01.05", "dd.MM.yyyy");
  // There is no third segment to write to. The next call finds its segment but returns false as
  // well, since the day already reads "01".
  EXPECT_FALSE(segments.setTeilText(DatumParser::JAHR, "2021"));
  EXPECT_FALSE(segments.setTeilText(DatumParser::TAG, "01"));
}

TEST(TeilbekanntesDatum, NeutralValuesAreRestoredAsOpen) {
  struct Case {
    const char* value;
    const char* neutral;
    std::size_t replaced;
  };
  const Case cases[] = {
      {"00.00.0000", "01.01.2000", 3},
      {"00.05.2021", "01.05.2021", 1},
      {"15.00.2021", "15.01.2021", 1},
      {"15.05.2021", "15.05.2021", 0},
  };
  for (const Case& c : cases) {
    DatumParser parser(c.value, "dd.MM.yyyy");
    // Collects the parts that were replaced. Restoring needs this list, because a neutral "01"
    // can't be told from a day that was really the first.
    std::vector<DatumParser::Teil> offen;
    parser.replaceUnbekannteTeile(offen);
    EXPECT_EQ(parser.value, c.neutral);
    EXPECT_EQ(offen.size(), c.replaced) << c.value;
    parser.restoreUnbekannteTeile(offen);
    EXPECT_EQ(parser.value, c.value);
  }
}

TEST(TeilbekanntesDatum, CompletesOpenPeriodAtStartOrEnd) {
  struct Case {
    // Known parts are kept, so "15.00.2021" ends on 15.12.2021 and not on the last day of the
    // year. An open day at the end depends on month and year: February gives 28 in 2021 and 29 in
    // 2020.
    const char* value;
    const char* anfang;
    const char* ende;
  };
  const Case cases[] = {
      {"00.00.2021", "01.01.2021", "31.12.2021"},
      {"00.02.2021", "01.02.2021", "28.02.2021"},
      {"00.02.2020", "01.02.2020", "29.02.2020"},
      {"15.00.2021", "15.01.2021", "15.12.2021"},
      {"15.05.2021", "15.05.2021", "15.05.2021"},
  };
  for (const Case& c : cases) {
    DatumParser anfang(c.value, "dd.MM.yyyy");
    anfang.completeTeilbekanntesDatum(TeilbekanntheitsArt::Anfang);
    EXPECT_EQ(anfang.value, c.anfang);
    DatumParser ende(c.value, "dd.MM.yyyy");
    ende.completeTeilbekanntesDatum(TeilbekanntheitsArt::Ende);
    EXPECT_EQ(ende.value, c.ende);
  }
}

TEST(TeilbekanntesDatum, ReadsPeriodsOfPatternsWithoutDayOrMonth) {
  struct Case {
    const char* value;
    const char* pattern;
    bool start;
    const char* expected;  // empty: not a date
  };
  const Case cases[] = {
      {"2021", "yyyy", true, "2021-01-01 00:00:00"},
      {"2021", "yyyy", false, "2021-12-31 00:00:00"},
      {"05", "MM", true, "2021-05-01 00:00:00"},
      {"05", "MM", false, "2021-05-31 00:00:00"},
      {"02", "MM", false, "2021-02-28 00:00:00"},
      {"15.05.2020", "dd.MM.yyyy", false, "2020-05-15 00:00:00"},
      {"13", "MM", false, ""},
      {"x", "yyyy", false, ""},
      {"x", "yyyy", true, ""},
  };
  for (const Case& c : cases) {
    DatumParser parser(c.value, c.pattern);
    // The last argument supplies the year for patterns without one: "05" with "MM" becomes May
    // 2021. A year in the value takes precedence, as the 2020 case shows.
    const auto time = parseTeilbekanntesDatum(parser, getTeilbekanntheitsArt(c.start), 2021);
    if (std::string(c.expected).empty()) {
      EXPECT_TRUE(time.is_not_a_date_time()) << c.value;
    } else {
      EXPECT_EQ(time, time_from_string(c.expected)) << c.value << " start " << c.start;
    }
  }
}

TEST(TeilbekanntesDatum, OpenValuesSortAtTheEndOfTheirPeriod) {
  struct Case {
    const char* value;
    const char* pattern;
    const char* expected;
  };
  // An open value takes the last day of its period, and the milliseconds rank how much is open:
  // 997 for the day, 998 for the month, 999 for the year. Thus an open December day sorts just
  // before the open year that ends on the same date. A missing year counts as 4000, and unreadable
  // text falls back to 1970.
  const Case cases[] = {
      {"15.05.2021", "dd.MM.yyyy", "2021-05-15 00:00:00"},
      {"00.05.2021", "dd.MM.yyyy", "2021-05-31 23:59:59.997"},
      {"00.00.2021", "dd.MM.yyyy", "2021-12-31 23:59:59.998"},
      {"00.00.0000", "dd.MM.yyyy", "4000-12-31 23:59:59.999"},
      {"00.02.2020", "dd.MM.yyyy", "2020-02-29 23:59:59.997"},
      {"2021", "yyyy", "2021-12-31 23:59:59.998"},
      {"05", "MM", "4000-05-31 23:59:59.998"},
      {"garbage", "dd.MM.yyyy", "1970-01-01 00:00:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DatumParser(c.value, c.pattern).toComparablePtime(), time_from_string(c.expected))
        << c.value;
  }
  // Both fall on the same day, but the known date is at midnight and the open one just before the
  // next midnight, so the known one sorts first.
  EXPECT_LT(DatumParser("31.05.2021", "dd.MM.yyyy").toComparablePtime(),
            DatumParser("00.05.2021", "dd.MM.yyyy").toComparablePtime());
}

TEST(TeilbekanntesDatum, FillValues) {
  EXPECT_EQ(getMonatFuellwert(TeilbekanntheitsArt::Anfang), "01");
  EXPECT_EQ(getMonatFuellwert(TeilbekanntheitsArt::Ende), "12");
  EXPECT_EQ(TeilbekanntheitsArt::Ende.getValue(), 1);
  EXPECT_EQ(DatumParser("15.02.2024", "dd.MM.yyyy").getLastDayText(), "29");
  // Without a readable month and year there is no last day to work out, so the call throws.
  EXPECT_THROW(DatumParser("garbage", "dd.MM.yyyy").getLastDayText(), std::out_of_range);
}

}  // namespace
}  // namespace kalvorrules_54_0
