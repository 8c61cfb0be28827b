/*
 * Checks number formats built from plain definition records: which texts each format accepts, and
 * which single finding a refused text yields. The large table pairs the records with inputs, the
 * expected finding and the number of its message text, and one test runs it row by row. The other
 * tests, mostly on the same records, cover suppression, separator conversion, comparison, neutral
 * values, parameter answers and a broken limit. Changing a record therefore shifts the
 * expectations of every row and test that uses it.
 */
#include "kalvorrules/formats/FormatDefinitionZahl.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <string>

#include "tests/kalvorrules/core/fakes/FakeMetaDataValidierung.h"
#include "tests/kalvorrules/formats/FormatCheckRun.h"

namespace kalvorrules_54_0 {
namespace {

using testing::FormatCheckRun;
using testing::information;
using testing::isTextOf;

// The records of the generated tables: the common count, the common money amount with cents, a
// money amount without cents, a positive amount with a minimum.
const FormatZahlDef kAnzahl = {false, true, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""};
// The first flag permits a minus: "-12" passes here, while kAnzahl answers it with
// zahlMitVorzeichen.
const FormatZahlDef kAnzahlMitMinus = {true, true, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""};
// The second flag decides on zero: false turns "0" into the finding zahlIstNull.
const FormatZahlDef kAnzahlOhneNull = {false, false, false, -1, 0, 0, -1, 1, -1, 15, false, "", ""};
// The length limit of 4 counts the sign, so "-123" passes and "-1234" is zahlZuLang. With -1 in
// the ninth place, as in kAnzahl, a text beyond the tenth member is reported as stelligkeitZuLang
// instead.
const FormatZahlDef kKurzeZahl = {true, true, false, -1, 0, 0, -1, 1, 4, 4, false, "", ""};
// The last member is an inclusive upper limit. "101" still fits the three characters, so its value
// is what gets it refused.
const FormatZahlDef kHoechstens100 = {false, true, false, -1, 0, 0, -1, 1, -1, 3, false, "", "100"};
// Twelve digits may stand before the separator and two must follow it: "1234567890123.00" has
// thirteen and is refused. The true flag near the end marks money, which selects other message
// texts: a plus sign gives text 36 here and 7 for kAnzahl.
const FormatZahlDef kBetrag = {false, true, false, 12, 2, 2, -1, 4, -1, 15, true, "", ""};
// Zero is judged ahead of the sign here: "-0.00" gives zahlIstNull, where kBetrag gives
// zahlMitVorzeichen.
const FormatZahlDef kBetragOhneNull = {false, false, false, 12, 2, 2, -1, 4, -1, 15, true, "", ""};
const FormatZahlDef kBetragOhneCent = {false, true, false, 8, 0, 0, -1, 1, -1, 8, true, "", ""};
// The minimum is written with '.', whatever the display uses. Under a comma display the message
// for "0,50" must show it as "1,00".
const FormatZahlDef kEinspielergebnis = {false, false, false, 12,   2,      2, 1,
                                         1,     -1,    15,    true, "1.00", ""};
// Further records, one per shape of the catalogue's messages.
const FormatZahlDef kZweiStellen = {false, true, false, -1, 2, -1, -1, 1, -1, 15, false, "", ""};
const FormatZahlDef kZweiStellenMitMinus = {true, true, false, -1,    2,  -1, -1,
                                            1,    -1,   15,    false, "", ""};
// The fifth and sixth members form a range of decimals: 0 and 2 let "12" and "1.5" pass and refuse
// "1.234".
const FormatZahlDef kBisZweiStellen = {false, true, false, -1, 0, 2, -1, 1, -1, 15, false, "", ""};
const FormatZahlDef kFreieStellen = {false, true, false, -1, -1, -1, -1, 1, -1, 15, false, "", ""};
// The digit limit also works without the money flag: "1234.00" has four digits before the
// separator and only three are allowed. Whether a minus is permitted and whether decimals are
// expected picks the message text, 11 to 14.
const FormatZahlDef kDreiVorStellen = {false, true, false, 3, 2, -1, -1, 1, -1, 15, false, "", ""};
const FormatZahlDef kDreiVorStellenMitMinus = {true, true, false, 3,     2,  -1, -1,
                                               1,    -1,   15,    false, "", ""};
const FormatZahlDef kDreiStellen = {false, true, false, 3, 0, 0, -1, 1, -1, 15, false, "", ""};
const FormatZahlDef kDreiStellenMitMinus = {true, true, false, 3,     0,  0, -1,
                                            1,    -1,   15,    false, "", ""};
const FormatZahlDef kMitMinusOhneNull = {true, false, false, -1,    0,  0, -1,
                                         1,    -1,    15,    false, "", ""};
// "12" is too short here. "003" is long enough, but is refused for its leading zeros.
const FormatZahlDef kMindestensDrei = {false, true, false, -1, 0, 0, 3, 3, -1, 15, false, "", ""};
const FormatZahlDef kAbFuenf = {false, true, false, -1, 0, 0, -1, 1, -1, 15, false, "5", ""};
const FormatZahlDef kOhneCentMitMinus = {true, true, false, 8, 0, 0, -1, 1, -1, 8, true, "", ""};
// Length is judged ahead of value. "7" is below 50 too, yet the finding is zahlZuKurz, and "1000"
// is zahlZuLang although it also exceeds 100. "40" and "101" fit the two to three characters and
// so reach the value limits.
const FormatZahlDef kOhneCentGrenzen = {false, true, false, 8, 0, 0, 2, 2, 3, 3, true, "50", "100"};
const FormatZahlDef kBetragMitMinus = {true, true, false, 12, 2, 2, -1, 4, -1, 15, true, "", ""};
// The length limits 5 and 6 count the separator and the cents: "1.00" has four characters,
// "100.00" six and "1000.00" seven.
const FormatZahlDef kBetragGrenzen = {false, true, false, 12, 2, 2, 5, 5, 6, 6, true, "", "100.00"};

struct CheckRow {
  const FormatZahlDef* def;
  const char* trenner;  // display separator, "" for the dataset's
  const char* value;
  const char* key;  // "" when valid
  // Number of the expected message text; valid rows carry 0, which is not read.
  std::int32_t id;
  const char* shown;  // a text the message must contain, "" for none
};

// The message number depends on the record as well as on the key: zahlHatUngueltigeZeichen is text
// 1 for kAnzahl but 34 for kBetrag. A new row needs the number that fits its record's sign,
// decimals and money settings.
const CheckRow kCheckRows[] = {
    {&kAnzahl, "", "12", "", 0, ""},
    {&kAnzahl, "", "0", "", 0, ""},
    {&kAnzahl, "", "123456789012345", "", 0, ""},
    {&kAnzahl, "", "-12", "zahlMitVorzeichen", 7, ""},
    {&kAnzahl, "", "-0", "zahlMitVorzeichen", 7, ""},
    {&kAnzahl, "", "+12", "zahlMitPlus", 7, ""},
    {&kAnzahl, "", "12.5", "zahlHatDezimalTrenner", 9, ""},
    {&kAnzahl, "", "1a", "zahlHatUngueltigeZeichen", 1, ""},
    {&kAnzahl, "", "1 2", "zahlHatUngueltigeZeichen", 1, ""},
    {&kAnzahl, "", "007", "zahlHatFuehrendeNullen", 17, ""},
    {&kAnzahl, "", "1234567890123456", "stelligkeitZuLang", 6, "15"},
    // Texts that are almost a number: a lone sign, signs out of place, separators without digits
    // on one side or twice, a digit outside ASCII.
    {&kAnzahl, "", "-", "zahlHatUngueltigeZeichen", 1, ""},
    {&kAnzahl, "", "+", "zahlHatUngueltigeZeichen", 1, ""},
    {&kAnzahl, "", "1-", "zahlHatUngueltigeZeichen", 1, ""},
    {&kAnzahl, "", "\xd9\xa1", "zahlHatUngueltigeZeichen", 1, ""},
    {&kAnzahlMitMinus, "", "--1", "zahlHatUngueltigeZeichen", 1, ""},
    {&kBetrag, "", "12.", "zahlHatUngueltigeZeichen", 34, ""},
    {&kBetrag, "", ".50", "zahlHatUngueltigeZeichen", 34, ""},
    {&kBetrag, "", "1.2.3", "zahlHatUngueltigeZeichen", 34, ""},
    {&kBisZweiStellen, "", "12", "", 0, ""},
    {&kBisZweiStellen, "", "+1.5", "zahlMitPlus", 7, ""},
    {&kAnzahlMitMinus, "", "-12", "", 0, ""},
    {&kAnzahlMitMinus, "", "+12", "zahlMitPlus", 8, ""},
    {&kAnzahlMitMinus, "", "-0", "zahlNullEnthaeltVorzeichen", 10, ""},
    {&kAnzahlOhneNull, "", "0", "zahlIstNull", 15, ""},
    {&kKurzeZahl, "", "-123", "", 0, ""},
    {&kKurzeZahl, "", "1234", "", 0, ""},
    {&kKurzeZahl, "", "12345", "zahlZuLang", 19, "4"},
    {&kKurzeZahl, "", "-1234", "zahlZuLang", 19, ""},
    {&kHoechstens100, "", "100", "", 0, ""},
    {&kHoechstens100, "", "101", "zahlZuGross", 21, "100"},
    {&kBetrag, "", "100.00", "", 0, ""},
    {&kBetrag, "", "0.50", "", 0, ""},
    {&kBetrag, "", "100", "zahlOhneDezimalTrenner", 34, ""},
    {&kBetrag, "", "100.0", "zahlFalscheAnzahlNachkommastellen", 34, ""},
    {&kBetrag, "", "100.000", "zahlFalscheAnzahlNachkommastellen", 34, ""},
    {&kBetrag, "", "1234567890123.00", "zahlZuvieleVorkommastellen", 39, ""},
    {&kBetrag, "", "01.00", "zahlHatFuehrendeNullen", 41, ""},
    {&kBetrag, "", "-5.00", "zahlMitVorzeichen", 36, ""},
    {&kBetrag, "", "-0.00", "zahlMitVorzeichen", 36, ""},
    {&kBetrag, "", "+1.00", "zahlMitPlus", 36, ""},
    {&kBetrag, "", "1,00", "zahlHatUngueltigeZeichen", 34, "Kommata"},
    {&kBetrag, ",", "100,00", "", 0, ""},
    {&kBetrag, ",", "100.00", "zahlHatUngueltigeZeichen", 34, "Punkte"},
    {&kBetragOhneNull, "", "-0.00", "zahlIstNull", 15, ""},
    {&kBetragOhneNull, "", "0.00", "zahlIstNull", 15, ""},
    {&kBetragOhneCent, "", "100", "", 0, ""},
    {&kBetragOhneCent, "", "100.00", "zahlHatDezimalTrenner", 22, ""},
    {&kBetragOhneCent, "", "+5", "zahlMitPlus", 24, ""},
    {&kBetragOhneCent, "", "123456789", "zahlZuvieleVorkommastellen", 27, ""},
    {&kEinspielergebnis, "", "1.00", "", 0, ""},
    {&kEinspielergebnis, "", "0.50", "zahlZuKlein", 44, "1.00"},
    {&kEinspielergebnis, ",", "0,50", "zahlZuKlein", 44, "1,00"},
    // Plain numbers: the shape texts 2 to 5, the digit limits 11 to 14, 16, 18 and 20.
    {&kZweiStellen, "", "1.50", "", 0, ""},
    {&kZweiStellen, "", "1a", "zahlHatUngueltigeZeichen", 2, ""},
    {&kZweiStellen, "", "5", "zahlOhneDezimalTrenner", 2, ""},
    {&kZweiStellenMitMinus, "", "1a", "zahlHatUngueltigeZeichen", 3, ""},
    {&kBisZweiStellen, "", "1.5", "", 0, ""},
    {&kBisZweiStellen, "", "1a", "zahlHatUngueltigeZeichen", 4, ""},
    {&kBisZweiStellen, "", "1.234", "zahlFalscheAnzahlNachkommastellen", 4, ""},
    {&kFreieStellen, "", "1a", "zahlHatUngueltigeZeichen", 5, ""},
    {&kDreiVorStellen, "", "123.00", "", 0, ""},
    {&kDreiVorStellen, "", "1234.00", "zahlZuvieleVorkommastellen", 11, ""},
    {&kDreiVorStellenMitMinus, "", "-1234.00", "zahlZuvieleVorkommastellen", 12, ""},
    {&kDreiStellen, "", "1234", "zahlZuvieleVorkommastellen", 13, ""},
    {&kDreiStellenMitMinus, "", "-1234", "zahlZuvieleVorkommastellen", 14, ""},
    {&kMitMinusOhneNull, "", "0", "zahlIstNull", 16, ""},
    {&kMindestensDrei, "", "12", "zahlZuKurz", 18, ""},
    {&kMindestensDrei, "", "003", "zahlHatFuehrendeNullen", 17, ""},
    {&kMindestensDrei, "", "100", "", 0, ""},
    {&kAbFuenf, "", "3", "zahlZuKlein", 20, "5"},
    {&kAbFuenf, "", "5", "", 0, ""},
    // Money without cents: the forms with a sign and the limits, 23, 25, 26 and 28 to 33.
    {&kOhneCentMitMinus, "", "-5", "", 0, ""},
    {&kOhneCentMitMinus, "", "1a", "zahlHatUngueltigeZeichen", 23, ""},
    {&kOhneCentMitMinus, "", "+5", "zahlMitPlus", 25, ""},
    {&kOhneCentMitMinus, "", "-0", "zahlNullEnthaeltVorzeichen", 26, ""},
    {&kOhneCentMitMinus, "", "-123456789", "zahlZuvieleVorkommastellen", 28, ""},
    {&kBetragOhneCent, "", "007", "zahlHatFuehrendeNullen", 29, ""},
    {&kOhneCentGrenzen, "", "7", "zahlZuKurz", 30, ""},
    {&kOhneCentGrenzen, "", "1000", "zahlZuLang", 31, ""},
    {&kOhneCentGrenzen, "", "60", "", 0, ""},
    {&kOhneCentGrenzen, "", "40", "zahlZuKlein", 32, "50"},
    {&kOhneCentGrenzen, "", "101", "zahlZuGross", 33, "100"},
    // Money with cents: the forms with a sign and the limits, 35, 37, 38, 40, 42, 43 and 45.
    {&kBetragMitMinus, "", "-5.00", "", 0, ""},
    {&kBetragMitMinus, "", "100", "zahlOhneDezimalTrenner", 35, ""},
    {&kBetragMitMinus, "", "+1.00", "zahlMitPlus", 37, ""},
    {&kBetragMitMinus, "", "-0.00", "zahlNullEnthaeltVorzeichen", 38, ""},
    {&kBetragMitMinus, "", "-1234567890123.00", "zahlZuvieleVorkommastellen", 40, ""},
    {&kBetragGrenzen, "", "1.00", "zahlZuKurz", 42, ""},
    {&kBetragGrenzen, "", "100.00", "", 0, ""},
    {&kBetragGrenzen, "", "1000.00", "zahlZuLang", 43, ""},
    {&kBetragGrenzen, "", "100.01", "zahlZuGross", 45, "100.00"},
};

TEST(FormatDefinitionZahl, ChecksShapeSignDigitsAndRange) {
  for (const CheckRow& row : kCheckRows) {
    // Format and run are built anew for each row, so the count of findings starts from nothing and
    // no row sees the finding of the one before.
    const FormatDefinitionZahl format(*row.def);
    FormatCheckRun run(row.trenner[0] != '\0' ? information({{"DezimalTrenner", row.trenner}})
                                              : DarstellungsInformation());
    const bool valid = row.key[0] == '\0';
    const std::string what = std::string(row.value) + " " + row.trenner;
    EXPECT_EQ(run.check(format, row.value), valid ? 0 : 1) << what;
    if (valid) {
      EXPECT_EQ(run.count(), 0u) << what;
      continue;
    }
    // The lines below read the last finding, so a wrong count has to end the test here. The rows
    // after it are then not checked.
    ASSERT_EQ(run.count(), 1u) << what;
    EXPECT_EQ(run.lastKey(), row.key) << what;
    EXPECT_TRUE(isTextOf(row.id, run.lastText())) << what << ": " << run.lastText();
    EXPECT_NE(run.lastText().find(row.shown), std::string::npos) << what << ": " << run.lastText();
    EXPECT_NE(run.lastText().find(run.path()), std::string::npos) << what << ": " << run.lastText();
    // A '<' left in the message would be a placeholder that nobody filled.
    EXPECT_EQ(run.lastText().find('<'), std::string::npos) << what << ": " << run.lastText();
  }
}

// The caller still learns of the error through the result 1, for a sign finding as well as a shape
// finding, but nothing reaches the sink.
TEST(FormatDefinitionZahl, SuppressedFindingIsOnlyReturned) {
  const FormatDefinitionZahl format(kAnzahl);
  FormatCheckRun run;
  EXPECT_EQ(run.check(format, "+12", true), 1);
  EXPECT_EQ(run.check(format, "1a", true), 1);
  EXPECT_EQ(run.count(), 0u);
}

// The third argument gives the direction: true turns the stored '.' into the display separator,
// false turns it back. Without display information both directions return the text unchanged, even
// one that holds a comma.
TEST(FormatDefinitionZahl, ConvertsTheSeparatorOnlyWhenTheDisplaySetsOne) {
  const FormatDefinitionZahl format(kBetrag);
  const DarstellungsInformation komma = information({{"DezimalTrenner", ","}});
  const DarstellungsOptionen mitKomma('.', &komma, 2024);
  const DarstellungsOptionen ohne('.', nullptr, 2024);
  EXPECT_EQ(format.convert("1234.50", &mitKomma, true, nullptr), "1234,50");
  EXPECT_EQ(format.convert("1234,50", &mitKomma, false, nullptr), "1234.50");
  EXPECT_EQ(format.convert("1234.50", &ohne, true, nullptr), "1234.50");
  EXPECT_EQ(format.convert("1234,50", &ohne, false, nullptr), "1234,50");
  EXPECT_EQ(format.convert("", &mitKomma, true, nullptr), "");
}

// Comparison goes by value, not by text: as text "10" would sort before "9". It does not apply the
// format's own rules either, since kBetrag would refuse "-1" in a check.
TEST(FormatDefinitionZahl, ComparesExactValues) {
  const FormatDefinitionZahl format(kBetrag);
  struct Row {
    const char* a;
    const char* b;
    std::int32_t expected;
  };
  // An empty text counts as zero, trailing zeros do not matter, and comma and point are both read
  // as separators. The last pair differs by one cent above 2 to the power of 53, where a double
  // has no fractions left, so arithmetic in double would call the two equal.
  const Row rows[] = {
      {"2.50", "2.5", 0}, {"10", "9", 1},     {"", "0", 0},
      {"-1", "0", -1},    {"0,1", "0.10", 0}, {"12345678901234567.01", "12345678901234567.02", -1},
  };
  for (const Row& row : rows) EXPECT_EQ(format.compare(row.a, row.b), row.expected) << row.a;
  // A text that is no number raises an exception, because none of the three results would fit it.
  EXPECT_THROW(format.compare("1a", "1"), std::runtime_error);
}

// The neutral value is zero written with the format's decimals, so the separator shows only where
// there are some: "0,00" for kBetrag, but a plain "0" for the formats without cents.
TEST(FormatDefinitionZahl, NeutralValueFollowsTheDisplaySeparator) {
  fakes::FakeMetaDataValidierung metadata;
  const DarstellungsInformation komma = information({{"DezimalTrenner", ","}});
  const DarstellungsInformation empty;
  EXPECT_EQ(FormatDefinitionZahl(kBetrag).getLeerwert(&metadata, &empty), "0.00");
  EXPECT_EQ(FormatDefinitionZahl(kBetrag).getLeerwert(&metadata, &komma), "0,00");
  EXPECT_EQ(FormatDefinitionZahl(kAnzahl).getLeerwert(&metadata, &komma), "0");
  EXPECT_EQ(FormatDefinitionZahl(kBetragOhneCent).getLeerwert(&metadata, &komma), "0");
}

TEST(FormatDefinitionZahl, AnswersItsParameters) {
  struct Row {
    const FormatZahlDef* def;
    const char* feldtyp;
    std::int32_t minLaenge;
    std::int32_t maxLaenge;
    std::int32_t nachkommastellen;
  };
  // With -1 as the lower number of decimals, Nachkommastellen answers 0 instead of -1. The upper
  // number 2 still makes the type GeldBetragMitCent.
  const FormatZahlDef ohneAngabe = {false, true, false, -1, -1, 2, -1, 1, -1, 15, true, "", ""};
  const Row rows[] = {
      {&kAnzahl, "Zahl", 1, 15, 0},
      {&kBetrag, "GeldBetragMitCent", 4, 15, 2},
      {&kBetragOhneCent, "GeldBetragOhneCent", 1, 8, 0},
      {&ohneAngabe, "GeldBetragMitCent", 1, 15, 0},
  };
  for (const Row& row : rows) {
    const FormatDefinitionZahl format(*row.def);
    // any_cast demands the exact stored type, so these lines also pin std::string and
    // std::int32_t; another integer type would throw.
    EXPECT_EQ(boost::any_cast<std::string>(format.getWert("Feldtyp")), row.feldtyp);
    EXPECT_EQ(boost::any_cast<std::int32_t>(format.getWert("MinLaenge")), row.minLaenge);
    EXPECT_EQ(boost::any_cast<std::int32_t>(format.getWert("MaxLaenge")), row.maxLaenge);
    EXPECT_EQ(boost::any_cast<std::int32_t>(format.getWert("Nachkommastellen")),
              row.nachkommastellen);
    EXPECT_TRUE(format.getWert("Fehlertext").empty());
    EXPECT_EQ(format.getTypeCode(), 0);
  }
}

// The limits are parsed when the format is constructed, so the bad minimum "1x" surfaces there and
// not at the first check.
TEST(FormatDefinitionZahl, RefusesLimitsThatAreNoNumbers) {
  const FormatZahlDef kaputt = {false, true, false, -1, 0, 0, -1, 1, -1, 15, false, "1x", ""};
  // The braces matter: with parentheses the statement would declare a new variable named kaputt
  // instead of constructing a format from the record.
  EXPECT_THROW(FormatDefinitionZahl{kaputt}, std::runtime_error);
}

}  // namespace
}  // namespace kalvorrules_54_0
