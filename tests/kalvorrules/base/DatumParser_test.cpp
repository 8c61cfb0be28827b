#include "kalvorrules/base/DatumParser.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <stdexcept>
#include <string>

namespace kalvorrules_54_0 {
namespace {

using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

std::string describe(const datumPartsList& parts) {
  std::string text;
  for (const auto& [letter, number] : parts) {
    text += std::string(1, letter) + std::to_string(number) + " ";
  }
  return text;
}

TEST(DatumParser, ReadsPartsByPattern) {
  struct Case {
    const char* value;
    const char* pattern;
    const char* parts;
  };
  const Case cases[] = {
      {"31.04.2021", "dd.MM.yyyy", "M4 d31 y2021 "},
      {"1.5.2021", "dd.MM.yyyy", ""},  // two digits required
      {"1.5.2021", "d.M.yyyy", "M5 d1 y2021 "},
      {"01-05-2021", "dd.MM.yyyy", ""},  // literal differs
      {"0110512021", "dd.MM.yyyy", ""},  // literal groups captured digits: too many numbers
      {"2021-05-01T13:45:30", "yyyy-MM-dd'T'HH:mm:ss", "H13 M5 d1 m45 s30 y2021 "},
      {"2021", "yyyy", "y2021 "},
      {"05", "MM", "M5 "},
      {"01.05.2021x", "dd.MM.yyyy", ""},
      {"", "dd.MM.yyyy", ""},
      {"abc", "xyz", ""},  // no parts
  };
  for (const Case& c : cases) {
    const DatumParser parser(c.value, c.pattern);
    EXPECT_EQ(describe(buildDatumPartsList(parser, c.pattern)), c.parts)
        << c.value << " by " << c.pattern;
    EXPECT_EQ(parser.isParsable(), std::string(c.parts) != "") << c.value;
  }
}

TEST(DatumParser, PartLettersAndLiteralsInPatternOrder) {
  struct Case {
    const char* pattern;
    std::string letters;
    std::string literals;
  };
  const Case cases[] = {
      {"dd.MM.yyyy", "dMy", ".."},
      {"yyyy-MM-dd'T'HH:mm:ss", "yMdHms", "--T::"},
      {"MM/dd/yyyy dd", "Mdy", "// "},  // a part is taken once
      {"yy.M", "M", "."},               // "yy" is no part
      {"yyyy", "y", ""},
  };
  for (const Case& c : cases) {
    const auto letters = getPartLetters(c.pattern);
    const auto literals = getLiterals(c.pattern);
    EXPECT_EQ(std::string(letters.begin(), letters.end()), c.letters) << c.pattern;
    EXPECT_EQ(std::string(literals.begin(), literals.end()), c.literals) << c.pattern;
  }
}

TEST(DatumParser, ParseChecksValuesWithExactMessages) {
  const std::string kNoList = "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.";
  const std::string kBadValues =
      "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind "
      "ungueltig.";
  struct Case {
    const char* value;
    const char* pattern;
    std::string error;  // empty: parses to expected
    const char* expected;
  };
  const Case cases[] = {
      {"31.04.2021", "dd.MM.yyyy", kBadValues, ""},
      {"29.02.2021", "dd.MM.yyyy", kBadValues, ""},
      {"29.02.2020", "dd.MM.yyyy", "", "2020-02-29 00:00:00"},
      {"29.02.1900", "dd.MM.yyyy", kBadValues, ""},
      {"29.02.2000", "dd.MM.yyyy", "", "2000-02-29 00:00:00"},
      {"29.02", "dd.MM", kBadValues, ""},  // February without a year has 28 days
      {"31.12", "dd.MM", "", "1970-12-31 00:00:00"},
      {"00.05.2021", "dd.MM.yyyy", kBadValues, ""},
      {"01.13.2021", "dd.MM.yyyy", kBadValues, ""},
      {"01.01.1399", "dd.MM.yyyy", kBadValues, ""},
      {"01.01.1400", "dd.MM.yyyy", "", "1400-01-01 00:00:00"},
      {"24:00", "HH:mm", kBadValues, ""},
      {"23:59:59", "HH:mm:ss", "", "1970-01-01 23:59:59"},
      {"01-05-2021", "dd.MM.yyyy", kNoList, ""},
      {"1.5.2021", "dd.MM.yyyy", kNoList, ""},
      {"2021", "yyyy", "", "2021-01-01 00:00:00"},
  };
  for (const Case& c : cases) {
    const DatumParser parser(c.value, c.pattern);
    if (c.error.empty()) {
      EXPECT_EQ(parser.parse(), time_from_string(c.expected)) << c.value;
    } else {
      try {
        parser.parse();
        ADD_FAILURE() << c.value << " parsed";
      } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), c.error) << c.value;
      }
    }
  }
}

TEST(DatumParser, UnreadableTextIsNoPointInTime) {
  EXPECT_TRUE(DatumParser("01-05-2021", "dd.MM.yyyy").toPtime().is_not_a_date_time());
  EXPECT_TRUE(DatumParser("", "dd.MM.yyyy").toPtime().is_not_a_date_time());
  DatumParser parser("garbage", "dd.MM");
  EXPECT_TRUE(parseDatum(parser, 2021).is_not_a_date_time());
}

