#include "comp/vopaixu2/print/BasicIteratorAttendant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/print2/PrintNames.h"
#include "tests/comp/vopaixu2/print/PrintTestSupport.h"
#include "tests/comp/vopaixu2/support/CapturedLog.h"

namespace vopa::print2 {
namespace {

using testing::makeField;
using testing::PrintFixture;
using testing::setTexts;

constexpr const char* kFlag = "setzeAbstandVorErstemFeld";
constexpr const char* kSpacing = "haru.platzDavor";
constexpr const char* kUnknown = "Schl\xC3\xBCssel unbekannt";

bool contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class FormInstance final : public FormatTemplateInstanceAbstract {
 public:
  const FormatTemplate& getTemplate() const override { return template_; }

 private:
  FormatTemplate template_{"Anlage V"};
};

// What one field leaves in the local variables; none: not written (the preset "alt" stays, or
// the variable stays unset).
struct FieldCase {
  const char* label;
  DataFieldValues field;
  std::map<std::string, std::string> locals;
  std::string value;
  std::string rabeMarker;
  std::optional<std::string> sachbereich{};
  std::optional<std::string> kennzahl{};
  std::optional<std::string> kennzahlWert{};
  std::vector<std::string> expectedLines{};  // "level text", among the lines logged
};

class FillFieldContextTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FillFieldContextTest, PublishesTheFieldsPrintVariables) {
  const FieldCase& row = GetParam();
  PrintFixture fixture;
  fixture.attach();
  for (const std::string* name : {&getPrintOutput_VAR_FIELD_SB(), &getPrintOutput_VAR_FIELD_KZ(),
                                  &getPrintOutput_VAR_FIELD_KZVALUE()}) {
    fixture.locals().setStringVariable(*name, "alt");
  }
  setTexts(fixture.locals(), row.locals);
  BasicIteratorAttendant attendant;
  ixu2::testing::CapturedLog log;
  attendant.fillFieldContext(fixture.state, nullptr, makeField(row.field));

