/*
 * Runs single field values through the format that the generated field table assigns to them and
 * checks whether each is accepted or refused. A row names a field, formatOf looks its format up in
 * the table, and a check run reports the outcome along with the key and text of the refusal. The
 * period's year and month go through DatumCheckRun, the other fields through FormatCheckRun. No
 * return is built here, so rules that compare fields play no part.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "generated/uenstanmeldungbe_3/MetaTabellen.h"
#include "kalvorrules/meta/FormatDefinitionFactory.h"
#include "tests/kalvorrules/formats/DatumCheckRun.h"
#include "tests/kalvorrules/formats/FormatCheckRun.h"

namespace vopa_uenstanmeldungbe_3 {
namespace {

using namespace kalvorrules_54_0;

// Walks kFeldTabelle up to the entry whose pfad is null and builds the format from the first entry
// with this unique name. A name the table lacks throws, so a renamed field fails the test instead
// of skipping its row.
std::unique_ptr<IFormatDefinition> formatOf(std::string_view uniqueName) {
  for (const MetaFeldDef* f = kFeldTabelle; f->pfad != nullptr; ++f) {
    if (f->uniqueName == uniqueName) {
      return createCheckedFormatDefinition(f->feldtyp, f->formatParameter, {});
    }
  }
  throw std::invalid_argument("no field " + std::string(uniqueName));
}

// The values a formal check of this return meets; a refused value names its catalogue error.
TEST(UenstFieldFormats, FieldValuesPassOrFailAsTheirRecordsSay) {
  const struct {
    const char* feld;
    std::string wert;
    std::int32_t fehler;  // 0 valid, else the catalogue id of the refusal
  } rows[] = {
      {"Ueberschreitung_Bettengrenze", "X", 0},
      {"Ueberschreitung_Bettengrenze", "x", 50},
      {"Unterschreitung_Bettengrenze", "1", 50},
      {"Mitwirkung", "1", 0},
      {"Mitwirkung", "2", 0},
      {"Mitwirkung", "3", 49},
      {"Mitwirkung", "true", 49},
      {"Finanzamt", "1133", 0},
      {"Finanzamt", "1197", -1},
      {"TestFA", "1197", 0},
      {"Anm_vierteljaehrlich", "4", 0},
      {"Anm_vierteljaehrlich", "0", -1},
      {"Anm_Art", "12", 0},
      {"AnredeId_0", "3", 0},
      {"AnredeId_1", "4", -1},
      {"Summe_BMG_Par4_Abs1", "100.10", 0},
      {"Summe_BMG_Par4_Abs1", "100.105", -1},
      {"Summe_BMG_Par4_Abs1", "1234567890123.00", -1},
      {"BMG_Summe_UE_ohne_Aufwand_5", "0.00", 0},
      {"BMG_Anzahl_UE_mit_Aufwand", "0", 0},
      {"BMG_Anzahl_UE_mit_Aufwand", "1.5", -1},
      {"Stat_Gesamtzahl_UE", "-3", -1},
      {"Plz_1", "10115", 0},
      {"Plz_1", "00115", -1},
      {"StaatId_0", "Atlantis", 0},
      {"Dateigroesse", "0", -1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.feld) + " = " + row.wert);
    const auto format = formatOf(row.feld);
    kalvorrules_54_0::testing::FormatCheckRun run;
    const std::int32_t ergebnis = run.check(*format, row.wert);
    // Only refused or accepted is compared, not the returned number. A positive fehler is then
    // matched by text: "x" must be refused with the text of entry 50. With -1 any refusal will do.
    EXPECT_EQ(ergebnis != 0, row.fehler != 0) << run.lastKey() << ": " << run.lastText();
    if (row.fehler > 0) {
      EXPECT_TRUE(kalvorrules_54_0::testing::isTextOf(row.fehler, run.lastText()));
    }
  }
}

// The year of the return refuses a year before 1900; the month has no year to check.
TEST(UenstFieldFormats, YearFrom1900OnMonthWithoutYear) {
  const struct {
    const char* feld;
    const char* wert;
    std::int32_t fehler;
  } rows[] = {
      {"Anm_Jahr", "2025", 0}, {"Anm_Jahr", "1899", 53}, {"Anm_Jahr", "25", -1},
      {"Anm_Monat", "01", 0},  {"Anm_Monat", "12", 0},   {"Anm_Monat", "13", -1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.feld) + " = " + row.wert);
    const auto format = formatOf(row.feld);
    kalvorrules_54_0::testing::DatumCheckRun run;
    EXPECT_EQ(run.check(*format, row.wert) != 0, row.fehler != 0) << run.lastKey();
    // 1899 must carry the text of entry 53, while "25" and month "13" only have to be refused.
    if (row.fehler > 0) {
      EXPECT_TRUE(kalvorrules_54_0::testing::isTextOf(row.fehler, run.lastText()));
    }
  }
}

}  // namespace
}  // namespace vopa_uenstanmeldungbe_3
