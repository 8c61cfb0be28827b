/*
 * Tests two yes/no formats side by side: one accepts a single true text, the other a true and a
 * false text. Display texts given as WertWahr and WertFalsch take the place of the formats' own
 * texts in check and convert, and a text that is not given falls back to the format's own. The
 * check tables compare the recorded key and message, while the conversion cases cover both
 * directions.
 */
#include "kalvorrules/formats/FormatDefinitionJa.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>
#include <string>

#include "kalvorrules/formats/FormatDefinitionJaNein.h"
#include "tests/kalvorrules/formats/FormatCheckRun.h"

namespace kalvorrules_54_0 {
namespace {

using testing::FormatCheckRun;
using testing::information;
using testing::isTextOf;

const DarstellungsInformation kOhneTexte;
// Sets the true text alone, so a JaNein format under it mixes its sources: 'ja' from here and its
// own false text.
const DarstellungsInformation kJaText = information({{"WertWahr", "ja"}});
const DarstellungsInformation kJN = information({{"WertWahr", "J"}, {"WertFalsch", "N"}});

// One value under given display information. The loops skip the message for valid rows, so shown
// matters only for refused ones.
struct CheckRow {
  const DarstellungsInformation* info;
  const char* value;
  bool valid;
  const char* shown;  // the expected texts as the message names them
};

TEST(FormatDefinitionJa, AcceptsOnlyTheTrueText) {
  const FormatDefinitionJa format(FormatJaDef{"X"});
  // The comparison is exact, so 'x' and a lone blank are refused. With kJaText even the stored 'X'
  // is refused, because check expects the value as it is displayed.
  const CheckRow rows[] = {
      {&kOhneTexte, "X", true, ""},     {&kOhneTexte, "x", false, "'X'"},
      {&kOhneTexte, "1", false, "'X'"}, {&kOhneTexte, " ", false, "'X'"},
      {&kJaText, "ja", true, ""},       {&kJaText, "X", false, "'ja'"},
  };
  for (const CheckRow& row : rows) {
    FormatCheckRun run(*row.info);
    EXPECT_EQ(run.check(format, row.value), row.valid ? 0 : 1) << row.value;
    if (row.valid) continue;
    EXPECT_EQ(run.lastKey(), "feldJaFalsch");
    EXPECT_TRUE(isTextOf(50, run.lastText())) << run.lastText();
    // isTextOf compares just the literal pieces of the catalogue text; this line proves that the
    // accepted text was filled in between them.
    EXPECT_NE(run.lastText().find(row.shown), std::string::npos) << run.lastText();
  }
}

TEST(FormatDefinitionJa, ConvertsEveryNonEmptyValueWhenATrueTextIsSet) {
  const FormatDefinitionJa format(FormatJaDef{"X"});
  const DarstellungsOptionen ohne('.', &kOhneTexte, 2024);
  const DarstellungsOptionen ja('.', &kJaText, 2024);
  EXPECT_EQ(format.convert("X", &ohne, true, nullptr), "X");
  EXPECT_EQ(format.convert("egal", &ohne, false, nullptr), "egal");
  EXPECT_EQ(format.convert("X", &ja, true, nullptr), "ja");
  // Once a true text is set the content no longer matters: 'egal' becomes 'ja' for display and 'X'
  // for storage. Empty input stays empty, so an absent yes does not turn into one.
  EXPECT_EQ(format.convert("egal", &ja, true, nullptr), "ja");
  EXPECT_EQ(format.convert("egal", &ja, false, nullptr), "X");
  EXPECT_EQ(format.convert("", &ja, true, nullptr), "");
  // Even 'X' and the empty value compare equal, so this order cannot separate them.
  EXPECT_EQ(format.compare("X", ""), 0);
}

TEST(FormatDefinitionJaNein, AcceptsTheTrueAndTheFalseText) {
  const FormatDefinitionJaNein format(FormatJaNeinDef{"true", "false"});
  // The u umlaut is written as two escaped UTF-8 bytes. The second escape ends at the 'r' because
  // that is no hex digit; a letter from a to f in its place would be read as part of the escape.
  const CheckRow rows[] = {
      {&kOhneTexte, "true", true, ""},
      {&kOhneTexte, "false", true, ""},
      {&kOhneTexte, "True", false, "'true' (f\xC3\xBCr Ja) oder 'false'"},
      {&kJN, "J", true, ""},
      {&kJN, "N", true, ""},
      {&kJN, "true", false, "'J' (f\xC3\xBCr Ja) oder 'N'"},
      {&kJaText, "false", true, ""},
  };
  for (const CheckRow& row : rows) {
    FormatCheckRun run(*row.info);
    EXPECT_EQ(run.check(format, row.value), row.valid ? 0 : 1) << row.value;
    if (row.valid) continue;
    EXPECT_EQ(run.lastKey(), "feldJaNeinFalsch");
    EXPECT_TRUE(isTextOf(49, run.lastText())) << run.lastText();
    EXPECT_NE(run.lastText().find(row.shown), std::string::npos) << run.lastText();
  }
}

TEST(FormatDefinitionJaNein, ConvertsTheValuesThatHaveDisplayTexts) {
  const FormatDefinitionJaNein format(FormatJaNeinDef{"true", "false"});
  const DarstellungsOptionen jn('.', &kJN, 2024);
  const DarstellungsOptionen nurJa('.', &kJaText, 2024);
  // A value without a matching display text passes unchanged: 'x' stays 'x', 'true' read back
  // under kJN stays 'true', and 'false' keeps its own text when only the true text is set.
  const testing::ConvertRow rows[] = {
      {&jn, true, "true", "J"},         {&jn, true, "false", "N"},    {&jn, true, "x", "x"},
      {&jn, false, "J", "true"},        {&jn, false, "N", "false"},   {&jn, false, "true", "true"},
      {&nurJa, true, "false", "false"}, {&nurJa, true, "true", "ja"}, {&jn, true, "", ""},
  };
  for (const testing::ConvertRow& row : rows) {
    EXPECT_EQ(format.convert(row.value, row.options, row.toDisplay, nullptr), row.expected)
        << row.value;
  }
  // Where both texts apply, the false one decides.
  const FormatDefinitionJaNein gleich(FormatJaNeinDef{"1", "2"});
  // Both display texts match the '2' that is read back. The true side would give '1' and the false
  // side '2'.
  const DarstellungsInformation beide = information({{"WertWahr", "2"}, {"WertFalsch", "2"}});
  const DarstellungsOptionen beideOptionen('.', &beide, 2024);
  EXPECT_EQ(gleich.convert("2", &beideOptionen, false, nullptr), "2");
}

TEST(FormatDefinitionJaNein, TrueOrdersFirst) {
  const FormatDefinitionJaNein format(FormatJaNeinDef{"true", "false"});
  EXPECT_EQ(format.compare("true", "false"), -1);
  EXPECT_EQ(format.compare("false", "true"), 1);
  // A text that is neither of the two ranks with the false one, so 0 does not mean equal texts.
  EXPECT_EQ(format.compare("false", "egal"), 0);
  EXPECT_EQ(format.compare("true", "true"), 0);
}

TEST(FormatDefinitionJaNein, LengthsAndTextsOfBothFormats) {
  struct Row {
    FormatJaNeinDef def;
    std::int32_t min;
    std::int32_t max;
  };
  // The limits come from the shorter and the longer text: 'true' has 4 characters and 'false' has
  // 5.
  const Row rows[] = {{{"1", "2"}, 1, 1}, {{"true", "false"}, 4, 5}};
  for (const Row& row : rows) {
    const FormatDefinitionJaNein format(row.def);
    EXPECT_EQ(boost::any_cast<std::int32_t>(format.getWert("MinLaenge")), row.min);
    EXPECT_EQ(boost::any_cast<std::int32_t>(format.getWert("MaxLaenge")), row.max);
    EXPECT_EQ(boost::any_cast<std::string>(format.getWert("WertWahr")), row.def.trueValue);
    EXPECT_EQ(boost::any_cast<std::string>(format.getWert("WertFalsch")), row.def.falseValue);
    EXPECT_EQ(boost::any_cast<std::string>(format.getWert("Feldtyp")), "JaNein");
    EXPECT_TRUE(format.getWert("Nachkommastellen").empty());
    EXPECT_EQ(format.getTypeCode(), 5);
  }
  const FormatDefinitionJa ja(FormatJaDef{"X"});
  EXPECT_EQ(boost::any_cast<std::int32_t>(ja.getWert("MinLaenge")), 1);
  EXPECT_EQ(boost::any_cast<std::int32_t>(ja.getWert("MaxLaenge")), 1);
  EXPECT_EQ(boost::any_cast<std::string>(ja.getWert("WertWahr")), "X");
  EXPECT_EQ(boost::any_cast<std::string>(ja.getWert("Feldtyp")), "Ja");
  // The format has no false text and answers with an empty any, so a caller must test empty()
  // before casting.
  EXPECT_TRUE(ja.getWert("WertFalsch").empty());
  EXPECT_EQ(ja.getTypeCode(), 4);
  EXPECT_EQ(ja.getLeerwert(nullptr, nullptr), "");
}

}  // namespace
}  // namespace kalvorrules_54_0
