#include "kalvorrules/base/DarstellungsOptionen.h"

#include <gtest/gtest.h>

#include <string>

#include "kalvorrules/base/UngueltigeDarstellungsInformationException.h"

namespace kalvorrules_54_0 {
namespace {

TEST(DarstellungsOptionen, EmptyInformationKeepsDatasetDefaults) {
  const DarstellungsInformation empty;
  for (const DarstellungsInformation* information :
       {&empty, static_cast<decltype(&empty)>(nullptr)}) {
    const DarstellungsOptionen options(',', information, 2024);
    EXPECT_EQ(options.getDezimalTrenner(), ',');
    EXPECT_EQ(options.getStandardDezimalTrenner(), ',');
    EXPECT_FALSE(options.hasDezimalTrenner());
    EXPECT_TRUE(options.isDezimalKomma());
    EXPECT_EQ(options.getWertWahr(), "null");
    EXPECT_EQ(options.getWertFalsch(), "null");
    EXPECT_FALSE(options.isKonvertiereSteuernummer());
    EXPECT_FALSE(options.isKonvertiereEnumerationen());
    // Nothing is converted, not even into the pattern's canonical form.
    EXPECT_EQ(options.convertDatumToIntern("1.5.2024", "dd.MM.yyyy", false), "1.5.2024");
    EXPECT_EQ(options.convertDatumToDisplay("1.5.2024", "d.M.yyyy", false), "1.5.2024");
    EXPECT_EQ(options.convertDatumBereichToDisplay("1.5.2024-x", "d.M.yyyy", "-", 0), "1.5.2024-x");
    EXPECT_EQ(options.normalizeDatumFormat("dd.MM.yyyy"), "dd.MM.yyyy");
    EXPECT_EQ(options.getDatumBereichTrenner(" - "), " - ");
    EXPECT_EQ(options.getMaxDatumLaenge("dd.MM.yyyy"), 10);
    EXPECT_EQ(options.getMinDatumBereichLaenge("dd.MM.yyyy", " - "), 23);
  }
}

TEST(DarstellungsOptionen, DecimalSeparatorMustBePointOrComma) {
  struct Case {
    const char* value;
    char expected;  // 0: rejected
  };
  const Case cases[] = {{",", ','}, {".", '.'}, {";", 0}, {"..", 0}, {"", 0}};
  for (const Case& c : cases) {
    DarstellungsInformation information;
    information.add("DezimalTrenner", c.value);
    try {
      const DarstellungsOptionen options('.', &information, 2024);
      EXPECT_EQ(options.getDezimalTrenner(), c.expected) << c.value;
      EXPECT_TRUE(options.hasDezimalTrenner());
      EXPECT_EQ(options.isDezimalKomma(), c.expected == ',');
      EXPECT_EQ(options.getStandardDezimalTrenner(), '.');
    } catch (const UngueltigeDarstellungsInformationException& e) {
      EXPECT_EQ(c.expected, 0) << c.value;
      EXPECT_EQ(e.what(), "Ungueltiger Dezimaltrenner '" + std::string(c.value) +
                              "' in Darstellungsinformation.");
    }
  }
}

TEST(DarstellungsOptionen, SwitchesAndTextsAreTakenAsGiven) {
  DarstellungsInformation information;
  information.add("KonvertiereSteuernummer", "j");
  information.add("KonvertiereEnumerationen", "J");
  information.add("WertWahr", "ja");
  information.add("WertFalsch", "nein");
  const DarstellungsOptionen options('.', &information, 2024);
  EXPECT_TRUE(options.isKonvertiereSteuernummer());
  EXPECT_FALSE(options.isKonvertiereEnumerationen());
  EXPECT_EQ(options.getWertWahr(), "ja");
  EXPECT_EQ(options.getWertFalsch(), "nein");
  EXPECT_FALSE(options.isDezimalKomma());
  information.add("WertWahr", "X");
  EXPECT_EQ(options.getWertWahr(), "ja");  // a copy
}

TEST(DarstellungsOptionen, DateSettingsReachTheDateDisplay) {
  DarstellungsInformation information;
  information.add("DatumTrenner", ".");
  information.add("DatumBereichTrenner", "/");
  information.add("DatumReihenfolge", "TMJ");
  const DarstellungsOptionen options(',', &information, 2024);
  EXPECT_EQ(options.convertDatumToDisplay("2024-05-01", "yyyy-MM-dd", false), "01.05.2024");
  EXPECT_EQ(options.convertDatumToIntern("01.05.2024", "yyyy-MM-dd", false), "2024-05-01");
  EXPECT_EQ(options.convertDatumBereichToIntern("01.05.2024/31.05.2024", "yyyy-MM-dd", " ", 0),
            "2024-05-01 2024-05-31");
  EXPECT_EQ(options.getDatumFormat("yyyy-MM-dd"), "dd.MM.yyyy");
  EXPECT_EQ(options.normalizeDatumFormat("yyyy-MM-dd"), "dd.MM.yyyy");
  EXPECT_TRUE(options.usesDatumOptionen("dd.MM"));
  EXPECT_FALSE(options.usesDatumOptionen("dd.MM.yyyy"));
  EXPECT_EQ(options.getDatumBereichTrenner(" "), "/");
  EXPECT_EQ(options.getMaxDatumLaenge("dd.MM"), 6);
  EXPECT_EQ(options.getMaxDatumBereichLaenge("dd.MM", "-"), 13);

  DarstellungsInformation invalid;
  invalid.add("DatumTrenner", ".");
  EXPECT_THROW(DarstellungsOptionen(',', &invalid, 2024),
               UngueltigeDarstellungsInformationException);
}

TEST(DarstellungsOptionen, DecimalSeparatorPatterns) {
  EXPECT_EQ(dezimalTrennerRegex(0), "\\.");
  EXPECT_EQ(dezimalTrennerRegex(1), ",");
}

}  // namespace
}  // namespace kalvorrules_54_0
