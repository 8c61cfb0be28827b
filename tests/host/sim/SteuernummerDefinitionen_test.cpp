/*
 * Checks the table of German states behind tax numbers: which state a two-digit number belongs to,
 * how its tax numbers are laid out, which tax offices exist and which check-digit procedure
 * applies. The lookup tests each build their own SteuernummerDefinitionen, while others look at
 * the parsed rows or feed the parser directly. Unknown state numbers are answered in two ways:
 * simple lookups return an empty text or 0, but layout and procedure lookups throw. The
 * check-digit test joins the parts by computing whole 13-digit numbers with the factors returned.
 */
#include "host/sim/SteuernummerDefinitionen.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace vopa::hostsim {
namespace {

TEST(SteuernummerLaender, EmbeddedTableHoldsSixteenStates) {
  const auto& laender = steuernummerLaender();
  ASSERT_EQ(laender.size(), 16u);
  // The set drops duplicates, so 16 entries at the end prove that no two states share a number.
  std::set<std::int32_t> numbers;
  for (const LandDefinition& land : laender) {
    numbers.insert(land.land);
    EXPECT_FALSE(land.finanzaemter.empty()) << land.kuerzel;
    ASSERT_FALSE(land.verfahren.empty()) << land.kuerzel;
    // District and distinguishing digits fill positions 5 to 11 of the 13-digit form.
    EXPECT_EQ(land.format.digits1 + land.format.digits4, 7) << land.kuerzel;
  }
  EXPECT_EQ(numbers.size(), 16u);
}

TEST(SteuernummerLaender, KeepsBlankSeparatorsAndBothBerlinRows) {
  SteuernummerDefinitionen definitionen;
  const auto bremen = definitionen.getFormatierung(24);
  // These separators are single blanks, which a parser that trims its columns would turn into
  // empty texts.
  EXPECT_EQ(bremen.separator1, " ");
  EXPECT_EQ(bremen.separator2, " ");
  const auto& laender = definitionen.laender();
  const auto berlin = std::find_if(laender.begin(), laender.end(),
                                   [](const LandDefinition& l) { return l.kuerzel == "BE"; });
  ASSERT_NE(berlin, laender.end());
  ASSERT_EQ(berlin->verfahren.size(), 2u);
  // Twelve factors, one for each digit before the check digit. A zero factor leaves its digit out
  // of the sum.
  EXPECT_EQ(berlin->verfahren[1].faktoren,
            (std::vector<std::int32_t>{0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2}));
}

TEST(SteuernummerDefinitionen, MapsBundeslandNumbersToStates) {
  struct Row {
    std::int32_t bundeslandNr;
    const char* kuerzel;
    std::int32_t land;
  };
  // Several numbers can lead to one state, as 91 and 92 both do to BY. 12 belongs to no state and
  // 100 lies beyond two digits; both give an empty text and 0.
  const Row rows[] = {{22, "HH", 2}, {11, "BE", 11},  {24, "HB", 4}, {91, "BY", 9},
                      {92, "BY", 9}, {51, "NW", 5},   {53, "NW", 5}, {41, "TH", 16},
                      {0, "", 0},    {99 + 1, "", 0}, {12, "", 0}};
  SteuernummerDefinitionen definitionen;
  for (const Row& row : rows) {
    EXPECT_EQ(definitionen.getLandeskuerzel(row.bundeslandNr), row.kuerzel) << row.bundeslandNr;
    EXPECT_EQ(definitionen.getLand(row.bundeslandNr), row.land) << row.bundeslandNr;
  }
  EXPECT_EQ(definitionen.getLandCode(2), "HH");
  EXPECT_EQ(definitionen.getLandCode(17), "");
}

TEST(SteuernummerDefinitionen, GivesLayoutOfState) {
  SteuernummerDefinitionen definitionen;
  const auto hamburg = definitionen.getFormatierung(22);
  EXPECT_EQ(hamburg.digits2, 2);
  EXPECT_EQ(hamburg.digits1, 3);
  EXPECT_EQ(hamburg.digits4, 4);
  EXPECT_EQ(hamburg.prefix, "");
  EXPECT_EQ(hamburg.separator1, "/");
  EXPECT_EQ(hamburg.separator3, "");
  const auto nrw = definitionen.getFormatierung(52);
  EXPECT_EQ(nrw.digits2, 3);
  EXPECT_EQ(nrw.digits1, 4);
  EXPECT_EQ(nrw.digits4, 3);
  EXPECT_EQ(definitionen.getFormatierung(30).prefix, "0");
  // The same number 12 gives only an empty text from getLandeskuerzel, but without a state there
  // is no layout to return.
  EXPECT_THROW(definitionen.getFormatierung(12), std::runtime_error);
}

TEST(SteuernummerDefinitionen, KnowsTaxOfficesAndCodes) {
  SteuernummerDefinitionen definitionen;
  EXPECT_TRUE(definitionen.isValidBufaNr(2201));
  EXPECT_TRUE(definitionen.isValidBufaNr(9101));
  EXPECT_FALSE(definitionen.isValidBufaNr(2202));
  // A state number alone is not accepted as an office number.
  EXPECT_FALSE(definitionen.isValidBufaNr(22));
  EXPECT_TRUE(definitionen.checkBufaNr(1113, 0));
  EXPECT_TRUE(definitionen.isValidLandeskuerzel("HB"));
  EXPECT_FALSE(definitionen.isValidLandeskuerzel("hb"));
  EXPECT_FALSE(definitionen.isValidLandeskuerzel("XX"));
}

TEST(SteuernummerDefinitionen, GivesProcedureOfState) {
  SteuernummerDefinitionen definitionen;
  const auto bw = definitionen.getPruefziffernverfahren(28, 2801, 123);
  EXPECT_EQ(bw.bezeichnung, "2er-Verfahren");
  EXPECT_EQ(bw.summanden, (std::vector<std::int32_t>{0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}));
  // With -1 as the office number, the state number is still enough to select the procedure.
  const auto nrw = definitionen.getPruefziffernverfahren(51, -1, 1234);
  EXPECT_EQ(nrw.bezeichnung, "11er-Verfahren-NRW");
  EXPECT_TRUE(nrw.summanden.empty());
  EXPECT_EQ(definitionen.getPruefziffernverfahren(27, -1, 0).bezeichnung,
            "modifiziertes 11er-Verfahren");
  EXPECT_TRUE(definitionen.getNegativmuster(22).empty());
  EXPECT_THROW(definitionen.getPruefziffernverfahren(12, -1, 0), std::runtime_error);
}

// The check digit of an "11er-Verfahren" under the procedure the host names for a 13-digit
// number's state, tax office and three-digit district.
bool pruefzifferStimmt(const SteuernummerDefinitionen& definitionen, const std::string& nummer) {
  // For 1121035957482 this gives state 11, office 1121 and district 359. The fifth digit is
  // skipped, and stoi reads a district such as 015 as decimal 15.
  const auto verfahren = definitionen.getPruefziffernverfahren(std::stoi(nummer.substr(0, 2)),
                                                               std::stoi(nummer.substr(0, 4)),
                                                               std::stoi(nummer.substr(5, 3)));
  EXPECT_EQ(verfahren.bezeichnung, "11er-Verfahren") << nummer;
  int summe = 0;
  for (std::size_t i = 0; i < 12; ++i) summe += (nummer[i] - '0') * verfahren.faktoren.at(i);
  // For 1121035957482 the weighted sum is 207, 207 % 11 is 9, and 11 - 9 gives the check digit 2.
  // The outer % 11 turns 11 into 0 when the sum divides evenly. A result of 10 matches no digit,
  // so such a number is refused.
  return (11 - summe % 11) % 11 == nummer[12] - '0';
}

TEST(SteuernummerDefinitionen, ChoosesBerlinsRowByDistrict) {
  // Where two Berlin numbers differ only in the last digit, one fits the first row's factors and
  // the other the second's, so picking the wrong row turns both expectations around.
  const struct {
    const char* nummer;
    bool gueltig;
  } faelle[] = {
      {"1121035957482", true},   // district 359: the second row's check digit
      {"1121035957486", false},  // the first row's
      {"1133012345673", false},  // the first row's in district 123
      {"1121001512342", true},   // district 15: the first row's
      {"1121001512348", false},  // the second row's
      {"1121002912349", true},   // the last district of the first row
      {"1121003012342", true},   // the first of the second
      {"1121003012344", false},  // the first row's
      // Hamburg and Bremen have one row for every district.
      {"2216012345674", true},
      {"2216035123458", true},
      {"2216035123450", false},
      {"2475012345675", true},
  };
  const SteuernummerDefinitionen definitionen;
  for (const auto& f : faelle) {
    EXPECT_EQ(pruefzifferStimmt(definitionen, f.nummer), f.gueltig) << f.nummer;
  }
}

TEST(SteuernummerLaender, RejectsMalformedLines) {
  const char* lines[] = {
      "HH;Hamburg;22;;2;/;3;/;5;11er-Verfahren;0 0 4 3 0 2 7 6 5 4 3 2\n",         // a column short
      "XX;Nirgends;22;;2;/;3;/;5;11er-Verfahren;0 0 4 3 0 2 7 6 5 4 3 2;;2201\n",  // no state
      "HH;Hamburg;22;;2;/;3;/;5;11er-Verfahren;0 0 4 3;;2201\n",                   // short factors
      "HH;Hamburg;22;;zwei;/;3;/;5;11er-Verfahren;0 0 4 3 0 2 7 6 5 4 3 2;;2201\n",
      "HH;Hamburg;22;;2;/;3;/;5;a|b;0 0 4 3 0 2 7 6 5 4 3 2;;2201\n",  // rows differ
  };
  // Each line is parsed by itself after the head line, so one fault cannot hide another.
  for (const char* line : lines) {
    EXPECT_THROW(parseSteuernummerLaender(std::string("# head\n") + line), std::runtime_error)
        << line;
  }
}

}  // namespace
}  // namespace vopa::hostsim
