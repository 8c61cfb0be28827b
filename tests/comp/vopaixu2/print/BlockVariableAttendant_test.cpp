#include "comp/vopaixu2/print/BlockVariableAttendant.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/comp/vopaixu2/print/PrintTestSupport.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"

namespace vopa::print2 {
namespace {

using testing::FakeIdentifier;
using testing::PrintFixture;
using testing::setTexts;

struct Value {
  std::string pfad;
  std::vector<std::int32_t> indizes;
  std::string wert;
  std::int32_t root = -2;
};

struct BlockCase {
  const char* label;
  std::string blockText;
  std::string filled;
  std::vector<Value> values{};
  std::map<std::string, std::string> contextTexts{};  // "kontext", "vordrucknr", ...
  std::map<std::string, std::int32_t> indexes{};      // "feld.index." + level
  std::string kennung{};                              // "feld.kennung"
  bool byPath = true;
  std::vector<std::string> errors{};  // level-4 lines
};

class BlockTextTest : public ::testing::TestWithParam<BlockCase> {};

TEST_P(BlockTextTest, FillsThePlaceholdersOfTheBlockText) {
  const BlockCase& row = GetParam();
  PrintFixture fixture;
  fixture.attach();
  for (const Value& value : row.values) {
    fixture.daten.add(FakeIdentifier(value.pfad, value.indizes, value.root), value.wert);
  }
  fixture.daten.setDisplayText("/A/Art", "2", "Vermietung");
  fixture.daten.setPfadName("Summe", "/S/Summe");
  fixture.daten.setB77DV(row.byPath);
  const FormatContextPtr block = fixture.state.getCurrentContext();
  block->setStringVariable("block.text", row.blockText);
  setTexts(*block->getVariables(), row.contextTexts);
  for (const auto& [level, index] : row.indexes) fixture.locals().setIntVariable(level, index);
  if (!row.kennung.empty()) fixture.locals().setStringVariable("feld.kennung", row.kennung);

  BlockVariableAttendant attendant;
  attendant.contextCreated(block);
  ASSERT_EQ(attendant.getPendingContexts().size(), 1U);
  ixu2::testing::CapturedLog log;
  attendant.fillFieldContext(fixture.state, nullptr, nullptr);

  std::string text;
  EXPECT_TRUE(block->getStringVariable("block.text", text));
  EXPECT_EQ(text, row.filled);
  EXPECT_EQ(log.lines(4), row.errors);
  EXPECT_TRUE(attendant.getPendingContexts().empty());
}

INSTANTIATE_TEST_SUITE_P(
    ValuePlaceholders, BlockTextTest,
    ::testing::Values(
        BlockCase{"AbsolutePath",
                  "Summe $/A/B.Wert$ EUR",
                  "Summe 12,00 EUR",
                  {{"/A/B", {1, 1}, "12,00"}}},
        BlockCase{"IndexOfTheField",
                  "Summe $/A/B.Wert$ EUR",
                  "Summe 7 EUR",
                  {{"/A/B", {1, 1}, "12,00"}, {"/A/B", {2, 1}, "7"}},
                  {},
                  {{"feld.index.0", 2}}},
        BlockCase{
            "DisplayText", "Art: $/A/Art.Wert$", "Art: Vermietung", {{"/A/Art", {1, 1}, "2"}}},
        BlockCase{
            "RelativeToKontext", "$B.Wert$", "x", {{"/A/B", {1, 1}, "x"}}, {{"kontext", "/A"}}},
        BlockCase{"RelativeWithoutKontext",
                  "$B.Wert$",
                  "y",
                  {{"/B", {1}, "y"}},
                  {},
                  {},
                  "",
                  true,
                  {"Kein Kontext f\xC3\xBCr Variablenersetzung im Blocktext vorhanden! (B)"}},
        BlockCase{"FirstWithoutValueStopsAll",
                  "$/A/X.Wert$ und $/A/B.Wert$",
                  "$/A/X.Wert$ und $/A/B.Wert$",
                  {{"/A/B", {1, 1}, "1"}},
                  {},
                  {},
                  "",
                  true,
                  {"Kein Wert f\xC3\xBCr Variablenersetzung im Blocktext vorhanden! (/A/X)"}},
        BlockCase{"Beteiligter",
                  "$Beteiligter.Wert$ zahlt",
                  "2 zahlt (Muster GmbH)",
                  {{"/P/Beteiligter", {1, 1}, "2"}, {"/_Beteiligter_/2", {1, 1}, "Muster GmbH"}},
                  {{"kontext", "/P"}}},
        BlockCase{"BeteiligterWithoutName",
                  "$Beteiligter.Wert$ zahlt",
                  "3 zahlt",
                  {{"/P/Beteiligter", {1, 1}, "3"}},
                  {{"kontext", "/P"}}},
        BlockCase{"SelfReferringValueTerminates",
                  "Wert: $/A/B.Wert$!",
                  "Wert: $/A/B.Wert$!",
                  {{"/A/B", {1, 1}, "$/A/B.Wert$"}}},
        BlockCase{"ValueWithOtherPlaceholderStaysLiteral",
                  "$/A/B.Wert$ $/A/C.Wert$",
                  "$/A/C.Wert$ 5",
                  {{"/A/B", {1, 1}, "$/A/C.Wert$"}, {"/A/C", {1, 1}, "5"}}},
        BlockCase{
            "BraceIsNoName", "${x}.Wert$ $/A/B.Wert$", "${x}.Wert$ 1", {{"/A/B", {1, 1}, "1"}}},
        BlockCase{"ByKennzahl",
                  "Summe: $Summe.Wert$",
                  "Summe: 99",
                  {{"/S/Summe", {2, 1}, "99", 3}},
                  {{"untersachbereich.aktuellerUSB", "3"}, {"vordrucknr", "2"}},
                  {},
                  "",
                  false},
        BlockCase{"ByKennzahlUnknownName",
                  "[$Unbekannt.Wert$]",
                  "[]",
                  {},
                  {{"untersachbereich.aktuellerUSB", "3"}, {"vordrucknr", "2"}},
                  {},
                  "",
                  false,
                  {"Kein Wert f\xC3\xBCr Variablenersetzung im Blocktext vorhanden! (Unbekannt)"}}),
    [](const auto& info) { return std::string(info.param.label); });

INSTANTIATE_TEST_SUITE_P(
    IndexPlaceholders, BlockTextTest,
    ::testing::Values(
        BlockCase{
            "IndexOfTheLevel", "Zeile $#/A/B$", "Zeile 3", {}, {}, {{"feld.index.1", 3}}, "/A/B/C"},
        BlockCase{"IndexDefaultsToOne", "Zeile $#/A/B$", "Zeile 1", {}, {}, {}, "/A/B/C"},
        BlockCase{
            "NameWithoutSlash", "Zeile $#A$", "Zeile 1", {}, {}, {{"feld.index.0", 4}}, "A/B"},
        BlockCase{"OtherField",
                  "Zeile $#/A/B$",
                  "Zeile $#/A/B$",
                  {},
                  {},
                  {{"feld.index.1", 3}},
                  "/X",
                  true,
                  {"Indexkontext im Feld passt nicht zum Blockkontext (/A/B)"}},
        BlockCase{"NotByPath",
                  "Zeile $#/A/B$",
                  "Zeile $#/A/B$",
                  {},
                  {},
                  {},
                  "/A/B/C",
                  false,
                  {"Keine Ersetzung von Indexvariablen bei dieser Datenart!"}},
        BlockCase{"ValuesThenIndexes",
                  "Nr. $#/A$: $/A/B.Wert$",
                  "Nr. 2: 8",
                  {{"/A/B", {2, 1}, "8"}},
                  {},
                  {{"feld.index.0", 2}},
                  "/A/B"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(BlockVariableAttendant, KeepsOnlyContextsWhoseTextHoldsAPlaceholder) {
  PrintFixture fixture;
  BlockVariableAttendant attendant;
  for (const char* text : {"", "Summe in EUR", "${x}.Wert$", "$.Wert$", "$/A/BxWert$", "$#/A$"}) {
    const FormatContextPtr context = fixture.state.openContext();
    context->setStringVariable("block.text", text);
    attendant.contextCreated(context);
    fixture.state.closeContext();
  }
  attendant.contextCreated(fixture.state.openContext());  // no block text at all
  std::vector<std::string> kept;
  for (const FormatContextPtr& context : attendant.getPendingContexts()) {
    std::string text;
    context->getStringVariable("block.text", text);
    kept.push_back(text);
  }
  EXPECT_EQ(kept, (std::vector<std::string>{"$/A/BxWert$", "$#/A$"}));
}

TEST(BlockVariableAttendant, StopsWithoutDataSetServiceAndKeepsTheOtherContexts) {
  PrintFixture fixture;
  BlockVariableAttendant attendant;
  for (int i = 0; i < 2; ++i) {
    const FormatContextPtr context = fixture.state.openContext();
    context->setStringVariable("block.text", "$/A/B.Wert$");
    attendant.contextCreated(context);
  }
  ixu2::testing::CapturedLog log;
  attendant.fillFieldContext(fixture.state, nullptr, nullptr);
  EXPECT_EQ(attendant.getPendingContexts().size(), 1U);
  fixture.state.setCurrentContext(nullptr);
  attendant.fillFieldContext(fixture.state, nullptr, nullptr);
  EXPECT_EQ(attendant.getPendingContexts().size(), 1U);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "4 Es kann kein Steuerfallobjekt im BasicIteratorAttendant ermittelt "
                             "werden.",
                             "4 Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - "
                             "Abbruch"}));
}

}  // namespace
}  // namespace vopa::print2
