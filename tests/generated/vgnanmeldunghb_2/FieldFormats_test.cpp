/*
 * Checks single field values against the format that the generated field table assigns to them,
 * without running the validator or its rules. Each row looks its field up by unique name, builds
 * the format definition from the table entry and lets a fresh check run judge the value. A result
 * of 0 means the value passed. Amounts, texts, codes and the like share one test, while dates have
 * their own test and their own kind of check run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "generated/vgnanmeldunghb_2/MetaTabellen.h"
#include "kalvorrules/meta/FormatDefinitionFactory.h"
#include "tests/kalvorrules/formats/DatumCheckRun.h"
#include "tests/kalvorrules/formats/FormatCheckRun.h"

namespace vopa_vgnanmeldunghb_2 {
namespace {

using namespace kalvorrules_54_0;

// Walks the table up to the entry whose path is null and builds a new definition for the first
// match, which the caller owns.
std::unique_ptr<IFormatDefinition> formatOf(std::string_view uniqueName) {
  for (const MetaFeldDef* f = kFeldTabelle; f->pfad != nullptr; ++f) {
    if (f->uniqueName == uniqueName) {
      return createCheckedFormatDefinition(f->feldtyp, f->formatParameter, {});
    }
  }
  // A misspelt name in a row ends the test with this message instead of handing a null format to
  // the check.
  throw std::invalid_argument("no field " + std::string(uniqueName));
}

// The values of the dataset's own records: the takings from 1.00 on, a device's tax from 0, the
// set-up place never empty, the offices one code each; a refused value is marked -1.
TEST(VgnHbFieldFormats, FieldValuesPassOrFailAsTheirRecordsSay) {
  // Many rows sit on a limit: takings of 1.00 pass and 0.99 fail, a text of 100 characters passes
  // and one of 101 fails. The two offices exclude each other's code.
  const struct {
    const char* field;
    std::string value;
    bool valid;
  } rows[] = {
      {"Einspielergebnis", "1.00", true},
      {"Einspielergebnis", "0.99", false},
      {"Einspielergebnis", "0.00", false},
      {"Einspielergebnis", "10.999", false},
      {"Vergnuegungssteuer_Geraet", "0.00", true},
      {"Vergnuegungssteuer_Geraet", "-1.00", false},
      {"Vergnuegungssteuer_Summe_A6", "614.00", true},
      {"Gesamt", "1234567890123.00", false},
      {"Aufstellort_0", "Am Wall 12", true},
      {"Aufstellort_0", std::string(101, 'x'), false},
      {"Zulassungsnummer", std::string(100, 'x'), true},
      {"Finanzamt", "2460", true},
      {"Finanzamt", "2497", false},
      {"TestFA", "2497", true},
      {"TestFA", "2460", false},
      {"Berichtigung", "1", true},
      {"Berichtigung", "X", false},
      {"AnredeId", "3", true},
      {"AnredeId", "4", false},
      {"Plz", "28195", true},
      {"Plz", "2819", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.field) + " = " + row.value);
    const auto format = formatOf(row.field);
    // Written out in full because "testing" alone would be ambiguous here between the gtest
    // namespace and the one inside kalvorrules_54_0.
    kalvorrules_54_0::testing::FormatCheckRun run;
    EXPECT_EQ(run.check(*format, row.value) == 0, row.valid)
        << run.lastKey() << ": " << run.lastText();
  }
}

// Set-up and removal dates are whole dates from 1900 on.
TEST(VgnHbFieldFormats, DevicesDatesAreWholeDatesFrom1900On) {
  // The number at the end of a name counts the fields of that name, not the schedules: A1 has no
  // set-up date, so Aufstellung_0 belongs to A2 and Herausnahme_5 to A7. The 29th of February
  // passes in the leap year 2024 and fails in 2025.
  const struct {
    const char* field;
    const char* value;
    bool valid;
  } rows[] = {
      {"Aufstellung_0", "01.01.2025", true},  {"Herausnahme_5", "29.02.2024", true},
      {"Aufstellung_3", "31.12.1899", false}, {"Herausnahme_0", "29.02.2025", false},
      {"Aufstellung_5", "2025-01-01", false}, {"Herausnahme_2", "01.2025", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.field) + " = " + row.value);
    const auto format = formatOf(row.field);
    kalvorrules_54_0::testing::DatumCheckRun run;
    EXPECT_EQ(run.check(*format, row.value) == 0, row.valid) << run.lastKey();
  }
}

}  // namespace
}  // namespace vopa_vgnanmeldunghb_2
