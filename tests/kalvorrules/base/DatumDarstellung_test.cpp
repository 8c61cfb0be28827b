#include "kalvorrules/base/DatumDarstellung.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "kalvorrules/base/DarstellungsInformation.h"
#include "kalvorrules/base/DatumBereichSplit.h"
#include "kalvorrules/base/UngueltigeDarstellungsInformationException.h"

namespace kalvorrules_54_0 {
namespace {

// Display information from (key, value) pairs.
DarstellungsInformation info(const std::vector<std::pair<std::string, std::string>>& entries) {
  DarstellungsInformation information;
  for (const auto& [key, value] : entries) {
    information.add(key, value);
  }
  return information;
}

DatumDarstellung darstellung(const std::string& trenner, const std::string& bereichTrenner,
                             const std::string& reihenfolge, const std::string& nullen = "n") {
  return DatumDarstellung(info({{"DatumTrenner", trenner},
                                {"DatumBereichTrenner", bereichTrenner},
                                {"DatumReihenfolge", reihenfolge},
                                {"DatumNullenOptional", nullen}}),
                          2024);
}

TEST(DatumDarstellung, DisplayPatternsAndLengths) {
  struct Case {
    DatumDarstellung darstellung;
    const char* pattern;
    const char* anzeige;
    bool schlusspunkt;
    std::int32_t maxLaenge, minLaenge;
  };
  const Case cases[] = {
      {DatumDarstellung(info({}), 2024), "dd.MM.yyyy", "dd.MM.yyyy", false, 10, 10},
      {darstellung("/", "-", "JMT"), "dd.MM.yyyy", "yyyy/MM/dd", false, 10, 10},
      {darstellung("/", "-", "JMT", "j"), "dd.MM.yyyy", "yyyy/M/d", false, 10, 8},
      {darstellung("", "-", "JMT"), "dd.MM.yyyy", "yyyyMMdd", false, 8, 8},
      {darstellung(".", "-", "TMJ"), "dd.MM", "dd.MM", true, 6, 5},
      {darstellung(".", "-", "JTM"), "dd.MM", "dd.MM", true, 6, 5},
      {darstellung(".", "-", "JMT"), "dd.MM", "MM.dd", false, 5, 5},
      {darstellung("/", "-", "TMJ"), "MM.yyyy", "MM/yyyy", false, 7, 7},
      {darstellung("/", "-", "TMJ"), "dd.MM.yyyy HH:mm", "dd.MM.yyyy HH:mm", false, 16, 16},
      {darstellung("/", "-", "TMJ"), "yyyy-MM-dd'T'HH:mm:ss", "yyyy-MM-dd'T'HH:mm:ss", false, 19,
       19},
      {darstellung("-", "/", "MTJ"), "yyyy", "yyyy", false, 4, 4},
  };
  for (const Case& c : cases) {
    const std::string anzeige = c.darstellung.toAnzeigeMuster(c.pattern);
    EXPECT_EQ(anzeige, c.anzeige) << c.pattern;
    EXPECT_EQ(c.darstellung.hasSchlusspunkt(anzeige), c.schlusspunkt) << c.pattern;
    EXPECT_EQ(c.darstellung.getMaxLaenge(c.pattern), c.maxLaenge) << c.pattern;
    EXPECT_EQ(c.darstellung.getMinLaenge(c.pattern), c.minLaenge) << c.pattern;
  }
  const DatumDarstellung optional = darstellung("/", "-", "JMT", "j");
  EXPECT_EQ(optional.getBereichMaxLaenge("dd.MM.yyyy", " bis "), 21);
  EXPECT_EQ(optional.getBereichMinLaenge("dd.MM.yyyy", " bis "), 17);
  EXPECT_EQ(DatumDarstellung(info({}), 2024).getBereichMaxLaenge("dd.MM.yyyy", " - "), 23);
}

TEST(DatumDarstellung, ConvertsDatesBothWays) {
  struct Case {
    DatumDarstellung darstellung;
    const char* pattern;
    const char* intern;
    const char* anzeige;
    bool keepZero;
  };
  const Case cases[] = {
      {darstellung("/", "-", "JMT"), "dd.MM.yyyy", "31.12.2024", "2024/12/31", false},
      {darstellung("/", "-", "JMT", "j"), "dd.MM.yyyy", "01.05.2024", "2024/05/01", false},
      {darstellung("", "-", "TMJ"), "dd.MM.yyyy", "01.05.2024", "01052024", false},
      {darstellung("-", "/", "MTJ"), "dd.MM.yyyy", "00.05.2021", "05-00-2021", true},
      {darstellung("-", "/", "MTJ"), "dd.MM.yyyy", "00.00.0000", "00-00-0000", true},
      {darstellung("/", "-", "JMT"), "dd.MM", "31.12", "12/31", false},
      {DatumDarstellung(info({}), 2024), "dd.MM.yyyy", "01.05.2024", "01.05.2024", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.darstellung.toAnzeige(c.intern, c.pattern, c.keepZero), c.anzeige) << c.intern;
    EXPECT_EQ(c.darstellung.toIntern(c.anzeige, c.pattern, c.keepZero), c.intern) << c.anzeige;
  }
  // Optional zeros are read on entry and written in the internal pattern's canonical form.
  EXPECT_EQ(darstellung("/", "-", "JMT", "j").toIntern("2024/5/1", "dd.MM.yyyy", false),
            "01.05.2024");
  EXPECT_EQ(DatumDarstellung(info({}), 2024).toIntern("1.5.2024", "d.M.yyyy", false), "01.05.2024");
}

TEST(DatumDarstellung, DayMonthDatesWithTrailingPoint) {
  const DatumDarstellung punkt = darstellung(".", "-", "TMJ");
  EXPECT_EQ(punkt.toIntern("31.12.", "dd.MM", false), "31.12");
  EXPECT_EQ(punkt.toIntern("29.02.", "dd.MM", false), "29.02");  // the base year 2024
}

TEST(DatumDarstellung, UnreadableTextIsLeftUnchanged) {
  const DatumDarstellung d = darstellung("/", "-", "JMT");
  EXPECT_EQ(d.toIntern("kein Datum", "dd.MM.yyyy", false), "kein Datum");
  EXPECT_EQ(d.toAnzeige("01-05-2024", "dd.MM.yyyy", true), "01-05-2024");
  EXPECT_EQ(d.bereichToIntern("x-2024/12/31", "dd.MM.yyyy", "-", KEIN_JAHRESWECHSEL),
            "x-31.12.2024");
}

TEST(DatumDarstellung, ConvertsRangesBothWays) {
  const DatumDarstellung d = darstellung("/", "-", "JMT");
  EXPECT_EQ(d.bereichToIntern("2024/01/01-2024/12/31", "dd.MM.yyyy", " bis ", 0),
            "01.01.2024 bis 31.12.2024");
  EXPECT_EQ(d.bereichToAnzeige("01.01.2024 bis 31.12.2024", "dd.MM.yyyy", " bis ", 0),
            "2024/01/01-2024/12/31");
  EXPECT_EQ(d.getBereichTrenner(" bis "), "-");
  EXPECT_EQ(DatumDarstellung(info({}), 2024).getBereichTrenner(" bis "), " bis ");
}

TEST(DatumDarstellung, DayMonthRangesOverTheTurnOfTheYear) {
  const DatumDarstellung d = darstellung(".", "/", "JMT");  // shown as MM.dd
  EXPECT_EQ(d.bereichToAnzeige("01.12-31.01", "dd.MM", "-", ENDE_IM_FOLGEJAHR), "12.01/01.31");
  EXPECT_EQ(d.bereichToIntern("12.01/01.31", "dd.MM", "-", ENDE_IM_FOLGEJAHR), "01.12-31.01");
  // The start moves into 2023, which has no 29 February.
  EXPECT_THROW(d.bereichToIntern("02.29/02.28", "dd.MM", "-", BEGINN_IM_VORJAHR),
               std::out_of_range);
}

TEST(DatumDarstellung, RejectsUnusableKeysWithExactMessages) {
  const std::string kAllOrNone =
      "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder "
      "'DatumReihenfolge' ein Wert spezifiziert wird, muss fuer die anderen Schluessel auch ein "
      "Wert spezifiziert werden.";
  struct Case {
    std::vector<std::pair<std::string, std::string>> entries;
    std::string message;  // empty: accepted
  };
  const Case cases[] = {
      {{{"DatumTrenner", "/"}}, kAllOrNone},
      {{{"DatumBereichTrenner", "-"}}, kAllOrNone},
      {{{"DatumReihenfolge", "JMT"}}, kAllOrNone},
      {{{"DatumTrenner", "/"}, {"DatumReihenfolge", "JMT"}}, kAllOrNone},
      {{{"DatumTrenner", "ab"}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "JMT"}},
       "Datumstrenner darf nur ein Zeichen umfassen ('ab')"},
      {{{"DatumTrenner", " "}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "JMT"}},
       "Datumstrenner darf nicht das Leerzeichen sein"},
      {{{"DatumTrenner", "/"}, {"DatumBereichTrenner", " "}, {"DatumReihenfolge", "JMT"}}, ""},
      {{{"DatumTrenner", "/"}, {"DatumBereichTrenner", "--"}, {"DatumReihenfolge", "JMT"}},
       "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
      {{{"DatumTrenner", "/"}, {"DatumBereichTrenner", ""}, {"DatumReihenfolge", "JMT"}},
       "DatumsBereichtrenner darf nur ein Zeichen umfassen"},
      {{{"DatumTrenner", "-"}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "JMT"}},
       "DatumTrenner und DatumBereichTrenner muessen verschieden sein."},
      {{{"DatumTrenner", "/"}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TTJ"}},
       "Ungueltige Reihenfolge 'TTJ' fuer Datumsbestandteile."},
      {{{"DatumReihenfolge", ""}}, "Ungueltige Reihenfolge '' fuer Datumsbestandteile."},
      {{{"DatumNullenOptional", "ja"}},
       "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert 'ja'"},
      {{{"DatumNullenOptional", "J"}},
       "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert 'J'"},
      {{{"DatumNullenOptional", "j"}},
       "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert."},
      {{{"DatumTrenner", ""},
        {"DatumBereichTrenner", "-"},
        {"DatumReihenfolge", "JMT"},
        {"DatumNullenOptional", "j"}},
       "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert."},
      {{{"DatumNullenOptional", "n"}}, ""},
      {{{"DatumTrenner", ""}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TJM"}}, ""},
  };
  for (const Case& c : cases) {
    try {
      DatumDarstellung(info(c.entries), 2024);
      EXPECT_EQ(c.message, "") << "accepted";
    } catch (const UngueltigeDarstellungsInformationException& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace kalvorrules_54_0
