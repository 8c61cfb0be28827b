/*
 * Runs sample values through the format checks that the generated field table assigns to each
 * field. A field is looked up by its unique name, its type code and format record are turned into
 * a format object, and that object judges the value: 0 for valid, 1 for a formal error. Dates have
 * a test of their own because their check needs a different run helper.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "generated/kttanmeldunghh_3/MetaTabellen.h"
#include "kalvorrules/meta/FormatDefinitionFactory.h"
#include "tests/kalvorrules/formats/DatumCheckRun.h"
#include "tests/kalvorrules/formats/FormatCheckRun.h"

namespace vopa_kttanmeldunghh_3 {
namespace {

using namespace kalvorrules_54_0;

// Walks the table up to the end record, whose path is null. An unknown name throws, so a misspelt
// row cannot be tested against the wrong record.
const MetaFeldDef& feld(std::string_view uniqueName) {
  for (const MetaFeldDef* f = kFeldTabelle; f->pfad != nullptr; ++f) {
    if (f->uniqueName == uniqueName) return *f;
  }
  throw std::invalid_argument("no field " + std::string(uniqueName));
}

std::unique_ptr<IFormatDefinition> formatOf(std::string_view uniqueName) {
  const MetaFeldDef& f = feld(uniqueName);
  // The format record is an untyped pointer; the type code beside it tells the factory what it
  // points to, so both must come from the same field.
  return createCheckedFormatDefinition(f.feldtyp, f.formatParameter, {});
}

// The values a formal check meets, against the formats the tables give the fields.
TEST(FeldFormate, FieldValuesPassOrFailTheFormalCheckAsTheirRecordsSay) {
  // Many rows sit on either side of a limit: 72 characters pass for Vorname_0 and 73 fail, and
  // "1234567890123.00" has 13 digits before the point where 12 are allowed. Fields with similar
  // names may differ: Ort_0 takes a digit and Ort_2 does not, and "1" is a value of AnredeId_2 but
  // not of AnredeId_0.
  const struct {
    const char* feld;
    std::string wert;
    std::int32_t ergebnis;  // 0 valid, 1 formal error
  } rows[] = {
      {"Plz_0", "20095", 0},
      {"Plz_1", "01067", 0},
      {"Plz_0", "00123", 1},
      {"Plz_0", "2009", 1},
      {"HausNr_1", "12", 0},
      {"HausNr_1", "12a", 1},
      {"HausNr_2", "12345", 1},
      {"Ort_1", "Hamburg", 0},
      {"Ort_2", "Hamburg 1", 1},
      {"Ort_0", "Paris 1", 0},
      {"IntVorw_0", "+49", 0},
      {"IntVorw_1", "0049", 0},
      {"IntVorw_0", "49", 1},
      {"RufNr_0", "123-456", 0},
      {"RufNr_1", "12--34", 1},
      {"Dateibezeichnung", "Beleg März €.pdf", 0},
      {"Dateibezeichnung", "a\nb", 1},
      {"Dateibezeichnung", std::string(51, 'a'), 1},
      {"Vorname_0", std::string(72, 'a'), 0},
      {"Vorname_0", std::string(73, 'a'), 1},
      {"Finanzamt", "2210", 0},
      {"Finanzamt", "2293", 1},
      {"TestFA", "2293", 0},
      {"AnmZR", "0", 0},
      {"AnmZR", "5", 1},
      {"ArtA", "12", 0},
      {"AnredeId_0", "1", 1},
      {"AnredeId_2", "1", 0},
      {"StaatId", "Atlantis", 0},
      {"StaatId", std::string(51, 'a'), 1},
      {"AnzUe_0", "0", 0},
      {"AnzUe_23", "17", 0},
      {"AnzUe_0", "1.5", 1},
      {"GesUe", "-3", 1},
      {"SummeUE25_3", "120.50", 0},
      {"SummeUE_10", "0.00", 0},
      {"SteuerGesamt", "120.505", 1},
      {"SummeUE25_0", "1234567890123.00", 1},
      {"Dateigroesse", "10", 0},
      {"Dateigroesse", "0", 1},
      {"Hinweis", "1", 0},
      {"Hinweis", "X", 1},
      {"RueckmeldungGewuenscht", "true", 0},
      {"RueckmeldungGewuenscht", "ja", 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.feld) + " = " + row.wert);
    const auto format = formatOf(row.feld);
    // A new run per row, so the key printed on a mismatch belongs to this row.
    kalvorrules_54_0::testing::FormatCheckRun run;
    EXPECT_EQ(run.check(*format, row.wert), row.ergebnis) << run.lastKey();
  }
}

// The date checks read the dataset's base year from the metadata facade.
TEST(FeldFormate, DatesOfTheirPatternFrom1900On) {
  // Each field has a value in the wrong shape and one from 1899, which has the right shape but
  // lies before the first year accepted.
  const struct {
    const char* feld;
    const char* wert;
    std::int32_t ergebnis;
  } rows[] = {
      {"Jahr", "2024", 0},         {"Jahr", "1899", 1},         {"Jahr", "24", 1},
      {"GebDat", "01.02.1980", 0}, {"GebDat", "1980-02-01", 1}, {"GebDat", "31.12.1899", 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.feld) + " = " + row.wert);
    const auto format = formatOf(row.feld);
    kalvorrules_54_0::testing::DatumCheckRun run;
    EXPECT_EQ(run.check(*format, row.wert), row.ergebnis) << run.lastKey();
  }
}

}  // namespace
}  // namespace vopa_kttanmeldunghh_3
