#include "kalvorrules/base/DatumBereichSplit.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <string>
#include <vector>

namespace kalvorrules_54_0 {
namespace {

TEST(DatumBereichSplit, SplitsAtFirstSeparatorOrInTheMiddle) {
  struct Case {
    const char* text;
    const char* separator;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"01.01.2021-31.12.2021", "-", "01.01.2021", "31.12.2021"},
      {"01.01.2021 - 31.12.2021", " - ", "01.01.2021", "31.12.2021"},
      {"01.01.2021", "-", "01.01.2021", "01.01.2021"},
      {"01.01.2021-", "-", "01.01.2021", ""},
      {"a-b-c", "-", "a", "b-c"},
      {"0101202131122021", "", "01012021", "31122021"},
      {"abcde", "", "ab", "cde"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    const auto [first, second] = splitAtTrenner(c.text, c.separator);
    EXPECT_EQ(first, c.first) << c.text;
    EXPECT_EQ(second, c.second) << c.text;
  }
}

TEST(DatumBereichSplit, YearChangeOfDayMonthRanges) {
  struct Case {
    const char* start;
    const char* end;
    std::int32_t mode;
    std::int32_t startJahr, endJahr;
  };
  const Case cases[] = {
      {"01.12", "31.01", KEIN_JAHRESWECHSEL, 2021, 2021},
      {"01.12", "31.01", ENDE_IM_FOLGEJAHR, 2021, 2022},
      {"01.12", "31.01", BEGINN_IM_VORJAHR, 2020, 2021},
      {"01.01", "31.01", ENDE_IM_FOLGEJAHR, 2021, 2021},  // in order
      {"29.02", "01.01", ENDE_IM_FOLGEJAHR, 2021, 2022},  // read in a leap year
      {"31.04", "01.01", ENDE_IM_FOLGEJAHR, 2021, 2021},  // not a date
      {"01.12", "31.01", 5, 2021, 2021},
  };
  for (const Case& c : cases) {
    const auto [startJahr, endJahr] = getBereichJahre("dd.MM", c.start, c.end, c.mode, 2021, false);
    EXPECT_EQ(startJahr, c.startJahr) << c.start << "-" << c.end << " mode " << c.mode;
    EXPECT_EQ(endJahr, c.endJahr) << c.start << "-" << c.end << " mode " << c.mode;
  }
}

TEST(DatumBereichSplit, PreparesBothHalvesInTheirYears) {
  std::vector<DatumParser> parsers{DatumParser("old", "x")};
  splitDatumBereich("01.12-31.01", "-", "dd.MM", false, 2021, ENDE_IM_FOLGEJAHR, parsers);
  ASSERT_EQ(parsers.size(), 2u);
  EXPECT_EQ(parsers[0].value, "01.12.2021");
  EXPECT_EQ(parsers[1].value, "31.01.2022");
  EXPECT_EQ(parsers[1].pattern, "dd.MM.yyyy");
  splitDatumBereich("01.01.2021-31.12.2021", "-", "dd.MM.yyyy", false, 1999, ENDE_IM_FOLGEJAHR,
                    parsers);
  EXPECT_EQ(parsers[1].value, "31.12.2021");  // a year in the pattern is kept
}

}  // namespace
}  // namespace kalvorrules_54_0
