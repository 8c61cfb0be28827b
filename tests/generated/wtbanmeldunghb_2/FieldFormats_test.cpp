/*
 * Runs sample values through the formats that the metadata tables give to the fields of the
 * return. Each row names a field, whose record is looked up by unique name and turned into a
 * format object, and the value then goes through a check run. The tables themselves are under test
 * here, since type code and parameters are read from them and not repeated in the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "generated/wtbanmeldunghb_2/MetaTabellen.h"
#include "kalvorrules/meta/FormatDefinitionFactory.h"
#include "tests/generated/common/support/MetaTableLookup.h"
#include "tests/kalvorrules/formats/FormatCheckRun.h"

namespace vopa_wtbanmeldunghb_2 {
namespace {

using namespace kalvorrules_54_0;

// The caller owns the new format; its parameters come from the field's table record.
std::unique_ptr<IFormatDefinition> formatOf(std::string_view uniqueName) {
  const MetaFeldDef& f = vopa::generated::testing::fieldNamed(kTabellen, uniqueName);
  return createCheckedFormatDefinition(f.feldtyp, f.formatParameter, {});
}

// The values a formal check of this return meets; a refused value names its catalogue error.
TEST(WtbFieldFormats, FieldValuesPassOrFailAsTheirRecordsSay) {
  const struct {
    // The unique name, not the element name: Wettbuerosteuer_0 is the total of the return and
    // takes eight digits, Wettbuerosteuer_1 belongs to a site and takes seven.
    const char* field;
    std::string value;
    bool valid;
  } rows[] = {
      {"Berichtigung", "1", true},
      {"Berichtigung", "X", false},
      {"Finanzamt", "2460", true},
      {"Finanzamt", "2497", false},
      {"TestFA", "2497", true},
      {"TestFA", "2460", false},
      {"Zeitraum", "05.25", true},
      {"Zeitraum", "13.25", false},
      {"Zeitraum", "0525", false},
      {"Anzahl_Bildschirme_0", "0", true},
      {"Anzahl_Bildschirme_0", "9999", true},
      {"Anzahl_Bildschirme_1", "10000", false},
      {"Anzahl_Bildschirme_1", "2.5", false},
      {"Wettbuerosteuer_0", "99999999", true},
      {"Wettbuerosteuer_0", "100000000", false},
      {"Wettbuerosteuer_1", "9999999", true},
      {"Wettbuerosteuer_1", "10000000", false},
      {"Wettbuerosteuer_1", "120.50", false},
      {"Wettbuerosteuer_1", "-60", false},
      {"Anschrift", "Am Wall 1, 28195 Bremen", true},
      {"Anschrift", "Am Wall 1\n28195 Bremen", false},
      {"AnredeId", "4", false},
      {"HausNr", "12a", false},
      {"Ort", "Bremen 1", false},
      {"Dateigroesse", "0", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.field) + " = " + row.value);
    const auto format = formatOf(row.field);
    kalvorrules_54_0::testing::FormatCheckRun run;
    // A result of 0 means the value was accepted.
    EXPECT_EQ(run.check(*format, row.value) == 0, row.valid)
        << run.lastKey() << ": " << run.lastText();
  }
}

}  // namespace
}  // namespace vopa_wtbanmeldunghb_2
