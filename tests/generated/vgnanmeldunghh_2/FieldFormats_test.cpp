/*
 * Runs sample texts through the formats that the dataset's tables give its fields and compares the
 * result codes. Each row looks up a field record by its unique name, builds the format from that
 * record and checks one value with a fresh run object. A change to a field's type or format record
 * therefore shows up here as a changed result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "generated/vgnanmeldunghh_2/MetaTabellen.h"
#include "kalvorrules/meta/FormatDefinitionFactory.h"
#include "tests/generated/common/support/MetaTableLookup.h"
#include "tests/kalvorrules/formats/DatumCheckRun.h"
#include "tests/kalvorrules/formats/FormatCheckRun.h"

namespace vopa_vgnanmeldunghh_2 {
namespace {

using namespace kalvorrules_54_0;

// Only the type and the parameter of the record go into the format; the caller owns the object it
// gets.
std::unique_ptr<IFormatDefinition> formatOf(std::string_view uniqueName) {
  const MetaFeldDef& f = vopa::generated::testing::fieldNamed(kTabellen, uniqueName);
  return createCheckedFormatDefinition(f.feldtyp, f.formatParameter, {});
}

// The values a formal check meets, against the formats the tables give the fields.
TEST(FieldFormatsVGNAnmeldungHH, FieldValuesPassOrFailAsTheirRecordsSay) {
  // Many rows stand in pairs around a limit: a Firmenname of 120 characters passes and one of 121
  // fails, a Steuernummer of 13 digits passes and one of 12 fails.
  const struct {
    const char* field;
    // A std::string, since some rows build their value, such as the one of 20000 characters.
    std::string value;
    std::int32_t result;  // 0 valid, 1 formal error
  } rows[] = {
      {"Finanzamt", "2210", 0},
      {"Finanzamt", "2211", 1},
      {"Finanzamt", "2293", 1},
      {"TestFA", "2293", 0},
      {"TestFA", "2210", 1},
      {"Art", "11", 0},
      {"Art", "12", 0},
      {"Art", "13", 1},
      {"Monat", "01", 0},
      {"Monat", "12", 0},
      {"Monat", "1", 1},
      {"Monat", "13", 1},
      {"AnredeId", "5", 0},
      {"AnredeId", "3", 0},
      {"AnredeId", "4", 1},
      {"Plz", "01234", 0},
      {"Plz", "00123", 1},
      {"Plz", "1234", 1},
      {"Erklaerung", "X", 0},
      {"Erklaerung", "x", 1},
      {"Spieleinsatz", "1234.56", 0},
      {"Spieleinsatz", "0.00", 0},
      {"Spieleinsatz", "-1.00", 1},
      {"Spieleinsatz", "1.5", 1},
      {"Steuer_0", "61.72", 0},
      {"SteuerGesamt", "01.00", 1},
      {"AnzSpielgeraete_1", "0", 0},
      {"AnzSpielgeraete_1", "3", 0},
      {"AnzSpielgeraete_1", "-3", 1},
      {"AnzSpielgeraete_1", "1.5", 1},
      {"Dateigroesse", "0", 1},
      {"Dateigroesse", "6", 0},
      {"Dateiinhalt", "JVBE\nRi0=", 0},
      {"SchluesselRueckmeldung", std::string(20000, 'k') + "\r\n", 0},
      {"Firmenname", std::string(120, 'a'), 0},
      {"Firmenname", std::string(121, 'a'), 1},
      {"Steuernummer", "2210052384717", 0},
      {"Steuernummer", "221005238471", 1},
  };
  for (const auto& row : rows) {
    // The trace shows at most 20 characters, which keeps the very long value out of the failure
    // message.
    SCOPED_TRACE(std::string(row.field) + " = " + row.value.substr(0, 20));
    const auto format = formatOf(row.field);
    kalvorrules_54_0::testing::FormatCheckRun run;
    EXPECT_EQ(run.check(*format, row.value), row.result) << run.lastKey();
  }
}

// A year alone, from 1900 on.
TEST(FieldFormatsVGNAnmeldungHH, TheYearOfTheReturn) {
  const struct {
    const char* value;
    std::int32_t result;
  } rows[] = {{"2025", 0}, {"1900", 0}, {"1899", 1}, {"25", 1}, {"03.2025", 1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.value);
    const auto format = formatOf("Jahr");
    // The year has a date format and goes through the date run, not through FormatCheckRun.
    kalvorrules_54_0::testing::DatumCheckRun run;
    EXPECT_EQ(run.check(*format, row.value), row.result) << run.lastKey();
  }
}

}  // namespace
}  // namespace vopa_vgnanmeldunghh_2