TEST(DatumParser, LenientReadLetsImpossibleDatesFail) {
  EXPECT_THROW(DatumParser("31.04.2021", "dd.MM.yyyy").toPtime(), std::out_of_range);
  EXPECT_EQ(DatumParser("25:00", "HH:mm").toPtime(), time_from_string("1970-01-02 01:00:00"));
  DatumParser parser("31.04", "dd.MM");
  EXPECT_TRUE(parseDatum(parser, 2021).is_not_a_date_time());
  DatumParser mayDay("01.05", "dd.MM");
  EXPECT_EQ(parseDatum(mayDay, 2021), time_from_string("2021-05-01 00:00:00"));
}

TEST(DatumParser, FormatsByPattern) {
  struct Case {
    const char* time;
    const char* pattern;
    const char* text;
  };
  const Case cases[] = {
      {"2021-05-01 13:05:09", "dd.MM.yyyy HH:mm:ss", "01.05.2021 13:05:09"},
      {"2021-05-01 00:00:00", "d.M.yyyy", "01.05.2021"},
      {"2021-05-01 00:00:00", "dd.MM.", "01.05."},
      {"2021-05-01 00:00:00", "dd.MM", "01.05"},
      {"2021-05-01 13:05:09", "yyyy-MM-dd'T'HH:mm:ss", "2021-05-01T13:05:09"},
      {"2021-05-01 00:00:00", "yyyy/MM/dd", "2021/05/01"},
      {"2021-05-01 00:00:00", "yyyyMMdd", "20210501"},
      {"2021-05-01 00:00:00", "MM", "05"},
      {"2021-05-01 00:00:00", "-", "1-5-2021"},    // no part letters
      {"2021-05-01 00:00:00", "", "152021"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatDatum(time_from_string(c.time), c.pattern), c.text) << c.pattern;
  }
  EXPECT_THROW(formatDatum(ptime(boost::posix_time::not_a_date_time), "dd.MM.yyyy"),
               std::invalid_argument);
}

TEST(DatumParser, SeparatorAndYearlessPatterns) {
  struct Case {
    const char* pattern;
    const char* trenner;
    bool ohneJahr;
  };
  const Case cases[] = {
      {"dd.MM.yyyy", ".", false}, {"yyyy-MM-dd", "-", false}, {"dd.MM", ".", true},
      {"ddMMyyyy", "", false},     {"MM", "", false},          {"HH:mm", "H", false},
      {"MM/dd", "/", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(getTrenner(c.pattern), c.trenner) << c.pattern;
    EXPECT_EQ(isDatumOhneJahr(c.pattern), c.ohneJahr) << c.pattern;
  }
}

TEST(DatumParser, CompletesAndAlignsValueAndPattern) {
  struct Case {
    const char* value;
    const char* pattern;
    bool align;
    const char* formatPattern;
    const char* expectedValue;
    const char* expectedPattern;
  };
  const Case cases[] = {
      {"01.05", "dd.MM", false, "dd.MM", "01.05.2021", "dd.MM.yyyy"},
      {"01.05.", "dd.MM.", false, "dd.MM.", "01.05.2021", "dd.MM.yyyy"},  // no second point
      {"01.05.", "dd.MM", true, "dd.MM", "01.05.2021", "dd.MM.yyyy"},
      {"01.05", "dd.MM.", true, "dd.MM.", "01.05.2021", "dd.MM.yyyy"},
      {"01.05.", "dd.MM", false, "dd.MM", "01.05..2021", "dd.MM.yyyy"},  // unaligned
      {"31.12.2020", "dd.MM.yyyy", true, "dd.MM.yyyy", "31.12.2020", "dd.MM.yyyy"},
      {"05", "MM", false, "MM", "05", "MM"},  // a format pattern with year or without day
      {"13:45", "HH:mm", false, "dd.MM", "13:45", "HH:mm"},
  };
  for (const Case& c : cases) {
    DatumParser parser(c.value, c.pattern);
    parser.prepare(c.formatPattern, c.align, 2021);
    EXPECT_EQ(parser.value, c.expectedValue) << c.value << " by " << c.pattern;
    EXPECT_EQ(parser.pattern, c.expectedPattern) << c.value << " by " << c.pattern;
  }
  DatumParser monat("05", "MM");
  monat.addJahr(2021);
  EXPECT_EQ(monat.value, "052021");
  EXPECT_EQ(monat.pattern, "MMyyyy");
  EXPECT_EQ(monat.parse(), time_from_string("2021-05-01 00:00:00"));
}

TEST(DatumParser, LeapDayWithoutYearPassesOnceTheYearIsAdded) {
  DatumParser parser("29.02", "dd.MM");
  EXPECT_THROW(parser.parse(), std::runtime_error);
  parser.addJahr(2020);
  EXPECT_EQ(parser.parse(), time_from_string("2020-02-29 00:00:00"));
}

TEST(DatumParser, PatternsWithAndWithoutLeadingZeros) {
  struct Case {
    const char* pattern;
    const char* ohneNullen;
    const char* mitNullen;
  };
  const Case cases[] = {
      {"dd.MM.yyyy", "d.M.yyyy", "dd.MM.yyyy"},
      {"d.M.yyyy", "d.M.yyyy", "dd.MM.yyyy"},
      {"yyyy/M/d", "yyyy/M/d", "yyyy/MM/dd"},
      {"dd.M.", "d.M.", "dd.MM."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toMusterOhneNullen(c.pattern), c.ohneNullen) << c.pattern;
    EXPECT_EQ(toMusterMitNullen(c.pattern), c.mitNullen) << c.pattern;
  }
  EXPECT_EQ(getMonatMuster(true), "M");
  EXPECT_EQ(getTagMuster(false), "dd");
}

}  // namespace
}  // namespace kalvorrules_54_0