  EXPECT_EQ(fixture.localText(getPrintOutput_VAR_FIELD_SBKEY()), "99");
  EXPECT_EQ(fixture.localText(getPrintOutput_VAR_FIELD_VALUE()), row.value);
  EXPECT_EQ(fixture.localText(getPrintOutput_VAR_FIELD_RABEMARKIERUNG()), row.rabeMarker);
  EXPECT_EQ(fixture.localText(getPrintOutput_VAR_FIELD_SB()), row.sachbereich.value_or("alt"));
  EXPECT_EQ(fixture.localText(getPrintOutput_VAR_FIELD_KZ()), row.kennzahl.value_or("alt"));
  EXPECT_EQ(fixture.localText(getPrintOutput_VAR_FIELD_KZVALUE()),
            row.kennzahlWert.value_or("alt"));
  EXPECT_FALSE(fixture.localText(kSpacing));
  const std::vector<std::string> lines = log.lines();
  EXPECT_EQ(lines.front(),
            "1 Befuellung des Contexts mit Context-ID=1mit Werten aus Feld mit "
            "Kennung = " +
                row.field.kennung);
  for (const std::string& line : row.expectedLines) EXPECT_TRUE(contains(lines, line)) << line;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FillFieldContextTest,
    ::testing::Values(
        FieldCase{"NeitherSachbereichNorKennzahl",
                  {.kennung = "/A/Name", .wert = "Muster", .feldformat = "String"},
                  {},
                  "Muster",
                  "",
                  std::nullopt,
                  std::nullopt,
                  std::nullopt,
                  {"1 Kein Sachbereich fuer Feld mit ID=/A/Name gesetzt",
                   "1 Keine Kennzahl fuer Feld mit ID=/A/Name gesetzt"}},
        FieldCase{"SachbereichAndKennzahl",
                  {.kennung = "/A/Betrag",
                   .wert = "1234567",
                   .sachbereich = "Einnahmen",
                   .kennzahl = "21",
                   .feldformat = "GeldBetragMitCent",
                   .nachkommastellen = 2},
                  {},
                  "12.345,67",
                  "",
                  "Einnahmen",
                  "21",
                  "12.345,67",
                  {"1 \tprintOutput.field.sb\t:\tEinnahmen", "1 \tprintOutput.field.kz\t:\t21"}},
        FieldCase{"KennzahlValueOfTheFormatter",
                  {.kennung = "/A/Monat",
                   .wert = "03",
                   .kennzahl = "12",
                   .feldformat = "Datum",
                   .datumsformat = "MM"},
                  {{"export.meta.veranlagungszeitraum", "2024"}},
                  "03.2024",
                  "",
                  std::nullopt,
                  "12",
                  "03.2024"},
        FieldCase{
            "RabeMarked",
            {.kennung = "/A/Ort", .wert = "Kiel", .rabeMarkiert = true, .feldformat = "String"},
            {{"k_rabe_markierung", "(R)"}},
            "Kiel",
            "(R)"},
        FieldCase{
            "RabeMarkedWithoutMarkerText",
            {.kennung = "/A/Ort", .wert = "Kiel", .rabeMarkiert = true, .feldformat = "String"},
            {},
            "Kiel",
            "",
            std::nullopt,
            std::nullopt,
            std::nullopt,
            {"4 Keine Definition fuer \"k_rabe_markierung\" gefunden"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(BasicIteratorAttendant, GivesOnlyTheFirstFieldOfABlockOrSectionItsSpacing) {
  PrintFixture fixture;
  BasicIteratorAttendant attendant;
  const DataFieldPtr field = makeField({.kennung = "/A/B", .wert = "x", .feldformat = "String"});
  ixu2::testing::CapturedLog log;

  attendant.beginBlock(fixture.state);
  attendant.fillFieldContext(fixture.state, nullptr, field);
  EXPECT_EQ(fixture.localText(kSpacing), "5");
  EXPECT_TRUE(contains(log.lines(1),
                       "Abstandswert nicht als Variable "
                       "'layout.pdf.zeilenabstand.erstesFeldImBlock' in der "
                       "Seitenbeschreibung definiert - ignoriere und benutze "
                       "Default: 5"));
  fixture.locals().remove(kSpacing);
  attendant.fillFieldContext(fixture.state, nullptr, field);
  EXPECT_FALSE(fixture.localText(kSpacing));

  fixture.locals().setStringVariable("layout.pdf.zeilenabstand.erstesFeldImBlock", "12");
  attendant.beginMzi(fixture.state, nullptr, 2);
  attendant.fillFieldContext(fixture.state, nullptr, field);
  EXPECT_EQ(fixture.localText(kSpacing), "12");
  std::int32_t flag = -1;
  EXPECT_TRUE(fixture.locals().getIntVariable(kFlag, flag));
  EXPECT_EQ(flag, 0);
}

TEST(BasicIteratorAttendant, LeavesSpacingAloneForAFlagOtherThanOne) {
  PrintFixture fixture;
  fixture.locals().setIntVariable(kFlag, 2);
  BasicIteratorAttendant attendant;
  attendant.fillFieldContext(fixture.state, nullptr,
                             makeField({.kennung = "/A/B", .feldformat = "String"}));
  EXPECT_FALSE(fixture.localText(kSpacing));
  std::int32_t flag = -1;
  EXPECT_TRUE(fixture.locals().getIntVariable(kFlag, flag));
  EXPECT_EQ(flag, 2);
}

TEST(BasicIteratorAttendant, PublishesFormSectionAndUntersachbereichNumbers) {
  PrintFixture fixture;
  BasicIteratorAttendant attendant;
  FormInstance form;
  attendant.beginVordruck(fixture.state, form, 3);
  attendant.beginUntersachbereich(fixture.state, &form, 7);
  attendant.beginMzi(fixture.state, &form, 12);
  EXPECT_EQ(fixture.localText("vordrucknr"), "3");
  EXPECT_EQ(fixture.localText("vordruck.name"), "Anlage V");
  EXPECT_EQ(fixture.localText("untersachbereich.aktuellerUSB"), "7");
  EXPECT_EQ(fixture.localText("mzibereich.aktuellerMZI"), "12");
  std::int32_t flag = -1;
  EXPECT_TRUE(fixture.locals().getIntVariable(kFlag, flag));
  EXPECT_EQ(flag, 1);
}

TEST(BasicIteratorAttendant, WritesNothingWithoutALocalScope) {
  FormatState state;  // no context: no local store
  BasicIteratorAttendant attendant;
  FormInstance form;
  ixu2::testing::CapturedLog log;
  attendant.beginBlock(state);
  attendant.fillFieldContext(state, nullptr, makeField({.kennung = "/A/B"}));
  attendant.beginVordruck(state, form, 1);
  attendant.beginUntersachbereich(state, nullptr, 1);
  attendant.beginMzi(state, nullptr, 1);
  const std::string noScope =
      "4 Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch";
  const std::string noStore =
      "4 Kann auf den Variablenspeicher mit Gueltigkeitsbereich 2 nicht zugreifen - wird "
      "ignoriert!";
  EXPECT_EQ(log.lines(), (std::vector<std::string>{noScope, noScope, noStore, noStore, noStore}));
}

TEST(BasicIteratorAttendant, FormatsWithoutPrintDatenWhenTheServiceIsMissing) {
  PrintFixture fixture;  // no data-set service
  fixture.locals().setStringVariable("oberflaechenwertDrucken", "");
  BasicIteratorAttendant attendant;
  ixu2::testing::CapturedLog log;
  std::string value;
  std::string kennzahlWert;
  attendant.computeFieldValue(
      fixture.state, makeField({.kennung = "/E/Art", .wert = "2", .feldformat = "Enumeration"}),
      value, kennzahlWert);
  EXPECT_EQ(value, "2");
  EXPECT_EQ(kennzahlWert, "2");
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{"4 Kann Service DataSetServiceVOPAData zum Zugriff auf "
                                      "VOPAData nicht auffinden - wird ignoriert",
                                      "4 DataSetService nicht gefunden - wird ignoriert"}));

  fixture.attach();
  fixture.daten.setDisplayText("/E/Art", "2", "Vermietung");
  attendant.computeFieldValue(
      fixture.state, makeField({.kennung = "/E/Art", .wert = "2", .feldformat = "Enumeration"}),
      value, kennzahlWert);
  EXPECT_EQ(value, "Vermietung");
}

TEST(BasicIteratorAttendant, NamesTheLegalFormOfAKey) {
  BasicIteratorAttendant attendant;
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"35", "Gesellschaft mit beschr\xC3\xA4nkter Haftung"},
      {"11", "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
      {"72",
       "\xC3\x96"
       "ffentliche oder unter Staatsaufsicht stehende Sparkasse"},
      {"99", "Sonstige ausl\xC3\xA4ndische Rechtsform"},
      {"17", kUnknown},
      {"abc", kUnknown},
      {"", kUnknown},
  };
  for (const auto& [key, text] : rows) {
    EXPECT_EQ(attendant.getRechtsformText(makeField({.wert = key}), 0), text) << key;
  }
  int known = 0;
  for (int key = 0; key < 100; ++key) {
    if (attendant.getRechtsformText(makeField({.wert = std::to_string(key)}), 0) != kUnknown) {
      ++known;
    }
  }
  EXPECT_EQ(known, 45);
}

struct ReligionCase {
  std::string kennung;
  std::string key;
  std::int32_t year;
  std::string text;
};

TEST(BasicIteratorAttendant, NamesTheReligionOfAKeyByTheAssessmentYear) {
  const std::vector<ReligionCase> rows = {
      {"/R/0100401", "24", 2005, kUnknown},
      {"/R/0100401", "24", 2006,
       "j\xC3\xBC"
       "dische Gemeinde Hamburg"},
      {"/R/0100401", "24", 2012,
       "J\xC3\xBC"
       "dische Gemeinde Hamburg"},
      {"/R/0100401", "06", 2011, "evangelisch-uniert"},
      {"/R/0100401", "06", 2012, kUnknown},
      {"/R/0100401", "20", 1999, kUnknown},
      {"/R/0100401", "20", 2000,
       "evangelisch-reformierte Kirche B\xC3\xBC"
       "ckeburg"},
      {"/R/0100401", "03", 2024, "R\xC3\xB6misch-katholisch"},
      {"/R/0100401", "29", 2011, kUnknown},
      {"/R/0100401", "1", 2024, kUnknown},
      {"/R/0101010", "10", 2012, "Humanistischer Verband"},
      {"/R/0100402", "10", 2011, "Freidenker"},
      {"/R/0100421", "10", 2011, ""},
      {"0101021", "10", 2012, "Sonstige"},
      {"/R/0100422", "10", 2012, "Sonstige"},
      {"/R/0100422", "10", 2011, "sonstige"},
  };
  PrintFixture fixture;
  const DataSetServicePtr service = fixture.attach();
  service->addDataField(makeField({.kennung = "0101030", .wert = "Humanistischer Verband"}));
  service->addDataField(makeField({.kennung = "0100422", .wert = "Freidenker"}));
  service->addDataField(makeField({.kennung = "0100441", .wert = ""}));
  BasicIteratorAttendant attendant;
  for (const ReligionCase& row : rows) {
    EXPECT_EQ(attendant.getReligionText(
                  fixture.state, makeField({.kennung = row.kennung, .wert = row.key}), row.year),
              row.text)
        << row.kennung << " " << row.key << " " << row.year;
  }
}

TEST(BasicIteratorAttendant, GivesNoReligionWithoutDataSetService) {
  PrintFixture fixture;
  BasicIteratorAttendant attendant;
  EXPECT_EQ(attendant.getReligionText(fixture.state, makeField({.wert = "01"}), 2024), "");
}

}  // namespace
}  // namespace vopa::print2
